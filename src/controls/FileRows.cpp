// The owner-drawn file list of the file browser and the media picker: rows of 22 pixels,
// each an icon tile and a text, the selected row on dark blue, its scroll bar beside it.
#include "controls/FileRows.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <algorithm>

#include "platform/Canvas.h"

namespace {

// Draws a scrolling list by moving one tall widget under a fixed frame: the list is as high as its
// rows, and the scroll bar's value v puts it at y = -22 * v. Callers empty it with Clear, reset
// the bar, add rows and then set the scroll range, while the selection lives on through all of
// this. Mouse and keys end in Select, which redraws two rows and emits Highlighted, or in a plain
// signal for the owner to act on. The tile pictures are painted once into a strip that rows index
// by position, and the folder listing helpers stand apart from the widget.
constexpr quint32 kSelectedBack = 0x800000;  // dark blue

QFont RowFont() { return SkinFont::Sans(16, true); }

void PaintPicture(QPainter &p, int x, FileTiles::Picture picture) {
  using namespace FileTiles;
  p.save();
  p.translate(x, 0);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor black(0, 0, 0);
  // Both corners are inclusive. A one-pixel pen draws a rectangle one pixel past its width and
  // height, so the outline takes x2 - 1 and y2 - 1 to land on the edge of the fill. It also needs
  // an empty brush, or drawRect would paint over the fill.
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
  switch (picture) {
    case Drive:
      box(2, 6, 24, 16, QColor(192, 192, 192));
      p.fillRect(QRect(5, 12, 12, 2), QColor(96, 96, 96));
      p.fillRect(QRect(19, 11, 3, 3), QColor(0, 200, 0));
      break;
    case OpenFolder: folder(true); break;
    case ClosedFolder: folder(false); break;
    case TestFile:  // a page with lines and a red mark
      box(5, 1, 20, 20, QColor(255, 255, 255));
      for (int y = 5; y <= 14; y += 3) p.fillRect(QRect(8, y, 9, 1), QColor(0, 64, 128));
      p.fillRect(QRect(8, 16, 5, 2), QColor(200, 0, 0));
      break;
    case Computer:
      box(3, 2, 22, 14, QColor(0, 64, 128));
      p.fillRect(QRect(5, 4, 15, 8), QColor(96, 160, 224));
      p.fillRect(QRect(10, 14, 6, 3), QColor(128, 128, 128));
      box(5, 17, 21, 20, QColor(192, 192, 192));
      break;
    case TickedBox:
      box(4, 2, 21, 19, QColor(255, 255, 255));
      tick(QColor(0, 0, 0));
      break;
    case EmptyBox: box(4, 2, 21, 19, QColor(255, 255, 255)); break;
    case TickOnGreen:
      box(4, 2, 21, 19, QColor(0, 170, 0));
      tick(QColor(255, 255, 255));
      break;
    case TickOnRed:
      box(4, 2, 21, 19, QColor(204, 0, 0));
      tick(QColor(255, 255, 255));
      break;
    case ResultsDocument:  // a page with a table
      box(5, 1, 20, 20, QColor(255, 255, 255));
      p.setPen(QColor(0, 128, 0));
      for (int y = 5; y <= 17; y += 4) p.drawLine(8, y, 17, y);
      p.drawLine(12, 5, 12, 17);
      break;
    case Photo: {  // a framed landscape: sky, sun and a hill
      box(2, 3, 24, 19, QColor(150, 200, 250));
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(250, 210, 40));
      p.drawEllipse(QPointF(17, 8), 2.5, 2.5);
      p.setBrush(QColor(40, 150, 60));
      QPolygon hill;
      hill << QPoint(3, 18) << QPoint(9, 10) << QPoint(14, 15) << QPoint(17, 12) << QPoint(23, 18);
      p.drawPolygon(hill);
      p.setBrush(Qt::NoBrush);
      break;
    }
    case FilmStrip:
      p.fillRect(QRect(4, 1, 18, 20), QColor(40, 40, 40));
      for (int y = 2; y <= 18; y += 4) {
        p.fillRect(QRect(5, y, 2, 2), Qt::white);
        p.fillRect(QRect(19, y, 2, 2), Qt::white);
      }
      p.fillRect(QRect(8, 3, 10, 7), QColor(120, 180, 230));
      p.fillRect(QRect(8, 12, 10, 7), QColor(120, 180, 230));
      break;
    case Guitar: {  // body, sound hole and neck
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(QPen(QColor(90, 50, 20), 2));
      // The neck goes first so that the body, drawn after it, covers its lower end.
      p.drawLine(QPointF(13, 12), QPointF(22, 2));
      p.setPen(QColor(90, 50, 20));
      p.setBrush(QColor(200, 120, 40));
      p.drawEllipse(QPointF(9, 15), 6, 5);
      p.drawEllipse(QPointF(13, 11), 4, 3.5);
      p.setBrush(QColor(60, 30, 10));
      p.drawEllipse(QPointF(10, 14), 1.6, 1.6);
      p.setBrush(Qt::NoBrush);
      break;
    }
  }
  p.restore();
}

}  // namespace

