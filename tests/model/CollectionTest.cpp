// A collection draws a fresh sample from each member on every opening, in member order,
// takes what a short member has, and reads members only from its own folder.
#include <QFile>
#include <gtest/gtest.h>

#include "HandFile.h"
#include "ModelTestSupport.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/ShellState.h"
#include "model/AddInSbornikM.h"
#include "model/OpenTestM.h"
#include "model/SaveTestM.h"
#include "platform/Clock.h"

namespace {
// Saves a member of `count` questions "<prefix><n>" into the folder.
void Member(const TempFolder &folder, const QString &name, int count, const QString &prefix) {
  OpenTest t = NumberedTest(count);
  // The text names both the member and the place in it, so a drawn question can be traced back to
  // its source.
  for (int q = 1; q <= count; ++q) t.Voprosy[q].Vopros = prefix + QString::number(q);
  t.Voprosy[1].Help = QStringLiteral("member help");
  t.Voprosy[1].CountOtvetov = 0;  // a typed answer
  MakeOpen(t);
  TheTest().NameFileTest = folder.File(name);
  // A failed ASSERT leaves this function but not the test that called it, and it compiles only
  // because the function returns void.
  ASSERT_EQ(SaveTestM::SaveTest(folder.File(name)), 0);
}

// A collection file drawing `each` questions from each of `members`.
QString Collection(const TempFolder &folder, int each, const QStringList &members, int count = -1) {
  HandFile f;
  // Without `count` the header holds the full draw, such as 3 x 2 members = 6. A given count may
  // disagree with it, as 3 does with 2 x 2. Every call writes the same collection.brv, so a new
  // collection replaces the one before.
  f.Head(count >= 0 ? count : each * static_cast<int>(members.size()), 2).N(each).N(members.size());
  for (const QString &m : members) f.S(m);
  f.TrainingTail();
  const QString path = folder.File(QStringLiteral("collection.brv"));
  WriteBytes(path, f.Data());
  return path;
}

QStringList Texts() {
  QStringList texts;
  for (int q = 1; q <= TheTest().KolVoprosov; ++q) texts << TheTest().Voprosy[q].Vopros;
  return texts;
}
}  // namespace

TEST(Collection, SamplesEachMemberInItsOrder) {
  RecordingWindows windows;
  RecordingScreens screens;
  TempFolder folder;
  Member(folder, QStringLiteral("a.brv"), 5, QStringLiteral("A"));
  Member(folder, QStringLiteral("b.brv"), 3, QStringLiteral("B"));
  const QString path = Collection(folder, 3, {QStringLiteral("a.brv"), QStringLiteral("b.brv")});
  // The sample depends on the time of day, so the clock is fixed to make the draw repeatable.
  Clock::FixForTesting(1234.5f);
  ASSERT_EQ(OpenTestM::OpenTest(path), 0);
  const QStringList first = Texts();
  ASSERT_EQ(first.size(), 6);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(first[i].startsWith(u'A')) << first[i].toStdString();
  EXPECT_EQ(first.mid(3), (QStringList{"B1", "B2", "B3"})) << "a member of exactly that many gives all";
  // Cutting off the prefix turns "A4" into 4. Strictly rising numbers show that the sample keeps
  // the member's order and has no question twice.
  EXPECT_LT(first[0].mid(1).toInt(), first[1].mid(1).toInt());
  EXPECT_LT(first[1].mid(1).toInt(), first[2].mid(1).toInt());
  // FormMode ends as the running count of questions the members gave, here 3 + 3.
  EXPECT_EQ(Shell().FormMode, 6);
  EXPECT_EQ(TheTest().RegimObuchenia, 0);
  EXPECT_EQ(TheTest().SbornikFiles, (QStringList{QString(), "a.brv", "b.brv"}));
  // Question 4 is B1, which was saved with help text, so at least that one would show up here if
  // help were carried over.
  for (int q = 1; q <= 6; ++q) EXPECT_TRUE(TheTest().Voprosy[q].Help.isEmpty());
  // Question B1 has a single answer: one correct item and its expected text.
  EXPECT_EQ(TheTest().Voprosy[4].CountVerOtvetov, 1);
  EXPECT_EQ(TheTest().Voprosy[4].TextovyjOtvet, QStringLiteral("right 1"));
  EXPECT_EQ(TheTest().Voprosy[5].CountVerOtvetov, 1);
  EXPECT_EQ(screens.calls.last(), QStringLiteral("start"));

  // Another time of day, another sample of the five.
  QStringList seen = first.mid(0, 3);
  // Steps of 7.25 from 2000 to below 2100 allow at most 14 openings; the loop ends early once all
  // five questions of a.brv have been drawn.
  for (float t = 2000.0f; t < 2100.0f && seen.size() < 5; t += 7.25f) {
    Clock::FixForTesting(t);
    ASSERT_EQ(OpenTestM::OpenTest(path), 0);
    for (const QString &q : Texts().mid(0, 3))
      if (!seen.contains(q)) seen << q;
  }
  EXPECT_EQ(seen.size(), 5);
}

