// The end of the installation: the default settings of the main program, the test file
// type and its launcher entry for the desktop, the shortcut, and the start of Brivel.
#include "install/StartM.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <unistd.h>

#include "common/InstalledFolder.h"
#include "install/InstallState.h"
#include "platform/AtomicFile.h"
#include "platform/SettingsStore.h"

namespace install::StartM {

namespace {
// Ends the installation by writing per-user files and then starting the program. FinishInstall
// leads: it stores the settings, picks a path that launchers can read, registers the test file
// type, makes the shortcut if asked, and starts Brivel last. Files go through WriteIfChanged, so a
// repeated run with the same values rewrites nothing and skips the desktop tools that depend on a
// change. Most steps ignore failure, so a missing tool or icon does not stop the rest. Language,
// program folder and arguments come from the shared Globals, which have to be filled beforehand.
const QString kApp = QStringLiteral("Brivel");
const QString kIni = QStringLiteral("INI");
constexpr int kIconSize = 48;

QString DataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QString HicolorFile(const QString &kind, const QString &name) {
  // The first arg fills both places of %1, giving "48x48". The second call then fills the folder
  // kind and the file name.
  return DataHome() + QStringLiteral("/icons/hicolor/%1x%1/%2/%3.png").arg(kIconSize).arg(kind, name);
}

// A helper program of the desktop, run without a shell; missing or failing, it is skipped.
void RunTool(const QString &tool, const QStringList &arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) return;
  QProcess p;
  p.start(program, arguments);
  // Blocks for at most 5 s until the start and 20 s until the end. The exit code is not looked at.
  // A tool still running after that is killed when the QProcess goes out of scope.
  if (p.waitForStarted(5000)) p.waitForFinished(20000);
}

bool CopyFile(const QString &from, const QString &to) {
  QByteArray content;
  if (TextFile::Read(from, &content) != 0) return false;
  QDir().mkpath(QFileInfo(to).absolutePath());
  return WriteIfChanged(to, content) == 0;
}

// A setting stored only when it is missing or holds another value, so a second run
// leaves the settings file as it was.
void Store(const QString &key, const QString &value) {
  // A lone null character as the default tells a missing key from one stored as empty. With an
  // empty default, the empty NameFileWav entries would look present and never be written.
  const QString missing(QChar(0));
  if (SettingsStore::GetSetting(kApp, kIni, key, missing) != value) SettingsStore::SaveSetting(kApp, kIni, key, value);
}

// Whether the desktop index of the applications folder lists our entry for test files.
bool IndexListsEntry(const QString &applications) {
  QByteArray cache;
  if (TextFile::Read(applications + QStringLiteral("/mimeinfo.cache"), &cache) != 0) return false;
  const QByteArray key = QByteArray(kMimeType) + '=';
  // A line has the form type=first.desktop;second.desktop; so the part after the key is split and
  // compared whole, and a longer name that merely contains ours does not match.
  for (const QByteArray &line : cache.split('\n'))
    if (line.startsWith(key) && line.mid(key.size()).split(';').contains(kDesktopId)) return true;
  return false;
}

// Points the symbolic link `link` at `target`, replacing in one step whatever it held.
bool PointLink(const QString &link, const QString &target) {
  if (QFileInfo(link).symLinkTarget() == target) return true;
  QDir().mkpath(QFileInfo(link).absolutePath());
  const QByteArray path = QFile::encodeName(link);
  // The new link is made beside the old one, because rename replaces in one step only within one
  // file system. The process number keeps two running installers apart. A leftover of the same
  // name is removed first, since symlink fails on an existing name.
  const QByteArray temporary = path + ".new-" + QByteArray::number(::getpid());
  ::unlink(temporary.constData());
  if (::symlink(QFile::encodeName(target).constData(), temporary.constData()) != 0) return false;
  if (std::rename(temporary.constData(), path.constData()) == 0) return true;
  ::unlink(temporary.constData());
  return false;
}

// Whether `path` stands in an Exec line as it is, neither quoted nor escapes ("%" too).
bool PlainInExec(const QString &path) { return QuoteExecArgument(path) == path; }

// Only 0 and 3 have folders of their own. Every other number ends in the applications folder.
QString SpecialFolder(int number) {
  switch (number) {
    case 0: return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case 3: return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
    default: return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
  }
}
}  // namespace

