// The open commands and the question about unsaved changes: a test chosen in the standard
// dialog or the program's browser, a results file up to the viewer behind its password,
// bad files leaving the open test as it was, and edits never lost without a word.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "ProgramMenus.h"
#include "RecordingWindows.h"
#include "ResultsLayouts.h"
#include "TestSupport.h"
#include "app/CommandPorts.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "controls/usrMenu.h"
#include "editor/OpenFileM.h"
#include "editor/frmVvod.h"
#include "model/AddTestM.h"
#include "model/NewTestM.h"
#include "model/OpenTestM.h"
#include "model/SaveChangesM.h"
#include "model/SaveTestM.h"
#include "results/frmRezultat.h"
#include "shell/MainWindowKeys.h"
#include "shell/MyMenuPressM.h"
#include "shell/UnloadProgaM.h"

using ProgramMenus::Lines;

namespace {

struct Viewer : NoViewerWindows {
  QList<int> shownWithFormMode;
  ScopedPort<ViewerWindows> port{this};
  void ShowViewer() override { shownWithFormMode << Shell().FormMode; }
};

// The keyed message `key` for `name` as the program words it in Russian.
QString Keyed(const char *key, const QString &name) {
  const QString text = Shell().MsgBoxText;
  const int kind = Shell().MsgBoxType;
  ShowMsgBoxM::ShowMsgBoxRu(QLatin1String(key), name);
  const QString keyed = Shell().MsgBoxText;
  Shell().MsgBoxText = text;
  Shell().MsgBoxType = kind;
  return keyed;
}

class OpenCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    Shell().AppPath = dir_.path() + u'/';
    Shell().DialogFolder = Shell().AppPath;
    ProgramMenus::AfterStartUp();
    windows_.onFileBrowser = [this] { browserModes_ << Shell().FormMode; };
    menu_.NewKolMenu(1, 4);
    for (int i = 0; i <= 4; ++i) menu_.SetItemEnabled(i, true);
  }
  QString Path(const QString &name) const { return dir_.filePath(name); }
  // The class's test saved as `name` and opened.
  QString OpenClassTest(const QString &name = QStringLiteral("class.brv")) {
    const QString path = Path(name);
    EXPECT_EQ(ClassTests::Save(ClassTests::Mixed(), path), 0);
    EXPECT_EQ(OpenTestM::OpenTest(path), 0);
    return path;
  }
  QStringList Messages() const {
    QStringList texts;
    for (const auto &m : windows_.messages) texts << m.text;
    return texts;
  }

  QTemporaryDir dir_;
  RecordingWindows windows_;
  QList<int> browserModes_;
  usrMenu menu_;
};

}  // namespace

TEST_F(OpenCommandsTest, StandardDialogAddsTheExtensionToABareNameAndOpensOthersAsTyped) {
  Shell().TypDialog = 1;
  ASSERT_EQ(ClassTests::Save(ClassTests::Mixed(), Path(QStringLiteral("bare.brv"))), 0);
  ASSERT_EQ(ClassTests::Save(ClassTests::Mixed(), Path(QStringLiteral("other.txt"))), 0);
  windows_.dialogPaths = {Path(QStringLiteral("bare")), Path(QStringLiteral("other.txt"))};
  OpenFileM::OpenTestDialog();
  EXPECT_EQ(TheTest().NameFileTest.toStdString(), QString(Path(QStringLiteral("bare.brv"))).toStdString());
  ASSERT_EQ(windows_.dialogCalls.size(), 1);
  EXPECT_EQ(windows_.dialogCalls[0].save, 0);
  EXPECT_EQ(windows_.dialogCalls[0].filter, QStringLiteral("Tests (*.brv)") + QChar(0) + QStringLiteral("*.brv"));
  MyMenuPressM::MyMenuPress(0, 1);
  EXPECT_EQ(TheTest().NameFileTest.toStdString(), QString(Path(QStringLiteral("other.txt"))).toStdString());
  EXPECT_TRUE(browserModes_.isEmpty());
  // Cancelled: nothing changes.
  OpenFileM::OpenTestDialog();
  EXPECT_EQ(TheTest().NameFileTest.toStdString(), QString(Path(QStringLiteral("other.txt"))).toStdString());
}

