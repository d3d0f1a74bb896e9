// The teacher administers results through the real program: the class file opened, the
// file of a second computer added, a pupil renamed and one removed, the table saved,
// exported to a workbook and as HTML; the merge dialog offering the file beside the open
// one and never the open one, once only, and each pupil saved once; after a pupil's run
// with obligatory saving, the pupil's answer sheet found among the passed tests and shown
// with its password; a title too long for a workbook cell, Esc in the dialogs that handle
// no keys, a class list added to a file graded by points, whose table keeps its columns,
// surnames of letters outside the code page in the workbook as the viewer shows them, and
// sheets of any case of extension among the passed tests.
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "FileModes.h"
#include "PupilRun.h"
#include "ResultsLayouts.h"
#include "TeacherSteps.h"
#include "TestSupport.h"
#include "WorkbookCells.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "results/AutoSaveRezM.h"

using namespace PupilRun;

namespace {

QString Row(const QString &surname, const QString &grade, const QString &percent, const QString &when) {
  const QString cell = ResultRows::Cell();
  return surname + cell + grade + cell + percent + cell + when;
}

// The class file of this computer and the file the second computer of the class wrote.
QString SecondFile(const Classroom &room) { return room.File(QStringLiteral("7а/7а-2.rez")); }

// The class's file with the whole header that the header dialog asks for, and `rows`.
bool WriteRows(const QString &path, const QStringList &rows) {
  ResultsFileContent c;
  if (ResultsFile::Read(path, ResultsFile::kModeOpen, c) != 0) return false;
  c.RezNameShkoly = QStringLiteral("Школа №5");
  c.RezNomerKlassa = QStringLiteral("7");
  c.RezNameKlassa = QStringLiteral("класс");
  c.Rows = rows;
  return ResultsFile::Write(path, c) == 0;
}

::testing::AssertionResult Says(const QString &answer) {
  if (answer == u"ok") return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << answer.toStdString();
}

// Types the results password into the password dialog, which shows it as stars, and
// waits for `then` to be the modal window.
void GiveThePassword(Classroom &room, const QString &then) {
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod"))) << room.Drive(QStringLiteral("state")).toStdString();
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f != u"-"; }));
  room.Drive(QStringLiteral("type ") + ResultsPassword());
  ASSERT_TRUE(room.WaitState(QStringLiteral("text"), [](const QString &t) { return t.size() == ResultsPassword().size(); }))
      << room.Drive(QStringLiteral("state")).toStdString();
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitModal(then)) << room.Drive(QStringLiteral("state")).toStdString();
}

// Clears the focused text box of a dialog and types `text` into it.
void TypeInto(Classroom &room, const QString &text) {
  room.Drive(QStringLiteral("key End"));
  for (qsizetype n = room.State(QStringLiteral("text")).size(); n > 0; --n) room.Drive(QStringLiteral("key Backspace"));
  ASSERT_TRUE(room.WaitState(QStringLiteral("text"), [](const QString &t) { return t.isEmpty(); }));
  room.Drive(QStringLiteral("type ") + text);
  ASSERT_TRUE(room.WaitState(QStringLiteral("text"), [&](const QString &t) { return t == text; }));
}

// Saves through the viewer's menu item `item` into `path` by the save dialog, up to the
// modal window `then`: the viewer, modal to the main window, after a save, or a message.
void SaveThroughTheDialog(Classroom &room, const QString &item, const QString &path,
                          const QString &then = QStringLiteral("frmRezultat")) {
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), item));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("OpenSaveDialog")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"fileNameEdit"; }));
  TypeInto(room, path);
  ASSERT_TRUE(room.Wait(
      [&] {
        if (room.State(QStringLiteral("modal")) == then) return true;
        room.Drive(QStringLiteral("key Return"));
        return false;
      },
      20));
  if (then == u"frmRezultat") {
    ASSERT_TRUE(room.Wait([&] { return QFileInfo::exists(path); }, 20)) << item.toStdString();
  }
}

