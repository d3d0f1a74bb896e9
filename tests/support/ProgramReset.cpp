// Puts everything that lives for the whole process back to what the programs start from,
// so that each test case sees the same world however many ran before it in one process.
#include "ProgramReset.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "app/EditorState.h"
#include "app/EditorWindow.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/LanguageWindows.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ResultsState.h"
#include "app/ResultsViewer.h"
#include "app/RunNeighbours.h"
#include "app/ShellState.h"
#include "common/Port.h"
#include "common/RandomSequence.h"
#include "engine/ShowSelBiletWprM.h"
#include "engine/TestingWindow.h"
#include "install/InstallState.h"
#include "platform/AppTimer.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "results/ResultsClient.h"
#include "server/ServerState.h"
#include "server/ServerView.h"
#include "shell/ProgramPorts.h"

namespace {

// Every key of every settings file of the system, through QSettings so that its cache of
// the files forgets them too.
void ClearSettings() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Brivel");
  for (const QString &file : QDir(folder).entryList({QStringLiteral("*.ini")}, QDir::Files)) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brivel"), file.chopped(4));
    s.clear();
    s.sync();
  }
}

// The ports that only windows install: none of them exists when the program starts.
void UninstallWindowPorts() {
  Port<ModalWindows>::Install(nullptr);
  Port<LanguageWindows>::Install(nullptr);
  Port<EditorWindow>::Install(nullptr);
  Port<EditorSelectors>::Install(nullptr);
  Port<RunNeighbours>::Install(nullptr);
  Port<ResultsViewer>::Install(nullptr);
  Port<ClientView>::Install(nullptr);
  Port<server::ServerView>::Install(nullptr);
  TestingWindow::SetView(nullptr);
}

}  // namespace

void ResetProgramState() {
  // What the last case handed to the event loop to delete goes first: its destructors may
  // still write to the state below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  Shell() = ShellState();
  Model() = ModelState();
  Engine() = EngineState();
  Results() = ResultsState();
  Editor() = EditorState();
  Txt() = LanguageTexts();
  PageViews::ResetRecording();
  server::ResetState();
  install::Globals() = install::InstallGlobals();
  install::ResetWorld();

  ClearSettings();
  RandomSequence::ResetForTesting();
  Clock::ReleaseForTesting();
  NumberText::ReleaseSeparatorForTesting();
  AtomicFile::ClearFault();
  ResultsClient::SetServerPortForTesting(0);

  AppTimer::SetManualMode(true);
  for (AppTimer *timer : AppTimer::Active()) timer->Stop();

  UninstallWindowPorts();
  ProgramPorts::Install();
}
