// Records the window steps of the test-file commands (the ModelScreens port); installed
// while it lives.
#include "RecordingScreens.h"

#include "app/ModelState.h"
#include "app/ShellState.h"

// Steps of the port become text lines in `calls`, and those with a bit in standIn_ go on to next_
// only when that bit is clear. next_ is fetched before port_ installs this object, an order set by
// the member declarations: taken later, it could be the recorder itself and forwarding would never
// end.
RecordingScreens::RecordingScreens(int standIn) : standIn_(standIn), next_(Port<ModelScreens>::Get()), port_(this) {}
RecordingScreens::~RecordingScreens() = default;

void RecordingScreens::Yield() {
  ++yields;
  if (!StandsIn(Yields)) next_.Yield();
}

void RecordingScreens::ShowTextPage(int page, const QString &text) {
  // The text is joined on after arg() has run, so a "%1" inside it stays as it is.
  calls << QStringLiteral("page %1 ").arg(page) + text;
  pages << QStringLiteral("ShowTextPage %1").arg(page);
  if (!StandsIn(Pages)) next_.ShowTextPage(page, text);
}

void RecordingScreens::ShowHomePage() {
  calls << QStringLiteral("home");
  pages << QStringLiteral("ShowHomePage");
  if (!StandsIn(Pages)) next_.ShowHomePage();
}

void RecordingScreens::ShowStartPage() {
  calls << QStringLiteral("start");
  pages << QStringLiteral("ShowStartPage");
  if (!StandsIn(Pages)) next_.ShowStartPage();
}

void RecordingScreens::ShowTestOpened(const QString &timeLimit, bool learning) {
  // Has no bit in Steps and does not reach next_, whatever standIn_ holds.
  calls << QStringLiteral("opened [") + timeLimit + QStringLiteral("] %1").arg(learning ? 1 : 0);
}

void RecordingScreens::LoadLetterTables(int kodirovkaTexta) {
  calls << QStringLiteral("letters %1").arg(kodirovkaTexta);
  if (!StandsIn(LetterTables)) next_.LoadLetterTables(kodirovkaTexta);
}

void RecordingScreens::NewTest(int mode) {
  calls << QStringLiteral("new test %1").arg(mode);
  newTestModes << mode;
  if (!StandsIn(NewTests)) next_.NewTest(mode);
}

// The call carries no number, so the line takes NomerVoprosa from the open test as it stands at
// this moment.
void RecordingScreens::SelectEditQuestion() { calls << QStringLiteral("edit question %1").arg(TheTest().NomerVoprosa); }
void RecordingScreens::OpenOutcomeEditor() { calls << QStringLiteral("outcome editor %1").arg(Shell().FormMode); }

// Not recorded: they run as in the program.
void RecordingScreens::NewWebKod() { next_.NewWebKod(); }
void RecordingScreens::ShowSelBiletWpr() { next_.ShowSelBiletWpr(); }
void RecordingScreens::ShowWeb() { next_.ShowWeb(); }
void RecordingScreens::SetNavButtonEnabled(int index, bool enabled) { next_.SetNavButtonEnabled(index, enabled); }
