// One results file named by clients: the path as sent, the file it resolved to, and all
// that was read from it, written back whole with the new row.
#pragma once
#include <QString>

#include "common/ResultsFile.h"

struct stat;

namespace server {

class usrWinSock;

class clsSaveRezultat {
 public:
  // The read error of a damaged file: rewriting it would lose what could not be read.
  static constexpr int kDamaged = ResultsFile::kDamaged;

  QString NmFile;   // the path exactly as the client sent it
  QString NmFile2;  // the file it names
  QString RezNameTest;
  int RezTypTesta = 0;
  int RezBezOcenok = 0;
  int RezTipOcenok = 0;
  QString RezNomerKlassa;
  QString RezNameKlassa;
  QString RezNameShkoly;
  QString RezFioUchitelya;

  // Reads NmFile2 into the object and its rows into `rows`; 0 or the error number, and
  // then both keep what they held. `now`, when given, is the file's stamp just taken.
  // While the file is as this object last wrote it, `rows` (the list it was written from)
  // already holds its rows and nothing is read.
  struct FileStamp;
  int OpenRezultat(usrWinSock &rows, const FileStamp *now = nullptr);
  // Writes everything read with the rows of `rows` to NmFile2; 0 or the error number,
  // and then the file is unchanged. The rows are lent for the write, not copied; `mode`
  // is the file's permission bits when just looked up, -1 to look them up.
  int SaveRez(usrWinSock &rows, int mode = -1);
  // Whether the file at `path` with stamp `now` is the one this object last wrote.
  bool Wrote(const QString &path, const FileStamp &now) const;

  // What identifies one state of a file on disk: a rewrite or an edit changes it.
  struct FileStamp {
    unsigned long long device = 0, inode = 0;
    long long size = -1, modified = 0, changed = 0;
    bool operator==(const FileStamp &) const = default;
  };
  static FileStamp Stamp(const QString &path);
  static FileStamp StampOf(const struct stat &st);

 private:
  ResultsFileContent content_;
  // The file as this object last wrote it; while it is unchanged, what it holds is known.
  QString writtenPath_;
  FileStamp written_;
  // The scrambled rows of the last write, so the next one scrambles only the new row.
  ResultsFile::RowLines lines_;
};

}  // namespace server
