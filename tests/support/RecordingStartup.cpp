// Records the start-up's steps into the main window and the program; installed while it
// lives.
#include "RecordingStartup.h"

RecordingStartup::RecordingStartup() : port_(this) {}
RecordingStartup::~RecordingStartup() = default;
