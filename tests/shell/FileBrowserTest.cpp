// The file browser over real folders: which files are listed and in what order, going
// into and out of folders, the drive list, scrolling keys, marks and every mode's result.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "controls/usrKnopka.h"
#include "platform/AppTimer.h"
#include "platform/Cp1251.h"
#include "shell/ProgramPorts.h"
#include "shell/ShellWindows.h"
#include "shell/frmOpen.h"

namespace {

// Writes small test and results files into a temporary folder, drives a real frmOpen over them
// with synthetic keys and clicks, and checks its rows, tiles and marks and the shared state it
// leaves. The form takes no arguments: mode and folder go in through Shell() before it is built,
// and the outcome comes back through Shell(), Results() and TheTest(). Steps that would change a
// collection or rewrite a file end in a recorder, whose call list is compared with the expected
// one. Files are encoded in Cp1251 with CRLF line ends, the last line included.
QByteArray Bytes(const QStringList &lines) { return Cp1251::Encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }

// A test file head: header, subject, title, then hours, minutes, count, asked and type.
void WriteTest(const QString &path, const QString &title, int type = 0, const QString &header = QStringLiteral("[brivel4]")) {
  // The reader goes by line position: the title is the third line and the type the eighth, so a
  // field added or dropped here would shift what follows it.
  WriteBytes(path, Bytes({header, QStringLiteral("Физика"), title, QStringLiteral(" 0 "), QStringLiteral(" 0 "),
                          QStringLiteral(" 1 "), QStringLiteral(" 0 "), QStringLiteral(" %1 ").arg(type)}));
}

// A results file head whose line 7 names the test.
void WriteResults(const QString &path, const QString &testName) {
  WriteBytes(path, Bytes({QStringLiteral("[brivel_rezultat3]"), QStringLiteral(" 0 "), QStringLiteral("Школа"),
                          QStringLiteral("7"), QStringLiteral("Б"), QStringLiteral("Учитель"), testName}));
}

// Stands in for the program's side of the browser and logs the steps in call order. Steps not
// overridden here keep the behaviour of ProgramBrowserSteps.
struct StepsRecorder : ProgramBrowserSteps {
  ScopedPort<FileBrowserSteps> port{this};
  void AddTest(const QString &path) override { calls << QStringLiteral("AddTest ") + path; }
  bool ReplaceParameters(const QString &path) override {
    calls << QStringLiteral("Replace ") + QFileInfo(path).fileName();
    // Fails by file name, so one run can show both outcomes. The match is on the end of the path
    // and is case-sensitive.
    return !path.endsWith(QStringLiteral("bad.brv"));
  }
  void NewPapka() override { calls << QStringLiteral("NewPapka"); }
  void AddFile(const QString &name) override { calls << QStringLiteral("AddFile ") + name; }
  QStringList calls;
};

struct Browser {
  Browser(int mode, const QString &folder) {
    // Both values must be in Shell() before the form is constructed, since nothing is passed to it
    // directly.
    Shell().FormMode = mode;
    Shell().DialogFolder = folder;
    w = std::make_unique<frmOpen>();
    w->show();
    // Lets the pending show and paint events run before a test sends keys or clicks.
    QApplication::processEvents();
  }
  void key(Qt::Key k) { QTest::keyClick(w->ListPicture(), k); }
  void dbl(int row) {
    // Rows are 22 pixels high, so row 3 is hit at y = 76, inside its span of 66 to 87. The plain
    // click comes first, as with a real mouse, where a double click follows an ordinary press.
    QTest::mouseClick(w->ListPicture(), Qt::LeftButton, {}, QPoint(100, 22 * row + 10));
    QTest::mouseDClick(w->ListPicture(), Qt::LeftButton, {}, QPoint(100, 22 * row + 10));
  }
  QStringList rows() const { return w->RowTexts(); }
  std::unique_ptr<frmOpen> w;
};

class FileBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected texts are Russian, such as the heading of the drive list, so the language is
    // set before a form is built.
    LaguageRuM::LaguageRu();
    Shell().AppPath = dir.Path();
  }
  // Declared first and so destroyed last: the folder outlives the recorders, and a Browser local
  // to a test is gone before all three.
  TempFolder dir;
  RecordingWindows windows;
  StepsRecorder steps;
};

}  // namespace

