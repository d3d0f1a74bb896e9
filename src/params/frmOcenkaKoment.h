// The grade comments editor: one text per grade, edited on a copy of the working comment
// set and written back on OK, after which the grades page shows them.
#pragma once
#include <QStringList>

#include "controls/SkinnedWindow.h"

class QLabel;
class QLineEdit;
class QListWidget;
class Param3;
class usrKnopka;

class frmOcenkaKoment : public SkinnedWindow {
  Q_OBJECT
 public:
  explicit frmOcenkaKoment(Param3 &page);
  static void ShowDialog(Param3 &page);

  QListWidget *listComOcenka() const { return list_; }
  QLineEdit *txtComment() const { return txtComment_; }
  QLabel *Label1() const { return label1_; }
  usrKnopka *kPlus() const { return kPlus_; }
  usrKnopka *kMinus() const { return kMinus_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }

  void listComOcenka_Click(int index);
  void kPlus_Click();
  void kMinus_Click();
  void kOK_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void EscapePressed() override {}

 private:
  QString Line(int i) const;
  void txtComment_Change();

  Param3 &page_;
  // Removing a line keeps its text here; adding grows or cuts the list to the new size.
  QStringList comments_;
  int n_ = -1;
  int selected_ = -1;
  bool updating_ = false;
  QListWidget *list_;
  QLabel *label1_;
  QLineEdit *txtComment_;
  usrKnopka *kPlus_, *kMinus_, *kOK_, *kNO_;
};
