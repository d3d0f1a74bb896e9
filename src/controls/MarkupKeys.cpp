// The keys of the windows that edit markup text under a markup menu.
#include "controls/MarkupKeys.h"

#include <QKeyEvent>

#include "app/MenuCommands.h"
#include "controls/SkinnedWindow.h"
#include "controls/usrMenu.h"
#include "platform/LatinKey.h"

namespace MarkupKeys {

int MenuItem(const QKeyEvent &e) {
  if (!(e.modifiers() & Qt::ControlModifier)) return -1;
  switch (LatinKey::Of(e.key(), e.text())) {
    case Qt::Key_T: return 0;
    case Qt::Key_U: return 2;
    case Qt::Key_D: return 3;
    case Qt::Key_I: return 4;
    case Qt::Key_F: return 7;
    default: return -1;
  }
}

bool WindowKey(const QKeyEvent &e, SkinnedWindow &window, usrMenu &bar, int menu, int firstItem, bool markup) {
  // The keypad and Meta flags are dropped here, so that they cannot spoil the exact comparisons
  // for F10 and F4.
  const Qt::KeyboardModifiers held = e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (held & Qt::ControlModifier) {
    // A press with Ctrl ends in this block and never reaches the keys below. With `firstItem` 6,
    // Ctrl+U has item 2 and runs item 8 of `menu`.
    const int item = markup ? MenuItem(e) : -1;
    if (item < 0) return false;
    Port<MenuCommands>::Get().MyMenuPress(menu, firstItem + item);
    return true;
  }
  switch (e.key()) {
    // The held modifiers are not looked at here, so Shift+Esc asks the window to close as well.
    case Qt::Key_Escape: window.RequestClose(); return true;
    case Qt::Key_F10:
      if (held != Qt::NoModifier) return false;
      bar.SelectMenu(0);
      return true;
    case Qt::Key_F4:
      if (held != Qt::AltModifier) return false;
      window.RequestClose();
      return true;
    default: return false;
  }
}

}  // namespace MarkupKeys
