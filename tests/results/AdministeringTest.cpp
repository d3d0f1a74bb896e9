// Administering results files: the header dialog with its pupil rows, merging the files
// of other computers, the spreadsheet and HTML exports and the passed-tests browser.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

#include "FaultPoints.h"
#include "PagesSetup.h"
#include "ResultsSamples.h"
#include "TestSupport.h"
#include "WorkbookCells.h"
#include "app/CommandPorts.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ResultsViewer.h"
#include "app/ShellState.h"
#include "app/VvodSteps.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "controls/usrWeb.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/SettingsStore.h"
#include "results/AutoSaveRezM.h"
#include "results/OpenRezultatM.h"
#include "results/SaveExcelM.h"
#include "results/SaveInHTMLM.h"
#include "results/SaveRezultatM.h"
#include "results/frmAddRez.h"
#include "results/frmChangeRezultat.h"
#include "results/frmFIOList.h"
#include "results/frmProydenyeTesty.h"
#include "results/frmRezultat.h"

namespace {

// PutFileContent takes its argument by move, so a copy is handed over and the caller's content can
// be compared or held again. The path is set apart from it, since the content does not carry the
// file's name.
void Hold(const ResultsFileContent &c, const QString &path = QStringLiteral("/home/t/7а.rez")) {
  ResultsFileContent copy = c;
  Results().PutFileContent(std::move(copy));
  Results().NameFileRez = path;
}

// A header dialog in `mode` over the held results, not yet shown.
std::unique_ptr<frmChangeRezultat> HeaderDialog(int mode) {
  // The mode is set before the dialog is built, as the constructor fills the fields by it: 0 for a
  // new file, 1 for the properties of the open one.
  Shell().FormMode = mode;
  return std::make_unique<frmChangeRezultat>();
}

// Asks for exactly one match, so a list with two equal names fails here and not later. The match
// is on the whole text, which tells «Иванов» from «Иванов » with a blank after it. A failed ASSERT
// leaves only this helper; the test goes on.
void Select(QListWidget *list, const QString &text) {
  const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << text.toStdString();
  list->setCurrentItem(found[0]);
  found[0]->setSelected(true);
}

QStringList Items(QListWidget *list) {
  QStringList s;
  for (int i = 0; i < list->count(); ++i) s << list->item(i)->text();
  return s;
}

// Reads the stored value itself, past any field that shows it.
QString Setting(const char *key) {
  return SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QLatin1String(key));
}

}  // namespace

TEST(HeaderDialog, NewFileShowsTheStoredNamesAndTakesTheOpenTestsGrading) {
  RunRoom room;
  SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("NameShkoly"),
                             QStringLiteral("Школа №1"));
  SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("FioUchitelya"),
                             QStringLiteral("Иванов"));
  // The open test gets grading values that differ from those of the held file, so the checks at
  // the end can tell which of the two the new file took.
  OpenTest &test = TheTest();
  test.NameTest = QStringLiteral("Дроби");
  test.TipOcenok = GradeType::Letters;
  test.BezOcenok = 1;
  test.TestSdan = 40;
  test.NoShowRez = 1;
  Hold(Samples::GradedFile());
  auto d = HeaderDialog(0);
  EXPECT_EQ(d->width(), 320) << "no pupil list";
  EXPECT_EQ(d->Field(0)->text(), QStringLiteral("Школа №1"));
  EXPECT_EQ(d->Field(2)->text(), QStringLiteral("Иванов"));
  EXPECT_EQ(d->Field(1)->text(), QString());
  EXPECT_EQ(d->Field(4)->text(), QString());
  EXPECT_EQ(d->Field(3)->text(), QStringLiteral("Дроби"));
  EXPECT_TRUE(d->Field(3)->isReadOnly());
  EXPECT_EQ(d->chNoOpenBezPW()->Value(), 0);

  // Each empty field is named in turn and nothing is stored.
  const QList<std::pair<int, QString>> empties = {{1, QStringLiteral("Номер класса, курса и т.п.")},
                                                  {4, QStringLiteral("Введите пароль")}};
  // Blanks alone count as an empty field. The class number is checked before the password, and the
  // first empty field stops the click: two clicks give two messages, the second about the password
  // once the number is filled.
  d->Field(1)->setText(QStringLiteral("   "));
  d->kOK_Click();
  d->Field(1)->setText(QStringLiteral(" 7 "));
  d->kOK_Click();
  ASSERT_EQ(room.windows.messages.size(), 2);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(room.windows.messages[i].text,
              QStringLiteral("Вы не ввели информацию в поле «") + empties[i].second + QStringLiteral("»"));
  EXPECT_EQ(Results().RezParol, QStringLiteral("qwe")) << "the held file is untouched";
  // The mode stays 0 until the dialog is accepted, and an accepted one leaves 1; that is how the
  // outcome is told.
  EXPECT_EQ(Shell().FormMode, 0);

  // Fields are not treated alike: the school is stored with its outer blanks, while the class
  // number typed above as « 7 » is stored as «7».
  d->Field(0)->setText(QStringLiteral("  Школа №2 "));
  d->Combo1()->setEditText(QStringLiteral("класс"));
  d->Field(4)->setText(QStringLiteral("pw"));
  d->chNoOpenBezPW()->SetValue(1);
  d->kOK_Click();
  const ResultsState &r = Results();
  EXPECT_EQ(Shell().FormMode, 1);
  EXPECT_EQ(r.RezNameShkoly, QStringLiteral("  Школа №2 ")) << "the school keeps its blanks";
  EXPECT_EQ(r.RezNomerKlassa, QStringLiteral("7"));
  EXPECT_EQ(r.RezNameKlassa, QStringLiteral("класс"));
  EXPECT_EQ(r.RezNameTest, QStringLiteral("Дроби"));
  EXPECT_EQ(r.RezParol, QStringLiteral("pw"));
  EXPECT_EQ(r.RezNoOpenBezPW, 1);
  EXPECT_EQ(r.RezTipOcenok, GradeType::Letters);
  EXPECT_EQ(r.RezBezOcenok, 1);
  EXPECT_EQ(r.RezTestSdan, 40);
  // A new file starts without typed-answer records, so the one the held file had is gone after
  // Accept.
  EXPECT_TRUE(r.RezProvText.empty());
  EXPECT_EQ(Setting("NameShkoly"), QStringLiteral("  Школа №2 "));
  EXPECT_EQ(Setting("FioUchitelya"), QStringLiteral("Иванов"));
}

TEST(HeaderDialog, CancelInModeZeroKeepsEverything) {
  RunRoom room;
  Hold(Samples::GradedFile());
  auto d = HeaderDialog(0);
  // Closing by the window leaves the mode at 0, which is not the 1 of an accepted dialog, and the
  // held record stays.
  d->RequestClose();
  EXPECT_EQ(Shell().FormMode, 0);
  EXPECT_EQ(Results().RezProvText.size(), 1u) << "typed answers are dropped only for a confirmed new file";
}

TEST(HeaderDialog, ChangingTheOpenFileTrimsAndNeverTakesTheOpenTestsGrading) {
  RunRoom room;
  // Set to differ from the held file, whose own value is 0: if mode 1 took the grading of the open
  // test as mode 0 does, the check after Accept would find 1.
  TheTest().BezOcenok = 1;
  Hold(Samples::GradedFile());
  auto d = HeaderDialog(1);
  EXPECT_EQ(d->Field(0)->text(), QStringLiteral("Школа №5"));
  EXPECT_EQ(d->Field(4)->text(), QStringLiteral("qwe"));
  EXPECT_EQ(d->chNoOpenBezPW()->Value(), 1);
  EXPECT_FALSE(d->Field(3)->isReadOnly());
  // The surnames stand in alphabetical order without regard to case: «Ё» comes before «и», and the
  // small letter of «иванова» does not send it to the end.
  EXPECT_EQ(Items(d->List1()), (QStringList{QStringLiteral("Антонов"), QStringLiteral("Ёлкина"), QStringLiteral("иванова"),
                                            QStringLiteral("Петров")}));
  d->Field(3)->setText(QStringLiteral("  Тест 2 "));
  d->kOK_Click();
  EXPECT_EQ(Results().RezNameTest, QStringLiteral("Тест 2"));
  EXPECT_EQ(Results().RezBezOcenok, 0);
  EXPECT_EQ(Results().lstAlfavit, Samples::Rows());
  // A change to the header alone is enough to make the results wait for a save, though no row was
  // touched.
  EXPECT_TRUE(Results().ViewerUnsaved);
}

