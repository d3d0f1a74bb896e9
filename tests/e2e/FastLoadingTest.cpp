// A teacher loads questions as text in the real program: the class test opened for
// editing, the fast-load window from the Test menu, three questions pasted with LF line
// ends, Accept, Ctrl+S, the test reopened and a pupil's run to full marks.
#include <QFileInfo>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "PupilRun.h"
#include "TestSupport.h"

using namespace PupilRun;

namespace {

bool Ok(Classroom &room, const QString &command) { return room.Drive(command) == u"ok"; }

bool Listed(Classroom &room, const QString &window, bool shown) {
  return room.WaitState(QStringLiteral("windows"), [&](const QString &w) { return w.split(u',').contains(window) == shown; });
}

}  // namespace

TEST(FastLoading, PastedQuestionsAreSavedAndAPupilAnswersThemToFullMarks) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  OpenTest t = ClassTests::Mixed();
  t.ParolDostupa = Password();
  t.ObSaveRez = 1;
  t.Parol = QStringLiteral("правка");
  const QString path = TestFile(room);
  ASSERT_EQ(ClassTests::Save(t, path), 0);
  const QDateTime written = QFileInfo(path).lastModified();
  ASSERT_TRUE(room.StartBrivel({path}));

  ASSERT_TRUE(OpenForEditing(room, t.Parol));

  // Three questions over the first three, as a teacher copies them from a text file.
  ASSERT_TRUE(Ok(room, QStringLiteral("clipboard #Столица Франции — какой город?\\nЛион\\n+Париж\\nРим\\n\\n"
                                      "#Какие числа чётные?\\n+двойка\\nтройка\\n+четвёрка\\nсемёрка\\n\\n"
                                      "#Кто говорит «мяу»?\\nкот\\n")));
  ASSERT_TRUE(Choose(room, QStringLiteral("Тест"), QStringLiteral("Быстрая загрузка вопросов и ответов")));
  ASSERT_TRUE(Listed(room, QStringLiteral("frmLoadVopros"), true));
  ASSERT_TRUE(room.WaitState(QStringLiteral("active"), [](const QString &a) { return a == u"frmLoadVopros"; }));
  ASSERT_TRUE(Choose(room, QStringLiteral("Правка"), QStringLiteral("Вставить")));
  ASSERT_TRUE(Ok(room, QStringLiteral("click Принять")));
  ASSERT_TRUE(Listed(room, QStringLiteral("frmLoadVopros"), false));
  ASSERT_TRUE(room.WaitState(QStringLiteral("active"), [](const QString &a) { return a == u"frmForma"; }));

  ASSERT_TRUE(Ok(room, QStringLiteral("key S+ctrl")));
  ASSERT_TRUE(WaitUntil([&] { return QFileInfo(path).lastModified() != written; }));
  OpenTest saved;
  ASSERT_TRUE(WaitUntil([&] { return ReadBack(path, saved) && saved.Vopros(2).CountOtvetov == 3; }));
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