// The class file with Иванова and Петров, and beside it the second computer's file with
// `pupil` and Сидоров; the program started, the class file opened through the file browser
// and the viewer's menu unlocked by the results password.
void OpenTheClassFileBesideASecond(Classroom &room, const QString &pupil) {
  ASSERT_TRUE(PrepareClass(room));
  ASSERT_TRUE(QFile::copy(ClassFile(room), SecondFile(room)));
  ASSERT_TRUE(WriteRows(
      ClassFile(room),
      {Row(QStringLiteral("Иванова"), QStringLiteral(" 5"), QStringLiteral("100"), QStringLiteral("14.12.2026 / 10:11:12")),
       Row(QStringLiteral("Петров"), QStringLiteral(" 4"), QStringLiteral("80"), QStringLiteral("14.12.2026 / 10:20:00"))}));
  ASSERT_TRUE(WriteRows(
      SecondFile(room),
      {Row(pupil, QStringLiteral(" 3"), QStringLiteral("60"), QStringLiteral("14.12.2026 / 11:00:00")),
       Row(QStringLiteral("Сидоров"), QStringLiteral(" 2"), QStringLiteral("20"), QStringLiteral("14.12.2026 / 11:05:00"))}));
  ASSERT_TRUE(room.StartBrivel({}));
  ASSERT_TRUE(TeacherSteps::OpenClassResults(room));
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("Петров")); }));
  EXPECT_FALSE(room.TestPage().contains(QStringLiteral("Сидоров")));
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Введите пароль")));
  GiveThePassword(room, QStringLiteral("frmRezultat"));
}

}  // namespace

TEST(AdministeringResults, MergeRenameRemoveSaveAndExportThroughTheViewer) {
  Classroom room;
  ASSERT_NO_FATAL_FAILURE(OpenTheClassFileBesideASecond(room, QStringLiteral("Иванова")));

  // The second computer's file is offered and added.
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Добавить результат")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmAddRez")));
  EXPECT_EQ(room.Drive(QStringLiteral("grab frmAddRez ") + ScreenshotPath(QStringLiteral("merge-dialog.png"))), u"ok");
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("click Принять"))));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmRezultat"))) << room.Drive(QStringLiteral("state")).toStdString();
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("Сидоров")); }));
  EXPECT_EQ(room.TestPage().count(QStringLiteral("Иванова")), 2) << "a pupil of both files has two rows";

  // Петров becomes Петровский, Сидоров is removed.
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Изменить результаты")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmChangeRezultat")));
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("row Петров"))));
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("click Изменить"))));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("text"), [](const QString &t) { return t == u"Петров"; }));
  TypeInto(room, QStringLiteral("Петровский"));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmChangeRezultat")));
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("row Сидоров"))));
  EXPECT_EQ(room.Drive(QStringLiteral("grab frmChangeRezultat ") + ScreenshotPath(QStringLiteral("header-dialog-renamed.png"))),
            u"ok");
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("click Удалить"))));
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("click Принять"))));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmRezultat"))) << room.Drive(QStringLiteral("state")).toStdString();
  ASSERT_TRUE(room.WaitPage(
      true, [](const QString &p) { return p.contains(QStringLiteral("Петровский")) && !p.contains(QStringLiteral("Сидоров")); }));

  // Saved: the class file holds the merged and changed rows; the second file is as it was.
  const QByteArray second = ReadBytes(SecondFile(room));
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("key S+ctrl"))));
  ASSERT_TRUE(room.Wait([&] { return HasRowOf(RowsOnDisk(room), QStringLiteral("Петровский")); }));
  const QStringList rows = RowsOnDisk(room);
  ASSERT_EQ(rows.size(), 3) << rows.join(u'\n').toStdString();
  EXPECT_TRUE(ResultRows::HasSurname(rows[0], QStringLiteral("Иванова")) &&
              ResultRows::HasSurname(rows[1], QStringLiteral("Иванова")));
  EXPECT_EQ(rows[2], Row(QStringLiteral("Петровский"), QStringLiteral(" 4"), QStringLiteral("80"),
                         QStringLiteral("14.12.2026 / 10:20:00")));
  EXPECT_EQ(ReadBytes(SecondFile(room)), second);

  // The workbook, as an independent reader sees it.
  const QString book = room.File(QStringLiteral("Экспорт/7а.xlsx"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(book).path()));
  SaveThroughTheDialog(room, QStringLiteral("Сохранить в Excel"), book);
  const QJsonObject cells = ReadWorkbook(book);
  for (const auto &[address, text] :
       std::initializer_list<std::pair<const char *, QString>>{{"A1", QStringLiteral("Результаты тестирования 7 класс")},
                                                               {"A2", QStringLiteral("Название теста:")},
                                                               {"B2", ClassTests::Mixed().NameTest},
                                                               {"B4", QStringLiteral("Иванова")},
                                                               {"B5", QStringLiteral("Иванова")},
                                                               {"A6", QStringLiteral("3")},
                                                               {"B6", QStringLiteral("Петровский")},
                                                               {"C6", QStringLiteral(" 4")},
                                                               {"D6", QStringLiteral("80")},
                                                               {"E6", QStringLiteral("14.12.2026")},
                                                               {"F6", QStringLiteral("10:20:00")},
                                                               {"B7", QStringLiteral("Учитель")}})
    EXPECT_EQ(cells.value(QLatin1String(address)).toString(), text) << address;
  EXPECT_EQ(QDir(QFileInfo(book).path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("7а.xlsx")});

  // The table as an HTML page: Windows-1251 with CR LF.
  const QString page = room.File(QStringLiteral("Экспорт/7а.htm"));
  SaveThroughTheDialog(room, QStringLiteral("Сохранить в HTML"), page);
  const QByteArray html = ReadBytes(page);
  EXPECT_TRUE(html.contains(Cp1251::Encode(QStringLiteral("Петровский"))));
  EXPECT_FALSE(html.contains(QStringLiteral("Сидоров").toUtf8()));
  EXPECT_TRUE(html.endsWith("\r\n"));
  EXPECT_EQ(room.Drive(QStringLiteral("unbuilt")), QString()) << "no call reached a window the program lacks";
}