TEST(HeaderDialog, RenamingAPupilWithTypedAnswersRewritesHisLinkAndRecord) {
  RunRoom room;
  Hold(Samples::GradedFile());
  auto d = HeaderDialog(1);
  Select(d->List1(), QStringLiteral("Ёлкина"));
  QStringList asked;
  // Runs where the surname dialog would be open. It notes the mode and the pupil the dialog would
  // see, then gives the new name back through the same port the real dialog uses.
  room.windows.onInputDialog = [&] {
    asked << QString::number(Shell().FormMode) + u' ' + Port<VvodSteps>::Get().SelectedPupil();
    Port<VvodSteps>::Get().ZamenaFIO(QStringLiteral("Ab"));
  };
  d->kChange_Click();
  EXPECT_EQ(asked, QStringList{QStringLiteral("-5 Ёлкина")});
  // The dialog works on rows of its own until Accept, so cancelling needs no undo.
  EXPECT_EQ(Results().lstAlfavit, Samples::Rows()) << "nothing before Accept";
  d->kOK_Click();
  // The link spells the surname as three-digit character codes: «A» is 065 and «b» is 098, hence
  // prov065098. The name in the row, the name in the link and the name in the record must change
  // together, or the link no longer leads to the answers.
  const QString row = QStringLiteral("Ab") + kCell +
                      QStringLiteral(" 3 <a class='lnk' href='http://www.prov065098'>Проверить ответ(ы)</a>") + kCell +
                      QStringLiteral("50") + kCell + QStringLiteral("14.12.2026 / 10:20:00");
  EXPECT_EQ(Results().lstAlfavit.last(), row) << "Latin sorts after Cyrillic";
  EXPECT_EQ(Results().RezProvText[0].xFIOUchenika, QStringLiteral("Ab"));
  EXPECT_TRUE(Results().ViewerUnsaved);
}

TEST(HeaderDialog, RenamingBackOrCancellingChangesNothing) {
  RunRoom room;
  Hold(Samples::GradedFile());
  {
    auto d = HeaderDialog(1);
    Select(d->List1(), QStringLiteral("Ёлкина"));
    // Two renames that cancel each other out: the rows, the link and the record end as they began,
    // so the file is not marked as changed.
    d->ZamenaFIO(QStringLiteral("Ab"));
    Select(d->List1(), QStringLiteral("Ab"));
    d->ZamenaFIO(QStringLiteral("Ёлкина"));
    d->kOK_Click();
    EXPECT_EQ(Results().lstAlfavit, Samples::Rows());
    EXPECT_EQ(Results().RezProvText[0].xFIOUchenika, QStringLiteral("Ёлкина"));
    // Whether a save is due follows from what differs at Accept, not from the number of edits made
    // on the way.
    EXPECT_FALSE(Results().ViewerUnsaved);
  }
  auto d = HeaderDialog(1);
  Select(d->List1(), QStringLiteral("Антонов"));
  d->ZamenaFIO(QStringLiteral("Ab"));
  Select(d->List1(), QStringLiteral("Ёлкина"));
  d->kDel_Click();
  // A renamed pupil moves to the place of the new name: «Ab» goes to the end, and the deleted one
  // leaves no gap.
  EXPECT_EQ(Items(d->List1()), (QStringList{QStringLiteral("иванова"), QStringLiteral("Петров"), QStringLiteral("Ab")}));
  d->RequestClose();
  EXPECT_EQ(Results().lstAlfavit, Samples::Rows());
  EXPECT_FALSE(Results().RezProvText[0].Provereno) << "Delete marks the typed answers only at Accept";
}

TEST(HeaderDialog, DeletingAPupilDropsHisTypedAnswersAtAccept) {
  RunRoom room;
  Hold(Samples::GradedFile());
  auto d = HeaderDialog(1);
  Select(d->List1(), QStringLiteral("Ёлкина"));
  // The rename comes first on purpose. The record in the results still has the old surname at this
  // point, so the deletion has to find it after the row has taken the new one.
  d->ZamenaFIO(QStringLiteral("Ab"));
  Select(d->List1(), QStringLiteral("Ab"));
  d->kDel_Click();
  d->kOK_Click();
  QStringList rows = Samples::Rows();
  // Row 1 is Ёлкина, the second of the sorted samples and the only one deleted.
  rows.removeAt(1);
  EXPECT_EQ(Results().lstAlfavit, rows);
  EXPECT_TRUE(Results().RezProvText[0].Provereno) << "found by the name its link spells";
  // A record marked at Accept is still in memory; written out and read back, the file has no such
  // block any more.
  const QString path = room.folder.File(QStringLiteral("7а.rez"));
  ASSERT_EQ(ResultsFile::Write(path, Results().FileContent()), 0);
  ResultsFileContent back;
  ASSERT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, back), 0);
  EXPECT_TRUE(back.Blocks.empty());
}

TEST(HeaderDialog, NewSurnamesThatCannotBeOnesAreRefused) {
  // Each name goes with the one message it must cause. The last case is a duplicate by letters
  // only: the list holds «иванова» with a small letter, so the comparison ignores case.
  const QList<std::pair<QString, QString>> cases = {
      {QString(), QStringLiteral("Вы не ввели фамилию.")},
      {QStringLiteral("   "), QStringLiteral("Вы не ввели фамилию.")},
      {QStringLiteral("A<b"), QStringLiteral("Фамилия не может содержать знаки «<» и «>».")},
      {QStringLiteral("b>"), QStringLiteral("Фамилия не может содержать знаки «<» и «>».")},
      {QStringLiteral("Иванова"), QStringLiteral("Тестируемый «Иванова» уже есть в списке.")},
  };
  for (const auto &[name, message] : cases) {
    // A fresh room for each name, so the count of messages starts from nothing.
    RunRoom room;
    Hold(Samples::GradedFile());
    auto d = HeaderDialog(1);
    Select(d->List1(), QStringLiteral("Ёлкина"));
    d->ZamenaFIO(name);
    ASSERT_EQ(room.windows.messages.size(), 1) << name.toStdString();
    EXPECT_EQ(room.windows.messages[0].text, message);
    // List2 holds the full rows behind the surnames of List1; a refused name must leave them as
    // they were, link included.
    EXPECT_EQ(d->List2(), Samples::Rows()) << name.toStdString();
    // Accepting after a refusal stores nothing and asks for no save.
    d->kOK_Click();
    EXPECT_EQ(Results().lstAlfavit, Samples::Rows());
    EXPECT_FALSE(Results().ViewerUnsaved);
  }
}

namespace {
// A merge folder: the open class file and its neighbours.
struct MergeFolder {
  explicit MergeFolder(RunRoom &room) : room(room) {
    // The open file is made first, as Match copies its header for the neighbours. It has one row
    // and no typed answers, so whatever more a merge leaves in the table came from another file.
    open = Samples::GradedFile();
    open.Rows = {QStringLiteral("Антонов") + kCell + QStringLiteral(" 4") + kCell + QStringLiteral("66,5") + kCell +
                 QStringLiteral("14.12.2026 / 10:11:12")};
    open.Blocks.clear();
    Put(QStringLiteral("7а.rez"), open);
    ResultsFileContent v4 = Samples::PointsFile();
    // It gets the class number of the open file, so a different class is not what keeps it out of
    // the list.
    v4.RezNomerKlassa = open.RezNomerKlassa;
    Put(QStringLiteral("v4.rez"), v4);
    // From here each neighbour starts as a full match and is changed in one field, so a file left
    // out can be left out only for that field.
    ResultsFileContent other = Match(QStringLiteral("Борисов"));
    other.RezNomerKlassa = QStringLiteral("8");
    Put(QStringLiteral("класс8.rez"), other);
    other = Match(QStringLiteral("Борисов"));
    other.RezNameTest = QStringLiteral("Тест 2");
    Put(QStringLiteral("тест2.rez"), other);
    other = Match(QStringLiteral("Борисов"));
    // Differs from the title of the open test only in the case of its first letter, and that is
    // enough to make it another test.
    other.RezNameTest = QStringLiteral("тест");
    Put(QStringLiteral("регистр.rez"), other);
    WriteBytes(room.folder.File(QStringLiteral("битый.rez")), "no results here\r\n");
    // The same surname as in the open file but another grade and time: a second run of one pupil,
    // not a repeated row.
    Put(QStringLiteral("b.rez"), Match(QStringLiteral("Антонов")));
    ResultsFileContent c = Match(QStringLiteral("Воронов"));
    // Both protection flags are off here and on in the open file, which lets a test see whether a
    // merge weakens them. The record of typed answers is there to be carried over.
    c.RezNoOpenBezPW = 0;
    c.RezNoShowRez = 0;
    c.Blocks = Samples::GradedFile().Blocks;
    Put(QStringLiteral("c.rez"), c);
    // Class and test match, the kind of rows does not.
    ResultsFileContent points = Match(QStringLiteral("Громов"));
    // The kind and the form of the row change together: a row of points has no percent field, so
    // it has three fields in place of four.
    points.RezTipOcenok = 2;
    points.Rows = {QStringLiteral("Громов") + kCell + QStringLiteral("85") + kCell + QStringLiteral("15.12.2026 / 09:00:00")};
    Put(QStringLiteral("баллы.rez"), points);
    ResultsFileContent psycho = Match(QStringLiteral("Дмитриев"));
    psycho.RezTypTesta = 1;
    Put(QStringLiteral("психо.rez"), psycho);
  }
  // A file with the header of the open one and a single row. The time of the row is not that of
  // the open file's row, so the two are never the same run.
  ResultsFileContent Match(const QString &surname) {
    ResultsFileContent c = open;
    c.Rows = {surname + kCell + QStringLiteral(" 5") + kCell + QStringLiteral("100") + kCell +
              QStringLiteral("15.12.2026 / 09:00:00")};
    return c;
  }
  // Stops at a file that could not be written, since a missing neighbour would look like one
  // rightly left out.
  void Put(const QString &name, const ResultsFileContent &c) { ASSERT_EQ(ResultsFile::Write(room.folder.File(name), c), 0); }
  RunRoom &room;
  ResultsFileContent open;
};
}  // namespace

