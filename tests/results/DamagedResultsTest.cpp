// Damaged class files in the teacher's hands: every row that stands is read and shown in
// the real viewer, saving keeps the damaged original beside the file byte for byte, the
// last two numbers come only from where they stand, a file of which nothing stands is
// refused, and the rows whose typed answers were lost are settled and exported.
#include <QDateTime>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include "PageClicker.h"
#include "ProgramMenus.h"
#include "RecordingWindows.h"
#include "ResultsLayouts.h"
#include "ResultsSamples.h"
#include "TestSupport.h"
#include "WorkbookCells.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "controls/usrWeb.h"
#include "engine/AddDataM.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "results/AddRezultatM.h"
#include "results/SaveRezultatM.h"
#include "results/ShowTablicaRezM.h"
#include "results/frmAddRez.h"
#include "results/frmRezultat.h"
#include "shell/MyMenuPressM.h"

namespace {

QString Row(const QString &surname, const QString &grade, const QString &percent, bool link = false) {
  return surname + kCell + grade + (link ? CheckLinkRu(surname) : QString()) + kCell + percent + kCell +
         QStringLiteral("14.12.2026 / 10:11:12");
}

// Two typed answers of a run of ten questions, five right; thresholds 0, 30, 50, 70, 90.
clsProvTextOtveta TypedAnswers(const QString &surname) {
  clsProvTextOtveta b;
  b.xFIOUchenika = surname;
  b.KolVoprosov = 2;
  b.xKSelWpr = 10;
  b.ProcentUspeha = 50;
  b.KolVernyhOtvetov = 5;
  b.xKolOcenok = 4;
  b.Start();
  const int thresholds[] = {0, 30, 50, 70, 90};
  for (int g = 0; g <= 4; ++g) b.AddProcentOcenok(g, thresholds[g]);
  for (int i = 1; i <= 2; ++i) {
    b.AddVopros(i, QStringLiteral("Вопрос %1").arg(i));
    b.AddTextovyjOtvet(i, QStringLiteral("ответ %1").arg(i));
    b.AddOtvetUchenika(i, QStringLiteral("мой %1").arg(i));
  }
  return b;
}

// The class file of six pupils, two of whom wait with typed answers, of a test without a
// pass mark; the file may not be opened without its (empty) password.
ResultsFileContent ClassFile() {
  ResultsFileContent c;
  c.RezNameShkoly = QStringLiteral("Школа №5");
  c.RezNomerKlassa = QStringLiteral("7");
  c.RezNameKlassa = QStringLiteral("класс");
  c.RezFioUchitelya = QStringLiteral("Петрова А.И.");
  c.RezNameTest = QStringLiteral("Физика");
  c.Rows = {Row(QStringLiteral("Антонов"), QStringLiteral(" 4"), QStringLiteral("70")),
            Row(QStringLiteral("Борисова"), QStringLiteral(" 3"), QStringLiteral("50"), true),
            Row(QStringLiteral("Ветров"), QStringLiteral(" 5"), QStringLiteral("100")),
            Row(QStringLiteral("Григорьев"), QStringLiteral(" 3"), QStringLiteral("50"), true),
            Row(QStringLiteral("Дмитриева"), QStringLiteral(" 2"), QStringLiteral("20")),
            ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0)};
  c.Blocks = {TypedAnswers(QStringLiteral("Борисова")), TypedAnswers(QStringLiteral("Григорьев"))};
  c.RezNoOpenBezPW = 1;
  return c;
}

// Where the lines of the class file stand: the row count, row i's line and sum, the
// typed-answer blocks (each of 18 lines) and the last two numbers.
constexpr int kCount = 8;
constexpr int RowLine(int i) { return 9 + 2 * i; }
constexpr int SumLine(int i) { return 10 + 2 * i; }
constexpr int kBlocks = 25;
constexpr int kBlockLines = 18;
constexpr int kTrailer = kBlocks + 2 * kBlockLines;

QByteArray Joined(const QList<QByteArray> &lines) { return lines.join("\r\n") + "\r\n"; }

QStringList RowsOf(const QStringList &rows, const QList<int> &indexes) {
  QStringList kept;
  for (int i : indexes) kept << rows[i];
  return kept;
}