// Yields one argument of an Exec line. "/opt/My App/Brivel" comes back in double quotes because of
// the blank, "/opt/50%/Brivel" becomes "/opt/50%%/Brivel" without quotes, and an empty argument
// becomes a pair of quotes.
QString QuoteExecArgument(const QString &argument) {
  // Reserved characters force quotes; an argument without them stays as it is, which is
  // what launchers that split the line at blanks (xdg-open outside a known desktop) read.
  static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  bool needsQuotes = argument.isEmpty();
  for (QChar c : argument) needsQuotes = needsQuotes || reserved.contains(c);
  QString q = needsQuotes ? QStringLiteral("\"") : QString();
  for (QChar c : argument) {
    if (c == u'%') {
      q += QStringLiteral("%%");
      continue;
    }
    // These four are also in the reserved list, so a backslash is only ever added inside quotes.
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') q += u'\\';
    q += c;
  }
  return needsQuotes ? q + u'"' : q;
}

QString OpenCommand(const QString &program) {
  // The file placeholder is added after quoting: inside, its percent sign would be doubled and
  // launchers would pass it on as plain text.
  const QString quoted = QuoteExecArgument(program) + QStringLiteral(" %f");
  // With a percent sign in the path, env becomes the command and the path its argument:
  // "/a%b/Brivel" gives "env /a%%b/Brivel %f".
  return program.contains(u'%') ? QStringLiteral("env ") + quoted : quoted;
}

// This is a second layer on top of QuoteExecArgument, undone by readers before they look at the
// quotes. For the path "/a$b" quoting gives "/a\$b" in quotes, and this step doubles the backslash
// to "/a\\$b". The order of the two must not be swapped.
QString EscapeValue(const QString &value) {
  QString out;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c == u'\\') out += QStringLiteral("\\\\");
    else if (c == u'\n') out += QStringLiteral("\\n");
    else if (c == u'\r') out += QStringLiteral("\\r");
    else if (c == u'\t') out += QStringLiteral("\\t");
    else if (c == u' ' && i == 0) out += QStringLiteral("\\s");
    else out += c;
  }
  return out;
}

QByteArray DesktopEntry(const QString &displayName, const QString &openCommand, const QString &folder) {
  QString e = QStringLiteral("[Desktop Entry]\nType=Application\n");
  e += QStringLiteral("Name=") + EscapeValue(displayName) + u'\n';
  e += QStringLiteral("Exec=") + EscapeValue(openCommand) + u'\n';
  e += QStringLiteral("Path=") + EscapeValue(folder) + u'\n';
  // OurShortcut recognises our files by these Icon and MimeType lines. If their form changes here,
  // it has to change there too, or earlier shortcuts are no longer found.
  e += QStringLiteral("Icon=%1\nMimeType=%2;\nTerminal=false\nCategories=Education;\n")
           .arg(QLatin1String(kProgramIcon), QLatin1String(kMimeType));
  return e.toUtf8();
}

QByteArray MimeXml(int nmJazik, const QString &extension) {
  const QString main = DisplayName(nmJazik);
  // Languages are 0 and 1, so 1 minus the language is the other one. For 1 the plain comment is
  // "Brivel" and the one marked "ru" is "Бривель".
  const QString other = DisplayName(1 - nmJazik);
  const QString otherLang = nmJazik == 1 ? QStringLiteral("ru") : QStringLiteral("en");
  QString x = QStringLiteral(
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                  "  <mime-type type=\"%1\">\n"
                  "    <comment>%2</comment>\n"
                  "    <comment xml:lang=\"%3\">%4</comment>\n"
                  "    <icon name=\"%5\"/>\n"
                  "    <glob pattern=\"*%6\" case-sensitive=\"false\"/>\n"
                  "    <magic priority=\"50\">\n"
                  "      <match type=\"string\" value=\"[brivel4]\" offset=\"0\"/>\n"
                  "      <match type=\"string\" value=\"[brivel5]\" offset=\"0\"/>\n"
                  "    </magic>\n"
                  "  </mime-type>\n"
                  "</mime-info>\n")
                  .arg(QLatin1String(kMimeType), main, otherLang, other, QLatin1String(kTypeIcon), extension);
  return x.toUtf8();
}

