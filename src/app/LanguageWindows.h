// What the language switch needs of the windows: applying the new captions, laying the
// editor's labels out again and measuring menu texts. Windows install the real one.
#pragma once
#include <QString>

#include "common/Port.h"

class NoLanguageWindows;

class LanguageWindows {
 public:
  using StandIn = NoLanguageWindows;
  virtual ~LanguageWindows() = default;
  // Puts Txt().NameProgi and Txt().frmForma into the main window's controls: caption,
  // tooltips, the question-kind list (keeping its selection) placed after WrOt, and the
  // five titles of the menu bar in order.
  virtual void ApplyMainWindowTexts() = 0;
  // frmForma.NewCaption: repaints the main window's caption with `title`.
  virtual void NewCaption(const QString &title) = 0;
  // In editor state: the row of ticket, question and points labels and lists placed
  // after the new label widths, and the label above the edit box for the edited row.
  virtual void LayoutEditorLabels() = 0;
  // Paints toolbar button 10 with its picture of the language `lang`.
  virtual void PaintHelpToolButton(int lang) = 0;
  // Width in pixels of `text` in the font of the main window's menu bar; 0 without
  // windows.
  virtual int ListTextWidth(const QString &text) = 0;
};

// The stand-in while no LanguageWindows is installed: shows nothing, measures 0.
class NoLanguageWindows : public LanguageWindows, public PortStandIn {
 public:
  void ApplyMainWindowTexts() override {}
  void NewCaption(const QString &title) override {}
  void LayoutEditorLabels() override {}
  void PaintHelpToolButton(int lang) override {}
  int ListTextWidth(const QString &text) override { return 0; }
};
