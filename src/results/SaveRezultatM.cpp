// Writes the open results to a results file, and the save-as command that asks where.
#include "results/SaveRezultatM.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ResultsState.h"
#include "app/ResultsViewer.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultsFile.h"
#include "model/PoiskTochkiM.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"

namespace {
// The name under which the damaged results file `path` is kept: its own name, ".damaged-"
// and the time, and a number from the second on.
QString KeptName(const QString &path, const QDateTime &when, int n) {
  QString name = path + QStringLiteral(".damaged-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
  if (n > 1) name += u'-' + QString::number(n);
  return name;
}
}  // namespace

namespace SaveRezultatM {

int KeepDamaged(const QString &path, const QDateTime &when, QString *kept) {
  kept->clear();
  QByteArray bytes;
  int mode = -1;
  qint64 group = -1;
  const int err = TextFile::Read(path, &bytes, TextFile::kReadCap, &mode, &group);
  // Gone since it was read: nothing would be written over.
  if (err == FileError::NotFound) return 0;
  if (err != 0) {
    *kept = KeptName(path, when, 1);
    return err;
  }
  const QByteArray accessList = AtomicFile::AccessList(QFile::encodeName(path));
  // A name already taken, by an earlier kept file among others, is never written over. The
  // copy is readable by none but those who may read the original.
  constexpr int kMaxNames = 1000;
  for (int n = 1; n <= kMaxNames; ++n) {
    *kept = KeptName(path, when, n);
    bool exists = false;
    const int e = AtomicFile::CreateNew(*kept, bytes, &exists, mode, group, accessList);
    if (e == 0) return 0;
    if (!exists) return e;
  }
  return FileError::Other;
}

int SaveRezultat(const QString &path) {
  // A file read as damaged holds what the reader could not read: it is kept beside, as it
  // is, before anything is written over it, or nothing is written.
  QString kept;
  if (ReadAsDamaged(path)) {
    if (const int err = KeepDamaged(path, QDateTime::currentDateTime(), &kept)) {
      MsgBox::Show(ShowMsgBoxM::KeyedText(QStringLiteral("RezDamagedNotKept"), path, {kept}), 1);
      return err;
    }
  }
  const int err = ResultsFile::Write(path, Results().FileContent());
  if (err != 0) {
    // The damaged file is still in its place.
    if (!kept.isEmpty()) QFile::remove(kept);
    ShowMsgBoxM::ShowMsgBox(FileError::WriteKey(err), path);
    return err;
  }
  if (!kept.isEmpty()) {
    ForgetDamagedFile(path);
    MsgBox::Show(ShowMsgBoxM::KeyedText(QStringLiteral("RezDamagedKept"), path, {kept}), 1);
  }
  Results().ViewerUnsaved = false;
  if (Results().ResultsViewOpen != 0) Port<ResultsViewer>::Get().MiniNameRezultat();
  return 0;
}

bool Save() {
  const QString name = Results().NameFileRez;
  if (name.isEmpty()) return SaveRezultatAs();
  return SaveRezultat(name) == 0;
}

bool SaveRezultatAs() {
  ResultsState &s = Results();
  const QString sep = Shell().PathSep;
  QString proposed = s.ResultsViewOpen == 1 && !s.NameFileRez.isEmpty() ? s.NameFileRez : TheTest().NameFileTest;
  proposed = proposed.mid(proposed.lastIndexOf(sep) + 1);
  proposed = proposed.left(proposed.indexOf(u'.'));
  const QString filter = Txt().frmForma.kRezultat + QStringLiteral(" (*.rez)") + QChar(0) + QStringLiteral("*.rez");

  QString name = Port<ModalWindows>::Get().OpenSaveDialog(1, proposed, filter);
  if (name.isEmpty()) return false;
  if (PoiskTochkiM::PoiskTochki(name) == 0) name += QStringLiteral(".rez");
  if (QFileInfo::exists(name) && ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileEstZam"), name) != 6) return false;
  s.NameFileRez = name;
  if (SaveRezultat(name) != 0) return false;
  // The new file holds the table's rows: it is never offered for merging into it.
  NoteFileInTable(name);
  return true;
}

}  // namespace SaveRezultatM
