// The exchange of the network client frmClient with the results server: connect, wait
// for the greeting, send one result row, read the answer, give up after fifteen ticks.
#include "results/ResultsClient.h"

#include <QEventLoop>

#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "platform/FileError.h"
#include "platform/NumberText.h"

namespace {
// The server's port: 10566, or BRIVEL_SERVER_PORT as the server itself reads it.
quint16 PortOfEnvironment() {
  bool ok = false;
  const int port = qEnvironmentVariableIntValue("BRIVEL_SERVER_PORT", &ok);
  // An unset variable, one that is not a number or one outside 1 to 65535 gives the built-in port.
  return ok && port > 0 && port < 65536 ? static_cast<quint16>(port) : ResultsClient::kServerPort;
}
// Read once at program start; a later change of the variable is seen only through
// SetServerPortForTesting(0).
quint16 g_port = PortOfEnvironment();

QString ByLanguage(const char16_t *ru, const char16_t *en) { return QString::fromUtf16(Shell().NmJazik == 0 ? ru : en); }

QString NotSaved() { return ByLanguage(u"Результат тестирования не сохранён.", u"The test result has not been saved."); }
}  // namespace

quint16 ResultsClient::ServerPort() { return g_port; }
void ResultsClient::SetServerPortForTesting(quint16 port) { g_port = port ? port : PortOfEnvironment(); }

ResultsClient::ResultsClient(QString host, QString sendBuffer, QObject *parent)
    : QObject(parent),
      host_(std::move(host)),
      sendBuffer_(std::move(sendBuffer)),
      timer_(TimerName(), 1000, false, [this] { Tick(); }) {
  // The signals are wired before Open connects, so no arrival can be missed.
  connect(&sock_, &SocketControl::DataArrival, this, &ResultsClient::OnData);
  connect(&sock_, &SocketControl::PeerClosed, this, &ResultsClient::OnPeerClosed);
  // A failed connection is reported by the time-out.
  connect(&sock_, &SocketControl::Error, this, [this] {
    // Once an error answer has begun, a socket error ends it just as the server's closing does.
    if (errorReply_) ErrorReply();
  });
}

// The timer's callback holds this object, so it must not fire once the object is going.
ResultsClient::~ResultsClient() { timer_.Stop(); }

void ResultsClient::Open() {
  // The view is told first, so the window is there before the connection starts and has the client
  // for its Cancel.
  Port<ClientView>::Get().Opened(*this, ByLanguage(u"Подключение к серверу...", u"Connect to Server..."));
  sock_.Connect(host_, ServerPort());
  sent_ = false;
  StartWait();
}

ResultsClient::Outcome ResultsClient::Exec() {
  // An exchange already over is not waited for: its Finished has gone out, and the loop would have
  // nothing to end it.
  if (outcome_ == Outcome::Pending) {
    QEventLoop loop;
    connect(this, &ResultsClient::Finished, &loop, &QEventLoop::quit);
    // Without a view that takes input, user input is held back while the loop runs; timer and
    // socket events still come through.
    if (outcome_ == Outcome::Pending)
      loop.exec(Port<ClientView>::Get().TakesInput() ? QEventLoop::DialogExec : QEventLoop::ExcludeUserInputEvents);
  }
  return outcome_;
}

void ResultsClient::Cancel() {
  // Does nothing after the end, so a late Cancel cannot replace the outcome.
  if (outcome_ == Outcome::Pending) Finish(Outcome::Cancelled, NotSaved());
}

void ResultsClient::StartWait() {
  Port<ClientView>::Get().StripCleared();
  ticks_ = 0;
  timer_.Start();
}

void ResultsClient::Tick() {
  if (outcome_ != Outcome::Pending) return;
  ++ticks_;
  // The strip fills from right to left: the first tick paints at 35 * 14 + 5 = 495, the fifteenth
  // at 5.
  Port<ClientView>::Get().CellPainted(35 * (kTicks - ticks_) + 5);
  if (ticks_ < kTicks) return;
  timer_.Stop();
  // How far the exchange got decides the ending. An error answer that has begun is reported with
  // what has arrived; a row sent without an answer may have been saved, and the message says so;
  // otherwise the greeting never came.
  if (errorReply_) {
    ErrorReply();
  } else if (sent_) {
    Finish(Outcome::NoResponse, ByLanguage(u"Нет ответа от сервера.\r\nРезультат тестирования, возможно, не сохранён.",
                                           u"No response from server.\r\nThe test result may not have been saved."));
  } else {
    const QString server = Shell().AppPath + QStringLiteral("Server") + Shell().PathSep + QStringLiteral("Server»");
    Finish(Outcome::ConnectFailed, ByLanguage(u"Подключиться к серверу не удалось.\r\nОткройте на сервере файл «",
                                              u"Connect to the server failed.\r\nOpen on the server the file «") +
                                       server + QStringLiteral("\r\n") + NotSaved());
  }
}

