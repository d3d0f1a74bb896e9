// The keys of the windows that edit markup text under a markup menu: the outcome editor
// and the fast-load windows, whose menu holds the outcome editor's items from item 6 on.
#pragma once

class QKeyEvent;
class SkinnedWindow;
class usrMenu;

namespace MarkupKeys {
// The item of the outcome editor's markup menu that a Ctrl+letter press runs: Ctrl+T the
// tag 0, U superscript 2, D subscript 3, I picture 4, F file name 7, in any keyboard
// layout; -1 for any other press.
int MenuItem(const QKeyEvent &e);
// A key press in such a window: with Ctrl, MenuItem + `firstItem` of menu `menu` (only
// while `markup`); Esc and Alt+F4 ask `window` to close, F10 alone opens the first
// drop-down of `bar`. True when the key was taken.
bool WindowKey(const QKeyEvent &e, SkinnedWindow &window, usrMenu &bar, int menu, int firstItem, bool markup);
}  // namespace MarkupKeys