TEST_F(FileBrowser, ListsTestsByHeaderInCodePointOrder) {
  QDir(dir.Path()).mkpath(QStringLiteral("b"));
  QDir(dir.Path()).mkpath(QStringLiteral("a"));
  const QStringList titles = {QStringLiteral("яблоко"), QStringLiteral("Абв"), QStringLiteral("apple"), QStringLiteral("Ёж"),
                              QStringLiteral("ёлка"),   QStringLiteral("Я"),   QStringLiteral("Apple")};
  for (int i = 0; i < titles.size(); ++i) WriteTest(dir.File(QStringLiteral("t%1.brv").arg(i)), titles[i]);
  // An upper-case extension and a header with a different digit and extra text after the bracket
  // are still accepted.
  WriteTest(dir.File(QStringLiteral("UPPER.BRV")), QStringLiteral("Тест"), 0, QStringLiteral("[brivel5],x"));
  WriteTest(dir.File(QStringLiteral("same1.brv")), QStringLiteral("Тест"));
  WriteResults(dir.File(QStringLiteral("r.brv")), QStringLiteral("Тест"));  // listed, without a title
  // The capital B in the header is enough to keep this file out of the list; the empty file and
  // the .txt file below are left out too.
  WriteTest(dir.File(QStringLiteral("old.brv")), QStringLiteral("X"), 0, QStringLiteral("[Brivel4]"));
  WriteBytes(dir.File(QStringLiteral("empty.brv")), QByteArray());
  WriteTest(dir.File(QStringLiteral("other.txt")), QStringLiteral("Y"));

  Shell().TypShowFileINI = 0;
  Browser b(0, dir.Path());
  // Row 0 is the folder's own name. cleanPath drops a trailing slash, after which fileName() would
  // be empty.
  const QString self = QFileInfo(QDir::cleanPath(dir.Path())).fileName();
  // Folders come first, then files by title. The untitled results file leads, and code points
  // explain the rest: Ё (U+0401) stands before А (U+0410), and ё (U+0451) after я (U+044F), so
  // neither falls where the alphabet puts it.
  EXPECT_EQ(b.rows(),
            (QStringList{self, QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("Apple"),
                         QStringLiteral("apple"), QStringLiteral("Ёж"), QStringLiteral("Абв"), QStringLiteral("Тест"),
                         QStringLiteral("Тест"), QStringLiteral("Я"), QStringLiteral("яблоко"), QStringLiteral("ёлка")}));
  // Equal titles keep the listing order (by file name: same1 before UPPER).
  EXPECT_EQ(b.w->Entries()[b.w->DisplayOrder()[5]].text[1], QStringLiteral("same1.brv"));
  // DisplayOrder counts files only: with three folder rows above, positions 5 and 6 are rows 8 and
  // 9.
  EXPECT_EQ(b.w->Entries()[b.w->DisplayOrder()[6]].text[1], QStringLiteral("UPPER.BRV"));
  // Tile 1 marks the current folder, 2 a subfolder and 3 a test file.
  EXPECT_EQ(b.w->RowTiles()[0], 1);
  EXPECT_EQ(b.w->RowTiles()[1], 2);
  EXPECT_EQ(b.w->RowTiles()[4], 3);
  EXPECT_TRUE(b.w->kSelTest()->Enabled());
  EXPECT_FALSE(b.w->kOK()->Enabled()) << "row 0 is selected";

  // By file name, and the list mode is remembered.
  b.w->Combo1()->setCurrentIndex(1);
  b.w->Combo1_Click();
  EXPECT_EQ(Shell().TypShowFileINI, 1);
  // Here too code points decide: U (0x55) comes before r (0x72), so UPPER.BRV is first, although
  // it followed same1.brv in the listing order above.
  EXPECT_EQ(b.rows().mid(3),
            (QStringList{QStringLiteral("UPPER.BRV"), QStringLiteral("r.brv"), QStringLiteral("same1.brv"),
                         QStringLiteral("t0.brv"), QStringLiteral("t1.brv"), QStringLiteral("t2.brv"), QStringLiteral("t3.brv"),
                         QStringLiteral("t4.brv"), QStringLiteral("t5.brv"), QStringLiteral("t6.brv")}));
  EXPECT_EQ(Shell().DialogFolder, dir.Path());
}

