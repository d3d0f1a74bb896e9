// The windows and commands that the menus reach in parts of the program that own them:
// the stand-in of each family, which notes the call and does nothing else.
#include "app/CommandPorts.h"

namespace {

QStringList &Calls() {
  static QStringList calls;
  return calls;
}

void NotBuilt(const char *call) {
  QStringList &calls = Calls();
  if (calls.size() >= 100) calls.removeFirst();
  calls << QLatin1String(call);
}

}  // namespace

void NoEditorCommands::TogglePreview() { NotBuilt("EditorCommands.TogglePreview"); }
void NoEditorCommands::SearchDialog() { NotBuilt("EditorCommands.SearchDialog"); }
void NoEditorCommands::QuestionListDialog() { NotBuilt("EditorCommands.QuestionListDialog"); }
void NoEditorCommands::AddQuestion() { NotBuilt("EditorCommands.AddQuestion"); }
void NoEditorCommands::DeleteQuestion() { NotBuilt("EditorCommands.DeleteQuestion"); }
void NoEditorCommands::DeleteByKindDialog() { NotBuilt("EditorCommands.DeleteByKindDialog"); }
void NoEditorCommands::CopyQuestion() { NotBuilt("EditorCommands.CopyQuestion"); }
void NoEditorCommands::CopyAllQuestions() { NotBuilt("EditorCommands.CopyAllQuestions"); }
void NoEditorCommands::PrintDialog() { NotBuilt("EditorCommands.PrintDialog"); }
void NoEditorCommands::FastLoadWindow() { NotBuilt("EditorCommands.FastLoadWindow"); }
void NoEditorCommands::FastLoadAnswersWindow() { NotBuilt("EditorCommands.FastLoadAnswersWindow"); }
void NoEditorCommands::CopyAnswersToAll() { NotBuilt("EditorCommands.CopyAnswersToAll"); }
void NoEditorCommands::CopyScoresToAll() { NotBuilt("EditorCommands.CopyScoresToAll"); }
void NoEditorCommands::OpenImgVideoAudio(int) { NotBuilt("EditorCommands.OpenImgVideoAudio"); }
void NoEditorCommands::InsertFileName(int) { NotBuilt("EditorCommands.InsertFileName"); }
void NoEditorCommands::ScoresDialog() { NotBuilt("EditorCommands.ScoresDialog"); }
void NoEditorCommands::FastLoadMenu(const QString &, int) { NotBuilt("EditorCommands.FastLoadMenu"); }

void NoParamsWindows::CollectionDialog() { NotBuilt("ParamsWindows.CollectionDialog"); }
void NoParamsWindows::OutcomePreview() { NotBuilt("ParamsWindows.OutcomePreview"); }
void NoParamsWindows::CloseOutcomeEditor() { NotBuilt("ParamsWindows.CloseOutcomeEditor"); }

void NoViewerWindows::HeaderDialog() { NotBuilt("ViewerWindows.HeaderDialog"); }
void NoViewerWindows::ShowViewer() { NotBuilt("ViewerWindows.ShowViewer"); }
void NoViewerWindows::PassedTestsDialog() { NotBuilt("ViewerWindows.PassedTestsDialog"); }
void NoViewerWindows::MergeDialog() { NotBuilt("ViewerWindows.MergeDialog"); }
void NoViewerWindows::SaveInHTML() { NotBuilt("ViewerWindows.SaveInHTML"); }
void NoViewerWindows::SaveExcelDialog() { NotBuilt("ViewerWindows.SaveExcelDialog"); }
void NoViewerWindows::MenuEnabled() { NotBuilt("ViewerWindows.MenuEnabled"); }
void NoViewerWindows::CloseViewer() { NotBuilt("ViewerWindows.CloseViewer"); }

void NoShellDialogs::OptionsDialog() { NotBuilt("ShellDialogs.OptionsDialog"); }
void NoShellDialogs::AboutBox() { NotBuilt("ShellDialogs.AboutBox"); }

namespace CommandPorts {

QStringList UnbuiltCalls() { return Calls(); }

}  // namespace CommandPorts
