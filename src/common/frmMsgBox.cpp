// The installer's message box, which tells that the screen scale must be 96 pixels per
// inch, and the drawing it shares with the server's windows: frame, caption, wrapping.
#include "common/frmMsgBox.h"

#include "common/usrKnopka.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace install {

namespace {
const QColor kFace(0xD4, 0xD0, 0xC8);
const QColor kGrey(0x80, 0x80, 0x80);

QFont TextFont() {
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPixelSize(19);
  return f;
}
}  // namespace

QStringList WrapLines(const QString &text, int maxWidth, const std::function<int(const QString &)> &width,
                      const QString &breakAfter) {
  QStringList lines;
  const QStringList paragraphs = text.split(QStringLiteral("\r\n"));
  for (const QString &para : paragraphs) {
    // Pieces that each end after a break character (the last one at the paragraph's end).
    QStringList pieces;
    QString piece;
    for (QChar c : para) {
      piece += c;
      if (breakAfter.contains(c)) {
        pieces << piece;
        piece.clear();
      }
    }
    if (!piece.isEmpty() || pieces.isEmpty()) pieces << piece;
    QString line;
    for (const QString &p : pieces) {
      if (line.isEmpty()) {
        line = p;
      } else if (width(line + p) > maxWidth) {
        lines << line;
        line = p;
      } else {
        line += p;
      }
    }
    lines << line;
  }
  return lines;
}

void PaintFrame(QPainter &p, int w, int h) {
  auto box = [&](const QColor &c, int x1, int y1, int x2, int y2) {
    p.setPen(c);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)));
  };
  box(Qt::white, 1, 1, w, h + 1);
  box(kGrey, -1, -1, w - 2, h - 1);
  box(kFace, 0, 0, w + 1, h + 1);
  box(Qt::black, -1, -1, w - 1, h);
}

void PaintCaptionBar(QPainter &p, int width) {
  const QRect r(3, 3, width, 29);
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, QColor(0x0A, 0x24, 0x6A));
  g.setColorAt(1, QColor(0xA6, 0xCA, 0xF0));
  p.fillRect(r, g);
}

void PaintCloseBox(QPainter &p, const QPoint &at, bool pressed) {
  const QRect r(at, QSize(21, 19));
  p.fillRect(r, kFace);
  p.setPen(pressed ? Qt::black : Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(pressed ? Qt::white : Qt::black);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  QPen cross(Qt::black, 2);
  p.setPen(cross);
  const int d = pressed ? 1 : 0;
  p.drawLine(r.left() + 6 + d, r.top() + 5 + d, r.right() - 6 + d, r.bottom() - 5 + d);
  p.drawLine(r.right() - 6 + d, r.top() + 5 + d, r.left() + 6 + d, r.bottom() - 5 + d);
}

QFont CaptionFont() {
  QFont f(QStringLiteral("Times New Roman"));
  f.setPixelSize(21);
  f.setBold(true);
  return f;
}

frmMsgBox::frmMsgBox(int nmJazik, const QString &appPath, std::function<void(const QString &)> openHelp,
                     QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), nmJazik_(nmJazik), appPath_(appPath),
      openHelp_(std::move(openHelp)) {
  setModal(true);
  title_ = nmJazik_ == 1 ? QStringLiteral("Message") : QStringLiteral("Сообщение");
  const QString text = nmJazik_ == 1 ? QStringLiteral("Set the scale of the screen: 96 pixels/inch.")
                                     : QStringLiteral("Установите масштаб экрана: 96 точек/дюйм.");
  const QFontMetrics fm(TextFont());
  lines_ = WrapLines(text, 360, [&](const QString &s) { return fm.horizontalAdvance(s); }, QStringLiteral(" -"));
  resize(400, 122 + 20 * (static_cast<int>(lines_.size()) - 1));
  knopka_ = new usrKnopka(this);
  knopka_->setGeometry(152, 80, 98, 34);
  knopka_->SetCaption(QStringLiteral("Закрыть"));
  knopka_->setToolTip(QStringLiteral("Закрыть"));
  connect(knopka_, &usrKnopka::Click, this, &frmMsgBox::Finish);
  knopka_->setFocus();
}

QString frmMsgBox::HelpPage() const {
  return appPath_ + QStringLiteral("Help/Russian/Установка масштаба экрана.htm");
}

void frmMsgBox::Finish() {
  if (openHelp_) openHelp_(HelpPage());
  accept();
}

void frmMsgBox::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), kFace);
  PaintCaptionBar(p, width() - 6);
  p.setFont(CaptionFont());
  p.setPen(Qt::white);
  p.drawText(QRect(0, 5, width(), 25), Qt::AlignHCenter | Qt::AlignTop, title_);
  p.setFont(TextFont());
  p.setPen(Qt::black);
  if (lines_.size() == 1) {
    p.drawText(QRect(0, 40, width(), 20), Qt::AlignHCenter | Qt::AlignTop, lines_[0]);
  } else {
    for (int i = 0; i < lines_.size(); ++i) p.drawText(20, 40 + 20 * i + p.fontMetrics().ascent(), lines_[i]);
  }
  PaintCloseBox(p, QPoint(width() - 26, 7), closePressed_);
  PaintFrame(p, width(), height() - 1);
}

void frmMsgBox::mousePressEvent(QMouseEvent *e) {
  const QPoint at = e->position().toPoint() - QPoint(width() - 26, 7);
  closePressed_ = at.x() >= 0 && at.x() <= 21 && at.y() >= 0 && at.y() <= 19;
  update();
}

void frmMsgBox::mouseReleaseEvent(QMouseEvent *e) {
  const QPoint at = e->position().toPoint() - QPoint(width() - 26, 7);
  const bool was = closePressed_;
  closePressed_ = false;
  update();
  if (was && at.x() >= 0 && at.x() <= 21 && at.y() >= 0 && at.y() <= 19) Finish();
}

}  // namespace install
