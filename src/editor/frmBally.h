// The scores dialog: the ten per-answer points of the shown question of a psychological
// test with point sums, stored into the editor's rows and the question on Accept.
#pragma once
#include <QList>
#include <QStringList>
#include <functional>

#include "controls/SkinnedWindow.h"

class QLineEdit;
class usrKnopka;

class frmBally : public SingleWindow<frmBally> {
  Q_OBJECT
 public:
  // Loads the rows' points; FormMode names the row to preselect (0 to 9) or -1.
  frmBally();

  // Shows the dialog modally; `stored` is called with the ten boxes' texts after Accept
  // stored the points.
  static void ShowDialog(const std::function<void(const QStringList &boxes)> &stored);

  QLineEdit *Box(int i) const { return txtNomer_.value(i); }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }
  // Accept: every box's number into the rows and the question.
  void kOK_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *e) override;

 private:
  QList<QLineEdit *> txtNomer_;
  usrKnopka *kOK_;
  usrKnopka *kNO_;
  int preselect_;
  int enterDown_ = 0;  // 13 after Enter went down in a box
  std::function<void(const QStringList &boxes)> stored_;
};
