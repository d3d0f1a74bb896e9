// The menu bar under a window's caption: items side by side, a raised look under the
// mouse, a sunken look while the item's drop-down is open, switching between drop-downs.
#include "controls/usrMenu.h"

#include <QCursor>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <cmath>

#include "app/ShellState.h"
#include "controls/frmMenu.h"
#include "platform/AppTimer.h"

namespace {
const QFont &BarFont() {
  static const QFont f = SkinFont::Sans(13, false);
  return f;
}
// The edges of the item between columns l and r: `topLeft` along its left and top,
// `bottomRight` along its right and bottom.
void DrawEdges(Canvas &c, int l, int r, quint32 topLeft, quint32 bottomRight) {
  c.Line(l, 17, l, 0, topLeft);
  c.Line(l, 0, r, 0, topLeft);
  c.Line(r, 0, r, 17, bottomRight);
  c.Line(r, 17, l, 17, bottomRight);
}
// Holds one bar per owner kind; a later bar of the same kind replaces the earlier one. QPointer
// makes an entry read as null once its bar is gone.
QHash<int, QPointer<usrMenu>> &Owners() {
  static QHash<int, QPointer<usrMenu>> owners;
  return owners;
}
}  // namespace

usrMenu::usrMenu(QWidget *parent) : SurfaceWidget(parent) {
  SetBackground(Bgr::kFace);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  tmrMouse_ = new AppTimer(
      QStringLiteral("tmrMouse"), 250, false, [this] { MouseTick(); }, this);
  resize(10, 18);
}

usrMenu::~usrMenu() {
  // A newer bar may have registered under this kind, and its entry must stay.
  if (Owners().value(ownerKind_) == this) Owners().remove(ownerKind_);
}

usrMenu *usrMenu::OfOwner(int ownerKind) { return Owners().value(ownerKind); }

int usrMenu::ListTextWidth(const QString &text) { return Canvas::TextWidth(text, BarFont()); }

void usrMenu::resizeEvent(QResizeEvent *e) {
  SurfaceWidget::resizeEvent(e);
  // Keeps the bar 18 pixels high; the nested resize event finds the height right, so the recursion
  // ends there.
  if (height() != 18) resize(width(), 18);
}

// Must come before SetCaption and SetItemEnabled, which ignore an index above lastIndex_. A
// negative `lastIndex` gives a bar without items.
void usrMenu::NewKolMenu(int ownerKind, int lastIndex) {
  ownerKind_ = ownerKind;
  lastIndex_ = qMax(-1, lastIndex);
  const int n = lastIndex_ + 1;
  captions_ = QStringList(QList<QString>(n));
  lefts_ = QList<int>(n, 0);
  rights_ = QList<int>(n, 0);
  enableds_ = QList<bool>(n, false);
  hovered_ = -1;
  lastMouseKey_ = -1;
  endX_ = 0;
  Owners().insert(ownerKind, this);
  Draw().Clear(Bgr::kFace);
}

// Kinds 2 to 6 have one fixed record whatever the item: for kind 4, item 0 gives record 8.
// Otherwise the index itself is the record.
int usrMenu::RecordOf(int index) const {
  switch (ownerKind_) {
    case 1: return index;
    case 2: return 5;
    case 3: return 6;
    case 4: return 8;
    case 5: return 6;
    case 6: return 9;
    default: return index;
  }
}

void usrMenu::SetCaption(int index, const QString &text) {
  if (!Valid(index) || text.isEmpty()) return;
  captions_[index] = text;
  // A text 40.4 wide gives lround(50.4) = 50: the first item takes columns 0 to 49 and the next
  // starts at 50. Captions must be set once each, in item order, because every item but the first
  // goes to the current end of the bar.
  const int w = static_cast<int>(std::lround(Canvas::TextWidthF(text, BarFont()) + 10));
  const int left = index == 0 ? 0 : endX_;
  lefts_[index] = left;
  rights_[index] = left + w - 1;
  endX_ = left + w;
  resize(endX_, 18);
  DrawNormal(index);
}

QString usrMenu::Caption(int index) const { return captions_.value(index); }

void usrMenu::SetItemEnabled(int index, bool on) {
  if (!Valid(index)) return;
  enableds_[index] = on;
  DrawNormal(index);
}

bool usrMenu::ItemEnabled(int index) const { return Valid(index) && enableds_[index]; }

void usrMenu::DrawNormal(int i) {
  if (!Valid(i)) return;
  Canvas c = Draw();
  const int l = lefts_[i], r = rights_[i];
  c.FillBox(l, -1, r, 17, Bgr::kFace);
  if (enableds_[i]) {
    c.Print(l + 6, 0, captions_[i], BarFont(), Bgr::kBlack);
  } else {
    // The white copy lies one pixel right of and below the grey one and is drawn first, so it
    // shows only as a highlight that makes disabled text look engraved.
    c.Print(l + 6, 0, captions_[i], BarFont(), Bgr::kWhite);
    c.Print(l + 5, -1, captions_[i], BarFont(), Bgr::kGrey);
  }
}

void usrMenu::DrawRaised(int i) {
  Canvas c = Draw();
  DrawEdges(c, lefts_[i], rights_[i], Bgr::kWhite, Bgr::kGrey);
}

void usrMenu::RemoveRaised(int i) {
  if (!Valid(i)) return;
  Draw().Box(lefts_[i], 0, rights_[i], 17, Bgr::kFace);
}

