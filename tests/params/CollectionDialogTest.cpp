// The collection dialog on real widgets and real files: the collection file it writes,
// its member-files and identity pages, the grades page in its collection form, and Save.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <gtest/gtest.h>

#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/CommandPorts.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "common/RandomSequence.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "editor/frmNomer.h"
#include "editor/frmVvod.h"
#include "model/OpenTestM.h"
#include "model/SaveTestM.h"
#include "params/Param3.h"
#include "params/ParamSbornik1.h"
#include "params/ParamSbornik2.h"
#include "params/frmSbornik.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "shell/FileBrowserSteps.h"

namespace {

// A training test of `count` questions, as the writer makes every test file.
QByteArray TrainingTest(int count) {
  OpenTest t;
  t.TypTesta = TestType::Training;
  t.NameTest = QStringLiteral("Member");
  t.NamePredmet = QStringLiteral("Физика");
  t.KolVoprosov = count;
  t.ResizeQuestions(count);
  // Questions count from 1 and answers from 0. CountOtvetov is the last answer index, so 1 goes
  // with the two answers added here.
  for (int q = 1; q <= count; ++q) {
    clsTest &v = t.Voprosy[static_cast<size_t>(q)];
    v.Vopros = QStringLiteral("Q%1").arg(q);
    v.CountOtvetov = 1;
    v.AddOtvety(0, QStringLiteral("right"));
    v.AddOtvety(1, QStringLiteral("wrong"));
    v.AddNomeraOtvetov(0, 1);
  }
  // KolOcenok is the last grade index as well: -1 means no grades, while 0 would mean one.
  t.KolOcenok = -1;
  return SaveTestM::TestFileContent(t);
}

QList<QByteArray> LinesOf(const QByteArray &content) { return TextFile::Lines(content); }

// Fixture for the dialog's tests. The dialog takes its purpose, folders and defaults from the
// global Shell() and Model(), so SetUp resets them before each test. `folder` holds the member
// files, `app` the subject lists, and `windows` answers and records messages and file dialogs.
// Each test keeps its dialog as a local, so the dialog is gone before the recorder and the folders
// are.
class CollectionDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    LaguageRuM::LaguageRu();
    Shell().NmJazik = 0;
    Shell().AppPath = app.Path();
    Shell().DialogFolder = folder.Path();
    ModelState &m = Model();
    m.Test = OpenTest();
    m.TipOcenokDefault = GradeType::Digits;
    // Three grades, with indexes 0 to 2; the percent list therefore has three entries, and entry 0
    // is no real threshold.
    m.KolOcenokDefault = 2;
    m.ProcentOcenokDefault = {0, 40, 80};
    m.ShowCommentOcenkiDefault = 0;
    m.KolKommentDefault = -1;
    m.KommentOcenokDefault.clear();
    m.TestSdanDefault = 0;
    m.BezOcenokDefault = 0;
    // The subject lists have to exist before a dialog opens, because its identity page fills the
    // subject box from them.
    app.AddSubjectLists();
  }
  // An injected fault is not tied to a dialog or a fixture, so one left armed would strike a write
  // of the next test.
  void TearDown() override { AtomicFile::ClearFault(); }

  // Puts a file on disk only; page one learns of it through ChooseFolder, or by itself when an
  // open collection is changed.
  void Member(const QString &name, int count) { WriteBytes(folder.File(name), TrainingTest(count)); }

  std::unique_ptr<frmSbornik> Open(int mode) {
    // FormMode is how the dialog learns its purpose, so it has to be set before the constructor
    // runs. The events are processed so that later checks of visibility and focus see a window
    // that is really shown.
    Shell().FormMode = mode;
    auto d = std::make_unique<frmSbornik>();
    d->show();
    QApplication::processEvents();
    return d;
  }
  // The folder chosen in the file browser: it hands over the folder and its files.
  static void ChooseFolder(const QString &path, const QStringList &names) {
    // NewPapka empties the list before the names are added, so a second call replaces the first
    // folder's files instead of adding to them. The tests call this with the dialog already open.
    Shell().DialogFolder = path;
    Port<FileBrowserSteps>::Get().NewPapka();
    for (const QString &n : names) Port<FileBrowserSteps>::Get().AddFile(n);
  }
  static void Tick(ParamSbornik1 &p, int row) {
    QListWidget *list = p.lstFile();
    // setSelected does not emit itemClicked, so the signal is sent by hand for the page to react
    // as it does to a mouse click.
    list->item(row)->setSelected(!list->item(row)->isSelected());
    Q_EMIT list->itemClicked(list->item(row));
    QApplication::processEvents();
  }
  // Three members of 5 questions, 5 from each, the identity page filled.
  void FillValid(frmSbornik &d) {
    for (const char *n : {"a.brv", "b.brv", "c.brv"}) Member(QString::fromLatin1(n), 5);
    ChooseFolder(folder.Path(), {"a.brv", "b.brv", "c.brv"});
    ParamSbornik1 &p1 = *d.ParamSbornik11();
    // This also selects row 0, "все", which is not a file and must not reach the member list.
    p1.lstFile()->selectAll();
    p1.txtWprIzFila()->setText(QStringLiteral("5"));
    ParamSbornik2 &p2 = *d.ParamSbornik21();
    p2.selPredmet()->setEditText(QStringLiteral("Физика"));
    p2.NameT()->setText(QStringLiteral("Сборник"));
    p2.TPW()->setText(QStringLiteral("pw"));
  }
  // Builds the path only; whether a file is there is left to the caller to check.
  QString Saved(const QString &name) const { return folder.File(name); }

  TempFolder app, folder;
  RecordingWindows windows;
};

