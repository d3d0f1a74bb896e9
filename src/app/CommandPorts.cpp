// The windows and commands that the menus reach in parts of the program that own them:
// the defaults of each family, which note the call and do nothing else.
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

void EditorCommands::TogglePreview() { NotBuilt("EditorCommands.TogglePreview"); }
void EditorCommands::SearchDialog() { NotBuilt("EditorCommands.SearchDialog"); }
void EditorCommands::QuestionListDialog() { NotBuilt("EditorCommands.QuestionListDialog"); }
void EditorCommands::AddQuestion() { NotBuilt("EditorCommands.AddQuestion"); }
void EditorCommands::DeleteQuestion() { NotBuilt("EditorCommands.DeleteQuestion"); }
void EditorCommands::DeleteByKindDialog() { NotBuilt("EditorCommands.DeleteByKindDialog"); }
void EditorCommands::CopyQuestion() { NotBuilt("EditorCommands.CopyQuestion"); }
void EditorCommands::CopyAllQuestions() { NotBuilt("EditorCommands.CopyAllQuestions"); }
void EditorCommands::PrintDialog() { NotBuilt("EditorCommands.PrintDialog"); }
void EditorCommands::FastLoadWindow() { NotBuilt("EditorCommands.FastLoadWindow"); }
void EditorCommands::FastLoadAnswersWindow() { NotBuilt("EditorCommands.FastLoadAnswersWindow"); }
void EditorCommands::CopyAnswersToAll() { NotBuilt("EditorCommands.CopyAnswersToAll"); }
void EditorCommands::CopyScoresToAll() { NotBuilt("EditorCommands.CopyScoresToAll"); }
void EditorCommands::OpenImgVideoAudio(int) { NotBuilt("EditorCommands.OpenImgVideoAudio"); }
void EditorCommands::InsertFileName(int) { NotBuilt("EditorCommands.InsertFileName"); }
void EditorCommands::ScoresDialog() { NotBuilt("EditorCommands.ScoresDialog"); }
void EditorCommands::FastLoadMenu(const QString &, int) { NotBuilt("EditorCommands.FastLoadMenu"); }

void ParamsWindows::CollectionDialog() { NotBuilt("ParamsWindows.CollectionDialog"); }
void ParamsWindows::OutcomePreview() { NotBuilt("ParamsWindows.OutcomePreview"); }
void ParamsWindows::CloseOutcomeEditor() { NotBuilt("ParamsWindows.CloseOutcomeEditor"); }

void ViewerWindows::HeaderDialog() { NotBuilt("ViewerWindows.HeaderDialog"); }
void ViewerWindows::ShowViewer() { NotBuilt("ViewerWindows.ShowViewer"); }
void ViewerWindows::PassedTestsDialog() { NotBuilt("ViewerWindows.PassedTestsDialog"); }
void ViewerWindows::MergeDialog() { NotBuilt("ViewerWindows.MergeDialog"); }
void ViewerWindows::SaveInHTML() { NotBuilt("ViewerWindows.SaveInHTML"); }
void ViewerWindows::SaveExcelDialog() { NotBuilt("ViewerWindows.SaveExcelDialog"); }
void ViewerWindows::MenuEnabled() { NotBuilt("ViewerWindows.MenuEnabled"); }
void ViewerWindows::CloseViewer() { NotBuilt("ViewerWindows.CloseViewer"); }

void ShellDialogs::OptionsDialog() { NotBuilt("ShellDialogs.OptionsDialog"); }
void ShellDialogs::AboutBox() { NotBuilt("ShellDialogs.AboutBox"); }

namespace CommandPorts {

QStringList Pending() {
  QStringList pending;
  if (!Port<EditorCommands>::IsInstalled()) pending << QStringLiteral("EditorCommands");
  if (!Port<ParamsWindows>::IsInstalled() || !Port<ParamsWindows>::Get().Whole()) pending << QStringLiteral("ParamsWindows");
  if (!Port<ViewerWindows>::IsInstalled() || !Port<ViewerWindows>::Get().Whole()) pending << QStringLiteral("ViewerWindows");
  if (!Port<ShellDialogs>::IsInstalled()) pending << QStringLiteral("ShellDialogs");
  return pending;
}

QStringList UnbuiltCalls() { return Calls(); }

}  // namespace CommandPorts
