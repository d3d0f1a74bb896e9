// The report of the libraries the loader cannot load: one row per library, each with a
// button that searches the web for it, in a list that scrolls by mouse and keys.
#include "install/frmOtchet.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "common/FramePainting.h"
#include "common/frmMsgBox.h"
#include "install/InstallState.h"
#include "install/frmForma.h"
#include "platform/Cp1251.h"

namespace install {

namespace {
// A general web search; the query is the only key it is given.
const char kSearchPage[] = "https://duckduckgo.com/html/?q=";
// The heading starts at x = 10 on a surface 749 wide, so lines of up to 729 pixels leave 10 free
// on the right as well.
constexpr int kWrapWidth = 729;
constexpr int kViewHeight = 437;
constexpr int kButtonLeft = 215;
constexpr int kButtonWidth = 67;

// Both the wrapping of the heading and its drawing use this font; with different fonts the
// measured lines would not fit.
QFont TextFont() {
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPixelSize(18);
  return f;
}

// The drawing surface inside the frame: it paints what the report says and hands its
// mouse and keys to the report.
class TextSurface : public QWidget {
 public:
  // `paint` refers to the report, which owns this surface through picBox_ and so outlives its use.
  TextSurface(QWidget *parent, std::function<void(QPainter &)> paint) : QWidget(parent), paint_(std::move(paint)) {}

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    paint_(p);
  }

 private:
  std::function<void(QPainter &)> paint_;
};

// A strip of the search button: Russian or English, normal or highlighted.
void PaintSearchButton(QPainter &p, const QPoint &at, int nmJazik, bool highlighted) {
  const QRect r(at, QSize(kButtonWidth, 28));
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, highlighted ? QColor(0x9A, 0xD8, 0x8E) : QColor(0xE8, 0xE4, 0xDC));
  g.setColorAt(1, highlighted ? QColor(0x3E, 0x8E, 0x32) : QColor(0xA8, 0xA4, 0x9C));
  p.setPen(Qt::black);
  p.setBrush(g);
  // The outline adds a pixel to the width and height, so the rectangle is one smaller to stay
  // within 67 by 28.
  p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 5, 5);
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPixelSize(14);
  f.setBold(true);
  p.setFont(f);
  p.setPen(highlighted ? Qt::white : Qt::black);
  p.drawText(r, Qt::AlignCenter, nmJazik == 1 ? QStringLiteral("Search") : QStringLiteral("Поиск"));
}

// The row picture: a library file with a question mark.
void PaintRowPicture(QPainter &p, const QPoint &at) {
  const QRect sheet(at + QPoint(2, 1), QSize(17, 21));
  p.setPen(QColor(0x60, 0x60, 0x60));
  p.setBrush(QColor(0xF4, 0xF4, 0xF4));
  p.drawRect(sheet);
  p.setBrush(QColor(0xC0, 0x30, 0x30));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRect(at + QPoint(28, 1), QSize(21, 21)));
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPixelSize(16);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(at + QPoint(28, 1), QSize(21, 21)), Qt::AlignCenter, QStringLiteral("?"));
  p.setPen(QColor(0x60, 0x60, 0x60));
  for (int y = 6; y <= 16; y += 5) p.drawLine(at + QPoint(5, y), at + QPoint(15, y));
}
}  // namespace

// Works on the Cp1251 bytes, not on UTF-8: letters and digits stay, a blank becomes "+", any other
// byte "%" and two hex digits. "my lib.dll" gives "my+lib%2Edll%20download".
QString SearchAddress(const QString &name) {
  QString q;
  for (char c : Cp1251::Encode(name)) {
    // Bytes from 0x80 up can be negative as char, which would spoil the hex digits.
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')) q += QChar(b);
    else if (b == ' ') q += u'+';
    else q += u'%' + QString::number(b, 16).toUpper().rightJustified(2, u'0');
  }
  return QLatin1String(kSearchPage) + q + QStringLiteral("%20download");
}

void SearchWeb(const QString &name) {
  Yield();
  World().Open(SearchAddress(name));
}

