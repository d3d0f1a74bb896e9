// The second page of the test parameters: question order, randomness index, time limit,
// obligatory saving, access password and retakes, help after wrong answers, display coding.
#pragma once
#include <QWidget>

#include "params/ParamControls.h"

class QComboBox;
class QLabel;
class QLineEdit;
class ParamHost;
class usrCheck;

class Param2 : public QWidget {
  Q_OBJECT
 public:
  Param2(ParamHost &host, QWidget *parent);

  void Load();
  // 1 valid; 0 refused (page brought forward, the box focused; no message).
  int Proverka();
  void NewParametry();
  void FocusParam(const QString &caption);
  // Shows the training-only options for a training test.
  void TestPsiho(bool training);
  void Sbros();

  usrCheck *Naugad() const { return naugad_; }
  usrCheck *chIndex() const { return chIndex_; }
  QLineEdit *tChasy() const { return tChasy_; }
  QLineEdit *tMinuty() const { return tMinuty_; }
  usrCheck *chObSaveRez() const { return chObSaveRez_; }
  usrCheck *chParolDostupa() const { return chParolDostupa_; }
  QLineEdit *TPW2() const { return tpw2_; }
  QComboBox *selKodeText() const { return selKodeText_; }
  usrCheck *chPeresdacha() const { return chPeresdacha_; }
  usrCheck *chShowHelp() const { return chShowHelp_; }
  usrCheck *chNoShowRez() const { return chNoShowRez_; }

 private:
  int Refuse(QWidget *field);
  ParamControls::RunFields RunFields() const;

  ParamHost &host_;
  usrCheck *naugad_, *chIndex_, *chObSaveRez_, *chParolDostupa_, *chPeresdacha_, *chShowHelp_, *chNoShowRez_;
  QLabel *lblTimer_;
  QLineEdit *tChasy_, *tMinuty_, *tpw2_;
  QComboBox *selKodeText_;
};
