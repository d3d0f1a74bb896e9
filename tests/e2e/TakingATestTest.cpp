// A pupil takes a test in the real program: a double-click's command line, the start
// page, the password, the results file and surname, every question kind answered by
// clicks and keys, the end page, and the row in the class results file, locally and
// through the real results server.
#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "TestSupport.h"
#include "Classroom.h"
#include "results/AutoSaveRezM.h"
#include "results/ResultRows.h"
#include "results/ResultsFile.h"

namespace {

const QString kPassword = QStringLiteral("ключ");
const QString kPupil = QStringLiteral("Иванова");
const QString kResultsPassword = QStringLiteral("учитель7");

bool EndPage(const QString &page) { return page.contains(QStringLiteral("sova_end.png")); }

// The answer links of a page, by the text they carry.
QMap<QString, QString> AnswerLinks(const QString &page) {
  static const QRegularExpression link(QStringLiteral("href=\"http://www\\.((?:otve|move)\\d+)\">[^)<]*\\) ([^<]*)</a>"));
  QMap<QString, QString> byText;
  for (const QRegularExpressionMatch &m : link.globalMatch(page)) byText[m.captured(2)] = m.captured(1);
  return byText;
}

struct Pupil {
  Classroom &room;

  // Clicks the answer that shows `text` and waits for the page to be built again.
  bool ClickAnswer(const QString &text) {
    const QString page = room.TestPage();
    const QString link = AnswerLinks(page).value(text);
    if (link.isEmpty()) {
      ADD_FAILURE() << "no answer " << text.toStdString();
      return false;
    }
    return room.Click(true, link) && room.WaitPage(true, [&](const QString &p) { return !p.isEmpty() && p != page; });
  }

  // Answers the question on the testing window's page rightly and accepts it.
  bool AnswerRightly() {
    const QString page = room.TestPage();
    if (page.contains(QStringLiteral("Кто говорит"))) {
      // The typed answer goes into the key panel, which has the focus.
      if (!room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"QLineEdit"; })) return false;
      room.Drive(QStringLiteral("type ") + ClassTests::Answers::Typed());
      if (!room.WaitState(QStringLiteral("text"), [](const QString &t) { return t == ClassTests::Answers::Typed(); }))
        return false;
      return room.Drive(QStringLiteral("click Принять")) == u"ok";
    }
    QStringList answers;
    if (page.contains(QStringLiteral("Столица Франции"))) answers = {ClassTests::Answers::Single()};
    else if (page.contains(QStringLiteral("чётные"))) answers = ClassTests::Answers::Multiple();
    else if (page.contains(QStringLiteral("по порядку"))) answers = ClassTests::Answers::Order();
    if (page.contains(QStringLiteral("Сопоставьте"))) {
      // The left-hand items come one at a time, shuffled: the last one shown waits for
      // its partner until none is left to pick.
      static const QRegularExpression left(QStringLiteral("(\\d+)\\) ([123])<br>"));
      for (int picked = 0; picked < 3; ++picked) {
        QString item;
        for (const QRegularExpressionMatch &m : left.globalMatch(room.TestPage())) item = m.captured(2);
        if (item.isEmpty() || !ClickAnswer(ClassTests::Answers::Pairs().value(item.toInt() - 1))) return false;
      }
      return room.Click(true, QStringLiteral("prio"));
    }
    if (answers.isEmpty()) {
      ADD_FAILURE() << "an unknown page";
      return false;
    }
    for (const QString &a : answers) {
      if (!ClickAnswer(a)) return false;
    }
    return room.Click(true, QStringLiteral("prio"));
  }

  // From the start page to the end page, every answer right.
  void TakeTheTest() {
    ASSERT_TRUE(room.Click(false, QStringLiteral("pusk0")));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod"))) << "the access password";
    room.Drive(QStringLiteral("type ") + kPassword);
    ASSERT_TRUE(room.WaitState(QStringLiteral("text"), [](const QString &t) { return t == u"****"; }))
        << "the password shows as stars";
    room.Drive(QStringLiteral("key Return"));
    // The notice of obligatory saving, then the results file and the surname.
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
    EXPECT_TRUE(room.State(QStringLiteral("message")).startsWith(QStringLiteral("Откройте файл с результатами")));
    room.Drive(QStringLiteral("click Закрыть"));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOpen")));
    room.Drive(QStringLiteral("key End"));
    room.Drive(QStringLiteral("key Return"));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod"))) << "the surname";
    room.Drive(QStringLiteral("type ") + kPupil);
    room.Drive(QStringLiteral("key Return"));

    for (int asked = 1; asked <= 5; ++asked) {
      SCOPED_TRACE(asked);
      ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("class=\"vopros\"")); }));
      ASSERT_TRUE(AnswerRightly()) << room.Drive(QStringLiteral("state")).toStdString();
      ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("МОЛОДЕЦ")); }))
          << "the feedback page of a right answer";
      // Two seconds later the next question, or after the last one the end page.
      ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return !p.contains(QStringLiteral("МОЛОДЕЦ")); }));
    }
    ASSERT_TRUE(room.WaitPage(true, EndPage));
  }
};