TEST(Merge, OffersOnlyTheFilesOfTheSameClassTestAndKindAndAppendsThemInMemory) {
  RunRoom room;
  MergeFolder folder(room);
  const QString path = room.folder.File(QStringLiteral("7а.rez"));
  // The bytes of the class file before the merge, to be compared after it.
  const QByteArray before = ReadBytes(path);
  Hold(folder.open, path);
  Results().lstNameFile.clear();
  // The same file under a second name is the same file.
  ASSERT_TRUE(QFile::link(room.folder.File(QStringLiteral("b.rez")), room.folder.File(QStringLiteral("ссылка.rez"))));
  frmAddRez dialog;
  // Left out: the open file, another grading kind (баллы), another test type (психо),
  // another class, test or case of its name, version 4 and a file that is no results file.
  EXPECT_EQ(Items(dialog.DirT()), (QStringList{QStringLiteral("b.rez"), QStringLiteral("c.rez"), QStringLiteral("ссылка.rez")}));
  // All files offered are selected from the start, so accepting at once merges the whole list; a
  // test that wants one file has to deselect the others.
  EXPECT_EQ(dialog.DirT()->selectedItems().size(), 3);
  EXPECT_TRUE(dialog.kOK()->Enabled());
  dialog.kOK_Click();
  // The link is listed like any file and dropped only in the merge, when it turns out to lead to a
  // file already taken.
  EXPECT_EQ(dialog.Merged(), (QStringList{QStringLiteral("b.rez"), QStringLiteral("c.rez")})) << "b.rez is merged once";
  const QStringList &rows = Results().lstAlfavit;
  // One row of the open file and one from each of b.rez and c.rez.
  ASSERT_EQ(rows.size(), 3);
  EXPECT_TRUE(ResultRows::HasSurname(rows[0], QStringLiteral("Антонов")) &&
              ResultRows::HasSurname(rows[1], QStringLiteral("Антонов")))
      << "a pupil in both files has two rows";
  EXPECT_TRUE(ResultRows::HasSurname(rows[2], QStringLiteral("Воронов")));
  EXPECT_EQ(Results().RezProvText.size(), 1u);
  // The last file merged carries 0 in both flags, and the table keeps its own 1.
  EXPECT_EQ(Results().RezNoOpenBezPW, 1) << "a merge never lifts the protection";
  EXPECT_EQ(Results().RezNoShowRez, 1);
  EXPECT_TRUE(Results().ViewerUnsaved);
  EXPECT_EQ(ReadBytes(path), before) << "nothing on disk before Save";

  // A second dialog over the same table: the names taken by the first one are remembered in the
  // results, not in the dialog. With nothing to offer, its button is off.
  frmAddRez again;
  EXPECT_EQ(again.DirT()->count(), 0) << "merged files are not offered again";
  EXPECT_FALSE(again.kOK()->Enabled());
}

// The files are offered as every listing gives them, by name without regard to case, and
// merged in that order: the last one listed gives the table its pass threshold.
TEST(Merge, OffersTheFilesInListingOrderAndTheLastListedGivesTheSettings) {
  RunRoom room;
  MergeFolder folder(room);
  // The matching files of the folder go, so only the five written below are listed.
  for (const QString &name : {QStringLiteral("b.rez"), QStringLiteral("c.rez"), QStringLiteral("ссылка.rez")})
    QFile::remove(room.folder.File(name));
  // Written in an order that is neither alphabetical nor its reverse, with thresholds 10, 20, 30,
  // 40 and 50. Merging in the order of writing would end with 50 from 7b.rez, merging in the
  // listed order ends with 30.
  const QStringList written = {QStringLiteral("Zeta"), QStringLiteral("gamma"), QStringLiteral("Бета"), QStringLiteral("альфа"),
                               QStringLiteral("7b")};
  for (int i = 0; i < written.size(); ++i) {
    ResultsFileContent c = folder.Match(QStringLiteral("Ученик%1").arg(i));
    c.RezTestSdan = 10 * (i + 1);
    folder.Put(written[i] + QStringLiteral(".rez"), c);
  }
  Hold(folder.open, room.folder.File(QStringLiteral("7а.rez")));
  Results().lstNameFile.clear();
  frmAddRez dialog;
  dialog.show();
  const QStringList listed = {QStringLiteral("7b.rez"), QStringLiteral("gamma.rez"), QStringLiteral("Zeta.rez"),
                              QStringLiteral("альфа.rez"), QStringLiteral("Бета.rez")};
  EXPECT_EQ(Items(dialog.DirT()), listed);
  dialog.kOK_Click();
  EXPECT_EQ(dialog.Merged(), listed);
  // The open file's row and one from each of the five.
  EXPECT_EQ(Results().lstAlfavit.size(), 6);
  EXPECT_EQ(Results().RezTestSdan, 30) << "Бета.rez, listed last";
}

// The file list is specified in the surname pick list's words, "MS Sans Serif" 12 point
// bold: both show their names in one font, 16 px high at 96 pixels per inch.
TEST(Merge, TheFileListShowsTwelvePointBoldAsThePickList) {
  RunRoom room;
  MergeFolder folder(room);
  Hold(folder.open, room.folder.File(QStringLiteral("7а.rez")));
  Results().lstNameFile.clear();
  frmAddRez dialog;
  frmFIOList pickList;
  ASSERT_GT(dialog.DirT()->count(), 0);
  const QFont font = dialog.DirT()->font();
  EXPECT_EQ(font, pickList.lstFIO()->font());
  // 12 points at 96 pixels per inch are 12 * 96 / 72 = 16 pixels.
  EXPECT_EQ(QFontInfo(font).pixelSize(), 16);
  EXPECT_TRUE(font.bold());
  // The row must be at least as high as the font, or the bold names would be cut.
  EXPECT_GE(dialog.DirT()->visualItemRect(dialog.DirT()->item(0)).height(), QFontMetrics(font).height());
}

