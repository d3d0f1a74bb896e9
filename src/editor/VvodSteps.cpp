// What the one-line input dialog does in other parts of the program before they exist:
// renaming a pupil of a results file, coding text into references, the parameters page.
#include "editor/VvodSteps.h"

#include "model/TextTagM.h"

namespace {
VvodSteps g_default;
VvodSteps *g_current = &g_default;
}  // namespace

QString VvodSteps::SelectedPupil() { return QString(); }
void VvodSteps::ZamenaFIO(const QString &) {}
QString VvodSteps::TextToEncode() { return QString(); }
void VvodSteps::TextTag(const QString &text) { TextTagM::TextTag(text); }
void VvodSteps::SetFirstParamPage() {}

VvodSteps &Vvod() { return *g_current; }
void SetVvod(VvodSteps *steps) { g_current = steps ? steps : &g_default; }
