// The standard open and save dialog of the program: it starts in DialogFolder, always
// offers all files last, and remembers the folder of the file picked.
#include "shell/apiOpenSaveM.h"

#include "app/ShellState.h"
#include "platform/FileDialogs.h"

namespace apiOpenSaveM {

QString FullFilter(const QString &filter) {
  QString f = filter;
  if (!f.isEmpty()) f += QChar(0);
  return f + QStringLiteral("All Files (*.*)") + QChar(0) + QStringLiteral("*.*");
}

QString FolderOf(const QString &path) {
  const int at = path.lastIndexOf(Shell().PathSep);
  return at < 0 ? QString() : path.left(at + 1);
}

QString OpenSaveDialog(int save, const QString &defaultName, const QString &filter) {
  const QString name = defaultName.left(255);
  QString start = Shell().DialogFolder;
  if (!name.isEmpty()) start = name.startsWith(u'/') ? name : start + name;
  QString path = FileDialogs::Run(save != 0, start, FileDialogs::QtFilter(FullFilter(filter)));
  if (path.isEmpty()) return QString();
  Shell().DialogFolder = FolderOf(path);
  return path;
}

}  // namespace apiOpenSaveM
