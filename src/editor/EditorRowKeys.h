// Where Up and Down in the answer box take the editor: the row above or below, the help
// row or the question text, by the test's type and the rows that have text.
#pragma once

namespace EditorRowKeys {
// The row to edit after Up (`up`) or Down from row `current` (0 to 9 or the help row):
// EditedRow::Question, an answer row or EditedRow::Help.
int RowAfterKey(int current, bool up);
}
