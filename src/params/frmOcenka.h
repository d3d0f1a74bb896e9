// The grade threshold editor: how many grades (1 to 26) and from which percentage each
// starts, edited on the lines of a grades page and handed back to it on OK.
#pragma once
#include <vector>

#include "params/GradeListEditor.h"

class frmOcenka : public GradeListEditor {
  Q_OBJECT
 public:
  explicit frmOcenka(Param3 &page);
  // Shows the editor modally over the lines of `page`.
  static void ShowDialog(Param3 &page);

  QListWidget *lstOcenka() const { return list_; }
  QLineEdit *txtOcenka() const { return box_; }

  void kPlus_Click() override;
  void kMinus_Click() override;
  void kOK_Click() override;

 protected:
  // lstOcenka_Click and txtOcenka_Change.
  void RowClick(int index) override;
  void BoxChange() override;

 private:
  QString Line(int i) const;
  void Rebuild();

  std::vector<int> percent_;
};