// The order matters: the wrapped heading sets T_, T_ enters ContentHeight, and that decides
// whether the list scrolls.
frmOtchet::frmOtchet(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
  setObjectName(QStringLiteral("frmOtchet"));
  setModal(true);
  setFixedSize(788, 500);
  const InstallGlobals &g = Globals();
  const bool en = g.NmJazik == 1;
  title_ = en ? QStringLiteral("The list is not found files") : QStringLiteral("Список не найденных файлов");
  const QString heading =
      (en ? QStringLiteral("List of missing files in the folder «") : QStringLiteral("Список файлов отсутствующих в папке «")) +
      g.SystemFolder + QStringLiteral("»");
  const QFontMetrics fm(TextFont());
  heading_ = WrapLines(
      heading, kWrapWidth, [&](const QString &s) { return fm.horizontalAdvance(s); }, QStringLiteral(" -"));
  // Heading lines are 25 pixels high and start at y = 5, so two lines put the list top at 55.
  T_ = 5 + 25 * static_cast<int>(heading_.size());

  // picBox_ is the fixed view; picText_ inside it may be taller and is moved up behind its edges.
  picBox_ = new QWidget(this);
  picBox_->setGeometry(8, 37, 772, 441);
  picBox_->setAutoFillBackground(true);
  QPalette white = picBox_->palette();
  white.setColor(QPalette::Window, Qt::white);
  picBox_->setPalette(white);
  picText_ = new TextSurface(picBox_, [this](QPainter &p) { PaintText(p); });
  picText_->setGeometry(0, 0, 749, kViewHeight);
  // Without tracking, moves arrive only while a button is held, and the rows would not light up
  // under the pointer.
  picText_->setMouseTracking(true);
  picText_->setFocusPolicy(Qt::StrongFocus);
  picText_->installEventFilter(this);
  vscroll_ = new QScrollBar(Qt::Vertical, picBox_);
  vscroll_->setGeometry(750, 0, 21, kViewHeight);
  // The keys must stay with picText_, whose events the filter turns into scrolling.
  vscroll_->setFocusPolicy(Qt::NoFocus);
  vscroll_->setSingleStep(30);
  vscroll_->setPageStep(400);
  vscroll_->setRange(0, 0);
  vscroll_->setEnabled(false);
  const int content = ContentHeight();
  // With T_ = 30 and 14 files the content is 30 + 5 + 30 * 14 = 455 high, so the bar runs from 0
  // to 18. A list that fits leaves the bar disabled, which also switches off the scrolling keys.
  if (content > kViewHeight) {
    picText_->resize(749, content);
    vscroll_->setMaximum(content - kViewHeight);
    vscroll_->setEnabled(true);
  }
  connect(vscroll_, &QScrollBar::valueChanged, this, [this](int v) { picText_->move(0, -v); });
  setFocusProxy(picText_);
  picText_->setFocus();
}

// MissingCount is the last index, hence the + 1 for the number of rows, each 30 pixels high.
int frmOtchet::ContentHeight() const { return T_ + 5 + 30 * (Globals().MissingCount + 1); }

// Coordinates are those of the whole content; scrolling moves the widget, so no offset is
// subtracted here.
void frmOtchet::PaintText(QPainter &p) {
  const InstallGlobals &g = Globals();
  p.fillRect(picText_->rect(), Qt::white);
  p.setFont(TextFont());
  p.setPen(Qt::black);
  const int ascent = p.fontMetrics().ascent();
  // drawText places the baseline, so the ascent is added to put the top of each line at 5, 30, 55
  // and so on.
  for (int i = 0; i < heading_.size(); ++i) p.drawText(10, 5 + 25 * i + ascent, heading_[i]);
  // The second test keeps the index inside the list should it be shorter than MissingCount says.
  for (int i = 0; i <= g.MissingCount && i < g.MissingFiles.size(); ++i) {
    const int y = T_ + 5 + 30 * i;
    PaintRowPicture(p, QPoint(10, y));
    // PaintRowPicture and PaintSearchButton leave their own pen, brush and font behind, so each
    // row sets them again.
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(80, y - 5), QPoint(210, y + 20)));
    p.setFont(TextFont());
    p.drawText(83, y - 5 + ascent, g.MissingFiles[i]);
    PaintSearchButton(p, QPoint(kButtonLeft, y - 5), g.NmJazik, i == highlighted_);
  }
}