// The class's test, with an access password and obligatory saving, and the class's
// empty results file beside it.
void PrepareClass(Classroom &room) {
  OpenTest t = ClassTests::Mixed();
  t.ParolDostupa = kPassword;
  t.ObSaveRez = 1;
  QDir().mkpath(room.File(QStringLiteral("7а")));
  ASSERT_EQ(ClassTests::Save(t, room.File(QStringLiteral("7а/Проверочная.brv"))), 0);
  ResultsFileContent c;
  c.RezNameTest = t.NameTest;
  c.RezNameKlassa = QStringLiteral("7а");
  c.RezFioUchitelya = QStringLiteral("Учитель");
  c.RezParol = kResultsPassword;
  ASSERT_EQ(ResultsFile::Write(room.File(QStringLiteral("7а/7а.rez")), c), 0);
}

// The rows of the class results file as it stands on disk.
QStringList RowsOnDisk(Classroom &room) {
  ResultsFileContent c;
  if (ResultsFile::Read(room.File(QStringLiteral("7а/7а.rez")), 0, c) != 0) return {};
  return c.Rows;
}

// The cells of a row: surname, grade, percent, date and time.
QStringList Cells(const QString &row) { return row.split(ResultRows::Cell()); }

bool HasRowOf(const QStringList &rows, const QString &surname) {
  for (const QString &r : rows)
    if (ResultRows::HasSurname(r, surname)) return true;
  return false;
}

}  // namespace

TEST(TakingATest, EveryKindToTheEndPageAndTheRowInTheResultsFile) {
  Classroom room;
  PrepareClass(room);
  ASSERT_TRUE(room.StartBrivel({room.File(QStringLiteral("7а/Проверочная.brv"))}));
  EXPECT_TRUE(room.MainPage().contains(QStringLiteral("Проверочная работа")));
  EXPECT_TRUE(room.MainPage().contains(QStringLiteral("00:05:00"))) << "the time limit on the start page";
  Pupil{room}.TakeTheTest();
  const QString end = room.TestPage();
  EXPECT_TRUE(end.contains(QStringLiteral("100%")));
  // The row is recorded as soon as the end page is up.
  ASSERT_TRUE(WaitUntil([&] { return HasRowOf(RowsOnDisk(room), kPupil); }));
  const QStringList rows = RowsOnDisk(room);
  ASSERT_EQ(rows.size(), 1);
  const QStringList cells = Cells(rows[0]);
  ASSERT_EQ(cells.size(), 4) << rows[0].toStdString();
  // Four grades from 0, 40, 60 and 80 %: the top one.
  EXPECT_TRUE(cells[1].trimmed().startsWith(QStringLiteral("4"))) << cells[1].toStdString();
  EXPECT_EQ(cells[2], QStringLiteral("100"));

  // The pupil's answer sheet is kept in the program folder, under the results file's
  // password, with the answers as given.
  const QStringList sheets = QDir(room.File(QStringLiteral("Data"))).entryList({QStringLiteral("*.rzt")}, QDir::Files);
  ASSERT_EQ(sheets, QStringList{QStringLiteral("0000000001.rzt")});
  AnswersFileContent sheet;
  ASSERT_EQ(AutoSaveRezM::Read(room.File(QStringLiteral("Data/0000000001.rzt")), &sheet), 0);
  EXPECT_EQ(sheet.FIO, kPupil);
  EXPECT_EQ(sheet.Parol, kResultsPassword);
  EXPECT_EQ(sheet.NameTest, QStringLiteral("Проверочная работа"));
  for (const QString &answer : {ClassTests::Answers::Single(), ClassTests::Answers::Typed(), QStringLiteral("четвёрка")})
    EXPECT_TRUE(sheet.Sheet.contains(answer)) << answer.toStdString();
}

