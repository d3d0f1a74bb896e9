// Start-up of the results server: one instance per user, its folder and language, the
// window state of the last run, the main window, the icon and the first pages.
#pragma once

namespace server::MainM {
// The exit status of every start that the server refuses (a second copy, its port taken,
// a web engine that cannot start); 0 is every other end, the session's end included.
constexpr int kRefused = 1;
// Takes the stored interface language into NmJazik (Russian while none is stored).
void ReadLanguage();
// Runs the start-up; 0 when the server is up, else kRefused.
int Main();
// Destroys the main window and the tray icon; called while the application still exists,
// which their web views and icon need when they go.
void Unload();
// Reads the window state file of the server's folder into HiddenFlag.
void ReadServerIni();
// Empties the tabs: only the splash tab.
void ResetPanels();
}