// Surnames with letters that Windows-1251 lacks, which the class file keeps as character
// references: Ctrl+E in the viewer writes a workbook whose cells hold them as the viewer's
// table shows them, cell by cell.
TEST(AdministeringResults, TheWorkbookHoldsTheSurnamesAsTheViewerShowsThem) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  const QString emoji = QString::fromUcs4(U"\U0001F600");
  const QStringList surnames = {QStringLiteral("Łukasz Nowak"), QStringLiteral("Ærø Øst"), QStringLiteral("Смайл ") + emoji,
                                QStringLiteral("Юрьев\u0080")};
  // As the viewer shows them: the page's reader takes the number 128 for the euro sign.
  const QStringList asShown = {QStringLiteral("Łukasz Nowak"), QStringLiteral("Ærø Øst"), QStringLiteral("Смайл ") + emoji,
                               QStringLiteral("Юрьев€")};
  QStringList rows;
  for (const QString &surname : surnames)
    rows << Row(surname, QStringLiteral(" 4"), QStringLiteral("80"), QStringLiteral("14.12.2026 / 10:20:00"));
  ASSERT_TRUE(WriteRows(ClassFile(room), rows));
  ResultsFileContent written;
  ASSERT_EQ(ResultsFile::Read(ClassFile(room), ResultsFile::kModeOpen, written), 0);
  ASSERT_TRUE(written.Rows.join(u'\n').contains(QStringLiteral("&#321;ukasz Nowak"))) << "the file holds references";

  ASSERT_TRUE(room.StartBrivel({}));
  ASSERT_TRUE(TeacherSteps::OpenClassResults(room));
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("Nowak")); }));
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Введите пароль")));
  GiveThePassword(room, QStringLiteral("frmRezultat"));
  // The surname column of the table as the viewer lays it out.
  QStringList shown;
  ASSERT_TRUE(room.Wait(
      [&] {
        shown = room.Tools()
                    .Evaluate(room.TestTargetId(),
                              QStringLiteral("Array.from(document.querySelectorAll(\"table[bgcolor='#C0C0C0'] tr\"))"
                                             ".slice(1).map(r => r.cells[1].innerText.trim()).join('\\n')"))
                    .toString()
                    .split(u'\n');
        return shown.size() == surnames.size();
      },
      20, [&] { return shown.join(u'|'); }));

  const QString book = room.File(QStringLiteral("Экспорт/7а.xlsx"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(book).path()));
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("key E+ctrl"))));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("OpenSaveDialog")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"fileNameEdit"; }));
  TypeInto(room, book);
  ASSERT_TRUE(room.Wait([&] {
    if (room.State(QStringLiteral("modal")) == u"frmRezultat") return true;
    room.Drive(QStringLiteral("key Return"));
    return false;
  }));
  ASSERT_TRUE(room.Wait([&] { return QFileInfo::exists(book); }, 20));
  const QJsonObject cells = ReadWorkbook(book);
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const QString address = QStringLiteral("B%1").arg(i + 4);
    EXPECT_EQ(cells.value(address).toString(), shown[i]) << address.toStdString();
  }
  EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()), QSet<QString>(asShown.begin(), asShown.end()))
      << shown.join(u'|').toStdString();
}

