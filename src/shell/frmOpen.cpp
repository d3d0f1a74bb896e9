// The program's own file browser: one folder at a time with its subfolders and the test
// or results files whose header fits, quick folders, the drives, and marks for rewriting.
#include "shell/frmOpen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStorageInfo>
#include <algorithm>

#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/RandomSequence.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/usrKnopka.h"
#include "model/OpenTestM.h"
#include "platform/Cp1251.h"
#include "platform/NumberText.h"
#include "shell/FileBrowserSteps.h"

namespace {

using FileListing::WithoutSep;
using FileListing::WithSep;

bool IsRoot(const QString &folder) { return WithoutSep(folder) == u"/"; }

// The first lines of a file, read from its first 64 KiB at most; empty when it cannot be
// opened.
bool HeadLines(const QString &path, int count, QStringList *lines) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = f.read(qint64{64} * 1024);
  int from = 0;
  while (lines->size() < count && from <= head.size()) {
    int end = head.indexOf('\n', from);
    if (end < 0) end = head.size();
    QByteArray line = head.mid(from, end - from);
    if (line.endsWith('\r')) line.chop(1);
    lines->append(Cp1251::Decode(line));
    if (end >= head.size()) break;
    from = end + 1;
  }
  return true;
}

// The icon strip: ten tiles of 26 x 21.
const QImage &IconPicture() {
  using namespace FileTiles;
  static const QImage strip =
      Strip({Drive, OpenFolder, ClosedFolder, TestFile, Computer, TickedBox, EmptyBox, TickOnGreen, TickOnRed, ResultsDocument});
  return strip;
}

}  // namespace

frmOpen::Kept &frmOpen::Memory() {
  static Kept kept;
  return kept;
}

// ---------------------------------------------------------------------------------------

