// The server's message box: a skinned modal window with the wrapped text of MsgBoxText
// and one to three buttons by MsgBoxType; the answer goes back into MsgBoxType.
#include "server/frmMsgBox.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cstdio>

#include "common/FramePainting.h"
#include "common/usrKnopka.h"
#include "server/ServerState.h"

namespace server {

frmMsgBox::frmMsgBox(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog | Qt::WindowStaysOnTopHint) {
  setModal(true);
  ServerState &s = Srv();
  const bool en = s.NmJazik == 1;
  int type = s.MsgBoxType;
  if (type < 1 || type > 3) type = 1;
  QStringList captions;
  if (type == 1) {
    title_ = en ? QStringLiteral("Message") : QStringLiteral("Сообщение");
    captions << (en ? QStringLiteral("Close") : QStringLiteral("Закрыть"));
    hasCloseBox_ = true;
  } else {
    title_ = en ? QStringLiteral("Request") : QStringLiteral("Запрос");
    captions << (en ? QStringLiteral("Yes") : QStringLiteral("Да")) << (en ? QStringLiteral("No") : QStringLiteral("Нет"));
    if (type == 3) captions << (en ? QStringLiteral("Cancel") : QStringLiteral("Отмена"));
  }
  lines_ = install::MessageLines(s.MsgBoxText, QStringLiteral(" -/"));
  const int extra = static_cast<int>(lines_.size()) - 1;
  resize(400, 122 + 20 * extra);

  const int w = 98;
  int left = (404 - (w + 4) * type) / 2;
  static const int answers[3] = {6, 7, 2};
  for (int i = 0; i < type; ++i) {
    auto *b = new install::usrKnopka(this);
    b->setGeometry(left, 70 + 20 * extra, w, 34);
    b->SetCaption(captions[i]);
    b->SetEnabled(true);
    const int answer = answers[i];
    connect(b, &install::usrKnopka::Click, this, [this, answer] {
      Srv().MsgBoxType = answer;
      accept();
    });
    buttons_.push_back(b);
    left += w + 4;
  }
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
  buttons_.front()->setFocus();
}

bool frmMsgBox::InCloseBox(const QPoint &p) const {
  return hasCloseBox_ && install::OnCaptionBox(p, install::MessageCloseBox(width()));
}

void frmMsgBox::paintEvent(QPaintEvent *) {
  QPainter p(this);
  install::PaintMessageBox(p, size(), title_, lines_, hasCloseBox_, closePressed_);
}

void frmMsgBox::mousePressEvent(QMouseEvent *e) {
  closePressed_ = InCloseBox(e->position().toPoint());
  update();
}

void frmMsgBox::mouseReleaseEvent(QMouseEvent *e) {
  const bool was = closePressed_;
  closePressed_ = false;
  update();
  // The close box leaves MsgBoxType as it was.
  if (was && InCloseBox(e->position().toPoint())) reject();
}

void ShowMsgBox(QWidget *parent) {
  if (qEnvironmentVariable("BRIVEL_SERVER_MESSAGES") == QStringLiteral("stderr")) {
    std::fprintf(stderr, "%s\n", Srv().MsgBoxText.toUtf8().constData());
    std::fflush(stderr);
    return;
  }
  frmMsgBox box(parent);
  box.exec();
}

}  // namespace server