TEST_F(OpenCommandsTest, TheProgramsBrowserOpensTestsAndAppendsThem) {
  Shell().TypDialog = 0;
  OpenFileM::OpenTestDialog();
  OpenFileM::AddTestDialog();
  EXPECT_EQ(browserModes_, (QList<int>{0, 1}));
  EXPECT_TRUE(windows_.dialogCalls.isEmpty());
}

TEST_F(OpenCommandsTest, AGoneDialogFolderFallsBackToTheProgramFolderAnEmptyOneIsKept) {
  const QString empty = Path(QStringLiteral("empty"));
  ASSERT_TRUE(QDir().mkpath(empty));
  Shell().DialogFolder = empty + u'/';
  OpenFileM::OpenTestDialog();
  EXPECT_EQ(Shell().DialogFolder, empty + u'/');
  Shell().DialogFolder = Path(QStringLiteral("gone/"));
  OpenFileM::OpenTestDialog();
  EXPECT_EQ(Shell().DialogFolder, Shell().AppPath);
}

TEST_F(OpenCommandsTest, AMissingOrDamagedFileShowsItsMessageAndLeavesTheOpenTestAsItWas) {
  const QString open = OpenClassTest();
  const OpenTest before = TheTest();
  const QString damaged = Path(QStringLiteral("damaged.brv"));
  ASSERT_TRUE(WriteBytes(damaged, "not a test\r\n"));
  const QString missing = Path(QStringLiteral("missing.brv"));
  Shell().TypDialog = 1;
  windows_.dialogPaths = {missing, damaged};
  MyMenuPressM::MyMenuPress(0, 1);
  MyMenuPressM::MyMenuPress(0, 1);
  EXPECT_EQ(Lines(Messages()), Lines({Keyed("FileNotFound", missing), Keyed("FileNoProgram", damaged)}));
  EXPECT_EQ(TheTest().NameFileTest.toStdString(), QString(open).toStdString());
  EXPECT_EQ(TheTest().NameTest.toStdString(), QString(before.NameTest).toStdString());
  EXPECT_EQ(TheTest().KolVoprosov, before.KolVoprosov);
  EXPECT_EQ(TheTest().Voprosy[1].Vopros, before.Voprosy[1].Vopros);
}

TEST_F(OpenCommandsTest, AResultsFileOpensInTheViewerOnlyPastItsPassword) {
  Viewer viewer;
  ResultsFileContent content;
  content.RezNameTest = QStringLiteral("Проверочная работа");
  content.RezParol = QStringLiteral("secret");
  const QString plain = Path(QStringLiteral("plain.rez"));
  ASSERT_EQ(ResultsFile::Write(plain, content), 0);
  content.RezNoOpenBezPW = 1;
  const QString guarded = Path(QStringLiteral("guarded.rez"));
  ASSERT_EQ(ResultsFile::Write(guarded, content), 0);

  QString chosen;
  windows_.onFileBrowser = [&] {
    browserModes_ << Shell().FormMode;
    if (chosen.isEmpty()) return;
    Results().NameFileRez = chosen;
    Shell().FormMode = 0;
  };
  // Nothing chosen.
  MyMenuPressM::MyMenuPress(0, 7);
  EXPECT_EQ(browserModes_, QList<int>{-2});
  // Guarded, the password cancelled: no viewer.
  chosen = guarded;
  int passwordAsked = 0;
  windows_.onInputDialog = [&] { ++passwordAsked; };
  MyMenuPressM::MyMenuPress(0, 7);
  EXPECT_EQ(passwordAsked, 1);
  EXPECT_EQ(Shell().FormMode, 1);
  EXPECT_TRUE(viewer.shownWithFormMode.isEmpty());
  // Guarded, the password right (the dialog moves FormMode on).
  windows_.onInputDialog = [&] {
    ++passwordAsked;
    Shell().FormMode = 0;
  };
  MyMenuPressM::MyMenuPress(0, 7);
  EXPECT_EQ(viewer.shownWithFormMode, QList<int>{-1});
  // Without a guard the viewer opens at once.
  chosen = plain;
  MyMenuPressM::MyMenuPress(0, 7);
  EXPECT_EQ(passwordAsked, 2);
  EXPECT_EQ(viewer.shownWithFormMode, (QList<int>{-1, -1}));
  // A damaged one shows its message and no viewer.
  chosen = Path(QStringLiteral("damaged.rez"));
  ASSERT_TRUE(WriteBytes(chosen, "nothing\r\n"));
  MyMenuPressM::MyMenuPress(0, 7);
  EXPECT_EQ(viewer.shownWithFormMode.size(), 2);
  EXPECT_EQ(Lines(Messages()), Lines({Keyed("FileNoProgram", chosen)}));
}

