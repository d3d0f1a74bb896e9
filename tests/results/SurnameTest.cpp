// Before a test: choosing the results file and the surname, typed or picked from the
// listed pupils; and a teacher listing the pupils from a text file of surnames.
#include <gtest/gtest.h>

#include "RecordingViewer.h"
#include "RecordingWindows.h"
#include "ResultsLayouts.h"
#include "ResultsSamples.h"
#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "platform/Cp1251.h"
#include "results/AddFamiliiDialogM.h"
#include "results/SaveRezultatM.h"
#include "results/ShowTablicaRezM.h"
#include "results/VvodFIOm.h"

namespace {
const QString kIvanov = QStringLiteral("Иванов") + kCell + QStringLiteral(" 3") + kCell + QStringLiteral("50") + kCell +
                        QStringLiteral("14.12.2026 / 10:00:00");

class Surnames : public ::testing::Test {
 protected:
  void SetUp() override {
    LaguageRuM::LaguageRu();
    file = dir.File(QStringLiteral("7a.rez"));
    content.RezNameTest = QStringLiteral("Физика");
    content.RezParol = QStringLiteral("qwe");
    content.Rows = {kIvanov};
    ASSERT_EQ(ResultsFile::Write(file, content), 0);
    windows.onFileBrowser = [this] {
      Results().NameFileSaveRez = file;
      Shell().FormMode = 0;
    };
  }
  void AddPlaceholder(const QString &surname) {
    content.Rows.append(ResultRows::Placeholder(surname, 0, 0));
    ASSERT_EQ(ResultsFile::Write(file, content), 0);
  }

  RecordingWindows windows;
  TempFolder dir;
  QString file;
  ResultsFileContent content;
};
}  // namespace

TEST_F(Surnames, FileWithoutListedPupilsGoesToTheInputDialog) {
  int modeSeen = 0;
  windows.onInputDialog = [&] {
    modeSeen = Shell().FormMode;
    EXPECT_EQ(VvodFIOm::AcceptSurname(QStringLiteral("Борисов"), nullptr), VvodFIOm::SurnameCheck::Accepted);
    Shell().FormMode = 0;
  };
  Results().RezProvText.resize(2);
  EXPECT_TRUE(VvodFIOm::VvodFIO());
  EXPECT_EQ(modeSeen, -2);
  EXPECT_EQ(windows.fioLists, 0);
  EXPECT_EQ(Results().FIOUchenika, QStringLiteral("Борисов"));
  EXPECT_EQ(Results().lstAlfavit, QStringList{kIvanov});
  EXPECT_EQ(Results().RezParol, QStringLiteral("qwe"));
  EXPECT_EQ(Results().RezProvTextKol(), 0) << "only the header and the rows are read, and nothing held before is kept";

  windows.onInputDialog = nullptr;
  EXPECT_FALSE(VvodFIOm::VvodFIO()) << "a cancelled surname";
}

TEST_F(Surnames, ListedPupilsArePickedFromTheList) {
  AddPlaceholder(QStringLiteral("Петров"));
  AddPlaceholder(QStringLiteral("Антонова"));
  QStringList shown;
  windows.onFIOList = [&] {
    EXPECT_EQ(Shell().FormMode, 0);
    shown = VvodFIOm::PlaceholderSurnames();
    if (VvodFIOm::AcceptSurname(QStringLiteral("Петров"), nullptr) == VvodFIOm::SurnameCheck::Accepted) Shell().FormMode = -1;
  };
  EXPECT_TRUE(VvodFIOm::VvodFIO());
  EXPECT_EQ(shown, (QStringList{QStringLiteral("Антонова"), QStringLiteral("Петров")}));
  EXPECT_EQ(Results().FIOUchenika, QStringLiteral("Петров"));
  EXPECT_EQ(windows.inputDialogs, 0);

  windows.onFIOList = nullptr;
  EXPECT_FALSE(VvodFIOm::VvodFIO()) << "a cancelled pick list";
}