// Returns the list with our program as the default for test files and the other lines kept in
// order. An empty list yields just the group and its entry. Feeding the result in again gives the
// same bytes, so WriteIfChanged then leaves the file alone.
QByteArray MergeMimeApps(const QByteArray &list) {
  const QByteArray group = "[Default Applications]";
  const QByteArray key = QByteArray(kMimeType) + '=';
  const QByteArray entry = key + kDesktopId;
  QList<QByteArray> lines = list.split('\n');
  // A final newline splits into an empty last item. Dropping it keeps the newline added at the end
  // from piling up with each run.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  qsizetype groupAt = -1, insertAt = -1;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArray t = lines[i].trimmed();
    if (t.startsWith('[')) {
      // The next group header ends the search, so an entry of the same type in another group is
      // not touched.
      if (groupAt >= 0) break;
      if (t == group) groupAt = insertAt = i + 1;
      continue;
    }
    if (groupAt < 0) continue;
    if (t.startsWith(key)) {
      lines[i] = entry;
      return lines.join('\n') + '\n';
    }
    // Remembers the place after the last filled line of the group. With the header, "a=b", a blank
    // line and "[Other]", insertAt goes from 1 to 2, and the entry lands before the blank line.
    if (!t.isEmpty()) insertAt = i + 1;
  }
  if (groupAt >= 0) {
    lines.insert(insertAt, entry);
  } else {
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QByteArray();
    lines << group << entry;
  }
  return lines.join('\n') + '\n';
}

// Returns 0 both when the file already held the content and when it was written. Callers that must
// act only on a real change look at `written`, which stays false for an unchanged file and for a
// failed write.
int WriteIfChanged(const QString &path, const QByteArray &content, bool *written) {
  if (written) *written = false;
  QByteArray old;
  if (QFileInfo(path).isFile() && TextFile::Read(path, &old) == 0 && old == content) return 0;
  const int err = AtomicFile::Write(path, content);
  if (written) *written = err == 0;
  return err;
}

// Prefers a path that needs no quoting. For "/opt/My App/Brivel" it makes a link under the data
// folder and returns that. If the link's own path needs quoting too, or the link cannot be made,
// the program's path comes back and OpenCommand quotes it.
QString LaunchablePath(const QString &program) {
  QString link = DataHome() + QStringLiteral("/brivel/Brivel");
  if (PlainInExec(program)) {
    // A link from an earlier install is no longer needed. Only a symbolic link is removed, never
    // an ordinary file in its place.
    if (QFileInfo(link).isSymLink()) QFile::remove(link);
    return program;
  }
  if (!PlainInExec(link) || !PointLink(link, program)) return program;
  return link;
}

// Guards the removal in CreateShortcut: a file counts as ours only if it begins as a desktop entry
// and holds both lines exactly. One whose icon or type line was edited is left alone.
bool OurShortcut(const QString &file) {
  QByteArray entry;
  if (!QFileInfo(file).isFile() || TextFile::Read(file, &entry) != 0) return false;
  const QList<QByteArray> lines = entry.split('\n');
  return !lines.isEmpty() && lines.first().trimmed() == "[Desktop Entry]" && lines.contains(QByteArray("Icon=") + kProgramIcon) &&
         lines.contains(QByteArray("MimeType=") + kMimeType + ';');
}