frmOpen::frmOpen()
    : SkinnedWindow(nullptr, Qt::Dialog), mode_(Shell().FormMode), collection_(Shell().ActiveFormName == u"frmSbornik") {
  setObjectName(QStringLiteral("frmOpen"));
  ShellState &s = Shell();
  const LanguageTexts &t = Txt();
  const bool ru = Russian();
  setFixedSize(642, 559);
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }

  static const int lefts[4] = {8, 176, 344, 512};
  static const int widths[4] = {161, 161, 161, 121};
  const QString paths[4] = {ru ? QStringLiteral("Рабочий стол") : QStringLiteral("Desktop"),
                            ru ? QStringLiteral("Мои документы") : QStringLiteral("My documents"),
                            ru ? QStringLiteral("Мой компьютер") : QStringLiteral("My computer"), QStringLiteral("Brivel")};
  for (int i = 0; i < 4; ++i) {
    kPath_[i] = new usrKnopka(this);
    kPath_[i]->setGeometry(lefts[i], 36, widths[i], 34);
    kPath_[i]->SetCaption(paths[i]);
    kPath_[i]->NoFocus = true;
    kPath_[i]->setFocusPolicy(Qt::NoFocus);
    connect(kPath_[i], &usrKnopka::Click, this, [this, i] { kPath_Click(i); });
  }

  picBox_ = FileRows::Frame(this, QRect(8, 76, 625, 400));
  list_ = new FileRows(picBox_, QRect(604, 0, 17, 396), IconPicture());
  connect(list_, &FileRows::Highlighted, this, [this](int row) { Highlighted(row); });
  connect(list_, &FileRows::PressedSelected, this, [this] {
    if (Marking()) ToggleMark();
  });
  connect(list_, &FileRows::Act, this, [this](bool byEnter) { ActOnRow(byEnter); });
  connect(list_, &FileRows::Backspace, this, [this] { GoUp(); });
  connect(list_, &FileRows::Space, this, [this] {
    if (Marking()) ToggleMark();
  });
  connect(list_, &FileRows::Escape, this, [this] { Finish(); });

  combo_ = new QComboBox(this);
  combo_->setGeometry(8, 488, 289, 24);
  combo_->setFont(SkinFont::Sans(13, true));
  combo_->addItem(QStringLiteral("Tests (*.brv)"));
  combo_->installEventFilter(this);

  kSelTest_ = new usrKnopka(this);
  kSelTest_->setGeometry(320, 480, 291, 34);
  kOK_ = new usrKnopka(this);
  kOK_->setGeometry(224, 516, 97, 34);
  kNO_ = new usrKnopka(this);
  kNO_->setGeometry(328, 516, 97, 34);
  kNO_->SetCaption(t.frmForma.picClose);
  kNO_->SetEnabled(true);
  CloseBox()->setToolTip(t.frmForma.picClose);
  connect(kOK_, &usrKnopka::Click, this, [this] { kOK_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { Finish(); });
  connect(kSelTest_, &usrKnopka::Click, this, [this] { kSelTest_Click(); });
  connect(this, &SkinnedWindow::Unloaded, this, [this] {
    closed_ = true;
    if (Memory().current == this) Memory().current = nullptr;
  });
  Memory().current = this;

  QString start;
  if (!collection_) {
    QString title;
    const auto &menu = s.MenuBar;
    switch (mode_) {
      case FileBrowserMode::AddTest: title = menu[1].Caption[11]; break;
      case FileBrowserMode::ReplaceParameters: title = menu[1].Caption[17]; break;
      case FileBrowserMode::ResultsForRun:
      case FileBrowserMode::ViewResults: title = menu[0].Caption[7]; break;
      default: title = menu[0].Caption[1]; break;
    }
    FormCaptionM::FormCaption(*this, title);
    if (ListsResults() && !TheTest().NameFileTest.isEmpty()) s.DialogFolder = TheTest().TestFolder;
    kOK_->SetEnabled(false);
    kOK_->SetCaption(Marking() ? t.TxtPrinyat : menu[0].Caption[1]);
    kSelTest_->SetCaption(Marking() ? (ru ? QStringLiteral("Выбор файлов") : QStringLiteral("Selection files"))
                                    : t.TxtSluchajnyjVybor);
    start = s.DialogFolder;
  } else {
    FormCaptionM::FormCaption(*this, Port<FileBrowserSteps>::Get().CollectionCaption());
    kOK_->SetEnabled(false);
    kOK_->SetCaption(t.TxtPrinyat);
    kSelTest_->hide();
    start = s.FormMode != CollectionDialogMode::NewCollection ? TheTest().TestFolder : s.DialogFolder;
  }
  setWindowTitle(t.NameProgi);

  if (!SetFolder(start)) SetFolder(s.AppPath);
  if (listDir_.isEmpty()) SetFolder(QDir::homePath());

  combo_->insertItem(0, t.TxtNazvanieTesta);
  if (ListsResults()) {
    combo_->setCurrentIndex(1);
    combo_->hide();
    kSelTest_->hide();
  } else {
    combo_->setCurrentIndex(qBound(0, s.TypShowFileINI, 1));
  }
  Combo1_Click();
  connect(combo_, &QComboBox::activated, this, [this] { Combo1_Click(); });
}

frmOpen::~frmOpen() {
  if (Memory().current == this) Memory().current = nullptr;
}

frmOpen *frmOpen::Current() { return Memory().current; }

void frmOpen::ShowDialog() {
  frmOpen browser;
  browser.ShowModal();
}

