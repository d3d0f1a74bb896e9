// The program's own file browser: one folder at a time with its subfolders and the test
// or results files whose header fits, quick folders, the drives, and marks for rewriting.
#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "controls/FileRows.h"
#include "controls/SkinnedWindow.h"

class QComboBox;
class usrKnopka;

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

  // The state the tests and the rows read.
  bool CollectionMode() const { return collection_; }
  int Mode() const { return mode_; }
  int FolderCount() const { return folderCount_; }
  int RowCount() const { return list_->RowCount(); }
  int SelectedRow() const { return list_->Selected(); }
  const QStringList &RowTexts() const { return list_->RowTexts(); }
  const QList<int> &RowTiles() const { return list_->RowTiles(); }
  const QList<Entry> &Entries() const { return entries_; }
  const QList<int> &DisplayOrder() const { return order_; }
  const QList<int> &Marks() const { return marks_; }
  bool DriveList() const { return driveList_; }
  int ScrollValue() const { return list_->ScrollValue(); }
  int ScrollMax() const { return list_->ScrollMax(); }
  bool ScrollShown() const { return list_->ScrollShown(); }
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

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *e) override;

 private:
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
  void Highlighted(int row);
  void GoUp();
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
  QList<Entry> entries_;
  QList<int> order_;
  QList<int> marks_;
  bool driveList_ = false;
  bool closed_ = false;

  FileRows *list_;
  QWidget *picBox_;
  QComboBox *combo_;
  std::array<usrKnopka *, 4> kPath_{};
  usrKnopka *kSelTest_;
  usrKnopka *kOK_;
  usrKnopka *kNO_;
};
