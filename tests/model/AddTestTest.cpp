// Appending another training test: its questions follow the open test's, after its edit
// password; any refusal leaves the open test as it was.
#include <gtest/gtest.h>

#include "HandFile.h"
#include "ModelTestSupport.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "model/AddTestM.h"
#include "model/SaveTestM.h"

namespace {
// Saves `test` under `name` in the folder and returns the path.
QString Saved(const TempFolder &folder, OpenTest test, const QString &name) {
  const QString path = folder.File(name);
  // This replaces the open test, so a test case saves its files first and opens the test it
  // examines afterwards.
  MakeOpen(test);
  TheTest().NameFileTest = path;
  SaveTestM::SaveTest(path);
  return path;
}
}  // namespace

TEST(AddTest, AppendsTheQuestionsAfterThePassword) {
  RecordingWindows windows;
  RecordingScreens screens;
  TempFolder folder;
  OpenTest other = NumberedTest(5, QStringLiteral("Other"));
  other.Parol = QStringLiteral("тайна");
  other.ParolDostupa = QStringLiteral("вход");
  // Help, points and a typed answer sit on questions 2, 3 and 4, which become 12, 13 and 14 after
  // the append; the checks below look for them there.
  other.Voprosy[2].Help = QStringLiteral("not carried");
  other.Voprosy[3].Bally = 7;
  other.TipOcenok = 2;
  other.Voprosy[4].CountOtvetov = 0;
  const QString path = Saved(folder, other, QStringLiteral("other.brv"));

  OpenTest open = NumberedTest(10, QStringLiteral("Open"));
  open.KWpr = -2;
  MakeOpen(open);
  Results().RezParol = QStringLiteral("results password");
  screens.calls.clear();
  QString asked;
  // Plays the user at the password dialog. RezParol holds the file's edit password only while
  // AddTest runs and has its earlier value back on return, so it must be read in here. Setting
  // FormMode to 0 lets the append go on.
  windows.onInputDialog = [&] {
    EXPECT_EQ(Shell().FormMode, 1);
    asked = Results().RezParol;
    Shell().FormMode = 0;
  };
  EXPECT_EQ(AddTestM::AddTest(path), 0);
  EXPECT_EQ(asked, QStringLiteral("тайна")) << "only the edit password is asked";
  EXPECT_EQ(Results().RezParol, QStringLiteral("results password"));
  const OpenTest &t = TheTest();
  ASSERT_EQ(t.KolVoprosov, 15);
  for (int q = 1; q <= 10; ++q) EXPECT_EQ(t.Voprosy[q].Vopros, QStringLiteral("Q%1").arg(q));
  for (int q = 11; q <= 15; ++q) {
    EXPECT_EQ(t.Voprosy[q].Vopros, QStringLiteral("Q%1").arg(q - 10));
    EXPECT_EQ(t.Voprosy[q].ListOtvety(0), QStringLiteral("right %1").arg(q - 10));
    EXPECT_TRUE(t.Voprosy[q].Help.isEmpty());
    EXPECT_EQ(t.Voprosy[q].Bally, 0);
  }
  EXPECT_EQ(t.Voprosy[14].TextovyjOtvet, QStringLiteral("right 4"));
  EXPECT_EQ(t.Voprosy[11].ListNomeraOtvetov(0), 1);
  EXPECT_EQ(t.Voprosy[11].CountVerOtvetov, 1);
  EXPECT_EQ(t.KWpr, 0) << "the tickets are dropped";
  EXPECT_EQ(t.NameTest, QStringLiteral("Open"));
  // One entry more than the 15 questions, because the list is indexed by question number from 1.
  EXPECT_EQ(Engine().SpisokVoprosov.size(), 16u);
  EXPECT_EQ(Engine().SpisokVoprosov[15], 15);
  // 11 is 10 + 1, the first appended question; comparing the whole list also rules out a second
  // call.
  EXPECT_EQ(screens.calls, QStringList{QStringLiteral("appended 11 tickets dropped")});
  EXPECT_EQ(windows.fileBrowserCloses, 1);
  EXPECT_TRUE(windows.messages.isEmpty());
}

TEST(AddTest, RefusalsLeaveTheOpenTest) {
  RecordingWindows windows;
  RecordingScreens screens;
  TempFolder folder;
  const QString psychological = Saved(folder, SampleTest(1), QStringLiteral("psy.brv"));
  const QString training = Saved(folder, NumberedTest(3), QStringLiteral("three.brv"));
  HandFile collection;
  // The member named here exists, so the -2 expected for the collection does not come from a lost
  // member.
  collection.Head(2, 2).N(1).N(1).S("three.brv").TrainingTail();
  WriteBytes(folder.File(QStringLiteral("coll.brv")), collection.Data());
  WriteBytes(folder.File(QStringLiteral("text.brv")), "[brivel6]\r\n");

  // The first two refusals leave the file browser open, the other three close it once. three.brv
  // ends with -3 and no message: no onInputDialog is set in this test, so nothing answers the
  // password dialog with FormMode 0.
  const struct {
    const char *file;
    int code;
    QString message;
    int browserCloses;
  } cases[] = {
      {"missing.brv", 53, QStringLiteral("Файл «") + folder.File("missing.brv") + QStringLiteral("» не найден."), 0},
      {"text.brv", -1,
       QStringLiteral("Файл «") + folder.File("text.brv") + QStringLiteral("» не подходит или программа устарела."), 0},
      {"psy.brv", -2, QStringLiteral("Типы тестов не совпадают."), 1},
      {"coll.brv", -2, QStringLiteral("Типы тестов не совпадают."), 1},
      {"three.brv", -3, QString(), 1},
  };
  const OpenTest open = NumberedTest(4, QStringLiteral("Open"));
  screens.calls.clear();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    // Opened afresh for each file, so that a change left by one refusal cannot carry over into the
    // next comparison.
    MakeOpen(open);
    windows.messages.clear();
    windows.fileBrowserCloses = 0;
    EXPECT_EQ(AddTestM::AddTest(folder.File(QString::fromLatin1(c.file))), c.code);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(windows.messages.isEmpty());
    } else {
      ASSERT_EQ(windows.messages.size(), 1);
      EXPECT_EQ(windows.messages[0].text, c.message);
    }
    EXPECT_EQ(windows.fileBrowserCloses, c.browserCloses);
    ExpectSameFileValues(open, TheTest());
  }
  EXPECT_TRUE(screens.calls.isEmpty());
  (void)psychological;
  (void)training;
}

TEST(AddTest, AFileEndingInsideTheQuestionsLeavesEmptyRecords) {
  RecordingWindows windows;
  TempFolder folder;
  HandFile f;
  // The header promises three questions, but the data stops after the text of the second. The
  // append goes by the header's count, 2 + 3 = 5, with First at 3, Second at 4 and an empty record
  // at 5, and still returns 0.
  f.Head(3).Choice("First", {"a", "b"}, {1, 0}).S("Second");
  const QString path = folder.File(QStringLiteral("short.brv"));
  WriteBytes(path, f.Data());
  MakeOpen(NumberedTest(2));
  windows.onInputDialog = [] { Shell().FormMode = 0; };
  EXPECT_EQ(AddTestM::AddTest(path), 0);
  ASSERT_EQ(TheTest().KolVoprosov, 5);
  EXPECT_EQ(TheTest().Voprosy[3].Vopros, QStringLiteral("First"));
  EXPECT_EQ(TheTest().Voprosy[4].Vopros, QStringLiteral("Second"));
  EXPECT_TRUE(TheTest().Voprosy[5].Vopros.isEmpty());
}
