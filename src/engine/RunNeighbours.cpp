// What a test run calls in the page builders, the results, the editor and the main
// window, behind one interface until those land; the default shows nothing.
#include "engine/RunNeighbours.h"

namespace {
RunNeighbours g_default;
RunNeighbours *g_current = &g_default;
}  // namespace

QString RunNeighbours::PagePrologue() { return QString(); }
QString RunNeighbours::QuestionPageHead() { return QString(); }
QString RunNeighbours::CheckImgSizeAttrs() { return QString(); }
void RunNeighbours::ShowText(int, const QString &) {}
void RunNeighbours::ShowVyborBileta() {}
void RunNeighbours::ShowVyborVoprosa() {}
void RunNeighbours::Show1WoprosSOtv() {}
QString RunNeighbours::LetterCoding(const QString &text) { return text; }
QString RunNeighbours::MediaPlayers(const QString &text, const QString &) { return text; }
bool RunNeighbours::VvodFIO() { return false; }
void RunNeighbours::ClearResultsList() {}
void RunNeighbours::ClearSurname() {}
void RunNeighbours::StartTypedAnswerRecord() {}
QString RunNeighbours::ShowItogTesta() { return QString(); }
QString RunNeighbours::AutoSaveRez() { return QString(); }
void RunNeighbours::AddRezultat() {}
void RunNeighbours::SetResultTexts(const QString &, const QString &, const QString &) {}
void RunNeighbours::SetProcentText(const QString &) {}
void RunNeighbours::SelectEditQuestion() {}
void RunNeighbours::ShowParametersDialog() {}
void RunNeighbours::SetMainWindowEnabled(bool) {}
void RunNeighbours::SetMainNavButton(int, bool) {}
void RunNeighbours::SetMainListButtonVisible(bool) {}

RunNeighbours &Neighbours() { return *g_current; }
void SetNeighbours(RunNeighbours *n) { g_current = n ? n : &g_default; }