void usrMenu::DrawSunken(int i) {
  Canvas c = Draw();
  const int l = lefts_[i], r = rights_[i];
  c.FillBox(l, 0, r, 17, Bgr::kFace);
  DrawEdges(c, l, r, Bgr::kGrey, Bgr::kWhite);
  c.Print(l + 8, 2, captions_[i], BarFont(), enableds_[i] ? Bgr::kBlack : Bgr::kGrey);
}

int usrMenu::ItemAt(int x) const {
  // An item without a caption still has left and right 0 and would claim column 0, hence the
  // caption test.
  for (int i = 0; i <= lastIndex_ && i < lefts_.size(); ++i)
    if (!captions_[i].isEmpty() && lefts_[i] <= x && x <= rights_[i]) return i;
  return -1;
}

void usrMenu::mouseMoveEvent(QMouseEvent *e) { MoveAt(e->position().toPoint()); }

void usrMenu::MoveAt(const QPoint &pos) {
  // Row and column make one number, (12, 5) giving 5012, so a repeated position is dropped.
  // Setting the key back to -1 lets the same position count again.
  const int key = pos.y() * 1000 + pos.x();
  if (key == lastMouseKey_) return;
  lastMouseKey_ = key;
  if (pos.y() < 0 || pos.y() > 17) return;
  const int item = ItemAt(pos.x());
  if (item < 0 || item == hovered_) return;
  ShellState &s = Shell();
  if (hovered_ >= 0) {
    // With MenuNotEdit set the old item is sunken and its text has shifted, so it needs a full
    // redraw; otherwise taking off the edges is enough.
    if (!s.MenuNotEdit) {
      RemoveRaised(hovered_);
    } else {
      tmrMouse_->Stop();
      if (ItemEnabled(hovered_)) DrawNormal(hovered_);
    }
  }
  if (!ItemEnabled(item)) {
    hovered_ = -1;
    return;
  }
  hovered_ = item;
  if (s.MenuNotEdit) {
    tmrMouse_->Stop();
    OpenDropDown(item);
    return;
  }
  DrawRaised(item);
  const QPoint topLeft = mapToGlobal(QPoint(lefts_[item], 0));
  // In screen coordinates, because MouseTick compares it with QCursor::pos(). Both corners are
  // inclusive, so it covers 16 rows from the top of the bar.
  hoverRect_ = QRect(QPoint(topLeft.x(), topLeft.y()), QPoint(mapToGlobal(QPoint(rights_[item], 0)).x(), topLeft.y() + 15));
  tmrMouse_->Start();
}

void usrMenu::MouseTick() {
  const QPoint p = QCursor::pos();
  const bool inside =
      hoverRect_.left() <= p.x() && p.x() <= hoverRect_.right() && hoverRect_.top() <= p.y() && p.y() <= hoverRect_.bottom();
  if (inside) return;
  tmrMouse_->Stop();
  // hovered_ may already be -1 after a move onto a disabled item, which leaves the timer running;
  // RemoveRaised ignores that index.
  RemoveRaised(hovered_);
  hovered_ = -1;
}

void usrMenu::leaveEvent(QEvent *e) {
  SurfaceWidget::leaveEvent(e);
  lastMouseKey_ = -1;
  // Where the cursor position cannot be polled, leaving the bar ends the raised look too.
  if (hovered_ >= 0 && !Shell().MenuNotEdit) {
    tmrMouse_->Stop();
    RemoveRaised(hovered_);
    hovered_ = -1;
  }
}

void usrMenu::mouseReleaseEvent(QMouseEvent *e) {
  if (e->button() != Qt::LeftButton) return;
  const int item = ItemAt(static_cast<int>(e->position().x()));
  if (item >= 0 && ItemEnabled(item)) {
    OpenDropDown(item);
    return;
  }
  tmrMouse_->Stop();
  hovered_ = -1;
}

void usrMenu::SelectMenu(int index) {
  if (hovered_ >= 0 && hovered_ != index) DrawNormal(hovered_);
  hovered_ = index;
  OpenDropDown(index);
}

void usrMenu::OpenDropDown(int i) {
  tmrMouse_->Stop();
  if (!Valid(i)) return;
  DrawSunken(i);
  ShellState &s = Shell();
  s.MenuOwner = ownerKind_;
  frmMenu *menu = frmMenu::Instance(true);
  s.PopupMenu = RecordOf(i);
  const MenuRecord &record = s.MenuBar[static_cast<size_t>(qBound(0, s.PopupMenu, kMenuCount - 1))];
  const QWidget *owner = window();
  const int twips = qMax(1, s.TwipsY);
  // The offsets are in twips: at 15 twips per pixel an item at column 40 gives (600 + 45) / 15 =
  // 43 pixels from the window's left. qMax prevents a division by zero.
  menu->setGeometry(owner->x() + (15 * lefts_[i] + 45) / qMax(1, s.TwipsX), owner->y() + 800 / twips,
                    qMax(1, record.HotKeyLeft + 50), qMax(1, record.Height / twips));
  menu->show();
  menu->Start();
}

void usrMenu::MenuUp() {
  tmrMouse_->Stop();
  // Only for kind 1 do records 0 to 4 equal bar items: record 3 redraws item 3, while kind 2 with
  // record 5 redraws item 0.
  const int item = ownerKind_ == 1 && Shell().PopupMenu < 5 ? Shell().PopupMenu : 0;
  DrawNormal(item);
  if (hovered_ >= 0 && hovered_ != item) DrawNormal(hovered_);
  hovered_ = -1;
  lastMouseKey_ = -1;
}
