// A pupil takes a test in the real program: a double-click's command line, the start
// page, the password, the results file and surname, every question kind answered by
// clicks and keys, the end page, and the row in the class results file, locally and
// through the real results server; a link in a question to a document beside the test;
// a run that goes on when the web engine's page processes are killed.
#include <QDir>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "PupilRun.h"
#include "TestSupport.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "results/AutoSaveRezM.h"

using namespace PupilRun;

namespace {
// The cells of a row: surname, grade, percent, date and time.
QStringList Cells(const QString &row) { return row.split(ResultRows::Cell()); }

// The class prepared and Brivel started on the class's test, as by a double-click.
void StartOnTheTest(Classroom &room, bool network = false) {
  ASSERT_TRUE(PrepareClass(room));
  if (network) {
    ASSERT_TRUE(room.StartServer());
  }
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}, network));
}
// Begin, then every question answered rightly but the even numbers (the two odd ones) and
// the typed one ("кит"): 3 of 5, the grade 3, which the typed answer marked right would lift
// to 4. (A wrong capital would bring its help page.)
QString TakeWithTheTypedAnswerToCheck(Classroom &room) {
  Pupil pupil{room};
  if (QString error = pupil.Begin(); !error.isEmpty()) return error;
  const QStringList questions = {QStringLiteral("Столица Франции"), QStringLiteral("чётные"), QStringLiteral("Кто говорит"),
                                 QStringLiteral("по порядку"), QStringLiteral("Сопоставьте")};
  for (int asked = 1; asked <= 5; ++asked) {
    if (!room.WaitPage(true, QuestionPage)) return QStringLiteral("no question %1").arg(asked);
    const QString page = room.TestPage();
    QString shown;
    for (const QString &q : questions)
      if (page.contains(q)) shown = q;
    if (shown == questions[2]) {
      if (!room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"QLineEdit"; }))
        return QStringLiteral("the key panel has no focus");
      room.Drive(QStringLiteral("type кит"));
      if (!room.WaitState(QStringLiteral("text"), [](const QString &t) { return t == u"кит"; }))
        return QStringLiteral("the typed answer is not in the key panel");
      if (room.Drive(QStringLiteral("click Принять")) != u"ok") return QStringLiteral("no accept button");
    } else if (shown == questions[1]) {
      for (const QString &wrong : {QStringLiteral("тройка"), QStringLiteral("пятёрка")})
        if (QString error = pupil.ClickAnswer(wrong); !error.isEmpty()) return error;
      if (!room.Click(true, QStringLiteral("prio"))) return QStringLiteral("no accept link");
    } else if (QString error = pupil.AnswerRightly(); !error.isEmpty()) {
      return QStringLiteral("question %1: ").arg(asked) + error;
    }
    // The feedback, and two seconds later the next question or the end page.
    if (!room.WaitPage(true, [&](const QString &p) { return EndPage(p) || (QuestionPage(p) && !p.contains(shown)); }))
      return QStringLiteral("the run stays at question %1: ").arg(asked) + room.Drive(QStringLiteral("state"));
  }
  return room.WaitPage(true, EndPage) ? QString() : QStringLiteral("no end page");
}
}  // namespace

TEST(TakingATest, TheResultIsCalledNotFinalOnlyWhereTheTypedAnswerReachesTheTeacher) {
  for (const bool network : {false, true}) {
    SCOPED_TRACE(network ? "network mode" : "local");
    Classroom room;
    StartOnTheTest(room, network);
    const QString taken = TakeWithTheTypedAnswerToCheck(room);
    ASSERT_TRUE(taken.isEmpty()) << taken.toStdString();
    const QString end = room.TestPage();
    EXPECT_TRUE(end.contains(QStringLiteral("Оценка 3"))) << PageDigest(end).toStdString();
    EXPECT_EQ(end.contains(QStringLiteral("Итог не окончательный")), !network) << PageDigest(end).toStdString();
    ASSERT_TRUE(room.Wait([&] { return HasRowOf(RowsOnDisk(room), Surname()); }));
    const QStringList rows = RowsOnDisk(room);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].contains(QStringLiteral("http://www.prov")), !network) << rows[0].toStdString();
    ResultsFileContent c;
    ASSERT_EQ(ResultsFile::Read(ClassFile(room), ResultsFile::kModeOpen, c), 0);
    EXPECT_EQ(c.Blocks.size(), network ? 0u : 1u) << "the typed answer to check is in the file only when written here";
  }
}

