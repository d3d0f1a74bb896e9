// The results viewer window: a results table, a new table, the wrong answers of a run, the
// pupil's answer sheet, the printable or the whole test, with the results menu.
#pragma once
#include <QPointer>
#include <QStringList>
#include <optional>

#include "app/ResultsViewer.h"
#include "controls/SkinnedWindow.h"

class QComboBox;
class QLabel;
class usrMenu;
class usrMyWeb;

class frmRezultat : public SkinnedWindow, public ResultsViewer {
  Q_OBJECT
 public:
  // Installs the viewer's commands for the menus and the links (one instance lives with
  // the program).
  static void Install();
  // Opens the viewer in Shell().FormMode, modeless over the disabled window `ownerForm`
  // ("frmTest" or the main window); an open viewer is closed first.
  static void Open(const QString &ownerForm);
  // The open viewer, or null.
  static frmRezultat *Current();

  // Disables item 0, enables items 1 to 7 of the results menu and allows copying.
  void MenuEnabled();
  void MiniNameRezultat() override;
  void ShowRezultat() override;
  int Mode() override { return nRaznoe; }

  int nRaznoe = 0;
  usrMyWeb *Web() const { return web_; }
  usrMenu *MenuBar() const { return menu_; }
  QComboBox *SelNmWpr() const { return selNmWpr_; }
  QLabel *lblNmWpr() const { return lblNmWpr_; }
  // The caption the window shows now.
  QString CaptionText() const;

 protected:
  bool QueryUnload() override;
  void EscapePressed() override;
  void resizeEvent(QResizeEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;

 private:
  explicit frmRezultat(QWidget *owner);
  void Load();
  void FillWrongAnswers();
  void SelNmWprClick();
  void RunIfEnabled(int item);
  // Closing with unsaved changes of the table: save, discard or stay; true to close.
  bool AskSaveChanges();

  usrMenu *menu_;
  usrMyWeb *web_;
  QComboBox *selNmWpr_;
  QLabel *lblNmWpr_;
  bool closing_ = false;
  // Given back when the window closes, not when it is deleted later: the next viewer
  // may be open by then.
  std::optional<ScopedPort<ResultsViewer>> port_;
};