TEST_F(Surnames, CancelledOrUnreadableFileStops) {
  windows.onFileBrowser = nullptr;
  EXPECT_FALSE(VvodFIOm::VvodFIO());
  // The unreadable file is told, and the browser comes again: the pupil cancels it.
  windows.onFileBrowser = [this] {
    if (windows.fileBrowsers > 1) return;
    Results().NameFileSaveRez = dir.File(QStringLiteral("gone.rez"));
    Shell().FormMode = 0;
  };
  windows.fileBrowsers = 0;
  EXPECT_FALSE(VvodFIOm::VvodFIO());
  EXPECT_EQ(windows.fileBrowsers, 2);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text,
            QStringLiteral("Файл «") + dir.File(QStringLiteral("gone.rez")) + QStringLiteral("» не найден."));
  EXPECT_EQ(windows.inputDialogs + windows.fioLists, 0);
}

// Each refusal comes before any surname is asked; the browser comes again, and another
// file takes the pupil.
TEST_F(Surnames, AFileThatCannotTakeThePupilsRowIsRefusedAndAnotherOneChosen) {
  const QString other = dir.File(QStringLiteral("7b.rez"));
  ASSERT_EQ(ResultsFile::Write(other, content), 0);
  const QByteArray intact = ReadBytes(file);
  struct Case {
    const char *what;
    std::function<void()> make;
    QString says;
  } cases[] = {
      {"damaged", [&] { ASSERT_TRUE(WriteBytes(file, WithoutLastLines(intact, 7))); },
       QStringLiteral("Файл «") + file +
           QStringLiteral("» повреждён, и ваш результат в него записать нельзя. Выберите другой файл результатов или скажите "
                          "об этом учителю.")},
      {"full",
       [&] {
         ResultsFileContent full = content;
         full.Rows = ManyResultRows(ResultsFile::kMaxRows);
         ASSERT_EQ(ResultsFile::Write(file, full), 0);
       },
       QStringLiteral("В файле «") + file +
           QStringLiteral("» уже 32767 результатов, больше он не вмещает, и ваш результат в него записать нельзя. Выберите "
                          "другой файл результатов.")},
      {"another grading kind",
       [&] {
         ResultsFileContent points = content;
         points.RezTipOcenok = 2;
         ASSERT_EQ(ResultsFile::Write(file, points), 0);
       },
       QStringLiteral("Сохранить результат не возможно - не совпадает тип оценок")},
  };
  TheTest().TipOcenok = 0;
  windows.onInputDialog = [] {
    if (VvodFIOm::AcceptSurname(QStringLiteral("Борисов"), nullptr) == VvodFIOm::SurnameCheck::Accepted) Shell().FormMode = 0;
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    for (const bool chooseAnother : {false, true}) {
      windows.messages.clear();
      windows.fileBrowsers = windows.inputDialogs = 0;
      windows.onFileBrowser = [&] {
        if (windows.fileBrowsers > 1 && !chooseAnother) return;
        Results().NameFileSaveRez = windows.fileBrowsers == 1 ? file : other;
        Shell().FormMode = 0;
      };
      EXPECT_EQ(VvodFIOm::VvodFIO(), chooseAnother);
      EXPECT_EQ(windows.fileBrowsers, 2);
      ASSERT_EQ(windows.messages.size(), 1);
      EXPECT_EQ(windows.messages[0].text, c.says);
      EXPECT_EQ(windows.inputDialogs, chooseAnother ? 1 : 0) << "the surname is asked only for a file that takes it";
      EXPECT_EQ(Results().NameFileSaveRez, chooseAnother ? other : file);
    }
  }
}

