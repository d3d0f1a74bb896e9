// The one drop-down window of the program: a raised box with one row per item (icon,
// caption, hotkey), separators, a light-green highlight, keys that wrap, and the pick
// handed to the command dispatcher.
#include "controls/frmMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "app/MenuCommands.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/FormCaptionM.h"
#include "controls/SkinArt.h"
#include "controls/usrMenu.h"
#include "platform/AppTimer.h"

namespace {
// Becomes null by itself when the window is destroyed, so Instance never hands out a dangling
// pointer.
QPointer<frmMenu> g_menu;

const QFont &MenuFont() {
  static const QFont f = SkinFont::Sans(13, false);
  return f;
}

// An index outside the table is clamped to its nearest end: PopupMenu -1 reads record 0.
MenuRecord &Record() { return Shell().MenuBar[static_cast<size_t>(qBound(0, Shell().PopupMenu, kMenuCount - 1))]; }
}  // namespace

frmMenu *frmMenu::Instance(bool create) {
  if (!g_menu && create) g_menu = new frmMenu();
  return g_menu;
}

frmMenu::frmMenu() : SurfaceWidget(nullptr) {
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_DeleteOnClose);
  SetBackground(Bgr::kFace);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Serves as a one-shot: the first tick stops it, then takes activation and focus. While it is
  // still running, closeEvent turns down every close that does not come from Unload.
  timer1_ = new AppTimer(
      QStringLiteral("frmMenu.Timer1"), 100, true,
      [this] {
        timer1_->Stop();
        activateWindow();
        setFocus();
      },
      this);
  timer1_->Start();
}

frmMenu::~frmMenu() = default;

// Writes only the flags listed here; the other items keep whatever was last stored in the menu
// table. Start must call this before drawing, because a row's look and its place in rows_ both
// depend on the flag.
void frmMenu::ApplyEnablingRules(int shown) {
  ShellState &s = Shell();
  auto &bar = s.MenuBar;
  const OpenTest &test = TheTest();
  switch (shown) {
    case 0: bar[0].Enabled[6] = !test.NameFileTest.isEmpty(); break;
    case 1:
      // With one question both items are off. With two, item 5 is on and item 6 also needs a
      // training test.
      bar[1].Enabled[5] = test.KolVoprosov > 1;
      bar[1].Enabled[6] = test.TypTesta == TestType::Training && test.KolVoprosov > 1;
      break;
    case 2: bar[2].Enabled[5] = bar[2].Enabled[6] = Port<MenuCommands>::Get().CurOtvet() == -1; break;
    default: break;
  }
  if (shown == 6 || shown == 7) {
    // Only the menus that hold Cut, Copy and Delete follow the fast-load window's selection.
    for (const char *form : {"frmLoadVopros", "frmLoadOtvety"}) {
      // When neither window is active, items 0, 1 and 3 keep their earlier flags.
      if (s.ActiveFormName != QLatin1String(form)) continue;
      const bool selected = Port<MenuCommands>::Get().HasSelection(s.ActiveFormName);
      for (int i : {0, 1, 3}) bar[static_cast<size_t>(shown)].Enabled[static_cast<size_t>(i)] = selected;
    }
    // Writes to record 6 even when record 7 is the one being shown.
    bar[6].Enabled[11] = bar[6].Enabled[12] = s.ActiveFormName != QStringLiteral("frmLoadOtvety");
  }
}