TEST_F(FileBrowser, ResultsFileForTheRunMatchesTheTestName) {
  TheTest().NameTest = QStringLiteral("Тест");
  TheTest().NameFileTest = dir.File(QStringLiteral("sub/t.brv"));
  TheTest().TestFolder = dir.File(QStringLiteral("sub/"));
  QDir(dir.Path()).mkpath(QStringLiteral("sub"));
  WriteResults(dir.File(QStringLiteral("sub/7b.rez")), QStringLiteral("Тест"));
  // Differs from the test's name only in the case of its first letter, which is enough to leave it
  // out for mode -1.
  WriteResults(dir.File(QStringLiteral("sub/lower.rez")), QStringLiteral("тест"));
  WriteResults(dir.File(QStringLiteral("sub/other.REZ")), QStringLiteral("Другой"));
  // Has the right title and extension but the header of a test, so it appears in neither results
  // mode.
  WriteTest(dir.File(QStringLiteral("sub/t.rez")), QStringLiteral("Тест"));
  // Starts at 0 so that the 1 checked below can only come from browsing the results.
  Shell().TypShowFileINI = 0;

  {
    Browser b(-1, dir.Path());
    EXPECT_EQ(Shell().DialogFolder, dir.File(QStringLiteral("sub/"))) << "starts in the test's folder";
    EXPECT_EQ(b.rows(), (QStringList{QStringLiteral("sub"), QStringLiteral("7b.rez")}));
    EXPECT_EQ(b.w->RowTiles()[1], 9);
    EXPECT_TRUE(b.w->Combo1()->isHidden());
    EXPECT_TRUE(b.w->kSelTest()->isHidden());
    EXPECT_EQ(Shell().TypShowFileINI, 1) << "results browsing leaves the list by file name";
    b.key(Qt::Key_Escape);
    EXPECT_TRUE(b.w->IsClosed());
    // Escape leaves the mode at -1, while accepting a file sets it to 0, so the two ways of
    // closing can be told apart.
    EXPECT_EQ(Shell().FormMode, -1);
  }
  Browser b(-1, dir.Path());
  b.key(Qt::Key_Down);
  EXPECT_TRUE(b.w->kOK()->Enabled());
  b.key(Qt::Key_Return);
  EXPECT_TRUE(b.w->IsClosed());
  EXPECT_EQ(Shell().FormMode, 0);
  EXPECT_EQ(Results().NameFileSaveRez, dir.File(QStringLiteral("sub/7b.rez")));

  // Viewing lists every results file.
  Browser view(-2, dir.File(QStringLiteral("sub/")));
  // The folder row plus 7b, lower and other; the test's name no longer filters.
  EXPECT_EQ(view.rows().size(), 4);
  view.dbl(3);
  EXPECT_EQ(Results().NameFileRez, dir.File(QStringLiteral("sub/other.REZ")));
  EXPECT_EQ(Shell().FormMode, 0);
}

