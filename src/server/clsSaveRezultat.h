// One results file named by clients: the path as sent, the file it resolved to, and all
// that was read from it, written back whole with the new row.
#pragma once
#include <QString>

#include "results/ResultsFile.h"

namespace server {

class usrWinSock;

class clsSaveRezultat {
 public:
  // The read error of a file that ends inside its rows: such a file is never rewritten.
  static constexpr int kDamaged = 62;

  QString NmFile;            // the path exactly as the client sent it
  QString NmFile2;           // the file it names
  QString RezNameTest;
  int RezTypTesta = 0;
  int RezBezOcenok = 0;
  QString RezNomerKlassa;
  QString RezNameKlassa;
  QString RezNameShkoly;
  QString RezFioUchitelya;

  // Reads NmFile2 into the object and its rows into `rows`; 0 or the error number, and
  // then both keep what they held.
  int OpenRezultat(usrWinSock &rows);
  // Writes everything read with the rows of `rows` to NmFile2; 0 or the error number,
  // and then the file is unchanged.
  int SaveRez(const usrWinSock &rows) const;

 private:
  ResultsFileContent content_;
};

}  // namespace server
