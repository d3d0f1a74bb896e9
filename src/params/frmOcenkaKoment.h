// The grade comments editor: one text per grade, edited on a copy of the working comment
// set and written back on OK, after which the grades page shows them.
#pragma once
#include <QStringList>

#include "params/GradeListEditor.h"

class frmOcenkaKoment : public GradeListEditor {
  Q_OBJECT
 public:
  explicit frmOcenkaKoment(Param3 &page);
  static void ShowDialog(Param3 &page);

  QListWidget *listComOcenka() const { return list_; }
  QLineEdit *txtComment() const { return box_; }

  void kPlus_Click() override;
  void kMinus_Click() override;
  void kOK_Click() override;

 protected:
  // listComOcenka_Click and txtComment_Change.
  void RowClick(int index) override;
  void BoxChange() override;

 private:
  QString Line(int i) const;

  // Removing a line keeps its text here; adding grows or cuts the list to the new size.
  QStringList comments_;
};
