// A skinned window used as a dialog: placed in the middle of the screen, Accept and Close
// buttons at its foot, unloaded once however often it is asked to close.
#include "controls/SkinnedDialog.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/LanguageTexts.h"
#include "controls/usrKnopka.h"

SkinnedDialog::SkinnedDialog(QWidget *parent) : SkinnedWindow(parent, Qt::Dialog) {
  connect(this, &SkinnedWindow::Unloaded, this, [this] { unloaded_ = true; });
}

void SkinnedDialog::Close() {
  if (!unloaded_) Unload();
}

void SkinnedDialog::CentreOnScreen() {
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect g = screen->geometry();
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
  }
}

std::pair<usrKnopka *, usrKnopka *> SkinnedDialog::AcceptAndClose(int left, int top, std::function<void()> accept) {
  const LanguageTexts &t = Txt();
  auto *ok = new usrKnopka(this);
  ok->setGeometry(left, top, 97, usrKnopka::kHeight);
  ok->SetCaption(t.TxtPrinyat);
  auto *no = new usrKnopka(this);
  no->setGeometry(left + 104, top, 97, usrKnopka::kHeight);
  no->SetCaption(t.frmForma.picClose);
  connect(ok, &usrKnopka::Click, this, std::move(accept));
  connect(no, &usrKnopka::Click, this, [this] {
    if (!unloaded_) RequestClose();
  });
  return {ok, no};
}
