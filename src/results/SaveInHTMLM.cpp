// Saves the page of the results viewer or of the passed-tests browser as an HTML file.
#include "results/SaveInHTMLM.h"

#include <QFileInfo>

#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ResultsViewer.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "model/PoiskTochkiM.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/FileError.h"

namespace {
bool FromViewer() { return Shell().ActiveFormName == QLatin1String("frmRezultat"); }

// The file the page comes from, by the viewer's mode; none for the browser.
QString DefaultPath() {
  if (!FromViewer()) return QString();
  switch (Port<ResultsViewer>::Get().Mode()) {
    case ResultsViewerMode::ResultsFile:
    case ResultsViewerMode::NewResultsFile: return Results().NameFileRez;
    case ResultsViewerMode::PrintableTest: return TheTest().NameFileTest;
    case ResultsViewerMode::AnswerSheet: return Shell().DialogFolder + Results().FIOUchenika;
    default: return QString();
  }
}
}  // namespace

namespace SaveInHTMLM {

QString ProposedName() {
  const QString path = DefaultPath();
  if (path.isEmpty()) return Shell().DialogFolder + QStringLiteral("New");
  const QString name = path.mid(path.lastIndexOf(Shell().PathSep) + 1);
  return name.left(name.indexOf(u'.'));
}

void SaveInHTML() {
  const QString &form = Shell().ActiveFormName;
  if (form != QLatin1String("frmRezultat") && form != QLatin1String("frmProydenyeTesty")) return;
  const QString html = FromViewer() ? Results().ViewerHtml : Results().PassedTestsHtml;
  QString path = Port<ModalWindows>::Get().OpenSaveDialog(1, ProposedName(),
                                                          QStringLiteral("Web (*.html)") + QChar(0) + QStringLiteral("*.html"));
  if (path.isEmpty()) return;
  if (PoiskTochkiM::PoiskTochki(path) == 0) path += QStringLiteral(".html");
  if (QFileInfo::exists(path) && ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileEstZam"), path) != 6) return;
  QByteArray bytes = Cp1251::Encode(html);
  bytes += "\r\n";
  if (const int err = AtomicFile::Write(path, bytes)) ShowMsgBoxM::ShowMsgBox(FileError::WriteKey(err), path);
}

}  // namespace SaveInHTMLM
