// The print options dialog: which questions of the open test the printable page holds
// (all, N from question M on, or one ticket), in what order and with which answers.
#pragma once
#include "controls/SkinnedWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class usrCheck;
class usrKnopka;

class frmPrint : public SingleWindow<frmPrint> {
  Q_OBJECT
 public:
  frmPrint();

  // Shows the dialog modally; OK leaves the choices in PrintParam and FormMode 1, any way
  // of cancelling leaves both as they were.
  static void ShowDialog();

  QLabel *lblVsegoVoprosov() const { return lblVsegoVoprosov_; }
  QComboBox *selKWpr() const { return selKWpr_; }
  QLineEdit *txtKWpr() const { return txtKWpr_; }
  QComboBox *SelNmBilet() const { return selNmBilet_; }
  QLabel *lblSKakogoVoprosa() const { return lblSKakogoVoprosa_; }
  QLineEdit *txtSKakogoVoprosa() const { return txtSKakogoVoprosa_; }
  usrCheck *chNaugad() const { return chNaugad_; }
  usrCheck *chTolkoPravOtvet() const { return chTolkoPravOtvet_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }

  // Stores the choices and unloads, or with item 1 and a count or start outside the test
  // puts the focus on the count box and stays open.
  void kOK_Click();

 private:
  void selKWpr_Click();

  QLabel *lblVsegoVoprosov_;
  QComboBox *selKWpr_;
  QLineEdit *txtKWpr_;
  QComboBox *selNmBilet_;
  QLabel *lblSKakogoVoprosa_;
  QLineEdit *txtSKakogoVoprosa_;
  usrCheck *chNaugad_;
  usrCheck *chTolkoPravOtvet_;
  usrKnopka *kOK_;
  usrKnopka *kNO_;
};
