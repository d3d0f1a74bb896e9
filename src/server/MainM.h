// Start-up of the results server: one instance per user, its folder and language, the
// window state of the last run, the main window, the icon and the first pages.
#pragma once

namespace server::MainM {
// Runs the start-up; 0 when the server is up, else the exit code of a refused start.
int Main();
// Destroys the main window and the tray icon; called while the application still exists,
// which their web views and icon need when they go.
void Unload();
// Reads the window state file of the server's folder into HiddenFlag.
void ReadServerIni();
// Empties the tabs: only the splash tab.
void ResetPanels();
}
