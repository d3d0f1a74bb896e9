// The outcome texts editor of a psychological test: one outcome text at a time and, for a
// test that adds up points, its threshold, edited on copies that only Accept writes back.
#pragma once
#include <QList>
#include <QStringList>
#include <vector>

#include "controls/SkinnedDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class usrKnopka;
class usrMenu;
class usrMyWeb;

class frmEditRez : public SingleDialog<frmEditRez> {
  Q_OBJECT
 public:
  // Installs the parameters windows' commands that reach this window.
  static void Install();
  // Disables the main window and shows the editor modeless over it at outcome FormMode.
  static void Open();

  explicit frmEditRez(QWidget *owner);
  ~frmEditRez() override;

  // Mode 0 redraws the preview; any other mode switches between editing and preview.
  void Prosmotr(int mode);
  void kOK_Click();
  // Cut (0), copy (1), paste (2) or preview (3), as a release over the tool does.
  void ToolPressed(int tool);
  // Replaces the text box's selection by `text`, the caret `back` characters before its
  // end, the focus on the box.
  void InsertSnippet(const QString &text, int back);

  bool PreviewShown() const { return preview_; }
  // The outcome shown, from 1.
  int Shown() const { return current_; }
  QComboBox *SelNomer() const { return selNomer_; }
  QPlainTextEdit *txtText() const { return txtText_; }
  QLineEdit *txtSummaBallov() const { return txtSummaBallov_; }
  QLabel *lblRezultat() const { return lblRezultat_; }
  QLabel *lblSummaBallov() const { return lblSummaBallov_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }
  usrMenu *Menu() const { return usrMenu_; }
  usrMyWeb *Web() const { return usrMyWeb1_; }
  SurfaceWidget *Tool(int i) const { return picToolK_.value(i); }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *e) override;
  bool QueryUnload() override;
  void resizeEvent(QResizeEvent *e) override;

 private:
  void Load();
  void SelNomer_Click(int index);
  void ShowCopies();
  void PaintTool(int i, int look);
  void SetToolEnabled(int i, bool on);
  // Handles a window key; true when it was one.
  bool WindowKey(QKeyEvent *e);
  void FocusEdit();

  std::vector<QString> texts_;
  std::vector<int> thresholds_;
  int count_ = 0;
  int current_ = 0;
  bool loading_ = false;
  bool closing_ = false;
  bool toolPressed_ = false;
  bool preview_ = false;
  usrMenu *usrMenu_ = nullptr;
  QLabel *lblRezultat_ = nullptr;
  QComboBox *selNomer_ = nullptr;
  QLabel *lblSummaBallov_ = nullptr;
  QLineEdit *txtSummaBallov_ = nullptr;
  SurfaceWidget *picToolBox_ = nullptr;
  QList<SurfaceWidget *> picToolK_;
  QPlainTextEdit *txtText_ = nullptr;
  usrMyWeb *usrMyWeb1_ = nullptr;
  usrKnopka *kOK_ = nullptr, *kNO_ = nullptr;
  class Boxes;
  Boxes *boxes_ = nullptr;
};
