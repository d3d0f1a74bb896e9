// The collection dialog's form variables: what its three pages collect on Save and the
// collection file is written from.
#pragma once
#include <QString>

struct SbornikVars {
  int sKWprShow = 0;  // 0 all, N > 0 that many at random, -N N tickets
  int sVyborBileta = 0;
  int sKWprIzFila = 0;
  int sKolSelFile = 0;
  QString sSostavitelTesta;
  int sTypShkoly = 0;
  QString sNameTest;
  QString sNamePredmet;
  QString sPW;
  int sVoprosyNaugad = 0;
  int sIndexSluchainosti = 0;
  int sChasy = 0;
  int sMinuty = 0;
  int sObSaveRez = 0;
  QString sPW2;
  int sPeresdachaTesta = 0;
  int sNoShowRez = 0;
  int sKodeText = 0;
  int sIndikator = 0;
  int sBezOcenok = 0;
  int sTestSdan = 0;
  int sPodschetProcentov = 0;
  int sPrinyatPervyjOtvet = 0;
  int sRegimObuchenia = 0;
  int sTipOcenok = 0;
  int sShowBally = 0;
};

#include "params/ParamHost.h"

// What the collection pages ask of the collection dialog besides a page host.
class SbornikHost : public ParamHost {
 public:
  virtual SbornikVars &Vars() = 0;
  // Appends a chosen member to the dialog's member list.
  virtual void AddFile(const QString &name) = 0;
};
