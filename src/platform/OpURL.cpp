// Opens a web address or a document with the program the desktop associates with it;
// never starts a program, whatever the page or test file asked for.
#include "platform/OpURL.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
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

// Types that the desktop runs, installs or follows rather than shows. A subtype counts as its
// parent: the scripts of every interpreter the database knows derive from x-executable.
bool IsProgram(const QString &path) {
  static const QStringList kinds = {QStringLiteral("application/x-executable"),
                                    QStringLiteral("application/x-sharedlib"),
                                    QStringLiteral("application/x-pie-executable"),
                                    QStringLiteral("application/x-desktop"),
                                    QStringLiteral("application/x-ms-shortcut"),
                                    QStringLiteral("application/x-ms-dos-executable"),
                                    QStringLiteral("application/x-ms-ne-executable"),
                                    QStringLiteral("application/x-msdownload"),
                                    QStringLiteral("application/x-msi"),
                                    QStringLiteral("application/x-bat"),
                                    QStringLiteral("text/vbscript"),
                                    QStringLiteral("text/x-ms-regedit"),
                                    QStringLiteral("application/x-php"),
                                    QStringLiteral("text/tcl"),
                                    QStringLiteral("application/x-java-archive"),
                                    QStringLiteral("application/x-java-jnlp-file"),
                                    QStringLiteral("application/vnd.debian.binary-package"),
                                    QStringLiteral("application/x-rpm"),
                                    QStringLiteral("application/vnd.flatpak")};
  const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
  if (std::any_of(kinds.cbegin(), kinds.cend(), [&](const QString &k) { return type.inherits(k); })) return true;
  // An interpreter line makes any file a script, whatever interpreter it names, and an ELF
  // header a program, however short or odd the rest that the database looks at.
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray start = f.read(4);
  return start.startsWith("#!") || start == "\177ELF";
}
}  // namespace

namespace OpURL {

bool MayOpen(const QString &target) {
  if (target.isEmpty()) return false;
  if (IsWebAddress(target)) return QUrl(target).isValid();
  if (target.contains(QStringLiteral("://")) && !target.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) return false;
  const QFileInfo fi(PathLookup::Resolve(LocalPath(target)));
  return fi.isFile() && !IsProgram(fi.absoluteFilePath());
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
