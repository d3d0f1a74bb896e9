// The grade threshold editor: how many grades (1 to 26) and from which percentage each
// starts, edited on the lines of a grades page and handed back to it on OK.
#pragma once
#include <vector>

#include "controls/SkinnedWindow.h"

class QLabel;
class QLineEdit;
class QListWidget;
class Param3;
class usrKnopka;

class frmOcenka : public SkinnedWindow {
  Q_OBJECT
 public:
  explicit frmOcenka(Param3 &page);
  // Shows the editor modally over the lines of `page`.
  static void ShowDialog(Param3 &page);

  QListWidget *lstOcenka() const { return lstOcenka_; }
  QLineEdit *txtOcenka() const { return txtOcenka_; }
  QLabel *Label1() const { return label1_; }
  usrKnopka *kPlus() const { return kPlus_; }
  usrKnopka *kMinus() const { return kMinus_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }

  void lstOcenka_Click(int index);
  void kPlus_Click();
  void kMinus_Click();
  void kOK_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // The window has no key for closing.
  void EscapePressed() override {}

 private:
  QString Line(int i) const;
  void Rebuild();
  void txtOcenka_Change();

  Param3 &page_;
  std::vector<int> percent_;
  int n_ = -1;
  int selected_ = -1;
  bool updating_ = false;
  QListWidget *lstOcenka_;
  QLabel *label1_;
  QLineEdit *txtOcenka_;
  usrKnopka *kPlus_, *kMinus_, *kOK_, *kNO_;
};
