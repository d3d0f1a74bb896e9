// The real server started from a temporary program folder: its address file, the greeting,
// rows recorded over the loopback network, crowds, split and silent clients, bad messages,
// the refusals of a second instance and of a busy port, and the permissions of what it writes.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "FileModes.h"
#include "ResultsLayouts.h"
#include "ServerTestSupport.h"
#include "common/ResultRows.h"
#include "platform/SocketControl.h"
#include "server/MainM.h"

using namespace servertest;

TEST(ServerProcess, PublishesItsAddressGreetsAndRecordsARow) {
  ProgramTree tree;
  const QString file = tree.AddResults(QStringLiteral("Results/6a.rez"), ClassFile());
  ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();
  EXPECT_EQ(ReadBytes(tree.ServerFolder() + QStringLiteral("IP_adres.ini")), SocketControl::ComputerIP().toLatin1() + "\r\n");

  const QString row = Row(QStringLiteral("Петров"), QStringLiteral(" 3"));
  Exchange x = Send(server.Port(), SaveRez(QStringLiteral("Results/6a.rez"), row));
  EXPECT_EQ(x.greeting, QByteArray("BrivelSever|"));
  EXPECT_EQ(x.answer, QByteArray("OK|"));
  EXPECT_TRUE(x.closedByServer);

  const ResultsFileContent after = ReadBack(file);
  ResultsFileContent expected = ClassFile();
  expected.Rows = {Row(QStringLiteral("Антонов"), QStringLiteral(" 4")), row, Row(QStringLiteral("Яковлева"))};
  EXPECT_EQ(after.Rows, expected.Rows) << "the placeholder gave way to the result, in sorted place";
  EXPECT_EQ(after.RezParol, expected.RezParol);
  EXPECT_EQ(after.RezNoOpenBezPW, 1);
  EXPECT_EQ(after.RezTestSdan, 55);
  EXPECT_EQ(after.RezFioUchitelya, expected.RezFioUchitelya);
}

TEST(ServerProcess, EveryFileItWritesInPlaceOfAnotherKeepsItsPermissionsWhateverTheUmask) {
  // Loose: a file created afresh would be everyone's.
  const FileModes::ScopedUmask loose(0);
  ProgramTree tree;
  const QList<int> modes = {0600, 0640, 0664};
  QStringList files;
  for (const int mode : modes) {
    files << tree.AddResults(QStringLiteral("Results/%1.rez").arg(QString::fromStdString(FileModes::Text(mode))), ClassFile());
    ASSERT_TRUE(FileModes::Set(files.last(), mode));
  }
  const QString address = tree.ServerFolder() + QStringLiteral("IP_adres.ini");
  const QString windowState = tree.ServerFolder() + QStringLiteral("Server.ini");
  ASSERT_TRUE(WriteBytes(address, "10.0.0.9\r\n"));
  ASSERT_TRUE(FileModes::Set(address, 0640));
  ASSERT_TRUE(WriteBytes(windowState, "old\r\n"));
  ASSERT_TRUE(FileModes::Set(windowState, 0600));

  ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();
  // The server listens first and then writes its address over the old one.
  const QByteArray written = SocketControl::ComputerIP().toLatin1() + "\r\n";
  for (QDeadlineTimer bound(30000); ReadBytes(address) != written && !bound.hasExpired();) QThread::msleep(20);
  EXPECT_EQ(ReadBytes(address), written);
  EXPECT_EQ(FileModes::Text(FileModes::Of(address)), "0640") << "the address file";
  for (qsizetype i = 0; i < modes.size(); ++i) {
    SCOPED_TRACE(FileModes::Text(modes[i]));
    // Twice: the second write goes over the file the server wrote itself.
    for (const QString &surname : {QStringLiteral("Петров"), QStringLiteral("Сидоров")}) {
      const Exchange x = Send(server.Port(), SaveRez(QStringLiteral("Results/") + QFileInfo(files[i]).fileName(), Row(surname)));
      EXPECT_EQ(x.answer, QByteArray("OK|"));
      EXPECT_EQ(FileModes::Text(FileModes::Of(files[i])), FileModes::Text(modes[i]));
    }
    EXPECT_TRUE(ReadBack(files[i]).Rows.contains(Row(QStringLiteral("Сидоров"))));
  }
  ASSERT_TRUE(server.EndSession());
  EXPECT_NE(ReadBytes(windowState), QByteArray("old\r\n")) << "the window state was written";
  EXPECT_EQ(FileModes::Text(FileModes::Of(windowState)), "0600") << "the window state file";
}

