// The first page of the test parameters: type, institution, subject, title, edit
// password, how many questions are asked, tickets, outcomes and author.
#pragma once
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class ParamHost;
class Param2;

class Param1 : public QWidget {
  Q_OBJECT
 public:
  Param1(ParamHost &host, QWidget *parent);
  // Page 2, whose training-only options follow the chosen type.
  void SetPage2(Param2 *page) { page2_ = page; }

  void Load();
  // 1 valid; 0 a field was refused (page brought forward, field focused, message shown).
  int Proverka();
  void NewParametry();
  void FocusParam(const QString &caption);
  void Sbros();
  void AddPredmety(const QString &s);
  // 0 training, 1 psychological by points, 2 psychological by letters.
  int ListTypTesta() const;

  QComboBox *selTypTesta() const { return selTypTesta_; }
  QComboBox *selTypShkoly() const { return selTypShkoly_; }
  QComboBox *selPredmet() const { return selPredmet_; }
  QLineEdit *NameT() const { return nameT_; }
  QLineEdit *TPW() const { return tpw_; }
  QLineEdit *txtVsegoWpr() const { return txtVsegoWpr_; }
  QComboBox *selKWpr() const { return selKWpr_; }
  QLineEdit *txtKWpr() const { return txtKWpr_; }
  QComboBox *selVyborBileta() const { return selVyborBileta_; }
  QLineEdit *txtKRezultat() const { return txtKRezultat_; }
  QComboBox *selKolRezultat() const { return selKolRezultat_; }
  QLineEdit *txtSostavitelTesta() const { return txtSostavitel_; }
  QLabel *lblKolRezultat() const { return label5_; }

 private:
  void selTypTesta_Click();
  void selKWpr_Click();
  int Refuse(QWidget *field, const QString &name);

  ParamHost &host_;
  Param2 *page2_ = nullptr;
  QLabel *label6_, *lblTypShkoly_, *lblPredmet_, *lblNameTest_, *lblVvodParol_, *lblVsegoVoprosov_, *label5_, *label1_;
  QComboBox *selTypTesta_, *selTypShkoly_, *selPredmet_, *selKWpr_, *selVyborBileta_, *selKolRezultat_;
  QLineEdit *nameT_, *tpw_, *txtVsegoWpr_, *txtKWpr_, *txtKRezultat_, *txtSostavitel_;
  // The count mode last chosen per test type; only the training entry is ever written.
  std::array<int, 3> countMode_{};
};