TEST(TakingATest, NetworkModeRecordsThroughTheResultsServer) {
  Classroom room;
  PrepareClass(room);
  ASSERT_TRUE(room.StartServer());
  ASSERT_TRUE(room.StartBrivel({room.File(QStringLiteral("7а/Проверочная.brv"))}, true));
  Pupil{room}.TakeTheTest();
  // The server writes the file: the pupil's row arrives there.
  ASSERT_TRUE(WaitUntil([&] { return HasRowOf(RowsOnDisk(room), kPupil); }));
  const QStringList rows = RowsOnDisk(room);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(Cells(rows[0]).value(2), QStringLiteral("100"));
  EXPECT_TRUE(room.State(QStringLiteral("message")).isEmpty()) << "no message: the result was recorded";
}

TEST(TakingATest, NetworkModeWithoutTheServerTellsThePupil) {
  Classroom room;
  PrepareClass(room);
  // The server ran once (its address file stays) and is gone now.
  ASSERT_TRUE(room.StartServer());
  room.StopServer();
  const QByteArray classFile = ReadBytes(room.File(QStringLiteral("7а/7а.rez")));
  ASSERT_TRUE(room.StartBrivel({room.File(QStringLiteral("7а/Проверочная.brv"))}, true));
  Pupil{room}.TakeTheTest();
  ASSERT_TRUE(room.WaitState(QStringLiteral("windows"), [](const QString &w) { return w.contains(QStringLiteral("frmClient")); }))
      << "the client window waits for the server";
  ASSERT_TRUE(room.WaitState(QStringLiteral("message"), [](const QString &m) {
    return m.startsWith(QStringLiteral("Подключиться к серверу не удалось.")) && m.contains(QStringLiteral("не сохранён"));
  }));
  room.Drive(QStringLiteral("click Закрыть"));
  // Nothing was written behind the server's back: the class file is as it was, and the
  // pupil still sees the result on the end page.
  EXPECT_EQ(ReadBytes(room.File(QStringLiteral("7а/7а.rez"))), classFile);
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("100%")));
}

TEST(TakingATest, KeysCloseDialogsAndTheTestingWindowAsksBeforeItEndsARun) {
  Classroom room;
  PrepareClass(room);
  ASSERT_TRUE(room.StartBrivel({room.File(QStringLiteral("7а/Проверочная.brv"))}));
  // Esc and Alt+F4 close the password dialog: the start page stays.
  for (const char *close : {"key Escape", "key F4+alt"}) {
    SCOPED_TRACE(close);
    ASSERT_TRUE(room.Click(false, QStringLiteral("pusk0")));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod")));
    // Refused characters never enter the box.
    room.Drive(QStringLiteral("type к|л,ю\"ч_"));
    ASSERT_TRUE(room.WaitState(QStringLiteral("text"), [](const QString &t) { return t == u"****"; }));
    room.Drive(QString::fromLatin1(close));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("-")));
    EXPECT_TRUE(room.TestPage().isEmpty()) << "no run began";
  }

  // Into the run; Alt+F4 on the testing window asks, No keeps the run.
  ASSERT_TRUE(room.Click(false, QStringLiteral("pusk0")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod")));
  room.Drive(QStringLiteral("type ") + kPassword);
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
  room.Drive(QStringLiteral("click Закрыть"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOpen")));
  room.Drive(QStringLiteral("key End"));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod")));
  room.Drive(QStringLiteral("type ") + kPupil);
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("class=\"vopros\"")); }));
  ASSERT_TRUE(room.WaitState(QStringLiteral("active"), [](const QString &a) { return a == u"frmTest"; }));
  room.Drive(QStringLiteral("key F4+alt"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
  EXPECT_EQ(room.State(QStringLiteral("message")).simplified().toStdString(),
            QStringLiteral("Завершить тестирование? Результаты будут потеряны.").toStdString());
  room.Drive(QStringLiteral("click Нет"));
  // The testing window is modal to the main window again.
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmTest")));
  EXPECT_FALSE(room.TestPage().isEmpty());
  // Yes ends the run; obligatory saving records the pupil's dash row.
  room.Drive(QStringLiteral("key F4+alt"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
  room.Drive(QStringLiteral("click Да"));
  ASSERT_TRUE(WaitUntil([&] { return HasRowOf(RowsOnDisk(room), kPupil); }));
  const QStringList rows = RowsOnDisk(room);
  ASSERT_EQ(rows.size(), 1);
  const QStringList cells = Cells(rows[0]);
  ASSERT_EQ(cells.size(), 4) << rows[0].toStdString();
  EXPECT_EQ(cells[1], QStringLiteral("-"));
  EXPECT_EQ(cells[2], QStringLiteral("-"));
  EXPECT_TRUE(WaitUntil([&] { return room.TestPage().isEmpty(); })) << "the testing window is gone";
}