TEST_F(FileBrowser, GoingUpSelectsTheFolderLeftAndTheRootShowsTheDrives) {
  QDir(dir.Path()).mkpath(QStringLiteral("a"));
  QDir(dir.Path()).mkpath(QStringLiteral("b/inner"));
  QDir(dir.Path()).mkpath(QStringLiteral("c"));
  Browser b(0, dir.Path());
  // Row 0 is the folder itself and a is row 1, so two presses reach b.
  b.key(Qt::Key_Down);
  b.key(Qt::Key_Down);
  b.key(Qt::Key_Return);
  EXPECT_EQ(Shell().DialogFolder, dir.File(QStringLiteral("b/")));
  EXPECT_EQ(b.rows(), (QStringList{QStringLiteral("b"), QStringLiteral("inner")}));
  b.key(Qt::Key_Backspace);
  EXPECT_EQ(Shell().DialogFolder, dir.Path());
  EXPECT_EQ(b.w->SelectedRow(), 2) << "the folder just left";
  // The next opening in the same folder selects it again at once.
  b.w->Unload();
  Browser again(0, dir.File(QStringLiteral("b/")));
  // This form opened inside b without coming down from the parent, yet going up still selects b.
  again.key(Qt::Key_Backspace);
  EXPECT_EQ(again.w->SelectedRow(), 2);

  // Up to the root, then the drive list; its row 0 and Backspace do nothing.
  for (int i = 0; i < 40 && Shell().DialogFolder != u"/"; ++i) again.key(Qt::Key_Backspace);
  // The loop gives up after 40 presses; stopping here keeps the checks below from running on some
  // other folder.
  ASSERT_EQ(Shell().DialogFolder, QStringLiteral("/"));
  EXPECT_EQ(again.rows()[0], QStringLiteral("/"));
  EXPECT_EQ(again.w->RowTiles()[0], 0);
  again.key(Qt::Key_Backspace);
  EXPECT_TRUE(again.w->DriveList());
  EXPECT_EQ(again.rows()[0], QStringLiteral("Мой компьютер"));
  EXPECT_TRUE(again.rows().contains(QStringLiteral("/")));
  const QStringList drives = again.rows();
  again.key(Qt::Key_Backspace);
  again.key(Qt::Key_Return);
  EXPECT_TRUE(again.w->DriveList());
  EXPECT_EQ(again.rows(), drives);
  EXPECT_FALSE(again.w->kOK()->Enabled());
  // Opening a drive lists it.
  again.key(Qt::Key_Down);
  // Read before Return, which replaces the rows. A drive's row text is also its path, as the last
  // check shows.
  const QString drive = again.rows()[again.w->SelectedRow()];
  again.key(Qt::Key_Return);
  EXPECT_FALSE(again.w->DriveList());
  EXPECT_EQ(Shell().DialogFolder, drive);
}

TEST_F(FileBrowser, ScrollBarAndKeysFollowTheRows) {
  for (int i = 0; i < 17; ++i) QDir(dir.Path()).mkpath(QStringLiteral("d%1").arg(i, 2, 10, QChar(u'0')));
  {
    Browser b(0, dir.Path());
    // 17 folders and the folder's own row make 18, exactly what the view holds; one more brings
    // the scroll bar with a range of 19 - 18 = 1.
    EXPECT_EQ(b.w->RowCount(), 18);
    EXPECT_FALSE(b.w->ScrollShown());
  }
  QDir(dir.Path()).mkpath(QStringLiteral("d17"));
  {
    Browser b(0, dir.Path());
    EXPECT_EQ(b.w->RowCount(), 19);
    EXPECT_TRUE(b.w->ScrollShown());
    EXPECT_EQ(b.w->ScrollMax(), 1);
  }
  for (int i = 18; i < 24; ++i) QDir(dir.Path()).mkpath(QStringLiteral("d%1").arg(i));
  Browser b(0, dir.Path());
  ASSERT_EQ(b.w->RowCount(), 25);
  b.key(Qt::Key_End);
  EXPECT_EQ(b.w->SelectedRow(), 24);
  EXPECT_EQ(b.w->ScrollValue(), 7);
  // Scrolling moves the whole picture up by 22 pixels a row, here to y = -154.
  EXPECT_EQ(b.w->ListPicture()->y(), -22 * 7);
  b.key(Qt::Key_Home);
  EXPECT_EQ(b.w->SelectedRow(), 0);
  EXPECT_EQ(b.w->ScrollValue(), 0);
  for (int i = 0; i < 18; ++i) b.key(Qt::Key_Down);
  EXPECT_EQ(b.w->SelectedRow(), 18);
  EXPECT_EQ(b.w->ScrollValue(), 1) << "moving below the view scrolls one row";
  b.key(Qt::Key_PageUp);
  EXPECT_EQ(b.w->SelectedRow(), 0);
  b.key(Qt::Key_PageDown);
  // From row 0 a page down lands on the last row, 24, and the view scrolls to its limit, 25 - 18 =
  // 7.
  EXPECT_EQ(b.w->SelectedRow(), 24);
  EXPECT_EQ(b.w->ScrollValue(), 7);
  b.key(Qt::Key_Up);
  EXPECT_EQ(b.w->SelectedRow(), 23);
  // A click on a row selects it.
  QTest::mouseClick(b.w->ListPicture(), Qt::LeftButton, {}, QPoint(50, 22 * 10 + 5));
  // The click's y counts from the top of the whole picture, not of the visible part: 225 / 22
  // gives row 10 although the view is scrolled by 7.
  EXPECT_EQ(b.w->SelectedRow(), 10);
}

