// What the one-line input dialog does in other parts of the program: renaming a pupil of
// a results file, coding text into references, the parameters page.
#pragma once
#include "common/Port.h"
#include <QString>

class VvodSteps {
 public:
  virtual ~VvodSteps() = default;
  // The surname selected in frmChangeRezultat.List1, and frmChangeRezultat.ZamenaFIO.
  virtual QString SelectedPupil() { return QString(); }
  virtual void ZamenaFIO(const QString &surname) {}
  // The selected text of the box that the coding command works on, and TextTagM.TextTag.
  virtual QString TextToEncode() { return QString(); }
  virtual void TextTag(const QString &text) {}
  // StranicaParam := 0, so that frmParam opens at its first page.
  virtual void SetFirstParamPage() {}
};

