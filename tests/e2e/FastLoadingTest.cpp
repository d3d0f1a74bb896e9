// A teacher loads questions as text in the real program: the class test opened for
// editing, the fast-load window from the Test menu, three questions pasted with LF line
// ends, Accept, Ctrl+S, the test reopened and a pupil's run to full marks.
#include <QFileInfo>
#include <gtest/gtest.h>

#include "Classroom.h"
#include "PupilRun.h"
#include "TeacherSteps.h"
#include "TestSupport.h"

using namespace PupilRun;
using namespace TeacherSteps;

TEST(FastLoading, PastedQuestionsAreSavedAndAPupilAnswersThemToFullMarks) {
  Classroom room;
  OpenTest t;
  QDateTime written;
  ASSERT_TRUE(StartEditing(room, QStringLiteral("правка"), t, written));
  const QString path = TestFile(room);

  // Three questions over the first three, as a teacher copies them from a text file.
  ASSERT_TRUE(FastLoad(room, QStringLiteral("#Столица Франции — какой город?\\nЛион\\n+Париж\\nРим\\n\\n"
                                            "#Какие числа чётные?\\n+двойка\\nтройка\\n+четвёрка\\nсемёрка\\n\\n"
                                            "#Кто говорит «мяу»?\\nкот\\n")));

  ASSERT_TRUE(Ok(room, QStringLiteral("key S+ctrl")));
  ASSERT_TRUE(room.Wait([&] { return QFileInfo(path).lastModified() != written; }));
  OpenTest saved;
  ASSERT_TRUE(room.Wait([&] { return ReadBack(path, saved) && saved.Vopros(2).CountOtvetov == 3; }));
  EXPECT_EQ(saved.KolVoprosov, 5);
  EXPECT_EQ(saved.Vopros(1).Vopros, QStringLiteral("Столица Франции — какой город?"));
  EXPECT_EQ(saved.Vopros(1).ListOtvety(2), QStringLiteral("Рим"));
  EXPECT_EQ(saved.Vopros(2).ListOtvety(3), QStringLiteral("семёрка"));
  EXPECT_EQ(saved.Vopros(2).CountVerOtvetov, 2);
  EXPECT_EQ(saved.Vopros(3).CountOtvetov, 0);
  EXPECT_EQ(saved.Vopros(4).Vopros, t.Vopros(4).Vopros) << "the questions after the text stay";

  // The test as the pupils get it.
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Открыть последний тест")));
  ASSERT_TRUE(room.WaitPage(false, [](const QString &p) { return p.contains(QStringLiteral("pusk0")); }));
  Pupil pupil{room};
  ASSERT_EQ(pupil.TakeTheTest(), QString());
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("100%")));
}
