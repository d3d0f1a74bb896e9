// The standard open and save dialogs: filters given as pairs of description and pattern
// separated by the character of code 0, turned into the dialog's own filter form.
#include "platform/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStringList>

namespace FileDialogs {

QString QtFilter(const QString &pairs) {
  const QStringList parts = pairs.split(QChar(0));
  QStringList filters;
  static const QRegularExpression trailingGroup(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    description.remove(trailingGroup);
    QStringList patterns;
    for (QString pattern : parts[i + 1].split(u';')) {
      pattern = pattern.trimmed();
      if (pattern.isEmpty()) continue;
      if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
      patterns << pattern;
    }
    if (patterns.isEmpty()) continue;
    filters << description.trimmed() + QStringLiteral(" (") + patterns.join(u' ') + u')';
  }
  return filters.join(QStringLiteral(";;"));
}

QString Run(bool save, const QString &startPath, const QString &qtFilter) {
  QFileDialog dialog(nullptr, QString(), startPath, qtFilter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setObjectName(QStringLiteral("OpenSaveDialog"));
  // Patterns match names in any case: tests written elsewhere end in ".BRV" too.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

}  // namespace FileDialogs
