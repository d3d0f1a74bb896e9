// The server killed while it records a row: the class file is then the old one or the new
// one, whole, and a server started afterwards records the next row into it.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThread>

#include "ServerTestSupport.h"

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
  // kills fall before, during and after the write.
  for (int attempt = 0; attempt < 10; ++attempt) {
    ServerProcess server(tree);
    ASSERT_TRUE(server.Start()) << server.Errors().toStdString();
    QTcpSocket pupil;
    pupil.connectToHost(QHostAddress::LocalHost, server.Port());
    ASSERT_TRUE(pupil.waitForConnected(30000));
    const QString row = Row(QStringLiteral("Новиков%1").arg(attempt));
    pupil.write(SaveRez(QStringLiteral("class.rez"), row));
    pupil.flush();
    pupil.waitForBytesWritten(30000);
    QThread::msleep(static_cast<unsigned long>(exchangeMs * (attempt + 2) / 10));
    server.Kill();

    ResultsFileContent after;
    ASSERT_EQ(ResultsFile::Read(file, ResultsFile::kModeOpen, after), 0) << "attempt " << attempt;
    const qsizetype got = after.Rows.size();
    EXPECT_TRUE(got == rows || got == rows + 1) << "attempt " << attempt << ": " << got << " rows";
    EXPECT_EQ(after.Rows.count(row), got - rows) << "attempt " << attempt;
    EXPECT_EQ(after.RezNameTest, big.RezNameTest);
    rows = got;
  }

  // The file still takes rows after all that.
  ServerProcess server(tree);
  ASSERT_TRUE(server.Start()) << server.Errors().toStdString();
  const QString last = Row(QStringLiteral("Яшин"));
  EXPECT_EQ(Send(server.Port(), SaveRez(QStringLiteral("class.rez"), last)).answer, QByteArray("OK|"));
  ResultsFileContent after;
  ASSERT_EQ(ResultsFile::Read(file, ResultsFile::kModeOpen, after), 0);
  EXPECT_EQ(after.Rows.size(), rows + 1);
  EXPECT_EQ(after.Rows.count(last), 1);
}
