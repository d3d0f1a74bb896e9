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
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "platform/Plural.h"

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

// A file's size in the program's language. Qt's Russian form has no counted noun ("619
// байты") and binary prefixes ("34,83 KiB"): Russian gets its own, "619 байт", "34,8 КБ";
// English keeps Qt's, but for the one byte ("1 byte").
QString SizeText(qint64 bytes) {
  const QLocale locale;
  if (locale.language() == QLocale::English && bytes == 1) return locale.toString(bytes) + QStringLiteral(" byte");
  if (locale.language() != QLocale::Russian) return locale.formattedDataSize(bytes);
  static const char16_t *const kUnits[] = {u"КБ", u"МБ", u"ГБ", u"ТБ", u"ПБ", u"ЭБ"};
  int power = 0;
  double amount = static_cast<double>(bytes);
  for (qint64 rest = bytes; rest >= 1024 && power < 6; rest /= 1024) {
    ++power;
    amount /= 1024;
  }
  if (power == 0) return locale.toString(bytes) + u' ' + Plural::Noun(bytes, u"байт|байта|байт");
  return locale.toString(amount, 'f', 1) + u' ' + QString::fromUtf16(kUnits[power - 1]);
}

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
    return info.isDir() ? QString() : SizeText(info.size());
  }
};

// Keeps every column of the detailed list as wide as its texts for the folder shown, which
// the model fills in steps (rows, then their types and sizes) and which may have been read
// before the dialog showed it (while its path was typed, on an earlier visit): each change
// of the folder, its rows or the list's width fits the columns again, once the events of
// the change have been handled. The names take at least the width the other columns leave.
class FittedColumns : public QObject {
 public:
  FittedColumns(QFileDialog &dialog, QTreeView &tree, QAbstractProxyModel &rows)
      : QObject(&tree), tree_(tree), viewport_(tree.viewport()) {
    tree.header()->setStretchLastSection(false);
    for (int c : {kName, kSize, kType, kDate}) tree.header()->setSectionResizeMode(c, QHeaderView::Interactive);
    fit_.setSingleShot(true);
    fit_.setInterval(0);
    connect(&fit_, &QTimer::timeout, this, &FittedColumns::Fit);
    const auto soon = [this] { fit_.start(); };
    connect(&dialog, &QFileDialog::directoryEntered, this, soon);
    connect(&rows, &QAbstractItemModel::rowsInserted, this, soon);
    connect(&rows, &QAbstractItemModel::rowsRemoved, this, soon);
    connect(&rows, &QAbstractItemModel::dataChanged, this, soon);
    connect(&rows, &QAbstractItemModel::layoutChanged, this, soon);
    connect(&rows, &QAbstractItemModel::modelReset, this, soon);
    if (auto *files = qobject_cast<QFileSystemModel *>(rows.sourceModel()))
      connect(files, &QFileSystemModel::directoryLoaded, this, soon);
    tree.installEventFilter(this);
    viewport_->installEventFilter(this);
  }

 protected:
  // Only pointers are compared: the filter also sees the events of the tree's destruction.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if ((event->type() == QEvent::Show && watched == &tree_) || (event->type() == QEvent::Resize && watched == viewport_))
      fit_.start();
    return false;
  }

 private:
  int Needed(int column) const {
    // The tree's own hint (its rows in view and some more) is reached through the base.
    const QAbstractItemView &view = tree_;
    return std::max(view.sizeHintForColumn(column), tree_.header()->sectionSizeHint(column));
  }

  void Fit() {
    if (!tree_.isVisible()) return;
    int others = 0;
    for (int c : {kSize, kType, kDate}) {
      if (tree_.isColumnHidden(c)) continue;
      const int width = Needed(c);
      if (tree_.columnWidth(c) != width) tree_.setColumnWidth(c, width);
      others += width;
    }
    const int name = std::max(Needed(kName), tree_.viewport()->width() - others);
    if (tree_.columnWidth(kName) != name) tree_.setColumnWidth(kName, name);
  }

  QTreeView &tree_;
  QWidget *viewport_;
  QTimer fit_;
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
  if (auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) new FittedColumns(dialog, *tree, *columns);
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
