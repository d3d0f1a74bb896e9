// The fast-load window for questions: questions with their answers typed or pasted as
// marked-up text, or the whole test edited as text, loaded into the open test on Accept.
#pragma once
#include <QList>

#include "editor/FastLoadWindow.h"

class SurfaceWidget;
class usrCheck;

class frmLoadVopros : public FastLoadWindow {
  Q_OBJECT
 public:
  // Opens the window in FormMode (0 an empty text, 1 the whole test as text), or brings
  // the open one forward.
  static void Open();
  // The open window, or null.
  static frmLoadVopros *Current();

  explicit frmLoadVopros(QWidget *owner = nullptr);

  // Item `item` of menu record 6.
  void MyMenuPressLoadVopros(int item) { MenuPress(item); }
  void kOK_Click() override;
  FastLoadFields Fields() const override;

  int Mode() const { return mode_; }
  usrCheck *chBezReshotki() const { return chBezReshotki_; }
  QLabel *lblBezReshotki() const { return lblBezReshotki_; }
  QComboBox *selKolOtv() const { return selKolOtv_; }
  SurfaceWidget *Tool(int k) const { return picToolK_.value(k); }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void Load();
  void PaintTool(int k, bool pressed);
  // The text holds the whole test and is loaded from its first question.
  bool WholeTest() const;

  int mode_;
  // The text as Accept found it, for the import.
  QString accepted_;
  bool toolPressed_ = false;
  SurfaceWidget *picToolBox_ = nullptr;
  QList<SurfaceWidget *> picToolK_;
  usrCheck *chBezReshotki_ = nullptr;
  QLabel *lblBezReshotki_ = nullptr;
  QComboBox *selKolOtv_ = nullptr;
};
