// What every program does before and right after it creates its application object so
// that its web views can run quietly.
#include "platform/WebEngineStart.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "platform/SettingsStore.h"

namespace WebEngineStart {

namespace {
constexpr char kSandboxVariable[] = "QTWEBENGINE_DISABLE_SANDBOX";
constexpr char kHelperVariable[] = "QTWEBENGINEPROCESS_PATH";
constexpr char kFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr char kResourcesVariable[] = "QTWEBENGINE_RESOURCES_PATH";
const QString kHelper = QStringLiteral("QtWebEngineProcess");

bool Executable(const QString &path) {
  const QFileInfo info(path);
  return info.isFile() && info.isExecutable();
}

std::function<void(const QString &)> g_show;
bool g_failed = false;

// The helper the engine starts: the one its variable names, else the one beside the
// program, else the one of the Qt installation.
QString HelperPath() {
  if (qEnvironmentVariableIsSet(kHelperVariable)) return qEnvironmentVariable(kHelperVariable);
  const QString beside = QCoreApplication::applicationDirPath() + u'/' + kHelper;
  return Executable(beside) ? beside : QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + u'/' + kHelper;
}

// On standard error, and in the program's own window where it has one.
void Report(const QString &message) {
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  std::fflush(stderr);
  if (g_show) g_show(message);
}

void Quiet() {
  // Rules of the program's own come before the user's environment variables and yield to
  // them; a user who keeps Qt's rules in a file gets only those.
  const bool ruleFiles =
      QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::DataPath) + QStringLiteral("/qtlogging.ini")) ||
      !QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("QtProject/qtlogging.ini")).isEmpty();
  if (!ruleFiles) QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\ndefault.info=false"));
}
}  // namespace

QByteArray EngineFlags(const QByteArray &flags, bool sandboxVariable) {
  const QList<QByteArray> given = flags.simplified().split(' ');
  QByteArray result = flags;
  const auto add = [&result](const char *flag) {
    if (!result.isEmpty()) result += ' ';
    result += flag;
  };
  if (!flags.contains("--log-level") && !flags.contains("--enable-logging")) add("--log-level=3");
  if ((sandboxVariable || given.contains("--no-sandbox")) && !given.contains("--no-zygote")) add("--no-zygote");
  return result;
}

void Prepare() {
  Quiet();
  if (::geteuid() == 0 && !qEnvironmentVariableIsSet(kSandboxVariable)) {
    qputenv(kSandboxVariable, "1");
    std::fprintf(stderr, "%s: running as root, the web views run without the web engine's sandbox.\n",
                 program_invocation_short_name);
    std::fflush(stderr);
  }
  // The engine reads only whether its sandbox variable is set, whatever its value.
  qputenv(kFlagsVariable, EngineFlags(qgetenv(kFlagsVariable), qEnvironmentVariableIsSet(kSandboxVariable)));
}

QString Problem() {
  const QString helper = HelperPath();
  if (!Executable(helper))
    return SettingsStore::InStoredLanguage(
        QStringLiteral("Веб-движок не запускается: нет программы «%1».").arg(helper),
        QStringLiteral("The web engine cannot start: the program «%1» is missing.").arg(helper));
  // The engine looks for its resources only in the folder its variable names, else in
  // these three, and aborts when they are in none of them.
  const QString pak = QStringLiteral("qtwebengine_resources.pak");
  const QString data = QLibraryInfo::path(QLibraryInfo::DataPath);
  const QStringList folders =
      qEnvironmentVariableIsSet(kResourcesVariable)
          ? QStringList{qEnvironmentVariable(kResourcesVariable)}
          : QStringList{data + QStringLiteral("/resources"), data, QCoreApplication::applicationDirPath()};
  for (const QString &folder : folders)
    if (QFileInfo::exists(folder + u'/' + pak)) return QString();
  const QString where = folders.join(QStringLiteral("», «"));
  return SettingsStore::InStoredLanguage(
      QStringLiteral("Веб-движок не запускается: нет его файла «%1» (искали в «%2»).").arg(pak, where),
      QStringLiteral("The web engine cannot start: its file «%1» is missing (looked in «%2»).").arg(pak, where));
}

void SetShow(std::function<void(const QString &)> show) { g_show = std::move(show); }

bool Ready() {
  const QString problem = Problem();
  if (problem.isEmpty()) return true;
  Report(problem);
  return false;
}

void CannotStart() {
  if (g_failed) return;
  g_failed = true;
  const QString helper = HelperPath();
  Report(
      SettingsStore::InStoredLanguage(QStringLiteral("Веб-движок не запускается: его программа «%1» не работает.").arg(helper),
                                      QStringLiteral("The web engine cannot start: its program «%1» does not run.").arg(helper)));
  QCoreApplication::exit(1);
}

bool Failed() { return g_failed; }

}  // namespace WebEngineStart
