// Recording a pupil's result: the row, the sorted insert into the results file, refusals
// of a recorded surname and of another grading kind, placeholders, typed answers to mark,
// and the way through the results server for a file in the shared program folder.
#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "FaultPoints.h"
#include "RecordingWindows.h"
#include "ResultsLayouts.h"
#include "ResultsSamples.h"
#include "ServerSide.h"
#include "TestSupport.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "controls/usrWeb.h"
#include "engine/AddDataM.h"
#include "platform/AppTimer.h"
#include "platform/Cp1251.h"
#include "platform/NumberText.h"
#include "results/AddRezultatM.h"
#include "results/FoundFIOm.h"
#include "results/OpenRezultatM.h"
#include "results/ResultsClient.h"
#include "results/frmRezultat.h"

namespace {
const QString kRecorded = QStringLiteral("Ваша фамилия найдена в базе данных.\r\nРезультаты теста сохранены не будут.");
// Follows the message that gives the reason, so a refused recording usually leaves two messages. A
// result text of a lone dash is the exception tested below: there only the reason is shown.
const QString kNotRecorded = QStringLiteral(
    "Ваш результат не записан. Чтобы записать его, нажмите на этой странице «Сохранить результат» и выберите тот же файл "
    "результатов или другой.");

// Joins the cells with kCell and leaves the last one open, as rows stand in the file. The fixed
// date and time keep a row that was already in the file distinct from one recorded during a test,
// whose last cell ends in 10:11:12.
QString RecordedRow(const QString &surname, const QString &grade, const QString &percent) {
  return surname + kCell + grade + kCell + percent + kCell + QStringLiteral("14.12.2026 / 10:00:00");
}

// Each test starts from a file of four rows and a state that describes one finished run with grade
// 4. A test that wants another file changes content and calls WriteFile again. WriteFile and
// ReadBack follow the member file, while the recording follows NameFileSaveRez, so a test that
// moves the file must set both.
class Recording : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected messages and verdicts are Russian, and the test that switches the texts to
    // English does not switch them back itself.
    LaguageRuM::LaguageRu();
    Shell().AppPath = program.Path();
    file = program.File(QStringLiteral("7a.rez"));
    content.RezNameTest = QStringLiteral("Физика");
    // The rows are already sorted, so the place of a new name is known in advance. The last
    // surname is the third with one letter added, which exposes a search that matches only the
    // beginning of a name.
    content.Rows = {RecordedRow(QStringLiteral("Антонов"), QStringLiteral(" 5"), QStringLiteral("100")),
                    RecordedRow(QStringLiteral("Иванов"), QStringLiteral(" 3"), QStringLiteral("50")),
                    ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0),
                    ResultRows::Placeholder(QStringLiteral("Петрова"), 0, 0)};
    WriteFile();
    ResultsState &s = Results();
    s.NameFileSaveRez = file;
    s.OcenkaText = QStringLiteral(" 4");
    // The text and the number are set separately because rows use both: with digits or letters the
    // cell repeats this text, 66,66, and the number 66.66666 serves the comparison with the pass
    // mark. Under point grading the cell is made from the number.
    s.ProcentText = QStringLiteral("66,66");
    s.ProcentUspeha = 66.66666f;
    s.VremyaText = QStringLiteral("10:11:12");
  }
  // A fatal assertion ends only this function, so the calling test goes on after a failed write.
  void WriteFile() { ASSERT_EQ(ResultsFile::Write(file, content), 0); }
  // The check is non-fatal because a fatal assertion cannot stand in a function that returns a
  // value.
  ResultsFileContent ReadBack() const {
    ResultsFileContent c;
    EXPECT_EQ(ResultsFile::Read(file, 0, c), 0);
    return c;
  }
  // The last cell of an expected row: the date comes from AddData at the moment of the check, the
  // time from the VremyaText that SetUp stored.
  QString When() const { return AddDataM::AddData() + QStringLiteral(" / 10:11:12"); }

  RecordingWindows windows;
  TempFolder program;
  QString file;
  ResultsFileContent content;
};
}  // namespace

