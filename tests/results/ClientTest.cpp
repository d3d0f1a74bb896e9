// The network client against a real listener on 127.0.0.1: the bytes it sends, the
// answers it understands, and the fifteen ticks after which it gives up.
#include <QTest>
#include <gtest/gtest.h>

#include "RecordingWindows.h"
#include "ServerSide.h"
#include "app/LanguageTexts.h"
#include "app/ShellState.h"
#include "platform/AppTimer.h"
#include "platform/Cp1251.h"
#include "results/ResultsClient.h"

namespace {
// The cell " 4 | 5" holds the same "|" that separates the fields of the message, and the Cyrillic
// letters take one byte each in Windows-1251 but two in UTF-8, so a wrong split or encoding
// changes the bytes the server receives.
const QString kRow =
    QStringLiteral("Ёлкина</td><td align='right'> 4 | 5</td><td align='right'>66,66</td><td align='right'>14.12.2026 / 10:11:12");
const QString kBuffer = QStringLiteral("Results/7а.rez|") + kRow;

// Records what the window would show.
struct StripView : NoClientView {
  QString caption;
  QList<int> cells;
  int closed = 0;
  ResultsClient *client = nullptr;
  void Opened(ResultsClient &c, const QString &text) override {
    client = &c;
    caption = text;
  }
  void CellPainted(int left) override { cells.append(left); }
  void Closed() override { ++closed; }
};

// The client's window is replaced by a view that records. An exchange goes from Open through the
// server's greeting to the sending of the row, and ends by an answer, by Cancel or by running out
// of ticks; where the ticks matter, the tests fire them by name instead of waiting for them.
class Client : public ::testing::Test {
 protected:
  void SetUp() override {
    LaguageRuM::LaguageRu();
    Shell().AppPath = QStringLiteral("/srv/brivel/");
    Port<ClientView>::Install(&view);
  }
  // The view is a member of the fixture, so it is taken out of the port before it is destroyed.
  void TearDown() override { Port<ClientView>::Install(nullptr); }

  // Opens an exchange with the listener and waits until the row has arrived.
  void Start(ResultsClient &client) {
    ResultsClient::SetServerPortForTesting(server.Port());
    client.Open();
  }
  bool WaitForRow() {
    const QByteArray expected = Cp1251::Encode(QStringLiteral("SaveRez|") + kBuffer);
    // qWaitFor keeps the event loop running while it waits, and the full comparison keeps a row
    // that has arrived only in part from passing.
    return QTest::qWaitFor([&] { return server.received == expected; }, 10000);
  }
  void FireTicks(int n) {
    // A false here means that no timer of that name is running, so the window closed too early.
    // The ASSERT leaves only this helper, not the test that called it.
    for (int i = 0; i < n; ++i) ASSERT_TRUE(AppTimer::FireByName(ResultsClient::TimerName()));
  }
  QStringList Messages() const {
    QStringList m;
    for (const auto &msg : windows.messages) m << msg.text;
    return m;
  }

  RecordingWindows windows;
  StripView view;
  ServerSide server;
};
}  // namespace

TEST_F(Client, SendsTheRowInWindows1251AndClosesOnOk) {
  // The row can arrive in several pieces, so the listener answers only once the bytes end with the
  // whole row.
  server.answer = [](const QByteArray &r) { return r.endsWith(Cp1251::Encode(kRow)) ? QByteArray("OK|") : QByteArray(); };
  ResultsClient client(QStringLiteral("127.0.0.1"), kBuffer);
  Start(client);
  EXPECT_EQ(view.caption, QStringLiteral("Подключение к серверу..."));
  EXPECT_EQ(client.Exec(), ResultsClient::Outcome::Recorded);
  EXPECT_EQ(server.received, Cp1251::Encode(QStringLiteral("SaveRez|") + kBuffer)) << "the row's own \"|\" goes out unchanged";
  EXPECT_LT(client.Ticks(), ResultsClient::kTicks);
  EXPECT_TRUE(windows.messages.isEmpty());
  EXPECT_EQ(view.closed, 1);
  EXPECT_FALSE(AppTimer::FireByName(ResultsClient::TimerName())) << "the timer stops with the window";
}