TEST_F(Surnames, AFullFileTakesOnlyAPupilListedInIt) {
  ResultsFileContent full = content;
  full.Rows = ManyResultRows(ResultsFile::kMaxRows - 1);
  ResultRows::Insert(full.Rows, ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0));
  ASSERT_EQ(ResultsFile::Write(file, full), 0);
  for (const QString &surname : {QStringLiteral("Петров"), QStringLiteral("Борисов")}) {
    SCOPED_TRACE(surname.toStdString());
    const bool listed = surname == u"Петров";
    windows.messages.clear();
    windows.fileBrowsers = 0;
    windows.onFileBrowser = [&] {
      if (windows.fileBrowsers > 1) return;
      Results().NameFileSaveRez = file;
      Shell().FormMode = 0;
    };
    windows.onFIOList = [&] {
      if (VvodFIOm::AcceptSurname(surname, nullptr) == VvodFIOm::SurnameCheck::Accepted) Shell().FormMode = -1;
    };
    EXPECT_EQ(VvodFIOm::VvodFIO(), listed);
    EXPECT_EQ(windows.fileBrowsers, listed ? 1 : 2);
    EXPECT_EQ(windows.messages.size(), listed ? 0 : 1);
  }
}

TEST_F(Surnames, SurnameChecks) {
  Results().lstAlfavit = {kIvanov, ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0)};
  Results().FIOUchenika = QStringLiteral("before");
  int pos = -1;
  EXPECT_EQ(VvodFIOm::AcceptSurname(QStringLiteral("<b>Ив"), &pos), VvodFIOm::SurnameCheck::BadCharacter);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(VvodFIOm::AcceptSurname(QStringLiteral("Ив>ан"), &pos), VvodFIOm::SurnameCheck::BadCharacter);
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(VvodFIOm::AcceptSurname(QStringLiteral("  "), &pos), VvodFIOm::SurnameCheck::Empty);
  EXPECT_TRUE(windows.messages.isEmpty()) << "refused without a message";
  EXPECT_EQ(VvodFIOm::AcceptSurname(QStringLiteral("иванов"), &pos), VvodFIOm::SurnameCheck::Recorded);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text,
            QStringLiteral("Ваша фамилия найдена в базе данных.\r\nРезультаты теста сохранены не будут."));
  EXPECT_EQ(Results().FIOUchenika, QStringLiteral("before"));
  EXPECT_EQ(VvodFIOm::AcceptSurname(QStringLiteral("Петров"), &pos), VvodFIOm::SurnameCheck::Accepted);
  EXPECT_EQ(Results().lstAlfavit.size(), 2) << "the placeholder stays until the result is recorded";
}

TEST_F(Surnames, AfterTheRunTheAnswerSheetTakesTheRunsOwnRecordedSurname) {
  const QString sidorova = QStringLiteral("Сидорова") + kCell + QStringLiteral(" 4") + kCell + QStringLiteral("80") + kCell +
                           QStringLiteral("14.12.2026 / 11:00:00");
  const QString found = QStringLiteral("Ваша фамилия найдена в базе данных.");
  const QString notSaved = found + QStringLiteral("\r\nРезультаты теста сохранены не будут.");
  struct Case {
    const char *what;
    int regim;         // RegimProgi
    QString recorded;  // the surname of this run's row
    QString typed;
    VvodFIOm::SurnameCheck check;
    QString message;  // empty: none
  };
  const QList<Case> cases = {
      {"own surname, case ignored", -2, "Сидорова", "сидорова", VvodFIOm::SurnameCheck::Accepted, ""},
      {"another pupil's result", -2, "Сидорова", "Иванов", VvodFIOm::SurnameCheck::Recorded, found},
      {"this run recorded nothing", -2, "", "Сидорова", VvodFIOm::SurnameCheck::Recorded, found},
      {"a surname without a row", -2, "Сидорова", "Борисов", VvodFIOm::SurnameCheck::Accepted, ""},
      {"before a run", 3, "Сидорова", "Сидорова", VvodFIOm::SurnameCheck::Recorded, notSaved},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    windows.messages.clear();
    Results().lstAlfavit = {kIvanov, sidorova};
    Results().FIOUchenika = QStringLiteral("before");
    Results().RecordedFIO = c.recorded;
    Engine().RegimProgi = c.regim;
    EXPECT_EQ(VvodFIOm::AcceptSurname(c.typed, nullptr), c.check);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(windows.messages.isEmpty());
    } else {
      ASSERT_EQ(windows.messages.size(), 1);
      EXPECT_EQ(windows.messages[0].text, c.message);
    }
    EXPECT_EQ(Results().FIOUchenika, c.check == VvodFIOm::SurnameCheck::Accepted ? c.typed : QStringLiteral("before"));
  }

  // Saving a result after the run asks for the surname to record: the pupil's row refuses it.
  Engine().RegimProgi = -2;
  Results().RecordedFIO = QStringLiteral("Иванов");
  windows.messages.clear();
  windows.onInputDialog = [] {
    EXPECT_EQ(VvodFIOm::AcceptSurname(QStringLiteral("Иванов"), nullptr), VvodFIOm::SurnameCheck::Recorded);
  };
  EXPECT_FALSE(VvodFIOm::VvodFIO());
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, notSaved);
}