TEST(Merge, TheFilesInTheTableFollowANewTableAndSaveAs) {
  RunRoom room;
  MergeFolder folder(room);
  const QString opened = room.folder.File(QStringLiteral("7а.rez"));
  // What is offered depends on which files the table already stands for. An opened file counts as
  // in the table, also after it is saved under another name; a new table has taken nothing from
  // 7а.rez, so that file is offered. The file just saved is never offered to its own table.
  const struct {
    const char *what;
    int viewerMode;  // -1 the file opened, -3 a new table
    const char *savedAs;
    QStringList offered;
  } cases[] = {
      {"the file opened", -1, nullptr, {QStringLiteral("b.rez"), QStringLiteral("c.rez")}},
      {"the file opened, saved as another", -1, "копия.rez", {QStringLiteral("b.rez"), QStringLiteral("c.rez")}},
      {"a new table saved as", -3, "новая.rez", {QStringLiteral("7а.rez"), QStringLiteral("b.rez"), QStringLiteral("c.rez")}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // A file saved by an earlier case would match too and turn up in the next list.
    QFile::remove(room.folder.File(QStringLiteral("копия.rez")));
    QFile::remove(room.folder.File(QStringLiteral("новая.rez")));
    Hold(folder.open, opened);
    // The viewer reads the mode when it opens, so it is set before.
    Shell().FormMode = c.viewerMode;
    frmRezultat::Open(QString());
    ASSERT_NE(frmRezultat::Current(), nullptr);
    if (c.savedAs) {
      // The path that the save dialog will answer with.
      room.windows.dialogPaths = {room.folder.File(QString::fromUtf8(c.savedAs))};
      ASSERT_TRUE(SaveRezultatM::SaveRezultatAs());
    }
    frmAddRez dialog;
    EXPECT_EQ(Items(dialog.DirT()), c.offered);
    // Closed at the end of each case, so the next one opens a viewer of its own.
    frmRezultat::Current()->RequestClose();
  }
}

TEST(Merge, KindsNeverMixAndARowAlreadyInTheTableIsNotAddedAgain) {
  const QString when = QStringLiteral("15.12.2026 / 09:00:00");
  // A graded row with its four fields; the percent is the same in all of them, so rows differ only
  // by surname, grade and time.
  const auto row = [&](const QString &surname, const QString &grade, const QString &at) {
    return surname + kCell + grade + kCell + QStringLiteral("70") + kCell + at;
  };
  const QString antonov = row(QStringLiteral("Антонов"), QStringLiteral(" 4"), QStringLiteral("14.12.2026 / 10:11:12"));
  // In the merged table this row stands before the one that was there first, so the expected order
  // is that of the sorted table and not that of adding.
  const QString antonovAgain = row(QStringLiteral("Антонов"), QStringLiteral(" 3"), when);  // another run
  const QString borisov = row(QStringLiteral("Борисов"), QStringLiteral(" 5"), when);
  // Two rules are tried together. The kinds of both files must be equal for the file to be offered
  // at all, and of the rows offered only those not yet in the table are added. A row counts as the
  // same if its fields agree, with the case of the surname ignored; one second of difference in
  // the time makes it another run.
  struct Case {
    const char *what;
    int openKind, otherKind;  // RezTipOcenok: 0 digits, 1 letters, 2 points
    QStringList other;
    bool offered;
    QStringList after;  // the table after Accept
  } cases[] = {
      {"letters into digits", 0, 1, {row(QStringLiteral("Борисов"), QStringLiteral(" B"), when)}, false, {antonov}},
      {"digits into letters", 1, 0, {borisov}, false, {antonov}},
      {"points into grades", 0, 2, {QStringLiteral("Борисов") + kCell + QStringLiteral("85") + kCell + when}, false, {antonov}},
      {"grades into points", 2, 0, {borisov}, false, {antonov}},
      {"digits into digits", 0, 0, {borisov}, true, {antonov, borisov}},
      {"letters into letters", 1, 1, {borisov}, true, {antonov, borisov}},
      {"a pupil in both files from different runs", 0, 0, {antonovAgain}, true, {antonovAgain, antonov}},
      {"the same row again", 0, 0, {antonov, borisov}, true, {antonov, borisov}},
      {"the same row, the surname in other case",
       0,
       0,
       {QString(antonov).replace(0, 7, QStringLiteral("АНТОНОВ"))},
       true,
       {antonov}},
      {"the same row, another time",
       0,
       0,
       {row(QStringLiteral("Антонов"), QStringLiteral(" 4"), QStringLiteral("14.12.2026 / 10:11:13"))},
       true,
       {antonov, row(QStringLiteral("Антонов"), QStringLiteral(" 4"), QStringLiteral("14.12.2026 / 10:11:13"))}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    RunRoom room;
    ResultsFileContent open = Samples::GradedFile();
    open.RezTipOcenok = c.openKind;
    open.Rows = {antonov};
    open.Blocks.clear();
    ResultsFileContent other = open;
    // The other file differs from the open one only in its kind and rows, so class and test never
    // decide here.
    other.RezTipOcenok = c.otherKind;
    other.Rows = c.other;
    const QString path = room.folder.File(QStringLiteral("7а.rez"));
    ASSERT_EQ(ResultsFile::Write(path, open), 0);
    ASSERT_EQ(ResultsFile::Write(room.folder.File(QStringLiteral("b.rez")), other), 0);
    Hold(open, path);
    Results().lstNameFile.clear();
    Results().ViewerUnsaved = false;
    frmAddRez dialog;
    EXPECT_EQ(Items(dialog.DirT()), c.offered ? QStringList{QStringLiteral("b.rez")} : QStringList());
    if (c.offered) dialog.kOK_Click();
    EXPECT_EQ(Results().lstAlfavit, c.after);
    // The table begins with one row in every case, so more than one after the merge means that
    // something was added.
    EXPECT_EQ(Results().ViewerUnsaved, c.after.size() > 1) << "only a merge that added something waits for a save";
  }
}

TEST(Merge, AFileMergedAndSavedBeforeAddsNoRowAndNoRecordAgainAfterTheViewerWasClosed) {
  RunRoom room;
  MergeFolder folder(room);
  const QString path = room.folder.File(QStringLiteral("7а.rez"));
  // The steps follow one another as in the program: the name, the reading of the file, the mode of
  // an opened file, then the viewer. The ASSERTs leave only the lambda, which is why the calls are
  // wrapped in ASSERT_NO_FATAL_FAILURE.
  const auto openTheClassFile = [&] {
    Results().NameFileRez = path;
    ASSERT_EQ(OpenRezultatM::OpenRezultat(path, 0), 0);
    Shell().FormMode = -1;
    frmRezultat::Open(QString());
    ASSERT_NE(frmRezultat::Current(), nullptr);
  };
  // The list opens with everything selected, so each item is set anew and only c.rez stays chosen.
  const auto mergeC = [&] {
    frmAddRez dialog;
    for (int i = 0; i < dialog.DirT()->count(); ++i)
      dialog.DirT()->item(i)->setSelected(dialog.DirT()->item(i)->text() == u"c.rez");
    dialog.kOK_Click();
    EXPECT_EQ(dialog.Merged(), QStringList{QStringLiteral("c.rez")});
  };
  ASSERT_NO_FATAL_FAILURE(openTheClassFile());
  mergeC();
  // The first merge brings in one row and one record; these are the numbers that must not grow the
  // second time.
  ASSERT_EQ(Results().lstAlfavit.size(), 2);
  ASSERT_EQ(Results().RezProvTextKol(), 1);
  ASSERT_TRUE(SaveRezultatM::Save());
  // The saved bytes are the measure for the end of the test: a merge that adds nothing must save
  // to the same file, byte for byte.
  const QByteArray saved = ReadBytes(path);
  frmRezultat::Current()->RequestClose();

  // Another session of the viewer: c.rez is offered again, as no name in the table says
  // it was merged, and merging it adds nothing.
  ASSERT_NO_FATAL_FAILURE(openTheClassFile());
  mergeC();
  EXPECT_EQ(Results().lstAlfavit.size(), 2) << "no doubled row";
  EXPECT_EQ(Results().RezProvTextKol(), 1) << "no doubled typed-answer record";
  EXPECT_FALSE(Results().ViewerUnsaved);
  // Saved although nothing waits for it, to show that the repeated merge left no hidden change in
  // the content.
  ASSERT_TRUE(SaveRezultatM::Save());
  EXPECT_EQ(ReadBytes(path), saved);
  frmRezultat::Current()->RequestClose();
}

TEST(Merge, AFileThatWouldPassTheRowLimitIsRefusedByName) {
  RunRoom room;
  MergeFolder folder(room);
  ResultsFileContent big = folder.open;
  big.Rows.clear();
  // The table is filled exactly to the limit, with surnames from П00000 to П32766 that differ from
  // one another, so the single row of b.rez would be number 32768.
  for (int i = 0; i < 32767; ++i) big.Rows << QStringLiteral("П%1").arg(i, 5, 10, QChar(u'0')) + kCell + QStringLiteral(" 5");
  Hold(big, room.folder.File(QStringLiteral("7а.rez")));
  const QString b = room.folder.File(QStringLiteral("b.rez"));
  // Called without the dialog, as the refusal belongs to the merge of a single file: it returns
  // false, names the file and adds none of its rows.
  EXPECT_FALSE(frmAddRez::Merge(b));
  ASSERT_EQ(room.windows.messages.size(), 1);
  EXPECT_EQ(room.windows.messages[0].text,
            QStringLiteral("Файл «") + b + QStringLiteral("» не добавлен: в таблице стало бы больше 32767 строк."));
  EXPECT_EQ(Results().lstAlfavit.size(), 32767);
}

namespace {
// The sample file with its kind and rows exchanged; the class, title and teacher stay, so the
// fixed cells are the same in each export.
ResultsFileContent ExportSample(int typTesta, int tipOcenok, int bezOcenok, const QStringList &rows) {
  ResultsFileContent c = Samples::GradedFile();
  c.RezTypTesta = typTesta;
  c.RezTipOcenok = tipOcenok;
  c.RezBezOcenok = bezOcenok;
  c.Rows = rows;
  return c;
}
}  // namespace

TEST(SpreadsheetExport, CellsAsOpenpyxlReadsThem) {
  struct Case {
    const char *what;
    ResultsFileContent file;
    QStringList cells;  // address, text
  };
  const QString head = QStringLiteral("Результаты тестирования 7 класс");
  // Cells are listed as pairs of address and text. These are the ones that do not depend on the
  // kind of results; the remaining headings begin at C3.
  const QStringList top = {QStringLiteral("A1"), head,
                           QStringLiteral("A2"), QStringLiteral("Название теста:"),
                           QStringLiteral("B2"), QStringLiteral("Тест"),
                           QStringLiteral("A3"), QStringLiteral("№"),
                           QStringLiteral("B3"), QStringLiteral("Фамилия тестируемого")};
  const QString ab = QStringLiteral("Ab") + kCell + QStringLiteral(" 4") + kCell + QStringLiteral("62,5") + kCell +
                     QStringLiteral("14.12.2026 / 10:11:12");
  const QList<Case> cases = {
      {"the example", ExportSample(0, 0, 0, {ab}),
       top +
           QStringList{"C3", "Оценка",      "D3", "%",  "E3",   "Дата", "F3",         "Время", "A4",       "1",  "B4",
                       "Ab", "C4",          " 4", "D4", "62,5", "E4",   "14.12.2026", "F4",    "10:11:12", "A5", "Преподаватель:",
                       "B5", "Петрова А.И."}},
      {"points with a pass word",
       ExportSample(
           0, 2, 1,
           {QStringLiteral("Ab") + kCell + QStringLiteral("12 Тест сдан") + kCell + QStringLiteral("14.12.2026 / 10:11:12")}),
       top + QStringList{"C3", "Результат",   "D3",           "Дата", "E3",         "Время", "A4",       "1",  "B4",
                         "Ab", "C4",          "12 Тест сдан", "D4",   "14.12.2026", "E4",    "10:11:12", "A5", "Преподаватель:",
                         "B5", "Петрова А.И."}},
      {"psychological",
       ExportSample(1, 0, 0,
                    {QStringLiteral("Ab") + kCell + QStringLiteral("Холерик") + kCell + QStringLiteral("14.12.2026 / 10:11:12")}),
       top + QStringList{"C3", "Баллы",       "D3",      "Дата", "E3",         "Время", "A4",       "1",  "B4",
                         "Ab", "C4",          "Холерик", "D4",   "14.12.2026", "E4",    "10:11:12", "A5", "Преподаватель:",
                         "B5", "Петрова А.И."}},
      {"an empty list", ExportSample(0, 0, 0, {}),
       top + QStringList{"C3", "Оценка", "D3", "%", "E3", "Дата", "F3", "Время", "A4", "Преподаватель:", "B4", "Петрова А.И."}},
      {"a placeholder", ExportSample(0, 0, 0, {ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0)}),
       top + QStringList{"C3", "Оценка",         "D3", "%",           "E3", "Дата", "F3", "Время", "A4", "1",
                         "B4", "Петров",         "C4", "-",           "D4", "-",    "E4", "-",     "F4", "-",
                         "A5", "Преподаватель:", "B5", "Петрова А.И."}},
  };
  RunRoom room;
  for (const Case &c : cases) {
    Hold(c.file);
    const QString path = room.folder.File(QStringLiteral("out.xlsx"));
    // SaveExcel writes to the path it is given and asks nothing, so the cases can share one file;
    // the question about replacing belongs to the dialog.
    ASSERT_EQ(SaveExcelM::SaveExcel(path), 0) << c.what;
    // The whole set of cells is compared, so a cell too many fails as well as a missing one.
    EXPECT_EQ(ReadWorkbook(path), Cells(c.cells)) << c.what;
  }
  EXPECT_TRUE(room.windows.messages.isEmpty());
}

// A class file of names with letters that Windows-1251 lacks, written and read back: the
// file holds their references, the results page shows the letters, and so do the cells.
// What the page shows as it stands (a row it escapes, a reference the writer never writes)
// the cells hold as it stands.
TEST(SpreadsheetExport, CellsHoldTheLettersTheFileKeepsAsReferences) {
  RunRoom room;
  const QString when = kCell + QStringLiteral("14.12.2026 / 10:11:12");
  const auto row = [&](const QString &surname) {
    return surname + kCell + QStringLiteral(" 4") + kCell + QStringLiteral("62,5") + when;
  };
  // A character above U+FFFF, held in a QString as two halves; it must come back as one letter and
  // not as two broken ones.
  const QString emoji = QString::fromUcs4(U"\U0001F600");
  // The class kind, the title and the teacher also go through references, since they stand in
  // cells of the same workbook.
  ResultsFileContent c = ExportSample(0, 0, 0, {});
  c.RezNameKlassa = QStringLiteral("Ærø");
  c.RezNameTest = QStringLiteral("Тест ") + emoji;
  c.RezFioUchitelya = QStringLiteral("Łucja Ż.");
  // The first group comes back as letters, the rest shows the limits. Half of a pair becomes the
  // replacement character, and number 128 becomes the euro sign, as a page reads it. A reference
  // that the writer would not have made itself stays as typed, and so does the one for U+FFFF,
  // which a workbook cannot hold.
  const struct {
    const char *what;
    QString surname;  // as the program held it when it wrote the file
    QString cell;     // what B of its line holds
  } cases[] = {
      {"Polish", QStringLiteral("Łukasz Nowak"), QStringLiteral("Łukasz Nowak")},
      {"Danish", QStringLiteral("Ærø Øst"), QStringLiteral("Ærø Øst")},
      {"outside the basic plane", QStringLiteral("Смайл ") + emoji, QStringLiteral("Смайл ") + emoji},
      {"a lone half of a pair", QStringLiteral("Ю") + QChar(0xD83D), QStringLiteral("Ю\uFFFD")},
      {"a number a page reads as Windows-1252", QStringLiteral("Ю\u0080"), QStringLiteral("Ю€")},
      {"a reference typed in a code-page letter", QStringLiteral("&#1051;ев"), QStringLiteral("&#1051;ев")},
      {"a reference typed as hexadecimal", QStringLiteral("&#x141;ev"), QStringLiteral("&#x141;ev")},
      {"a reference typed without its end", QStringLiteral("&#321 ev"), QStringLiteral("&#321 ev")},
      {"an escaped ampersand", QStringLiteral("Tom &amp;#321;"), QStringLiteral("Tom &amp;#321;")},
      {"a character no workbook holds", QStringLiteral("Ю\uFFFF"), QStringLiteral("Ю&#65535;")},
  };
  for (const auto &k : cases) c.Rows << row(k.surname);
  // A pupil without a result takes the same way through references as one with a row.
  c.Rows << ResultRows::Placeholder(QStringLiteral("Øst Ørn"), 0, 0);
  const QString path = room.folder.File(QStringLiteral("7а.rez"));
  ASSERT_EQ(ResultsFile::Write(path, c), 0);
  ResultsFileContent read;
  ASSERT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, read), 0);
  ASSERT_TRUE(read.Rows.contains(row(QStringLiteral("&#321;ukasz Nowak")))) << "the file keeps the references";
  // A line that the page shows escaped, for it is not a row of the results grammar.
  const QString escaped = QStringLiteral("&#321;ukasz<b>") + when;
  ASSERT_FALSE(ResultRows::HasRowForm(escaped));
  // Added after the reading, so it reaches the export exactly as spelled here.
  read.Rows << escaped;
  Hold(read, path);
  const QStringList &rows = Results().lstAlfavit;
  // The cases, the placeholder and the escaped line: nothing was lost or joined on the way through
  // the file.
  ASSERT_EQ(rows.size(), static_cast<qsizetype>(std::size(cases)) + 2);

  const QString book = room.folder.File(QStringLiteral("out.xlsx"));
  ASSERT_EQ(SaveExcelM::SaveExcel(book), 0);
  const QJsonObject cells = ReadWorkbook(book);
  const auto at = [&](qsizetype line, char column) {
    return cells.value(QLatin1Char(column) + QString::number(line + 4)).toString();
  };
  EXPECT_EQ(cells.value(QStringLiteral("A1")).toString(), QStringLiteral("Результаты тестирования 7 Ærø"));
  EXPECT_EQ(cells.value(QStringLiteral("B2")).toString(), QStringLiteral("Тест ") + emoji);
  for (const auto &k : cases) {
    // The rows come back sorted, so each is found by what the file holds of its surname: encoding
    // turns «Ł» into «&#321;», and decoding keeps it so.
    const auto line = std::find_if(rows.begin(), rows.end(), [&](const QString &r) {
      return r.startsWith(Cp1251::Decode(Cp1251::Encode(k.surname)) + kCell);
    });
    ASSERT_NE(line, rows.end()) << k.what;
    const qsizetype i = line - rows.begin();
    EXPECT_EQ(at(i, 'B'), k.cell) << k.what;
    EXPECT_EQ(at(i, 'C'), QStringLiteral(" 4")) << k.what;
    EXPECT_EQ(at(i, 'F'), QStringLiteral("10:11:12")) << k.what;
  }
  const auto placeholder = std::find_if(rows.begin(), rows.end(), [](const QString &r) { return ResultRows::IsPlaceholder(r); });
  ASSERT_NE(placeholder, rows.end());
  EXPECT_EQ(at(placeholder - rows.begin(), 'B'), QStringLiteral("Øst Ørn"));
  // The row itself holds a tag after the surname; the cell has the text without it, and the
  // reference is not turned into a letter.
  EXPECT_EQ(at(rows.indexOf(escaped), 'B'), QStringLiteral("&#321;ukasz")) << "the escaped line as the page shows it";
  // One line past the last row.
  EXPECT_EQ(at(rows.size(), 'B'), QStringLiteral("Łucja Ż.")) << "the teacher";
  EXPECT_TRUE(room.windows.messages.isEmpty());
}

