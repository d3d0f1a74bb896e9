// The collection's second page: institution, subject, title, passwords, question order
// with the randomness index, time limit, obligatory saving, hidden result, text display.
#pragma once
#include <QWidget>

#include "params/ParamControls.h"

class QComboBox;
class QLabel;
class QLineEdit;
class SbornikHost;
class usrCheck;

class ParamSbornik2 : public QWidget {
  Q_OBJECT
 public:
  ParamSbornik2(SbornikHost &host, QWidget *parent);

  void Load();
  void AddPredmety(const QString &s);
  // 1 passed, 0 refused (page brought forward, the control focused; no message).
  int Proverka();
  void FocusParam(const QString &key);
  void NewParametry();

  QComboBox *selTypShkoly() const { return selTypShkoly_; }
  QComboBox *selPredmet() const { return selPredmet_; }
  QLineEdit *NameT() const { return nameT_; }
  QLineEdit *TPW() const { return tpw_; }
  usrCheck *Naugad() const { return naugad_; }
  usrCheck *chIndex() const { return chIndex_; }
  QLineEdit *tChasy() const { return tChasy_; }
  QLineEdit *txtMinuty() const { return txtMinuty_; }
  usrCheck *chObSaveRez() const { return chObSaveRez_; }
  usrCheck *chParolDostupa() const { return chParolDostupa_; }
  QLineEdit *TPW2() const { return tpw2_; }
  QComboBox *selKodeText() const { return selKodeText_; }
  usrCheck *chPeresdacha() const { return chPeresdacha_; }
  usrCheck *chNoShowRez() const { return chNoShowRez_; }

 private:
  int Refuse(const QString &key);
  ParamControls::RunFields RunFields() const;

  SbornikHost &host_;
  QLabel *lblTypShkoly_, *lblPredmet_, *lblNameTest_, *lblVvodParol_, *lblTimer_;
  QComboBox *selTypShkoly_, *selPredmet_, *selKodeText_;
  QLineEdit *nameT_, *tpw_, *tChasy_, *txtMinuty_, *tpw2_;
  usrCheck *naugad_, *chIndex_, *chObSaveRez_, *chParolDostupa_, *chPeresdacha_, *chNoShowRez_;
};
