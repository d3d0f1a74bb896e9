// Opens a web address or a document with the program the desktop associates with it;
// never starts a program, whatever the page or test file asked for.
#include "platform/OpURL.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QUrl>

#include "platform/PathLookup.h"

namespace {
bool IsWebAddress(const QString &t) {
  return t.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
         t.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive) ||
         t.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive);
}

QString LocalPath(const QString &t) {
  if (t.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) return QUrl(t).toLocalFile();
  return PathLookup::FromWindows(t);
}

// Names that the desktop would run rather than show.
bool IsLauncher(const QFileInfo &fi) {
  static const QSet<QString> kinds = {
      QStringLiteral("desktop"), QStringLiteral("sh"),  QStringLiteral("bash"), QStringLiteral("run"), QStringLiteral("bin"),
      QStringLiteral("exe"),     QStringLiteral("com"), QStringLiteral("bat"),  QStringLiteral("cmd"), QStringLiteral("msi"),
      QStringLiteral("jar"),     QStringLiteral("py"),  QStringLiteral("pl"),   QStringLiteral("rb"),  QStringLiteral("appimage"),
      QStringLiteral("deb"),     QStringLiteral("rpm"), QStringLiteral("vbs"),  QStringLiteral("js"),  QStringLiteral("ps1"),
      QStringLiteral("scr"),     QStringLiteral("lnk"), QStringLiteral("so")};
  return kinds.contains(fi.suffix().toLower());
}
}  // namespace

namespace OpURL {

bool MayOpen(const QString &target) {
  if (target.isEmpty()) return false;
  if (IsWebAddress(target)) return QUrl(target).isValid();
  if (target.contains(QStringLiteral("://")) && !target.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) return false;
  const QFileInfo fi(PathLookup::Resolve(LocalPath(target)));
  return fi.exists() && fi.isFile() && !fi.isExecutable() && !IsLauncher(fi);
}

bool OpURL(const QString &target) {
  if (!MayOpen(target)) return false;
  const QUrl url = IsWebAddress(target)
                       ? QUrl(target)
                       : QUrl::fromLocalFile(QFileInfo(PathLookup::Resolve(LocalPath(target))).absoluteFilePath());
  // A session whose platform has no desktop service hands the address to the
  // freedesktop opener, as an argument, never through a shell.
  if (!QDesktopServices::openUrl(url))
    QProcess::startDetached(QStringLiteral("xdg-open"),
                            {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
  return true;
}

}  // namespace OpURL
