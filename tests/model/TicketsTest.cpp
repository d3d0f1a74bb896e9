// Splitting a test into ticket files: names padded to the digits of the count, a share
// of the questions in each, every ticket a test that opens; the open test stays.
#include <QDir>
#include <cerrno>
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/ShellState.h"
#include "model/OpenTestM.h"
#include "model/RazdelitNaBiletyM.h"
#include "model/SaveTestM.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"

namespace {
// Asks for `tickets` tickets of the open test saved as `path`.
void Split(RecordingWindows &windows, int tickets) {
  // FormMode carries the purpose of the input dialog in, here -6, and the typed count back out.
  // The count is captured by value because the hook stays set in `windows` after Split has
  // returned.
  windows.onInputDialog = [tickets] {
    EXPECT_EQ(Shell().FormMode, -6);
    Shell().FormMode = tickets;
  };
  RazdelitNaBiletyM::RazdelitNaBilety();
}
}  // namespace

TEST(Tickets, NamesArePaddedToTheDigitsOfTheCount) {
  // The width comes from n, not from k: ticket 7 of 100 becomes 007, while 2 of 9 stays one digit.
  // The last case has a dot in its folder only, so the name is kept whole and just gets the
  // extension.
  const struct {
    const char *path;
    int k, n;
    const char *ticket;
  } cases[] = {
      {"/t/quiz.brv", 1, 3, "/t/quiz_1.brv"},
      {"/t/quiz.brv", 1, 10, "/t/quiz_01.brv"},
      {"/t/quiz.brv", 10, 10, "/t/quiz_10.brv"},
      {"/t/quiz.brv", 7, 100, "/t/quiz_007.brv"},
      {"/t/Physics.old.brv", 2, 9, "/t/Physics.old_2.brv"},
      {"/a.b/quiz", 1, 1, "/a.b/quiz_1.brv"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(RazdelitNaBiletyM::TicketPath(QString::fromLatin1(c.path), c.k, c.n), QString::fromLatin1(c.ticket));
}

TEST(Tickets, EachTicketIsATestOfItsShare) {
  RecordingWindows windows;
  RecordingScreens screens;
  TempFolder folder;
  OpenTest t = NumberedTest(12, QStringLiteral("Algebra"));
  t.TipOcenok = 2;
  // Ticket choice and the shown count are set to values that a ticket must not inherit; the
  // tickets are expected to hold 0 and 4 instead.
  t.VyborBileta = 2;
  t.KWpr = -3;
  // Entry 0 is a filler, since questions count from 1. Questions 5 to 8 carry 3, 12, 5 and 1, so
  // ticket 2 is the one with a two-digit value.
  const int bally[] = {0, 1, 1, 1, 1, 3, 12, 5, 1, 1, 1, 1, 1};
  for (int q = 1; q <= 12; ++q) t.Voprosy[q].Bally = bally[q];
  t.Voprosy[6].Help = QStringLiteral("help of six");
  const QString path = folder.File(QStringLiteral("term.2/Algebra.brv"));
  QDir().mkpath(folder.File(QStringLiteral("term.2")));
  MakeOpen(t);
  TheTest().NameFileTest = path;
  ASSERT_EQ(SaveTestM::SaveTest(path), 0);
  const QString caption = TheTest().CaptionTest;
  // Drops what was recorded so far, so that the list below shows one wait on and one wait off for
  // the whole split, not a pair per ticket.
  screens.calls.clear();

  Split(windows, 3);
  EXPECT_EQ(screens.calls, (QStringList{QStringLiteral("wait 1"), QStringLiteral("wait 0")}));
  // These checks on the source test must stand before the loop, because opening a ticket there
  // puts the ticket in TheTest().
  EXPECT_EQ(TheTest().NameFileTest, path);
  EXPECT_EQ(TheTest().CaptionTest, caption);
  EXPECT_EQ(TheTest().KolVoprosov, 12);
  EXPECT_TRUE(windows.messages.isEmpty());

  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const QString ticket = folder.File(QStringLiteral("term.2/Algebra_%1.brv").arg(k));
    const QList<QByteArray> lines = ReadBytes(ticket).split('\n');
    ASSERT_GT(lines.size(), 10);
    EXPECT_EQ(lines[2], Cp1251::Encode(QStringLiteral("Algebra: Билет №%1").arg(k)) + '\r') << "title";
    // Twelve questions over three tickets leave four in each. The '\r' is still there because the
    // content was split at '\n' alone.
    EXPECT_EQ(lines[5], QByteArray(" 4 \r"));
    EXPECT_EQ(lines[6], QByteArray(" 4 \r"));
    EXPECT_EQ(lines[42], QByteArray("0\r"));
    EXPECT_EQ(lines[54], QByteArray("0\r")) << "the ticket-choice line is the bare text 0";
    ASSERT_EQ(OpenTestM::OpenTest(ticket), 0);
    const OpenTest &o = TheTest();
    EXPECT_EQ(o.NameTest, QStringLiteral("Algebra: Билет №%1").arg(k));
    EXPECT_EQ(o.KolVoprosov, 4);
    EXPECT_EQ(o.KWpr, 4);
    EXPECT_EQ(o.VyborBileta, 0);
    for (int q = 1; q <= 4; ++q) {
      // Ticket k starts after (k - 1) * 4 questions: ticket 3 holds Q9 to Q12.
      EXPECT_EQ(o.Voprosy[q].Vopros, QStringLiteral("Q%1").arg((k - 1) * 4 + q));
      EXPECT_EQ(o.Voprosy[q].Bally, bally[(k - 1) * 4 + q]);
    }
    // Question 6 is the second of ticket 2, as (2 - 1) * 4 + 2 = 6, so the help has to travel with
    // it and appear in no other ticket.
    EXPECT_EQ(o.Voprosy[2].Help, k == 2 ? QStringLiteral("help of six") : QString());
  }
  // Ticket 2 holds its points 3, 12, 5, 1 at two digits.
  const QList<QByteArray> second = ReadBytes(folder.File(QStringLiteral("term.2/Algebra_2.brv"))).split('\n');
  // The ticket carries its own key in its tenth line; the negated key is the seed that rebuilds
  // the table for its scrambled lines.
  const int key = second[9].trimmed().toInt();
  TextScrambler table;
  table.Build(static_cast<float>(-key));
  QByteArray points = second[second.size() - 2];
  points.chop(1);
  // One width serves the whole line: 12 needs two digits, so 3, 5 and 1 are padded to 03, 05 and
  // 01. The line before the points holds that width.
  EXPECT_EQ(table.Unscramble(points), QByteArray("03120501"));
  EXPECT_EQ(second[second.size() - 3], QByteArray(" 2 \r"));
}

TEST(Tickets, CountsDialogsAndFailures) {
  RecordingWindows windows;
  TempFolder folder;
  MakeOpen(NumberedTest(20, QStringLiteral("Bio")));

  // Cancelled count, then a test without a file and a cancelled save dialog: nothing.
  RazdelitNaBiletyM::RazdelitNaBilety();
  Split(windows, 10);
  EXPECT_EQ(windows.dialogCalls.size(), 1);
  EXPECT_EQ(windows.dialogCalls[0].save, 1);
  EXPECT_TRUE(QDir(folder.Path()).isEmpty());

  // Ten tickets numbered 01 to 10 under the name chosen in the dialog.
  windows.dialogPaths = {folder.File(QStringLiteral("Bio"))};
  Split(windows, 10);
  QStringList names = QDir(folder.Path()).entryList(QDir::Files);
  // Exactly ten files: the chosen name only serves to build the ticket names, and nothing is
  // written under "Bio" itself.
  EXPECT_EQ(names.size(), 10);
  EXPECT_TRUE(names.contains(QStringLiteral("Bio_01.brv")));
  EXPECT_TRUE(names.contains(QStringLiteral("Bio_10.brv")));

  // One ticket holds everything; a failing ticket is reported and the others written.
  TheTest().NameFileTest = folder.File(QStringLiteral("one.brv"));
  Split(windows, 1);
  ASSERT_EQ(OpenTestM::OpenTest(folder.File(QStringLiteral("one_1.brv"))), 0);
  EXPECT_EQ(TheTest().KolVoprosov, 20);

  MakeOpen(NumberedTest(4, QStringLiteral("Two")));
  TheTest().NameFileTest = folder.File(QStringLiteral("two.brv"));
  // The fault is used up by the first ticket's file; the second is written without a ClearFault in
  // between.
  AtomicFile::InjectFault(AtomicFile::Step::Open, EACCES);
  Split(windows, 2);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text,
            QStringLiteral("Файл «") + folder.File(QStringLiteral("two_1.brv")) + QStringLiteral("» защищён от записи."));
  EXPECT_FALSE(QFileInfo::exists(folder.File(QStringLiteral("two_1.brv"))));
  EXPECT_TRUE(QFileInfo::exists(folder.File(QStringLiteral("two_2.brv"))));

  // A count that does not divide, or a collection, writes nothing.
  windows.messages.clear();
  Split(windows, 3);
  EXPECT_FALSE(QFileInfo::exists(folder.File(QStringLiteral("two_3.brv"))));
  TheTest().TypTesta = 2;
  // The counter still holds the dialogs of the earlier splits. With 0 afterwards, a collection is
  // seen to be turned away before the count is even asked for.
  windows.inputDialogs = 0;
  Split(windows, 2);
  EXPECT_EQ(windows.inputDialogs, 0);
}
