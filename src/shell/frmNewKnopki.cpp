// The window that writes the skin pictures and their record at start-up, and shows how
// to clear the skin folder, with Repeat and Close, when a file cannot be written.
#include "shell/frmNewKnopki.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/usrKnopka.h"
#include "platform/AppTimer.h"
#include "shell/SkinImages.h"

namespace {
void EndAtOnce() { std::exit(0); }
void (*g_end)() = EndAtOnce;
}  // namespace

void frmNewKnopki::SetEndProgram(void (*end)()) { g_end = end ? end : EndAtOnce; }

frmNewKnopki::frmNewKnopki() : SkinnedWindow(nullptr, Qt::Dialog) {
  setFixedSize(312, 162);
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
  Draw().Clear(Bgr::kFace);
  FormCaptionM::FormCaption(*this, Russian() ? QStringLiteral("Информация") : QStringLiteral("Information"));
  kPovtor_ = new usrKnopka(this);
  kPovtor_->setGeometry(31, 112, 121, 34);
  kPovtor_->SetCaption(Russian() ? QStringLiteral("Повторить") : QStringLiteral("Repeat"));
  kPovtor_->hide();
  kClose_ = new usrKnopka(this);
  kClose_->setGeometry(160, 112, 121, 34);
  kClose_->SetCaption(Russian() ? QStringLiteral("Закрыть") : QStringLiteral("Close"));
  kClose_->hide();
  CloseBox()->setToolTip(Russian() ? QStringLiteral("Закрыть") : QStringLiteral("Close"));
  connect(kPovtor_, &usrKnopka::Click, this, [this] {
    Draw().FillBox(10, 40, 305, 100, Bgr::kFace);
    kPovtor_->hide();
    kClose_->hide();
    ShowProgress();
  });
  connect(kClose_, &usrKnopka::Click, this, [] { g_end(); });
  tmrStart_ = new AppTimer(
      QStringLiteral("frmNewKnopki.tmrStart"), 300, true, [this] { Generate(); }, this);
  ShowProgress();
}

void frmNewKnopki::ShowProgress() {
  Draw().Print(20, 70, Russian() ? QStringLiteral("Идёт установка программы...") : QStringLiteral("Is to install the program..."),
               CaptionFont(), Bgr::kBlack);
  tmrStart_->Start();
}

void frmNewKnopki::CloseBoxClicked() {
  // While the pictures are written the window stays; afterwards it closes without them.
  if (!generating_) Unload();
}

void frmNewKnopki::Generate() {
  tmrStart_->Stop();
  error_ = false;
  generating_ = true;
  CloseBox()->setEnabled(false);
  const QString folder = Shell().StylePath;
  error_ = !SkinImages::WriteAll(folder, &written_) || !SkinCacheFile::Write(folder, written_);
  generating_ = false;
  CloseBox()->setEnabled(true);
  if (!error_) {
    Unload();
    return;
  }
  Canvas c = Draw();
  c.FillBox(20, 70, 305, 100, Bgr::kFace);
  c.Print(10, 50,
          Russian() ? QStringLiteral("1) Откройте папку «Help\\Style»") : QStringLiteral("1) Open the folder «Help\\Style»"),
          CaptionFont(), Bgr::kBlack);
  c.Print(10, 75, Russian() ? QStringLiteral("2) Удалите её содержимое.") : QStringLiteral("2) Delete its contents."),
          CaptionFont(), Bgr::kBlack);
  kPovtor_->show();
  kClose_->show();
  kPovtor_->setFocus();
}
