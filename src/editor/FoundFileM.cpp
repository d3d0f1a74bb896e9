// The file-name insertion: a file picked in the open dialog, its bare name put in place
// of the selection of the edited text and left selected.
#include "editor/FoundFileM.h"

#include <QFileInfo>

#include "app/EditorWindow.h"
#include "app/ModalWindows.h"
#include "app/ShellState.h"

namespace FoundFileM {

QString BareName(const QString &path) { return path.mid(path.lastIndexOf(u'/') + 1); }

void InsertFileName(int target) {
  QString box;
  if (target == 0) box = QStringLiteral("frmForma.Txt");
  else if (target == 1) box = QStringLiteral("frmEditRez.txtText");
  else if (target == 2) {
    const QString &form = Shell().ActiveFormName;
    if (form != QLatin1String("frmLoadVopros") && form != QLatin1String("frmLoadOtvety")) return;
    box = form + QStringLiteral(".txtText");
  } else {
    return;
  }
  const QString path = Port<ModalWindows>::Get().OpenSaveDialog(0, QString(), QString());
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  const QString name = BareName(path);
  // Back by the name's length from its end with the name selected.
  Port<EditorWindow>::Get().InsertSelected(box, name);
}

}  // namespace FoundFileM
