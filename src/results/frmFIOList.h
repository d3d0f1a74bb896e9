// The pick list of the pupils listed in the chosen results file: a surname box over the
// list of placeholder rows, Accept and Cancel; the surname is checked before it is taken.
#pragma once
#include "controls/SkinnedDialog.h"

class QLineEdit;
class QListWidget;
class usrKnopka;

class frmFIOList : public SingleDialog<frmFIOList> {
  Q_OBJECT
 public:
  // Loads the list for the results file just read: FormMode 0 in, -1 out on Accept.
  frmFIOList();

  static void ShowDialog();

  QLineEdit *txtFIO() const { return txt_; }
  QListWidget *lstFIO() const { return list_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }
  void kOK_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *e) override;

 private:
  QLineEdit *txt_;
  QListWidget *list_;
  usrKnopka *kOK_;
  usrKnopka *kNO_;
};
