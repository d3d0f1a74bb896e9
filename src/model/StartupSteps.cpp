// The steps of the second start-up phase that belong to the windows and to other parts of
// the program: skin check, end of the program, the command line, the main window's view
// and start-up note. The shell installs the real ones.
#include "model/StartupSteps.h"

#include <QCoreApplication>
#include <QStringList>

void StartupSteps::EndProgram() { QCoreApplication::exit(0); }

QString StartupSteps::CommandLine() const { return QCoreApplication::arguments().mid(1).join(u' '); }

namespace {
StartupSteps g_default;
StartupSteps *g_steps = &g_default;
}  // namespace

StartupSteps &Startup() { return *g_steps; }
void SetStartup(StartupSteps *steps) { g_steps = steps ? steps : &g_default; }
