// The owner-drawn file list of the file browser and the media picker: rows of 22 pixels,
// each an icon tile and a text, the selected row on dark blue, its scroll bar beside it.
#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>

class QScrollBar;

// The pictures of the list's icon tiles, 26 x 21 each.
namespace FileTiles {
enum Picture {
  Drive,
  OpenFolder,
  ClosedFolder,
  TestFile,
  Computer,
  TickedBox,
  EmptyBox,
  TickOnGreen,
  TickOnRed,
  ResultsDocument,
  Photo,
  FilmStrip,
  Guitar,
};
// A strip of the pictures in the order given: tile k at x = 26 * k.
QImage Strip(std::initializer_list<Picture> pictures);
}  // namespace FileTiles

// Folder listings of the lists: names without the folder, hidden ones (".name") left out.
namespace FileListing {
// `folder` with a trailing "/".
QString WithSep(const QString &folder);
// `folder` without its trailing "/" (the root stays "/").
QString WithoutSep(const QString &folder);
// Sorts names as a folder listing gives them: without regard to case, then by code point,
// whatever the computer's locale.
void SortAsListed(QStringList &names);
// The subfolders' names, in listing order.
QStringList Subfolders(const QString &folder);
// The names of the files of `folder` that the account may read and that end in `ext`
// (".brv") in any letter case, in listing order.
QStringList FilesWithExtension(const QString &folder, const QString &ext);
// In one pass over `folder`: its subfolders in listing order and its files by code point.
void FoldersAndFiles(const QString &folder, QStringList *folders, QStringList *files);
// Whether `folder` is a folder whose entries can be read.
bool Listable(const QString &folder);
}  // namespace FileListing

class FileRows : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kRow = 22;
  static constexpr int kVisibleRows = 18;

  // The white frame that holds a list, at `geometry` in `parent`.
  static QWidget *Frame(QWidget *parent, const QRect &geometry);
  // The list at the top left of `frame`, as wide as the frame less 4; its scroll bar in
  // the frame at `scrollBar`, hidden until needed (small change 18, large change 22).
  FileRows(QWidget *frame, const QRect &scrollBar, const QImage &tiles);

  // No rows, the list sized for `rows` rows; the selection stays.
  void Clear(int rows);
  // The scroll value 0 and its maximum 0.
  void ResetScroll();
  void AddRow(int tile, const QString &text);
  void SetTile(int row, int tile);
  int RowCount() const { return texts_.size(); }
  const QStringList &RowTexts() const { return texts_; }
  const QList<int> &RowTiles() const { return tiles_; }

  int Selected() const { return selected_; }
  // Moves the selection without telling (the old row is redrawn unselected).
  void SetSelected(int row);
  // Selects `row` (the old one redrawn unselected) and tells with Highlighted.
  void Select(int row);
  // Highlights the selected row again and tells; a selection past the rows becomes row 0.
  void HighlightSelected();
  // The scroll bar for the rows drawn: hidden below 19 rows, else shown with maximum
  // rows - 18 and, with the selection at row 18 or below, scrolled to show it last.
  void SetScrollRange();

  int ScrollValue() const;
  int ScrollMax() const;
  bool ScrollShown() const;

 Q_SIGNALS:
  // The selected row was highlighted.
  void Highlighted(int row);
  // A mouse press on the row already selected.
  void PressedSelected();
  // Enter (byEnter) or a double-click on the selected row.
  void Act(bool byEnter);
  void Backspace();
  void Space();
  // Esc released on the list.
  void Escape();

 protected:
  void paintEvent(QPaintEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void mouseDoubleClickEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void keyReleaseEvent(QKeyEvent *e) override;

 private:
  void UpdateRow(int row);
  void KeyDown(int key);

  QWidget *frame_;
  QScrollBar *scroll_;
  QImage strip_;
  QStringList texts_;
  QList<int> tiles_;
  int selected_ = 0;
};
