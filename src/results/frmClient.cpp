// The network client's window: while a result row travels to the results server it
// shows the connecting caption, a strip that fills with one cell a second, and Cancel.
#include "results/frmClient.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "app/LanguageTexts.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/usrKnopka.h"

namespace {
// Null once Closed ends the window or anything else destroys it.
QPointer<frmClient> g_openClient;
constexpr QRect kStrip(8, 40, 534, 34);
}  // namespace

class frmClient::Presenter : public ClientView {
 public:
  // Deleting the previous window directly also nulls the QPointer, so at most one client window
  // exists. Modality is set before show because changing it on a visible window has no effect
  // until that window is hidden and shown again.
  void Opened(ResultsClient &client, const QString &caption) override {
    delete g_openClient.data();
    g_openClient = new frmClient(client, caption);
    g_openClient->setWindowModality(Qt::ApplicationModal);
    g_openClient->show();
    g_openClient->raise();
    g_openClient->activateWindow();
  }
  void StripCleared() override {
    if (g_openClient) g_openClient->ClearStrip();
  }
  void CellPainted(int left) override {
    if (g_openClient) g_openClient->PaintCell(left);
  }
  void Closed() override {
    // The pointer is cleared before Close, so Current() is already null while the window unloads.
    // Deletion waits for the event loop, as this call can arrive from inside the window's own
    // Cancel click.
    if (!g_openClient) return;
    frmClient *w = g_openClient;
    g_openClient = nullptr;
    w->Close();
    w->deleteLater();
  }
  bool TakesInput() const override { return true; }
};

void frmClient::Install() {
  // Static, so the pointer given to the port stays valid until the program ends.
  static Presenter presenter;
  Port<ClientView>::Install(&presenter);
}

frmClient *frmClient::Current() { return g_openClient; }

const QImage &frmClient::Kletka() {
  // Painted once, on the first call, and shared by every later one.
  static const QImage cell = [] {
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(QColor(212, 208, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, 20);
    g.setColorAt(0, QColor(120, 200, 255));
    g.setColorAt(0.5, QColor(0, 110, 210));
    g.setColorAt(1, QColor(0, 60, 140));
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 40, 100), 1));
    // The half-pixel offsets put the one-pixel pen on whole pixels, keeping the straight edges
    // sharp.
    p.drawRoundedRect(QRectF(0.5, 0.5, 29, 19), 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawLine(QPointF(4, 3.5), QPointF(26, 3.5));
    return img;
  }();
  return cell;
}

frmClient::frmClient(ResultsClient &client, const QString &caption) : SkinnedWindow(nullptr, Qt::Dialog), client_(&client) {
  setObjectName(QStringLiteral("frmClient"));
  setFixedSize(552, 120);
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
  CloseBox()->hide();
  FormCaptionM::FormCaption(*this, caption);
  kNO_ = new usrKnopka(this);
  kNO_->setGeometry(224, 80, 97, 34);
  kNO_->SetCaption(Txt().frmForma.picClose);
  kNO_->SetEnabled(true);
  connect(kNO_, &usrKnopka::Click, this, [this] {
    if (client_) client_->Cancel();
  });
  // A client destroyed early must not be reached by a later click or by Esc.
  connect(&client, &QObject::destroyed, this, [this] { client_ = nullptr; });
  ClearStrip();
}

void frmClient::ClearStrip() {
  strip_ = QImage(530, 30, QImage::Format_RGB32);
  Canvas c(&strip_);
  c.Clear(Bgr::kWhite);
  cells_ = 0;
  update(kStrip);
}

void frmClient::PaintCell(int left) {
  Canvas c(&strip_);
  // `left` counts from the strip picture's own edge. The top of 5 centres a cell 20 high in the
  // picture's 30 rows.
  c.Copy(Kletka(), QRect(0, 0, 30, 20), QPoint(left, 5));
  ++cells_;
  update(kStrip);
}

void frmClient::paintEvent(QPaintEvent *e) {
  SkinnedWindow::paintEvent(e);
  QPainter p(this);
  // A sunken frame around the strip's picture.
  p.setPen(QColor(128, 128, 128));
  p.drawLine(kStrip.left(), kStrip.top(), kStrip.right(), kStrip.top());
  p.drawLine(kStrip.left(), kStrip.top(), kStrip.left(), kStrip.bottom());
  p.setPen(QColor(255, 255, 255));
  p.drawLine(kStrip.left(), kStrip.bottom(), kStrip.right(), kStrip.bottom());
  p.drawLine(kStrip.right(), kStrip.top(), kStrip.right(), kStrip.bottom());
  // The 530 x 30 picture lies two pixels inside the 534 x 34 frame, from (10, 42) to (539, 71), so
  // it never covers the frame lines.
  p.drawImage(kStrip.left() + 2, kStrip.top() + 2, strip_);
}

bool frmClient::QueryUnload() {
  // Esc and Alt+F4 cancel the exchange, which closes the window.
  if (client_) client_->Cancel();
  // The close is refused even with no client left; only Close, called from the presenter, unloads
  // the window.
  return false;
}

// Runs once: a second call returns at once. The client is dropped before Unload, so nothing during
// unloading can cancel an exchange that has ended.
void frmClient::Close() {
  if (closed_) return;
  closed_ = true;
  client_ = nullptr;
  Unload();
}
