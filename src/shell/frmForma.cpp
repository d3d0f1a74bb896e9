// The main window: caption with close and minimise boxes, menu bar, toolbar, the web
// view of the pages and the start-up note; it starts the program and asks before closing.
#include "shell/frmForma.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/EditorState.h"
#include "app/LanguageTexts.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/SkinArt.h"
#include "controls/usrKnopka.h"
#include "controls/usrMenu.h"
#include "controls/usrWeb.h"
#include "editor/frmFormaEditor.h"
#include "model/MainM.h"
#include "platform/AppTimer.h"
#include "shell/MainWindowKeys.h"
#include "shell/StartProgaM.h"
#include "shell/ToolBarM.h"
#include "shell/UnloadProgaM.h"

namespace {
// How many owners a window has: an owned window stays in front of its owner.
int Owners(const QWidget *w) {
  int n = 0;
  for (const QWidget *owner = w->parentWidget(); owner; owner = owner->parentWidget()) ++n;
  return n;
}

bool OwnedBy(const QWidget *w, const QWidget *owner) {
  for (const QWidget *o = w->parentWidget(); o; o = o->parentWidget())
    if (o == owner) return true;
  return false;
}

// The topmost window shown in front of `main`: the application's modal one, else the
// most deeply owned of its windows. The modal stack alone does not serve: a window modal
// only to its owner, as the testing window, is not in it on every platform.
QWidget *WindowInFront(QWidget *main) {
  if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != main) return modal;
  QWidget *front = nullptr;
  const auto rank = [](const QWidget *w) { return std::pair(w->windowModality() == Qt::ApplicationModal, Owners(w)); };
  for (QWidget *w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    if (w == main || !w->isVisible() || (type != Qt::Window && type != Qt::Dialog)) continue;
    if (!OwnedBy(w, main) && w->windowModality() != Qt::ApplicationModal) continue;
    if (!front || rank(w) > rank(front)) front = w;
  }
  return front;
}

// Sees every key pressed in the program first; the main window's hotkeys go to the window
// whichever control inside it has the focus.
class HotkeyFilter : public QObject {
 public:
  HotkeyFilter(QWidget *window, usrMenu *menu) : QObject(window), window_(window), menu_(menu) {}
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (e->type() != QEvent::KeyPress || watched == window_ || !watched->isWidgetType() ||
        static_cast<QWidget *>(watched)->window() != window_)
      return false;
    const auto *k = static_cast<QKeyEvent *>(e);
    return MainWindowKeys::KeyDown(k->key(), k->modifiers(), k->text(), *menu_);
  }

 private:
  QWidget *window_;
  usrMenu *menu_;
};
}  // namespace

frmForma::frmForma() : SkinnedWindow(nullptr, Qt::Window) {
  // The testing window finds its owner by this name.
  setObjectName(QStringLiteral("frmForma"));
  SetBackground(Bgr::kFace);
  picMini_ = new CaptionButton(SkinArt::MiniBox(false), SkinArt::MiniBox(true), this);
  connect(picMini_, &CaptionButton::Activated, this, [this] { showMinimized(); });
  usrMenu1_ = new usrMenu(this);
  usrMenu1_->move(8, 36);
  picToolBox_ = new SurfaceWidget(this);
  picToolBox_->setGeometry(8, 58, 28 * 10 + 4 + 26, 22);
  for (int i = 0; i <= 10; ++i) {
    auto *b = new SurfaceWidget(picToolBox_);
    b->setObjectName(QStringLiteral("picToolK%1").arg(i));
    b->setGeometry(28 * i + 4, 0, 26, 22);
    b->installEventFilter(this);
    picToolK_ << b;
  }
  kRezultat_ = new usrKnopka(this);
  // Right of the toolbar, above the editor.
  kRezultat_->setGeometry(330, 52, 105, 34);
  kRezultat_->hide();
  connect(kRezultat_, &usrKnopka::Click, this, [] {
    Shell().FormMode = 1;
    Port<ModelScreens>::Get().OpenOutcomeEditor();
  });
  picInfo_ = new SurfaceWidget(this);
  picInfo_->SetBackground(Bgr::kWhite);
  // The start-up paints the window much before its first page: the view's scene widget
  // comes once it has (StartProga).
  usrWeb1_ = new usrWeb(this, false, true);
  usrWeb1_->hide();
  PageViews::Set(QString(), usrWeb1_);
  editor_ = new frmFormaEditor(this, MainWindowParts{usrMenu1_, usrWeb1_, picToolK_});
  // The window's hotkeys before any control inside it sees them.
  qApp->installEventFilter(new HotkeyFilter(this, usrMenu1_));
  tmrStart_ = new AppTimer(
      QStringLiteral("frmForma.tmrStart"), 200, true, [this] { StartTimerFired(); }, this);
}