// A results file without a password (written by hand, or whose password line was lost)
// opens unlocked in the real viewer, without the password dialog even where the file asks
// for its password; damaged, it is saved as the damage message advises, whole.
TEST_F(OpenCommandsTest, AResultsFileWithoutAPasswordOpensUnlockedAndSavesWhatWasRead) {
  RecordingWindows shown{RecordingWindows::Dialogs::Real};
  ResultsFileContent content;
  content.RezNameTest = QStringLiteral("Проверочная работа");
  content.Rows = {QStringLiteral("Иванов") + ResultRows::Cell() + QStringLiteral(" 5") + ResultRows::Cell() +
                      QStringLiteral("100") + ResultRows::Cell() + QStringLiteral("15.12.2026 / 09:00:01"),
                  ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0)};
  content.RezNoShowRez = 1;
  // A pupil waits with a typed answer: the settings are followed by a block, which no line
  // after the rows of a file without blocks could be, and are certain in the damaged file.
  content.Blocks = {OneTypedAnswer(QStringLiteral("Петров"), QStringLiteral("Сколько?"))};
  const QString path = Path(QStringLiteral("7а.rez"));
  ASSERT_TRUE(WriteBytes(path, WithoutLastLines(ResultsFile::Serialize(content, u','), 1)));
  shown.onFileBrowser = [&] {
    Results().NameFileRez = path;
    Shell().FormMode = FileBrowserMode::Chosen;
  };
  bool dialogShown = false;
  QTimer::singleShot(0, [&] {
    dialogShown = frmVvod::Current() != nullptr;
    if (frmVvod *d = frmVvod::Current()) d->close();
  });
  MyMenuPressM::MyMenuPress(0, 7);
  QApplication::processEvents();
  EXPECT_FALSE(dialogShown);
  EXPECT_EQ(shown.inputDialogs, 1) << "the file asks for its password, which is empty";
  frmRezultat *viewer = frmRezultat::Current();
  ASSERT_NE(viewer, nullptr);
  const MenuRecord &record = Shell().MenuBar[8];
  EXPECT_FALSE(record.Enabled[0]) << "nothing to enter";
  for (int item = 1; item <= 7; ++item) EXPECT_TRUE(record.Enabled[static_cast<size_t>(item)]) << item;
  ASSERT_EQ(shown.messages.size(), 1);
  // Cut after the protection, the file lost its pass mark, and the message says so.
  EXPECT_EQ(shown.messages[0].text, Keyed("RezFileDamaged", path) + u' ' + Keyed("RezPassMarkLost", QString()));

  MyMenuPressM::MyMenuPress(8, 4);
  ResultsFileContent saved;
  ResultsReadReport report;
  ASSERT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, saved, &report), 0);
  EXPECT_FALSE(report.Damaged);
  EXPECT_EQ(saved.Rows, content.Rows);
  EXPECT_EQ(saved.RezNoShowRez, 1);
  viewer->RequestClose();
}

TEST_F(OpenCommandsTest, EveryChangeOfTheOpenTestMarksItModifiedOpeningAndSavingClearIt) {
  const QString path = OpenClassTest();
  EXPECT_FALSE(Model().TestModified);
  ASSERT_EQ(ClassTests::Save(ClassTests::Mixed(), Path(QStringLiteral("more.brv"))), 0);
  // The appended test's edit password was given.
  windows_.onInputDialog = [] { Shell().FormMode = 0; };
  ASSERT_EQ(AddTestM::AddTest(Path(QStringLiteral("more.brv"))), 0);
  EXPECT_TRUE(Model().TestModified) << "questions appended";
  ASSERT_EQ(SaveTestM::SaveTest(path), 0);
  EXPECT_FALSE(Model().TestModified);
  NewTestM::NewTest(0);
  EXPECT_TRUE(Model().TestModified) << "a new test";
  ASSERT_EQ(OpenTestM::OpenTest(path), 0);
  EXPECT_FALSE(Model().TestModified);
}

namespace {
// The commands that replace the open test or end the program, and what shows they went on.
struct Replacing {
  const char *name;
  std::function<void()> run;
  std::function<bool(const QList<int> &browserModes, const RecordingWindows &)> wentOn;
};
}  // namespace

