// The standard open and save dialogs: filters given as pairs of description and pattern
// separated by the character of code 0, turned into the dialog's own filter form.
#include "platform/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStringList>
#include <QTreeView>

namespace {
enum Column { kName, kSize, kType, kDate };

// A folder's type in the program's locale (Qt's translations lack the word).
QString FolderType() {
  QString type = QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment();
  if (!type.isEmpty()) type[0] = type[0].toUpper();
  return type;
}

class LocaleIcons : public QFileIconProvider {
 public:
  QString type(const QFileInfo &info) const override { return info.isDir() ? FolderType() : QFileIconProvider::type(info); }
};

// The dialog's file model writes sizes and dates in the machine's locale; these columns
// follow the program's.
class LocaleColumns : public QIdentityProxyModel {
 public:
  QVariant data(const QModelIndex &index, int role) const override {
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (!files || role != Qt::DisplayRole || (index.column() != kSize && index.column() != kDate))
      return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (index.column() == kDate) return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
    return info.isDir() ? QString() : QLocale().formattedDataSize(info.size());
  }
};
}  // namespace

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
  LocaleIcons icons;
  QFileDialog dialog(nullptr, QString(), startPath, qtFilter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&icons);
  // The dialog takes the proxy as its child.
  auto *columns = new LocaleColumns;
  dialog.setProxyModel(columns);
  // Whole sizes, types and dates in the detailed list as each folder is read; the names
  // take the rest of the width.
  auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
  if (auto *files = qobject_cast<QFileSystemModel *>(columns->sourceModel()); files && tree) {
    tree->header()->setSectionResizeMode(kName, QHeaderView::Stretch);
    QObject::connect(files, &QFileSystemModel::directoryLoaded, tree, [tree] {
      for (int c : {kSize, kType, kDate}) tree->resizeColumnToContents(c);
    });
  }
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
