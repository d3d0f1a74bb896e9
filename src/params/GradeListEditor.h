// The frame the grade threshold and grade comment editors share: the list of grades with
// "+" and "-", the chosen line's box under its label, Accept and Close, and Up and Down
// in the box moving along the list.
#pragma once
#include <QRect>
#include <QSize>
#include <QString>

#include "controls/SkinnedWindow.h"

class QLabel;
class QLineEdit;
class QListWidget;
class Param3;
class usrKnopka;

class GradeListEditor : public SkinnedWindow {
  Q_OBJECT
 public:
  // Where the frame's controls stand; a box of `boxDigits` > 0 takes that many digits only.
  struct Layout {
    QString name, caption, listName, boxName;
    QSize size;
    QRect list;
    int plusMinusY;
    QRect label;  // its height is the label's own
    QRect box;
    int boxDigits;
    QPoint okAt;
    // The first line whose box can be edited; Up stops there.
    int firstEditable;
  };

  QLabel *Label1() const { return label1_; }
  usrKnopka *kPlus() const { return kPlus_; }
  usrKnopka *kMinus() const { return kMinus_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }

  virtual void kPlus_Click() = 0;
  virtual void kMinus_Click() = 0;
  virtual void kOK_Click() = 0;

 protected:
  GradeListEditor(Param3 &page, const Layout &layout);
  // The click on line `index` of the list, and a change of the box's text.
  virtual void RowClick(int index) = 0;
  virtual void BoxChange() = 0;

  bool eventFilter(QObject *watched, QEvent *event) override;
  // The window has no key for closing.
  void EscapePressed() override {}

  Param3 &page_;
  // The last line's index (-1 with none) and the chosen line's.
  int n_ = -1;
  int selected_ = -1;
  bool updating_ = false;
  QListWidget *list_;
  QLabel *label1_;
  QLineEdit *box_;
  usrKnopka *kPlus_, *kMinus_, *kOK_, *kNO_;

 private:
  int firstEditable_;
};