// Runs ResultRow alone, without a file, over the combinations that change the middle cells. A pass
// mark of 0 adds no verdict, and a percent equal to the mark passes: 60 against 60 gives the
// passed text, 66.66666 against 70 the failed one. Under point grading the grade cell is missing
// and 7.5 is printed with the regional separator, followed by the verdict. A dash text stays a
// bare dash, without verdict or link, and types 1 and 3 show just their text.
TEST_F(Recording, RowForEveryKindOfResult) {
  ResultsState &s = Results();
  s.FIOUchenika = QStringLiteral("Ab");
  // The field expected holds only what stands between the surname and the date, with the inner
  // cell separator where there are two cells. The field link is the argument of ResultRow, which
  // asks for the link but does not force it: the dash row and the type 1 row pass true and get
  // none.
  struct Case {
    int typ, tip, testSdan;
    float percent;
    QString procentText;
    bool link;
    QString expected;
  } cases[] = {
      {0, 0, 0, 66.66666f, QStringLiteral("66,66"), false, QStringLiteral(" 4") + kCell + QStringLiteral("66,66")},
      {0, 0, 60, 60, QStringLiteral("60"), false, QStringLiteral(" 4 Тест сдан") + kCell + QStringLiteral("60")},
      {0, 1, 70, 66.66666f, QStringLiteral("66,66"), false, QStringLiteral(" 4 Тест не сдан") + kCell + QStringLiteral("66,66")},
      {2, 0, 0, 50, QStringLiteral("50"), true,
       QStringLiteral(" 4 <a class='lnk' href='http://www.prov065098'>Проверить ответ(ы)</a>") + kCell + QStringLiteral("50")},
      {0, 2, 0, 7, QStringLiteral("7"), false, QStringLiteral("7")},
      {0, 2, 5, 7.5f, QStringLiteral("7.5"), false,
       NumberText::Single(7.5f, NumberText::RegionalSeparator()) + QStringLiteral(" Тест сдан")},
      {0, 2, 5, 9, QStringLiteral("-"), true, QStringLiteral("-")},
      {1, 0, 60, 12, QStringLiteral("12"), true, QStringLiteral("12")},
      {3, 0, 0, 0, QStringLiteral("ABC"), false, QStringLiteral("ABC")},
  };
  for (const Case &c : cases) {
    s.RezTypTesta = c.typ;
    s.RezTipOcenok = c.tip;
    s.RezTestSdan = c.testSdan;
    s.ProcentUspeha = c.percent;
    s.ProcentText = c.procentText;
    EXPECT_EQ(AddRezultatM::ResultRow(c.link), QStringLiteral("Ab") + kCell + c.expected + kCell + When())
        << c.expected.toStdString();
  }
  // The grade text is still the 4 from SetUp, and each field the loop changed and this row depends
  // on is set again. This is the one row with both a verdict and a link, so it fixes their order
  // inside the cell: grade, verdict, link.
  Shell().NmJazik = 1;
  LaguageEnM::LaguageEn();
  s.RezTypTesta = 0;
  s.RezTipOcenok = 0;
  s.RezTestSdan = 60;
  s.ProcentText = QStringLiteral("100");
  s.ProcentUspeha = 100;
  EXPECT_EQ(AddRezultatM::ResultRow(true),
            QStringLiteral("Ab") + kCell +
                QStringLiteral(" 4 Test is handed over <a class='lnk' href='http://www.prov065098'>Check the answer(s)</a>") +
                kCell + QStringLiteral("100") + kCell + When());
}