// The number line that the writers write for `n`.
QByteArray NumberLine(int n) { return (n < 0 ? QByteArray::number(n) : ' ' + QByteArray::number(n)) + ' '; }

class DamagedResults : public ::testing::Test {
 protected:
  void SetUp() override {
    LaguageRuM::LaguageRu();
    Shell().AppPath = dir.Path();
    Shell().DialogFolder = dir.Path();
    ProgramMenus::AfterStartUp();
    whole = ResultsFile::Serialize(ClassFile(), u',');
    lines = TextFile::Lines(whole);
    ASSERT_EQ(lines.size(), kTrailer + 2);
    ASSERT_EQ(lines[kCount], QByteArray(" 5 "));
    ASSERT_EQ(lines[kBlocks - 1], QByteArray(" 2 "));
    // The empty password that the file asks for is given.
    windows.onInputDialog = [] { Shell().FormMode = 0; };
  }

  // File > Open result through the file browser, which chooses `path`: the real viewer,
  // or none.
  frmRezultat *OpenInTheViewer(const QString &path) {
    windows.onFileBrowser = [path] {
      Results().NameFileRez = path;
      Shell().FormMode = 0;
    };
    MyMenuPressM::MyMenuPress(0, 7);
    return frmRezultat::Current();
  }

  // The files beside the class file that keep a damaged original.
  QStringList Kept() const {
    return QDir(dir.Path()).entryList({QStringLiteral("7а.rez.damaged-*")}, QDir::Files | QDir::Hidden, QDir::Name);
  }

  QStringList Messages() const {
    QStringList texts;
    for (const auto &m : windows.messages) texts << m.text;
    return texts;
  }

  RecordingWindows windows{RecordingWindows::Dialogs::Real};
  TempFolder dir;
  QByteArray whole;
  QList<QByteArray> lines;
};

}  // namespace