// Finds the row whose button is under the pointer, or -1. With T_ = 30, y = 75 gives j = (75 - 31)
// / 30 = 1, and 75 lies between 61 and 89, so row 1 lights up. At y = 60 j is 0, but 60 is past
// 59: the gap between two buttons belongs to neither.
void frmOtchet::TextMouseMove(const QPoint &at) {
  int row = -1;
  if (at.x() >= kButtonLeft && at.x() <= kButtonLeft + kButtonWidth) {
    const int j = (at.y() - T_ - 1) / 30;
    if (at.y() > T_ + 1 && j <= Globals().MissingCount && at.y() > T_ + 1 + 30 * j && at.y() < T_ + 29 + 30 * j) row = j;
  }
  picText_->setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
  // Repaints only when the row changes, not on each move.
  if (row != highlighted_) {
    highlighted_ = row;
    picText_->update();
  }
}

// Every key scrolls through here; the bar's valueChanged then moves the surface, so keys and mouse
// share one path.
void frmOtchet::ScrollTo(int value) { vscroll_->setValue(qBound(0, value, vscroll_->maximum())); }

void frmOtchet::TextKeyPress(int key) {
  if (!vscroll_->isEnabled()) return;
  const int v = vscroll_->value();
  switch (key) {
    // A page is 427, ten less than the view, so a strip of the old page stays in sight. From 430
    // the step goes to 3; from 426 or less to 0.
    case Qt::Key_PageUp: ScrollTo(v <= 426 ? 0 : v - 427); break;
    case Qt::Key_PageDown: ScrollTo(v + 427); break;
    case Qt::Key_Up: ScrollTo(v < 30 ? 0 : v - 30); break;
    case Qt::Key_Down: ScrollTo(v + 30); break;
    case Qt::Key_End: ScrollTo(vscroll_->maximum()); break;
    default: break;
  }
}

void frmOtchet::TextKeyRelease(int key) {
  if (key == Qt::Key_Escape) accept();
  else if (key == Qt::Key_Home && vscroll_->isEnabled()) ScrollTo(0);
}

// The surface has no mouse or key handlers of its own; this filter, installed on it in the
// constructor, does that work and returns true for what it has dealt with.
bool frmOtchet::eventFilter(QObject *watched, QEvent *e) {
  if (watched != picText_) return QDialog::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::MouseMove: TextMouseMove(static_cast<QMouseEvent *>(e)->position().toPoint()); return true;
    case QEvent::MouseButtonPress:
    // The second press of a fast double click arrives as MouseButtonDblClick, so it must count as
    // a press too.
    case QEvent::MouseButtonDblClick: pressed_ = highlighted_; return true;
    case QEvent::MouseButtonRelease: {
      const int row = pressed_;
      pressed_ = -1;
      // The search opens only if the release falls on the row that was pressed; dragging to
      // another row or off the buttons cancels it.
      if (row >= 0 && row == highlighted_) SearchWeb(Globals().MissingFiles.value(row));
      return true;
    }
    case QEvent::KeyPress: {
      auto *k = static_cast<QKeyEvent *>(e);
      TextKeyPress(k->key());
      // The press of Escape goes on to QDialog, which closes on it; the other presses end here.
      return k->key() != Qt::Key_Escape;
    }
    case QEvent::KeyRelease: {
      auto *k = static_cast<QKeyEvent *>(e);
      if (!k->isAutoRepeat()) TextKeyRelease(k->key());
      return true;
    }
    default: return QDialog::eventFilter(watched, e);
  }
}

bool frmOtchet::event(QEvent *e) { return CloseBoxTip(this, e) || QDialog::event(e); }

void frmOtchet::paintEvent(QPaintEvent *) {
  QPainter p(this);
  PaintCaption(p, size(), title_, closeArmed_);
}

void frmOtchet::mousePressEvent(QMouseEvent *e) {
  closeArmed_ = OnCaptionBox(e->position().toPoint(), CloseBoxOf(width()).topLeft());
  update();
}

// Ends the modal exec() in frmForma::Step2Tick, which then goes on to its final screen.
void frmOtchet::mouseReleaseEvent(QMouseEvent *e) {
  const bool armed = closeArmed_;
  closeArmed_ = false;
  update();
  if (armed && OnCaptionBox(e->position().toPoint(), CloseBoxOf(width()).topLeft())) accept();
}

}  // namespace install
