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
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>
#include <QStorageInfo>
#include <algorithm>

#include "app/ModelState.h"
#include "model/OpenTestM.h"
#include "common/RandomSequence.h"
#include "platform/Cp1251.h"
#include "platform/NumberText.h"
#include "app/ResultsState.h"
#include "controls/CaptionButton.h"
#include "shell/FileBrowserSteps.h"
#include "controls/FormCaptionM.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ShellState.h"
#include "controls/usrKnopka.h"

namespace {

constexpr int kRow = 22;
constexpr int kVisibleRows = 18;
constexpr quint32 kSelectedBack = 0x800000;  // dark blue

QFont RowFont() { return SkinFont::Sans(16, true); }

bool Ru() { return Shell().NmJazik == 0; }

QString WithSep(const QString &folder) {
  return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString WithoutSep(const QString &folder) {
  if (folder.size() > 1 && folder.endsWith(u'/')) return folder.left(folder.size() - 1);
  return folder;
}

bool IsRoot(const QString &folder) { return WithoutSep(folder) == u"/"; }

// The first lines of a file, read from its first 64 KiB at most; empty when it cannot be
// opened.
bool HeadLines(const QString &path, int count, QStringList *lines) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = f.read(64 * 1024);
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

// Names in the order of a folder listing: by name without regard to case, whatever the
// computer's locale.
void SortAsListed(QStringList &names) {
  std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
  });
}

// Names of the folder's files that end in `ext` in any letter case.
QStringList FilesWithExtension(const QString &folder, const QString &ext) {
  QStringList names;
  const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Readable, QDir::NoSort);
  for (const QString &name : all)
    if (name.endsWith(ext, Qt::CaseInsensitive)) names << name;
  SortAsListed(names);
  return names;
}

void PaintIcon(QPainter &p, int tile) {
  const int x = 26 * tile;
  p.save();
  p.translate(x, 0);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor black(0, 0, 0);
  auto box = [&](int x1, int y1, int x2, int y2, QColor fill) {
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), fill);
    p.setPen(black);
    p.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
  };
  auto tick = [&](QColor color) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(color, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    path.moveTo(7, 10);
    path.lineTo(11, 15);
    path.lineTo(19, 5);
    p.drawPath(path);
    p.setRenderHint(QPainter::Antialiasing, false);
  };
  auto folder = [&](bool open) {
    const QColor yellow(240, 200, 80);
    const QColor dark(176, 132, 32);
    p.fillRect(QRect(3, 4, 8, 3), dark);
    box(2, 6, 23, 18, yellow);
    if (open) {
      QPolygon flap;
      flap << QPoint(5, 10) << QPoint(24, 10) << QPoint(21, 18) << QPoint(2, 18);
      p.setBrush(QColor(252, 226, 128));
      p.setPen(dark);
      p.drawPolygon(flap);
      p.setBrush(Qt::NoBrush);
    }
  };
  switch (tile) {
    case 0:  // drive
      box(2, 6, 24, 16, QColor(192, 192, 192));
      p.fillRect(QRect(5, 12, 12, 2), QColor(96, 96, 96));
      p.fillRect(QRect(19, 11, 3, 3), QColor(0, 200, 0));
      break;
    case 1:
      folder(true);
      break;
    case 2:
      folder(false);
      break;
    case 3: {  // test file: a page with lines and a red mark
      box(5, 1, 20, 20, QColor(255, 255, 255));
      for (int y = 5; y <= 14; y += 3) p.fillRect(QRect(8, y, 9, 1), QColor(0, 64, 128));
      p.fillRect(QRect(8, 16, 5, 2), QColor(200, 0, 0));
      break;
    }
    case 4:  // computer
      box(3, 2, 22, 14, QColor(0, 64, 128));
      p.fillRect(QRect(5, 4, 15, 8), QColor(96, 160, 224));
      p.fillRect(QRect(10, 14, 6, 3), QColor(128, 128, 128));
      box(5, 17, 21, 20, QColor(192, 192, 192));
      break;
    case 5:
      box(4, 2, 21, 19, QColor(255, 255, 255));
      tick(QColor(0, 0, 0));
      break;
    case 6:
      box(4, 2, 21, 19, QColor(255, 255, 255));
      break;
    case 7:
      box(4, 2, 21, 19, QColor(0, 170, 0));
      tick(QColor(255, 255, 255));
      break;
    case 8:
      box(4, 2, 21, 19, QColor(204, 0, 0));
      tick(QColor(255, 255, 255));
      break;
    case 9: {  // results document: a page with a table
      box(5, 1, 20, 20, QColor(255, 255, 255));
      p.setPen(QColor(0, 128, 0));
      for (int y = 5; y <= 17; y += 4) p.drawLine(8, y, 17, y);
      p.drawLine(12, 5, 12, 17);
      break;
    }
    default:
      break;
  }
  p.restore();
}

}  // namespace