TEST(AdministeringResults, TheMergeDialogOffersTheFileBesideAndTheSavedTableHoldsEachPupilOnce) {
  Classroom room;
  ASSERT_NO_FATAL_FAILURE(OpenTheClassFileBesideASecond(room, QStringLiteral("Кузнецова")));
  const QByteArray second = ReadBytes(SecondFile(room));

  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Добавить результат")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmAddRez")));
  EXPECT_EQ(room.Drive(QStringLiteral("rows")), QStringLiteral("7а-2.rez")) << "the file beside, never the open one";
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("click Принять"))));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmRezultat"))) << room.Drive(QStringLiteral("state")).toStdString();
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("Сидоров")); }));

  // Merged once, the file is offered no more.
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Добавить результат")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmAddRez")));
  EXPECT_EQ(room.Drive(QStringLiteral("rows")), QString());
  EXPECT_NE(room.Drive(QStringLiteral("click Принять")), u"ok") << "nothing to accept";
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("click Закрыть"))));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmRezultat"))) << room.Drive(QStringLiteral("state")).toStdString();

  ASSERT_TRUE(Says(room.Drive(QStringLiteral("key S+ctrl"))));
  ASSERT_TRUE(room.Wait([&] { return HasRowOf(RowsOnDisk(room), QStringLiteral("Сидоров")); }));
  const QStringList rows = RowsOnDisk(room);
  EXPECT_EQ(rows.size(), 4) << rows.join(u'\n').toStdString();
  for (const QString &surname :
       {QStringLiteral("Иванова"), QStringLiteral("Петров"), QStringLiteral("Кузнецова"), QStringLiteral("Сидоров")})
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const QString &r) { return ResultRows::HasSurname(r, surname); }), 1)
        << surname.toStdString();
  EXPECT_EQ(ReadBytes(SecondFile(room)), second);
}