TEST_F(DamagedResults, EveryRowThatStandsIsReadShownAndSavedAndTheOriginalIsKeptBeside) {
  const ResultsFileContent intact = ClassFile();
  const QStringList &rows = intact.Rows;
  struct Case {
    const char *what;
    std::function<void(QList<QByteArray> &)> damage;
    QList<int> kept;            // the rows that stand
    int blocks;                 // typed-answer blocks read
    int noOpenBezPW;            // the last two numbers read (the pass mark is 0 throughout)
    QList<int> unchecked = {};  // the rows kept without their sum line, told with the damage
    bool cutRow3 = false;       // row 3's line was cut: its first half stands as a row
  };
  const QList<int> all = {0, 1, 2, 3, 4, 5};
  const QByteArray stray = Cp1251::Encode(QStringLiteral("посторонняя строка"));
  const QList<Case> cases = {
      {"a row line missing", [](QList<QByteArray> &l) { l.removeAt(RowLine(2)); }, {0, 1, 3, 4, 5}, 2, 1},
      {"a checksum line missing", [](QList<QByteArray> &l) { l.removeAt(SumLine(2)); }, all, 2, 1, {2}},
      {"a stray line between rows", [&](QList<QByteArray> &l) { l.insert(RowLine(3), stray); }, all, 2, 1},
      {"a row cut in half",
       [](QList<QByteArray> &l) {
         const QByteArray row = l[RowLine(3)];
         l[RowLine(3)] = row.left(row.size() / 2);
         l.insert(RowLine(3) + 1, row.mid(row.size() / 2));
       },
       {0, 1, 2, 4, 5},
       2,
       1,
       {3},
       true},
      {"two damages: a row line missing, a stray line",
       [&](QList<QByteArray> &l) {
         l.insert(RowLine(5), stray);
         l.removeAt(RowLine(1));
       },
       {0, 2, 3, 4, 5},
       2,
       1},
      {"damage in the blocks: a line of the first block missing", [](QList<QByteArray> &l) { l.removeAt(kBlocks + 9); }, all, 1,
       1},
      {"the row count no number", [](QList<QByteArray> &l) { l[kCount] = "x"; }, all, 2, 1},
      {"the last row's line missing", [](QList<QByteArray> &l) { l.removeAt(RowLine(5)); }, {0, 1, 2, 3, 4}, 2, 1},
      {"the last row's sum missing", [](QList<QByteArray> &l) { l.removeAt(SumLine(5)); }, all, 2, 1, {5}},
      {"a stray line after the rows", [&](QList<QByteArray> &l) { l.insert(SumLine(5) + 1, stray); }, all, 2, 1},
  };
  const QString path = dir.File(QStringLiteral("7а.rez"));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (const QString &k : Kept()) ASSERT_TRUE(QFile::remove(dir.File(k)));
    QList<QByteArray> damaged = lines;
    c.damage(damaged);
    const QByteArray bytes = Joined(damaged);
    ASSERT_TRUE(WriteBytes(path, bytes));
    QStringList standing = RowsOf(rows, c.kept);
    if (c.cutRow3) {
      const QByteArray plain = Cp1251::Encode(rows[3]);
      ResultRows::Insert(standing, Cp1251::Decode(plain.left(plain.size() / 2)));
    }
    // One message: the damage, that results were lost where a row or a block was, and whose
    // rows could not be checked; no row is named as changed, as none has a stored sum that
    // differs.
    QString told = ShowMsgBoxM::KeyedText(QStringLiteral("RezFileDamaged"), path);
    if (standing.size() < rows.size() || c.blocks < static_cast<int>(intact.Blocks.size()))
      told += u' ' + ShowMsgBoxM::KeyedText(QStringLiteral("RezResultsLost"), QString());
    if (!c.unchecked.isEmpty()) {
      told += u' ' + ShowMsgBoxM::KeyedText(QStringLiteral("RezRowsUnchecked"), QString());
      for (int i : c.unchecked) told += QStringLiteral("\r\n") + ResultRows::Surname(rows[i]);
    }
    const QStringList messages{told};

    // The program's reader.
    ResultsFileContent read;
    ResultsReadReport report;
    ASSERT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, read, &report), 0);
    EXPECT_TRUE(report.Damaged);
    EXPECT_EQ(read.Rows, standing);
    EXPECT_EQ(read.Blocks.size(), static_cast<size_t>(c.blocks));
    EXPECT_EQ(read.RezNoOpenBezPW, c.noOpenBezPW);
    EXPECT_EQ(read.RezTestSdan, 0);

    // The real viewer, opened as the teacher opens the file.
    windows.messages.clear();
    frmRezultat *viewer = OpenInTheViewer(path);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(Messages(), messages);
    EXPECT_EQ(Results().lstAlfavit, standing);
    const QString page = viewer->Web()->LastHtml();
    EXPECT_EQ(page, ShowTablicaRezM::TablicaRezHtml());
    for (const QString &row : standing) EXPECT_TRUE(page.contains(ResultRows::Surname(row))) << row.toStdString();
    EXPECT_EQ(ReadBytes(path), bytes) << "opening writes nothing";

    // Saved through the viewer: first the original beside it, byte for byte, then the rows.
    windows.messages.clear();
    QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Kept().size(), 1);
    const QString keptPath = dir.File(Kept()[0]);
    EXPECT_EQ(ReadBytes(keptPath), bytes);
    EXPECT_EQ(Messages(), QStringList{ShowMsgBoxM::KeyedText(QStringLiteral("RezDamagedKept"), path, {keptPath})});
    ResultsFileContent saved;
    ASSERT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, saved, &report), 0);
    EXPECT_FALSE(report.Damaged);
    EXPECT_EQ(saved.Rows, standing);
    EXPECT_EQ(saved.Blocks.size(), static_cast<size_t>(c.blocks));
    EXPECT_TRUE(ReadBytes(path).endsWith("\r\n" + NumberLine(c.noOpenBezPW) + "\r\n" + NumberLine(0) + "\r\n"));

    // Saving again writes over the file it wrote: no second copy.
    windows.messages.clear();
    QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Kept().size(), 1);
    EXPECT_TRUE(windows.messages.isEmpty());
    viewer->RequestClose();
    ASSERT_EQ(frmRezultat::Current(), nullptr);
  }
}