frmOpen::Kept &frmOpen::Memory() {
  static Kept kept;
  return kept;
}

const QImage &frmOpen::IconPicture() {
  static const QImage strip = [] {
    QImage img(260, 21, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    for (int tile = 0; tile < 10; ++tile) PaintIcon(p, tile);
    return img;
  }();
  return strip;
}

// ---------------------------------------------------------------------------------------

FileRows::FileRows(frmOpen *owner, QWidget *parent) : QWidget(parent), owner_(owner) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FileRows::paintEvent(QPaintEvent *e) {
  QPainter p(this);
  p.fillRect(e->rect(), Qt::white);
  const int first = qMax(0, e->rect().top() / kRow);
  const int last = qMin(owner_->RowCount() - 1, e->rect().bottom() / kRow);
  const QFont font = RowFont();
  p.setFont(font);
  const QFontMetrics fm(font);
  for (int r = first; r <= last; ++r) {
    const int y = kRow * r;
    const bool selected = r == owner_->selected_;
    if (selected) p.fillRect(QRect(32, y, width() - 32, kRow), Bgr::Color(kSelectedBack));
    p.drawImage(QPoint(2, y), frmOpen::IconPicture(), QRect(26 * owner_->rowTiles_[r], 0, 26, 21));
    p.setPen(selected ? Qt::white : Qt::black);
    p.drawText(36, y + 1 + fm.ascent(), owner_->rowTexts_[r]);
  }
}

void FileRows::mousePressEvent(QMouseEvent *e) {
  setFocus();
  if (e->button() == Qt::LeftButton) owner_->ListMouseDown(static_cast<int>(e->position().y()));
}

void FileRows::mouseReleaseEvent(QMouseEvent *e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) owner_->ListClick();
}

// A double-click acts on the row; unlike a press it does not move or mark again.
void FileRows::mouseDoubleClickEvent(QMouseEvent *e) {
  if (e->button() == Qt::LeftButton) owner_->ListDblClick();
}

void FileRows::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Escape) return;  // closes on release
  owner_->ListKeyDown(e->key());
}

void FileRows::keyReleaseEvent(QKeyEvent *e) {
  if (e->isAutoRepeat()) return;
  owner_->ListKeyUp(e->key());
}

// ---------------------------------------------------------------------------------------

frmOpen::frmOpen()
    : SkinnedWindow(nullptr, Qt::Dialog),
      mode_(Shell().FormMode),
      collection_(Shell().ActiveFormName == u"frmSbornik") {
  setObjectName(QStringLiteral("frmOpen"));
  ShellState &s = Shell();
  const LanguageTexts &t = Txt();
  const bool ru = Ru();
  setFixedSize(642, 559);
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }

  static const int lefts[4] = {8, 176, 344, 512};
  static const int widths[4] = {161, 161, 161, 121};
  const QString paths[4] = {ru ? QStringLiteral("Рабочий стол") : QStringLiteral("Desktop"),
                            ru ? QStringLiteral("Мои документы") : QStringLiteral("My documents"),
                            ru ? QStringLiteral("Мой компьютер") : QStringLiteral("My computer"),
                            QStringLiteral("Brivel")};
  for (int i = 0; i < 4; ++i) {
    kPath_[i] = new usrKnopka(this);
    kPath_[i]->setGeometry(lefts[i], 36, widths[i], 34);
    kPath_[i]->SetCaption(paths[i]);
    kPath_[i]->NoFocus = true;
    kPath_[i]->setFocusPolicy(Qt::NoFocus);
    connect(kPath_[i], &usrKnopka::Click, this, [this, i] { kPath_Click(i); });
  }

  picBox_ = new QWidget(this);
  picBox_->setGeometry(8, 76, 625, 400);
  picBox_->setAutoFillBackground(true);
  QPalette pal = picBox_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  picBox_->setPalette(pal);
  list_ = new FileRows(this, picBox_);
  list_->setGeometry(0, 0, picBox_->width() - 4, kRow);
  vscroll_ = new QScrollBar(Qt::Vertical, picBox_);
  vscroll_->setGeometry(604, 0, 17, 396);
  vscroll_->setSingleStep(18);
  vscroll_->setPageStep(22);
  vscroll_->setFocusPolicy(Qt::NoFocus);
  vscroll_->hide();
  connect(vscroll_, &QScrollBar::valueChanged, this, [this](int v) { list_->move(0, -kRow * v); });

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

