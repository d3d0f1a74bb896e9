// Writes the open results to a results file, and the save-as command that asks where.
#include "results/SaveRezultatM.h"

#include <QFileInfo>

#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ResultsViewer.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultsFile.h"
#include "model/PoiskTochkiM.h"
#include "platform/FileError.h"

namespace SaveRezultatM {

int SaveRezultat(const QString &path) {
  const int err = ResultsFile::Write(path, Results().FileContent());
  if (err != 0) {
    ShowMsgBoxM::ShowMsgBox(FileError::WriteKey(err), path);
    return err;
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
