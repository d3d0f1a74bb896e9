// Files the server may not write, as the account it runs as decides: a row for such a
// results file is answered "SaveFileErr|path|75" and kept out of the file, an address file
// that cannot be written is told in the server's message box while listening goes on, the
// window state is left as it was; each file byte for byte as it was, nothing left beside
// it. What the account may write is written and keeps its mode, and its owner where it is
// another's; root writes a read-only file. The real server runs as another account where
// this process is root.
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>

#include "FileModes.h"
#include "ServerTestSupport.h"
#include "common/usrKnopka.h"
#include "platform/AppTimer.h"
#include "platform/SocketControl.h"
#include "server/MainM.h"
#include "server/ServerState.h"
#include "server/frmForma.h"
#include "server/frmMsgBox.h"

// A namespace of its own: the names it takes with `using` stay out of the test files built
// after this one in its batch.
namespace protected_server_files_test {
using namespace servertest;
using FileModes::Situation;
using server::Srv;

const QString kAddressMessage = QStringLiteral(
    "Удалите файл «IP_adres.ini» и откройте программу снова.\r\n\r\nDelete the file «IP_adres.ini» and open the program again.");

// The text without its blanks and line ends, as a message box may break it anywhere.
QString Unbroken(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// The server of `tree`, run as the situation's account: the program folder and a home of
// its own are then that account's.
std::unique_ptr<ServerProcess> ServerAs(const ProgramTree &tree, bool byOther, QStringList env = {}) {
  if (byOther) {
    EXPECT_TRUE(FileModes::GiveTreeToOtherAccount(tree.Root()));
    env << FileModes::OtherAccountHome(tree.Root() + QStringLiteral("home"));
  }
  auto server = std::make_unique<ServerProcess>(tree, env);
  if (byOther) server->SetLauncher(FileModes::OtherAccountLauncher());
  return server;
}

// Whether a situation of the account runs here; the other account needs root and setpriv.
bool Runs(const Situation &s) { return FileModes::CanSetUp(s) && (!s.byOther || !FileModes::OtherAccountLauncher().isEmpty()); }

TEST(ProtectedServerFiles, ARowForAResultsFileTheServerMayNotWriteIsAnsweredSeventyFiveAndKeptOut) {
  int ran = 0;
  for (const bool byOther : {true, false}) {
    std::vector<Situation> situations;
    for (const Situation &s : FileModes::WriterSituations())
      if (s.byOther == byOther && Runs(s)) situations.push_back(s);
    if (situations.empty()) continue;
    ProgramTree tree;
    QStringList names;
    for (size_t i = 0; i < situations.size(); ++i) {
      names << QStringLiteral("%1.rez").arg(i + 1);
      tree.AddResults(QStringLiteral("Results/") + names.last(), ClassFile());
    }
    std::unique_ptr<ServerProcess> server = ServerAs(tree, byOther);
    ASSERT_TRUE(server->Start()) << server->Errors().toStdString();
    for (size_t i = 0; i < situations.size(); ++i) {
      const Situation &s = situations[i];
      SCOPED_TRACE(s.what);
      ++ran;
      const QString relative = QStringLiteral("Results/") + names[static_cast<qsizetype>(i)];
      const QString file = tree.Prog() + relative;
      ASSERT_TRUE(FileModes::Prepare(file, s));
      const std::string sha = FileModes::Sha256(file);
      const QString first = Row(QStringLiteral("Белов"));
      const Exchange x = Send(server->Port(), SaveRez(relative, first));
      EXPECT_EQ(FileModes::Names(tree.Prog() + QStringLiteral("Results")), names) << "no temporary file is left";
      if (FileModes::Written(s)) {
        EXPECT_EQ(x.answer, QByteArray("OK|"));
        EXPECT_TRUE(ReadBack(file).Rows.contains(first));
        EXPECT_EQ(FileModes::Text(FileModes::Of(file)), FileModes::Text(s.mode)) << "the mode kept";
        continue;
      }
      EXPECT_EQ(x.answer, "SaveFileErr|" + relative.toUtf8() + "|75");
      EXPECT_EQ(FileModes::Sha256(file), sha) << "the file byte for byte as it was";
      // The teacher makes the file writable: the next row is recorded, the refused one is
      // not, as the file is read again for every row.
      ASSERT_TRUE(FileModes::MakeWritable(file, s));
      const QString second = Row(QStringLiteral("Панова"));
      EXPECT_EQ(Send(server->Port(), SaveRez(relative, second)).answer, QByteArray("OK|"));
      const QStringList rows = ReadBack(file).Rows;
      EXPECT_TRUE(rows.contains(second));
      EXPECT_FALSE(rows.contains(first)) << "the refused row is kept out";
      EXPECT_EQ(FileModes::Text(FileModes::Of(file)), "0644") << "the mode kept";
      EXPECT_EQ(FileModes::Names(tree.Prog() + QStringLiteral("Results")), names);
    }
  }
  EXPECT_GT(ran, 0);
}

TEST(ProtectedServerFiles, AnAddressFileTheServerMayNotWriteIsToldListeningGoesOnAndTheWindowStateStays) {
  int ran = 0;
  for (const Situation &s : FileModes::WriterSituations()) {
    if (!Runs(s)) continue;
    SCOPED_TRACE(s.what);
    ++ran;
    ProgramTree tree;
    tree.AddResults(QStringLiteral("6a.rez"), ClassFile());
    const QString address = tree.ServerFolder() + QStringLiteral("IP_adres.ini");
    const QString windowState = tree.ServerFolder() + QStringLiteral("Server.ini");
    ASSERT_TRUE(WriteBytes(address, "10.0.0.9\r\n"));
    ASSERT_TRUE(WriteBytes(windowState, "1\r\n"));
    std::unique_ptr<ServerProcess> server = ServerAs(tree, s.byOther, {QStringLiteral("BRIVEL_SERVER_MESSAGES=stderr")});
    ASSERT_TRUE(FileModes::Prepare(address, s));
    ASSERT_TRUE(FileModes::Prepare(windowState, s));
    const std::string addressSha = FileModes::Sha256(address);
    const std::string windowStateSha = FileModes::Sha256(windowState);
    // The folder as it stands, with the server that is copied in on its first start.
    QStringList names = FileModes::Names(tree.ServerFolder()) << QStringLiteral("Server");
    names.sort();
    ASSERT_TRUE(server->Start()) << server->Errors().toStdString();
    const QByteArray published = SocketControl::ComputerIP().toLatin1() + "\r\n";
    if (FileModes::Written(s)) {
      for (QDeadlineTimer bound(30000); ReadBytes(address) != published && !bound.hasExpired();) QThread::msleep(20);
      EXPECT_EQ(ReadBytes(address), published);
    } else {
      for (QDeadlineTimer bound(30000); !server->Errors().contains("IP_adres.ini") && !bound.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      EXPECT_TRUE(server->Errors().contains(kAddressMessage.toUtf8())) << server->Errors().toStdString();
      EXPECT_EQ(FileModes::Sha256(address), addressSha) << "the address file byte for byte as it was";
    }
    EXPECT_EQ(FileModes::Text(FileModes::Of(address)), FileModes::Text(s.mode));
    // Listening goes on: a pupil's row is recorded.
    const Exchange x = Send(server->Port(), SaveRez(QStringLiteral("6a.rez"), Row(QStringLiteral("Белов"))));
    EXPECT_EQ(x.greeting, QByteArray("BrivelSever|"));
    EXPECT_EQ(x.answer, QByteArray("OK|"));
    ASSERT_TRUE(server->EndSession());
    EXPECT_EQ(server->Errors().contains("IP_adres.ini"), !FileModes::Written(s)) << server->Errors().toStdString();
    if (FileModes::Written(s)) EXPECT_EQ(ReadBytes(windowState), QByteArray(" 1 \r\n"));
    else EXPECT_EQ(FileModes::Sha256(windowState), windowStateSha) << "the window state byte for byte as it was";
    EXPECT_EQ(FileModes::Text(FileModes::Of(windowState)), FileModes::Text(s.mode));
    EXPECT_EQ(FileModes::Names(tree.ServerFolder()), names) << "no temporary file is left";
  }
  EXPECT_GT(ran, 0);
}

// The real server run as an account that may write a class file of daemon's only through
// its group: the rows go into the file itself, which stays daemon's, of its group, with its
// mode. A copy of the old content that a writer killed while it wrote into the file left
// beside it, the server puts back when it starts, before any row comes.
TEST(ProtectedServerFiles, AClassFileTheServerMayWriteThroughItsGroupStaysItsOwnersAndALeftCopyGoesBackAtTheStart) {
  if (FileModes::OtherAccountLauncher().isEmpty()) GTEST_SKIP() << "another account needs root and setpriv";
  constexpr uid_t kDaemon = 1;
  ProgramTree tree;
  ResultsFileContent contents[2] = {ClassFile(), ClassFile()};
  for (int i = 0; i < 400; ++i) contents[1].Rows.append(Row(QStringLiteral("Ученик%1").arg(i, 3, 10, QChar(u'0'))));
  const QString file = tree.AddResults(QStringLiteral("Results/7а.rez"), contents[0]);
  const QString folder = tree.Prog() + QStringLiteral("Results/");
  std::unique_ptr<ServerProcess> server = ServerAs(tree, true);
  ASSERT_TRUE(FileModes::Own(file, kDaemon, FileModes::kOtherGroup));
  ASSERT_TRUE(FileModes::Set(file, 0664));
  const quint64 inode = FileModes::Inode(file);
  const auto leftovers = [&] { return FileModes::Names(folder).filter(QStringLiteral(".brivel-tmp.")); };

  // A writer of the server's account, writing the two contents in turn, killed while its
  // copy lies beside the file (one that had just removed it is tried again).
  for (int tries = 0; tries < 100 && leftovers().filter(QStringLiteral(".copy")).isEmpty(); ++tries) {
    const pid_t writer = FileModes::StartAsOtherAccount([&] {
      for (int n = 1;; ++n)
        if (ResultsFile::Write(file, contents[n % 2]) != 0) return 1;
    });
    ASSERT_GT(writer, 0);
    for (QDeadlineTimer bound(30000); leftovers().filter(QStringLiteral(".copy")).isEmpty() && !bound.hasExpired();)
      QThread::usleep(100);
    ::kill(writer, SIGKILL);
    FileModes::EndOf(writer);
  }
  ASSERT_EQ(leftovers().filter(QStringLiteral(".copy")).size(), 1);

  ASSERT_TRUE(server->Start()) << server->Errors().toStdString();
  EXPECT_EQ(leftovers(), QStringList()) << "put back at the start";
  ResultsFileContent back;
  ResultsReadReport report;
  ASSERT_EQ(ResultsFile::Read(file, ResultsFile::kModeOpen, back, &report), 0);
  EXPECT_FALSE(report.Damaged);
  EXPECT_TRUE(back.Rows == contents[0].Rows || back.Rows == contents[1].Rows) << back.Rows.size() << " rows";

  const QString row = Row(QStringLiteral("Белов"));
  EXPECT_EQ(Send(server->Port(), SaveRez(QStringLiteral("Results/7а.rez"), row)).answer, QByteArray("OK|"));
  EXPECT_TRUE(ReadBack(file).Rows.contains(row));
  EXPECT_EQ(FileModes::OwnerOf(file), static_cast<qint64>(kDaemon));
  EXPECT_EQ(FileModes::GroupOf(file), static_cast<qint64>(FileModes::kOtherGroup));
  EXPECT_EQ(FileModes::Text(FileModes::Of(file)), "0664");
  EXPECT_EQ(FileModes::Inode(file), inode) << "written into the file itself";
  EXPECT_EQ(leftovers(), QStringList());
}

// The server's own window: the message box says what to do about the address file, and
// once it is closed the server greets a pupil's computer.
TEST(ProtectedServerFiles, TheServersMessageBoxAsksToDeleteAnAddressFileItMayNotWrite) {
  ProgramTree tree;
  const QString address = tree.ServerFolder() + QStringLiteral("IP_adres.ini");
  ASSERT_TRUE(WriteBytes(address, "10.0.0.9\r\n"));
  // Its own read-only file, as the other account where this process is root.
  const Situation &s = FileModes::WriterSituations().front();
  const bool other = FileModes::MayActAsAnother();
  if (other) {
    ASSERT_TRUE(FileModes::GiveTreeToOtherAccount(tree.Root()));
  }
  ASSERT_TRUE(FileModes::Prepare(address, s));
  const std::string sha = FileModes::Sha256(address);
  const QStringList names = FileModes::Names(tree.ServerFolder());
  const quint16 port = FreePort();
  qputenv("BRIVEL_SERVER_PORT", QByteArray::number(port));
  Srv().AppPath = tree.ServerFolder();
  server::MainM::ResetPanels();
  server::frmForma window;

  std::optional<FileModes::ScopedOtherAccount> as;
  if (other) {
    ASSERT_TRUE(as.emplace().Acting());
  }
  QStringList lines;
  bool shown = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto *box = qobject_cast<server::frmMsgBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    look.stop();
    as.reset();
    shown = true;
    lines = box->Lines();
    ASSERT_FALSE(box->Buttons().empty());
    QTest::mouseClick(box->Buttons().front(), Qt::LeftButton, {}, QPoint(20, 15));
    AppTimer::FireByName(QStringLiteral("tmrKnopka"));
  });
  look.start(20);
  const bool loaded = window.Form_Load();
  look.stop();
  as.reset();
  EXPECT_TRUE(loaded);
  ASSERT_TRUE(shown) << "no message box";
  EXPECT_EQ(Unbroken(lines.join(QString())), Unbroken(kAddressMessage));
  EXPECT_EQ(FileModes::Sha256(address), sha);
  EXPECT_EQ(FileModes::Names(tree.ServerFolder()), names) << "no temporary file is left";

  // Listening went on: a computer that connects is greeted.
  QTcpSocket pupil;
  pupil.connectToHost(QHostAddress::LocalHost, port);
  QByteArray greeting;
  for (QDeadlineTimer bound(30000); greeting.size() < 12 && !bound.hasExpired();) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    greeting += pupil.readAll();
  }
  EXPECT_EQ(greeting, QByteArray("BrivelSever|"));
}

}  // namespace protected_server_files_test