TEST_F(OpenCommandsTest, UnsavedChangesAreSavedDiscardedOrKeptBeforeTheTestIsReplacedOrTheProgramEnds) {
  int closed = 0;
  const QList<Replacing> commands = {
      {"New", [] { MyMenuPressM::MyMenuPress(0, 0); },
       [](const QList<int> &, const RecordingWindows &w) { return !w.paramDialogModes.isEmpty(); }},
      {"Ctrl+N", [this] { MainWindowKeys::KeyDown(Qt::Key_N, Qt::ControlModifier, QStringLiteral("n"), menu_); },
       [](const QList<int> &, const RecordingWindows &w) { return !w.paramDialogModes.isEmpty(); }},
      {"Open", [] { MyMenuPressM::MyMenuPress(0, 1); },
       [](const QList<int> &modes, const RecordingWindows &) { return !modes.isEmpty(); }},
      {"Open final test", [] { MyMenuPressM::MyMenuPress(0, 12); },
       [](const QList<int> &, const RecordingWindows &) { return !Model().TestModified; }},
      {"Close", [&closed] { closed += UnloadProgaM::UnloadProga() == 0; },
       [&closed](const QList<int> &, const RecordingWindows &) { return closed > 0; }},
  };
  Shell().MenuBar[0].Enabled[12] = true;
  for (const Replacing &c : commands) {
    SCOPED_TRACE(c.name);
    const QString path = OpenClassTest();
    Model().NameFileTestLast = path;
    const QByteArray saved = ReadBytes(path);
    auto edit = [&] {
      TheTest().NameTest = QStringLiteral("Изменённый тест");
      Model().TestModified = true;
      browserModes_.clear();
      windows_.paramDialogModes.clear();
      windows_.messages.clear();
      closed = 0;
    };
    const QString question = [&] {
      edit();
      return SaveChangesM::Question();
    }();
    EXPECT_TRUE(question.contains(QStringLiteral("«Изменённый тест»")));

    // Cancel, and a box closed without a choice: nothing happens.
    for (int answer : {2, 0}) {
      edit();
      if (answer) windows_.answers = {answer};
      c.run();
      EXPECT_FALSE(c.wentOn(browserModes_, windows_)) << answer;
      EXPECT_EQ(Lines(Messages()), Lines({question}));
      EXPECT_TRUE(Model().TestModified);
      EXPECT_EQ(ReadBytes(path), saved);
    }
    // No: the changes are dropped and the command goes on.
    edit();
    windows_.answers = {7};
    c.run();
    EXPECT_TRUE(c.wentOn(browserModes_, windows_));
    EXPECT_EQ(ReadBytes(path), saved);
    // Yes: saved to the test's file, then on.
    OpenClassTest();
    edit();
    windows_.answers = {6, 6};
    c.run();
    EXPECT_TRUE(c.wentOn(browserModes_, windows_));
    EXPECT_NE(ReadBytes(path), saved);
    ASSERT_EQ(OpenTestM::OpenTest(path), 0);
    EXPECT_EQ(TheTest().NameTest.toStdString(), QString(QStringLiteral("Изменённый тест")).toStdString());
    ASSERT_TRUE(WriteBytes(path, saved));
    // Yes with a save that does not happen (an untitled test, its save dialog cancelled):
    // the program stays on the edited test.
    OpenClassTest();
    edit();
    TheTest().NameFileTest.clear();
    windows_.answers = {6};
    c.run();
    EXPECT_FALSE(c.wentOn(browserModes_, windows_));
    EXPECT_TRUE(Model().TestModified);
    EXPECT_EQ(TheTest().NameTest.toStdString(), QString(QStringLiteral("Изменённый тест")).toStdString());
  }
}

TEST_F(OpenCommandsTest, NothingIsAskedForATestWithoutChanges) {
  OpenClassTest();
  MyMenuPressM::MyMenuPress(0, 1);
  MyMenuPressM::MyMenuPress(0, 0);
  EXPECT_EQ(browserModes_, QList<int>{0});
  EXPECT_EQ(windows_.paramDialogModes, QList<int>{0});
  EXPECT_TRUE(windows_.messages.isEmpty());
  // Closing asks only whether to close.
  windows_.answers = {7};
  EXPECT_EQ(UnloadProgaM::UnloadProga(), 1);
  ASSERT_EQ(windows_.messages.size(), 1);
  EXPECT_EQ(windows_.messages[0].text, QStringLiteral("Закрыть программу?"));
}
