// Link targets for tests: records every call that page links and the refresh make into
// other parts of the program, as one line each ("NextMove 1", "ShowVopros"). Installed
// while it lives.
#include "RecordingTargets.h"

#include "app/ShellState.h"

// Calls made on the installed LinkTargets port end as text lines in `calls`, in the order they
// arrive, and nothing is passed on to another implementation. The overrides only build their line,
// and Record stores it and then runs the test's onCall. VvodFIO is the one call with an answer,
// which it takes from surnameGiven.
RecordingTargets::RecordingTargets() : port_(this) {}
RecordingTargets::~RecordingTargets() = default;

// The line is stored before onCall runs, so the callback finds it last in `calls`. Targets called
// from within the callback are recorded after it, which keeps the list in call order.
void RecordingTargets::Record(const QString &line) {
  calls.append(line);
  if (onCall) onCall(line);
}

namespace {
// Spells flags as words, so button 2 switched on is recorded as "SetNavButtonEnabled 2 true".
QString Flag(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
}  // namespace

void RecordingTargets::NextMove(int step) { Record(QStringLiteral("NextMove ") + QString::number(step)); }
void RecordingTargets::NextPressed() { Record(QStringLiteral("NextPressed")); }
void RecordingTargets::SetCurrentQuestion() { Record(QStringLiteral("SetCurrentQuestion")); }
void RecordingTargets::SetNavButtonEnabled(int button, bool enabled) {
  Record(QStringLiteral("SetNavButtonEnabled ") + QString::number(button) + QLatin1Char(' ') + Flag(enabled));
}
void RecordingTargets::AcceptAnswer() { Record(QStringLiteral("AcceptAnswer")); }
void RecordingTargets::EndTest() { Record(QStringLiteral("EndTest")); }
void RecordingTargets::RefreshEndPage() { Record(QStringLiteral("RefreshEndPage")); }
void RecordingTargets::ShowVopros() { Record(QStringLiteral("ShowVopros")); }
void RecordingTargets::ShowAllQuestionsPage() { Record(QStringLiteral("ShowAllQuestionsPage")); }
void RecordingTargets::ShowTestWindow() { Record(QStringLiteral("ShowTestWindow")); }
void RecordingTargets::SetQuestionChoiceButtonVisible(bool visible) {
  Record(QStringLiteral("SetQuestionChoiceButtonVisible ") + Flag(visible));
}
void RecordingTargets::ShowResultButton() { Record(QStringLiteral("ShowResultButton")); }
void RecordingTargets::HideKeyPanel() { Record(QStringLiteral("HideKeyPanel")); }
void RecordingTargets::Show1WoprosSOtv() { Record(QStringLiteral("Show1WoprosSOtv")); }
bool RecordingTargets::VvodFIO() {
  Record(QStringLiteral("VvodFIO"));
  // Read after Record, so an onCall that sets surnameGiven on seeing "VvodFIO" decides the answer
  // to this very call.
  return surnameGiven;
}
void RecordingTargets::AddRezultat() { Record(QStringLiteral("AddRezultat")); }
void RecordingTargets::FindAnswersToCheck(const QString &link) { Record(QStringLiteral("FindAnswersToCheck ") + link); }
void RecordingTargets::MarkAnswer(bool correct) { Record(QStringLiteral("MarkAnswer ") + Flag(correct)); }
void RecordingTargets::ShowTablicaRez() { Record(QStringLiteral("ShowTablicaRez")); }
void RecordingTargets::ShowResultsViewer(const QString &ownerForm) {
  // FormMode is not an argument but shell state, read when the call arrives: owner "frmTest" with
  // FormMode 2 gives "ShowResultsViewer frmTest 2".
  Record(QStringLiteral("ShowResultsViewer ") + ownerForm + QLatin1Char(' ') + QString::number(Shell().FormMode));
}
void RecordingTargets::PlaceMainViewForStartPage() { Record(QStringLiteral("PlaceMainViewForStartPage")); }
void RecordingTargets::OpenTestDialog() { Record(QStringLiteral("OpenTestDialog")); }
void RecordingTargets::OpenOutside(const QString &address) { Record(QStringLiteral("OpenOutside ") + address); }
