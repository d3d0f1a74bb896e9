// Stand-ins for the editor's window and its ticket and question selectors; each is
// installed while it lives.
#include "RecordingEditor.h"

RecordingEditor::RecordingEditor() : port_(this) {}
RecordingEditor::~RecordingEditor() = default;

void RecordingEditor::ApplyLayout(const EditorLayout &l) {
  calls << QStringLiteral("ApplyLayout");
  layout = l;
  ++layouts;
}

RecordingSelectors::RecordingSelectors() : port_(this) {}
RecordingSelectors::~RecordingSelectors() = default;

void RecordingSelectors::ClearList(Which w) {
  items[w].clear();
  selected[w] = -1;
  if (w == Question) ++refills;
}