// The form variables of a collection with every value set apart from its default.
SbornikVars Vars() {
  SbornikVars v;
  // A negative value is a number of tickets: -3 asks for three tickets, which the 15 questions of
  // three members can fill evenly.
  v.sKWprShow = -3;
  v.sVyborBileta = 2;
  v.sKWprIzFila = 5;
  v.sKolSelFile = 3;
  v.sSostavitelTesta = QStringLiteral("Иванова");
  v.sTypShkoly = 2;
  v.sNameTest = QStringLiteral("Сборник");
  v.sNamePredmet = QStringLiteral("Физика");
  v.sPW = QStringLiteral("edit");
  v.sVoprosyNaugad = 0;
  // Goes with sVoprosyNaugad = 0, since the identity page stores this index only while the order
  // is not random.
  v.sIndexSluchainosti = 1;
  v.sChasy = 1;
  v.sMinuty = 30;
  v.sObSaveRez = 1;
  v.sPW2 = QStringLiteral("ключ");
  v.sPeresdachaTesta = 1;
  v.sNoShowRez = 0;
  v.sKodeText = 1;
  v.sIndikator = 1;
  v.sBezOcenok = 0;
  v.sTestSdan = 60;
  v.sPodschetProcentov = 1;
  v.sPrinyatPervyjOtvet = 1;
  v.sTipOcenok = GradeType::Letters;
  return v;
}

}  // namespace