TEST_F(Surnames, ImportAddsEachNewSurnameOnceInEitherEncoding) {
  RecordingViewer viewer;
  const QString list = QStringLiteral("Петров\r\n\r\n  Сидорова  \r\nиванов\r\n<b>Хакер</b>\r\nЁлкин\nПетров");
  const QByteArray encodings[] = {Cp1251::Encode(list), QByteArray("\xEF\xBB\xBF") + list.toUtf8(), list.toUtf8()};
  for (const QByteArray &bytes : encodings) {
    ResultsState &s = Results();
    s.RezTypTesta = 1;
    s.lstAlfavit = {kIvanov};
    viewer.tables = 0;
    ASSERT_TRUE(WriteBytes(dir.File(QStringLiteral("class.txt")), bytes));
    windows.dialogPaths = {dir.File(QStringLiteral("class"))};
    AddFamiliiDialogM::AddFamiliiDialog();
    EXPECT_EQ(windows.dialogCalls.last().filter, QStringLiteral("Notepad (*.txt)") + QChar(0) + QStringLiteral("*.txt"));
    EXPECT_EQ(s.lstAlfavit, (QStringList{ResultRows::Placeholder(QStringLiteral("Ёлкин"), 1, 0), kIvanov,
                                         ResultRows::Placeholder(QStringLiteral("Петров"), 1, 0),
                                         ResultRows::Placeholder(QStringLiteral("Сидорова"), 1, 0)}));
    EXPECT_EQ(viewer.tables, 1);

    windows.dialogPaths = {dir.File(QStringLiteral("class.txt"))};
    AddFamiliiDialogM::AddFamiliiDialog();
    EXPECT_EQ(s.lstAlfavit.size(), 4) << "a second import adds nothing";
    EXPECT_EQ(viewer.tables, 1);
  }
}

namespace {
// The head line of the results table page, cell by cell as the page shows it.
QStringList HeadCells(const QString &page) {
  const QString head = QStringLiteral("bgcolor='#E5E5E5'><td>");
  const qsizetype from = page.indexOf(head) + head.size();
  return ShownCells(page.mid(from, page.indexOf(QLatin1String("</tr>"), from) - from));
}
}  // namespace

