// The server's icon in the notification area: its tip, its right-click menu and the
// double click that brings a hidden window back.
#pragma once
#include <QString>

namespace server::Tray {
// Adds the icon with `tip` (cut to 63 characters); nothing when the desktop has no
// notification area.
void TrayAdd(const QString &tip);
void TrayTip(const QString &tip);
void TrayDelete();
// True while the icon is shown in a notification area.
bool Present();
// The tip as the icon holds it.
QString CurrentTip();
// The first 63 characters of a tip.
QString CutTip(const QString &tip);
}