TEST_F(CollectionDialog, CollectionFilesMatchTheirGoldenCopiesAndReadBack) {
  struct Case {
    const char *golden;
    // The last grade index: 2 stands for three grades, 0 for one and -1 for none.
    int grades;    // KolOcenokDefault
    int comments;  // ShowCommentOcenkiDefault
    int bezOcenok;
    int gradeCountLine;  // the index of the grade-count line
  };
  // Members count from 1, so entry 0 is an empty filler; the comparison after reading back skips
  // it with mid(1).
  const QStringList members{QString(), QStringLiteral("a.brv"), QStringLiteral("b.brv"), QStringLiteral("c.brv")};
  // The members must be on disk before the collection is read back, because the reader draws its
  // questions from them.
  for (const char *n : {"a.brv", "b.brv", "c.brv"}) Member(QString::fromLatin1(n), 5);
  for (const Case &c : {Case{"collection_comments.brv", 2, 1, 0, 23}, Case{"collection_plain.brv", 2, 0, 0, 23},
                        Case{"collection_no_grades.brv", -1, 0, 1, 23}, Case{"collection_one_grade.brv", 0, 0, 0, 23}}) {
    SCOPED_TRACE(c.golden);
    ModelState &m = Model();
    m.KolOcenokDefault = c.grades;
    m.ProcentOcenokDefault = c.grades < 0    ? std::vector<int>{}
                             : c.grades == 0 ? std::vector<int>{0}
                                             : std::vector<int>{0, 40, 80};
    m.ShowCommentOcenkiDefault = c.comments;
    m.KolKommentDefault = c.comments ? 2 : -1;
    m.KommentOcenokDefault =
        c.comments ? QStringList{QStringLiteral("плохо"), QStringLiteral("так себе"), QStringLiteral("отлично")} : QStringList{};
    SbornikVars v = Vars();
    v.sBezOcenok = c.bezOcenok;
    // The random sequence and the clock are pinned again in each pass, so that no case depends on
    // the one before and the bytes can be compared with a stored copy.
    RandomSequence::ResetForTesting();
    Clock::FixForTesting(100.5f);
    const QByteArray content = SaveTestM::TestFileContent(frmSbornik::CollectionTest(v, members));
    EXPECT_EQ(content, ReadBytes(QStringLiteral(BRIVEL_SOURCE_DIR "/tests/fixtures/params/") + QString::fromLatin1(c.golden)));

    const QList<QByteArray> lines = LinesOf(content);
    EXPECT_EQ(lines[0], "[brivel4]");
    // The total is the product of two lines checked below: 5 questions from each of 3 files.
    EXPECT_EQ(lines[5].trimmed(), "15");
    EXPECT_EQ(lines[7].trimmed(), "2");
    EXPECT_EQ(lines[13].trimmed(), "5");
    EXPECT_EQ(lines[14].trimmed(), "3");
    EXPECT_EQ(lines[c.gradeCountLine].trimmed(), QByteArray::number(c.grades));
    // Entry 0 of the percent list is not written, so index 2 gives two threshold lines, and both 0
    // and -1 give none. Without qMax, -1 would move the expected flag line up by one.
    const int thresholds = qMax(0, c.grades);
    // With three grades the flag stands at 23 + 2 + 4 = 29; with one grade or none it stands at
    // 27.
    const int commentsFlag = c.gradeCountLine + thresholds + 4;
    EXPECT_EQ(lines[commentsFlag].trimmed(), QByteArray::number(c.comments));
    // Comments on: their count, then one line per grade; off: neither.
    const int tail = 9 + (c.comments ? 1 + 3 : 0);
    // With comments the file has 29 + 1 + 13 = 43 lines, without them 29 + 1 + 9 = 39. The 3 in
    // the tail fits because the case with comments has three grades.
    EXPECT_EQ(lines.size(), commentsFlag + 1 + tail);

    OpenTest back;
    OpenTestM::ReadFailure failure;
    // The content comes from memory and s.brv is never written here; its path tells the reader in
    // which folder the members lie. On a refusal `failure` names the file at fault.
    ASSERT_EQ(OpenTestM::ReadTestFile(content, folder.File(QStringLiteral("s.brv")), back, &failure), 0)
        << failure.path.toStdString();
    EXPECT_EQ(back.TypTesta, TestType::Collection);
    EXPECT_EQ(back.NamePredmet, v.sNamePredmet);
    EXPECT_EQ(back.NameTest, v.sNameTest);
    EXPECT_EQ(back.Chasy, 1);
    EXPECT_EQ(back.Minuty, 30);
    EXPECT_EQ(back.KWpr, -3);
    EXPECT_EQ(back.TypShkoly, 2);
    EXPECT_EQ(back.Parol, v.sPW);
    EXPECT_EQ(back.ParolDostupa, v.sPW2);
    EXPECT_EQ(back.KWprIzFila, 5);
    EXPECT_EQ(back.SbornikKolFiles, 3);
    EXPECT_EQ(back.SbornikFiles.mid(1), members.mid(1));
    EXPECT_EQ(back.KolVoprosov, 15) << "five questions drawn from each member";
    EXPECT_EQ(back.PrinyatPervyjOtvet, 1);
    EXPECT_EQ(back.PeresdachaTesta, 1);
    EXPECT_EQ(back.ObSaveRez, 1);
    EXPECT_EQ(back.Indikator, 1);
    EXPECT_EQ(back.KolOcenok, c.grades);
    // Entry 2 exists only in the cases with three grades, and at() must not be asked for an index
    // past the end.
    if (c.grades == 2) {
      EXPECT_EQ(back.ProcentOcenok.at(2), 80);
    }
    EXPECT_EQ(back.PodschetProcentov, 1);
    EXPECT_EQ(back.TestSdan, 60);
    EXPECT_EQ(back.ShowCommentOcenki, c.comments);
    if (c.comments) {
      EXPECT_EQ(back.KommentOcenok.value(1), QStringLiteral("так себе"));
    }
    EXPECT_EQ(back.ChIndex, 1);
    EXPECT_EQ(back.BezOcenok, c.bezOcenok);
    EXPECT_EQ(back.VyborBileta, 2);
    EXPECT_EQ(back.SostavitelTesta, v.sSostavitelTesta);
    EXPECT_EQ(back.TipOcenok, GradeType::Letters);
    EXPECT_EQ(back.KodirovkaTexta, 1);
  }
}

