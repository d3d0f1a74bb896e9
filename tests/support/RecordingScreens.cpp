// Records the window steps of the test-file commands (the ModelScreens port); installed
// while it lives.
#include "RecordingScreens.h"

#include "app/ModelState.h"
#include "app/ShellState.h"

RecordingScreens::RecordingScreens(int standIn) : standIn_(standIn), port_(this) {}
RecordingScreens::~RecordingScreens() = default;

void RecordingScreens::Yield() {
  ++yields;
  if (!StandsIn(Yields)) ProgramScreens::Yield();
}

void RecordingScreens::ShowTextPage(int page, const QString &text) {
  calls << QStringLiteral("page %1 ").arg(page) + text;
  pages << QStringLiteral("ShowTextPage %1").arg(page);
  if (!StandsIn(Pages)) ProgramScreens::ShowTextPage(page, text);
}

void RecordingScreens::ShowHomePage() {
  calls << QStringLiteral("home");
  pages << QStringLiteral("ShowHomePage");
  if (!StandsIn(Pages)) ProgramScreens::ShowHomePage();
}

void RecordingScreens::ShowStartPage() {
  calls << QStringLiteral("start");
  pages << QStringLiteral("ShowStartPage");
  if (!StandsIn(Pages)) ProgramScreens::ShowStartPage();
}

void RecordingScreens::ShowTestOpened(const QString &timeLimit, bool learning) {
  calls << QStringLiteral("opened [") + timeLimit + QStringLiteral("] %1").arg(learning ? 1 : 0);
}

void RecordingScreens::LoadLetterTables(int kodirovkaTexta) {
  calls << QStringLiteral("letters %1").arg(kodirovkaTexta);
  if (!StandsIn(LetterTables)) ProgramScreens::LoadLetterTables(kodirovkaTexta);
}

void RecordingScreens::NewTest(int mode) {
  calls << QStringLiteral("new test %1").arg(mode);
  newTestModes << mode;
  if (!StandsIn(NewTests)) ProgramScreens::NewTest(mode);
}

void RecordingScreens::SelectEditQuestion() { calls << QStringLiteral("edit question %1").arg(TheTest().NomerVoprosa); }
void RecordingScreens::OpenOutcomeEditor() { calls << QStringLiteral("outcome editor %1").arg(Shell().FormMode); }
