// What the two fast-load windows share: the menu bar with the fast-load menu, the start
// question list, the text box with its markup keys and edit context menu, Accept and Close,
// and every way of closing, which gives the main window back.
#pragma once
#include <QString>

#include "app/EditorWindow.h"
#include "controls/PlainTextBox.h"
#include "controls/SkinnedWindow.h"

class QComboBox;
class QLabel;
class usrKnopka;
class usrMenu;

class FastLoadWindow : public SkinnedWindow {
  Q_OBJECT
 public:
  // The open fast-load window, or null.
  static FastLoadWindow *Current();
  // Shows `w` modeless over the main window, which takes no input until it closes.
  static void Open(FastLoadWindow *w);

  ~FastLoadWindow() override;

  // Item `item` of the fast-load menu (record 6) on this window's text box.
  void MenuPress(int item);
  // Loads the text; each window has its own loading.
  virtual void kOK_Click() = 0;
  // The fields that the fast-load import reads.
  virtual FastLoadFields Fields() const { return {}; }

  // "frmLoadVopros.txtText" or "frmLoadOtvety.txtText".
  QString BoxName() const { return objectName() + QStringLiteral(".txtText"); }
  // The text of the box with CR LF line ends, every character as typed.
  QString Text() const;
  // Replaces the selection of the box by `text`, the caret `back` characters before its
  // end, the focus on the box; `select` leaves the inserted text selected instead.
  void Insert(const QString &text, int back = 0, bool select = false);
  QString SelectedText() const;
  bool HasSelection() const;
  // The start question chosen in SelNomer (leading-number rule).
  int StartNumber() const;

  // The title painted on the caption bar.
  const QString &Title() const { return title_; }
  PlainTextBox *txtText() const { return txtText_; }
  QComboBox *SelNomer() const { return selNomer_; }
  QLabel *Label1() const { return label1_; }
  QLabel *Label2() const { return label2_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }
  usrMenu *Menu() const { return usrMenu_; }

 protected:
  // `formName` names the window; `ownerKind` its menu bar; the text box at `boxTop`, the
  // buttons at `buttonsTop`.
  FastLoadWindow(QWidget *owner, const QString &formName, int ownerKind, int height, int boxTop, int buttonsTop);

  // The common part of opening: ActiveFormName, title (Test menu item `titleItem`), menu
  // bar, captions, the start list filled and set to question `start`.
  void LoadCommon(int titleItem, int start);
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *e) override;
  bool QueryUnload() override;
  // Whether item `item` of the menu acts in this window.
  virtual bool HasMenuItem(int item) const { return true; }

 private:
  class Boxes;
  // Handles a window key; true when it was one.
  bool WindowKey(QKeyEvent *e);
  void OpenContextMenu(const QPoint &global);

  int ownerKind_;
  QString title_;
  bool closing_ = false;
  usrMenu *usrMenu_ = nullptr;
  QLabel *label1_ = nullptr;
  QLabel *label2_ = nullptr;
  QComboBox *selNomer_ = nullptr;
  PlainTextBox *txtText_ = nullptr;
  usrKnopka *kOK_ = nullptr, *kNO_ = nullptr;
  Boxes *boxes_ = nullptr;
};
