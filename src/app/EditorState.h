// The test editor's state: the row being edited, the text box that last had the focus,
// the buffer of the shown question's answer rows and the guards of program-made changes.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

// One answer row of the editor as shown: its text and its number (the correct flag of a
// choice answer, the points of an answer of a psychological test).
struct EditorRow {
  QString Text;
  int Verno = 0;
};

namespace EditedRow {
constexpr int None = -2;      // nothing is the edit target yet
constexpr int Question = -1;  // the question text box
constexpr int LastAnswer = 9;
constexpr int Help = 10;  // the [?] row
}  // namespace EditedRow

struct EditorState {
  int CurOtvet = EditedRow::None;
  int CurTxt = 0;       // 0 the question box, 1 the answer box
  int NoTxtChange = 0;  // non-zero while program code fills a text box
  std::array<EditorRow, 10> Otvety;
  int NoSelWpr = 0;   // 1 while program code moves the selectors
  int SaveFocus = 0;  // TxtHasFocus when a toolbar button was pressed
  int TxtHasFocus = 0;
  int PressedNav = -1;
  int PressedItem = 0;  // 1 a toolbar button, -1 - row an answer row
  int SkipKeyPress = 0;
  // The texts searched for in this run of the program, oldest first (Model().KolFound is
  // the index of the last one).
  QStringList FoundHistory;
};

EditorState &Editor();