TEST(Collection, AShortMemberGivesAllItHasAndTheOpeningEnds) {
  RecordingScreens screens;
  TempFolder folder;
  Member(folder, QStringLiteral("a.brv"), 2, QStringLiteral("A"));
  Member(folder, QStringLiteral("b.brv"), 4, QStringLiteral("B"));
  // The header says 3 x 2 = 6, but a.brv has two questions, so the test shrinks to 2 + 3 = 5, and
  // the number of questions to ask shrinks with it.
  ASSERT_EQ(OpenTestM::OpenTest(Collection(folder, 3, {QStringLiteral("a.brv"), QStringLiteral("b.brv")})), 0);
  EXPECT_EQ(TheTest().KolVoprosov, 5);
  EXPECT_EQ(Texts().mid(0, 2), (QStringList{"A1", "A2"}));
  EXPECT_EQ(TheTest().KolVoprosovZadat, 5);
  EXPECT_EQ(screens.calls.last(), QStringLiteral("start"));

  // A collection counting fewer questions than its members give keeps within its count.
  ASSERT_EQ(OpenTestM::OpenTest(Collection(folder, 2, {QStringLiteral("a.brv"), QStringLiteral("b.brv")}, 3)), 0);
  EXPECT_EQ(TheTest().KolVoprosov, 3);
  // Three records and the unused index 0: the fourth question has no place in the list.
  EXPECT_EQ(TheTest().Voprosy.size(), 4u);
  // The running count still includes the question that was left out: 2 + 2 = 4.
  EXPECT_EQ(Shell().FormMode, 4);
}

TEST(Collection, FailingMembersAndForeignNames) {
  RecordingWindows windows;
  TempFolder folder;
  Member(folder, QStringLiteral("Good.brv"), 3, QStringLiteral("G"));
  WriteBytes(folder.File(QStringLiteral("notes.brv")), "just notes\r\n");
  const OpenTest before = NumberedTest(2, QStringLiteral("Before"));

  // Good.brv is listed first in each case, so the failure comes at the second member, and the open
  // test must still be untouched. Code 75 quotes the name as the collection has it, while the
  // other two give the full path. A backslash is refused as well, even on platforms where it is an
  // ordinary character of a file name.
  const struct {
    const char *member;
    int code;
    QString message;
  } cases[] = {
      {"missing.brv", 53, QStringLiteral("Файл «") + folder.File("missing.brv") + QStringLiteral("» не найден.")},
      {"notes.brv", -1,
       QStringLiteral("Файл «") + folder.File("notes.brv") + QStringLiteral("» не подходит или программа устарела.")},
      {"../Good.brv", 75, QStringLiteral("Файл «../Good.brv» не из папки сборника.")},
      {"/etc/passwd", 75, QStringLiteral("Файл «/etc/passwd» не из папки сборника.")},
      {"sub\\Good.brv", 75, QStringLiteral("Файл «sub\\Good.brv» не из папки сборника.")},
      {"..", 75, QStringLiteral("Файл «..» не из папки сборника.")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.member);
    MakeOpen(before);
    TheTest().NameFileTest = QStringLiteral("/tests/before.brv");
    windows.messages.clear();
    const QString path = Collection(folder, 2, {QStringLiteral("Good.brv"), QString::fromLatin1(c.member)});
    EXPECT_EQ(OpenTestM::OpenTest(path), c.code);
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0].text, c.message);
    ExpectSameFileValues(before, TheTest());
    EXPECT_EQ(TheTest().NameFileTest, QStringLiteral("/tests/before.brv"));
  }

  // A member written on Windows in other letter case is found.
  windows.messages.clear();
  // The file on disk is Good.brv, so on a case-sensitive file system an exact match of the name
  // would fail.
  ASSERT_EQ(OpenTestM::OpenTest(Collection(folder, 2, {QStringLiteral("GOOD.BRV")})), 0);
  EXPECT_TRUE(windows.messages.isEmpty());
  EXPECT_EQ(TheTest().KolVoprosov, 2);
}

TEST(Collection, LoaderBoundsItsWrites) {
  TempFolder folder;
  Member(folder, QStringLiteral("m.brv"), 4, QStringLiteral("M"));
  OpenTest t;
  t.KolVoprosov = 2;
  t.KWprIzFila = 4;
  t.Voprosy.resize(3);
  // FormMode is also an input of the loader: one question counts as placed already, so M1 goes
  // into record 2. Four questions are asked for, but the list ends there, so M2 to M4 are not
  // stored, though the count still rises to 1 + 4 = 5.
  Shell().FormMode = 1;
  EXPECT_EQ(AddInSbornikM::AddInSbornik(folder.File(QStringLiteral("m.brv")), t), 0);
  EXPECT_EQ(Shell().FormMode, 5);
  EXPECT_EQ(t.Voprosy.size(), 3u);
  EXPECT_EQ(t.Voprosy[2].Vopros, QStringLiteral("M1"));
  EXPECT_EQ(AddInSbornikM::AddInSbornik(folder.File(QStringLiteral("none.brv")), t), 53);
}