// The class file of six pupils as a broken copy leaves it: the second pupil's row line
// missing and its last number cut. The viewer says how to save the rows that stand, asks
// the password, as a damaged file with one opens protected, and shows the five rows; saved,
// the file holds them whole and the damaged original lies beside it byte for byte, a file
// the merge dialog never offers.
TEST(AdministeringResults, ADamagedClassFileShowsEveryRowThatStandsAndItsSaveKeepsTheOriginalBeside) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  const QStringList surnames = {QStringLiteral("Антонов"),   QStringLiteral("Борисова"),  QStringLiteral("Ветров"),
                                QStringLiteral("Григорьев"), QStringLiteral("Дмитриева"), QStringLiteral("Егоров")};
  QStringList rows;
  for (const QString &surname : surnames)
    rows << Row(surname, QStringLiteral(" 4"), QStringLiteral("80"), QStringLiteral("14.12.2026 / 10:20:00"));
  ASSERT_TRUE(WriteRows(ClassFile(room), rows));
  QList<QByteArray> lines = TextFile::Lines(ReadBytes(ClassFile(room)));
  lines.removeAt(9 + 2 * 1);
  lines.removeLast();
  const QByteArray damaged = lines.join("\r\n") + "\r\n";
  ASSERT_TRUE(WriteBytes(ClassFile(room), damaged));
  // Readable by the teacher's group only: so are the copy and the saved file.
  ASSERT_TRUE(FileModes::Set(ClassFile(room), 0640));

  ASSERT_TRUE(room.StartBrivel({}));
  ASSERT_TRUE(TeacherSteps::ChooseClassResults(room));
  // A row lost, and the pass mark: both said.
  ASSERT_TRUE(TeacherSteps::Told(
      room, QStringLiteral("Файл «") + ClassFile(room) +
                QStringLiteral("» повреждён. Чтобы записать в файл то, что из него прочитано, откройте его командой «Открыть "
                               "результат», выберите в меню просмотра «Введите пароль», если этот пункт доступен, и затем "
                               "«Сохранить»: повреждённый файл останется рядом под другим именем. Часть результатов прочитать "
                               "не удалось: в сохранённом файле их не будет. Порог «Тест сдан» прочитать не удалось")));
  GiveThePassword(room, QStringLiteral("frmRezultat"));
  ASSERT_TRUE(room.WaitState(QStringLiteral("active"), [](const QString &v) { return v == u"frmRezultat"; }));
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("Егоров")); }));
  for (const QString &surname : surnames)
    EXPECT_EQ(room.TestPage().contains(surname), surname != surnames[1]) << surname.toStdString();

  // As the message advises, the password given: Save.
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("key S+ctrl"))));
  ASSERT_TRUE(TeacherSteps::Told(room, QStringLiteral("Файл «") + ClassFile(room) + QStringLiteral("» был повреждён.")));
  const QStringList kept = QDir(room.File(QStringLiteral("7а"))).entryList({QStringLiteral("7а.rez.damaged-*")}, QDir::Files);
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(ReadBytes(room.File(QStringLiteral("7а/") + kept[0])), damaged);
  EXPECT_EQ(FileModes::Text(FileModes::Of(room.File(QStringLiteral("7а/") + kept[0]))), "0640");
  EXPECT_EQ(FileModes::Text(FileModes::Of(ClassFile(room))), "0640");
  QStringList standing = rows;
  standing.removeAt(1);
  const ResultsFileContent saved = ReadIntact(ClassFile(room));
  EXPECT_EQ(saved.Rows, standing);
  EXPECT_EQ(saved.RezNoOpenBezPW, 1) << "saved protected";

  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Добавить результат")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmAddRez")));
  EXPECT_EQ(room.Drive(QStringLiteral("rows")), QString()) << "the kept original is no class file to merge";
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("click Закрыть"))));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmRezultat")));
  EXPECT_EQ(room.Drive(QStringLiteral("unbuilt")), QString());
}