namespace FileTiles {

// A tile number is a position in this strip, not a Picture value: Strip({Photo, Drive}) makes
// Photo tile 0 and Drive tile 1.
QImage Strip(std::initializer_list<Picture> pictures) {
  QImage img(26 * static_cast<int>(pictures.size()), 21, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and the pictures leave parts of their tiles unpainted.
  img.fill(Qt::transparent);
  QPainter p(&img);
  int x = 0;
  for (Picture picture : pictures) {
    PaintPicture(p, x, picture);
    x += 26;
  }
  return img;
}

}  // namespace FileTiles

namespace FileListing {

QString WithSep(const QString &folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

QString WithoutSep(const QString &folder) {
  // The size test keeps the root "/" from becoming empty. One separator goes, so "a//" gives "a/".
  if (folder.size() > 1 && folder.endsWith(u'/')) return folder.left(folder.size() - 1);
  return folder;
}

void SortAsListed(QStringList &names) {
  std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    // Names equal but for case are ordered by their characters, "A" before "a", so the result does
    // not depend on the order the disk gave them in.
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
  });
}

QStringList Subfolders(const QString &folder) {
  QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
  SortAsListed(names);
  return names;
}

QStringList FilesWithExtension(const QString &folder, const QString &ext) {
  QStringList names;
  const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Readable, QDir::NoSort);
  for (const QString &name : all)
    if (name.endsWith(ext, Qt::CaseInsensitive)) names << name;
  SortAsListed(names);
  return names;
}

void FoldersAndFiles(const QString &folder, QStringList *folders, QStringList *files) {
  folders->clear();
  files->clear();
  const QFileInfoList all = QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
  // isDir follows links, so a link to a folder is listed among the folders.
  for (const QFileInfo &fi : all) (fi.isDir() ? folders : files)->append(fi.fileName());
  SortAsListed(*folders);
  // Unlike the folders, files are compared with regard to case: "Z.txt" comes before "a.txt".
  std::sort(files->begin(), files->end());
}

bool Listable(const QString &folder) {
  if (folder.isEmpty()) return false;
  const QFileInfo fi(folder);
  // On Unix a folder needs the execute permission to be entered as well as the read permission to
  // be listed.
  return fi.isDir() && fi.isReadable() && fi.isExecutable() && QDir(folder).isReadable();
}

}  // namespace FileListing

QWidget *FileRows::Frame(QWidget *parent, const QRect &geometry) {
  auto *frame = new QWidget(parent);
  frame->setGeometry(geometry);
  // A child widget paints its palette's Window colour only with this set; without it the white
  // would not show.
  frame->setAutoFillBackground(true);
  QPalette pal = frame->palette();
  pal.setColor(QPalette::Window, Qt::white);
  frame->setPalette(pal);
  return frame;
}