TEST(TakingATest, EveryKindToTheEndPageAndTheRowInTheResultsFile) {
  Classroom room;
  StartOnTheTest(room);
  EXPECT_TRUE(room.MainPage().contains(QStringLiteral("Проверочная работа")));
  EXPECT_TRUE(room.MainPage().contains(QStringLiteral("00:05:00"))) << "the time limit on the start page";
  const QString taken = Pupil{room}.TakeTheTest();
  ASSERT_TRUE(taken.isEmpty()) << taken.toStdString();
  const QString end = room.TestPage();
  EXPECT_TRUE(end.contains(QStringLiteral("100%")));
  // The row is recorded as soon as the end page is up.
  ASSERT_TRUE(room.Wait([&] { return HasRowOf(RowsOnDisk(room), Surname()); }));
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
  EXPECT_EQ(sheet.FIO, Surname());
  EXPECT_EQ(sheet.Parol, ResultsPassword());
  EXPECT_EQ(sheet.NameTest, QStringLiteral("Проверочная работа"));
  for (const QString &answer : {ClassTests::Answers::Single(), ClassTests::Answers::Typed(), QStringLiteral("четвёрка")})
    EXPECT_TRUE(sheet.Sheet.contains(answer)) << answer.toStdString();
}

TEST(TakingATest, NetworkModeRecordsThroughTheResultsServer) {
  Classroom room;
  StartOnTheTest(room, true);
  const QString taken = Pupil{room}.TakeTheTest();
  ASSERT_TRUE(taken.isEmpty()) << taken.toStdString();
  // The server writes the file: the pupil's row arrives there.
  ASSERT_TRUE(room.Wait([&] { return HasRowOf(RowsOnDisk(room), Surname()); }));
  const QStringList rows = RowsOnDisk(room);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(Cells(rows[0]).value(2), QStringLiteral("100"));
  EXPECT_TRUE(room.State(QStringLiteral("message")).isEmpty()) << "no message: the result was recorded";
}

TEST(TakingATest, NetworkModeWithoutTheServerTellsThePupil) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  // The server ran once (its address file stays) and is gone now.
  ASSERT_TRUE(room.StartServer());
  room.StopServer();
  const QByteArray classFile = ReadBytes(ClassFile(room));
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}, true));
  const QString taken = Pupil{room}.TakeTheTest();
  ASSERT_TRUE(taken.isEmpty()) << taken.toStdString();
  ASSERT_TRUE(room.WaitState(QStringLiteral("windows"), [](const QString &w) { return w.contains(QStringLiteral("frmClient")); }))
      << "the client window waits for the server";
  ASSERT_TRUE(room.WaitState(QStringLiteral("message"), [](const QString &m) {
    return m.startsWith(QStringLiteral("Подключиться к серверу не удалось.")) && m.contains(QStringLiteral("не сохранён"));
  }));
  room.Drive(QStringLiteral("click Закрыть"));
  // Nothing was written behind the server's back: the class file is as it was, and the
  // pupil still sees the result on the end page.
  EXPECT_EQ(ReadBytes(ClassFile(room)), classFile);
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("100%")));
}

TEST(TakingATest, KeysCloseDialogsAndTheTestingWindowAsksBeforeItEndsARun) {
  Classroom room;
  StartOnTheTest(room);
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
  const QString begun = Pupil{room}.Begin();
  ASSERT_TRUE(begun.isEmpty()) << begun.toStdString();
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
  ASSERT_TRUE(room.Wait([&] { return HasRowOf(RowsOnDisk(room), Surname()); }));
  const QStringList rows = RowsOnDisk(room);
  ASSERT_EQ(rows.size(), 1);
  const QStringList cells = Cells(rows[0]);
  ASSERT_EQ(cells.size(), 4) << rows[0].toStdString();
  EXPECT_EQ(cells[1], QStringLiteral("-"));
  EXPECT_EQ(cells[2], QStringLiteral("-"));
  EXPECT_TRUE(room.Wait([&] { return room.TestPage().isEmpty(); })) << "the testing window is gone";
}

