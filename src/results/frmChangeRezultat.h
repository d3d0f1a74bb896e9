// The header dialog of a results file: school, class, teacher, test name, password and
// protection, for a new results file (mode 0) or the open one with its pupils to rename
// or remove (mode 1).
#pragma once
#include <QStringList>

#include "controls/SkinnedDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class usrCheck;
class usrKnopka;

class frmChangeRezultat : public SingleDialog<frmChangeRezultat> {
  Q_OBJECT
 public:
  // Loads the dialog in Shell().FormMode (0 new file, 1 the open file).
  frmChangeRezultat();
  // Shows the dialog modally. FormMode on return: mode 0 gives 1 after Accept, 0 after
  // Cancel; mode 1 keeps 1, or -5 after a rename.
  static void ShowDialog();

  // The input dialog's rename: the selected pupil gets `surname`, unless it is empty,
  // holds "<" or ">" or is another pupil's, which a message refuses.
  void ZamenaFIO(const QString &surname);
  // The surname selected in List1, empty when none is.
  QString SelectedPupil();

  QLineEdit *Field(int i) const { return text_[i]; }
  QComboBox *Combo1() const { return combo_; }
  usrCheck *chNoOpenBezPW() const { return check_; }
  QListWidget *List1() const { return list1_; }
  const QStringList &List2() const { return list2_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }
  usrKnopka *kChange() const { return kChange_; }
  usrKnopka *kDel() const { return kDel_; }
  int Mode() const { return mode_; }

  void kOK_Click();
  void kChange_Click();
  void kDel_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // The dialog handles no keys of its own: Esc would throw away what was typed.
  void EscapePressed() override {}

 private:
  void FillList1(int select);
  // The surname the pupil's typed-answer record holds: the one its check link spells.
  static QString RecordName(const QString &row);
  void RenameLinks();

  int mode_;
  QLineEdit *text_[5];
  QLabel *label_[5];
  QComboBox *combo_;
  usrCheck *check_;
  QWidget *frame_;
  QListWidget *list1_;
  QStringList list2_;
  QStringList deleted_;  // record names of the pupils removed, marked at Accept
  usrKnopka *kChange_, *kDel_, *kOK_, *kNO_;
  bool renamed_ = false;
};