TEST(ServerProcess, AFileOfTheServersLayoutTakesTheRowAndReadsBackWhole) {
  // Version 3 ending right after its blocks, as the results server of earlier classes left it.
  ResultsFileContent old = ClassFile();
  old.RezNoOpenBezPW = 0;
  old.RezTestSdan = 0;
  clsProvTextOtveta block = OneTypedAnswer(QStringLiteral("Антонов"), QStringLiteral("Столица Франции?"));
  block.AddTextovyjOtvet(1, QStringLiteral("Париж"));
  block.AddOtvetUchenika(1, QStringLiteral("Парыж"));
  block.ProcentUspeha = 80;
  old.Blocks = {block};
  ProgramTree tree;
  const QString file = tree.AddResults(QStringLiteral("Results/6a.rez"), old);
  ASSERT_TRUE(WriteBytes(file, ServerLayout(ReadBytes(file))));
  ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();

  ResultsFileContent expected = old;
  for (const QString &pupil : {QStringLiteral("Петров"), QStringLiteral("Борисова")}) {
    const QString row = Row(pupil, QStringLiteral(" 3"));
    const Exchange x = Send(server.Port(), SaveRez(QStringLiteral("Results/6a.rez"), row));
    EXPECT_EQ(x.greeting, QByteArray("BrivelSever|"));
    EXPECT_EQ(x.answer, QByteArray("OK|")) << pupil.toStdString();
    expected.Rows.removeAll(ResultRows::Placeholder(pupil, 0, 0));
    ResultRows::Insert(expected.Rows, row);
  }
  const ResultsFileContent after = ReadIntact(file);
  EXPECT_EQ(after.Rows, expected.Rows);
  EXPECT_EQ(after.RezParol, old.RezParol);
  EXPECT_EQ(after.RezFioUchitelya, old.RezFioUchitelya);
  EXPECT_EQ(after.RezNameShkoly, old.RezNameShkoly);
  EXPECT_EQ(after.RezNoShowRez, old.RezNoShowRez);
  ASSERT_EQ(after.Blocks.size(), 1u) << "the typed answers waiting in the file stay";
  EXPECT_EQ(after.Blocks[0], block);
}

TEST(ServerProcess, AFullFileAnswersAnErrorForTheNextRowAndStaysIntact) {
  ProgramTree tree;
  ResultsFileContent full = ClassFile();
  full.Rows = ManyResultRows(ResultsFile::kMaxRows - 1);
  ResultRows::Insert(full.Rows, ResultRows::Placeholder(QStringLiteral("Петров"), full.RezTypTesta, full.RezTipOcenok));
  const QString file = tree.AddResults(QStringLiteral("Results/6a.rez"), full);
  const QByteArray before = ReadBytes(file);
  ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();

  Exchange x = Send(server.Port(), SaveRez(QStringLiteral("Results/6a.rez"), Row(QStringLiteral("Борисов"))));
  EXPECT_EQ(x.answer, QByteArray("SaveFileErr|Results/6a.rez|63"));
  EXPECT_TRUE(x.closedByServer);
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(ReadIntact(file).Rows, full.Rows);

  // The listed pupil's row takes the place kept for it; then nobody else's fits.
  const QString listed = Row(QStringLiteral("Петров"), QStringLiteral(" 3"));
  EXPECT_EQ(Send(server.Port(), SaveRez(QStringLiteral("Results/6a.rez"), listed)).answer, QByteArray("OK|"));
  EXPECT_EQ(Send(server.Port(), SaveRez(QStringLiteral("Results/6a.rez"), Row(QStringLiteral("Сидоров")))).answer,
            QByteArray("SaveFileErr|Results/6a.rez|63"));
  const ResultsFileContent after = ReadIntact(file);
  EXPECT_EQ(after.Rows.size(), ResultsFile::kMaxRows);
  EXPECT_TRUE(after.Rows.contains(listed));
}