// The cell's limit counts the characters the cell holds, not the references of the file.
TEST(SpreadsheetExport, TheCellLimitCountsTheLettersNotTheirReferences) {
  RunRoom room;
  const QString when =
      kCell + QStringLiteral(" 4") + kCell + QStringLiteral("62,5") + kCell + QStringLiteral("14.12.2026 / 10:11:12");
  // Each letter is 9 characters as a reference and 2 units in a QString, so 32767 of them take
  // 294903 characters in the row and 65534 units in the cell. Both are far over the limit, yet the
  // workbook is written, as the letters are counted; one letter more and it is refused.
  for (const auto &[count, fits] : {std::pair{32767, true}, std::pair{32768, false}}) {
    SCOPED_TRACE(count);
    room.windows.messages.clear();
    Hold(ExportSample(0, 0, 0, {QStringLiteral("&#128512;").repeated(count) + when}));
    const QString book = room.folder.File(QStringLiteral("out.xlsx"));
    // Removed so that the second case cannot find the workbook of the first.
    QFile::remove(book);
    EXPECT_EQ(SaveExcelM::SaveExcel(book) == 0, fits);
    EXPECT_EQ(room.windows.messages.isEmpty(), fits);
    if (fits) {
      EXPECT_EQ(ReadWorkbook(book).value(QStringLiteral("B4")).toString(), QString::fromUcs4(U"\U0001F600").repeated(count));
    }
  }
}

