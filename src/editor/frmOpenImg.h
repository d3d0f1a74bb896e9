// The media picker: the test's folder and its subfolders with the pictures, clips or
// sounds they hold, a preview, and the markup of the chosen file put into the edited text.
#pragma once
#include <QString>
#include <QStringList>

#include "controls/SkinnedWindow.h"

class FileRows;
class usrCheck;
class usrKnopka;
class usrMyWeb;

class frmOpenImg : public SkinnedWindow {
  Q_OBJECT
 public:
  // Loads the picker for the kind in FormMode and lists its start folder: DialogFolder
  // when it lies inside the test's folder, else the test's folder.
  frmOpenImg();
  ~frmOpenImg() override;

  // The open picker, or null.
  static frmOpenImg *Current();

  // Whether a folder is listed (the test's folder could be listed).
  bool Listed() const { return !listDir_.isEmpty(); }
  int Mode() const { return mode_; }
  int FolderCount() const { return folderCount_; }
  // The file names listed, in the list's order.
  const QStringList &Files() const { return files_; }
  // The folder listed, with a trailing "/"; the test's folder as the picker keeps it.
  QString Folder() const;
  QString Root() const { return root_; }
  bool IsClosed() const { return closed_; }
  FileRows *ListPicture() const { return list_; }
  usrMyWeb *Preview() const { return usrMyWeb1_; }
  usrCheck *chPoCentru() const { return chPoCentru_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }

  // The preview page of the file `name` of the folder listed.
  QString PreviewPage(const QString &name) const;
  // Lists `folder` (a path inside the test's folder); false when it cannot be listed.
  bool ListFolder(const QString &folder);
  void kOK_Click();

 protected:
  void showEvent(QShowEvent *e) override;

 private:
  void Highlighted(int row);
  void ShowPreview();
  void ActOnRow(bool byEnter);
  void GoUp();
  void Finish();

  int mode_;
  QString root_;     // the test's folder, clean, with a trailing "/"
  QString listDir_;  // the folder listed, without trailing "/"
  QStringList subfolders_;
  QStringList files_;
  int folderCount_ = 0;
  bool closed_ = false;

  QWidget *picBox_;
  FileRows *list_;
  usrMyWeb *usrMyWeb1_;
  usrCheck *chPoCentru_;
  usrKnopka *kOK_;
  usrKnopka *kNO_;
};