void RegisterFileType(const QString &displayName, const QString &openCommand, const QString &extension, const QString &iconPath) {
  const InstallGlobals &g = Globals();
  const QString data = DataHome();
  QDir().mkpath(data + QStringLiteral("/mime/packages"));
  bool typeWritten = false;
  WriteIfChanged(data + QStringLiteral("/mime/packages/brivel.xml"), MimeXml(g.NmJazik, extension), &typeWritten);
  // The tool reads the package file just written, so it has to come after it, and it is skipped
  // when nothing changed.
  if (typeWritten) RunTool(QStringLiteral("update-mime-database"), {data + QStringLiteral("/mime")});

  const QString applications = data + QStringLiteral("/applications");
  QDir().mkpath(applications);
  bool entryWritten = false;
  WriteIfChanged(applications + u'/' + QLatin1String(kDesktopId), DesktopEntry(displayName, openCommand, g.AppPath),
                 &entryWritten);
  // "Open with" lists the programs of the desktop's index, not of the folder itself.
  if (entryWritten || !IndexListsEntry(applications)) RunTool(QStringLiteral("update-desktop-database"), {applications});

  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  QDir().mkpath(config);
  QByteArray list;
  TextFile::Read(config + QStringLiteral("/mimeapps.list"), &list);
  WriteIfChanged(config + QStringLiteral("/mimeapps.list"), MergeMimeApps(list));

  CopyFile(iconPath, HicolorFile(QStringLiteral("apps"), QLatin1String(kProgramIcon)));
  // The type's icon is expected in the same folder as the program's icon.
  CopyFile(QFileInfo(iconPath).absolutePath() + u'/' + QLatin1String(kTypeIcon) + QStringLiteral(".png"),
           HicolorFile(QStringLiteral("mimetypes"), QLatin1String(kTypeIcon)));

  // A fresh account may have no Templates folder yet: the copy makes it. One that the
  // desktop's names set to the home folder itself is turned off.
  const QString templates = QStandardPaths::writableLocation(QStandardPaths::TemplatesLocation);
  const QString name = QStringLiteral("Test") + extension;
  // An existing template of that name is kept, even if the user has changed it.
  if (!templates.isEmpty() && QDir(templates) != QDir::home() && !QFileInfo::exists(templates + u'/' + name))
    CopyFile(g.AppPath + name, templates + u'/' + name);
}

void CreateShortcut(int folderNumber, const QString &displayName, const QString &targetPath, const QString &workingFolder,
                    const QString &subfolder) {
  QString folder = SpecialFolder(folderNumber);
  if (!subfolder.isEmpty()) folder += u'/' + subfolder;
  // A fresh account may have no desktop folder yet.
  QDir().mkpath(folder);
  const QString file = folder + u'/' + displayName + QStringLiteral(".desktop");
  // An earlier install in the other language named its shortcut so.
  for (int language : {0, 1}) {
    const QString earlier = folder + u'/' + DisplayName(language) + QStringLiteral(".desktop");
    // The name in the current language equals `file` and is passed over. The other is removed only
    // if OurShortcut recognises it.
    if (earlier != file && OurShortcut(earlier)) QFile::remove(earlier);
  }
  bool written = false;
  WriteIfChanged(file, DesktopEntry(displayName, OpenCommand(targetPath), workingFolder), &written);
  // An unchanged shortcut keeps the permissions and the trust mark it has, even if the user has
  // altered them.
  if (!written) return;
  // Some desktops start a launcher only if it is executable and marked as trusted. Both belong to
  // the file itself, so they are set after it is written.
  QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner | QFile::ExeUser);
  RunTool(QStringLiteral("gio"), {QStringLiteral("set"), file, QStringLiteral("metadata::trusted"), QStringLiteral("true")});
}

void FinishInstall(bool shortcut) {
  const InstallGlobals &g = Globals();
  // The settings are stored before the start below, so that Brivel finds them when it comes up.
  Store(QStringLiteral("NmJazik"), QString::number(g.NmJazik));
  Store(QStringLiteral("AppPath"), InstalledFolder::StoredForm(g.AppPath));
  Store(QStringLiteral("PlayWav"), QStringLiteral("1"));
  Store(QStringLiteral("NameFileWav0"), g.AppPath + QStringLiteral("Help") + g.PathSep + QStringLiteral("konec.mp3"));
  for (int i = 1; i <= 4; ++i) Store(QStringLiteral("NameFileWav%1").arg(i), QString());

  const QString program = g.AppPath + QStringLiteral("Brivel");
  const QString icon = g.AppPath + QStringLiteral("Install") + g.PathSep + QLatin1String(kProgramIcon) + QStringLiteral(".png");
  // Only the desktop entries use this path. The direct start at the end takes the program's real
  // path, because no Exec line is involved there.
  const QString launchable = LaunchablePath(program);
  RegisterFileType(DisplayName(g.NmJazik), OpenCommand(launchable), QStringLiteral(".brv"), icon);
  if (shortcut) CreateShortcut(0, DisplayName(g.NmJazik), launchable, g.AppPath, QString());
  Yield();
  World().Start(program, g.AppPath, g.Arguments);
}

}  // namespace install::StartM