TEST(SpreadsheetExport, TheDialogRefusesChecksAddsTheExtensionAndAsksBeforeReplacing) {
  RunRoom room;
  const QString ab = QStringLiteral("Ab") + kCell + QStringLiteral(" 4") + kCell + QStringLiteral("62,5") + kCell +
                     QStringLiteral("14.12.2026 / 10:11:12");
  // The sample rows include one with a link to answers still to be checked.
  Hold(ExportSample(0, 0, 0, Samples::Rows()));
  SaveExcelM::SaveExcelDialog();
  ASSERT_EQ(room.windows.messages.size(), 1);
  EXPECT_EQ(room.windows.messages[0].text, QStringLiteral("Необходимо проверить ответ(ы)."));
  EXPECT_TRUE(room.windows.dialogCalls.isEmpty()) << "a row waiting for its check refuses the export";

  Hold(ExportSample(0, 0, 0, {ab}));
  room.windows.messages.clear();
  const QString target = room.folder.File(QStringLiteral("класс.xlsx"));
  // The path is given without an extension, and the file is expected with .xlsx added.
  room.windows.dialogPaths = {room.folder.File(QStringLiteral("класс"))};
  SaveExcelM::SaveExcelDialog();
  ASSERT_EQ(room.windows.dialogCalls.size(), 1);
  // The name proposed is that of the results file, 7а.rez, without folder and extension.
  EXPECT_EQ(room.windows.dialogCalls[0].name, QStringLiteral("7а"));
  EXPECT_EQ(room.windows.dialogCalls[0].filter, QStringLiteral("Excel (*.xlsx)") + QChar(0) + QStringLiteral("*.xlsx"));
  EXPECT_EQ(ReadWorkbook(target).value(QStringLiteral("B4")).toString(), QStringLiteral("Ab"));

  ASSERT_TRUE(WriteBytes(target, "old"));
  // The reply the message box will get: 7 is No, 6 is Yes.
  room.windows.answers = {7};
  room.windows.dialogPaths = {target};
  SaveExcelM::SaveExcelDialog();
  // The question must name the file that would be lost.
  EXPECT_EQ(room.windows.messages.last().text.contains(target), true);
  EXPECT_EQ(ReadBytes(target), "old") << "No keeps the file";
  room.windows.answers = {6};
  room.windows.dialogPaths = {target};
  SaveExcelM::SaveExcelDialog();
  EXPECT_EQ(ReadWorkbook(target).value(QStringLiteral("C4")).toString(), QStringLiteral(" 4")) << "Yes replaces it";
}

TEST(SpreadsheetExport, ARowTooLongForACellNamesTheRowAndTheHtmlExport) {
  RunRoom room;
  const QString when = QStringLiteral("14.12.2026 / 10:11:12");
  const QString ab = QStringLiteral("Ab") + kCell + QStringLiteral(" 4") + kCell + QStringLiteral("62,5") + kCell + when;
  // Exactly at the limit fits; one character more does not.
  const QString fits = QString(32767, u'ж') + kCell + QStringLiteral(" 4") + kCell + QStringLiteral("62,5") + kCell + when;
  const QString over =
      QStringLiteral("Я") + QString(32767, u'я') + kCell + QStringLiteral(" 4") + kCell + QStringLiteral("62,5") + kCell + when;
  const QString target = room.folder.File(QStringLiteral("класс.xlsx"));
  Hold(ExportSample(0, 0, 0, {ab, fits}));
  ASSERT_EQ(SaveExcelM::SaveExcel(target), 0);
  // The cell holds the surname whole; nothing was cut to make it fit.
  EXPECT_EQ(ReadWorkbook(target).value(QStringLiteral("B5")).toString().size(), 32767);
  EXPECT_TRUE(room.windows.messages.isEmpty());

  // Puts a known content in place of the good workbook, to show that a refused export leaves the
  // file alone.
  ASSERT_TRUE(WriteBytes(target, "old"));
  Hold(ExportSample(0, 0, 0, {ab, over}));
  EXPECT_NE(SaveExcelM::SaveExcel(target), 0);
  ASSERT_EQ(room.windows.messages.size(), 1);
  EXPECT_EQ(room.windows.messages[0].text,
            QStringLiteral("Строка №2 таблицы: поле «Фамилия тестируемого» длиннее 32767 знаков, которые вмещает ячейка "
                           "книги (B5), и книга не сохранена. Сохраните результаты в HTML: там оно поместится."));
  EXPECT_EQ(ReadBytes(target), "old");
}

TEST(SpreadsheetExport, AnyCellTooLongNamesItsFieldOrRowAndTheHtmlExportAndKeepsTheOldFile) {
  RunRoom room;
  const QString ab = QStringLiteral("Ab") + kCell + QStringLiteral(" 4") + kCell + QStringLiteral("62,5") + kCell +
                     QStringLiteral("14.12.2026 / 10:11:12");
  // Well over the limit of 32767, so each case fails because of the one field it is put into.
  const QString huge(40000, u'ж');
  const QString tail = QStringLiteral(
      " длиннее 32767 знаков, которые вмещает ячейка книги (%1), и книга не сохранена. Сохраните результаты в HTML: там оно "
      "поместится.");
  struct Case {
    const char *what;
    // Changes one field of an otherwise good file, so the message can only be about that field.
    std::function<void(ResultsFileContent &)> make;
    QString message;  // empty: the workbook is written
  } cases[] = {
      {"the test's title", [&](ResultsFileContent &c) { c.RezNameTest = huge; },
       QStringLiteral("Поле «Название теста»") + tail.arg(QStringLiteral("B2"))},
      {"the teacher", [&](ResultsFileContent &c) { c.RezFioUchitelya = huge; },
       QStringLiteral("Поле «Преподаватель»") + tail.arg(QStringLiteral("B5"))},
      {"the class number", [&](ResultsFileContent &c) { c.RezNomerKlassa = huge; },
       QStringLiteral("Поле «Номер класса, курса и т.п.»") + tail.arg(QStringLiteral("A1"))},
      {"the class kind", [&](ResultsFileContent &c) { c.RezNameKlassa = huge; },
       QStringLiteral("Поле «Вид класса, курса и т.п.»") + tail.arg(QStringLiteral("A1"))},
      {"a row's surname", [&](ResultsFileContent &c) { c.Rows = {QString(ab).replace(0, 2, huge)}; },
       QStringLiteral("Строка №1 таблицы: поле «Фамилия тестируемого»") + tail.arg(QStringLiteral("B4"))},
      {"a row's grade", [&](ResultsFileContent &c) { c.Rows = {QString(ab).replace(QStringLiteral(" 4"), huge)}; },
       QStringLiteral("Строка №1 таблицы: поле «Оценка»") + tail.arg(QStringLiteral("C4"))},
      {"a row's time", [&](ResultsFileContent &c) { c.Rows = {ab + huge}; },
       QStringLiteral("Строка №1 таблицы: поле «Время»") + tail.arg(QStringLiteral("F4"))},
      // The school stands in no cell of the workbook.
      {"the school", [&](ResultsFileContent &c) { c.RezNameShkoly = huge; }, QString()},
  };
  // One path for all cases; each sets the old content anew before it exports.
  const QString target = room.folder.File(QStringLiteral("класс.xlsx"));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ResultsFileContent file = ExportSample(0, 0, 0, {ab});
    c.make(file);
    Hold(file);
    ASSERT_TRUE(WriteBytes(target, "old"));
    room.windows.messages.clear();
    const int err = SaveExcelM::SaveExcel(target);
    // A field that no cell shows may have any length, so here the export succeeds and replaces the
    // old file.
    if (c.message.isEmpty()) {
      EXPECT_EQ(err, 0);
      EXPECT_TRUE(room.windows.messages.isEmpty());
      EXPECT_EQ(ReadWorkbook(target).value(QStringLiteral("B4")).toString(), QStringLiteral("Ab"));
      continue;
    }
    EXPECT_NE(err, 0);
    ASSERT_EQ(room.windows.messages.size(), 1);
    // The class number and the class kind share A1, so the address alone would not tell which is
    // too long; the message names the field as the user knows it.
    EXPECT_EQ(room.windows.messages[0].text, c.message);
    EXPECT_EQ(ReadBytes(target), "old");
  }
  // In English each field has its English name.
  Shell().NmJazik = 1;
  LaguageEnM::LaguageEn();
  const QString english = QStringLiteral(
      " is longer than the 32767 characters a workbook cell (%1) holds, and the workbook has not been saved. Save the results "
      "to HTML, which holds it.");
  const Case inEnglish[] = {
      {"the test's title", [&](ResultsFileContent &c) { c.RezNameTest = huge; },
       QStringLiteral("The field «Name of the test»") + english.arg(QStringLiteral("B2"))},
      {"the class kind", [&](ResultsFileContent &c) { c.RezNameKlassa = huge; },
       QStringLiteral("The field «Kind of class, course etc.»") + english.arg(QStringLiteral("A1"))},
      {"a row's surname", [&](ResultsFileContent &c) { c.Rows = {QString(ab).replace(0, 2, huge)}; },
       QStringLiteral("Row №1 of the table: the field «Surname of the pupil»") + english.arg(QStringLiteral("B4"))},
  };
  for (const Case &c : inEnglish) {
    SCOPED_TRACE(c.what);
    ResultsFileContent file = ExportSample(0, 0, 0, {ab});
    c.make(file);
    Hold(file);
    room.windows.messages.clear();
    EXPECT_NE(SaveExcelM::SaveExcel(target), 0);
    ASSERT_EQ(room.windows.messages.size(), 1);
    EXPECT_EQ(room.windows.messages[0].text, c.message);
  }
}

