// The program's open and save dialogs in either interface language on a folder of files
// with long type names, reached by its typed path, a double click, the history and the
// back and forward buttons: every cell of the detailed list shows its text whole, and
// the sizes read in the language's own form.
#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/ShellState.h"
#include "shell/NewJazykM.h"
#include "shell/apiOpenSaveM.h"

namespace {

enum Column { kName, kSize, kType, kDate };

// The files of the folder by their sizes; their types are the long names of office
// documents, scripts and pictures.
const struct {
  const char *name;
  qint64 size;
  const char16_t *ru, *en;
} kFiles[] = {
    {"1.odt", 1, u"1 байт", u"1 byte"},         {"2.sh", 2, u"2 байта", u"2 bytes"},
    {"5.xlsx", 5, u"5 байт", u"5 bytes"},       {"11.docx", 11, u"11 байт", u"11 bytes"},
    {"21.pptx", 21, u"21 байт", u"21 bytes"},   {"22.svg", 22, u"22 байта", u"22 bytes"},
    {"25.odp", 25, u"25 байт", u"25 bytes"},    {"619.pdf", 619, u"619 байт", u"619 bytes"},
    {"k.ods", 35666, u"34,8 КБ", u"34.83 KiB"}, {"m.odg", 39634 * 1024, u"38,7 МБ", u"38.71 MiB"},
};

// Whether the tree's cell at `index` shows its text whole: the text is narrower than its
// column, and so is all that the cell draws (icon, margins and text).
class CellFit : public QTreeView {
 public:
  static QString Misfit(const QTreeView &tree, const QModelIndex &index) {
    QStyleOptionViewItem option;
    (tree.*(&CellFit::initViewItemOption))(&option);
    const QString text = index.data().toString();
    const int width = tree.columnWidth(index.column());
    const int textWidth = option.fontMetrics.horizontalAdvance(text);
    const int cellWidth = tree.itemDelegateForIndex(index)->sizeHint(option, index).width();
    if (textWidth < width && cellWidth <= width) return QString();
    return QStringLiteral("«%1» (%2, cell %3) in column %4 of %5 px\n")
        .arg(text)
        .arg(textWidth)
        .arg(cellWidth)
        .arg(index.column())
        .arg(width);
  }
};

class Scene {
 public:
  Scene() {
    EXPECT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Начало")));
    EXPECT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Документы класса")));
    // Short types where the dialog opens, long ones where it goes.
    EXPECT_TRUE(QDir(start()).mkdir(QStringLiteral("Ч")));
    for (const auto &f : kFiles) {
      QFile file(target() + u'/' + QString::fromLatin1(f.name));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(f.size));
    }
  }
  QString root() const { return dir.path(); }
  QString start() const { return dir.filePath(QStringLiteral("Начало")); }
  QString target() const { return dir.filePath(QStringLiteral("Документы класса")); }

 private:
  QTemporaryDir dir;
};

QFileSystemModel *Files(QFileDialog &dialog) {
  return dialog.proxyModel() ? qobject_cast<QFileSystemModel *>(dialog.proxyModel()->sourceModel()) : nullptr;
}

QTreeView *Tree(QFileDialog &dialog) { return dialog.findChild<QTreeView *>(QStringLiteral("treeView")); }

// The folder the list shows.
QString Shown(QFileDialog &dialog) {
  QTreeView *tree = Tree(dialog);
  QFileSystemModel *files = Files(dialog);
  if (!tree || !files) return QString();
  return files->filePath(dialog.proxyModel()->mapToSource(tree->rootIndex()));
}

// Waits until the list shows `folder` with `rows` rows, each with its type.
bool ShowsWhole(QFileDialog &dialog, const QString &folder, int rows) {
  return QTest::qWaitFor(
      [&] {
        QTreeView *tree = Tree(dialog);
        if (!tree || Shown(dialog) != folder) return false;
        const QModelIndex root = tree->rootIndex();
        if (tree->model()->rowCount(root) != rows) return false;
        for (int r = 0; r < rows; ++r)
          if (tree->model()->index(r, kType, root).data().toString().isEmpty()) return false;
        return true;
      },
      10000);
}

