// Writes the open results to a results file, and the save-as command that asks where.
#include "results/SaveRezultatM.h"

#include "model/ModelState.h"
#include "model/PoiskTochkiM.h"
#include "platform/FileError.h"
#include "results/ResultsFile.h"
#include "results/ResultsState.h"
#include "results/ResultsViewer.h"
#include "shell/LanguageTexts.h"
#include "shell/ModalWindows.h"
#include "shell/ShellState.h"
#include "shell/ShowMsgBoxM.h"

#include <QFileInfo>

namespace SaveRezultatM {

int SaveRezultat(const QString &path) {
  const int err = ResultsFile::Write(path, Results().FileContent());
  if (err != 0) {
    ShowMsgBoxM::ShowMsgBox(FileError::WriteKey(err), path);
    return err;
  }
  if (Results().ResultsViewOpen != 0) Viewer().MiniNameRezultat();
  return 0;
}

void SaveRezultatAs() {
  ResultsState &s = Results();
  const QString sep = Shell().PathSep;
  QString proposed = s.ResultsViewOpen == 1 && !s.NameFileRez.isEmpty() ? s.NameFileRez : TheTest().NameFileTest;
  proposed = proposed.mid(proposed.lastIndexOf(sep) + 1);
  proposed = proposed.left(proposed.indexOf(u'.'));
  const QString filter = Txt().frmForma.kRezultat + QStringLiteral(" (*.rez)") + QChar(0) + QStringLiteral("*.rez");

  QString name = Windows().OpenSaveDialog(1, proposed, filter);
  if (name.isEmpty()) return;
  if (PoiskTochkiM::PoiskTochki(name) == 0) name += QStringLiteral(".rez");
  if (QFileInfo::exists(name) && ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileEstZam"), name) != 6) return;
  s.NameFileRez = name;
  SaveRezultat(name);
}

}  // namespace SaveRezultatM
