// The main window: caption with close and minimise boxes, menu bar, toolbar, the web
// view of the pages and the start-up note; it starts the program and asks before closing.
#pragma once
#include <QList>

#include "app/LanguageWindows.h"
#include "controls/SkinnedWindow.h"

class AppTimer;
class CaptionButton;
class frmFormaEditor;
class SurfaceWidget;
class usrKnopka;
class usrMenu;
class usrWeb;

class frmForma : public SkinnedWindow, public LanguageWindows {
  Q_OBJECT
 public:
  frmForma();
  ~frmForma() override;

  // Form_Load: the first phase of the start-up; false when the program must end.
  bool Load();

  // Paints the caption with `title`, cut short before the minimise box.
  void NewCaption(const QString &title) override;
  void ApplyMainWindowTexts() override;
  void PaintHelpToolButton(int lang) override;
  void LayoutEditorLabels() override;
  int ListTextWidth(const QString &text) override;

  usrMenu *Menu() const { return usrMenu1_; }
  usrWeb *Web() const { return usrWeb1_; }
  frmFormaEditor *Editor() const { return editor_; }
  SurfaceWidget *Info() const { return picInfo_; }
  CaptionButton *MiniBox() const { return picMini_; }
  usrKnopka *Rezultat() const { return kRezultat_; }
  SurfaceWidget *ToolButton(int i) const { return picToolK_.value(i); }
  AppTimer *StartTimer() const { return tmrStart_; }
  QString Title() const { return title_; }

  // The end of the session (a signal, the session manager's request to save) closes the
  // program as the close box does, after the windows in front of this one, the topmost
  // first, each through its own close path. False when one of them or this one stays.
  bool SessionEnds();

  // Layout of the window over a screen of `screen` pixels whose top left is `origin`:
  // pixels of the content width C, the web view, the note and the caption boxes.
  void LayOut(const QSize &screen, const QPoint &origin = QPoint());
  // Prints the start-up note on picInfo.
  void ShowStartNote();
  // Paints toolbar button i with the strip cell that starts at x.
  void PaintToolButton(int i, int x);
  // Toolbar button i enabled with its normal look, or disabled with its disabled look.
  void SetToolButtonEnabled(int i, bool on);

 protected:
  bool QueryUnload() override;
  void EscapePressed() override {}
  void PlaceCaptionBoxes() override;
  void resizeEvent(QResizeEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  bool event(QEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *e) override;

 private:
  void StartTimerFired();
  // Paints toolbar button k pressed or in its normal look.
  void PaintToolButtonState(int k, bool pressed);

  CaptionButton *picMini_;
  usrMenu *usrMenu1_;
  usrWeb *usrWeb1_;
  SurfaceWidget *picInfo_;
  SurfaceWidget *picToolBox_;
  QList<SurfaceWidget *> picToolK_;
  usrKnopka *kRezultat_;
  frmFormaEditor *editor_;
  AppTimer *tmrStart_;
  QString title_;
  bool loaded_ = false;
  bool sessionEnding_ = false;
};