// Enter on the file name box until the dialog shows `folder`; the completer's popup may
// take the first one.
bool TypeFolder(QFileDialog &dialog, const QString &folder, bool slash = false) {
  auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
  if (!edit) return false;
  edit->setFocus();
  if (!QTest::qWaitFor([&] { return edit->hasFocus(); }, 2000)) return false;
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  // Key by key, as typed: Cyrillic letters have no key code of their own.
  for (QChar c : slash ? folder + u'/' : folder) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &press);
    QApplication::sendEvent(edit, &release);
    QTest::qWait(5);
  }
  // A pause before Enter, in which the dialog reads the folder typed for its completions.
  QTest::qWait(300);
  for (int i = 0; i < 3 && Shown(dialog) != folder; ++i) {
    QWidget *popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup : static_cast<QWidget *>(edit), Qt::Key_Return);
    static_cast<void>(QTest::qWaitFor([&] { return Shown(dialog) == folder; }, 1000));
  }
  return Shown(dialog) == folder;
}

bool Click(QFileDialog &dialog, const char *button) {
  auto *b = dialog.findChild<QToolButton *>(QLatin1String(button));
  if (!b || !b->isEnabled()) return false;
  b->click();
  return true;
}

bool DoubleClick(QFileDialog &dialog, const QString &folder) {
  QTreeView *tree = Tree(dialog);
  QFileSystemModel *files = Files(dialog);
  if (!tree || !files || !ShowsWhole(dialog, QFileInfo(folder).path(), 2)) return false;
  const QRect rect = tree->visualRect(dialog.proxyModel()->mapFromSource(files->index(folder)));
  if (!rect.isValid()) return false;
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
  return QTest::qWaitFor([&] { return Shown(dialog) == folder; }, 5000);
}

// The entry of the look-in list for `folder` among the folders visited, clicked in the
// list's popup.
bool FromHistory(QFileDialog &dialog, const QString &folder) {
  auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("lookInCombo"));
  if (!combo) return false;
  combo->showPopup();
  QAbstractItemView *list = combo->view();
  const int at = combo->findText(QDir::toNativeSeparators(folder));
  if (at < 0 || !QTest::qWaitFor([&] { return list->isVisible(); }, 2000)) return false;
  const QRect rect = list->visualRect(combo->model()->index(at, 0));
  QTest::mouseMove(list->viewport(), rect.center());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  return QTest::qWaitFor([&] { return Shown(dialog) == folder; }, 5000);
}

enum class Way { Typed, TypedWithSlash, DoubleClick, History, Back, Forward };

// Brings the dialog, open at the start folder, to the target folder by `way`.
bool Reach(QFileDialog &dialog, const Scene &scene, Way way) {
  switch (way) {
    case Way::Typed: return TypeFolder(dialog, scene.target());
    case Way::TypedWithSlash: return TypeFolder(dialog, scene.target(), true);
    case Way::DoubleClick: return TypeFolder(dialog, scene.root()) && DoubleClick(dialog, scene.target());
    case Way::History:
      return TypeFolder(dialog, scene.target()) && ShowsWhole(dialog, scene.target(), std::size(kFiles)) &&
             TypeFolder(dialog, scene.start()) && FromHistory(dialog, scene.target());
    case Way::Back:
      return TypeFolder(dialog, scene.target()) && ShowsWhole(dialog, scene.target(), std::size(kFiles)) &&
             TypeFolder(dialog, scene.start()) && Click(dialog, "backButton");
    case Way::Forward:
      return TypeFolder(dialog, scene.target()) && ShowsWhole(dialog, scene.target(), std::size(kFiles)) &&
             Click(dialog, "backButton") && QTest::qWaitFor([&] { return Shown(dialog) == scene.start(); }, 5000) &&
             Click(dialog, "forwardButton");
  }
  return false;
}

struct Seen {
  bool reached = false;
  QString misfits;
  QMap<QString, QString> sizes;
  int widestType = 0, typeHeading = 0;
};