TEST_F(DamagedResults, AnIntactFileOfEitherWriterOpensAndSavesWithoutAWordOrACopy) {
  const QString path = dir.File(QStringLiteral("7а.rez"));
  // Brivel's layout, and the results server's, which ends right after the blocks.
  for (const QByteArray &bytes : {whole, Joined(lines.mid(0, kTrailer))}) {
    ASSERT_TRUE(WriteBytes(path, bytes));
    windows.messages.clear();
    frmRezultat *viewer = OpenInTheViewer(path);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(Results().lstAlfavit, ClassFile().Rows);
    QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(windows.messages.isEmpty());
    EXPECT_TRUE(Kept().isEmpty());
    EXPECT_EQ(TextFile::Lines(ReadBytes(path)).mid(0, kTrailer), lines.mid(0, kTrailer));
    viewer->RequestClose();
  }
}

TEST_F(DamagedResults, AMergeIntoADamagedFileKeepsItsOriginalAndADamagedFileMergedIsLeftAsItIs) {
  const QString path = dir.File(QStringLiteral("7а.rez"));
  const QString second = dir.File(QStringLiteral("7а-2.rez"));
  ResultsFileContent other = ClassFile();
  other.Rows = {Row(QStringLiteral("Жуков"), QStringLiteral(" 5"), QStringLiteral("90"))};
  other.Blocks.clear();
  QList<QByteArray> damaged = lines;
  damaged.removeAt(RowLine(2));
  const QStringList standing = RowsOf(ClassFile().Rows, {0, 1, 3, 4, 5});

  // The open file damaged, the second one whole: the save keeps the open file's original.
  ASSERT_TRUE(WriteBytes(path, Joined(damaged)));
  ASSERT_EQ(ResultsFile::Write(second, other), 0);
  const QByteArray secondBytes = ReadBytes(second);
  frmRezultat *viewer = OpenInTheViewer(path);
  ASSERT_NE(viewer, nullptr);
  ASSERT_TRUE(frmAddRez::Merge(second));
  QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(Kept().size(), 1);
  EXPECT_EQ(ReadBytes(dir.File(Kept()[0])), Joined(damaged));
  QStringList merged = standing;
  ResultRows::Insert(merged, other.Rows[0]);
  ResultsFileContent saved;
  ResultsReadReport report;
  ASSERT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, saved, &report), 0);
  EXPECT_FALSE(report.Damaged);
  EXPECT_EQ(saved.Rows, merged);
  EXPECT_EQ(ReadBytes(second), secondBytes);
  viewer->RequestClose();
  ASSERT_TRUE(QFile::remove(dir.File(Kept()[0])));

  // The open file whole, the merged one damaged: that one is only read, and kept before a
  // save as writes over it.
  ASSERT_TRUE(WriteBytes(path, whole));
  ASSERT_TRUE(WriteBytes(second, Joined(damaged)));
  viewer = OpenInTheViewer(path);
  ASSERT_NE(viewer, nullptr);
  windows.messages.clear();
  ASSERT_TRUE(frmAddRez::Merge(second));
  EXPECT_EQ(Messages(), QStringList{ShowMsgBoxM::KeyedText(QStringLiteral("RezFileDamaged"), second) + u' ' +
                                    ShowMsgBoxM::KeyedText(QStringLiteral("RezResultsLost"), QString())});
  windows.messages.clear();
  QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(windows.messages.isEmpty());
  EXPECT_TRUE(Kept().isEmpty());
  EXPECT_EQ(ReadBytes(second), Joined(damaged));
  windows.dialogPaths = {second};
  windows.answers = {6};
  MyMenuPressM::MyMenuPress(8, 5);
  const QStringList keptSecond =
      QDir(dir.Path()).entryList({QStringLiteral("7а-2.rez.damaged-*")}, QDir::Files | QDir::Hidden, QDir::Name);
  ASSERT_EQ(keptSecond.size(), 1);
  EXPECT_EQ(ReadBytes(dir.File(keptSecond[0])), Joined(damaged));
  ASSERT_EQ(ResultsFile::Read(second, ResultsFile::kModeOpen, saved, &report), 0);
  EXPECT_FALSE(report.Damaged);
  EXPECT_EQ(saved.Rows, ClassFile().Rows);
  viewer->RequestClose();
}

