// Program-wide state of the results: the open results file (header, rows, typed answers
// waiting for a mark), the file that receives the run's result and the run's outcome.
#include "app/ResultsState.h"

#include <QFileInfo>

namespace {
// Copies the header fields of a const source, moves those of an rvalue; the version, rows
// and blocks are left to the caller.
template <typename From, typename To>
void Transfer(From &&from, To &to) {
  to.RezTypTesta = from.RezTypTesta;
  to.RezNameShkoly = std::forward<From>(from).RezNameShkoly;
  to.RezNomerKlassa = std::forward<From>(from).RezNomerKlassa;
  to.RezNameKlassa = std::forward<From>(from).RezNameKlassa;
  to.RezFioUchitelya = std::forward<From>(from).RezFioUchitelya;
  to.RezNameTest = std::forward<From>(from).RezNameTest;
  to.RezParol = std::forward<From>(from).RezParol;
  to.RezBezOcenok = from.RezBezOcenok;
  to.RezNoShowRez = from.RezNoShowRez;
  to.RezTipOcenok = from.RezTipOcenok;
  to.RezNoOpenBezPW = from.RezNoOpenBezPW;
  to.RezTestSdan = from.RezTestSdan;
}
}  // namespace

ResultsFileContent ResultsState::FileContent() const {
  ResultsFileContent c;
  Transfer(*this, c);
  c.Version = RezVersion;
  c.Rows = lstAlfavit;
  c.Blocks = RezProvText;
  return c;
}

ResultsFileContent ResultsState::TakeFileContent() {
  ResultsFileContent c;
  c.Version = RezVersion;
  c.Rows = std::move(lstAlfavit);
  c.Blocks = std::move(RezProvText);
  lstAlfavit.clear();
  RezProvText.clear();
  Transfer(std::move(*this), c);
  return c;
}

void ResultsState::PutFileContent(ResultsFileContent &&c) {
  RezVersion = c.Version;
  lstAlfavit = std::move(c.Rows);
  RezProvText = std::move(c.Blocks);
  Transfer(std::move(c), *this);
}

ResultsState &Results() {
  static ResultsState state;
  return state;
}

namespace {
// Adds the canonical path of the existing file `path` to `files`, once.
void NoteCanonical(QStringList &files, const QString &path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  if (!canonical.isEmpty() && !files.contains(canonical)) files << canonical;
}
}  // namespace

void NoteFileInTable(const QString &path) { NoteCanonical(Results().lstNameFile, path); }

bool FileInTable(const QString &path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  if (canonical.isEmpty()) return false;
  const ResultsState &r = Results();
  return r.lstNameFile.contains(canonical) || canonical == QFileInfo(r.NameFileRez).canonicalFilePath();
}

void NoteDamagedFile(const QString &path) { NoteCanonical(Results().DamagedFiles, path); }

bool ReadAsDamaged(const QString &path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return !canonical.isEmpty() && Results().DamagedFiles.contains(canonical);
}

void ForgetDamagedFile(const QString &path) { Results().DamagedFiles.removeAll(QFileInfo(path).canonicalFilePath()); }