// The surname is typed in lower case and still lands at index 1, between the two recorded rows,
// because the order ignores case. The row itself keeps the spelling as typed, and the old second
// row moves to index 2.
TEST_F(Recording, RowGoesToItsSortedPlaceInTheFile) {
  Results().FIOUchenika = QStringLiteral("борисов");
  EXPECT_TRUE(AddRezultatM::AddRezultat());
  const ResultsFileContent c = ReadBack();
  ASSERT_EQ(c.Rows.size(), 5);
  EXPECT_EQ(c.Rows[1],
            QStringLiteral("борисов") + kCell + QStringLiteral(" 4") + kCell + QStringLiteral("66,66") + kCell + When());
  EXPECT_EQ(c.Rows[0], content.Rows[0]);
  EXPECT_EQ(c.Rows[2], content.Rows[1]);
  EXPECT_TRUE(windows.messages.isEmpty());
}

TEST_F(Recording, SurnameWithAResultIsRefusedWhateverItsCase) {
  const QByteArray before = ReadBytes(file);
  // Lower case, upper case and a leading space all name the pupil who already has a result. The
  // messages are cleared on each pass so that the count of two belongs to one attempt.
  for (const char16_t *name : {u"иванов", u"ИВАНОВ", u" Иванов"}) {
    windows.messages.clear();
    Results().FIOUchenika = QString::fromUtf16(name);
    EXPECT_FALSE(AddRezultatM::AddRezultat());
    ASSERT_EQ(windows.messages.size(), 2);
    EXPECT_EQ(windows.messages[0].text, kRecorded);
    EXPECT_EQ(windows.messages[1].text, kNotRecorded);
    EXPECT_EQ(ReadBytes(file), before);
  }
  // The name is the beginning of a recorded surname. It must count as new and add a fifth row, so
  // surnames are compared whole.
  Results().FIOUchenika = QStringLiteral("Иван");
  EXPECT_TRUE(AddRezultatM::AddRezultat()) << "a shorter name is another pupil";
  EXPECT_EQ(ReadBack().Rows.size(), 5);
}

TEST_F(Recording, OnlyThatPupilsPlaceholderIsReplaced) {
  Results().FIOUchenika = QStringLiteral("петров");
  EXPECT_TRUE(AddRezultatM::AddRezultat());
  ResultsFileContent c = ReadBack();
  // The number of rows stays four: the placeholder goes and the result stands in its place, in the
  // pupil's own spelling. The last row, whose surname is one letter longer, must remain a
  // placeholder.
  EXPECT_EQ(c.Rows, (QStringList{content.Rows[0], content.Rows[1],
                                 QStringLiteral("петров") + kCell + QStringLiteral(" 4") + kCell + QStringLiteral("66,66") +
                                     kCell + When(),
                                 content.Rows[3]}));
  EXPECT_TRUE(windows.messages.isEmpty());

  // Now the pupil has a result: a second attempt is refused.
  EXPECT_FALSE(AddRezultatM::AddRezultat());
  EXPECT_EQ(windows.messages.size(), 2);

  // After a merge a placeholder and a result of one pupil may stand together.
  content.Rows = ReadBack().Rows;
  // The placeholder is appended after the result of the same pupil. The search must not stop at
  // the placeholder and replace it: a result anywhere in the list decides, and the file stays byte
  // for byte the same.
  content.Rows.append(ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0));
  WriteFile();
  const QByteArray merged = ReadBytes(file);
  EXPECT_FALSE(AddRezultatM::AddRezultat());
  EXPECT_EQ(ReadBytes(file), merged);
}

