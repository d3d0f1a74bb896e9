// What the test model asks of the main window as the test editor and of its fast-load
// window: layout, selectors, caption, text boxes. The editor installs the real one.
#include "model/EditorWindow.h"

namespace {
EditorWindow g_none;
EditorWindow *g_editor = &g_none;
}  // namespace

EditorWindow &Editor() { return *g_editor; }
void SetEditor(EditorWindow *editor) { g_editor = editor ? editor : &g_none; }