TEST_F(CollectionDialog, OpensWithItsListAndPagesAndClosesClearingTheFormName) {
  auto d = Open(CollectionDialogMode::NewCollection);
  EXPECT_EQ(Shell().ActiveFormName, QStringLiteral("frmSbornik"));
  ASSERT_EQ(d->lstParam()->count(), 25);
  EXPECT_EQ(d->lstParam()->item(0)->text(), QStringLiteral("Выбор папки"));
  // Blank rows separate the groups but still count, so the row numbers used below include them.
  EXPECT_TRUE(d->lstParam()->item(4)->text().isEmpty());
  EXPECT_EQ(d->lstParam()->item(14)->text(), QStringLiteral("Кодировать текст"));
  EXPECT_TRUE(d->ParamSbornik11()->isVisible());
  // The grades page in its collection form: two grade types, the exam only.
  EXPECT_EQ(d->Param31()->selTipOcenok()->count(), 2);
  ASSERT_EQ(d->Param31()->selRegim()->count(), 1);
  EXPECT_EQ(d->Param31()->selRegim()->itemText(0), Txt().TxtEkzamen);
  // Item 14 focuses the text display; the empty lines do nothing.
  d->lstParam()->setCurrentRow(14);
  // Called directly in place of a double click; it acts on the current row, which must be set
  // first.
  d->lstParam_DblClick();
  // Pages count from 0: the member files are page 0 and the identity page is page 1.
  EXPECT_EQ(Shell().StranicaParam, 1);
  EXPECT_TRUE(d->ParamSbornik21()->selKodeText()->hasFocus());
  d->lstParam()->setCurrentRow(16);
  d->lstParam_DblClick();
  EXPECT_EQ(Shell().StranicaParam, 1);
  d->lstParam()->setCurrentRow(17);
  d->lstParam_DblClick();
  EXPECT_EQ(Shell().StranicaParam, 2);
  Q_EMIT d->kNO()->Click();
  QApplication::processEvents();
  // The form is unloaded but not deleted: `d` still owns it, which is why it can still be asked.
  EXPECT_TRUE(d->IsUnloaded());
  EXPECT_TRUE(Shell().ActiveFormName.isEmpty());
}

TEST_F(CollectionDialog, PageOneChecksMembersAndCounts) {
  auto d = Open(CollectionDialogMode::NewCollection);
  ParamSbornik1 &p = *d->ParamSbornik11();
  Member(QStringLiteral("m12.brv"), 12);
  Member(QStringLiteral("m8.brv"), 8);
  Member(QStringLiteral("m20.brv"), 20);
  Member(QStringLiteral("zero.brv"), 0);
  ChooseFolder(folder.Path(), {"m12.brv", "m8.brv", "m20.brv", "zero.brv"});
  // The folder path ends in a slash, and fileName() of such a path is empty, so the slash is cut
  // off first.
  EXPECT_EQ(p.lblPapka()->text(), QFileInfo(folder.Path().chopped(1)).fileName());
  // Four files and the "все" row, which takes index 0; the files follow from row 1 in the order
  // they were handed over.
  EXPECT_EQ(p.lstFile()->count(), 5);
  EXPECT_EQ(p.Proverka(), 0) << "no member chosen";
  EXPECT_TRUE(p.kSelPapka()->hasFocus());

  // "все" ticks every file and clears them again; it never counts as a file.
  p.txtWprIzFila()->setText(QStringLiteral("1"));
  // With one question from each file the total equals the number of files counted, so 4 and not 5
  // shows that the "все" row is left out.
  Tick(p, 0);
  EXPECT_EQ(p.lblVsegoVoprosov()->text(), QStringLiteral(" 4"));
  Tick(p, 0);
  EXPECT_EQ(p.lblVsegoVoprosov()->text(), QStringLiteral(" 0"));

  // One state of the page: the rows to select, the questions per file, the row of the selKWpr box
  // (2 is tickets), the text of its count field, and what Proverka should answer.
  struct Case {
    QList<int> rows;
    const char *perFile;
    int mode;
    const char *k;
    int result;
    QString message;  // the message shown, empty for none
  };
  const QString max = QStringLiteral("Максимальное количество вопросов из каждого файла: ");
  // The limit per file is the smallest member: 12, 8 and 20 questions allow 8, so 9 is refused and
  // 8 passes. A ticket count must divide the total: 15 splits into 5 tickets but not into 4 or 20.
  // In mode 1 the count may not exceed the total, so 16 fails, and the number at the start of "15
  // вопросов" is read as 15.
  const QList<Case> cases = {
      {{1, 2, 3}, "9", 0, "", 0, max + QStringLiteral("8")},
      {{1, 2, 3}, "8", 0, "", 1, {}},
      {{1, 2, 3}, "", 0, "", 0, {}},
      // A member of 0 questions refuses every positive count, wherever it stands.
      {{4, 1}, "1", 0, "", 0, max + QStringLiteral("0")},
      {{1, 4}, "1", 0, "", 0, max + QStringLiteral("0")},
      // Tickets: 3 members of 5 give 15 questions.
      {{1, 2, 3}, "5", 2, "4", 0, {}},
      {{1, 2, 3}, "5", 2, "5", 1, {}},
      {{1, 2, 3}, "5", 2, "20", 0, {}},
      {{1, 2, 3}, "5", 1, "16", 0, {}},
      {{1, 2, 3}, "5", 1, "15 вопросов", 1, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.perFile) + " " + c.k);
    // Selections add up in this list, so the rows of the previous case have to go first.
    p.lstFile()->clearSelection();
    for (int r : c.rows) p.lstFile()->item(r)->setSelected(true);
    p.txtWprIzFila()->setText(QString::fromLatin1(c.perFile));
    p.selKWpr()->setCurrentIndex(c.mode);
    p.txtKWpr()->setText(QString::fromUtf8(c.k));
    windows.messages.clear();
    // Moves away from page 0 first; otherwise finding page 0 afterwards would not prove that the
    // check brought it forward.
    d->ShowParam(2);
    EXPECT_EQ(p.Proverka(), c.result);
    EXPECT_EQ(windows.messages.isEmpty() ? QString() : windows.messages.last().text, c.message);
    if (c.result == 0) {
      EXPECT_EQ(Shell().StranicaParam, 0) << "the page comes forward";
      // In mode 0 just the count per file can be wrong here; in the other modes the box with the
      // mode gets the focus. The cast gives both branches one pointer type, as the two widgets are
      // of different classes.
      QWidget *focus = c.mode == 0 ? static_cast<QWidget *>(p.txtWprIzFila()) : p.selKWpr();
      EXPECT_TRUE(focus->hasFocus());
    }
  }
  // The last case left mode 1 selected. isHidden asks about the widget's own state, while
  // isVisible would also be false whenever its page is not in front.
  EXPECT_TRUE(p.selVyborBileta()->isHidden()) << "ticket choice only for tickets";

  // A member gone since it was listed: its keyed message with the path, the list focused.
  p.lstFile()->clearSelection();
  p.lstFile()->item(2)->setSelected(true);
  p.txtWprIzFila()->setText(QStringLiteral("1"));
  p.selKWpr()->setCurrentIndex(0);
  // Removed after it was listed and selected, so the check has to look at the file again and
  // cannot rely on the list.
  QFile::remove(folder.File(QStringLiteral("m8.brv")));
  windows.messages.clear();
  EXPECT_EQ(p.Proverka(), 0);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_TRUE(windows.messages[0].text.contains(folder.File(QStringLiteral("m8.brv"))));
  EXPECT_TRUE(p.lstFile()->hasFocus());

  // A new folder clears the choice.
  ChooseFolder(folder.Path(), {"m12.brv"});
  EXPECT_EQ(p.lstFile()->count(), 2);
  EXPECT_EQ(p.lstFile()->selectedItems().size(), 0);
  EXPECT_EQ(p.lblVsegoVoprosov()->text(), QStringLiteral(" 0"));
}

