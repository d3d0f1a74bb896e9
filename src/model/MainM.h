// The second phase of the start-up: skin check, the results server's address in network
// mode, the settings and default grade comments, the command line's test or the home
// page, and the menus made ready.
#pragma once
#include <QString>

namespace MainM {
// Runs once, from the main window's start timer.
void Main();
// The test file that a command line names: the text without one leading and one
// trailing double quote; empty when nothing is to be opened (no text, or a file in a
// folder whose name ends in "style").
QString TestPathFromCommandLine(const QString &commandLine);
}