FileRows::FileRows(QWidget *frame, const QRect &scrollBar, const QImage &tiles)
    : QWidget(frame), frame_(frame), scroll_(new QScrollBar(Qt::Vertical, frame)), strip_(tiles) {
  setObjectName(QStringLiteral("ListPicture"));
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent fills the whole exposed area itself, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setGeometry(0, 0, frame->width() - 4, kRow);
  scroll_->setGeometry(scrollBar);
  scroll_->setSingleStep(18);
  scroll_->setPageStep(22);
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->hide();
  scroll_->raise();
  // The list has no scroll offset of its own: at value 3 it stands at y = -66 and the frame cuts
  // off rows 0 to 2. Mouse and paint positions are therefore already in list coordinates.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { move(0, -kRow * v); });
}

// The list goes back to the top of the frame but the bar keeps its value; ResetScroll brings the
// two into step. The height stays at least one row even for 0 rows.
void FileRows::Clear(int rows) {
  texts_.clear();
  tiles_.clear();
  setGeometry(0, 0, frame_->width() - 4, kRow * qMax(1, rows));
  update();
}

void FileRows::ResetScroll() {
  scroll_->setValue(0);
  scroll_->setMaximum(0);
}

void FileRows::AddRow(int tile, const QString &text) {
  texts_ << text;
  tiles_ << tile;
  UpdateRow(RowCount() - 1);
}

void FileRows::SetTile(int row, int tile) {
  if (row < 0 || row >= RowCount()) return;
  tiles_[row] = tile;
  UpdateRow(row);
}

void FileRows::SetSelected(int row) {
  const int old = selected_;
  // The row is not checked: a number outside the rows simply leaves no row painted as selected.
  selected_ = row;
  UpdateRow(old);
  UpdateRow(row);
}

void FileRows::Select(int row) {
  SetSelected(row);
  Q_EMIT Highlighted(row);
}

void FileRows::HighlightSelected() {
  // The selection outlives Clear and may lie past a shorter new list. With no rows at all, row 0
  // is still what Highlighted carries.
  if (selected_ >= RowCount()) selected_ = 0;
  UpdateRow(selected_);
  Q_EMIT Highlighted(selected_);
}

void FileRows::SetScrollRange() {
  if (RowCount() < kVisibleRows + 1) {
    scroll_->setValue(0);
    scroll_->hide();
    return;
  }
  scroll_->show();
  // The maximum must be set before the value, which the bar clamps to its range. With 30 rows the
  // maximum is 12, and a selection at row 20 scrolls to 20 - 17 = 3, showing rows 3 to 20.
  scroll_->setMaximum(RowCount() - kVisibleRows);
  if (selected_ >= kVisibleRows) scroll_->setValue(selected_ - (kVisibleRows - 1));
}

int FileRows::ScrollValue() const { return scroll_->value(); }
int FileRows::ScrollMax() const { return scroll_->maximum(); }
// isHidden tells whether the bar itself was hidden; isVisible would also be false while the window
// is not yet on screen.
bool FileRows::ScrollShown() const { return !scroll_->isHidden(); }

void FileRows::UpdateRow(int row) { update(QRect(0, kRow * row, width(), kRow)); }

void FileRows::paintEvent(QPaintEvent *e) {
  QPainter p(this);
  p.fillRect(e->rect(), Qt::white);
  // Only rows touching the exposed area are drawn: y from 50 to 90 gives rows 2 to 4. An empty
  // list makes last -1 and the loop does not run.
  const int first = qMax(0, e->rect().top() / kRow);
  const int last = qMin(RowCount() - 1, e->rect().bottom() / kRow);
  const QFont font = RowFont();
  p.setFont(font);
  const QFontMetrics fm(font);
  for (int r = first; r <= last; ++r) {
    const int y = kRow * r;
    const bool selected = r == selected_;
    if (selected) p.fillRect(QRect(32, y, width() - 32, kRow), Bgr::Color(kSelectedBack));
    p.drawImage(QPoint(2, y), strip_, QRect(26 * tiles_[r], 0, 26, 21));
    p.setPen(selected ? Qt::white : Qt::black);
    // drawText takes the baseline, so adding the ascent puts the top of the text one pixel below
    // the top of the row.
    p.drawText(36, y + 1 + fm.ascent(), texts_[r]);
  }
}

