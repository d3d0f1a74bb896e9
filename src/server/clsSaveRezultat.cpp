// One results file named by clients: the path as sent, the file it resolved to, and all
// that was read from it, written back whole with the new row.
#include "server/clsSaveRezultat.h"

#include <QFile>
#include <sys/stat.h>
#include <utility>

#include "server/usrWinSock.h"

namespace server {

clsSaveRezultat::FileStamp clsSaveRezultat::Stamp(const QString &path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
  return StampOf(st);
}

clsSaveRezultat::FileStamp clsSaveRezultat::StampOf(const struct stat &st) {
  FileStamp f;
  f.device = st.st_dev;
  f.inode = st.st_ino;
  f.size = st.st_size;
  f.modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  f.changed = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return f;
}

bool clsSaveRezultat::Wrote(const QString &path, const FileStamp &now) const {
  return !writtenPath_.isEmpty() && writtenPath_ == path && now == written_;
}

int clsSaveRezultat::OpenRezultat(usrWinSock &rows, const FileStamp *now) {
  // Nobody touched the file since this object wrote it: it holds what is in memory.
  if (!writtenPath_.isEmpty() && Wrote(NmFile2, now ? *now : Stamp(NmFile2))) return 0;
  writtenPath_.clear();
  ResultsFileContent read;
  ResultsReadReport report;
  if (int e = ResultsFile::Read(NmFile2, ResultsFile::kModeOpen, read, &report)) return e;
  // Rewriting a damaged file would lose what could not be read; the teacher's viewer says
  // what is wrong and saves it whole.
  if (report.Damaged) return kDamaged;
  content_ = std::move(read);
  RezNameTest = content_.RezNameTest;
  RezTypTesta = content_.RezTypTesta;
  RezBezOcenok = content_.RezBezOcenok;
  RezTipOcenok = content_.RezTipOcenok;
  RezNomerKlassa = content_.RezNomerKlassa;
  RezNameKlassa = content_.RezNameKlassa;
  RezNameShkoly = content_.RezNameShkoly;
  RezFioUchitelya = content_.RezFioUchitelya;
  rows.SetRows(std::exchange(content_.Rows, QStringList()));
  return 0;
}

int clsSaveRezultat::SaveRez(usrWinSock &rows, int mode) {
  // The rows go in for the write and back to the list whatever the outcome: one owner,
  // so adding a row never copies the list.
  content_.Rows = rows.TakeRows();
  writtenPath_.clear();
  const int e = ResultsFile::Write(NmFile2, content_, &lines_, mode);
  rows.SetRows(std::exchange(content_.Rows, QStringList()));
  if (e) return e;
  written_ = Stamp(NmFile2);
  if (written_.size >= 0) writtenPath_ = NmFile2;
  return 0;
}

}  // namespace server