bool frmOpen::eventFilter(QObject *watched, QEvent *event) {
  if (watched == combo_ && event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
    Finish();
  return SkinnedWindow::eventFilter(watched, event);
}

void frmOpen::showEvent(QShowEvent *e) {
  SkinnedWindow::showEvent(e);
  list_->setFocus();
}

bool frmOpen::ListsResults() const {
  return !collection_ && (mode_ == FileBrowserMode::ResultsForRun || mode_ == FileBrowserMode::ViewResults);
}

bool frmOpen::Marking() const { return !collection_ && mode_ == FileBrowserMode::ReplaceParameters; }

void frmOpen::Finish() {
  if (!closed_) Unload();
}

bool frmOpen::SetFolder(const QString &folder) {
  if (!FileListing::Listable(folder)) return false;
  const QFileInfo fi(folder);
  const QString path = WithoutSep(QDir::cleanPath(fi.absoluteFilePath()));
  // Setting the folder already shown lists nothing again.
  if (path == listDir_ && !driveList_) return true;
  listDir_ = path;
  ListDir_Change();
  return true;
}

void frmOpen::ListDir_Change() {
  ShellState &s = Shell();
  subfolders_.clear();
  for (const QString &name : FileListing::Subfolders(listDir_)) subfolders_ << WithSep(listDir_) + name;
  folderCount_ = subfolders_.size();
  driveList_ = false;
  list_->Clear(1);
  list_->SetSelected(0);
  s.DialogFolder = WithSep(listDir_);
  QString &lastFolder = Memory().lastFolder;
  const int back = subfolders_.indexOf(lastFolder);
  if (back >= 0) list_->SetSelected(back + 1);
  lastFolder = listDir_;
  list_->ResetScroll();
  entries_.clear();

  const bool results = ListsResults();
  const QStringList names = FileListing::FilesWithExtension(listDir_, results ? QStringLiteral(".rez") : QStringLiteral(".brv"));
  for (const QString &name : names) {
    QStringList lines;
    if (!HeadLines(s.DialogFolder + name, 8, &lines) || lines.isEmpty()) continue;
    const QString header = lines[0].section(u',', 0, 0);
    if (header == u"[brivel_rezultat3]" || header == u"[brivel_rezultat4]") {
      if (!collection_ && mode_ == FileBrowserMode::ResultsForRun && lines.value(6) != TheTest().NameTest) continue;
      entries_.append(Entry{{QString(), name}});
    } else if (header == u"[brivel4]" || header == u"[brivel5]") {
      if (results) continue;
      if (collection_ && (lines.size() < 8 || NumberText::LeadingInt(lines[7]) != 0)) continue;
      entries_.append(Entry{{lines.value(2), name}});
    }
  }
  marks_ = QList<int>(entries_.size(), 0);
  order_.clear();
  for (int i = 0; i < entries_.size(); ++i) order_ << i;

  if (!collection_) {
    kSelTest_->SetEnabled(!entries_.isEmpty());
    if (mode_ == FileBrowserMode::ReplaceParameters) kOK_->SetEnabled(!entries_.isEmpty());
  } else {
    kOK_->SetEnabled(!entries_.isEmpty());
  }
  Combo1_Click();
}

void frmOpen::Combo1_Click() {
  if (combo_->currentIndex() < 0 || combo_->count() < 2) return;
  ShellState &s = Shell();
  s.TypShowFileINI = combo_->currentIndex();
  const int key = s.TypShowFileINI;
  if (driveList_) return;

  // Insertion before the first greater key keeps equal keys in listing order.
  order_.clear();
  for (int i = 0; i < entries_.size(); ++i) {
    const QString &k = entries_[i].text[key];
    int at = order_.size();
    for (int j = 0; j < order_.size(); ++j) {
      if (QString::compare(entries_[order_[j]].text[key], k, Qt::CaseSensitive) > 0) {
        at = j;
        break;
      }
    }
    order_.insert(at, i);
  }

  list_->Clear(1 + folderCount_ + entries_.size());
  if (!IsRoot(listDir_)) list_->AddRow(1, QFileInfo(listDir_).fileName());
  else list_->AddRow(0, QStringLiteral("/"));
  for (const QString &sub : subfolders_) list_->AddRow(2, QFileInfo(sub).fileName());
  const int fileTile = ListsResults() ? 9 : Marking() ? 5 : 3;
  for (int pos = 0; pos < order_.size(); ++pos) list_->AddRow(fileTile, entries_[order_[pos]].text[key]);
  if (Marking()) marks_ = QList<int>(entries_.size(), 0);
  list_->HighlightSelected();
  list_->SetScrollRange();
}

void frmOpen::Highlighted(int row) {
  if (!collection_ && !Marking()) kOK_->SetEnabled(row > folderCount_);
}

void frmOpen::ToggleMark() {
  const int selected = list_->Selected();
  const int pos = selected - 1 - folderCount_;
  if (driveList_ || pos < 0 || pos >= marks_.size()) return;
  marks_[pos] = 1 - marks_[pos];
  list_->SetTile(selected, 5 + marks_[pos]);
}

void frmOpen::GoUp() {
  if (driveList_) return;
  list_->SetSelected(0);
  ActOnRow(true);
}

QString frmOpen::CurrentSubfolder(int row) const { return subfolders_.value(row - 1); }

void frmOpen::ActOnRow(bool byEnter) {
  ShellState &s = Shell();
  const int selected = list_->Selected();
  if (driveList_) {
    if (selected == 0) return;
    const QString drive = drives_.value(selected - 1);
    driveList_ = false;
    const QString before = listDir_;
    listDir_.clear();
    if (!SetFolder(drive)) {
      listDir_ = before;
      ShowDrives();
    }
    return;
  }
  if (selected == 0) {
    if (IsRoot(s.DialogFolder)) {
      ShowDrives();
    } else {
      QDir up(listDir_);
      if (up.cdUp()) SetFolder(up.absolutePath());
    }
    return;
  }
  if (selected <= folderCount_) {
    if (!SetFolder(CurrentSubfolder(selected)) && byEnter) {
      const QString again = listDir_;
      listDir_.clear();
      if (!SetFolder(again)) SetFolder(s.AppPath);
    }
    return;
  }
  if (collection_ || ListsResults()) {
    kOK_Click();
    return;
  }
  if (mode_ == FileBrowserMode::OpenTest || mode_ == FileBrowserMode::AddTest)
    OpenEntry(order_.value(selected - 1 - folderCount_, -1));
}

void frmOpen::OpenEntry(int entry) {
  if (entry < 0 || entry >= entries_.size()) return;
  const QString path = Shell().DialogFolder + entries_[entry].text[1];
  if (mode_ == FileBrowserMode::OpenTest) OpenTestM::OpenTest(path);
  else Port<FileBrowserSteps>::Get().AddTest(path);
}

void frmOpen::ShowDrives() {
  kSelTest_->SetEnabled(false);
  drives_.clear();
  for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
    if (!v.isValid() || !v.isReady()) continue;
    const QString root = WithSep(v.rootPath());
    if (!drives_.contains(root)) drives_ << root;
  }
  std::sort(drives_.begin(), drives_.end());
  list_->Clear(1 + drives_.size());
  list_->SetSelected(0);
  list_->AddRow(4, kPath_[2]->Caption());
  for (const QString &d : drives_) list_->AddRow(0, d);
  folderCount_ = RowCount();
  entries_.clear();
  order_.clear();
  marks_.clear();
  list_->HighlightSelected();
  list_->SetScrollRange();
  driveList_ = true;
}