TEST_F(CollectionDialog, NamesTheReaderRefusesAreNotOffered) {
  struct Case {
    QString name;
    bool offered;
  };
  for (const Case &c : {Case{QStringLiteral("Физика 7.brv"), true}, Case{QStringLiteral("a\\b.brv"), false},
                        Case{QStringLiteral("日本.brv"), false}, Case{QStringLiteral("ok.BRV"), true}}) {
    // A backslash or a letter without a place in CP1251 rules a name out, while the case of the
    // extension does not matter.
    EXPECT_EQ(ParamSbornik1::Offerable(c.name), c.offered) << c.name.toStdString();
  }
  auto d = Open(CollectionDialogMode::NewCollection);
  ChooseFolder(folder.Path(), {"a.brv", "x\\y.brv"});
  // The "все" row and a.brv. No such file is on disk here, so listing a name does not depend on
  // opening it.
  EXPECT_EQ(d->ParamSbornik11()->lstFile()->count(), 2);
}

TEST_F(CollectionDialog, PageTwoChecksAndStores) {
  auto d = Open(CollectionDialogMode::NewCollection);
  ParamSbornik2 &p = *d->ParamSbornik21();
  EXPECT_GT(p.selPredmet()->count(), 0) << "the subject list fills this page";
  // The check stops at the first field that fails and focuses it, in the order subject, name,
  // password, minutes, access password. Each step below repairs one field to reach the next.
  EXPECT_EQ(p.Proverka(), 0);
  EXPECT_TRUE(p.selPredmet()->hasFocus());
  p.selPredmet()->setEditText(QStringLiteral("Физика"));
  // Blanks alone are trimmed away and then refused as an empty name; the check writes the trimmed
  // text back to the field.
  p.NameT()->setText(QStringLiteral("   "));
  EXPECT_EQ(p.Proverka(), 0);
  EXPECT_TRUE(p.NameT()->text().isEmpty());
  EXPECT_TRUE(p.NameT()->hasFocus());
  p.NameT()->setText(QStringLiteral("  Сборник "));
  EXPECT_EQ(p.Proverka(), 0);
  EXPECT_TRUE(p.TPW()->hasFocus());
  p.TPW()->setText(QStringLiteral("pw"));
  // Minutes end at 59, so 60 is refused and left selected, ready to be typed over; 99 hours pass
  // below.
  p.txtMinuty()->setText(QStringLiteral("60"));
  EXPECT_EQ(p.Proverka(), 0);
  EXPECT_TRUE(p.txtMinuty()->hasFocus());
  EXPECT_EQ(p.txtMinuty()->selectedText(), QStringLiteral("60"));
  p.txtMinuty()->setText(QStringLiteral("59"));
  p.tChasy()->setText(QStringLiteral("99"));
  p.chParolDostupa()->SetValue(1);
  // Ticking the access password makes it required: with the box ticked and its text empty the page
  // is refused.
  EXPECT_EQ(p.Proverka(), 0);
  EXPECT_TRUE(p.chParolDostupa()->hasFocus());
  EXPECT_TRUE(p.TPW2()->isVisible());
  p.TPW2()->setText(QStringLiteral("ключ"));
  p.chPeresdacha()->SetValue(1);
  EXPECT_EQ(p.Proverka(), 1);
  EXPECT_EQ(p.NameT()->text(), QStringLiteral("Сборник"));

  // The randomness index is offered and stored while the order is not random.
  p.Naugad()->SetValue(0);
  EXPECT_TRUE(p.chIndex()->isVisible());
  p.chIndex()->SetValue(1);
  // NewParametry copies the page into the dialog's variables, so Vars() shows the fields only
  // after this call.
  p.NewParametry();
  EXPECT_EQ(d->Vars().sIndexSluchainosti, 1);
  EXPECT_EQ(d->Vars().sChasy, 99);
  EXPECT_EQ(d->Vars().sMinuty, 59);
  EXPECT_EQ(d->Vars().sPW2, QStringLiteral("ключ"));
  EXPECT_EQ(d->Vars().sPeresdachaTesta, 1);
  p.Naugad()->SetValue(1);
  EXPECT_TRUE(p.chIndex()->isHidden());
  // Unticking the access password stores neither it nor the retake flag.
  p.chParolDostupa()->SetValue(0);
  p.NewParametry();
  // The index ticked above is stored as 0, since the order is random by now.
  EXPECT_EQ(d->Vars().sIndexSluchainosti, 0);
  EXPECT_TRUE(d->Vars().sPW2.isEmpty());
  EXPECT_EQ(d->Vars().sPeresdachaTesta, 0);
}

