// What the language switch needs of the windows: applying the new captions, laying the
// editor's labels out again and measuring menu texts. Windows install the real one.
#pragma once
#include "common/Port.h"
#include <QString>

class LanguageWindows {
 public:
  virtual ~LanguageWindows() = default;
  // Puts Txt().NameProgi and Txt().frmForma into the main window's controls: caption,
  // tooltips, the question-kind list (keeping its selection) placed after WrOt, and the
  // five titles of the menu bar in order.
  virtual void ApplyMainWindowTexts() {}
  // frmForma.NewCaption: repaints the main window's caption with `title`.
  virtual void NewCaption(const QString &title) {}
  // In editor state: the row of ticket, question and points labels and lists placed
  // after the new label widths, and the label above the edit box for the edited row.
  virtual void LayoutEditorLabels() {}
  // Paints toolbar button 10 with its picture of the language `lang`.
  virtual void PaintHelpToolButton(int lang) {}
  // Width in pixels of `text` in the font of the main window's menu bar; 0 without
  // windows.
  virtual int ListTextWidth(const QString &text) { return 0; }
};

