// The installer's window: the language choice, the checks with their reports, and the
// final screen with the shortcut box and Close, which finishes the installation.
#include "install/frmForma.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "common/FramePainting.h"
#include "common/frmMsgBox.h"
#include "common/usrCheck.h"
#include "common/usrKnopka.h"
#include "install/FoundFileM.h"
#include "install/InstallState.h"
#include "install/StartM.h"
#include "install/frmOtchet.h"
#include "platform/AppTimer.h"

namespace install {

namespace {
// 15 twips per pixel is a screen of 96 dots per inch (1440 / 96). The window is laid out in fixed
// pixels, and Step2Tick ends the installation at any other scale.
constexpr int kScreenTwipsPerPixel = 15;

QFont ProgressFont() {
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPixelSize(18);
  return f;
}
}  // namespace

// The controls of every stage are made here and later shown or hidden: first the two language
// buttons, then the progress line, last the check box and Close. KnopkaTick leads from the first
// stage to the second, Step2Tick from the second to the third.
frmForma::frmForma(QWidget *parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Window) {
  setObjectName(QStringLiteral("frmForma"));
  setFixedSize(455, 168);
  setFocusPolicy(Qt::StrongFocus);
  setWindowTitle(DisplayName(Globals().NmJazik));
  // Buttons 1 and 2 share one place (y = 112), so they must not be visible together; Close stays
  // hidden until the final screen.
  for (int i = 0; i < 3; ++i) {
    knopka_[i] = new usrKnopka(this);
    knopka_[i]->setGeometry(168, i == 0 ? 56 : 112, 137, 34);
    connect(knopka_[i], &usrKnopka::Click, this, [this, i] { KnopkaClick(i); });
  }
  knopka_[2]->hide();
  chYarlyk_ = new usrCheck(this);
  chYarlyk_->setGeometry(40, 56, 377, 33);
  chYarlyk_->hide();
  tmrKnopka_ = std::make_unique<AppTimer>(QStringLiteral("tmrKnopka"), 100, true, [this] { KnopkaTick(); });
  tmrStep2_ = std::make_unique<AppTimer>(QStringLiteral("tmrStep2"), 1000, true, [this] { Step2Tick(); });

  // -9 stands for "no click waiting": KnopkaTick acts on 0 to 2 and ignores other values.
  lastButton_ = -9;
  caption_ = QStringLiteral("Выбор языка");
  knopka_[0]->SetCaption(QStringLiteral("Русский"));
  knopka_[1]->SetCaption(QStringLiteral("English"));
  knopka_[0]->setFocus();
}

frmForma::~frmForma() = default;

QRect CloseBoxOf(int windowWidth) { return QRect(windowWidth - 26, 7, 22, 20); }

// Returns true only when the tooltip was shown, so a window's event() can pass everything else on
// to its base class.
bool CloseBoxTip(QWidget *window, QEvent *e) {
  if (e->type() != QEvent::ToolTip) return false;
  auto *help = static_cast<QHelpEvent *>(e);
  if (!OnCaptionBox(help->pos(), CloseBoxOf(window->width()).topLeft())) return false;
  QToolTip::showText(help->globalPos(), QStringLiteral("Закрыть"), window);
  return true;
}

void PaintCaption(QPainter &p, const QSize &size, const QString &title, bool closePressed) {
  // The installer's title stands one pixel higher than the shared face puts it.
  PaintFace(p, size, QString(), 28);
  p.setFont(CaptionFont());
  p.setPen(Qt::white);
  p.drawText(QRect(0, 4, size.width(), 28), Qt::AlignHCenter | Qt::AlignTop, title);
  PaintCloseBox(p, CloseBoxOf(size.width()).topLeft(), closePressed);
  // Three outlines, one fewer than the message boxes' frame.
  const int w = size.width(), h = size.height() - 1;
  // The outline runs one pixel past x2 and y2, and sides outside the window are cut off. At a
  // width of 455 the white one spans x = 1 to 456, so only its left and top sides show; the grey
  // one spans -1 to 454 and shows only its right and bottom sides.
  auto box = [&](const QColor &c, int x1, int y1, int x2, int y2) {
    p.setPen(c);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)));
  };
  box(Qt::white, 1, 1, w, h + 1);
  box(kGrey, -1, -1, w - 2, h - 1);
  box(Qt::black, -1, -1, w - 1, h);
}

// Only notes the button; the work is done in KnopkaTick. A second click before the tick replaces
// the first.
void frmForma::KnopkaClick(int index) {
  lastButton_ = index;
  tmrKnopka_->Start();
}

