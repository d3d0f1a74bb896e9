// The one instance of the test editor's state.
// Reached through Editor() by the editor, the menus and the start-up.
#include "app/EditorState.h"

EditorState &Editor() {
  static EditorState state;
  return state;
}