TEST(SpreadsheetExport, ARefusedWriteKeepsTheOldFileAndSaysSo) {
  RunRoom room;
  Hold(ExportSample(0, 0, 0, {}));
  const QString target = room.folder.File(QStringLiteral("класс.xlsx"));
  ASSERT_TRUE(WriteBytes(target, "old"));
  // Runs the export once for each step of the write that can fail. The lambda reports whether the
  // error came through as the number of that step's fault and whether the user was told of it with
  // the file's name.
  FaultPoints::ExpectEveryStepKeepsTheOldFile(target, [&](const FaultPoints::Point &p) {
    // Cleared on each pass, so the one message expected is that of the present step.
    room.windows.messages.clear();
    const int err = SaveExcelM::SaveExcel(target);
    EXPECT_EQ(room.windows.messages.size(), 1);
    return err == p.number && !room.windows.messages.isEmpty() &&
           room.windows.messages[0].text == FaultPoints::SaveMessage(target, p.number);
  });
  EXPECT_EQ(ReadBytes(target), "old");
}

namespace {
struct ViewerInMode : NoResultsViewer {
  // Stands in for the results window and answers only what its mode is, which is what the proposed
  // name depends on.
  explicit ViewerInMode(int mode) : mode(mode) {}
  int Mode() override { return mode; }
  int mode;
  // Declared last, so it is made when the mode is already set and is destroyed before it.
  ScopedPort<ResultsViewer> port{this};
};
}  // namespace

TEST(HtmlExport, ProposedNamesByTheWindowAndItsPage) {
  struct Case {
    QString form;
    int mode;
    QString proposed;
  };
  RunRoom room;
  // The name has two dots, and the proposal «7а» ends at the first of them.
  Results().NameFileRez = QStringLiteral("/home/t/7а.v2.rez");
  TheTest().NameFileTest = QStringLiteral("/home/t/Дроби.brv");
  Results().FIOUchenika = QStringLiteral("Иванов");
  Shell().DialogFolder = QStringLiteral("/home/d/");
  // The page shown decides whose name is proposed: the results file, the test or the pupil, and
  // «New» in the dialog's folder where none of them fits. The last case has the mode of the first,
  // yet gets «New», as the active window is looked at before the mode.
  const QList<Case> cases = {
      {QStringLiteral("frmRezultat"), -1, QStringLiteral("7а")},
      {QStringLiteral("frmRezultat"), -5, QStringLiteral("Дроби")},
      {QStringLiteral("frmRezultat"), -6, QStringLiteral("Иванов")},
      {QStringLiteral("frmRezultat"), 0, QStringLiteral("/home/d/New")},
      {QStringLiteral("frmProydenyeTesty"), -1, QStringLiteral("/home/d/New")},
  };
  for (const Case &c : cases) {
    // Made anew for each case; its port is released at the end of the round.
    ViewerInMode viewer(c.mode);
    Shell().ActiveFormName = c.form;
    EXPECT_EQ(SaveInHTMLM::ProposedName(), c.proposed) << c.form.toStdString() << ' ' << c.mode;
  }
}

TEST(HtmlExport, WritesThePageInWindows1251WithALineEnd) {
  RunRoom room;
  ViewerInMode viewer(-1);
  Shell().ActiveFormName = QStringLiteral("frmRezultat");
  // The dash and the euro sign both have a byte in Windows-1251, so the page can be compared with
  // its plain encoding.
  Results().ViewerHtml = QStringLiteral("<html>\r\nРезультаты — €</html>");
  room.windows.dialogPaths = {room.folder.File(QStringLiteral("table"))};
  SaveInHTMLM::SaveInHTML();
  EXPECT_EQ(room.windows.dialogCalls[0].filter, QStringLiteral("Web (*.html)") + QChar(0) + QStringLiteral("*.html"));
  // The name was given without an extension. The file is the page's bytes with one line end after
  // them.
  EXPECT_EQ(ReadBytes(room.folder.File(QStringLiteral("table.html"))), Cp1251::Encode(Results().ViewerHtml) + "\r\n");

  // The same file again, now present, so the export must ask before it writes.
  room.windows.dialogPaths = {room.folder.File(QStringLiteral("table.html"))};
  room.windows.answers = {7};
  Results().ViewerHtml = QStringLiteral("other");
  SaveInHTMLM::SaveInHTML();
  EXPECT_EQ(room.windows.messages.size(), 1);
  EXPECT_NE(ReadBytes(room.folder.File(QStringLiteral("table.html"))), "other\r\n") << "No keeps the file";

  // The write fails at its first step, the opening, as in a folder without the right to write.
  AtomicFile::InjectFault(AtomicFile::Step::Open, EACCES);
  room.windows.dialogPaths = {room.folder.File(QStringLiteral("other.htm"))};
  SaveInHTMLM::SaveInHTML();
  // Cleared at once, as the fault is set for the program and not for this one export.
  AtomicFile::ClearFault();
  EXPECT_FALSE(QFile::exists(room.folder.File(QStringLiteral("other.htm"))));
  EXPECT_TRUE(room.windows.messages.last().text.contains(QStringLiteral("other.htm")));
}

namespace {
// Writes a sheet through the program's own serializer, so the browser reads what a real run would
// leave. The folder is made on demand, which lets a test begin without one.
void PutSheet(const QString &file, const QString &test, const QString &fio, const QString &password, const QString &page) {
  const QString folder = Shell().AppPath + QStringLiteral("Data/");
  QDir().mkpath(folder);
  ASSERT_TRUE(WriteBytes(folder + file, AutoSaveRezM::Serialize({test, fio, 7, password, page})));
}
}  // namespace

TEST(PassedTests, ListsTestsAndPupilsAndLeavesOutWhatIsNoSheet) {
  RunRoom room;
  {
    // In a scope of its own, so this browser is gone before the sheets are written; the second one
    // reads the folder anew.
    frmProydenyeTesty empty;
    EXPECT_EQ(empty.lstNameTest()->count(), 0) << "no Data folder";
    EXPECT_EQ(Shell().ActiveFormName, QStringLiteral("frmProydenyeTesty"));
  }
  PutSheet(QStringLiteral("0000000001.rzt"), QStringLiteral("Дроби, часть 1"), QStringLiteral("Иванов"), QStringLiteral("a"),
           QStringLiteral("<p>1</p>"));
  // The same test and the same pupil as in the first sheet: two runs that must stay apart in the
  // list.
  PutSheet(QStringLiteral("0000000002.rzt"), QStringLiteral("Дроби, часть 1"), QStringLiteral("Иванов"), QStringLiteral("a"),
           QStringLiteral("<p>2</p>"));
  PutSheet(QStringLiteral("0000000003.rzt"), QStringLiteral("Степени"), QStringLiteral("Петров"), QStringLiteral("b"),
           QStringLiteral("<p>3</p>"));
  // Neither of these two may appear: one starts with a different heading and ends after four
  // lines, the other has lines enough but a heading that is not a sheet's.
  WriteBytes(Shell().AppPath + QStringLiteral("Data/0000000004.rzt"), "[brivel_otvety]\r\nКороткий\r\nСидоров\r\n5\r\n");
  WriteBytes(Shell().AppPath + QStringLiteral("Data/0000000005.rzt"), "[brivel_rezultat3]\r\nЧужой\r\nx\r\n5\r\nx\r\nx\r\n");
  frmProydenyeTesty w;
  EXPECT_EQ(Items(w.lstNameTest()), (QStringList{QStringLiteral("Дроби, часть 1"), QStringLiteral("Степени")}));
  Select(w.lstNameTest(), QStringLiteral("Дроби, часть 1"));
  // A repeated surname gets a blank added, so every entry is unique and can lead to its own file.
  EXPECT_EQ(Items(w.lstFIO()), (QStringList{QStringLiteral("Иванов"), QStringLiteral("Иванов ")}));
  Select(w.lstFIO(), QStringLiteral("Иванов "));
  EXPECT_EQ(w.lblFile()->text(), QStringLiteral("0000000002.rzt"));
  // Choosing a pupil does not yet show the sheet, so there is nothing to save.
  EXPECT_FALSE(w.kSaveInHTML()->Enabled());
}