void frmOpen::kPath_Click(int index) {
  list_->setFocus();
  const ShellState &s = Shell();
  switch (index) {
    case 0:
      if (!SetFolder(Model().DesktopPath)) SetFolder(s.AppPath);
      break;
    case 1: SetFolder(Model().MyDocumentsPath); break;
    case 2: ShowDrives(); break;
    default: SetFolder(s.AppPath); break;
  }
}

void frmOpen::kOK_Click() {
  ShellState &s = Shell();
  if (collection_) {
    kOK_->SetEnabled(false);
    Port<FileBrowserSteps>::Get().NewPapka();
    for (const Entry &e : entries_) Port<FileBrowserSteps>::Get().AddFile(e.text[1]);
    Finish();
    return;
  }
  const int pos = list_->Selected() - 1 - folderCount_;
  switch (mode_) {
    case FileBrowserMode::ViewResults:
    case FileBrowserMode::ResultsForRun:
      if (driveList_ || pos < 0 || pos >= order_.size()) return;
      (mode_ == FileBrowserMode::ViewResults ? Results().NameFileRez : Results().NameFileSaveRez) =
          s.DialogFolder + entries_[order_[pos]].text[1];
      s.FormMode = FileBrowserMode::Chosen;
      Finish();
      return;
    case FileBrowserMode::ReplaceParameters:
      // The window is disabled meanwhile, its highlight on the row being rewritten.
      setEnabled(false);
      for (int p = 0; p < order_.size(); ++p) {
        if (marks_[p] != 0) continue;
        list_->Select(1 + folderCount_ + p);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const bool done = Port<FileBrowserSteps>::Get().ReplaceParameters(s.DialogFolder + entries_[order_[p]].text[1]);
        list_->SetTile(1 + folderCount_ + p, done ? 7 : 8);
      }
      setEnabled(true);
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      list_->setFocus();
      return;
    default:
      if (!driveList_ && pos >= 0 && pos < order_.size()) OpenEntry(order_[pos]);
      return;
  }
}

void frmOpen::kSelTest_Click() {
  if (entries_.isEmpty()) return;
  if (Marking()) {
    const int value = 1 - marks_[0];
    for (int p = 0; p < marks_.size(); ++p) {
      marks_[p] = value;
      list_->SetTile(1 + folderCount_ + p, 5 + value);
    }
    return;
  }
  hide();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  RandomSequence::ReseedFromClock();
  const int index = qBound(0, RandomSequence::Draw(0, entries_.size()), static_cast<int>(entries_.size()) - 1);
  OpenEntry(index);
  Finish();
}