void FileRows::mousePressEvent(QMouseEvent *e) {
  setFocus();
  if (e->button() != Qt::LeftButton) return;
  const int row = static_cast<int>(e->position().y()) / kRow;
  // The list may be sized for more rows than have been added, so a press can fall below the last
  // one.
  if (row < 0 || row >= RowCount()) return;
  if (row != selected_) Select(row);
  else Q_EMIT PressedSelected();
}

// A click on the partly shown row under the last whole one scrolls it into view.
void FileRows::mouseReleaseEvent(QMouseEvent *e) {
  if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint())) return;
  // With the bar at 3, whole rows are 3 to 20 and row 21 is the partly shown one; the step to 4
  // makes it the last whole row.
  if (selected_ == scroll_->value() + kVisibleRows && scroll_->value() < scroll_->maximum())
    scroll_->setValue(scroll_->value() + 1);
}

// A double-click acts on the row; unlike a press it does not move or mark again.
void FileRows::mouseDoubleClickEvent(QMouseEvent *e) {
  // QWidget's own handler would pass the event on to mousePressEvent, and the second click would
  // emit PressedSelected.
  if (e->button() == Qt::LeftButton) Q_EMIT Act(false);
}

void FileRows::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Escape) return;  // closes on release
  KeyDown(e->key());
}

void FileRows::keyReleaseEvent(QKeyEvent *e) {
  // A held key sends repeated releases; only the real one may count.
  if (e->isAutoRepeat()) return;
  if (e->key() == Qt::Key_Escape) Q_EMIT Escape();
}

void FileRows::KeyDown(int key) {
  const int last = RowCount() - 1;
  const int value = scroll_->value();
  // The bar can move the selection out of view. The partly shown row still counts as in view: at
  // value 5, rows 5 to 23 do. From outside, Up and Down select the top row shown instead of
  // stepping.
  const bool outside = selected_ < value || selected_ > value + kVisibleRows;
  switch (key) {
    case Qt::Key_Backspace: Q_EMIT Backspace(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: Q_EMIT Act(true); break;
    case Qt::Key_Space: Q_EMIT Space(); break;
    case Qt::Key_Up:
      if (selected_ == 0) break;
      if (outside) {
        Select(value);
      } else {
        Select(selected_ - 1);
        // Select has already emitted Highlighted, so its receivers still see the old scroll value
        // here.
        if (selected_ < scroll_->value()) scroll_->setValue(scroll_->value() - 1);
      }
      break;
    case Qt::Key_Down:
      if (selected_ >= last) break;
      if (outside) {
        Select(value);
      } else {
        Select(selected_ + 1);
        // At value 0, going down from row 17 to 18 scrolls to 1, which makes row 18 the last whole
        // one.
        if (selected_ >= scroll_->value() + kVisibleRows) scroll_->setValue(scroll_->value() + 1);
      }
      break;
    case Qt::Key_PageUp:
      if (selected_ == 0) break;
      // A full page up selects the new top row: value 30 becomes 12 with row 12 selected. From
      // value 10 it goes to the start.
      if (value - kVisibleRows >= 0) {
        scroll_->setValue(value - kVisibleRows);
        Select(scroll_->value());
      } else {
        scroll_->setValue(0);
        Select(0);
      }
      break;
    case Qt::Key_PageDown:
      if (selected_ >= last) break;
      // A hidden bar keeps its old maximum, hence the ScrollShown test. With 60 rows the maximum
      // is 42: value 0 goes to 18 and selects row 35, then 36 and row 53, and then the last row,
      // 59.
      if (value + kVisibleRows <= scroll_->maximum() && ScrollShown()) {
        scroll_->setValue(value + kVisibleRows);
        Select(scroll_->value() + kVisibleRows - 1);
      } else {
        Select(last);
        if (ScrollShown()) scroll_->setValue(scroll_->maximum());
      }
      break;
    case Qt::Key_Home:
      if (selected_ == 0) break;
      Select(0);
      if (ScrollShown()) scroll_->setValue(0);
      break;
    case Qt::Key_End:
      if (selected_ >= last) break;
      Select(last);
      if (ScrollShown() && scroll_->maximum() >= 1) scroll_->setValue(scroll_->maximum());
      break;
    default: break;
  }
}
