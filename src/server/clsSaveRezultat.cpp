// One results file named by clients: the path as sent, the file it resolved to, and all
// that was read from it, written back whole with the new row.
#include "server/clsSaveRezultat.h"

#include "server/usrWinSock.h"

namespace server {

int clsSaveRezultat::OpenRezultat(usrWinSock &rows) {
  ResultsFileContent read;
  ResultsReadReport report;
  if (int e = ResultsFile::Read(NmFile2, ResultsFile::kModeOpen, read, &report)) return e;
  // Rewriting a file cut short inside its rows would lose the rows it lacks.
  if (!report.RowsComplete) return kDamaged;
  content_ = std::move(read);
  RezNameTest = content_.RezNameTest;
  RezTypTesta = content_.RezTypTesta;
  RezBezOcenok = content_.RezBezOcenok;
  RezNomerKlassa = content_.RezNomerKlassa;
  RezNameKlassa = content_.RezNameKlassa;
  RezNameShkoly = content_.RezNameShkoly;
  RezFioUchitelya = content_.RezFioUchitelya;
  rows.SetRows(content_.Rows);
  return 0;
}

int clsSaveRezultat::SaveRez(const usrWinSock &rows) const {
  ResultsFileContent out = content_;
  out.Rows = rows.Rows();
  return ResultsFile::Write(NmFile2, out);
}

}  // namespace server