void frmMenu::Start() {
  ShellState &s = Shell();
  s.MenuNotEdit = s.PopupMenu != 7;
  Canvas c = Draw();
  c.Clear(Bgr::kFace);
  const int W = width();
  const int H = height() - 1;
  FormCaptionM::DrawFrame(c, W, H);
  ApplyEnablingRules(s.PopupMenu);
  const MenuRecord &m = Record();
  // rows_ takes only enabled items, so a row index is not an item index. Example: item 0 enabled,
  // 1 a separator, 2 disabled, 3 enabled. Their tops are 3, 25, 36 and 58, and rows_ becomes {3,
  // item 0}, {58, item 3}.
  rows_.clear();
  int y = 3;
  // A LastIndex of -1 draws an empty box, and one that is too large stops at the end of the
  // arrays.
  const int last = qBound(-1, m.LastIndex, MenuRecord::kItems - 1);
  for (int k = 0; k <= last; ++k) {
    const QString &caption = m.Caption[static_cast<size_t>(k)];
    const QString &hotkey = m.HotKey[static_cast<size_t>(k)];
    if (caption.isEmpty()) {
      c.Line(3, y + 6, W - 3, y + 6, Bgr::kGrey);
      c.Line(3, y + 7, W - 3, y + 7, Bgr::kWhite);
      y += 11;
      continue;
    }
    const int icon = m.Icon[static_cast<size_t>(k)];
    // The icons lie side by side in cells 21 pixels wide, numbered from 1: icon 3 is cut at x =
    // 42. Other numbers draw nothing.
    if (icon >= 1 && icon <= 9) c.Copy(SkinArt::MenuIcons(), QRect(21 * (icon - 1), 0, 21, 20), QPoint(3, y));
    if (m.Enabled[static_cast<size_t>(k)]) {
      c.Print(28, y + 3, caption, MenuFont(), Bgr::kBlack);
      c.Print(m.HotKeyLeft, y + 3, hotkey, MenuFont(), Bgr::kBlack);
      rows_.append({y, k, icon});
    } else {
      // The engraved look needs this order: white first, then grey one pixel up and to the left on
      // top of it.
      c.Print(28, y + 3, caption, MenuFont(), Bgr::kWhite);
      c.Print(m.HotKeyLeft, y + 3, hotkey, MenuFont(), Bgr::kWhite);
      c.Print(27, y + 2, caption, MenuFont(), Bgr::kGrey);
      c.Print(m.HotKeyLeft - 1, y + 2, hotkey, MenuFont(), Bgr::kGrey);
    }
    y += 22;
  }
  rightEdge_ = W - 4;
  current_ = 0;
  Highlight(0, true);
}

// Repaints one row in place. The fill wipes the caption and hotkey, so both are printed again;
// with an icon it starts at x = 25 to leave the icon alone. The texts come from the current
// record, so PopupMenu must still be the one Start filled rows_ from.
void frmMenu::Highlight(int r, bool on) {
  if (r < 0 || r >= rows_.size()) return;
  const Row &row = rows_[r];
  const MenuRecord &m = Record();
  Canvas c = Draw();
  c.FillBox(row.icon > 0 ? 25 : 3, row.top, rightEdge_, row.top + 21, on ? Bgr::kFocus : Bgr::kFace);
  c.Print(28, row.top + 3, m.Caption[static_cast<size_t>(row.item)], MenuFont(), Bgr::kBlack);
  c.Print(m.HotKeyLeft, row.top + 3, m.HotKey[static_cast<size_t>(row.item)], MenuFont(), Bgr::kBlack);
}

// A row covers 22 pixels, both ends included: top 3 answers for y 3 to 25 less one, and the next
// row starts at 25. Separators, disabled items and the border give -1.
int frmMenu::RowAt(int y) const {
  for (int r = 0; r < rows_.size(); ++r)
    if (rows_[r].top <= y && y <= rows_[r].top + 21) return r;
  return -1;
}

void frmMenu::Choose(int r) {
  // A menu without a row that can be chosen does nothing on Enter.
  if (r < 0 || r >= rows_.size()) return;
  // Both numbers are copied first, because the events and the command below may change PopupMenu
  // or destroy this window. For the same reason the window is reached through a guarded pointer
  // afterwards.
  const int menu = Shell().PopupMenu;
  const int item = rows_[r].item;
  QPointer<frmMenu> self(this);
  hide();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  KeysBackToTheBar();
  Port<MenuCommands>::Get().MyMenuPress(menu, item);
  if (self) self->Unload();
}