// Under each column of the table a listed pupil has a dash: points files and
// psychological tests have one result column, the others a result and a percent.
TEST_F(Surnames, ImportedPupilsHaveACellUnderEachColumnOfTheirTable) {
  RecordingViewer viewer;
  ASSERT_TRUE(WriteBytes(dir.File(QStringLiteral("class.txt")), Cp1251::Encode(QStringLiteral("Петров\r\nСидорова\r\n"))));
  const struct {
    int typTesta, tipOcenok, bezOcenok;
    QStringList head;
  } cases[] = {
      {0, 0, 0, {QStringLiteral("Оценка"), QStringLiteral("%")}},
      {0, 1, 1, {QString(), QStringLiteral("%")}},
      {0, 2, 0, {QStringLiteral("Баллы")}},
      {2, 0, 0, {QStringLiteral("Оценка"), QStringLiteral("%")}},
      {2, 2, 0, {QStringLiteral("Баллы")}},
      {1, 0, 0, {QStringLiteral("Баллы")}},
      {3, 0, 0, {QStringLiteral("Баллы")}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.typTesta << ", grades " << c.tipOcenok);
    ResultsState &s = Results();
    s.lstAlfavit.clear();
    s.RezTypTesta = c.typTesta;
    s.RezTipOcenok = c.tipOcenok;
    s.RezBezOcenok = c.bezOcenok;
    windows.dialogPaths = {dir.File(QStringLiteral("class.txt"))};
    AddFamiliiDialogM::AddFamiliiDialog();
    const QStringList head = HeadCells(ShowTablicaRezM::TablicaRezHtml());
    EXPECT_EQ(head, QStringList{QStringLiteral("№")} + QStringList{QStringLiteral("Фамилия тестируемого")} + c.head +
                        QStringList{QStringLiteral("Дата / Время")});

    ASSERT_EQ(SaveRezultatM::SaveRezultat(file), 0);
    const ResultsLines back = ResultsByLines(file);
    EXPECT_EQ(back.fault, QString());
    EXPECT_EQ(back.typTesta, c.typTesta);
    EXPECT_EQ(back.tipOcenok, c.tipOcenok);
    ASSERT_EQ(back.rows.size(), 2);
    for (const QString &row : back.rows) {
      const QStringList cells = ShownCells(row);
      EXPECT_EQ(cells.size(), head.size() - 1) << "a cell for every column but the number: " << row.toStdString();
      EXPECT_EQ(cells.mid(1), QStringList(cells.size() - 1, QStringLiteral("-")));
    }
    EXPECT_EQ(ShownCells(back.rows[0])[0], QStringLiteral("Петров"));
  }
}

TEST_F(Surnames, ImportIntoAFullTableSaysWhatItLeftOut) {
  RecordingViewer viewer;
  Results().lstAlfavit = ManyResultRows(ResultsFile::kMaxRows - 1);
  ASSERT_TRUE(WriteBytes(dir.File(QStringLiteral("class.txt")), Cp1251::Encode(QStringLiteral("Петров\r\nСидорова\r\n"))));
  windows.dialogPaths = {dir.File(QStringLiteral("class.txt"))};
  AddFamiliiDialogM::AddFamiliiDialog();
  EXPECT_EQ(Results().lstAlfavit.size(), ResultsFile::kMaxRows);
  EXPECT_TRUE(Results().lstAlfavit.contains(
      ResultRows::Placeholder(QStringLiteral("Петров"), Results().RezTypTesta, Results().RezTipOcenok)));
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, QStringLiteral("Не все фамилии из файла «") + dir.File(QStringLiteral("class.txt")) +
                                          QStringLiteral("» добавлены: в таблице уже 32767 строк, больше она не вмещает."));
  EXPECT_EQ(viewer.tables, 1);
}

TEST_F(Surnames, UnreadableListAddsNothing) {
  Results().lstAlfavit = {kIvanov};
  windows.dialogPaths = {dir.File(QStringLiteral("none.txt"))};
  AddFamiliiDialogM::AddFamiliiDialog();
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text,
            QStringLiteral("Файл «") + dir.File(QStringLiteral("none.txt")) + QStringLiteral("» не найден."));
  EXPECT_EQ(Results().lstAlfavit, QStringList{kIvanov});
  windows.messages.clear();
  AddFamiliiDialogM::AddFamiliiDialog();
  EXPECT_TRUE(windows.messages.isEmpty()) << "a cancelled dialog does nothing";
}
