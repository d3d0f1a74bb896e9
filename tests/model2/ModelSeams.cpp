// Recorders of the calls that the test model makes into windows and other parts of the
// program: each records one line per call and is installed while it lives.
#include "ModelSeams.h"

#include "app/ModelState.h"

void MakeTest(int count, int typTesta) {
  OpenTest &t = TheTest();
  t = OpenTest();
  t.TypTesta = typTesta;
  t.KolVoprosov = count;
  t.ResizeQuestions(count);
  for (int n = 1; n <= count; ++n) {
    t.Vopros(n).Vopros = QStringLiteral("old %1").arg(n);
    t.Vopros(n).Help = QStringLiteral("help %1").arg(n);
    t.Vopros(n).AddOtvety(0, QStringLiteral("ans %1").arg(n));
  }
}

RecordingStartup::RecordingStartup() : port_(this) {}
RecordingStartup::~RecordingStartup() = default;
void RecordingStartup::ProverkaKnopok() { calls << QStringLiteral("ProverkaKnopok"); }
void RecordingStartup::EndProgram() { calls << QStringLiteral("EndProgram"); }
void RecordingStartup::ShowMainView() { calls << QStringLiteral("ShowMainView"); }
void RecordingStartup::HideStartNote() { calls << QStringLiteral("HideStartNote"); }
void RecordingStartup::ResetWindowState() { calls << QStringLiteral("ResetWindowState"); }

RecordingScreens::RecordingScreens() : port_(this) {}
RecordingScreens::~RecordingScreens() = default;

RecordingEditor::RecordingEditor() { Port<EditorWindow>::Install(this); }
RecordingEditor::~RecordingEditor() { Port<EditorWindow>::Install(nullptr); }
void RecordingEditor::ApplyLayout(const EditorLayout &l) {
  calls << QStringLiteral("ApplyLayout");
  layout = l;
  ++layouts;
}
