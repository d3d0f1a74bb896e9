// The network client's window over a real listener on 127.0.0.1: shown while the row
// travels, a cell a second in its strip, closed by the server's answer, by the time-out
// and by Cancel, Esc or Alt+F4.
#include <QApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include "RecordingWindows.h"
#include "app/LanguageTexts.h"
#include "app/ShellState.h"
#include "controls/usrKnopka.h"
#include "platform/AppTimer.h"
#include "results/ResultsClient.h"
#include "results/frmClient.h"

namespace {

// A results server that greets every connection and answers OK once the row is in.
struct Listener {
  // The flags are read when a connection or data arrives, not here, so a test may change them
  // after construction as long as it does so before the client connects. The lambdas capture this,
  // so the object must stay where it was built.
  Listener() {
    // Port 0 lets the system pick a free port; SetUp reads it back and hands it to the client.
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      QTcpSocket *s = server.nextPendingConnection();
      if (greet) s->write("BrivelSever|");
      QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
        received += s->readAll();
        if (answer) {
          s->write("OK|");
          // Qt sends what is still waiting to be written before it closes, so the answer just
          // queued is not cut off.
          s->disconnectFromHost();
        }
      });
    });
  }
  QTcpServer server;
  QByteArray received;
  bool greet = true;
  bool answer = true;
};

class ClientWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    LaguageRuM::LaguageRu();
    Shell().AppPath = QStringLiteral("/srv/brivel/");
    frmClient::Install();
    ResultsClient::SetServerPortForTesting(listener.server.serverPort());
  }
  // The installed view outlives the fixture, so it is taken out for the tests that follow.
  void TearDown() override { Port<ClientView>::Install(nullptr); }
  Listener listener;
  RecordingWindows windows;
};

}  // namespace

TEST_F(ClientWindow, ShownWhileTheRowTravelsAndClosedByTheAnswer) {
  ResultsClient client(QStringLiteral("127.0.0.1"), QStringLiteral("7а.rez|Иванов"));
  client.Open();
  frmClient *w = frmClient::Current();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->size(), QSize(552, 120));
  EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(w->kNO()->Caption(), QStringLiteral("Закрыть"));
  // Current() turning null shows only that the window is no longer current; the QPointer shows
  // that it was destroyed.
  QPointer<frmClient> alive(w);
  // The listener lives in this same thread, so its greeting and answer can run only while events
  // are processed here.
  EXPECT_EQ(client.Exec(), ResultsClient::Outcome::Recorded);
  EXPECT_EQ(frmClient::Current(), nullptr);
  QApplication::processEvents();
  // Outside a running event loop processEvents leaves deferred deletions waiting, so they are
  // delivered by name.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
  EXPECT_TRUE(windows.messages.isEmpty());
  EXPECT_TRUE(listener.received.startsWith("SaveRez|"));
}

TEST_F(ClientWindow, StripFillsFromTheRightAndTheTimeOutTellsThePupil) {
  listener.greet = false;
  ResultsClient client(QStringLiteral("127.0.0.1"), QStringLiteral("7а.rez|Иванов"));
  client.Open();
  frmClient *w = frmClient::Current();
  ASSERT_NE(w, nullptr);
  const QImage cell = frmClient::Kletka();
  // Stops one tick short, as tick kTicks is the time-out fired below. Firing by hand spares
  // waiting real seconds.
  for (int tick = 1; tick < ResultsClient::kTicks; ++tick) {
    ASSERT_TRUE(AppTimer::FireByName(ResultsClient::TimerName()));
    EXPECT_EQ(w->CellsPainted(), tick);
    // Cells are 30 wide at a step of 35 after a margin of 5: the last tick of this loop, kTicks -
    // 1, gives 35 * 1 + 5 = 40.
    const int left = 35 * (ResultsClient::kTicks - tick) + 5;
    EXPECT_EQ(w->Strip().copy(left, 5, 30, 20), cell) << "tick " << tick;
  }
  // x = 20 is inside the cell spanning 5 to 34, still blank.
  EXPECT_EQ(w->Strip().pixelColor(5 + 15, 15), QColor(255, 255, 255)) << "the leftmost cell comes last";
  ASSERT_TRUE(AppTimer::FireByName(ResultsClient::TimerName()));
  EXPECT_EQ(client.Result(), ResultsClient::Outcome::ConnectFailed);
  EXPECT_EQ(frmClient::Current(), nullptr);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_TRUE(windows.messages[0].text.startsWith(QStringLiteral("Подключиться к серверу не удалось.")));
  EXPECT_TRUE(windows.messages[0].text.contains(QStringLiteral("не сохранён")));
}

TEST_F(ClientWindow, CancelEscAndAltF4EndTheExchange) {
  // Without an answer the exchange cannot end as recorded before it is cancelled.
  listener.answer = false;
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    windows.messages.clear();
    ResultsClient client(QStringLiteral("127.0.0.1"), QStringLiteral("7а.rez|Иванов"));
    client.Open();
    frmClient *w = frmClient::Current();
    ASSERT_NE(w, nullptr);
    if (way == 0) {
      QTest::mouseClick(w->kNO(), Qt::LeftButton, {}, QPoint(40, 15));
      // The click takes effect through the button's timer, fired here by hand; the two keys need
      // no such step.
      ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("tmrKnopka")));
    } else if (way == 1) {
      QTest::keyClick(w, Qt::Key_Escape);
    } else {
      QTest::keyClick(w, Qt::Key_F4, Qt::AltModifier);
    }
    EXPECT_EQ(client.Result(), ResultsClient::Outcome::Cancelled);
    EXPECT_EQ(frmClient::Current(), nullptr);
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0].text, QStringLiteral("Результат тестирования не сохранён."));
  }
}
