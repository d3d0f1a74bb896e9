// The editor's answers to the menus and the toolbar: the row being edited and the question
// list commands, over the open test and the editor window's port.
#pragma once
#include "app/CommandPorts.h"

class ProgramEditorCommands : public EditorCommands {
 public:
  int CurOtvet() const override;
  void AddQuestion() override;
  void DeleteQuestion() override;
  void CopyAnswersToAll() override;
  void CopyScoresToAll() override;
  void TogglePreview() override;
  void InsertFileName(int target) override;
  void ScoresDialog() override;
  // The copy commands and the fast-load windows.
  void CopyQuestion() override;
  void CopyAllQuestions() override;
  void FastLoadWindow() override;
  void FastLoadAnswersWindow() override;
  void FastLoadMenu(const QString &formName, int item) override;
  bool HasSelection(const QString &formName) const override;
  // The selected text of the box that the coding command works on (PopupMenu).
  static QString TextToEncode();
};
