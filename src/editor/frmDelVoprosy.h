// The delete-by-kind dialog: removes from the open test, in one step, every question of
// the ticked classes (one or several right answers, ordering, matching, typed answer).
#pragma once
#include "controls/SkinnedWindow.h"

class QCheckBox;
class clsTest;
class usrKnopka;

class frmDelVoprosy : public SingleWindow<frmDelVoprosy> {
  Q_OBJECT
 public:
  // The classes of the dialog's check boxes, by box.
  enum QuestionClass { OneRight = 0, SeveralRight = 1, Ordering = 2, Matching = 3, Typed = 4 };
  // The class of `q`: ordering and matching by kind; a choice question with answer 0 only
  // is typed; otherwise one right answer when the marks add up to exactly 1.
  static int ClassOf(const clsTest &q);

  frmDelVoprosy();

  // Shows the dialog modally; returns when it has unloaded.
  static void ShowDialog();

  QCheckBox *Check1(int i) const { return check1_[i]; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }

  // Removes the questions of the ticked classes, reports their number and unloads.
  void kOK_Click();

 private:
  void CheckClicked();

  QCheckBox *check1_[5];
  usrKnopka *kOK_;
  usrKnopka *kNO_;
};