int frmOpen::ScrollValue() const { return vscroll_->value(); }
int frmOpen::ScrollMax() const { return vscroll_->maximum(); }
bool frmOpen::ScrollShown() const { return !vscroll_->isHidden(); }

bool frmOpen::eventFilter(QObject *watched, QEvent *event) {
  if (watched == combo_ && event->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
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
  if (folder.isEmpty()) return false;
  const QFileInfo fi(folder);
  if (!fi.isDir() || !fi.isReadable() || !QDir(folder).isReadable()) return false;
  const QString path = WithoutSep(QDir::cleanPath(fi.absoluteFilePath()));
  // Setting the folder already shown lists nothing again.
  if (path == listDir_ && !driveList_) return true;
  listDir_ = path;
  ListDir_Change();
  return true;
}

void frmOpen::ListDir_Change() {
  ShellState &s = Shell();
  QDir dir(listDir_);
  subfolders_.clear();
  QStringList dirs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
  SortAsListed(dirs);
  for (const QString &name : dirs) subfolders_ << WithSep(listDir_) + name;
  folderCount_ = subfolders_.size();
  driveList_ = false;
  rowTexts_.clear();
  rowTiles_.clear();
  selected_ = 0;
  s.DialogFolder = WithSep(listDir_);
  QString &lastFolder = Memory().lastFolder;
  const int back = subfolders_.indexOf(lastFolder);
  if (back >= 0) selected_ = back + 1;
  lastFolder = listDir_;
  vscroll_->setValue(0);
  vscroll_->setMaximum(0);
  entries_.clear();

  const bool results = ListsResults();
  const QStringList names = FilesWithExtension(listDir_, results ? QStringLiteral(".rez") : QStringLiteral(".brv"));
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

  rowTexts_.clear();
  rowTiles_.clear();
  list_->setGeometry(0, 0, picBox_->width() - 4, kRow * (1 + folderCount_ + entries_.size()));
  if (!IsRoot(listDir_)) DrawRow(1, QFileInfo(listDir_).fileName());
  else DrawRow(0, QStringLiteral("/"));
  for (const QString &sub : subfolders_) DrawRow(2, QFileInfo(sub).fileName());
  const int fileTile = ListsResults() ? 9 : Marking() ? 5 : 3;
  for (int pos = 0; pos < order_.size(); ++pos) DrawRow(fileTile, entries_[order_[pos]].text[key]);
  if (Marking()) marks_ = QList<int>(entries_.size(), 0);
  if (selected_ >= RowCount()) selected_ = 0;
  Highlight(selected_, true);
  SetScrollRange();
}

void frmOpen::DrawRow(int tile, const QString &text) {
  rowTexts_ << text;
  rowTiles_ << tile;
}

void frmOpen::Highlight(int row, bool on) {
  if (on) selected_ = row;
  list_->update(QRect(0, kRow * row, list_->width(), kRow));
  if (on && !collection_ && !Marking()) kOK_->SetEnabled(row > folderCount_);
}

void frmOpen::SetScrollRange() {
  if (RowCount() < kVisibleRows + 1) {
    vscroll_->setValue(0);
    vscroll_->hide();
    return;
  }
  vscroll_->show();
  vscroll_->setMaximum(RowCount() - kVisibleRows);
  if (selected_ >= kVisibleRows) vscroll_->setValue(selected_ - (kVisibleRows - 1));
}

void frmOpen::Select(int row) {
  const int old = selected_;
  selected_ = row;
  Highlight(old, false);
  Highlight(row, true);
}

void frmOpen::ListMouseDown(int y) {
  const int row = y / kRow;
  if (row < 0 || row >= RowCount()) return;
  if (row != selected_) Select(row);
  else if (Marking()) ToggleMark();
}

void frmOpen::ListClick() {
  if (selected_ == vscroll_->value() + kVisibleRows && vscroll_->value() < vscroll_->maximum())
    vscroll_->setValue(vscroll_->value() + 1);
}

void frmOpen::ListDblClick() { ActOnRow(false); }

void frmOpen::ToggleMark() {
  const int pos = selected_ - 1 - folderCount_;
  if (driveList_ || pos < 0 || pos >= marks_.size()) return;
  marks_[pos] = 1 - marks_[pos];
  rowTiles_[selected_] = 5 + marks_[pos];
  list_->update(QRect(0, kRow * selected_, list_->width(), kRow));
}

void frmOpen::ListKeyDown(int key) {
  const int last = RowCount() - 1;
  const int value = vscroll_->value();
  const bool outside = selected_ < value || selected_ > value + kVisibleRows;
  switch (key) {
    case Qt::Key_Backspace:
      if (!driveList_) {
        const int old = selected_;
        selected_ = 0;
        Highlight(old, false);
        ActOnRow(true);
      }
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ActOnRow(true);
      break;
    case Qt::Key_Space:
      if (Marking()) ToggleMark();
      break;
    case Qt::Key_Up:
      if (selected_ == 0) break;
      if (outside) {
        Select(value);
      } else {
        Select(selected_ - 1);
        if (selected_ < vscroll_->value()) vscroll_->setValue(vscroll_->value() - 1);
      }
      break;
    case Qt::Key_Down:
      if (selected_ >= last) break;
      if (outside) {
        Select(value);
      } else {
        Select(selected_ + 1);
        if (selected_ >= vscroll_->value() + kVisibleRows) vscroll_->setValue(vscroll_->value() + 1);
      }
      break;
    case Qt::Key_PageUp:
      if (selected_ == 0) break;
      if (value - kVisibleRows >= 0) {
        vscroll_->setValue(value - kVisibleRows);
        Select(vscroll_->value());
      } else {
        vscroll_->setValue(0);
        Select(0);
      }
      break;
    case Qt::Key_PageDown:
      if (selected_ >= last) break;
      if (value + kVisibleRows <= vscroll_->maximum() && ScrollShown()) {
        vscroll_->setValue(value + kVisibleRows);
        Select(vscroll_->value() + kVisibleRows - 1);
      } else {
        Select(last);
        if (ScrollShown()) vscroll_->setValue(vscroll_->maximum());
      }
      break;
    case Qt::Key_Home:
      if (selected_ == 0) break;
      Select(0);
      if (ScrollShown()) vscroll_->setValue(0);
      break;
    case Qt::Key_End:
      if (selected_ >= last) break;
      Select(last);
      if (ScrollShown() && vscroll_->maximum() >= 1) vscroll_->setValue(vscroll_->maximum());
      break;
    default:
      break;
  }
}

void frmOpen::ListKeyUp(int key) {
  if (key == Qt::Key_Escape) Finish();
}

QString frmOpen::CurrentSubfolder(int row) const { return subfolders_.value(row - 1); }

void frmOpen::ActOnRow(bool byEnter) {
  ShellState &s = Shell();
  if (driveList_) {
    if (selected_ == 0) return;
    const QString drive = drives_.value(selected_ - 1);
    driveList_ = false;
    const QString before = listDir_;
    listDir_.clear();
    if (!SetFolder(drive)) {
      listDir_ = before;
      ShowDrives();
    }
    return;
  }
  if (selected_ == 0) {
    if (IsRoot(s.DialogFolder)) {
      ShowDrives();
    } else {
      QDir up(listDir_);
      if (up.cdUp()) SetFolder(up.absolutePath());
    }
    return;
  }
  if (selected_ <= folderCount_) {
    if (!SetFolder(CurrentSubfolder(selected_)) && byEnter) {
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
  if (mode_ == FileBrowserMode::OpenTest || mode_ == FileBrowserMode::AddTest) OpenEntry(order_.value(selected_ - 1 - folderCount_, -1));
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
  rowTexts_.clear();
  rowTiles_.clear();
  selected_ = 0;
  list_->setGeometry(0, 0, picBox_->width() - 4, kRow * (1 + drives_.size()));
  DrawRow(4, kPath_[2]->Caption());
  for (const QString &d : drives_) DrawRow(0, d);
  folderCount_ = RowCount();
  entries_.clear();
  order_.clear();
  marks_.clear();
  Highlight(0, true);
  SetScrollRange();
  driveList_ = true;
}

void frmOpen::kPath_Click(int index) {
  list_->setFocus();
  const ShellState &s = Shell();
  switch (index) {
    case 0:
      if (!SetFolder(Model().DesktopPath)) SetFolder(s.AppPath);
      break;
    case 1:
      SetFolder(Model().MyDocumentsPath);
      break;
    case 2:
      ShowDrives();
      break;
    default:
      SetFolder(s.AppPath);
      break;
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
  const int pos = selected_ - 1 - folderCount_;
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
        Select(1 + folderCount_ + p);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const bool done = Port<FileBrowserSteps>::Get().ReplaceParameters(s.DialogFolder + entries_[order_[p]].text[1]);
        rowTiles_[1 + folderCount_ + p] = done ? 7 : 8;
        list_->update();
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
      rowTiles_[1 + folderCount_ + p] = 5 + value;
    }
    list_->update();
    return;
  }
  hide();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  RandomSequence::ReseedFromClock();
  const int index = qBound(0, RandomSequence::Draw(0, entries_.size()), static_cast<int>(entries_.size()) - 1);
  OpenEntry(index);
  Finish();
}