// In a points file a listed pupil's row of two dash cells, and one of three that an
// earlier import left, both give way to the pupil's result row of points and date.
TEST_F(Recording, APupilTakesThePlaceOfHisPlaceholderInAPointsFile) {
  const QString antonov =
      QStringLiteral("Антонов") + kCell + QStringLiteral("9") + kCell + QStringLiteral("14.12.2026 / 10:00:00");
  // The third argument is the grading kind: 0 gives three dash cells and 2 gives two, for points
  // and date. With 0 this row has one cell more than its neighbours in a points file.
  const QString threeDashes = ResultRows::Placeholder(QStringLiteral("Петрова"), 0, 0);
  content.RezTipOcenok = 2;
  content.Rows = {antonov, ResultRows::Placeholder(QStringLiteral("Петров"), 0, 2), threeDashes,
                  ResultRows::Placeholder(QStringLiteral("Сидоров"), 0, 2)};
  WriteFile();
  // The test's grading kind has to agree with the file's, or the recording would be refused before
  // it looked for a placeholder.
  TheTest().TipOcenok = 2;
  ResultsState &s = Results();
  // ProcentText still holds 66,66 from SetUp, so the 7 in the expected rows shows that points are
  // taken from the number.
  s.ProcentUspeha = 7;
  for (const char16_t *pupil : {u"Петров", u"Петрова"}) {
    s.FIOUchenika = QString::fromUtf16(pupil);
    EXPECT_TRUE(AddRezultatM::AddRezultat());
  }
  EXPECT_TRUE(windows.messages.isEmpty());
  const ResultsLines back = ResultsByLines(file);
  EXPECT_EQ(back.fault, QString());
  EXPECT_EQ(back.rows, (QStringList{antonov, QStringLiteral("Петров") + kCell + QStringLiteral("7") + kCell + When(),
                                    QStringLiteral("Петрова") + kCell + QStringLiteral("7") + kCell + When(),
                                    ResultRows::Placeholder(QStringLiteral("Сидоров"), 0, 2)}));
  for (const QString &row : back.rows) EXPECT_EQ(ShownCells(row).size(), 3) << "surname, points, date: " << row.toStdString();
}

// The kinds 0 and 1 may share a file in either direction, while 2 goes only with 2. The table
// therefore holds each mixed pair with 2 in both orders, and the pairs that must be accepted.
TEST_F(Recording, PointsAndDigitsOrLettersDoNotMix) {
  struct Case {
    int fileTip, testTip;
    bool recorded;
  } cases[] = {{2, 0, false}, {2, 1, false}, {0, 2, false}, {1, 2, false}, {2, 2, true}, {1, 0, true}, {0, 1, true}};
  for (const Case &c : cases) {
    content.RezTipOcenok = c.fileTip;
    // Writing the file afresh also removes the row recorded on the previous pass. Otherwise the
    // same surname would be refused as already recorded, whatever the grading kinds.
    WriteFile();
    TheTest().TipOcenok = c.testTip;
    windows.messages.clear();
    Results().FIOUchenika = QStringLiteral("Сидоров");
    EXPECT_EQ(AddRezultatM::AddRezultat(), c.recorded) << c.fileTip << " " << c.testTip;
    if (c.recorded) {
      EXPECT_TRUE(windows.messages.isEmpty());
    } else {
      ASSERT_EQ(windows.messages.size(), 2);
      EXPECT_EQ(windows.messages[0].text, QStringLiteral("Сохранить результат не возможно - не совпадает тип оценок"));
      EXPECT_EQ(windows.messages[1].text, kNotRecorded);
      EXPECT_EQ(ReadBack().Rows, content.Rows);
    }
  }
}