TEST_F(DamagedResults, AFileOfWhichNothingStandsIsLeftAsItIsWithoutAdviceToSave) {
  // The lines after the header replaced by bytes of no meaning, the password line among them.
  QByteArray noise = lines[0] + "\r\n";
  quint32 x = 51;
  for (int i = 0; i < 4000; ++i) {
    x = x * 1103515245u + 12345u;
    noise += static_cast<char>(x >> 24);
  }
  const QString path = dir.File(QStringLiteral("7а.rez"));
  ASSERT_TRUE(WriteBytes(path, noise));
  EXPECT_EQ(OpenInTheViewer(path), nullptr);
  EXPECT_EQ(windows.inputDialogs, 0) << "no password is asked";
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Файл «") + path +
                                    QStringLiteral("» повреждён: ни одного результата из него прочитать не удалось. Файл "
                                                   "оставлен как есть.")});
  EXPECT_EQ(ReadBytes(path), noise);
  EXPECT_TRUE(Kept().isEmpty());
}

TEST_F(DamagedResults, AFileWhosePasswordLineWasLostSaysItsAdviceHoldsOnlyIfThePasswordIsAccepted) {
  ResultsFileContent c = ClassFile();
  c.RezParol = QStringLiteral("учитель7");
  c.RezNoOpenBezPW = 0;
  QList<QByteArray> damaged = TextFile::Lines(ResultsFile::Serialize(c, u','));
  damaged.removeAt(kCount - 1);
  const QByteArray bytes = Joined(damaged);
  const QString path = dir.File(QStringLiteral("7а.rez"));
  ASSERT_TRUE(WriteBytes(path, bytes));
  windows.onInputDialog = [] {};
  frmRezultat *viewer = OpenInTheViewer(path);
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(Messages(), QStringList{ShowMsgBoxM::KeyedText(QStringLiteral("RezFileDamagedPassword"), path)});
  EXPECT_EQ(Results().lstAlfavit, c.Rows) << "every row stands";
  EXPECT_NE(Results().RezParol, c.RezParol) << "the count line was read as the password";
  // Locked until a password is accepted: the save writes nothing.
  QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_TRUE(Kept().isEmpty());
  viewer->RequestClose();
}

TEST_F(DamagedResults, AnOriginalThatCannotBeKeptIsNotOverwrittenAndSaveAsIsTheWayOn) {
  QList<QByteArray> damaged = lines;
  damaged.removeAt(RowLine(2));
  const QByteArray bytes = Joined(damaged);
  const QString path = dir.File(QStringLiteral("7а.rez"));
  ASSERT_TRUE(WriteBytes(path, bytes));
  frmRezultat *viewer = OpenInTheViewer(path);
  ASSERT_NE(viewer, nullptr);

  // The copy cannot be made: nothing is written, and the teacher is told.
  windows.messages.clear();
  AtomicFile::InjectFault(AtomicFile::Step::Open, ENOSPC);
  QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
  AtomicFile::ClearFault();
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_TRUE(windows.messages[0].text.startsWith(QStringLiteral("Файл «") + path +
                                                  QStringLiteral("» повреждён, а сохранить его без изменений под именем «") +
                                                  path + QStringLiteral(".damaged-")));
  EXPECT_TRUE(windows.messages[0].text.endsWith(
      QStringLiteral("» не удалось, поэтому он не перезаписан. Сохраните результаты под другим именем командой «Сохранить "
                     "как...».")))
      << windows.messages[0].text.toStdString();
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_TRUE(Kept().isEmpty());

  // The copy is made but the file cannot be written: the damaged file stays, without a copy.
  windows.messages.clear();
  AtomicFile::InjectFault(AtomicFile::Step::Rename, EACCES);
  QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
  AtomicFile::ClearFault();
  EXPECT_EQ(Messages(), QStringList{ShowMsgBoxM::KeyedText(QStringLiteral("FileZashita"), path)});
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_TRUE(Kept().isEmpty());

  // Save as writes the rows elsewhere and leaves the damaged file as it is.
  const QString other = dir.File(QStringLiteral("7а-копия.rez"));
  windows.dialogPaths = {other};
  windows.messages.clear();
  MyMenuPressM::MyMenuPress(8, 5);
  EXPECT_TRUE(windows.messages.isEmpty());
  EXPECT_EQ(ReadBytes(path), bytes);
  ResultsFileContent saved;
  ResultsReadReport report;
  ASSERT_EQ(ResultsFile::Read(other, ResultsFile::kModeOpen, saved, &report), 0);
  EXPECT_FALSE(report.Damaged);
  EXPECT_EQ(saved.Rows, RowsOf(ClassFile().Rows, {0, 1, 3, 4, 5}));
  viewer->RequestClose();
}