TEST(AdministeringResults, AWorkbookOfATitleLongerThanACellNamesTheFieldAndWritesNothing) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  ResultsFileContent c;
  ASSERT_EQ(ResultsFile::Read(ClassFile(room), ResultsFile::kModeOpen, c), 0);
  c.RezNameTest = QString(40000, u'ш');
  c.Rows = {Row(QStringLiteral("Иванова"), QStringLiteral(" 4"), QStringLiteral("80"), QStringLiteral("14.12.2026 / 10:11:12"))};
  ASSERT_EQ(ResultsFile::Write(ClassFile(room), c), 0);
  ASSERT_TRUE(room.StartBrivel({}));
  ASSERT_TRUE(TeacherSteps::OpenClassResults(room));
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("Иванова")); }));
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Введите пароль")));
  GiveThePassword(room, QStringLiteral("frmRezultat"));

  const QString book = room.File(QStringLiteral("7а/7а.xlsx"));
  SaveThroughTheDialog(room, QStringLiteral("Сохранить в Excel"), book, QStringLiteral("frmMsgBox"));
  const QString message = room.State(QStringLiteral("message")).simplified();
  EXPECT_TRUE(message.startsWith(QStringLiteral("Поле «Название теста» длиннее 32767 знаков"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("(B2)"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("Сохраните результаты в HTML"))) << message.toStdString();
  room.Drive(QStringLiteral("click Закрыть"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmRezultat"))) << room.Drive(QStringLiteral("state")).toStdString();
  EXPECT_FALSE(QFileInfo::exists(book));
  EXPECT_EQ(QDir(room.File(QStringLiteral("7а")))
                .entryList({QStringLiteral("*.xlsx*"), QStringLiteral(".*")}, QDir::Files | QDir::Hidden),
            QStringList())
      << "no workbook and no temporary file left";

  // The HTML export holds the title.
  const QString page = room.File(QStringLiteral("7а/7а.htm"));
  SaveThroughTheDialog(room, QStringLiteral("Сохранить в HTML"), page);
  EXPECT_TRUE(ReadBytes(page).contains(Cp1251::Encode(QString(40000, u'ш'))));
}

// The points table has the columns №, surname, Баллы, date: pupils listed from a text file
// get a dash under each, on the viewer's page and in the file saved.
TEST(AdministeringResults, SurnamesAddedToAFileGradedByPointsKeepItsTablesColumns) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room, [](OpenTest &t) { t.TipOcenok = 2; }));
  ResultsFileContent c;
  ASSERT_EQ(ResultsFile::Read(ClassFile(room), ResultsFile::kModeOpen, c), 0);
  c.RezTipOcenok = 2;
  const QString ivanova = QStringLiteral("Иванова") + ResultRows::Cell() + QStringLiteral("9") + ResultRows::Cell() +
                          QStringLiteral("14.12.2026 / 10:11:12");
  c.Rows = {ivanova};
  ASSERT_EQ(ResultsFile::Write(ClassFile(room), c), 0);
  const QString list = room.File(QStringLiteral("7а/Список.txt"));
  ASSERT_TRUE(WriteBytes(list, Cp1251::Encode(QStringLiteral("Петров\r\nСидорова\r\nИванова\r\n"))));
  ASSERT_TRUE(room.StartBrivel({}));
  ASSERT_TRUE(TeacherSteps::OpenClassResults(room));
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("Иванова")); }));
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Введите пароль")));
  GiveThePassword(room, QStringLiteral("frmRezultat"));

  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Добавить фамилии")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("OpenSaveDialog")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"fileNameEdit"; }));
  TypeInto(room, list);
  ASSERT_TRUE(room.Wait([&] {
    if (room.State(QStringLiteral("modal")) == u"frmRezultat") return true;
    room.Drive(QStringLiteral("key Return"));
    return false;
  }));
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("Сидорова")); }));
  // The cells of each line of the table as the page lays it out: the head and three pupils.
  const QJsonValue cells = room.Tools().Evaluate(
      room.TestTargetId(), QStringLiteral("Array.from(document.querySelectorAll(\"table[bgcolor='#C0C0C0'] tr\"))"
                                          ".map(r => Array.from(r.cells).map(c => c.innerText.trim()).join('|')).join('\\n')"));
  EXPECT_EQ(cells.toString(), QStringLiteral("№|Фамилия тестируемого|Баллы|Дата / Время\n"
                                             "1|Иванова|9|14.12.2026 / 10:11:12\n"
                                             "2|Петров|-|-\n"
                                             "3|Сидорова|-|-"));

  ASSERT_TRUE(Says(room.Drive(QStringLiteral("key S+ctrl"))));
  ASSERT_TRUE(room.Wait([&] { return ResultsByLines(ClassFile(room)).rows.size() == 3; }));
  const ResultsLines back = ResultsByLines(ClassFile(room));
  EXPECT_EQ(back.fault, QString());
  EXPECT_EQ(back.tipOcenok, 2);
  ASSERT_EQ(back.rows.size(), 3);
  EXPECT_EQ(back.rows[0], ivanova);
  EXPECT_EQ(ShownCells(back.rows[1]), (QStringList{QStringLiteral("Петров"), QStringLiteral("-"), QStringLiteral("-")}));
  EXPECT_EQ(ShownCells(back.rows[2]), (QStringList{QStringLiteral("Сидорова"), QStringLiteral("-"), QStringLiteral("-")}));
}

TEST(AdministeringResults, EscLeavesThePropertiesDialogAndThePassedTestsBrowserOpen) {
  Classroom room;
  ASSERT_NO_FATAL_FAILURE(OpenTheClassFileBesideASecond(room, QStringLiteral("Кузнецова")));
  const auto stays = [&](const QString &window) {
    room.Drive(QStringLiteral("key Escape"));
    return !WaitUntil([&] { return room.State(QStringLiteral("modal")) != window; }, 3);
  };

  // The header dialog keeps what was typed.
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Изменить результаты")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmChangeRezultat")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"QLineEdit"; }))
      << room.Drive(QStringLiteral("state")).toStdString();
  TypeInto(room, QStringLiteral("Лицей №1"));
  EXPECT_TRUE(stays(QStringLiteral("frmChangeRezultat")));
  EXPECT_EQ(room.State(QStringLiteral("text")), QStringLiteral("Лицей №1"));
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("click Закрыть"))));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmRezultat"))) << room.Drive(QStringLiteral("state")).toStdString();
  room.Drive(QStringLiteral("key Escape"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("-"))) << "the viewer itself closes on Esc";

  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Пройденные тесты")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmProydenyeTesty"))) << room.Drive(QStringLiteral("state")).toStdString();
  EXPECT_TRUE(stays(QStringLiteral("frmProydenyeTesty")));
  room.Drive(QStringLiteral("key F4+alt"));
  EXPECT_TRUE(room.WaitModal(QStringLiteral("-"))) << "Alt+F4 still closes it";
}