// A link in a question to a document beside the test opens that document in the user's
// program for it; a link to a script beside it opens nothing; the question stays.
TEST(TakingATest, ALinkToADocumentBesideTheTestReachesTheOpener) {
  Classroom room;
  const QString record = room.RecordOpener();
  const QString notes = room.File(QStringLiteral("7а/Памятка к уроку.pdf"));
  ASSERT_TRUE(PrepareClass(room, [](OpenTest &t) {
    for (int i = 1; i <= t.KolVoprosov; ++i)
      t.Vopros(i).Vopros += QStringLiteral("<br><a href='run.sh'>Запуск</a> <a href='Памятка к уроку.pdf'>Памятка</a>");
  }));
  ASSERT_TRUE(WriteBytes(notes, "%PDF-1.4\n"));
  ASSERT_TRUE(WriteBytes(room.File(QStringLiteral("7а/run.sh")), "#!/bin/sh\n"));
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  const QString begun = Pupil{room}.Begin();
  ASSERT_TRUE(begun.isEmpty()) << begun.toStdString();

  const auto opened = [&] { return QString::fromUtf8(ReadBytes(record)).split(u'\n', Qt::SkipEmptyParts); };
  const QString document = QStringLiteral("a[href='Памятка к уроку.pdf']");
  ASSERT_TRUE(room.Tools().Click(room.TestTargetId(), document));
  ASSERT_TRUE(room.Wait([&] { return opened().size() == 1; }, 20));
  ASSERT_TRUE(room.Tools().Click(room.TestTargetId(), QStringLiteral("a[href='run.sh']")));
  ASSERT_TRUE(room.Tools().Click(room.TestTargetId(), document));
  ASSERT_TRUE(room.Wait([&] { return opened().size() >= 2; }, 20));
  for (const QString &line : opened()) {
    const QString path = line.startsWith(QStringLiteral("file:")) ? QUrl::fromEncoded(line.toUtf8()).toLocalFile() : line;
    EXPECT_EQ(path, notes) << "the opener got " << line.toStdString();
  }
  EXPECT_TRUE(QuestionPage(room.TestPage())) << "the question stays on screen";
}

// The web engine's page processes killed in the middle of a run (as when memory runs
// out): the question comes back as it was, and the run goes on to its right result.
TEST(TakingATest, ARunGoesOnWhereItWasWhenThePageProcessesAreKilled) {
  Classroom room;
  StartOnTheTest(room);
  QString failure;
  Pupil pupil{room};
  pupil.sight = [&](const QString &sight) {
    if (sight != u"question3") return;
    const QString before = room.TestPage();
    const QList<qint64> pages = room.PageProcesses();
    if (pages.isEmpty()) failure = QStringLiteral("no page process");
    for (const qint64 pid : pages) ::kill(static_cast<pid_t>(pid), SIGKILL);
    const auto gone = [&] {
      const QList<qint64> now = room.PageProcesses();
      return std::none_of(pages.begin(), pages.end(), [&](qint64 pid) { return now.contains(pid); });
    };
    if (auto ended = room.Wait(gone, 20); !ended) failure = QString::fromStdString(ended.message());
    else if (auto back = room.WaitPage(true, [&](const QString &p) { return p == before; }); !back)
      failure = QString::fromStdString(back.message());
  };
  const QString taken = pupil.TakeTheTest();
  ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
  ASSERT_TRUE(taken.isEmpty()) << taken.toStdString();
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("100%")));
  ASSERT_TRUE(room.Wait([&] { return HasRowOf(RowsOnDisk(room), Surname()); }));
  const QStringList cells = Cells(RowsOnDisk(room).value(0));
  ASSERT_EQ(cells.size(), 4);
  EXPECT_TRUE(cells[1].trimmed().startsWith(QStringLiteral("4"))) << cells[1].toStdString();
  EXPECT_EQ(cells[2], QStringLiteral("100"));
}