TEST_F(FileBrowser, CollectionFolderHandsOverTrainingTestsInListingOrder) {
  WriteTest(dir.File(QStringLiteral("a.brv")), QStringLiteral("Я последний"));
  WriteTest(dir.File(QStringLiteral("b.brv")), QStringLiteral("А первый"));
  WriteTest(dir.File(QStringLiteral("c.brv")), QStringLiteral("Психология"), 1);
  WriteTest(dir.File(QStringLiteral("d.brv")), QStringLiteral("Сборник"), 2);
  // This name turns mode 0 into choosing a folder for a collection, so it must be set before the
  // form is built.
  Shell().ActiveFormName = QStringLiteral("frmSbornik");
  Shell().TypShowFileINI = 0;
  Browser b(0, dir.Path());
  EXPECT_EQ(b.rows().mid(1), (QStringList{QStringLiteral("А первый"), QStringLiteral("Я последний")}));
  // Row 0 is selected, yet OK is enabled: the folder as a whole is taken, not one file.
  EXPECT_TRUE(b.w->kOK()->Enabled());
  EXPECT_TRUE(b.w->kSelTest()->isHidden());
  b.w->kOK_Click();
  // The files go over by file name, a before b, though the list shows them by title the other way
  // round. Types 1 and 2 are neither shown nor handed over.
  EXPECT_EQ(steps.calls,
            (QStringList{QStringLiteral("NewPapka"), QStringLiteral("AddFile a.brv"), QStringLiteral("AddFile b.brv")}));
  EXPECT_TRUE(b.w->IsClosed());
}

TEST_F(FileBrowser, MarksForRewritingAndTheOutcomeOfEachFile) {
  WriteTest(dir.File(QStringLiteral("a.brv")), QStringLiteral("A"));
  WriteTest(dir.File(QStringLiteral("bad.brv")), QStringLiteral("B"));
  WriteTest(dir.File(QStringLiteral("c.brv")), QStringLiteral("C"));
  Browser b(2, dir.Path());
  EXPECT_TRUE(b.w->kOK()->Enabled());
  // Tile 5 goes with mark 0, and a file so marked takes part; all start that way, so OK is enabled
  // at once. Mark 1, tile 6, leaves a file out.
  EXPECT_EQ(b.w->RowTiles().mid(1), (QList<int>{5, 5, 5}));
  // A press on the selected file row toggles its mark; Space does too.
  QTest::mouseClick(b.w->ListPicture(), Qt::LeftButton, {}, QPoint(50, 22 * 3 + 5));
  // Row 3 was not selected yet, so the first click only selects it; the second changes its mark,
  // the third in the list.
  EXPECT_EQ(b.w->Marks(), (QList<int>{0, 0, 0}));
  QTest::mouseClick(b.w->ListPicture(), Qt::LeftButton, {}, QPoint(50, 22 * 3 + 5));
  EXPECT_EQ(b.w->Marks(), (QList<int>{0, 0, 1}));
  EXPECT_EQ(b.w->RowTiles()[3], 6);
  b.key(Qt::Key_Space);
  EXPECT_EQ(b.w->Marks(), (QList<int>{0, 0, 0}));
  b.key(Qt::Key_Space);
  // Selection files: the first is ticked, so all are unticked; then all ticked.
  b.w->kSelTest_Click();
  // The first file has mark 0, that is ticked, so the button sets all to 1, unticked; with the
  // first at 1 the next click sets all back to 0.
  EXPECT_EQ(b.w->Marks(), (QList<int>{1, 1, 1}));
  b.w->kSelTest_Click();
  EXPECT_EQ(b.w->Marks(), (QList<int>{0, 0, 0}));
  b.key(Qt::Key_Space);
  b.w->kOK_Click();
  // Space has just set the mark of c.brv to 1, so only the other two are rewritten, and the
  // failure of bad.brv is reported per file.
  EXPECT_EQ(steps.calls, (QStringList{QStringLiteral("Replace a.brv"), QStringLiteral("Replace bad.brv")}));
  // Tile 7 shows a file rewritten, 8 one whose step returned false, and 6 the one left out. The
  // form stays open with these results in view.
  EXPECT_EQ(b.w->RowTiles().mid(1), (QList<int>{7, 8, 6}));
  EXPECT_FALSE(b.w->IsClosed());
  EXPECT_EQ(Shell().FormMode, 2);
}