frmForma::~frmForma() {
  PageViews::Set(QString(), nullptr);
  Port<LanguageWindows>::Install(nullptr);
}

bool frmForma::Load() {
  loaded_ = StartProgaM::StartProga(*this);
  return loaded_;
}

void frmForma::LayOut(const QSize &screen, const QPoint &origin) {
  const int twips = qMax(1, Shell().TwipsX);
  const int W = screen.width() * twips - 4 * twips;
  const int H = screen.height() * Shell().TwipsY;
  setGeometry(origin.x(), origin.y(), W / twips, (H - 6 * Shell().TwipsY) / Shell().TwipsY);
  PlaceCaptionBoxes();
  const int Wp = W / twips;
  const int C = Wp - twips;
  const int S = height();
  usrWeb1_->setGeometry(8, 87, C, S - 95);
  picInfo_->setGeometry(8, 87, C, S - 91);
  Draw().Clear(Bgr::kFace);
  NewCaption(title_.isEmpty() ? Txt().NameProgi : title_);
  editor_->LayOut(QRect(8, 87, C, S - 95));
}

void frmForma::PlaceCaptionBoxes() {
  SkinnedWindow::PlaceCaptionBoxes();
  picMini_->move(width() - 49, 7);
}

void frmForma::resizeEvent(QResizeEvent *e) {
  SkinnedWindow::resizeEvent(e);
  if (loaded_) NewCaption(title_);
}

bool frmForma::event(QEvent *e) {
  // The view's scene widget has the platform make the window anew, for its way of drawing
  // (in the start-up's wait, or at the first page of a window that did not start the
  // program), and the old one's activation goes with it; with no window manager nothing
  // activates the new one. Once it stands, it is activated again unless another window of
  // the program is active.
  if (e->type() == QEvent::WinIdChange && internalWinId())
    QTimer::singleShot(0, this, [this] {
      if (isVisible() && !QApplication::activeWindow()) activateWindow();
    });
  return SkinnedWindow::event(e);
}

void frmForma::keyPressEvent(QKeyEvent *e) {
  if (MainWindowKeys::KeyDown(e->key(), e->modifiers(), e->text(), *usrMenu1_)) return;
  SkinnedWindow::keyPressEvent(e);
}

bool frmForma::eventFilter(QObject *watched, QEvent *e) {
  const QEvent::Type type = e->type();
  // The filter watches other objects too: the toolbar button is found by its address alone.
  const int k = static_cast<int>(picToolK_.indexOf(watched));
  if (k < 0 || !picToolK_[k]->isEnabled()) return SkinnedWindow::eventFilter(watched, e);
  EditorState &ed = ::Editor();
  if (type == QEvent::MouseButtonPress) {
    ed.SaveFocus = ed.TxtHasFocus;
    ed.PressedItem = 1;
    PaintToolButtonState(k, true);
  } else if (type == QEvent::MouseButtonRelease) {
    PaintToolButtonState(k, false);
    const QPointF p = static_cast<QMouseEvent *>(e)->position();
    const bool inside = p.x() >= 0 && p.x() <= 25 && p.y() >= 0 && p.y() <= 25;
    if (ed.PressedItem == 1 && inside) {
      ed.PressedItem = 0;
      ToolBarM::ToolBarPress(k, *editor_);
    }
    ed.PressedItem = 0;
  }
  return SkinnedWindow::eventFilter(watched, e);
}

void frmForma::PaintToolButtonState(int k, bool pressed) {
  const int normal = k == 10 ? (Shell().NmJazik == 1 ? 572 : 520) : 52 * k;
  PaintToolButton(k, normal + (pressed ? 26 : 0));
}