// The collection's access password takes, typed or pasted, just what the pupil's
// access-password dialog takes, as the test's page 2 does.
TEST_F(CollectionDialog, AccessPasswordRefusesWhatThePupilsDialogRefuses) {
  auto d = Open(CollectionDialogMode::NewCollection);
  ParamSbornik2 &page = *d->ParamSbornik21();
  page.chParolDostupa()->SetValue(1);
  // Set before frmVvod is made, because the form takes its purpose from FormMode and this test
  // needs its access-password form.
  Shell().FormMode = InputDialogMode::AccessPassword;
  frmVvod pupils;
  // Tells whether a box accepts the whole text after a starting "k". If even one character is
  // dropped, the result differs from "k" plus the text and counts as a refusal.
  auto takes = [](QLineEdit *box, const QString &text, bool paste) {
    box->setText(QStringLiteral("k"));
    box->end(false);
    if (paste) {
      QApplication::clipboard()->setText(text);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
      // Each character is sent as the text of an unnamed key, which works for letters such as "ж"
      // that have no key code to press.
      for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    return box->text() == QStringLiteral("k") + text;
  };
  for (const char *text : {"|", ",", "\"", "_", "a|b", "7", "ж", "x-y"}) {
    // One forbidden character anywhere is enough, so "a|b" is expected to be refused as a whole,
    // pasted as well as typed.
    const bool refused = QString::fromUtf8(text).contains(QRegularExpression(QStringLiteral("[|,\"_]")));
    for (const bool paste : {false, true}) {
      SCOPED_TRACE(testing::Message() << text << (paste ? " pasted" : " typed"));
      EXPECT_EQ(takes(pupils.TPW(), QString::fromUtf8(text), paste), !refused);
      EXPECT_EQ(takes(page.TPW2(), QString::fromUtf8(text), paste), !refused);
    }
  }
}

TEST_F(CollectionDialog, SaveWritesTheCollectionOnceWhole) {
  auto d = Open(CollectionDialogMode::NewCollection);
  FillValid(*d);
  // Cancelled: nothing written, Save enabled; the save dialog started in the members' folder.
  Q_EMIT d->kSave()->Click();
  ASSERT_EQ(windows.dialogCalls.size(), 1);
  EXPECT_EQ(windows.dialogCalls[0].name, QStringLiteral("Сборник"));
  EXPECT_EQ(Shell().DialogFolder, folder.Path());
  EXPECT_TRUE(d->kSave()->isEnabled());

  // A bare name gets ".brv"; Save twice names each member once.
  windows.dialogPaths = {Saved(QStringLiteral("s")), Saved(QStringLiteral("s"))};
  // A single answer is enough, because the first Save meets no file and asks nothing; 6 agrees to
  // the replacement.
  windows.answers = {6};
  Q_EMIT d->kSave()->Click();
  Q_EMIT d->kSave()->Click();
  ASSERT_TRUE(QFileInfo::exists(Saved(QStringLiteral("s.brv"))));
  // The member list is built anew on each Save; if it were added to, the second Save would list
  // six names.
  EXPECT_EQ(d->Members(), (QStringList{QString(), QStringLiteral("a.brv"), QStringLiteral("b.brv"), QStringLiteral("c.brv")}));
  const QList<QByteArray> lines = LinesOf(ReadBytes(Saved(QStringLiteral("s.brv"))));
  EXPECT_EQ(lines.value(14).trimmed(), "3");
  EXPECT_EQ(windows.messages.size(), 1) << "the second Save asked to replace";

  // No to the replace question and a refused write each keep the old file byte for byte.
  const QByteArray old = ReadBytes(Saved(QStringLiteral("s.brv")));
  // The changed name makes the new content differ from the old, so equal bytes below really mean
  // that nothing was replaced.
  d->ParamSbornik21()->NameT()->setText(QStringLiteral("Другой"));
  windows.dialogPaths = {Saved(QStringLiteral("s.brv"))};
  windows.answers = {7};
  Q_EMIT d->kSave()->Click();
  EXPECT_EQ(ReadBytes(Saved(QStringLiteral("s.brv"))), old);
  EXPECT_TRUE(d->kSave()->isEnabled());
  // The rename is the step that puts the new content in place, so a failure there must still leave
  // the old file as it was.
  AtomicFile::InjectFault(AtomicFile::Step::Rename, EROFS);
  windows.dialogPaths = {Saved(QStringLiteral("s.brv"))};
  windows.answers = {6};
  windows.messages.clear();
  Q_EMIT d->kSave()->Click();
  AtomicFile::ClearFault();
  EXPECT_EQ(ReadBytes(Saved(QStringLiteral("s.brv"))), old);
  // The first message is the replace question, the second reports the failed write and names the
  // file.
  ASSERT_EQ(windows.messages.size(), 2);
  EXPECT_TRUE(windows.messages[1].text.contains(Saved(QStringLiteral("s.brv"))));
  EXPECT_TRUE(d->kSave()->isEnabled());

  // A dotted name stays as typed.
  windows.dialogPaths = {Saved(QStringLiteral("my.test"))};
  Q_EMIT d->kSave()->Click();
  EXPECT_TRUE(QFileInfo::exists(Saved(QStringLiteral("my.test"))));

  // Outside the members' folder: asked first; No writes nothing.
  TempFolder elsewhere;
  // A collection stores its members as bare names that are looked for in its own folder, so a copy
  // saved elsewhere would not find them.
  windows.dialogPaths = {elsewhere.File(QStringLiteral("far.brv"))};
  windows.answers = {7};
  windows.messages.clear();
  Q_EMIT d->kSave()->Click();
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].kind, 2);
  EXPECT_FALSE(QFileInfo::exists(elsewhere.File(QStringLiteral("far.brv"))));
}