TEST_F(FileBrowser, OpeningATestClosesTheBrowserThroughTheProgramsPresenter) {
  ShellWindows presenter;
  Port<ModalWindows>::Install(&presenter);
  QFile::copy(Fixture(QStringLiteral("model/training_letters.brv")), dir.File(QStringLiteral("t.brv")));
  // FileBrowser() below does not return until the form closes, so the keys are queued beforehand
  // and run inside its event loop.
  QTimer::singleShot(0, [] {
    frmOpen *b = frmOpen::Current();
    ASSERT_NE(b, nullptr);
    QTest::keyClick(b->ListPicture(), Qt::Key_Down);
    QTest::keyClick(b->ListPicture(), Qt::Key_Return);
  });
  Shell().FormMode = 0;
  Shell().DialogFolder = dir.Path();
  Port<ModalWindows>::Get().FileBrowser();
  EXPECT_EQ(frmOpen::Current(), nullptr);
  EXPECT_EQ(TheTest().NameFileTest, dir.File(QStringLiteral("t.brv")));
  // The title comes from the copied file, which shows that the test was really loaded and not just
  // its path stored.
  EXPECT_EQ(TheTest().NameTest, QStringLiteral("Свет и тень"));
  // The presenter is a local object, so the port must let go of it before the test returns.
  Port<ModalWindows>::Install(nullptr);
}

TEST_F(FileBrowser, QuickFoldersAndAddingATest) {
  QDir(dir.Path()).mkpath(QStringLiteral("desk"));
  Model().DesktopPath = dir.File(QStringLiteral("desk/"));
  // This folder is never created, so button 1 has nowhere to go.
  Model().MyDocumentsPath = dir.File(QStringLiteral("missing/"));
  WriteTest(dir.File(QStringLiteral("desk/x.brv")), QStringLiteral("X"));
  Browser b(1, dir.Path());
  b.w->kPath_Click(0);
  EXPECT_EQ(Shell().DialogFolder, dir.File(QStringLiteral("desk/")));
  b.w->kPath_Click(1);
  EXPECT_EQ(Shell().DialogFolder, dir.File(QStringLiteral("desk/"))) << "a missing folder changes nothing";
  b.w->kPath_Click(3);
  // Button 3 leads to AppPath, which SetUp points at the temporary folder.
  EXPECT_EQ(Shell().DialogFolder, dir.Path());
  b.w->kPath_Click(0);
  b.dbl(1);
  // In mode 1 a double click hands over the full path, whereas a collection receives bare file
  // names.
  EXPECT_EQ(steps.calls, QStringList{QStringLiteral("AddTest ") + dir.File(QStringLiteral("desk/x.brv"))});
}
