// Runs the tests of one folder with a temporary home, settings and runtime folder, so no
// test touches the real ones, and with the Qt application that windows and views need.
// Before each case the program-wide state goes back to the program's start. With
// BRIVEL_TEST_SCREEN set ("bare-x" or "openbox") the program runs on an X screen of its own.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "ProgramReset.h"
#include "TestSupport.h"
#include "XScreen.h"

namespace {
// Runs the reset before each case, ahead of its fixture.
class ResetBeforeEachCase : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo &) override { ResetProgramState(); }
};
}  // namespace

int main(int argc, char **argv) {
  QTemporaryDir home(QDir::tempPath() + QStringLiteral("/brivel-test-XXXXXX"));
  if (!home.isValid()) return 2;
  UseTemporaryHome(home.path());
  // Declared before the application, so the screen outlives its connection.
  const std::unique_ptr<XScreen> screen(StartTestScreen());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The web engine refuses to start as root with its sandbox, and has no GPU here.
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  // Network mode only where a test asks for it.
  qputenv("BRIVEL_NETWORK", "0");

  ::testing::InitGoogleTest(&argc, argv);
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  // The program's own wiring under every case, as main() installs it, and no timer fires
  // by itself.
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachCase);
  ResetProgramState();
  const int failed = RUN_ALL_TESTS();
  // What the cases left to be deleted goes as the program's event loop would see to it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return failed;
}
