// What the one-line input dialog does in other parts of the program before they exist:
// renaming a pupil of a results file, coding text into references, the parameters page.
#pragma once
#include <QString>

class VvodSteps {
 public:
  virtual ~VvodSteps() = default;
  // The surname selected in frmChangeRezultat.List1, and frmChangeRezultat.ZamenaFIO.
  virtual QString SelectedPupil();
  virtual void ZamenaFIO(const QString &surname);
  // The selected text of the box that the coding command works on, and TextTagM.TextTag.
  virtual QString TextToEncode();
  virtual void TextTag(const QString &text);
  // StranicaParam := 0, so that frmParam opens at its first page.
  virtual void SetFirstParamPage();
};

// The steps in use; never null.
VvodSteps &Vvod();
// Installs `steps` (not owned); null restores the defaults.
void SetVvod(VvodSteps *steps);
