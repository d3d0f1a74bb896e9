// The program's own file browser: one folder at a time with its subfolders and the test
// or results files whose header fits, quick folders, the drives, and marks for rewriting.
#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "controls/SkinnedWindow.h"

class QComboBox;
class QScrollBar;
class usrKnopka;
class frmOpen;

// The owner-drawn list of rows: 22 pixels a row, an icon tile and a text, the selected
// row on dark blue; it takes the keys and the mouse of the browser.
class FileRows : public QWidget {
  Q_OBJECT
 public:
  explicit FileRows(frmOpen *owner, QWidget *parent);

 protected:
  void paintEvent(QPaintEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void mouseDoubleClickEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void keyReleaseEvent(QKeyEvent *e) override;

 private:
  frmOpen *owner_;
};

class frmOpen : public SkinnedWindow {
  Q_OBJECT
 public:
  // One listed file: its title (index 0) and its file name without folder (index 1).
  struct Entry {
    std::array<QString, 2> text;
  };

  // Loads the browser for the purpose in FormMode (or the collection dialog's folder
  // choice while ActiveFormName is "frmSbornik") and lists the starting folder.
  frmOpen();
  ~frmOpen() override;

  // Shows the browser modally; returns when it has closed.
  static void ShowDialog();
  // The open browser, or null.
  static frmOpen *Current();
  // The icon strip: ten tiles of 26 x 21.
  static const QImage &IconPicture();

  // The state the tests and the rows read.
  bool CollectionMode() const { return collection_; }
  int Mode() const { return mode_; }
  int FolderCount() const { return folderCount_; }
  int RowCount() const { return rowTexts_.size(); }
  int SelectedRow() const { return selected_; }
  const QStringList &RowTexts() const { return rowTexts_; }
  const QList<int> &RowTiles() const { return rowTiles_; }
  const QList<Entry> &Entries() const { return entries_; }
  const QList<int> &DisplayOrder() const { return order_; }
  const QList<int> &Marks() const { return marks_; }
  bool DriveList() const { return driveList_; }
  int ScrollValue() const;
  int ScrollMax() const;
  bool ScrollShown() const;
  bool IsClosed() const { return closed_; }
  FileRows *ListPicture() const { return list_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }
  usrKnopka *kSelTest() const { return kSelTest_; }
  usrKnopka *kPath(int i) const { return kPath_[i]; }
  QComboBox *Combo1() const { return combo_; }

  // The handlers, also reached by the tests.
  void kOK_Click();
  void kSelTest_Click();
  void kPath_Click(int index);
  void Combo1_Click();
  void ListMouseDown(int y);
  void ListClick();
  void ListDblClick();
  void ListKeyDown(int key);
  void ListKeyUp(int key);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *e) override;

 private:
  friend class FileRows;
  // What outlives one opening: the open browser and the folder listed last (without
  // trailing "/").
  struct Kept {
    frmOpen *current = nullptr;
    QString lastFolder;
  };
  static Kept &Memory();

  // The browser lists results files (FileBrowserMode ResultsForRun and ViewResults), or
  // marks test files for the parameter replacement.
  bool ListsResults() const;
  bool Marking() const;
  bool SetFolder(const QString &folder);
  void ListDir_Change();
  void DrawRow(int tile, const QString &text);
  void Highlight(int row, bool on);
  void SetScrollRange();
  void Select(int row);
  void ActOnRow(bool byEnter);
  void ShowDrives();
  void ToggleMark();
  void OpenEntry(int entry);
  QString CurrentSubfolder(int row) const;
  void Finish();

  int mode_;
  bool collection_;
  QString listDir_;         // the folder of the folder list, without trailing "/" (root "/")
  QStringList subfolders_;  // full paths, in listing order
  QStringList drives_;
  int folderCount_ = 0;
  int selected_ = 0;
  QList<Entry> entries_;
  QList<int> order_;
  QList<int> marks_;
  QStringList rowTexts_;
  QList<int> rowTiles_;
  bool driveList_ = false;
  bool closed_ = false;

  FileRows *list_;
  QWidget *picBox_;
  QScrollBar *vscroll_;
  QComboBox *combo_;
  std::array<usrKnopka *, 4> kPath_{};
  usrKnopka *kSelTest_;
  usrKnopka *kOK_;
  usrKnopka *kNO_;
};
