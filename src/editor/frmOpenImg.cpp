// The media picker: the test's folder and its subfolders with the pictures, clips or
// sounds they hold, a preview, and the markup of the chosen file put into the edited text.
#include "editor/frmOpenImg.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "app/EditorWindow.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "controls/CaptionButton.h"
#include "controls/FileRows.h"
#include "controls/FormCaptionM.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "controls/usrWeb.h"
#include "editor/OpenImgVideoAudioM.h"
#include "engine/PoiskPlayeraM.h"
#include "platform/EventQueue.h"

namespace {

using FileListing::WithoutSep;
using FileListing::WithSep;

using EventQueue::Yield;

// Browses the test's folder tree for one kind of media and inserts the chosen file's markup at the
// editor's caret. ListFolder is the one place that changes folder: it checks the path against
// root_, refills the rows and records the folder for the next opening. Rows come in a fixed order,
// the folder itself, then subfolders, then files, and the other methods tell them apart by
// comparing the row with folderCount_. The enabled state of the Accept button doubles as the sign
// that a file is highlighted, and the preview depends on it.
QString Clean(const QString &folder) { return WithSep(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())); }

// A local path inside a single-quoted address of the preview: the characters that would
// end the attribute or cut the address are percent-encoded.
QString AddressInAttribute(const QString &path) {
  // "%" is encoded too, so a file really named "a%23.png" becomes "a%2523.png" and is not taken
  // for "a#.png".
  QString out;
  for (QChar c : path) {
    switch (c.unicode()) {
      case '%': out += QStringLiteral("%25"); break;
      case '#': out += QStringLiteral("%23"); break;
      case '?': out += QStringLiteral("%3F"); break;
      case '\'': out += QStringLiteral("%27"); break;
      case '&': out += QStringLiteral("%26"); break;
      default: out += c;
    }
  }
  return out;
}

// What outlives one opening: the open picker and the folder listed last.
struct Kept {
  // Turns null by itself when the picker is destroyed.
  QPointer<frmOpenImg> current;
  // Kept without a closing separator, the form in which ListFolder compares it.
  QString lastFolder;
};

Kept &Memory() {
  static Kept kept;
  return kept;
}

}  // namespace

