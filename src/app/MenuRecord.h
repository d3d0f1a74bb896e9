// One menu of the program as the menu bar and its drop-down show it: item texts,
// hotkeys, enabled flags and icons, and the drop-down's size.
#pragma once
#include <QString>
#include <array>

struct MenuRecord {
  static constexpr int kItems = 20;
  std::array<QString, kItems> Caption;  // an empty text is a separator line
  std::array<QString, kItems> HotKey;
  std::array<bool, kItems> Enabled{};
  std::array<int, kItems> Icon{};  // 0 none, k the k-th icon of the strip
  int Height = 0;                  // of the drop-down, in twips
  int HotKeyLeft = 0;              // x of the hotkey column in pixels
  int LastIndex = 0;               // items 0 to LastIndex are shown
};

// The menus by number: 0 File, 1 Test, 2 Edit, 3 Settings, 4 Help, 5 outcome editor,
// 6 fast-load windows, 7 edit context menu, 8 results viewer, 9 testing window.
constexpr int kMenuCount = 10;
