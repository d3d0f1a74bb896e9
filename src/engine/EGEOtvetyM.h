// Answers on the exam sheet: a click marks or unmarks a part A cell or opens the key
// panel for a part B row, and the panel's answer is written into its row.
#pragma once

namespace EGEOtvetyM {
// A mouse button released at (x, y) in pixels of the sheet.
void SheetClick(float x, float y);
// The key panel's answer for the sheet's entry k.
void AcceptPartBAnswer(int k);
}