TEST(ServerProcess, FiftyPupilsFinishingTogetherAreAllRecordedOnce) {
  ProgramTree tree;
  ResultsFileContent empty = ClassFile();
  empty.Rows.clear();
  const QString file = tree.AddResults(QStringLiteral("class.rez"), empty);
  ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();

  constexpr int kPupils = 50;
  std::vector<std::unique_ptr<QTcpSocket>> pupils;
  std::vector<QByteArray> got(kPupils);
  int finished = 0;
  for (int i = 0; i < kPupils; ++i) {
    pupils.push_back(std::make_unique<QTcpSocket>());
    QTcpSocket *s = pupils.back().get();
    QObject::connect(s, &QTcpSocket::readyRead, [&, s, i] {
      const bool greeted = got[i] == "BrivelSever|";
      got[i] += s->readAll();
      if (!greeted && got[i] == "BrivelSever|")
        s->write(SaveRez(QStringLiteral("class.rez"), Row(QStringLiteral("Ученик%1").arg(i, 2, 10, QChar(u'0')))));
    });
    QObject::connect(s, &QTcpSocket::disconnected, [&] { ++finished; });
  }
  for (auto &s : pupils) s->connectToHost(QHostAddress::LocalHost, server.Port());
  QDeadlineTimer bound(120000);
  while (finished < kPupils && !bound.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  for (int i = 0; i < kPupils; ++i) EXPECT_EQ(got[i], QByteArray("BrivelSever|OK|")) << "pupil " << i;
  const ResultsFileContent after = ReadBack(file);
  ASSERT_EQ(after.Rows.size(), kPupils);
  for (int i = 0; i < kPupils; ++i)
    EXPECT_EQ(after.Rows.count(Row(QStringLiteral("Ученик%1").arg(i, 2, 10, QChar(u'0')))), 1) << "pupil " << i;
}

TEST(ServerProcess, AThousandPupilsAtOnceOnABusyMachineAreAllGreetedAndRecordedOnce) {
  constexpr int kPupils = 1000;
  struct rlimit files {};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);
  ASSERT_GT(files.rlim_cur, static_cast<rlim_t>(kPupils + 100)) << "this process cannot hold the crowd";

  ProgramTree tree;
  ResultsFileContent empty = ClassFile();
  empty.Rows.clear();
  const QString file = tree.AddResults(QStringLiteral("crowd.rez"), empty);
  ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();

  // Every core is kept busy while the crowd connects and is served, for 20 s at most.
  const QDeadlineTimer bound(120000), loadBound(20000);
  std::atomic<bool> stop{false};
  std::vector<std::thread> load;
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
    load.emplace_back([&] {
      volatile unsigned long spin = 0;
      while (!stop.load(std::memory_order_relaxed) && !loadBound.hasExpired()) spin = spin + 1;
    });
  const auto name = [](int i) { return QStringLiteral("Ученик%1").arg(i, 4, 10, QChar(u'0')); };

  struct Pupil {
    int fd = -1;
    QByteArray got;
    bool sent = false, done = false;
  };
  std::vector<Pupil> pupils(kPupils);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(server.Port());
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (Pupil &p : pupils) {
    p.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ASSERT_GE(p.fd, 0);
    const int r = ::connect(p.fd, reinterpret_cast<const sockaddr *>(&to), sizeof to);
    ASSERT_TRUE(r == 0 || errno == EINPROGRESS) << std::strerror(errno);
  }
  int finished = 0;
  std::vector<pollfd> watch(kPupils);
  while (finished < kPupils && !bound.hasExpired()) {
    for (int i = 0; i < kPupils; ++i) watch[i] = {pupils[i].done ? -1 : pupils[i].fd, POLLIN, 0};
    if (::poll(watch.data(), watch.size(), 200) <= 0) continue;
    for (int i = 0; i < kPupils; ++i) {
      Pupil &p = pupils[i];
      if (p.done || !(watch[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[256];
      const ssize_t n = ::recv(p.fd, buffer, sizeof buffer, 0);
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (n <= 0) {
        p.done = true;
        ++finished;
        continue;
      }
      p.got.append(buffer, n);
      if (!p.sent && p.got == "BrivelSever|") {
        const QByteArray m = SaveRez(QStringLiteral("crowd.rez"), Row(name(i)));
        EXPECT_EQ(::send(p.fd, m.constData(), m.size(), MSG_NOSIGNAL), m.size()) << "pupil " << i;
        p.sent = true;
      }
    }
  }
  stop = true;
  for (std::thread &t : load) t.join();
  for (Pupil &p : pupils) ::close(p.fd);

  int answered = 0;
  for (int i = 0; i < kPupils; ++i) answered += pupils[i].got == "BrivelSever|OK|" ? 1 : 0;
  EXPECT_EQ(answered, kPupils);
  const ResultsFileContent after = ReadBack(file);
  EXPECT_EQ(after.Rows.size(), kPupils);
  int once = 0;
  for (int i = 0; i < kPupils; ++i) once += after.Rows.count(Row(name(i))) == 1 ? 1 : 0;
  EXPECT_EQ(once, kPupils) << "every pupil's row is there, none doubled";
}

// In a points file a listed pupil has two dash cells, as its table has two columns after
// the surname: the server takes a placeholder of that form only.
TEST(ServerProcess, APointsFileTakesPlaceholdersOfTwoCellsOnly) {
  ProgramTree tree;
  ResultsFileContent points = ClassFile();
  points.RezTipOcenok = 2;
  points.Rows = {QStringLiteral("Антонов") + ResultRows::Cell() + QStringLiteral("9") + ResultRows::Cell() +
                 QStringLiteral("15.12.2026 / 10:00:00")};
  const QString file = tree.AddResults(QStringLiteral("Results/points.rez"), points);
  ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();

  const QByteArray before = ReadBytes(file);
  EXPECT_EQ(
      Send(server.Port(), SaveRez(QStringLiteral("Results/points.rez"), ResultRows::Placeholder(QStringLiteral("Сидоров"), 0, 0)))
          .answer,
      QByteArray("SaveFileErr|Results/points.rez|62"));
  EXPECT_EQ(ReadBytes(file), before);
  const QString twoCells = ResultRows::Placeholder(QStringLiteral("Сидоров"), 0, 2);
  EXPECT_EQ(Send(server.Port(), SaveRez(QStringLiteral("Results/points.rez"), twoCells)).answer, QByteArray("OK|"));
  const ResultsLines back = ResultsByLines(file);
  EXPECT_EQ(back.fault, QString());
  EXPECT_EQ(back.tipOcenok, 2);
  EXPECT_EQ(back.rows, (QStringList{points.Rows[0], twoCells}));
  for (const QString &row : back.rows) EXPECT_EQ(ShownCells(row).size(), 3) << row.toStdString();
}

TEST(ServerProcess, ARowIsRecordedOnlyWhenItHasArrivedWhole) {
  ProgramTree tree;
  // The longest gap below stays inside the idle limit; the cut rows wait for it to run out.
  ServerProcess server(tree, {QStringLiteral("BRIVEL_SERVER_IDLE_MS=8000")});
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();
  const QString cell = ResultRows::Cell();
  const QByteArray refused = "SaveFileErr|%1|62";
  struct Case {
    QString what;
    QByteArray first, rest;
    int gapMs;
    QString recorded;  // the row the file holds afterwards; empty for none
    bool ok;
  };
  std::vector<Case> cases;
  for (int gap : {100, 250, 1000, 5000}) {
    const QString row = Row(QStringLiteral("Гап%1Фа").arg(gap));
    const QByteArray m = SaveRez(QStringLiteral("gap%1.rez").arg(gap), row);
    cases.push_back({QStringLiteral("pieces %1 ms apart").arg(gap), m.left(30), m.mid(30), gap, row, true});
  }
  const QByteArray half = SaveRez(QStringLiteral("half.rez"), Row(QStringLiteral("Половинкин")));
  cases.push_back({QStringLiteral("half a row, then silence"), half.left(half.size() / 2), {}, 0, {}, false});
  cases.push_back({QStringLiteral("an empty row"), SaveRez(QStringLiteral("empty.rez"), QString()), {}, 0, {}, false});
  cases.push_back({QStringLiteral("CR LF inside"),
                   SaveRez(QStringLiteral("crlf.rez"), Row(QStringLiteral("Строк\r\nов"))),
                   {},
                   0,
                   {},
                   false});
  cases.push_back({QStringLiteral("markup in a cell"),
                   SaveRez(QStringLiteral("markup.rez"),
                           QStringLiteral("Иванов") + cell + QStringLiteral("<h1>5</h1><img src='http://127.0.0.1:1/x.png'>") +
                               cell + QStringLiteral("80") + cell + QStringLiteral("15.12.2026 / 10:00:00")),
                   {},
                   0,
                   {},
                   false});
  cases.push_back(
      {QStringLiteral("no date cell"),
       SaveRez(QStringLiteral("nodate.rez"), QStringLiteral("Датов") + cell + QStringLiteral(" 5") + cell + QStringLiteral("80")),
       {},
       0,
       {},
       false});
  cases.push_back({QStringLiteral("a placeholder cut to two dash cells"),
                   SaveRez(QStringLiteral("dash.rez"), ResultRows::Placeholder(QStringLiteral("Тиров"), 1, 0)),
                   {},
                   0,
                   {},
                   false});
  cases.push_back({QStringLiteral("a whole placeholder"),
                   SaveRez(QStringLiteral("dash3.rez"), ResultRows::Placeholder(QStringLiteral("Тиров"), 0, 0)),
                   {},
                   0,
                   ResultRows::Placeholder(QStringLiteral("Тиров"), 0, 0),
                   true});

  std::vector<QString> files;
  std::vector<QByteArray> before;
  for (const Case &c : cases) {
    const QString name = QString::fromLatin1(c.first.mid(8, c.first.indexOf('|', 8) - 8));
    files.push_back(tree.AddResults(name, ClassFile()));
    before.push_back(ReadBytes(files.back()));
  }
  // Side by side, so the waits for the idle limit overlap.
  std::vector<std::future<Exchange>> running;
  for (const Case &c : cases)
    running.push_back(std::async(std::launch::async, [&, c] { return SendWithGap(server.Port(), c.first, c.rest, c.gapMs); }));
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case &c = cases[i];
    const Exchange x = running[i].get();
    const std::string what = c.what.toStdString();
    EXPECT_EQ(x.greeting, QByteArray("BrivelSever|")) << what;
    const QString name = QFileInfo(files[i]).fileName();
    EXPECT_EQ(x.answer, c.ok ? QByteArray("OK|") : QByteArray(refused).replace("%1", name.toLatin1())) << what;
    EXPECT_TRUE(x.closedByServer) << what;
    const ResultsFileContent after = ReadBack(files[i]);
    if (c.ok) {
      EXPECT_EQ(after.Rows.count(c.recorded), 1) << what;
      EXPECT_EQ(after.Rows.size(), ClassFile().Rows.size() + 1) << what;
    } else {
      EXPECT_EQ(ReadBytes(files[i]), before[i]) << what << ": nothing recorded";
    }
  }
}

TEST(ServerProcess, ASilentClientIsDroppedAndNobodyWaitsForIt) {
  ProgramTree tree;
  const QString file = tree.AddResults(QStringLiteral("class.rez"), ClassFile());
  ServerProcess server(tree, {QStringLiteral("BRIVEL_SERVER_IDLE_MS=3000")});
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();

  QTcpSocket silent;
  silent.connectToHost(QHostAddress::LocalHost, server.Port());
  ASSERT_TRUE(silent.waitForConnected(10000));
  ASSERT_TRUE(silent.waitForReadyRead(10000));
  EXPECT_EQ(silent.readAll(), QByteArray("BrivelSever|"));

  Exchange during = Send(server.Port(), SaveRez(QStringLiteral("class.rez"), Row(QStringLiteral("Васина"))));
  EXPECT_EQ(during.answer, QByteArray("OK|")) << "served while the silent one is still open";

  QDeadlineTimer bound(30000);
  while (silent.state() == QAbstractSocket::ConnectedState && !bound.hasExpired()) silent.waitForReadyRead(200);
  EXPECT_NE(silent.state(), QAbstractSocket::ConnectedState) << "dropped after the idle time";
  EXPECT_TRUE(silent.readAll().isEmpty());

  Exchange after = Send(server.Port(), SaveRez(QStringLiteral("class.rez"), Row(QStringLiteral("Гусев"))));
  EXPECT_EQ(after.answer, QByteArray("OK|"));
  EXPECT_EQ(ReadBack(file).Rows.size(), 5);
}

TEST(ServerProcess, MessagesThatAreNotARowChangeNothing) {
  ProgramTree tree;
  const QString file = tree.AddResults(QStringLiteral("class.rez"), ClassFile());
  const QByteArray before = ReadBytes(file);
  // The message without a path waits for the rest of its row as long as the idle limit.
  ServerProcess server(tree, {QStringLiteral("BRIVEL_SERVER_IDLE_MS=3000")});
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();

  struct Case {
    const char *what;
    QByteArray message;
    QByteArray answer;
  } cases[] = {
      {"unknown command", "Hello|class.rez|x", ""},
      {"the client's extra message", "SaveNewFile|" + SaveRez(QStringLiteral("class.rez"), Row(QStringLiteral("Дьяков"))), ""},
      {"over the size cap", SaveRez(QStringLiteral("class.rez"), Row(QStringLiteral("Ершов")) + QString(70 * 1024, u'x')), ""},
      {"no path field", "SaveRez|class.rez", "SaveFileErr||62"},
      {"refused path", SaveRez(QStringLiteral("../class.rez"), Row(QStringLiteral("Жуков"))), "OpenFileErr|../class.rez|75"},
      {"missing file", SaveRez(QStringLiteral("none.rez"), Row(QStringLiteral("Зайцев"))), "OpenFileErr|none.rez|53"},
  };
  for (const Case &c : cases) {
    Exchange x = Send(server.Port(), c.message);
    EXPECT_EQ(x.greeting, QByteArray("BrivelSever|")) << c.what;
    EXPECT_EQ(x.answer, c.answer) << c.what;
    EXPECT_TRUE(x.closedByServer) << c.what;
  }
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(QDir(tree.Prog()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no file was created";
}

TEST(ServerProcess, ASecondInstanceOrABusyPortIsRefusedInTheStoredLanguageWithoutTouchingTheAddress) {
  ProgramTree tree;
  ServerProcess first(tree);
  ASSERT_TRUE(first.Start()) << first.Errors().toStdString();
  const QString address = tree.ServerFolder() + QStringLiteral("IP_adres.ini");
  ASSERT_TRUE(WriteBytes(address, "10.0.0.9\r\n"));
  QTcpServer holder;
  ASSERT_TRUE(holder.listen(QHostAddress::AnyIPv4, 0));
  const QString busy = QString::number(holder.serverPort());

  // Both languages only while none is stored; one exit status for every refusal.
  const struct {
    const char *stored;  // null: none stored
    bool russian, english;
  } languages[] = {{nullptr, true, true}, {"1", false, true}, {"0", true, false}};
  for (const auto &l : languages) {
    SCOPED_TRACE(l.stored ? l.stored : "none stored");
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brivel"), QStringLiteral("Brivel"));
    if (l.stored) settings.setValue(QStringLiteral("INI/NmJazik"), QLatin1String(l.stored));
    else settings.remove(QStringLiteral("INI/NmJazik"));
    settings.sync();
    ServerProcess second(tree);
    ASSERT_TRUE(second.RunToRefusal());
    EXPECT_EQ(second.ExitCode(), server::MainM::kRefused);
    const QString secondSays = QString::fromUtf8(second.Errors());
    EXPECT_EQ(secondSays.contains(QStringLiteral("This program is already running.")), l.english) << secondSays.toStdString();
    EXPECT_EQ(secondSays.contains(QStringLiteral("Эта программа уже запущена.")), l.russian) << secondSays.toStdString();

    TempFolder otherRuntime;
    ServerProcess third(tree, {QStringLiteral("XDG_RUNTIME_DIR=") + otherRuntime.Path()});
    third.SetPort(holder.serverPort());
    ASSERT_TRUE(third.RunToRefusal());
    EXPECT_EQ(third.ExitCode(), server::MainM::kRefused);
    const QString thirdSays = QString::fromUtf8(third.Errors());
    EXPECT_EQ(thirdSays.contains(QStringLiteral("Port ") + busy + QStringLiteral(" is used by another program")), l.english)
        << thirdSays.toStdString();
    EXPECT_EQ(thirdSays.contains(QStringLiteral("Порт ") + busy + QStringLiteral(" занят другой программой")), l.russian)
        << thirdSays.toStdString();
    EXPECT_EQ(ReadBytes(address), QByteArray("10.0.0.9\r\n"));
  }
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brivel"), QStringLiteral("Brivel"))
      .remove(QStringLiteral("INI/NmJazik"));
}

TEST(ServerProcess, EndsCleanlyEveryTimeTheSessionEnds) {
  ProgramTree tree;
  for (int round = 0; round < 10; ++round) {
    ServerProcess server(tree);
    ASSERT_TRUE(server.Start()) << "round " << round << ": " << server.Errors().toStdString();
    ASSERT_TRUE(server.EndSession()) << "round " << round;
    EXPECT_FALSE(server.Crashed()) << "round " << round;
    EXPECT_EQ(server.ExitCode(), 0) << "round " << round;
    // What Qt and the web engine say when windows outlive the application.
    const QByteArray errors = server.Errors();
    for (const char *late : {"still not deleted", "no QGuiApplication instance", "QApplication", "Segmentation"})
      EXPECT_FALSE(errors.contains(late)) << "round " << round << ": " << errors.toStdString();
  }
}