TEST(AdministeringResults, ThePupilsAnswerSheetAmongThePassedTests) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  const QString taken = Pupil{room}.TakeTheTest();
  ASSERT_TRUE(taken.isEmpty()) << taken.toStdString();
  ASSERT_TRUE(room.Wait([&] { return !QDir(room.File(QStringLiteral("Data"))).entryList({QStringLiteral("*.rzt")}).isEmpty(); }));
  room.KillBrivel();

  // The teacher's session.
  ASSERT_TRUE(room.StartBrivel({}));
  const QString home = room.MainPage();
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Пройденные тесты")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmProydenyeTesty"))) << room.Drive(QStringLiteral("state")).toStdString();
  ASSERT_TRUE(room.Wait([&] { return room.Drive(QStringLiteral("row ") + ClassTests::Mixed().NameTest) == u"ok"; }, 20));
  ASSERT_TRUE(room.Wait([&] { return room.Drive(QStringLiteral("row ") + Surname()) == u"ok"; }, 20));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"QListWidget"; }));
  room.Drive(QStringLiteral("key Return"));
  GiveThePassword(room, QStringLiteral("frmProydenyeTesty"));
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(Surname()); })) << room.TestPage().toStdString();
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("Столица Франции"))) << "the questions of the run on the sheet";
  EXPECT_EQ(room.Drive(QStringLiteral("grab frmProydenyeTesty ") + ScreenshotPath(QStringLiteral("passed-tests-sheet.png"))),
            u"ok");
  EXPECT_EQ(room.MainPage(), home) << "the main window's page is not touched";
}

// Answer sheets whatever the case of their extension among the passed tests, in the order
// of their names without regard to case; a hidden one is not listed.
TEST(AdministeringResults, ThePassedTestsListSheetsOfAnyCaseOfExtension) {
  Classroom room;
  const struct {
    const char *file, *test, *page;
  } sheets[] = {
      {"B.RZT", "Дроби", "<p>Лист B</p>"},
      {"a.rzt", "Дроби", "<p>Лист a</p>"},
      {"c.Rzt", "Степени", "<p>Лист c</p>"},
      {".d.rzt", "Скрытый", "<p>Лист d</p>"},
  };
  const QString data = room.File(QStringLiteral("Data/"));
  ASSERT_TRUE(QDir().mkpath(data));
  for (const auto &sheet : sheets)
    ASSERT_TRUE(WriteBytes(data + QLatin1String(sheet.file),
                           AutoSaveRezM::Serialize({QString::fromUtf8(sheet.test), QStringLiteral("Иванов"), 7, QString(),
                                                    QString::fromUtf8(sheet.page)})));
  ASSERT_TRUE(room.StartBrivel({}));
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Пройденные тесты")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmProydenyeTesty"))) << room.Drive(QStringLiteral("state")).toStdString();
  EXPECT_EQ(room.Drive(QStringLiteral("rows")), QStringLiteral("Дроби|Степени"));
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("row Дроби"))));
  const auto rows = [&] { return room.Drive(QStringLiteral("rows")); };
  // Two sheets of the pupil, the second named with a blank after it (the answer drops it).
  ASSERT_TRUE(room.Wait([&] { return rows().trimmed() == QStringLiteral("Дроби|Степени|Иванов|Иванов"); }, 20, rows));
  // The first of the two sheets of one pupil is the first by name.
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("row Иванов"))));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"QListWidget"; }));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("Лист")); }));
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("Лист a"))) << PageDigest(room.TestPage()).toStdString();
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("row Степени"))));
  ASSERT_TRUE(room.Wait([&] { return rows() == QStringLiteral("Дроби|Степени|Иванов"); }, 20, rows));
  ASSERT_TRUE(Says(room.Drive(QStringLiteral("row Иванов"))));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"QListWidget"; }));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("Лист c")); }));
}
