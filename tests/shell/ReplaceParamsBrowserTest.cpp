// The file browser rewriting marked test files with the open test's parameters through
// the program's own steps: the rows it walks, the tiles it shows and the files it leaves.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "RecordingScreens.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "model/OpenTestM.h"
#include "model/SaveTestM.h"
#include "shell/ProgramPorts.h"
#include "shell/frmOpen.h"

namespace {
// Saves three small tests to disk, runs the browser's OK command over them and compares three
// views of the result: the steps as they happened, the row tiles afterwards and the bytes left in
// the files. Training builds both the saved files and the open test, so they differ only where the
// test sets them apart, above all in the edit password. WatchedSteps logs each call before passing
// it to the real step. Reopening a rewritten file comes last, because loading it replaces the open
// test.
OpenTest Training(const QString &title, const QString &parol) {
  OpenTest t;
  t.NameTest = title;
  t.Parol = parol;
  t.Minuty = 5;
  t.KolOcenok = 1;
  t.ProcentOcenok = {0, 50};
  // Questions count from 1: two slots hold the single question, and slot 0 stays blank.
  t.Voprosy.resize(2);
  t.Voprosy[1].Vopros = QStringLiteral("Q");
  t.Voprosy[1].CountOtvetov = 1;
  t.Voprosy[1].AddOtvety(0, QStringLiteral("yes"));
  t.Voprosy[1].AddOtvety(1, QStringLiteral("no"));
  t.Voprosy[1].AddNomeraOtvetov(0, 1);
  t.KolVoprosov = 1;
  return t;
}

// The program's own steps, watched: the highlighted row and whether the window is enabled.
struct WatchedSteps : ProgramBrowserSteps {
  ScopedPort<FileBrowserSteps> port{this};
  bool ReplaceParameters(const QString &path) override {
    seen << QStringLiteral("%1 row %2 enabled %3")
                .arg(QFileInfo(path).fileName())
                .arg(window->SelectedRow())
                .arg(window->isEnabled() ? 1 : 0);
    return ProgramBrowserSteps::ReplaceParameters(path);
  }
  // Must be set before OK is pressed, since ReplaceParameters reads it without a null check.
  frmOpen *window = nullptr;
  QStringList seen;
};
}  // namespace

TEST(ReplaceParamsBrowser, RewritesTickedFilesOfTheSameEditPasswordAndShowsEachOutcome) {
  LaguageRuM::LaguageRu();
  TempFolder dir;
  Shell().AppPath = dir.Path();
  RecordingWindows windows;
  const QStringList names = {QStringLiteral("a.brv"), QStringLiteral("b.brv"), QStringLiteral("c.brv")};
  const QList<OpenTest> files = {Training(QStringLiteral("A"), QStringLiteral("pw")),
                                 Training(QStringLiteral("B"), QStringLiteral("x")),
                                 Training(QStringLiteral("C"), QStringLiteral("pw"))};
  QList<QByteArray> before;
  for (int i = 0; i < 3; ++i) {
    before << SaveTestM::TestFileContent(files[i]);
    ASSERT_TRUE(WriteBytes(dir.File(names[i]), before[i]));
  }
  OpenTest open = Training(QStringLiteral("open"), QStringLiteral("pw"));
  // These three values differ from what Training gives (5 minutes, for one), so finding them in a
  // file later proves they were copied.
  open.Chasy = 2;
  open.Minuty = 15;
  open.TestSdan = 70;
  TheTest() = open;

  Shell().FormMode = 2;
  Shell().DialogFolder = dir.Path();
  WatchedSteps steps;
  frmOpen w;
  steps.window = &w;
  w.show();
  QApplication::processEvents();
  // The third file is unticked: a press on its selected row.
  QTest::mouseClick(w.ListPicture(), Qt::LeftButton, {}, QPoint(50, 22 * 3 + 5));
  // Row 0 is not one of the files, so y = 22 * 3 + 5 = 71 falls in row 3, which is c.brv.
  QTest::mouseClick(w.ListPicture(), Qt::LeftButton, {}, QPoint(50, 22 * 3 + 5));
  ASSERT_EQ(w.Marks(), (QList<int>{0, 0, 1}));
  w.kOK_Click();

  // b.brv is still visited despite its other password; only the unticked c.brv is skipped.
  EXPECT_EQ(steps.seen, (QStringList{QStringLiteral("a.brv row 1 enabled 0"), QStringLiteral("b.brv row 2 enabled 0")}));
  // mid(1) drops row 0, leaving 7 for the rewritten file, 8 for the refused one and 6 for the
  // skipped one.
  EXPECT_EQ(w.RowTiles().mid(1), (QList<int>{7, 8, 6}));
  EXPECT_TRUE(w.isEnabled());
  EXPECT_FALSE(w.IsClosed());
  EXPECT_NE(ReadBytes(dir.File(names[0])), before[0]);
  EXPECT_EQ(ReadBytes(dir.File(names[1])), before[1]);
  EXPECT_EQ(ReadBytes(dir.File(names[2])), before[2]);
  EXPECT_TRUE(windows.messages.isEmpty());

  RecordingScreens screens;
  ASSERT_EQ(OpenTestM::OpenTest(dir.File(names[0])), 0);
  EXPECT_EQ(TheTest().NameTest, QStringLiteral("A"));
  EXPECT_EQ(TheTest().Chasy, 2);
  EXPECT_EQ(TheTest().Minuty, 15);
  EXPECT_EQ(TheTest().TestSdan, 70);
}
