// Opens a web address through a small redirect page in the program's Help folder, so the
// user's browser receives a local file that sends it on at once.
#pragma once
#include <QByteArray>
#include <QString>

namespace SaveFileUrlm {
// The one line of the redirect page for `url` (without its line end).
QString RedirectLine(const QString &url);
// Writes the page "<Help>/<n>.html" for a web address and opens it; an address that is
// not http, https or mailto is refused. When no page can be written after a few numbers,
// the address is opened directly. Returns the page written, or the empty text.
QString SaveFileUrl(const QString &url);
}