TEST_F(Recording, TypedAnswersGoWithTheirRowOnce) {
  ResultsState &s = Results();
  clsProvTextOtveta &p = s.ProvTextOtveta;
  p.KolVoprosov = 1;
  p.xKolOcenok = -1;
  p.xKSelWpr = 3;
  // Start makes room according to KolVoprosov and empties the record, so the count is set before
  // it and the texts are added after it.
  p.Start();
  p.AddVopros(1, QStringLiteral("Столица?"));
  p.AddTextovyjOtvet(1, QStringLiteral("Париж"));
  p.AddOtvetUchenika(1, QStringLiteral("париж"));
  s.FIOUchenika = QStringLiteral("Ab");
  ASSERT_TRUE(AddRezultatM::AddRezultat());
  // A successful recording empties the record of typed answers. Without this the next pupil's row
  // would get a link and a second block would be written.
  EXPECT_EQ(s.ProvTextOtveta.KolVoprosov, 0);
  ResultsFileContent c = ReadBack();
  ASSERT_EQ(c.Blocks.size(), 1u);
  // The record was filled without a surname; the recording puts in the pupil's, which ties the
  // block to its row.
  EXPECT_EQ(c.Blocks[0].xFIOUchenika, QStringLiteral("Ab"));
  EXPECT_EQ(c.Blocks[0].ListOtvetUchenika(1), QStringLiteral("париж"));
  EXPECT_TRUE(c.Rows.last().startsWith(QStringLiteral("Ab</td>"))) << "Latin after Cyrillic";
  EXPECT_TRUE(c.Rows.last().contains(QStringLiteral("http://www.prov065098")));

  s.FIOUchenika = QStringLiteral("Борисов");
  ASSERT_TRUE(AddRezultatM::AddRezultat());
  c = ReadBack();
  EXPECT_EQ(c.Blocks.size(), 1u) << "the answers are written once, with their own pupil";
  ASSERT_TRUE(c.Rows[1].startsWith(QStringLiteral("Борисов</td>")));
  EXPECT_FALSE(c.Rows[1].contains(QStringLiteral("prov")));
}

TEST_F(Recording, AFileOfTheServersLayoutOpensInTheViewerAndTakesALocalResult) {
  // As the results server of earlier classes wrote it: version 3, ending right after the blocks.
  content.RezNoOpenBezPW = 0;
  // The server's layout has no place for the last two numbers, so both are 0 here and the content
  // compares equal to what is read back.
  content.RezTestSdan = 0;
  content.Blocks = {OneTypedAnswer(QStringLiteral("Иванов"), QStringLiteral("Столица?"))};
  const QByteArray bytes = ServerLayout(ResultsFile::Serialize(content, u','));
  ASSERT_TRUE(WriteBytes(file, bytes));

  Shell().FormMode = -1;
  Results().NameFileRez = file;
  // The file is loaded into the results state first, and the viewer is then opened over that
  // state.
  ASSERT_EQ(OpenRezultatM::OpenRezultat(file, 0), 0);
  frmRezultat::Open(QString());
  ASSERT_NE(frmRezultat::Current(), nullptr);
  EXPECT_TRUE(windows.messages.isEmpty()) << windows.messages.value(0).text.toStdString();
  const QString page = frmRezultat::Current()->Web()->LastHtml();
  for (const char16_t *pupil : {u"Антонов", u"Иванов", u"Петрова"}) EXPECT_TRUE(page.contains(QString::fromUtf16(pupil)));
  EXPECT_EQ(Results().RezProvTextKol(), 1);
  frmRezultat::Current()->RequestClose();
  EXPECT_EQ(ReadBytes(file), bytes) << "opening writes nothing";

  Results().FIOUchenika = QStringLiteral("Борисов");
  ASSERT_TRUE(AddRezultatM::AddRezultat());
  EXPECT_TRUE(windows.messages.isEmpty()) << windows.messages.value(0).text.toStdString();
  ResultsFileContent expected = content;
  // The expected list is built with the same Insert, and the fixed date of RecordedRow is
  // exchanged for that of the recording.
  ResultRows::Insert(expected.Rows, RecordedRow(QStringLiteral("Борисов"), QStringLiteral(" 4"), QStringLiteral("66,66"))
                                        .replace(QStringLiteral("14.12.2026 / 10:00:00"), When()));
  const ResultsFileContent back = ReadIntact(file);
  EXPECT_EQ(back.Rows, expected.Rows);
  ASSERT_EQ(back.Blocks.size(), 1u) << "the typed answers waiting in the file stay";
  EXPECT_EQ(back.Blocks[0].ListVopros(1), QStringLiteral("Столица?"));
  EXPECT_EQ(back.RezNameTest, content.RezNameTest);
}

