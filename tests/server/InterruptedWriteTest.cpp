// The server killed while it records a row: the class file is then the old one or the new
// one, whole, a row it acknowledged is in it, a server started afterwards clears what the
// killed one left half-written and records the next row into the file.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>

#include "ServerTestSupport.h"
#include "TestSupport.h"
#include "platform/AtomicFile.h"

using namespace servertest;

TEST(ServerInterrupted, AKilledServerLeavesTheOldOrTheNewFileNeverAPartOne) {
  ProgramTree tree;
  // A file of some size, so that writing it takes a while.
  ResultsFileContent big = ClassFile();
  big.Rows.clear();
  for (int i = 0; i < 2000; ++i) big.Rows.append(Row(QStringLiteral("Ученик%1").arg(i, 5, 10, QChar(u'0'))));
  const QString file = tree.AddResults(QStringLiteral("class.rez"), big);
  qsizetype rows = big.Rows.size();

  // How long one whole exchange takes here, from the row sent to the answer.
  qint64 exchangeMs = 0;
  {
    ServerProcess server(tree);
    ASSERT_TRUE(server.Start()) << server.Errors().toStdString();
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(Send(server.Port(), SaveRez(QStringLiteral("class.rez"), Row(QStringLiteral("Абрамов")))).answer,
              QByteArray("OK|"));
    exchangeMs = clock.elapsed();
    ++rows;
  }

  // Each attempt kills the server a little later after the row went out, so that the
  // kills fall before, during and after the write, the last ones after the answer.
  int acknowledged = 0;
  qint64 killed = 0;
  for (int attempt = 0; attempt < 12; ++attempt) {
    ServerProcess server(tree);
    ASSERT_TRUE(server.Start()) << server.Errors().toStdString();
    QTcpSocket pupil;
    pupil.connectToHost(QHostAddress::LocalHost, server.Port());
    ASSERT_TRUE(pupil.waitForConnected(30000));
    QByteArray greeting;
    while (greeting.size() < 12 && (pupil.bytesAvailable() || pupil.waitForReadyRead(30000))) greeting += pupil.readAll();
    ASSERT_EQ(greeting.size(), 12) << "greeting";
    const QString row = Row(QStringLiteral("Новиков%1").arg(attempt));
    pupil.write(SaveRez(QStringLiteral("class.rez"), row));
    pupil.flush();
    pupil.waitForBytesWritten(30000);
    if (attempt < 10) QThread::msleep(static_cast<unsigned long>(exchangeMs * (attempt + 2) / 10));
    else pupil.waitForReadyRead(30000);
    killed = server.Pid();
    server.Kill();
    // What reached the pupil before the kill.
    QByteArray answer = pupil.readAll();
    while (pupil.waitForReadyRead(100)) answer += pupil.readAll();

    // A fresh process reads the file.
    ResultsFileContent after;
    ASSERT_EQ(ResultsFile::Read(file, ResultsFile::kModeOpen, after), 0) << "attempt " << attempt;
    const qsizetype got = after.Rows.size();
    EXPECT_TRUE(got == rows || got == rows + 1) << "attempt " << attempt << ": " << got << " rows";
    EXPECT_EQ(after.Rows.count(row), got - rows) << "attempt " << attempt;
    if (answer == "OK|") {
      ++acknowledged;
      EXPECT_EQ(after.Rows.count(row), 1) << "attempt " << attempt << ": an acknowledged row is in the file";
    }
    EXPECT_EQ(after.RezNameTest, big.RezNameTest);
    rows = got;
  }
  EXPECT_GE(acknowledged, 2) << "the last kills come after the answer";

  // What a server killed in the middle of its write leaves, and files of other names.
  const QString folder = QFileInfo(file).absolutePath() + u'/';
  const QString leftover = QString::fromLocal8Bit(AtomicFile::TemporaryPrefix("class.rez", killed) + "Ab12Cd");
  ASSERT_TRUE(WriteBytes(folder + leftover, "half a file"));
  ASSERT_TRUE(WriteBytes(folder + QStringLiteral("Data/") + leftover, "half a file"));
  const QStringList others = {QStringLiteral(".class.rez.Ab12Cd"), QStringLiteral("class.rez.tmp"), QStringLiteral("notes.txt")};
  for (const QString &name : others) ASSERT_TRUE(WriteBytes(folder + name, "kept"));
  // Temporary files of other processes than `running`, which may be writing one now.
  const auto temporaries = [&](qint64 running) {
    const QString own = QString::fromLocal8Bit(AtomicFile::TemporaryPrefix("", running).mid(1));
    QStringList found;
    QDirIterator it(tree.Prog(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString name = QFileInfo(it.next()).fileName();
      if (name.contains(QStringLiteral(".brivel-tmp.")) && !name.contains(own)) found << it.filePath();
    }
    return found;
  };

  // The file still takes rows after all that; started, the server has removed every
  // temporary file of the killed ones before any row comes.
  ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();
  EXPECT_EQ(temporaries(server.Pid()), QStringList());
  for (const QString &name : others) EXPECT_EQ(ReadBytes(folder + name), QByteArray("kept")) << name.toStdString();
  const QString last = Row(QStringLiteral("Яшин"));
  EXPECT_EQ(Send(server.Port(), SaveRez(QStringLiteral("class.rez"), last)).answer, QByteArray("OK|"));
  ResultsFileContent after;
  ASSERT_EQ(ResultsFile::Read(file, ResultsFile::kModeOpen, after), 0);
  EXPECT_EQ(after.Rows.size(), rows + 1);
  EXPECT_EQ(after.Rows.count(last), 1);
}