TEST_F(DamagedResults, AKeptCopyIsNeverWrittenOver) {
  const QString path = dir.File(QStringLiteral("7а.rez"));
  const QDateTime when(QDate(2026, 12, 17), QTime(9, 13, 0));
  ASSERT_TRUE(WriteBytes(path, "first"));
  QString first, second;
  ASSERT_EQ(SaveRezultatM::KeepDamaged(path, when, &first), 0);
  EXPECT_EQ(first, path + QStringLiteral(".damaged-20261217-091300"));
  ASSERT_TRUE(WriteBytes(path, "second"));
  ASSERT_EQ(SaveRezultatM::KeepDamaged(path, when, &second), 0);
  EXPECT_EQ(second, path + QStringLiteral(".damaged-20261217-091300-2"));
  EXPECT_EQ(ReadBytes(first), "first");
  EXPECT_EQ(ReadBytes(second), "second");
  // A file that went away since it was read leaves nothing to keep.
  ASSERT_TRUE(QFile::remove(path));
  QString none = QStringLiteral("x");
  EXPECT_EQ(SaveRezultatM::KeepDamaged(path, when, &none), 0);
  EXPECT_TRUE(none.isEmpty());
}

TEST_F(DamagedResults, CutInsideOrAfterTheBlocksTheLastNumbersAreThePartsAndALaterPupilGetsHisOwnRow) {
  struct Case {
    const char *what;
    qsizetype lines;  // of the class file that are left
    bool damaged;
    int blocks;
    int noOpenBezPW;
  };
  const QList<Case> cases = {
      {"cut ten lines into the first block", kBlocks + 10, true, 0, 0},
      {"cut inside the second block", kBlocks + kBlockLines + 7, true, 1, 0},
      {"cut right after the blocks, as the results server writes", kTrailer, false, 2, 0},
      // A lone number may be either of the two: the protection of a file without a password
      // is then in doubt.
      {"cut after the first of the last two numbers", kTrailer + 1, true, 2, 0},
      {"whole", kTrailer + 2, false, 2, 1},
  };
  const QString path = dir.File(QStringLiteral("7а.rez"));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (const QString &k : Kept()) ASSERT_TRUE(QFile::remove(dir.File(k)));
    const QByteArray bytes = Joined(lines.mid(0, c.lines));
    ASSERT_TRUE(WriteBytes(path, bytes));
    windows.messages.clear();
    frmRezultat *viewer = OpenInTheViewer(path);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(windows.messages.size(), c.damaged ? 1 : 0);
    EXPECT_EQ(Results().RezNoOpenBezPW, c.noOpenBezPW);
    EXPECT_EQ(Results().RezTestSdan, 0) << "no threshold of a block is taken for the pass mark";
    EXPECT_EQ(Results().RezProvTextKol(), c.blocks);
    QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Kept().size(), c.damaged ? 1 : 0);
    viewer->RequestClose();

    // The saved file, its last two numbers as they stand in its bytes.
    const QList<QByteArray> written = TextFile::Lines(ReadBytes(path));
    ASSERT_GE(written.size(), 2);
    EXPECT_EQ(written.mid(written.size() - 2), (QList<QByteArray>{NumberLine(c.noOpenBezPW), NumberLine(0)}));
    ResultsFileContent saved;
    ResultsReadReport report;
    ASSERT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, saved, &report), 0);
    EXPECT_FALSE(report.Damaged);
    EXPECT_EQ(saved.Rows, ClassFile().Rows);
    EXPECT_EQ(saved.Blocks.size(), static_cast<size_t>(c.blocks));

    // A pupil of the test, which has no pass mark, recorded into the saved file.
    ResultsState &s = Results();
    s.NameFileSaveRez = path;
    s.FIOUchenika = QStringLiteral("Жуков");
    s.OcenkaText = QStringLiteral(" 4");
    s.ProcentText = QStringLiteral("80");
    s.ProcentUspeha = 80;
    s.VremyaText = QStringLiteral("10:30:00");
    s.ProvTextOtveta.KolVoprosov = 0;
    windows.messages.clear();
    ASSERT_TRUE(AddRezultatM::AddRezultat()) << Messages().join(u'\n').toStdString();
    ASSERT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, saved, &report), 0);
    EXPECT_TRUE(saved.Rows.contains(QStringLiteral("Жуков") + kCell + QStringLiteral(" 4") + kCell + QStringLiteral("80") +
                                    kCell + AddDataM::AddData() + QStringLiteral(" / 10:30:00")))
        << saved.Rows.join(u'\n').toStdString();
  }
}