TEST_F(Recording, FailuresLeaveTheFileAsItWas) {
  Results().FIOUchenika = QStringLiteral("Борисов");
  const QByteArray before = ReadBytes(file);
  // The callback runs once for each failing step and answers whether the recording failed. Inside
  // it the messages are read with value(), which gives an empty entry when one is missing, and the
  // checks are non-fatal because the callback returns a value.
  FaultPoints::ExpectEveryStepKeepsTheOldFile(file, [&](const FaultPoints::Point &p) {
    windows.messages.clear();
    const bool failed = !AddRezultatM::AddRezultat();
    EXPECT_EQ(windows.messages.size(), 2);
    EXPECT_EQ(windows.messages.value(0).text, FaultPoints::SaveMessage(file, p.number));
    EXPECT_EQ(windows.messages.value(1).text, kNotRecorded);
    return failed;
  });
  EXPECT_EQ(ReadBytes(file), before);

  windows.messages.clear();
  // Recording adds to a file that exists. A path without a file is refused with its own message,
  // before the general one.
  Results().NameFileSaveRez = program.File(QStringLiteral("gone.rez"));
  EXPECT_FALSE(AddRezultatM::AddRezultat());
  ASSERT_EQ(windows.messages.size(), 2);
  EXPECT_EQ(windows.messages[0].text,
            QStringLiteral("Файл «") + program.File(QStringLiteral("gone.rez")) + QStringLiteral("» не найден."));
  EXPECT_EQ(windows.messages[1].text, kNotRecorded);
}

TEST_F(Recording, AFileThatCannotTakeTheRowIsToldInThePupilsWordsAndKeptAsItIs) {
  // Cut inside its rows, as a damaged copy or a broken disk leaves it.
  const QByteArray damaged = WithoutLastLines(ReadBytes(file), 10);
  ASSERT_TRUE(WriteBytes(file, damaged));
  Results().FIOUchenika = QStringLiteral("Борисов");
  EXPECT_FALSE(AddRezultatM::AddRezultat());
  EXPECT_EQ(windows.messages.size(), 2);
  EXPECT_EQ(windows.messages.value(0).text,
            QStringLiteral("Файл «") + file +
                QStringLiteral("» повреждён, и ваш результат в него записать нельзя. Выберите другой файл результатов или "
                               "скажите об этом учителю."));
  EXPECT_EQ(windows.messages.value(1).text, kNotRecorded);
  EXPECT_EQ(ReadBytes(file), damaged);

  // The dash row of a run that was broken off has no end page to record it from.
  windows.messages.clear();
  Results().ProcentText = QStringLiteral("-");
  EXPECT_FALSE(AddRezultatM::AddRezultat());
  EXPECT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(ReadBytes(file), damaged);
}

TEST_F(Recording, AFullFileTakesOnlyTheRowOfAPupilListedInIt) {
  // One row less than the limit plus one placeholder makes exactly kMaxRows, 32767. A new pupil
  // would be row 32768 and is refused; replacing the placeholder leaves the count as it is and is
  // allowed.
  content.Rows = ManyResultRows(ResultsFile::kMaxRows - 1);
  ResultRows::Insert(content.Rows, ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0));
  WriteFile();
  const QByteArray full = ReadBytes(file);
  Results().FIOUchenika = QStringLiteral("Борисов");
  EXPECT_FALSE(AddRezultatM::AddRezultat());
  ASSERT_EQ(windows.messages.size(), 2);
  EXPECT_EQ(windows.messages[0].text,
            QStringLiteral("В файле «") + file +
                QStringLiteral("» уже 32767 результатов, больше он не вмещает, и ваш результат в него записать нельзя. "
                               "Выберите другой файл результатов."));
  EXPECT_EQ(windows.messages[1].text, kNotRecorded);
  EXPECT_EQ(ReadBytes(file), full);

  windows.messages.clear();
  Results().FIOUchenika = QStringLiteral("Петров");
  EXPECT_TRUE(AddRezultatM::AddRezultat()) << "the listed pupil's row takes the place kept for it";
  EXPECT_TRUE(windows.messages.isEmpty());
  const ResultsFileContent back = ReadIntact(file);
  EXPECT_EQ(back.Rows.size(), ResultsFile::kMaxRows);
  EXPECT_TRUE(back.Rows.contains(QStringLiteral("Петров") + kCell + QStringLiteral(" 4") + kCell + QStringLiteral("66,66") +
                                 kCell + When()));
}

