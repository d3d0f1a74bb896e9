// The interface language of the server: the splash page, captions, tray menu and tip,
// and every open tab rebuilt in the language.
#pragma once
#include <QString>

namespace server::NewJazykM {
// The splash page for the server's folder `appPath`.
QString SplashPage(const QString &appPath, int nmJazik);
void NewJazyk();
}
