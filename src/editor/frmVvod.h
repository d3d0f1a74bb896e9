// The one-line input dialog: passwords, the pupil's surname, a pupil's new name, the
// randomness index, the ticket count and text to code, its purpose given by FormMode.
#pragma once
#include <QString>

#include "controls/SkinnedWindow.h"

class QLineEdit;
class usrKnopka;

class frmVvod : public SingleWindow<frmVvod> {
  Q_OBJECT
 public:
  // Loads the dialog for the purpose in FormMode: title, pre-filled text, masking.
  frmVvod();

  // Shows the dialog modally for the purpose in FormMode; returns when it has unloaded.
  // An empty edit, results-file or answer-sheet password is not asked for.
  static void ShowDialog();

  QLineEdit *TPW() const { return tpw_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }
  int Mode() const { return mode_; }
  const QString &Title() const { return title_; }
  bool IsUnloaded() const { return unloaded_; }

  void kOK_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *e) override;

 private:
  void TPW_Change();
  void PasswordCheck();
  // What a right password of `mode` does: lowers FormMode, or changes the test.
  static void PasswordAccepted(int mode);
  // After the right edit password: the open test in the editor, or the collection to its
  // dialog (FormMode 1).
  static void ChangeTest();
  void Close();

  int mode_;
  QString title_;
  QLineEdit *tpw_;
  usrKnopka *kOK_;
  usrKnopka *kNO_;
  bool unloaded_ = false;
};
