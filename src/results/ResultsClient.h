// The exchange of the network client frmClient with the results server: connect, wait
// for the greeting, send one result row, read the answer, give up after fifteen ticks.
#pragma once
#include <QObject>
#include <QString>

#include "common/Port.h"
#include "platform/AppTimer.h"
#include "platform/SocketControl.h"

class ResultsClient;

// FormMode while frmClient records a pupil's result.
namespace ClientMode {
constexpr int Recording = 1;
}  // namespace ClientMode

// What the client window shows of the exchange; the window installs itself, without it
// nothing is shown and the exchange runs all the same.
class NoClientView;

class ClientView {
 public:
  using StandIn = NoClientView;
  virtual ~ClientView() = default;
  // The exchange begins; the window shows itself with `caption` and wires its Cancel.
  virtual void Opened(ResultsClient &client, const QString &caption) = 0;
  // picTimer is cleared.
  virtual void StripCleared() = 0;
  // One more cell of the waiting strip, its left edge at `left` pixels.
  virtual void CellPainted(int left) = 0;
  // The exchange is over; the window closes.
  virtual void Closed() = 0;
  // A modal window that takes the pupil's Cancel: the exchange then waits with user input.
  virtual bool TakesInput() const = 0;
};

// The stand-in while no ClientView is installed: shows nothing; the exchange runs all the same.
class NoClientView : public ClientView, public PortStandIn {
 public:
  void Opened(ResultsClient &client, const QString &caption) override {}
  void StripCleared() override {}
  void CellPainted(int left) override {}
  void Closed() override {}
  bool TakesInput() const override { return false; }
};

class ResultsClient : public QObject {
  Q_OBJECT
 public:
  enum class Outcome {
    Pending,
    Recorded,       // the server answered "OK|"
    Refused,        // the server could not open or save the results file
    NoResponse,     // the row went out and no answer came in time
    ConnectFailed,  // no greeting came in time
    SendFailed,
    Cancelled,
  };

  static constexpr quint16 kServerPort = 10566;
  static constexpr int kTicks = 15;
  // The name of the one-second timer of the window.
  static QString TimerName() { return QStringLiteral("frmClient.Timer1"); }
  // The port the client connects to: kServerPort, or BRIVEL_SERVER_PORT as the server
  // reads it; tests use a port of their own (0 puts the program's back).
  static quint16 ServerPort();
  static void SetServerPortForTesting(quint16 port);

  // `sendBuffer` is the results-file name, "|" and the row.
  ResultsClient(QString host, QString sendBuffer, QObject *parent = nullptr);
  ~ResultsClient() override;

  // Starts the exchange: caption, connection, waiting strip and timer.
  void Open();
  // Runs the exchange to its end, delivering timer and socket events but no user input.
  Outcome Exec();
  // kNO: ends the exchange; the row is not recorded.
  void Cancel();

  Outcome Result() const { return outcome_; }
  bool IsClosed() const { return outcome_ != Outcome::Pending; }
  int Ticks() const { return ticks_; }
  bool Sent() const { return sent_; }

  // The receive buffer up to its first "|", which is dropped; empty and unchanged when
  // it holds no "|".
  QString NextField();

 Q_SIGNALS:
  void Finished();

 private:
  void Tick();
  void OnData();
  void OnPeerClosed();
  void Process();
  void SendText(const QString &text);
  void StartWait();
  void ErrorReply();
  void Finish(Outcome outcome, const QString &message);

  QString host_;
  QString sendBuffer_;
  SocketControl sock_;
  AppTimer timer_;
  int ticks_ = 0;
  bool sent_ = false;
  bool errorReply_ = false;  // an error answer has begun; it ends when the server closes
  QString buffer_;
  Outcome outcome_ = Outcome::Pending;
};