frmOpenImg::frmOpenImg() : SkinnedWindow(nullptr, Qt::Dialog), mode_(qBound(1, Shell().FormMode, 3)) {
  using namespace FileTiles;
  setObjectName(QStringLiteral("frmOpenImg"));
  ShellState &s = Shell();
  const LanguageTexts &t = Txt();
  setFixedSize(796, 510);
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
  // Modes 1, 2 and 3 take captions 4, 5 and 6 of this menu.
  FormCaptionM::FormCaption(*this, s.MenuBar[2].Caption[3 + static_cast<size_t>(mode_)]);

  picBox_ = FileRows::Frame(this, QRect(8, 36, 225, 400));
  // The order of the pictures matters, since AddRow is given their index: 0 and 1 are the folders,
  // and mode_ + 1 gives 2, 3 or 4 for the file kinds.
  list_ = new FileRows(picBox_, QRect(204, 0, 17, 396), Strip({OpenFolder, ClosedFolder, Photo, FilmStrip, Guitar}));
  connect(list_, &FileRows::Highlighted, this, [this](int row) { Highlighted(row); });
  connect(list_, &FileRows::Act, this, [this](bool byEnter) { ActOnRow(byEnter); });
  connect(list_, &FileRows::Backspace, this, [this] { GoUp(); });
  connect(list_, &FileRows::Escape, this, [this] { Finish(); });

  usrMyWeb1_ = new usrMyWeb(this);
  usrMyWeb1_->setGeometry(240, 36, 546, 465);
  usrMyWeb1_->LoadPusto();

  chPoCentru_ = new usrCheck(this);
  chPoCentru_->setGeometry(8, 440, 225, 25);
  chPoCentru_->SetCaption(Russian() ? QStringLiteral("По центру") : QStringLiteral("In the center"));
  connect(chPoCentru_, &usrCheck::Click, this, [this] { ShowPreview(); });

  kOK_ = new usrKnopka(this);
  kOK_->setGeometry(32, 468, 97, 34);
  kOK_->SetCaption(t.TxtPrinyat);
  kOK_->SetEnabled(false);
  kNO_ = new usrKnopka(this);
  kNO_->setGeometry(136, 468, 97, 34);
  kNO_->SetCaption(t.frmForma.picClose);
  CloseBox()->setToolTip(t.frmForma.picClose);
  connect(kOK_, &usrKnopka::Click, this, [this] { kOK_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { Finish(); });
  // Set however the window goes away; Finish and kOK_Click test it so as not to act on an unloaded
  // picker.
  connect(this, &SkinnedWindow::Unloaded, this, [this] { closed_ = true; });
  Memory().current = this;

  // The picker never lists outside the test's folder.
  root_ = Clean(TheTest().TestFolder);
  const QString remembered = s.DialogFolder.isEmpty() ? QString() : Clean(s.DialogFolder);
  // The cleaned path is compared as well, because "/t/a/../b" begins with "/t/a" yet leads to
  // "/t/b/". The closing separator on root_ keeps a neighbour such as "/t/ab/" from passing as
  // part of "/t/a/".
  const bool inside = s.DialogFolder.startsWith(TheTest().TestFolder) && remembered.startsWith(root_);
  // A remembered folder that lies outside or can no longer be listed gives way to the root. If the
  // root cannot be listed either, no folder is set and Folder() returns an empty string.
  if (!(inside && ListFolder(remembered))) ListFolder(root_);
}

frmOpenImg::~frmOpenImg() {
  // Clears the slot only while it still holds this picker, so a newer one is not forgotten.
  if (Memory().current == this) Memory().current = nullptr;
}

frmOpenImg *frmOpenImg::Current() { return Memory().current; }

QString frmOpenImg::Folder() const { return listDir_.isEmpty() ? QString() : WithSep(listDir_); }

void frmOpenImg::showEvent(QShowEvent *e) {
  SkinnedWindow::showEvent(e);
  // Makes the arrow keys, Enter and Backspace work at once, without a click in the list.
  list_->setFocus();
}

void frmOpenImg::Finish() {
  if (!closed_) Unload();
}

bool frmOpenImg::ListFolder(const QString &folder) {
  const QString path = WithoutSep(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
  // Refuses before any state is touched, so after a false result the old rows and folder still
  // stand and the caller can report the failure.
  if (!WithSep(path).startsWith(root_) || !FileListing::Listable(path)) return false;
  ShellState &s = Shell();
  listDir_ = path;
  QStringList names;
  FileListing::FoldersAndFiles(path, &subfolders_, &names);
  folderCount_ = subfolders_.size();
  s.DialogFolder = WithSep(path);
  int selected = 0;
  QString &lastFolder = Memory().lastFolder;
  // After going up, the folder just left is preselected. Coming from "/t/a/img" to "/t/a", the
  // subfolder "img" matches and gets row i + 1, as row 0 is the folder itself. lastFolder may be
  // overwritten only after this loop.
  for (int i = 0; i < folderCount_; ++i)
    if (s.DialogFolder + subfolders_[i] == lastFolder) selected = i + 1;
  lastFolder = path;
  files_.clear();
  for (const QString &name : names)
    if (OpenImgVideoAudioM::Qualifies(mode_, name)) files_ << name;

  kOK_->SetEnabled(false);
  list_->Clear(1 + folderCount_ + files_.size());
  list_->ResetScroll();
  list_->SetSelected(selected);
  // The file name of "/" is empty, so the root of the file system is shown by its path.
  list_->AddRow(0, path == u"/" ? path : QFileInfo(path).fileName());
  for (const QString &sub : subfolders_) list_->AddRow(1, sub);
  for (const QString &name : files_) list_->AddRow(mode_ + 1, name);
  list_->HighlightSelected();
  list_->SetScrollRange();
  return true;
}

void frmOpenImg::Highlighted(int row) {
  if (row <= folderCount_) {
    // The blank page is loaded only on the step from a file to a folder; moving on among folders
    // does not load it again.
    if (kOK_->Enabled()) usrMyWeb1_->LoadPusto();
    kOK_->SetEnabled(false);
    return;
  }
  // Has to come before ShowPreview, which returns at once while the button is disabled.
  kOK_->SetEnabled(true);
  ShowPreview();
}

// A picture is named relative to the base address, whose closing separator makes the name resolve
// inside the folder. Clips and sounds get their full path, and the player receives mode_ - 1, that
// is 1 or 2.
QString frmOpenImg::PreviewPage(const QString &name) const {
  const QString folder = Folder();
  const bool centred = chPoCentru_->Value() == 1;
  QString page = QStringLiteral(
                     "<html><head><meta http-equiv='Content-Type' content='text/html; charset=windows-1251'>"
                     "<title>-</title><base href='") +
                 AddressInAttribute(folder) +
                 QStringLiteral(
                     "'></head><body topmargin='0' leftmargin='0' bgcolor='white'>"
                     "<table border='0' width='100%'><td>");
  if (centred) page += QStringLiteral("<center>");
  if (mode_ == OpenImgVideoAudioM::Picture)
    page += QStringLiteral("<img border='0' src='") + AddressInAttribute(name) + QStringLiteral("'>");
  else page += PoiskPlayeraM::PlayerHTML(mode_ - 1, folder + name, QStringLiteral("0"));
  if (centred) page += QStringLiteral("</center>");
  return page + QStringLiteral("</td></table></body></html>");
}

void frmOpenImg::ShowPreview() {
  // The centring box also calls this, perhaps with a folder highlighted, when there is nothing to
  // preview.
  if (!kOK_->Enabled()) return;
  // Takes off the folder's own row and the subfolders. With 2 subfolders, row 4 is files_[1], the
  // second file.
  const int index = list_->Selected() - 1 - folderCount_;
  if (index < 0 || index >= files_.size()) return;
  usrMyWeb1_->LoadHtml(PreviewPage(files_[index]));
}

void frmOpenImg::GoUp() {
  // Both sides end in a separator here, so the comparison is exact and the top folder is never
  // left.
  if (WithSep(listDir_) == root_) {
    MsgBox::Show(Russian() ? QStringLiteral("Из этой папки выйти нельзя. Создайте в ней новую папку и скопируйте туда "
                                            "необходимые файлы.")
                           : QStringLiteral("From this folder, you can not get out. Create a new folder in it and copy "
                                            "the necessary files."),
                 1);
    return;
  }
  QDir up(listDir_);
  if (!up.cdUp() || !ListFolder(up.absolutePath()))
    ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileNotFound"), WithSep(up.absolutePath()));
}

void frmOpenImg::ActOnRow(bool byEnter) {
  const int selected = list_->Selected();
  if (selected == 0) {
    GoUp();
    return;
  }
  if (selected <= folderCount_) {
    // Built as a separate string because ListFolder replaces both listDir_ and subfolders_.
    const QString sub = WithSep(listDir_) + subfolders_[selected - 1];
    if (ListFolder(sub)) return;
    ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileNotFound"), WithSep(sub));
    // With Enter the folder shown is listed again; when it is gone too, the picker closes.
    if (byEnter && !ListFolder(listDir_)) {
      ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileNotFound"), WithSep(listDir_));
      Finish();
    }
    return;
  }
  kOK_Click();
}

void frmOpenImg::kOK_Click() {
  const int index = list_->Selected() - 1 - folderCount_;
  if (closed_ || index < 0 || index >= files_.size()) return;
  const QString full = WithSep(listDir_) + files_[index];
  // The stored name is relative to the test's folder: with root "/t/a/", the file "/t/a/img/x.png"
  // becomes "img/x.png".
  const QString rel = full.mid(root_.size());
  // A refused name leaves the picker open, so another file can be chosen.
  if (!OpenImgVideoAudioM::StorableName(rel)) {
    MsgBox::Show(OpenImgVideoAudioM::RefusedNameText(rel), 1);
    return;
  }
  Yield();
  const QString markup = OpenImgVideoAudioM::Markup(mode_, rel, chPoCentru_->Value() == 1);
  Port<EditorWindow>::Get().InsertAtCaret(OpenImgVideoAudioM::TargetBox(), markup);
  Finish();
}
