// Recorders of the calls that the test model makes into windows and other parts of the
// program: each records one line per call and is installed while it lives.
#include "ModelSeams.h"

RecordingStartup::RecordingStartup() { SetStartup(this); }
RecordingStartup::~RecordingStartup() { SetStartup(nullptr); }
void RecordingStartup::ProverkaKnopok() { calls << QStringLiteral("ProverkaKnopok"); }
void RecordingStartup::EndProgram() { calls << QStringLiteral("EndProgram"); }
void RecordingStartup::ShowMainView() { calls << QStringLiteral("ShowMainView"); }
void RecordingStartup::HideStartNote() { calls << QStringLiteral("HideStartNote"); }
void RecordingStartup::ResetWindowState() { calls << QStringLiteral("ResetWindowState"); }

RecordingScreens::RecordingScreens() { SetScreens(this); }
RecordingScreens::~RecordingScreens() { SetScreens(nullptr); }

RecordingEditor::RecordingEditor() { SetEditor(this); }
RecordingEditor::~RecordingEditor() { SetEditor(nullptr); }
void RecordingEditor::ApplyLayout(const EditorLayout &l) {
  calls << QStringLiteral("ApplyLayout");
  layout = l;
  ++layouts;
}
