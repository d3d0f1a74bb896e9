// Runs the tests of one folder with a temporary home, settings and runtime folder, so no
// test touches the real ones, and with the Qt application that windows and views need.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/AppTimer.h"

int main(int argc, char **argv) {
  QTemporaryDir home(QDir::tempPath() + QStringLiteral("/brivel-test-XXXXXX"));
  if (!home.isValid()) return 2;
  const QString root = home.path();
  for (const char *sub : {"home", "config", "data", "runtime", "cache"}) QDir(root).mkpath(QString::fromLatin1(sub));
  QFile::setPermissions(root + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
  qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The web engine refuses to start as root with its sandbox, and has no GPU here.
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  // Network mode only where a test asks for it.
  qputenv("BRIVEL_NETWORK", "0");

  ::testing::InitGoogleTest(&argc, argv);
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  AppTimer::SetManualMode(true);
  return RUN_ALL_TESTS();
}
