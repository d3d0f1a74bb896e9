// The editor's answers to the menus and the toolbar: the row being edited and the question
// list commands, over the open test and the editor window's port.
#include "editor/ProgramEditorCommands.h"

#include "app/EditorState.h"
#include "app/EditorWindow.h"
#include "app/ShellState.h"
#include "editor/DeleteVoprosM.h"
#include "editor/DobavitVoprosM.h"
#include "editor/FoundFileM.h"
#include "editor/KopirovatBallyVoVseVoprosyM.h"
#include "editor/KopirovatOtvetyVoVseVoprosyM.h"
#include "editor/MenuCopyVopros.h"
#include "editor/OpenImgVideoAudioM.h"
#include "editor/frmDelVoprosy.h"
#include "editor/frmFormaEditor.h"
#include "editor/frmFound.h"
#include "editor/frmLoadOtvety.h"
#include "editor/frmLoadVopros.h"
#include "editor/frmNomer.h"
#include "editor/frmPrint.h"
#include "model/TextTagM.h"

int ProgramEditorCommands::CurOtvet() const { return Editor().CurOtvet; }
void ProgramEditorCommands::AddQuestion() { DobavitVoprosM::AddQuestion(); }
void ProgramEditorCommands::DeleteQuestion() { DeleteVoprosM::DeleteQuestion(); }
void ProgramEditorCommands::CopyAnswersToAll() {
  KopirovatOtvetyVoVseVoprosyM::CopyAnswersToAll();
  Port<EditorWindow>::Get().LoadQuestionIntoEditor();
}
void ProgramEditorCommands::CopyScoresToAll() {
  KopirovatBallyVoVseVoprosyM::CopyScoresToAll();
  Port<EditorWindow>::Get().LoadQuestionIntoEditor();
}
void ProgramEditorCommands::TogglePreview() {
  if (frmFormaEditor *e = frmFormaEditor::Current()) e->ProsmotrVoprosa(0);
}
void ProgramEditorCommands::InsertFileName(int target) { FoundFileM::InsertFileName(target); }
void ProgramEditorCommands::ScoresDialog() {
  if (frmFormaEditor *e = frmFormaEditor::Current()) e->ScoresDialog();
}
// The copy commands and the fast-load windows.
void ProgramEditorCommands::CopyQuestion() { MenuCopyVopros::CopyQuestion(); }
void ProgramEditorCommands::CopyAllQuestions() { MenuCopyVopros::CopyAllQuestions(); }
void ProgramEditorCommands::FastLoadWindow() { frmLoadVopros::Open(); }
void ProgramEditorCommands::FastLoadAnswersWindow() { frmLoadOtvety::Open(); }
void ProgramEditorCommands::FastLoadMenu(const QString &formName, int item) {
  ::FastLoadWindow *w = ::FastLoadWindow::Current();
  if (w && w->objectName() == formName) w->MenuPress(item);
}
bool ProgramEditorCommands::HasSelection(const QString &formName) const {
  const ::FastLoadWindow *w = ::FastLoadWindow::Current();
  return w && w->objectName() == formName && w->HasSelection();
}
namespace {
// Once a window over the editor has closed, its keys go to the editor again.
void FocusBack() {
  if (frmFormaEditor *e = frmFormaEditor::Current()) e->FocusBack();
}
}  // namespace

// The question list, search, print options and delete-by-kind dialogs.
void ProgramEditorCommands::QuestionListDialog() {
  frmNomer::ShowDialog();
  FocusBack();
}
void ProgramEditorCommands::SearchDialog() {
  frmFound::ShowDialog();
  FocusBack();
}
void ProgramEditorCommands::PrintDialog() {
  frmPrint::ShowDialog();
  FocusBack();
}
void ProgramEditorCommands::DeleteByKindDialog() {
  frmDelVoprosy::ShowDialog();
  FocusBack();
}

// The media picker, over the editor or over a window in front of it that keeps the keys.
void ProgramEditorCommands::OpenImgVideoAudio(int kind) {
  OpenImgVideoAudioM::OpenImgVideoAudio(kind);
  if (Shell().ActiveFormName.isEmpty()) FocusBack();
}

QString ProgramEditorCommands::TextToEncode() {
  EditorWindow &w = Port<EditorWindow>::Get();
  return w.SelectedText(TextTagM::TargetBox(w.PopupMenu()));
}