void frmForma::NewCaption(const QString &title) {
  title_ = title;
  Canvas c = Draw();
  const int w = width();
  c.Copy(SkinArt::CaptionStrip(), QRect(0, 0, qMin(w, 783), 29), QRect(3, 3, w - 6, 29));
  FormCaptionM::DrawFrame(c, w, height() - 1);
  const QFont font = CaptionFont();
  const auto measure = [&font](const QString &text) { return Canvas::TextWidthF(text, font); };
  // A title longer than the window is wide in characters is wider than the window: only
  // that much of it is measured.
  QString shown = title.left(std::max(w, 0) + 1);
  const double tw = measure(shown);
  double x = (w - tw) / 2;
  const int limit = picMini_->x() - 20;
  if (x + tw >= limit) {
    shown = Canvas::FittingBeginning(shown, limit - 4, measure);
    x = 6;
  }
  c.Print(static_cast<int>(x), 5, shown, font, Bgr::kWhite);
  setWindowTitle(title.isEmpty() ? Txt().NameProgi : title);
}

void frmForma::ApplyMainWindowTexts() {
  const MainWindowTexts &t = Txt().frmForma;
  setWindowTitle(Txt().NameProgi);
  CloseBox()->setToolTip(t.picClose);
  picMini_->setToolTip(t.picMini);
  kRezultat_->SetCaption(t.kRezultat);
  for (int i = 0; i <= 10; ++i) picToolK_[i]->setToolTip(t.picToolK[static_cast<size_t>(i)]);
  for (int i = 0; i < 5; ++i) usrMenu1_->SetCaption(i, t.usrMenu[static_cast<size_t>(i)]);
  // The editor's controls too, whatever the window shows: the time and learning pictures
  // stand on the start page as well, and the rest keep the language until the editor opens.
  editor_->Retext();
}

void frmForma::LayoutEditorLabels() { editor_->LayoutEditorLabels(); }

void frmForma::PaintHelpToolButton(int lang) { PaintToolButton(10, lang == 0 ? 520 : 572); }

int frmForma::ListTextWidth(const QString &text) { return usrMenu::ListTextWidth(text); }

void frmForma::PaintToolButton(int i, int x) {
  if (i < 0 || i >= picToolK_.size()) return;
  picToolK_[i]->Draw().Copy(SkinArt::ToolbarStrip(), QRect(x, 0, 26, 22), QPoint(0, 0));
}

void frmForma::SetToolButtonEnabled(int i, bool on) {
  if (i < 0 || i >= picToolK_.size()) return;
  // Only buttons 2 to 8 have a disabled look in the strip.
  const bool disabledLook = !on && i >= 2 && i <= 8;
  PaintToolButton(i, disabledLook ? 624 + 26 * (i - 2) : 52 * i);
  picToolK_[i]->setEnabled(on);
}

void frmForma::ShowStartNote() {
  const QString text = Shell().NmJazik == 0 ? QStringLiteral("Запуск программы...") : QStringLiteral("Start the program...");
  const QFont font = SkinFont::Serif(48, true);
  Canvas c = picInfo_->Draw();
  c.Clear(Bgr::kWhite);
  c.Print(static_cast<int>((picInfo_->width() - Canvas::TextWidthF(text, font)) * 0.5), 50, text, font, 0x804000);
  picInfo_->show();
}

void frmForma::StartTimerFired() {
  tmrStart_->Stop();
  MainM::Main();
}

bool frmForma::SessionEnds() {
  // A request that comes while the questions of one are open adds nothing.
  if (sessionEnding_) return false;
  sessionEnding_ = true;
  if (QWidget *popup = QApplication::activePopupWidget()) popup->close();
  // Each as Alt+F4 asks it to close: its own close path decides.
  const auto closeBox = [](QWidget *window) {
    const QPointer<QWidget> w(window);
    if (auto *skinned = qobject_cast<SkinnedWindow *>(window)) skinned->RequestClose();
    else window->close();
    return !w || !w->isVisible();
  };
  bool closed = true;
  for (QWidget *top = WindowInFront(this); closed && top; top = WindowInFront(this)) closed = closeBox(top);
  if (closed) closed = closeBox(this);
  sessionEnding_ = false;
  return closed;
}

bool frmForma::QueryUnload() { return UnloadProgaM::UnloadProga() == 0; }