TEST_F(DamagedResults, RowsWhoseTypedAnswersWereLostAreExportedAsRecordedAndSettledInTheViewer) {
  const QString path = dir.File(QStringLiteral("7а.rez"));
  ASSERT_TRUE(WriteBytes(path, Joined(lines.mid(0, kBlocks + 10))));
  frmRezultat *viewer = OpenInTheViewer(path);
  ASSERT_NE(viewer, nullptr);
  ASSERT_EQ(Results().RezProvTextKol(), 0);

  // The workbook is written: the two rows whose answers were lost stand as recorded.
  const QString book = dir.File(QStringLiteral("7а.xlsx"));
  windows.dialogPaths = {book};
  windows.messages.clear();
  MyMenuPressM::MyMenuPress(8, 7);
  EXPECT_TRUE(windows.messages.isEmpty()) << Messages().join(u'\n').toStdString();
  const QJsonObject cells = ReadWorkbook(book);
  for (const auto &[address, text] : std::initializer_list<std::pair<const char *, QString>>{{"B5", QStringLiteral("Борисова")},
                                                                                             {"C5", QStringLiteral(" 3")},
                                                                                             {"D5", QStringLiteral("50")},
                                                                                             {"E5", QStringLiteral("14.12.2026")},
                                                                                             {"F5", QStringLiteral("10:11:12")},
                                                                                             {"B7", QStringLiteral("Григорьев")},
                                                                                             {"C7", QStringLiteral(" 3")}})
    EXPECT_EQ(cells.value(QLatin1String(address)).toString(), text) << address;

  // A pupil whose answers are there still waits for the teacher: the export is refused.
  Results().RezProvText.push_back(TypedAnswers(QStringLiteral("Борисова")));
  windows.dialogPaths = {book};
  windows.messages.clear();
  MyMenuPressM::MyMenuPress(8, 7);
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Необходимо проверить ответ(ы).")});
  Results().RezProvText.clear();

  // The teacher clicks each lost check link: it is removed, and the save writes the rows as recorded.
  const PageView &view = PageViews::Of(QStringLiteral("frmRezultat"));
  for (const QString &surname : {QStringLiteral("Борисова"), QStringLiteral("Григорьев")}) {
    windows.messages.clear();
    ASSERT_TRUE(PageClicker::Click(view, QStringLiteral("prov") + ResultRows::LinkCodes(surname)));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Информация для проверки не найдена")});
  }
  EXPECT_FALSE(viewer->Web()->LastHtml().contains(QStringLiteral("http://www.prov")));
  EXPECT_TRUE(Results().ViewerUnsaved);
  QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
  ResultsFileContent saved;
  ASSERT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, saved), 0);
  EXPECT_EQ(saved.Rows[1], Row(QStringLiteral("Борисова"), QStringLiteral(" 3"), QStringLiteral("50")));
  EXPECT_EQ(saved.Rows[3], Row(QStringLiteral("Григорьев"), QStringLiteral(" 3"), QStringLiteral("50")));
  viewer->RequestClose();
  EXPECT_EQ(frmRezultat::Current(), nullptr) << "saved: no question on closing";
}
