// The end of a pupil's run in the real program: the end page of an exam-sheet run over
// the whole page area, and the pupil's own answer sheet after the result was recorded.
#include <QDir>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "PupilRun.h"
#include "TestSupport.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"

using namespace PupilRun;

namespace {
// The page of a view other than the main window's and the testing window's that `ok`
// accepts; empty after a minute.
QString OtherPage(Classroom &room, const std::function<bool(const QString &)> &ok) {
  QString found;
  WaitUntil([&] {
    for (const QString &id : room.Tools().Pages()) {
      const QString html = room.Tools().Html(id);
      if (ok(html)) found = html;
    }
    return !found.isEmpty();
  });
  return found;
}
}  // namespace

TEST(EndOfARun, AnExamSheetRunEndsOnAPageOverTheWholeArea) {
  Classroom room;
  // A minute to answer; the time runs out on the sheet.
  OpenTest t = ClassTests::Mixed();
  t.Chasy = 0;
  t.Minuty = 1;
  QDir().mkpath(room.File(QStringLiteral("7а")));
  ASSERT_EQ(ClassTests::Save(t, TestFile(room)), 0);
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  ASSERT_TRUE(room.Click(false, QStringLiteral("pusk1")));
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return !p.isEmpty(); }));
  const Placement sheet(room.Drive(QStringLiteral("geometry frmTest")));
  ASSERT_FALSE(sheet.window.isEmpty());
  EXPECT_LT(sheet.view.height(), sheet.window.height() / 2) << "the sheet takes the lower half";

  ASSERT_TRUE(WaitUntil([&] { return EndPage(room.TestPage()); }, 150)) << "the time did not run out";
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("Ваше время истекло")));
  const Placement end(room.Drive(QStringLiteral("geometry frmTest")));
  EXPECT_EQ(end.view, QRect(end.window.topLeft() + QPoint(8, 87), end.window.size() - QSize(16, 95)))
      << room.Drive(QStringLiteral("geometry frmTest")).toStdString();
  EXPECT_EQ(room.Drive(QStringLiteral("grab frmTest ") + ScreenshotPath(QStringLiteral("exam-sheet-end-page.png"))), u"ok");
}

TEST(EndOfARun, TheAnswerSheetOpensUnderThePupilsOwnRecordedSurnameOnly) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  // Another pupil of the class has a result already.
  ResultsFileContent c;
  ASSERT_EQ(ResultsFile::Read(ClassFile(room), ResultsFile::kModeOpen, c), 0);
  const QString other = QStringLiteral("Петров");
  c.Rows = {other + ResultRows::Cell() + QStringLiteral(" 3") + ResultRows::Cell() + QStringLiteral("60") + ResultRows::Cell() +
            QStringLiteral("01.12.2026 / 10:00:00")};
  ASSERT_EQ(ResultsFile::Write(ClassFile(room), c), 0);
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  const QString taken = Pupil{room}.TakeTheTest();
  ASSERT_TRUE(taken.isEmpty()) << taken.toStdString();
  ASSERT_TRUE(WaitUntil([&] { return HasRowOf(RowsOnDisk(room), Surname()); }));

  // "Show all questions with answers" asks for the surname, the pupil's own filled in.
  ASSERT_TRUE(room.Click(true, QStringLiteral("wpot")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod")));
  EXPECT_EQ(room.State(QStringLiteral("text")), Surname());

  // The other pupil's surname is refused, without a word about saving.
  room.Drive(QStringLiteral("type ") + other);
  ASSERT_TRUE(room.WaitState(QStringLiteral("text"), [&](const QString &t) { return t == other; }));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
  EXPECT_EQ(room.State(QStringLiteral("message")).simplified(), QStringLiteral("Ваша фамилия найдена в базе данных."));
  room.Drive(QStringLiteral("click Закрыть"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod"))) << "the dialog stays";

  // The pupil's own surname, as recorded, opens the sheet.
  // The keys go to the dialog's box (without a window manager nothing holds the focus
  // once the message has closed, so the box is not read back here).
  room.Drive(QStringLiteral("key End"));
  for (qsizetype i = 0; i < other.size(); ++i) room.Drive(QStringLiteral("key Backspace"));
  room.Drive(QStringLiteral("type ") + Surname());
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(Shown(room, QStringLiteral("frmRezultat")));
  const QString sheet = OtherPage(room, [](const QString &p) { return p.contains(QStringLiteral("Фамилия тестируемого:")); });
  ASSERT_FALSE(sheet.isEmpty()) << "no answer sheet";
  EXPECT_TRUE(sheet.contains(QStringLiteral("Фамилия тестируемого: ") + Surname() + QStringLiteral("<br>")));
  EXPECT_TRUE(sheet.contains(ClassTests::Answers::Typed()));
  EXPECT_EQ(room.Drive(QStringLiteral("grab frmRezultat ") + ScreenshotPath(QStringLiteral("answer-sheet-own-surname.png"))),
            u"ok");
  // Nothing more was recorded.
  EXPECT_EQ(RowsOnDisk(room).size(), 2);
}
