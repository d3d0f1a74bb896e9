// The real server started from a temporary program folder: its address file, the greeting,
// rows recorded over the loopback network, crowds, split and silent clients, bad messages,
// and the refusals of a second instance and of a busy port.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <vector>

#include "ServerTestSupport.h"
#include "platform/SocketControl.h"
#include "common/ResultRows.h"

using namespace servertest;

namespace {
ResultsFileContent ReadBack(const QString &path) {
  ResultsFileContent c;
  EXPECT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, c), 0);
  return c;
}
}  // namespace

TEST(ServerProcess, PublishesItsAddressGreetsAndRecordsARow) {
  ProgramTree tree;
  const QString file = tree.AddResults(QStringLiteral("Results/6a.rez"), ClassFile());
  ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();
  EXPECT_EQ(ReadBytes(tree.ServerFolder() + QStringLiteral("IP_adres.ini")),
            SocketControl::ComputerIP().toLatin1() + "\r\n");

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

TEST(ServerProcess, AMessageInSeveralSegmentsIsRecordedWhole) {
  ProgramTree tree;
  ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();
  const QString row = Row(QStringLiteral("Борисов")) + QStringLiteral("<br>") + QString(600, u'ж');
  // An attempt in which this process was held up between two pieces proves nothing: the
  // server rightly took the pause for the end. Each attempt has a file of its own.
  for (int attempt = 0; attempt < 10; ++attempt) {
    const QString name = QStringLiteral("class%1.rez").arg(attempt);
    const QString file = tree.AddResults(name, ClassFile());
    Exchange x = SendInPieces(server.Port(), SaveRez(name, row), 4);
    if (!x.keptPace) continue;
    EXPECT_EQ(x.answer, QByteArray("OK|"));
    EXPECT_EQ(ReadBack(file).Rows.count(row), 1);
    return;
  }
  GTEST_SKIP() << "this machine never let the pieces follow each other within the pause";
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
  ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();

  struct Case {
    const char *what;
    QByteArray message;
    QByteArray answer;
  } cases[] = {
      {"unknown command", "Hello|class.rez|x", ""},
      {"the client's extra message", "SaveNewFile|" + SaveRez(QStringLiteral("class.rez"), Row(QStringLiteral("Дьяков"))), ""},
      {"over the size cap", SaveRez(QStringLiteral("class.rez"), Row(QStringLiteral("Ершов")) + QString(70 * 1024, u'x')), ""},
      {"no path field", "SaveRez|class.rez", "OpenFileErr||75"},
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

TEST(ServerProcess, ASecondInstanceOrABusyPortIsRefusedWithoutTouchingTheAddress) {
  ProgramTree tree;
  ServerProcess first(tree);
  ASSERT_TRUE(first.Start()) << first.Errors().toStdString();
  const QString address = tree.ServerFolder() + QStringLiteral("IP_adres.ini");
  ASSERT_TRUE(WriteBytes(address, "10.0.0.9\r\n"));

  ServerProcess second(tree);
  ASSERT_TRUE(second.RunToRefusal());
  EXPECT_NE(second.ExitCode(), 0);
  EXPECT_TRUE(second.Errors().contains("This program is already running.")) << second.Errors().toStdString();
  EXPECT_EQ(ReadBytes(address), QByteArray("10.0.0.9\r\n"));

  TempFolder otherRuntime;
  QTcpServer holder;
  ASSERT_TRUE(holder.listen(QHostAddress::AnyIPv4, 0));
  ServerProcess third(tree, {QStringLiteral("XDG_RUNTIME_DIR=") + otherRuntime.Path()});
  third.SetPort(holder.serverPort());
  ASSERT_TRUE(third.RunToRefusal());
  EXPECT_NE(third.ExitCode(), 0);
  EXPECT_TRUE(third.Errors().contains("is used by another program")) << third.Errors().toStdString();
  EXPECT_EQ(ReadBytes(address), QByteArray("10.0.0.9\r\n"));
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
