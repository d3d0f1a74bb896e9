// What the one-line input dialog does in other parts of the program: renaming a pupil of
// a results file, coding text into references, the parameters page.
#pragma once
#include <QString>

#include "common/Port.h"

class NoVvodSteps;

class VvodSteps {
 public:
  using StandIn = NoVvodSteps;
  virtual ~VvodSteps() = default;
  // The surname selected in frmChangeRezultat.List1, and frmChangeRezultat.ZamenaFIO.
  virtual QString SelectedPupil() = 0;
  virtual void ZamenaFIO(const QString &surname) = 0;
  // The selected text of the box that the coding command works on, and TextTagM.TextTag.
  virtual QString TextToEncode() = 0;
  virtual void TextTag(const QString &text) = 0;
  // StranicaParam := 0, so that frmParam opens at its first page.
  virtual void SetFirstParamPage() = 0;
};

// The stand-in while no VvodSteps is installed: runs nothing and answers with empty texts.
class NoVvodSteps : public VvodSteps, public PortStandIn {
 public:
  QString SelectedPupil() override { return QString(); }
  void ZamenaFIO(const QString &surname) override {}
  QString TextToEncode() override { return QString(); }
  void TextTag(const QString &text) override {}
  void SetFirstParamPage() override {}
};
