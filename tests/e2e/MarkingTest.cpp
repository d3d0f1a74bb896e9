// The teacher's marking through the real program: a pupil's run leaves a typed answer the
// check did not accept; the teacher opens the class file, gives the password at the check
// link, marks the answer and saves; the end page's buttons open the viewer over the run.
#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "PupilRun.h"
#include "TeacherSteps.h"
#include "TestSupport.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"

using namespace PupilRun;

namespace {

// What identifies each question of the class test on its page.
const QStringList kQuestions = {QStringLiteral("Столица Франции"), QStringLiteral("чётные"), QStringLiteral("Кто говорит"),
                                QStringLiteral("по порядку"), QStringLiteral("Сопоставьте")};

QString QuestionOf(const QString &page) {
  if (!QuestionPage(page)) return QString();
  for (const QString &q : kQuestions)
    if (page.contains(q)) return q;
  return QString();
}

// The run with the capital and the typed answer wrong: 60 percent, below the top grade,
// so the typed answer waits for the teacher. Ends on the end page.
QString RunWithATypedAnswerToCheck(Classroom &room, Pupil &pupil) {
  if (QString error = pupil.Begin(); !error.isEmpty()) return error;
  QStringList done;
  while (done.size() < kQuestions.size()) {
    QString asked;
    if (!room.WaitPage(true, [&](const QString &p) {
          // A wrong answer to a question with help shows the help first.
          if (p.contains(QStringLiteral("http://www.newh"))) room.Click(true, QStringLiteral("newh"));
          asked = QuestionOf(p);
          return !asked.isEmpty() && !done.contains(asked);
        }))
      return QStringLiteral("no question after ") + done.join(u',') + QStringLiteral(": ") + room.TestPage().right(600);
    done << asked;
    if (asked == kQuestions[2]) {
      if (!room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"QLineEdit"; }))
        return QStringLiteral("the key panel has no focus");
      room.Drive(QStringLiteral("type собака"));
      if (!room.WaitState(QStringLiteral("text"), [](const QString &t) { return t == u"собака"; }))
        return QStringLiteral("not typed");
      if (room.Drive(QStringLiteral("click Принять")) != u"ok") return QStringLiteral("no accept button");
    } else if (asked == kQuestions[0]) {
      if (QString error = pupil.ClickAnswer(QStringLiteral("Лион")); !error.isEmpty()) return error;
      if (!room.Click(true, QStringLiteral("prio"))) return QStringLiteral("no accept link");
    } else if (QString error = pupil.AnswerRightly(); !error.isEmpty()) {
      return asked + QStringLiteral(": ") + error;
    }
  }
  return room.WaitPage(true, EndPage) ? QString() : QStringLiteral("no end page");
}

// The class prepared, the program started on its test and that run taken by a pupil.
::testing::AssertionResult StartAndRunWithATypedAnswerToCheck(Classroom &room) {
  if (!PrepareClass(room)) return ::testing::AssertionFailure() << "the class was not prepared";
  if (!room.StartBrivel({TestFile(room)})) return ::testing::AssertionFailure() << "the program did not start";
  Pupil pupil{room};
  const QString run = RunWithATypedAnswerToCheck(room, pupil);
  if (!run.isEmpty()) return ::testing::AssertionFailure() << run.toStdString();
  return ::testing::AssertionSuccess();
}

ResultsFileContent ClassFileOnDisk(const Classroom &room) {
  ResultsFileContent c;
  EXPECT_EQ(ResultsFile::Read(ClassFile(room), ResultsFile::kModeOpen, c), 0);
  return c;
}

}  // namespace

TEST(TeachersMarking, ATypedAnswerIsMarkedInTheViewerAndSaved) {
  Classroom room;
  ASSERT_TRUE(StartAndRunWithATypedAnswerToCheck(room));
  const QString codes = ResultRows::LinkCodes(Surname());
  ASSERT_TRUE(room.Wait([&] { return ClassFileOnDisk(room).Blocks.size() == 1; })) << "the typed answer is kept in the file";
  ResultsFileContent recorded = ClassFileOnDisk(room);
  ASSERT_EQ(recorded.Rows.size(), 1);
  EXPECT_TRUE(recorded.Rows[0].contains(QStringLiteral("http://www.prov") + codes + u'\'')) << recorded.Rows[0].toStdString();
  room.KillBrivel();

  // The teacher's session.
  ASSERT_TRUE(room.StartBrivel({}));
  ASSERT_TRUE(TeacherSteps::OpenClassResults(room));
  ASSERT_TRUE(room.WaitPage(true, [&](const QString &p) { return p.contains(QStringLiteral("prov") + codes); }));
  ASSERT_TRUE(room.Click(true, QStringLiteral("prov") + codes));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod"))) << "the password at the first check link";
  room.Drive(QStringLiteral("type ") + ResultsPassword());
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("Ответ тестируемого:")); }));
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("собака")));
  ASSERT_TRUE(room.Click(true, QStringLiteral("rez1")));
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) {
    return p.contains(QStringLiteral("Результаты тестирования")) && !p.contains(QStringLiteral("http://www.prov"));
  }));
  ASSERT_EQ(room.Drive(QStringLiteral("key S+ctrl")), QStringLiteral("ok"));
  ASSERT_TRUE(room.Wait([&] { return ClassFileOnDisk(room).Blocks.empty(); })) << "saved without the block";
  const ResultsFileContent saved = ClassFileOnDisk(room);
  ASSERT_EQ(saved.Rows.size(), 1);
  EXPECT_FALSE(saved.Rows[0].contains(QStringLiteral("<a")));
  EXPECT_TRUE(saved.Rows[0].contains(ResultRows::Cell() + QStringLiteral("80") + ResultRows::Cell()))
      << saved.Rows[0].toStdString();
  ASSERT_EQ(room.Drive(QStringLiteral("key Escape")), QStringLiteral("ok"));
  EXPECT_TRUE(room.WaitState(QStringLiteral("windows"), [](const QString &v) { return !v.contains(u"frmRezultat"); }))
      << "saved: no question on closing";
}

TEST(TeachersMarking, TheEndPagesWrongAnswersOpenTheViewerOverTheRun) {
  Classroom room;
  ASSERT_TRUE(StartAndRunWithATypedAnswerToCheck(room));
  const QString end = room.TestPage();
  ASSERT_TRUE(end.contains(QStringLiteral("http://www.nvot"))) << "wrong answers listed on the end page";
  const QRegularExpression button(QStringLiteral("http://www\\.(nvot\\d+)"));
  const QString link = button.match(end).captured(1);
  ASSERT_TRUE(room.Click(true, link));
  ASSERT_TRUE(room.WaitState(QStringLiteral("active"), [](const QString &v) { return v == u"frmRezultat"; }));
  ASSERT_EQ(room.Drive(QStringLiteral("key Escape")), QStringLiteral("ok"));
  EXPECT_TRUE(room.WaitState(QStringLiteral("active"), [](const QString &v) { return v == u"frmTest"; }))
      << room.State(QStringLiteral("active")).toStdString();
}