QString ResultsClient::NextField() {
  const qsizetype bar = buffer_.indexOf(u'|');
  if (bar < 0) return QString();
  QString head = buffer_.left(bar);
  // Removes the bar together with the field, so the next call starts at the next field.
  buffer_.remove(0, bar + 1);
  return head;
}

void ResultsClient::OnData() {
  // A message may come in pieces: what arrives is added to what came before.
  buffer_ += sock_.GetData();
  Process();
}

void ResultsClient::OnPeerClosed() {
  // Data that came just before the closing is fetched and processed first; only then is an error
  // answer taken as complete.
  buffer_ += sock_.GetData();
  Process();
  if (errorReply_) ErrorReply();
}

void ResultsClient::Process() {
  // Handles whole fields only and stops at an error answer, whose name and number are left in the
  // buffer for ErrorReply.
  while (outcome_ == Outcome::Pending && !errorReply_ && buffer_.contains(u'|')) {
    const QString head = NextField();
    if (!sent_) {
      // Until the row is sent only the greeting counts, and other fields are dropped. It must
      // match letter for letter as spelt here.
      if (head == u"BrivelSever") SendText(QStringLiteral("SaveRez|") + sendBuffer_);
    } else if (head == u"OK") {
      Finish(Outcome::Recorded, QString());
    } else if (head == u"OpenFileErr" || head == u"SaveFileErr") {
      // The server closes the connection after its answer; the number ends there.
      buffer_.prepend(head + u'|');
      errorReply_ = true;
    }
  }
}

void ResultsClient::ErrorReply() {
  // The server's closing, a socket error and the time-out can each lead here; only the first gets
  // through.
  if (outcome_ != Outcome::Pending) return;
  const bool open = NextField() == u"OpenFileErr";
  const QString name = NextField();
  // The number has no bar after it, so its end is known only when the connection ends. Read
  // earlier, a 13 could be taken for a 1.
  const int n = NumberText::RoundToInt(NumberText::LeadingNumber(buffer_));
  // The outcome is still Pending while the message stands, so the timer and the socket are stopped
  // first; a tick could otherwise end the exchange a second time.
  timer_.Stop();
  sock_.Close();
  // The same number is read differently after an open error and a save error. A number of 0 or
  // less gets no message of its own, only the one from Finish.
  if (open && n == ResultsFile::kDamaged) ShowMsgBoxM::ShowMsgBox(QStringLiteral("RezFileDamaged"), name);
  else if (!open && n == ResultRows::kNotWhole) ShowMsgBoxM::ShowMsgBox(QStringLiteral("RowNotWhole"), name);
  else if (!open && n == ResultRows::kFull) ShowMsgBoxM::ShowMsgBox(QStringLiteral("RezNoRowFull"), name);
  else if (n > 0) ShowMsgBoxM::ShowMsgBox(open ? FileError::ReadKey(n) : FileError::WriteKey(n), name);
  Finish(Outcome::Refused, NotSaved());
}

void ResultsClient::SendText(const QString &text) {
  if (!sock_.SendData(text)) {
    timer_.Stop();
    Finish(Outcome::SendFailed,
           ByLanguage(u"Не удалось отправить информацию на сервер.", u"Failed to send information to the server.") +
               QStringLiteral("\r\n") + NotSaved());
    return;
  }
  // Set only after a successful send; it switches Process from the greeting to the answer and
  // selects the time-out message.
  sent_ = true;
}

void ResultsClient::Finish(Outcome outcome, const QString &message) {
  // Set before the message is shown: from here on Tick, Process, Cancel and ErrorReply do nothing,
  // whatever events arrive meanwhile.
  outcome_ = outcome;
  timer_.Stop();
  sock_.Close();
  if (!message.isEmpty()) MsgBox::Show(message, 1);
  Port<ClientView>::Get().Closed();
  // Comes last, since it lets the loop in Exec quit, and the caller goes on with a closed window
  // and a final outcome.
  Q_EMIT Finished();
}
