// The interface language of the server: the splash page, captions, tray menu and tip,
// and every open tab rebuilt in the language; the language link of the splash page.
#pragma once
#include <QString>

namespace server::NewJazykM {
// The splash page for the server's folder `appPath`.
QString SplashPage(const QString &appPath, int nmJazik);
void NewJazyk();
}

namespace server::PressSsylkaM {
// A click on a page link; the language link switches the language for this run.
void PressSsylka(const QString &link);
}