TEST_F(Recording, NetworkModeSendsAFileOfTheProgramFolderToTheServer) {
  ASSERT_TRUE(QDir().mkpath(program.File(QStringLiteral("Результаты"))));
  file = program.File(QStringLiteral("Результаты/7a.rez"));
  WriteFile();
  const QByteArray before = ReadBytes(file);
  ServerSide server;
  const QString expectedRow =
      QStringLiteral("Ab") + kCell + QStringLiteral(" 4") + kCell + QStringLiteral("66,66") + kCell + When();
  // The request holds the command, the path relative to the program folder and the finished row,
  // separated by bars and encoded in code page 1251. The server side answers only when the bytes
  // received equal this.
  const QByteArray expected = Cp1251::Encode(QStringLiteral("SaveRez|Результаты/7a.rez|") + expectedRow);
  server.answer = [&](const QByteArray &r) { return r == expected ? QByteArray("OK|") : QByteArray(); };
  // The port must be set before the recording, which opens the connection.
  ResultsClient::SetServerPortForTesting(server.Port());
  Shell().NetworkRun = 1;
  Shell().ServerIP = QStringLiteral("127.0.0.1");
  ResultsState &s = Results();
  s.NameFileSaveRez = file;
  s.FIOUchenika = QStringLiteral("Ab");
  s.ProvTextOtveta.KolVoprosov = 1;  // typed answers stay behind: the row has no link
  EXPECT_TRUE(AddRezultatM::AddRezultat());
  EXPECT_EQ(server.received, expected);
  EXPECT_TRUE(s.lstAlfavit.isEmpty());
  EXPECT_EQ(ReadBytes(file), before) << "the server writes the file";
  EXPECT_EQ(Shell().FormMode, 1);

  // A file outside the program folder is written here, in network mode too.
  TempFolder elsewhere;
  file = elsewhere.File(QStringLiteral("7a.rez"));
  WriteFile();
  s.NameFileSaveRez = file;
  s.FIOUchenika = QStringLiteral("Борисов");
  EXPECT_TRUE(AddRezultatM::AddRezultat());
  EXPECT_EQ(ReadBack().Rows.size(), 5);
  // The count covers both recordings: the one connection belongs to the first, so the file
  // elsewhere was written without asking the server.
  EXPECT_EQ(server.connections, 1);
}

