// A click on a link of a server page: the splash page's language link switches the
// interface language for this run; every other link does nothing.
#pragma once
#include <QString>

namespace server::PressSsylkaM {
void PressSsylka(const QString &link);
}