// Moves to the next enabled title among the bar's five and wraps at the ends. Adding 5 keeps the
// remainder from going negative: left from 0 gives (0 - 1 + 5) % 5 = 4. Disabled titles are
// skipped, and five tries are enough to come round to the start.
void frmMenu::Step(int direction) {
  ShellState &s = Shell();
  if (s.MenuOwner >= 2 || s.PopupMenu == 7) return;
  usrMenu *bar = usrMenu::OfOwner(1);
  if (!bar) return;
  int k = s.PopupMenu;
  for (int tries = 0; tries < 5; ++tries) {
    k = (k + direction + 5) % 5;
    if (bar->ItemEnabled(k)) {
      bar->SelectMenu(k);
      return;
    }
  }
}

// current_ indexes rows_, so the arrows pass over separators and disabled items. With three rows,
// Down from 2 goes to 0 and Up from 0 goes to 2. Keys not listed are swallowed, since the event is
// not ignored.
void frmMenu::keyPressEvent(QKeyEvent *e) {
  const int n = static_cast<int>(rows_.size());
  switch (e->key()) {
    case Qt::Key_Down:
      if (n == 0) return;
      Highlight(current_, false);
      current_ = current_ + 1 >= n ? 0 : current_ + 1;
      Highlight(current_, true);
      return;
    case Qt::Key_Up:
      if (n == 0) return;
      Highlight(current_, false);
      current_ = current_ - 1 < 0 ? n - 1 : current_ - 1;
      Highlight(current_, true);
      return;
    case Qt::Key_Right: Step(1); return;
    case Qt::Key_Left: Step(-1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: Choose(current_); return;
    case Qt::Key_Alt:
    case Qt::Key_F10:
    case Qt::Key_Escape: Unload(); return;
    default: return;
  }
}

void frmMenu::mouseMoveEvent(QMouseEvent *e) {
  const QPoint pos = e->position().toPoint();
  if (!rect().contains(pos)) {
    // Moves over the owner's bar reach it, so hovering another title switches menus.
    if (usrMenu *bar = usrMenu::OfOwner(Shell().MenuOwner)) bar->MoveAt(bar->mapFromGlobal(e->globalPosition().toPoint()));
    return;
  }
  const int r = RowAt(pos.y());
  // Over a separator or disabled item the last highlight stays, so Enter still picks that row.
  if (r >= 0 && r != current_) {
    Highlight(current_, false);
    current_ = r;
    Highlight(current_, true);
  }
}

// No earlier press is required. A release outside the box, or on something that cannot be chosen,
// leaves the menu open.
void frmMenu::mouseReleaseEvent(QMouseEvent *e) {
  const QPoint pos = e->position().toPoint();
  if (!rect().contains(pos)) return;
  const int r = RowAt(pos.y());
  if (r >= 0) Choose(r);
}

void frmMenu::KeysBackToTheBar() {
  // The drop-down took the keys; where the window system leaves no window active once it
  // is gone (the offscreen one does), the window of its bar takes them back, so the command
  // and the keys after it find the focus there.
  const QWidget *active = QApplication::activeWindow();
  // Another visible active window or an open modal dialog keeps the focus; taking it back would
  // pull the user out of it.
  if ((active && active != this && active->isVisible()) || QApplication::activeModalWidget()) return;
  usrMenu *bar = usrMenu::OfOwner(Shell().MenuOwner);
  if (bar && bar->window()->isVisible() && bar->window()->isEnabled()) bar->window()->activateWindow();
}

void frmMenu::Unload() {
  // Must be set before close(), or closeEvent would refuse while the opening timer runs.
  unloading_ = true;
  close();
}

void frmMenu::closeEvent(QCloseEvent *e) {
  // Losing activation in the first 100 ms after opening does not close the drop-down.
  if (!unloading_ && timer1_->IsActive()) {
    e->ignore();
    return;
  }
  e->accept();
  ShellState &s = Shell();
  s.MenuNotEdit = false;
  if (usrMenu *bar = usrMenu::OfOwner(s.MenuOwner)) bar->MenuUp();
  KeysBackToTheBar();
  // Deletion on close is deferred, so the pointer is cleared here; otherwise Instance could return
  // the closed window until it is really gone.
  if (g_menu == this) g_menu = nullptr;
}
