// The main window's hotkeys: Ctrl with a letter, matched by the key's Latin letter in any
// keyboard layout, and the function keys, each tested against the menus it stands for.
#pragma once
#include <QString>
#include <Qt>

class usrMenu;

namespace MainWindowKeys {
// Form_KeyDown: runs the command of the key, if any; true when the key was one.
bool KeyDown(int key, Qt::KeyboardModifiers modifiers, const QString &text, usrMenu &menu);
}