void frmForma::KnopkaTick() {
  const int index = lastButton_;
  lastButton_ = -9;
  if (index == 0 || index == 1) {
    // Set before anything else, because the message box and the report take their language from
    // it.
    Globals().NmJazik = index;
    knopka_[0]->hide();
    knopka_[1]->hide();
    const bool en = index == 1;
    caption_ = en ? QStringLiteral("Installing") : QStringLiteral("Установка");
    chYarlyk_->SetCaption(en ? QStringLiteral("Create a shortcut on your desktop")
                             : QStringLiteral("Создать ярлык на рабочем столе"));
    knopka_[2]->SetCaption(en ? QStringLiteral("Close") : QStringLiteral("Закрыть"));
    progress_ = en ? QStringLiteral("Is to install the program...") : QStringLiteral("Идёт установка программы...");
    progressShown_ = true;
    update();
    Yield();
    tmrStep2_->Start();
  } else if (index == 2) {
    Finish();
  }
}

void frmForma::Step2Tick() {
  // The close box may have ended the installation while this tick was pending.
  if (ended_) return;
  const InstallGlobals &g = Globals();
  // At 12 twips per pixel, for example, the message appears and End() runs without FinishInstall,
  // so no settings, file type or shortcut are made.
  if (World().TwipsPerPixel() != kScreenTwipsPerPixel) {
    frmMsgBox box(g.NmJazik, g.AppPath, World().Open, this);
    box.exec();
    End();
    return;
  }
  progressShown_ = false;
  update();
  Yield();
  FoundFileM::FindMissingFiles();
  // MissingCount is the index of the last missing file, not their number: 0 means one file, and a
  // negative value means none.
  if (g.MissingCount >= 0) {
    frmOtchet report(this);
    report.exec();
  }
  // The report ran its own event loop, so the state is tested again before the final screen
  // appears.
  if (ended_) return;
  chYarlyk_->SetValue(1);
  chYarlyk_->show();
  knopka_[2]->show();
  Yield();
  knopka_[2]->setFocus();
}

// Close, Escape and the close box all lead here, and the close box works at every stage, even
// before a language is chosen.
void frmForma::Finish() {
  if (ended_) return;
  // Set before the long call below, so that a further click or key during it cannot install a
  // second time.
  ended_ = true;
  // The window stays up until Brivel's own takes its place, so the screen never stands
  // empty between the two (the start of Brivel waits for that).
  StartM::FinishInstall(chYarlyk_->Value() == 1);
  End();
}

// Also reached straight from Step2Tick, hence ended_ is set here too. Both timers stop first, so
// no tick works on the closed window.
void frmForma::End() {
  ended_ = true;
  tmrKnopka_->Stop();
  tmrStep2_->Stop();
  close();
  Q_EMIT Done();
}

void frmForma::paintEvent(QPaintEvent *) {
  QPainter p(this);
  PaintCaption(p, size(), caption_, closeArmed_);
  if (progressShown_) {
    p.setFont(ProgressFont());
    p.setPen(Qt::black);
    p.drawText(QRect(0, 70, width(), 30), Qt::AlignHCenter | Qt::AlignTop, progress_);
  }
}

void frmForma::mousePressEvent(QMouseEvent *e) {
  closeArmed_ = OnCaptionBox(e->position().toPoint(), CloseBoxOf(width()).topLeft());
  update();
}

// The box acts only when press and release both fall on it; moving off before the release cancels.
// The flag is cleared before Finish, so the box is no longer drawn pressed.
void frmForma::mouseReleaseEvent(QMouseEvent *e) {
  const bool armed = closeArmed_;
  closeArmed_ = false;
  update();
  if (armed && OnCaptionBox(e->position().toPoint(), CloseBoxOf(width()).topLeft())) Finish();
}

void frmForma::keyReleaseEvent(QKeyEvent *e) {
  // A held key sends repeated releases, which are skipped; only the real one counts.
  if (e->key() == Qt::Key_Escape && !e->isAutoRepeat()) {
    Finish();
    return;
  }
  QWidget::keyReleaseEvent(e);
}

bool frmForma::event(QEvent *e) { return CloseBoxTip(this, e) || QWidget::event(e); }

// Hands the focus to the button of the current stage. While the check runs neither is visible, and
// the window keeps the focus itself.
void frmForma::focusInEvent(QFocusEvent *) {
  if (knopka_[0]->isVisible()) knopka_[0]->setFocus();
  else if (knopka_[2]->isVisible()) knopka_[2]->setFocus();
}

}  // namespace install