Seen Look(QFileDialog &dialog, const QString &folder, int rows) {
  Seen seen;
  QTreeView *tree = Tree(dialog);
  seen.reached = ShowsWhole(dialog, folder, rows);
  if (!seen.reached) return seen;
  const QModelIndex root = tree->rootIndex();
  const auto misfits = [&] {
    QString all;
    for (int r = 0; r < tree->model()->rowCount(root); ++r)
      for (int c : {kName, kSize, kType, kDate}) all += CellFit::Misfit(*tree, tree->model()->index(r, c, root));
    return all;
  };
  // The columns follow the rows as the model fills them.
  static_cast<void>(QTest::qWaitFor([&] { return misfits().isEmpty(); }, 5000));
  seen.misfits = misfits();
  for (int r = 0; r < tree->model()->rowCount(root); ++r) {
    const QString type = tree->model()->index(r, kType, root).data().toString();
    seen.widestType = std::max(seen.widestType, tree->fontMetrics().horizontalAdvance(type));
    seen.sizes.insert(tree->model()->index(r, kName, root).data().toString(),
                      tree->model()->index(r, kSize, root).data().toString());
  }
  seen.typeHeading = tree->header()->sectionSizeHint(kType);
  return seen;
}

}  // namespace

TEST(FileDialogs, EveryColumnShowsItsTextsWholeAndSizesInTheLanguagesFormHoweverTheFolderIsReached) {
  Scene scene;
  const struct {
    Way way;
    bool save, fileAdded;
    const char *what;
  } ways[] = {
      {Way::Typed, false, false, "open, typed path"},
      {Way::TypedWithSlash, true, false, "save, typed path with a slash"},
      {Way::TypedWithSlash, false, false, "open, typed path with a slash"},
      {Way::DoubleClick, false, false, "double click"},
      {Way::History, false, false, "history"},
      {Way::Back, true, false, "back"},
      {Way::Forward, false, false, "forward"},
      // The folder gains a file of a longer type while it is shown.
      {Way::Typed, false, true, "typed path, then a file written there"},
  };
  for (int lang : {0, 1}) {
    NewJazykM::NewJazyk(lang);
    for (const auto &w : ways) {
      SCOPED_TRACE(testing::Message() << (lang == 0 ? "Russian, " : "English, ") << w.what);
      Shell().DialogFolder = scene.start() + u'/';
      Seen seen;
      bool reached = false;
      QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) return;
        // Keys go where a user's would: the name box of the active dialog has the focus.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog)) return;
        if (auto *details = dialog->findChild<QAbstractButton *>(QStringLiteral("detailModeButton"))) details->click();
        reached = Reach(*dialog, scene, w.way);
        if (reached && w.fileAdded) {
          static_cast<void>(ShowsWhole(*dialog, scene.target(), std::size(kFiles)));
          reached = WriteBytes(scene.target() + QStringLiteral("/Шаблон.potx"), "x");
        }
        if (reached) seen = Look(*dialog, scene.target(), std::size(kFiles) + (w.fileAdded ? 1 : 0));
        if (w.way == Way::Typed && !w.fileAdded) {
          // The list is sorted a moment after it is filled: the picture waits for that.
          QTest::qWait(1500);
          dialog->grab().save(
              ScreenshotPath(lang == 0 ? QStringLiteral("open-typed-ru.png") : QStringLiteral("open-typed-en.png")));
        }
        dialog->reject();
      });
      EXPECT_EQ(apiOpenSaveM::OpenSaveDialog(w.save ? 1 : 0, QString(), QString()), QString());
      QFile::remove(scene.target() + QStringLiteral("/Шаблон.potx"));
      ASSERT_TRUE(reached);
      ASSERT_TRUE(seen.reached);
      EXPECT_EQ(seen.misfits, QString());
      EXPECT_GT(seen.widestType, seen.typeHeading) << "type names longer than the column's heading";
      for (const auto &f : kFiles)
        EXPECT_EQ(seen.sizes.value(QString::fromLatin1(f.name)), QString::fromUtf16(lang == 0 ? f.ru : f.en)) << f.name;
    }
  }
  NewJazykM::NewJazyk(0);
}