TEST_F(Client, EveryErrorAnswerHasItsKeyedMessageAndSaysTheResultIsNotSaved) {
  // The word before the file name matters as well as the number: 62 after SaveFileErr tells of a
  // result that arrived incomplete, after OpenFileErr of a damaged results file. Number 0 adds no
  // message of its own.
  struct Case {
    const char *answer;
    QStringList messages;
  } cases[] = {
      {"OpenFileErr|Results/7а.rez|53", {QStringLiteral("Файл «Results/7а.rez» не найден.")}},
      {"OpenFileErr|Results/7а.rez|321", {QStringLiteral("Файл «Results/7а.rez» открыть не возможно.")}},
      {"SaveFileErr|Results/7а.rez|75", {QStringLiteral("Файл «Results/7а.rez» защищён от записи.")}},
      {"SaveFileErr|Results/7а.rez|61", {QStringLiteral("Файл «Results/7а.rez» сохранить не возможно.")}},
      {"SaveFileErr|Results/7а.rez|0", {}},
      {"SaveFileErr|Results/7а.rez|62",
       {QStringLiteral("Результат для файла «Results/7а.rez» пришёл на сервер не целиком и не сохранён.")}},
      {"SaveFileErr|Results/7а.rez|63",
       {QStringLiteral("В файле «Results/7а.rez» уже 32767 результатов, больше он не вмещает, и ваш результат в него записать "
                       "нельзя. Выберите другой файл результатов.")}},
      {"OpenFileErr|Results/7а.rez|62",
       {QStringLiteral("Файл «Results/7а.rez» повреждён. Чтобы записать в файл то, что из него прочитано, откройте его "
                       "командой «Открыть результат», выберите в меню просмотра «Введите пароль», если этот пункт доступен, "
                       "и затем «Сохранить»: повреждённый файл останется рядом под другим именем.")}},
  };
  for (const Case &c : cases) {
    // A new listener for each case, so bytes received in the case before cannot set off the answer
    // early.
    ServerSide side;
    side.answer = [&](const QByteArray &r) {
      return r.size() >= Cp1251::Encode(QStringLiteral("SaveRez|") + kBuffer).size() ? Cp1251::Encode(QString::fromUtf8(c.answer))
                                                                                     : QByteArray();
    };
    windows.messages.clear();
    ResultsClient::SetServerPortForTesting(side.Port());
    ResultsClient client(QStringLiteral("127.0.0.1"), kBuffer);
    client.Open();
    EXPECT_EQ(client.Exec(), ResultsClient::Outcome::Refused) << c.answer;
    QStringList expected = c.messages;
    expected << QStringLiteral("Результат тестирования не сохранён.");
    EXPECT_EQ(Messages(), expected) << c.answer;
    EXPECT_FALSE(AppTimer::FireByName(ResultsClient::TimerName())) << "the window closes at once";
  }
}

TEST_F(Client, NoAnswerAfterSendingGivesUpAfterFifteenTicks) {
  ResultsClient client(QStringLiteral("127.0.0.1"), kBuffer);
  Start(client);
  ASSERT_TRUE(WaitForRow());
  EXPECT_TRUE(client.Sent());
  FireTicks(14);
  EXPECT_FALSE(client.IsClosed());
  FireTicks(1);
  EXPECT_EQ(client.Result(), ResultsClient::Outcome::NoResponse);
  QList<int> strip;
  // Tick 1 paints at 35 * 14 + 5 = 495 and tick 15 at 35 * 0 + 5 = 5, so the strip moves left by
  // 35 a tick.
  for (int t = 1; t <= 15; ++t) strip << 35 * (15 - t) + 5;
  EXPECT_EQ(view.cells, strip);
  EXPECT_EQ(view.cells.first(), 495);
  EXPECT_EQ(view.cells.last(), 5);
  // The row has gone out, so the text says only that the result may not be saved; a failed
  // connection states it as certain.
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Нет ответа от сервера.\r\nРезультат тестирования, возможно, не сохранён.")});
}

TEST_F(Client, NobodyListeningOrNoGreetingIsAFailedConnection) {
  for (bool listening : {false, true}) {
    windows.messages.clear();
    ServerSide silent;
    silent.greeting.clear();
    ResultsClient::SetServerPortForTesting(listening ? silent.Port() : ServerSide::DeadPort());
    ResultsClient client(QStringLiteral("127.0.0.1"), kBuffer);
    client.Open();
    // Waiting for the connection makes sure that the second case fails for want of a greeting and
    // not of a connection.
    if (listening) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return silent.connections == 1; }, 10000));
    }
    FireTicks(15);
    EXPECT_EQ(client.Result(), ResultsClient::Outcome::ConnectFailed);
    // The row is held back until the greeting has come.
    EXPECT_FALSE(client.Sent());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral(
                              "Подключиться к серверу не удалось.\r\nОткройте на сервере файл «/srv/brivel/Server/Server»\r\n"
                              "Результат тестирования не сохранён.")});
  }
}

TEST_F(Client, GreetingInPiecesStillGetsTheRow) {
  // TCP keeps no message borders, so the client has to gather the whole greeting before it judges
  // it.
  server.greeting = {QByteArrayLiteral("Brivel"), QByteArrayLiteral("Sever|")};
  server.answer = [](const QByteArray &r) { return r.endsWith(Cp1251::Encode(kRow)) ? QByteArray("OK|") : QByteArray(); };
  ResultsClient client(QStringLiteral("127.0.0.1"), kBuffer);
  Start(client);
  EXPECT_EQ(client.Exec(), ResultsClient::Outcome::Recorded);
}

TEST_F(Client, CancelSaysTheResultIsNotSaved) {
  ResultsClient client(QStringLiteral("127.0.0.1"), kBuffer);
  Start(client);
  ASSERT_TRUE(WaitForRow());
  ASSERT_NE(view.client, nullptr);
  view.client->Cancel();
  // Exec starts only after Cancel, so it must return the outcome already reached; the listener has
  // been given no answer here.
  EXPECT_EQ(client.Exec(), ResultsClient::Outcome::Cancelled);
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Результат тестирования не сохранён.")});
}

TEST_F(Client, EnglishTexts) {
  Shell().NmJazik = 1;
  // These replace the Russian texts loaded in SetUp, and must do so before Open, which passes the
  // caption to the view.
  LaguageEnM::LaguageEn();
  ResultsClient::SetServerPortForTesting(ServerSide::DeadPort());
  ResultsClient client(QStringLiteral("127.0.0.1"), kBuffer);
  client.Open();
  EXPECT_EQ(view.caption, QStringLiteral("Connect to Server..."));
  FireTicks(15);
  EXPECT_EQ(Messages(), QStringList{QStringLiteral(
                            "Connect to the server failed.\r\nOpen on the server the file «/srv/brivel/Server/Server»\r\n"
                            "The test result has not been saved.")});
}
