// What every program does before and right after it creates its application object so
// that its web views can run quietly.
#include "platform/WebEngineStart.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace WebEngineStart {

namespace {
constexpr char kSandboxVariable[] = "QTWEBENGINE_DISABLE_SANDBOX";
constexpr char kHelperVariable[] = "QTWEBENGINEPROCESS_PATH";
constexpr char kFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
const QString kHelper = QStringLiteral("QtWebEngineProcess");

bool Executable(const QString &path) {
  const QFileInfo info(path);
  return info.isFile() && info.isExecutable();
}

void Quiet() {
  // Rules of the program's own come before the user's environment variables and yield to
  // them; a user who keeps Qt's rules in a file gets only those.
  const bool ruleFiles =
      QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::DataPath) + QStringLiteral("/qtlogging.ini")) ||
      !QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("QtProject/qtlogging.ini")).isEmpty();
  if (!ruleFiles) QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\ndefault.info=false"));
  const QByteArray flags = qgetenv(kFlagsVariable);
  if (!flags.contains("--log-level") && !flags.contains("--enable-logging"))
    qputenv(kFlagsVariable, flags.isEmpty() ? QByteArray("--log-level=3") : flags + " --log-level=3");
}
}  // namespace

void Prepare() {
  Quiet();
  if (::geteuid() != 0 || qEnvironmentVariableIsSet(kSandboxVariable)) return;
  qputenv(kSandboxVariable, "1");
  std::fprintf(stderr, "%s: running as root, the web views run without the web engine's sandbox.\n",
               program_invocation_short_name);
  std::fflush(stderr);
}

bool Ready() {
  // The engine takes the helper named by its variable, else the one beside the program,
  // else the one of the Qt installation; a missing one ends the process with an abort.
  QString missing;
  if (qEnvironmentVariableIsSet(kHelperVariable)) {
    const QString named = qEnvironmentVariable(kHelperVariable);
    if (Executable(named)) return true;
    missing = named;
  } else {
    const QString beside = QCoreApplication::applicationDirPath() + u'/' + kHelper;
    const QString installed = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + u'/' + kHelper;
    if (Executable(beside) || Executable(installed)) return true;
    missing = installed;
  }
  const QByteArray path = missing.toLocal8Bit();
  std::fprintf(stderr,
               "Веб-движок не запускается: нет программы «%s».\n"
               "The web engine cannot start: the program «%s» is missing.\n",
               path.constData(), path.constData());
  std::fflush(stderr);
  return false;
}

}  // namespace WebEngineStart