// Sheets whatever the case of their extension, in the order of their names without regard
// to case, as every listing of the program goes; hidden files and other extensions are
// not listed.
TEST(PassedTests, ListsSheetsOfAnyCaseOfExtensionInTheOrderOfTheirNames) {
  RunRoom room;
  // The first three are sheets in an order that is not theirs. The others fail in one way each: a
  // hidden name, another extension at the end, and no dot before the letters.
  const char *const files[] = {
      "c.Rzt", "B.RZT", "a.rzt", ".d.rzt", "e.rzt.bak", "frzt",
  };
  for (const char *file : files)
    PutSheet(QLatin1String(file), QStringLiteral("Дроби"), QStringLiteral("Иванов"), QStringLiteral("a"),
             QStringLiteral("<p>x</p>"));
  frmProydenyeTesty w;
  EXPECT_EQ(Items(w.lstNameTest()), QStringList{QStringLiteral("Дроби")});
  Select(w.lstNameTest(), QStringLiteral("Дроби"));
  // Each name is made unique in the order the sheets were found.
  QStringList found;
  // The label follows the current row, so walking down the list tells which file stands behind
  // each entry.
  for (int i = 0; i < w.lstFIO()->count(); ++i) {
    w.lstFIO()->setCurrentRow(i);
    found << w.lblFile()->text();
  }
  // All three have the same pupil, so the number of added blanks shows the order in which the
  // files were met.
  EXPECT_EQ(Items(w.lstFIO()), (QStringList{QStringLiteral("Иванов"), QStringLiteral("Иванов "), QStringLiteral("Иванов  ")}));
  EXPECT_EQ(found, (QStringList{QStringLiteral("a.rzt"), QStringLiteral("B.RZT"), QStringLiteral("c.Rzt")}));
}

TEST(PassedTests, ASheetOpensWithItsPasswordWhichThenServesTheSheetsKeptWithIt) {
  RunRoom room;
  PutSheet(QStringLiteral("0000000001.rzt"), QStringLiteral("Дроби"), QStringLiteral("Иванов"), QStringLiteral("a"),
           QStringLiteral("<p>1</p>"));
  PutSheet(QStringLiteral("0000000002.rzt"), QStringLiteral("Дроби"), QStringLiteral("Петров"), QStringLiteral("a"),
           QStringLiteral("<p>2</p>"));
  PutSheet(QStringLiteral("0000000003.rzt"), QStringLiteral("Дроби"), QStringLiteral("Сидоров"), QStringLiteral("b"),
           QStringLiteral("<p>3</p>"));
  // The password dialog compares with this value, so the browser lends it the password of the
  // sheet; the one of the open file must be back afterwards.
  Results().RezParol = QStringLiteral("of the open file");
  frmProydenyeTesty w;
  QStringList asked;
  bool right = false;
  // Plays the user: it notes the mode and the password the dialog would work with, and answers
  // with mode 1 for a right password. Without that the mode keeps the 2 it was called with, which
  // counts as refused.
  room.windows.onInputDialog = [&] {
    asked << QString::number(Shell().FormMode) + u' ' + Results().RezParol;
    if (right) Shell().FormMode = 1;
  };
  Select(w.lstNameTest(), QStringLiteral("Дроби"));
  Select(w.lstFIO(), QStringLiteral("Иванов"));
  w.lstFIO_DblClick();
  EXPECT_EQ(w.Web()->Loads(), 0) << "a wrong or cancelled password shows nothing";
  EXPECT_FALSE(w.kSaveInHTML()->Enabled());
  right = true;
  w.lstFIO_DblClick();
  EXPECT_EQ(w.Web()->LastHtml(), QStringLiteral("<p>1</p>"));
  EXPECT_TRUE(w.kSaveInHTML()->Enabled());
  EXPECT_TRUE(w.Web()->SelCopyText());
  EXPECT_EQ(w.CaptionText(), QStringLiteral("Пройденные тесты - 0000000001.rzt"));
  // The sheet is also kept in the results, where the HTML export takes it from while this window
  // is active.
  EXPECT_EQ(Results().PassedTestsHtml, QStringLiteral("<p>1</p>"));
  Select(w.lstFIO(), QStringLiteral("Петров"));
  w.lstFIO_DblClick();
  EXPECT_EQ(w.Web()->LastHtml(), QStringLiteral("<p>2</p>"));
  Select(w.lstFIO(), QStringLiteral("Сидоров"));
  w.lstFIO_DblClick();
  // Three questions for four double clicks: two for Иванов, as the first was refused, none for
  // Петров, whose sheet has the password already accepted, and one for Сидоров.
  EXPECT_EQ(asked, (QStringList{QStringLiteral("2 a"), QStringLiteral("2 a"), QStringLiteral("2 b")}))
      << "another password is asked for";
  EXPECT_EQ(Results().RezParol, QStringLiteral("of the open file"));

  room.windows.dialogPaths = {room.folder.File(QStringLiteral("sheet"))};
  Shell().DialogFolder = room.folder.Path();
  w.kSaveInHTML()->Click();
  EXPECT_EQ(room.windows.dialogCalls.last().name, room.folder.Path() + QStringLiteral("New"));
  // The page saved is the one shown last.
  EXPECT_EQ(ReadBytes(room.folder.File(QStringLiteral("sheet.html"))), "<p>3</p>\r\n");
}

// A sheet kept without a password (the run had no results file with one) is shown at
// once, through the program's own password dialog, which has nothing to ask.
TEST(PassedTests, ASheetWithAnEmptyPasswordIsShownWithoutAsking) {
  RunRoom room;
  // Lets the real password dialog run and counts the calls, in place of the handler that the other
  // tests use.
  RecordingWindows shown{RecordingWindows::Dialogs::Real};
  PutSheet(QStringLiteral("0000000001.rzt"), QStringLiteral("Дроби"), QStringLiteral("Иванов"), QString(),
           QStringLiteral("<p>1</p>"));
  frmProydenyeTesty w;
  Select(w.lstNameTest(), QStringLiteral("Дроби"));
  Select(w.lstFIO(), QStringLiteral("Иванов"));
  bool dialogShown = false;
  // Fires only if a dialog opens and runs its own event loop. It then closes the dialog, so a
  // mistake shows as a failed check and not as a test that waits for a user.
  QTimer::singleShot(0, [&] {
    if (QWidget *d = QApplication::activeModalWidget(); d && d->objectName() == u"frmVvod") {
      dialogShown = true;
      d->close();
    }
  });
  w.lstFIO_DblClick();
  // Gives the timer its turn when no dialog did, before the checks and while the variable it
  // writes to still exists.
  QApplication::processEvents();
  EXPECT_FALSE(dialogShown);
  // The dialog was asked for once all the same: the decision to show nothing is its own, and the
  // browser has no special way for empty passwords.
  EXPECT_EQ(shown.inputDialogs, 1);
  EXPECT_EQ(w.Web()->LastHtml(), QStringLiteral("<p>1</p>"));
  EXPECT_TRUE(w.kSaveInHTML()->Enabled());
  EXPECT_TRUE(shown.messages.isEmpty());
}

TEST(NoKeysOfTheirOwn, EscLeavesThePropertiesDialogAndThePassedTestsBrowserOpen) {
  RunRoom room;
  Hold(Samples::GradedFile());
  auto dialog = HeaderDialog(1);
  dialog->show();
  // Text that would be lost if the key closed the dialog.
  dialog->Field(0)->setText(QStringLiteral("typed, not yet accepted"));
  frmProydenyeTesty browser;
  browser.show();
  // Both windows and the controls inside them, as a key goes first to the control with the focus
  // and may reach the window from there.
  for (QWidget *w : {static_cast<QWidget *>(dialog.get()), static_cast<QWidget *>(dialog->Field(0)),
                     static_cast<QWidget *>(dialog->List1()), static_cast<QWidget *>(&browser),
                     static_cast<QWidget *>(browser.lstNameTest()), static_cast<QWidget *>(browser.lstFIO())}) {
    SCOPED_TRACE(w->metaObject()->className());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // The release is sent too, since a window may act on either half of a key stroke.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    // Both windows are checked after each target, so the one that lets a window close is named by
    // the trace.
    EXPECT_FALSE(dialog->IsUnloaded());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(browser.isVisible());
  }
  EXPECT_EQ(dialog->Field(0)->text(), QStringLiteral("typed, not yet accepted"));
  // Their close boxes still close them.
  dialog->RequestClose();
  EXPECT_TRUE(dialog->IsUnloaded());
  browser.RequestClose();
  EXPECT_FALSE(browser.isVisible());
}

TEST(PassedTests, TheBrowserOpensOnTheScreensAvailableArea) {
  RunRoom room;
  QRect seen;
  bool maximised = false;
  // Set before the dialog opens: ShowDialog returns only when the browser is closed, so the look
  // at it and the closing must happen inside its event loop.
  QTimer::singleShot(0, [&] {
    if (frmProydenyeTesty *b = frmProydenyeTesty::Current()) {
      seen = b->geometry();
      maximised = b->isMaximized();
      b->RequestClose();
    }
  });
  frmProydenyeTesty::ShowDialog();
  // If the timer had found no browser, `seen` would still be empty and differ from the screen's
  // area.
  EXPECT_EQ(seen, QGuiApplication::primaryScreen()->availableGeometry());
  EXPECT_TRUE(maximised);
}

TEST(ViewerWindowsPort, TheResultsWindowsAreInstalled) {
  RunRoom room;
  EXPECT_FALSE(Port<ViewerWindows>::ServedByStandIn());
}