TEST_F(CollectionDialog, RefusedWriteOfANewFileShowsItsMessageAtEveryStep) {
  auto d = Open(CollectionDialogMode::NewCollection);
  FillValid(*d);
  // The two faults strike at different points: with Open nothing has been started, with Write the
  // file is already open and must not be left behind half written.
  for (auto [step, err] : {std::pair{AtomicFile::Step::Open, EACCES}, std::pair{AtomicFile::Step::Write, ENOSPC}}) {
    AtomicFile::InjectFault(step, err);
    windows.dialogPaths = {Saved(QStringLiteral("new.brv"))};
    windows.messages.clear();
    Q_EMIT d->kSave()->Click();
    AtomicFile::ClearFault();
    EXPECT_FALSE(QFileInfo::exists(Saved(QStringLiteral("new.brv"))));
    // The file does not exist yet, so no replace question comes first and the one message is the
    // failure.
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_TRUE(d->kSave()->isEnabled());
  }
}

TEST_F(CollectionDialog, ChangingTheOpenCollectionShowsItsMembersAndProposesItsName) {
  for (const char *n : {"a.brv", "b.brv", "c.brv"}) Member(QString::fromLatin1(n), 5);
  WriteBytes(folder.File(QStringLiteral("other.txt")), "x");
  Member(QStringLiteral("Upper.BRV"), 3);
  // "A.brv" differs in case from the file a.brv and must still be ticked; gone.brv is not on disk
  // and drops out of the choice.
  const QStringList members{QString(), QStringLiteral("A.brv"), QStringLiteral("c.brv"), QStringLiteral("gone.brv")};
  SbornikVars v = Vars();
  v.sKWprShow = -5;
  const QString path = folder.File(QStringLiteral("coll.brv"));
  WriteBytes(path, SaveTestM::TestFileContent(frmSbornik::CollectionTest(v, members)));
  OpenTest &t = TheTest();
  // In this mode the dialog starts from the open test, so TheTest() with its folder and path has
  // to be filled before Open.
  t = frmSbornik::CollectionTest(v, members);
  t.TestFolder = folder.Path();
  t.NameFileTest = path;
  Model().NameFileTestLast = path;

  auto d = Open(CollectionDialogMode::OpenCollection);
  ParamSbornik1 &p1 = *d->ParamSbornik11();
  QStringList listed, ticked;
  // Starts at 1 to pass over the "все" row.
  for (int r = 1; r < p1.lstFile()->count(); ++r) {
    listed << p1.lstFile()->item(r)->text();
    if (p1.lstFile()->item(r)->isSelected()) ticked << p1.lstFile()->item(r)->text();
  }
  EXPECT_EQ(listed, (QStringList{"a.brv", "b.brv", "c.brv", "Upper.BRV"}))
      << "training tests only, the collection itself left out";
  EXPECT_EQ(ticked, (QStringList{"a.brv", "c.brv"}));
  // The sign chooses the mode and the field shows the number without it: -5 becomes the ticket row
  // and "5".
  EXPECT_EQ(p1.selKWpr()->currentIndex(), 2);
  EXPECT_EQ(p1.txtKWpr()->text(), QStringLiteral("5"));
  EXPECT_EQ(p1.txtWprIzFila()->text(), QStringLiteral("5"));
  // Two members ticked with 5 questions from each; gone.brv adds nothing.
  EXPECT_EQ(p1.lblVsegoVoprosov()->text(), QStringLiteral(" 10"));
  EXPECT_EQ(d->ParamSbornik21()->TPW2()->text(), QStringLiteral("ключ"));
  EXPECT_EQ(d->ParamSbornik21()->txtMinuty()->text(), QStringLiteral("30"));

  // The video list in between changes nothing of the purpose.
  int videoMode = -1;
  // Queued before the click because the click returns only once the video list is closed. The
  // timer runs while that window is open, notes its mode and unloads it; without the unload the
  // test would hang.
  QTimer::singleShot(0, [&videoMode] {
    ASSERT_TRUE(QTest::qWaitFor([] { return frmNomer::Current() && frmNomer::Current()->isVisible(); }));
    videoMode = frmNomer::Current()->Mode();
    frmNomer::Current()->Unload();
  });
  Q_EMIT d->kYouTube()->Click();
  EXPECT_EQ(videoMode, frmNomer::HelpVideos);
  // The windows share FormMode, so the video list must leave it as it was; the Save that follows
  // has to propose the open collection's file name.
  EXPECT_EQ(Shell().FormMode, CollectionDialogMode::OpenCollection);
  Q_EMIT d->kSave()->Click();
  ASSERT_EQ(windows.dialogCalls.size(), 1);
  EXPECT_EQ(windows.dialogCalls[0].name, QStringLiteral("coll.brv"));
}

TEST_F(CollectionDialog, TheProgramsWiringShowsTheDialogModally) {
  EXPECT_FALSE(Port<ParamsWindows>::ServedByStandIn());
  bool seen = false;
  // CollectionDialog() blocks until the dialog closes, so the look at it and the press that closes
  // it are queued beforehand and run inside that call.
  QTimer::singleShot(0, [&] {
    frmSbornik *d = frmSbornik::Current();
    seen = d && Shell().ActiveFormName == QLatin1String("frmSbornik");
    if (d) Q_EMIT d->kNO()->Click();
  });
  Shell().FormMode = CollectionDialogMode::NewCollection;
  Port<ParamsWindows>::Get().CollectionDialog();
  EXPECT_TRUE(seen);
  // The call has returned with the dialog gone, so Current() must not keep pointing to it.
  EXPECT_EQ(frmSbornik::Current(), nullptr);
}