TEST_F(Recording, ARowTheServerDoesNotTakeIsToldAsNotRecorded) {
  ASSERT_TRUE(QDir().mkpath(program.File(QStringLiteral("Результаты"))));
  file = program.File(QStringLiteral("Результаты/7a.rez"));
  WriteFile();
  const QByteArray before = ReadBytes(file);
  Shell().NetworkRun = 1;
  Shell().ServerIP = QStringLiteral("127.0.0.1");
  Results().NameFileSaveRez = file;
  Results().FIOUchenika = QStringLiteral("Ab");
  struct Case {
    const char *what;
    QString answer;  // empty: none comes
    QString says;
  } cases[] = {
      {"an error answer", QStringLiteral("SaveFileErr|Результаты/7a.rez|61"),
       QStringLiteral("Результат тестирования не сохранён.")},
      {"no answer", QString(), QStringLiteral("Нет ответа от сервера.\r\nРезультат тестирования, возможно, не сохранён.")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ServerSide server;
    bool waited = false;
    server.answer = [&](const QByteArray &received) {
      // The request ends with the row's date and time. Until these have arrived the server side
      // returns an empty array, which sends nothing.
      if (!received.endsWith(Cp1251::Encode(When()))) return QByteArray();
      // The client's fifteen ticks pass while it waits.
      if (c.answer.isEmpty() && !std::exchange(waited, true))
        QTimer::singleShot(0, [] {
          for (int i = 0; i < ResultsClient::kTicks; ++i) AppTimer::FireByName(ResultsClient::TimerName());
        });
      return Cp1251::Encode(c.answer);
    };
    ResultsClient::SetServerPortForTesting(server.Port());
    windows.messages.clear();
    EXPECT_FALSE(AddRezultatM::AddRezultat());
    // An error answer brings one message more than silence does. The checks therefore count from
    // the end: the reason stands last but one and the general message last.
    ASSERT_EQ(windows.messages.size(), c.answer.isEmpty() ? 2 : 3);
    EXPECT_EQ(windows.messages[windows.messages.size() - 2].text, c.says);
    EXPECT_EQ(windows.messages.last().text, kNotRecorded);
    EXPECT_EQ(ReadBytes(file), before);
  }
}

TEST(ServerPath, RelativeToTheProgramFolder) {
  TempFolder program;
  Shell().AppPath = program.Path();
  ASSERT_TRUE(WriteBytes(program.File(QStringLiteral("a/b.rez")), "x"));
  ASSERT_TRUE(WriteBytes(program.File(QStringLiteral("c.rez")), "x"));
  EXPECT_EQ(AddRezultatM::ServerPath(program.File(QStringLiteral("a/b.rez"))), QStringLiteral("a/b.rez"));
  EXPECT_EQ(AddRezultatM::ServerPath(program.File(QStringLiteral("a/../c.rez"))), QStringLiteral("c.rez"));
  TempFolder other;
  ASSERT_TRUE(WriteBytes(other.File(QStringLiteral("d.rez")), "x"));
  EXPECT_EQ(AddRezultatM::ServerPath(other.File(QStringLiteral("d.rez"))), QString());
  EXPECT_EQ(AddRezultatM::ServerPath(program.File(QStringLiteral("none.rez"))), QString());
}

// All modes ignore case and compare whole surnames. Mode 2 only looks, and finds placeholders too,
// without a message. Mode 0 passes over a placeholder and keeps it, but answers the index of a
// real result and shows the refusal. Mode 1 removes the placeholder and answers -1, so the caller
// may insert the result as a new row.
TEST(FoundFIO, ModesOverTheRows) {
  RecordingWindows windows;
  ResultsState &s = Results();
  s.lstAlfavit = {RecordedRow(QStringLiteral("Антонов"), QStringLiteral(" 5"), QStringLiteral("100")),
                  ResultRows::Placeholder(QStringLiteral("Петров"), 1, 0)};
  EXPECT_EQ(FoundFIOm::FoundFIO(QStringLiteral("петров"), 2), 1);
  EXPECT_EQ(FoundFIOm::FoundFIO(QStringLiteral("петров"), 0), -1);
  EXPECT_EQ(s.lstAlfavit.size(), 2) << "mode 0 keeps the placeholder";
  EXPECT_EQ(FoundFIOm::FoundFIO(QStringLiteral("Антон"), 2), -1);
  EXPECT_TRUE(windows.messages.isEmpty());
  EXPECT_EQ(FoundFIOm::FoundFIO(QStringLiteral("АНТОНОВ"), 0), 0);
  EXPECT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(FoundFIOm::FoundFIO(QStringLiteral("Петров"), 1), -1);
  EXPECT_EQ(s.lstAlfavit.size(), 1);
}
