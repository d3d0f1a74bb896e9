// Checks the skinned buttons of a grabbed window.
#include "ButtonFaces.h"

#include <QImage>
#include <QWidget>

#include "common/usrKnopka.h"
#include "controls/SkinArt.h"
#include "controls/usrKnopka.h"

namespace ButtonFaces {

namespace {

QString NameOf(const QWidget *w) {
  return QStringLiteral("%1 at (%2, %3)")
      .arg(w->objectName().isEmpty() ? QStringLiteral("button") : w->objectName())
      .arg(w->x())
      .arg(w->y());
}

// Where the button stands among the other controls of its parent.
void CheckPlace(QWidget &window, QWidget *button, const QString &name, QStringList &faults) {
  if (button->height() != 34) faults << name + QStringLiteral(": %1 px high").arg(button->height());
  QWidget *parent = button->parentWidget();
  // A window's own frame takes its two outer rows and columns.
  const QRect inside = parent == &window ? window.rect().adjusted(2, 2, -2, -2) : parent->rect();
  if (!inside.contains(button->geometry())) faults << name + QStringLiteral(": cut by the edge of its parent");
  for (QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
    if (other == button || other->isWindow() || !other->isVisibleTo(&window)) continue;
    if (other->geometry().intersects(button->geometry()))
      faults << name + QStringLiteral(": overlapped by %1 %2")
                           .arg(QString::fromLatin1(other->metaObject()->className()), other->objectName());
  }
}

// The program's button: the grab shows the face row of the button's strip, every pixel;
// and the strip's caps are sprite columns copied row for row, the lower edge on row 27.
void CheckFace(const QImage &shot, const QPoint &at, const usrKnopka &k, const QString &name, QStringList &faults) {
  constexpr int h = usrKnopka::kFaceHeight;
  const int row = k.isEnabled() ? 1 : 0;
  const int w = k.FaceWidth();
  if (k.Strip().size() != QSize(w, 2 * h)) {
    faults << name + QStringLiteral(": a strip of %1 x %2").arg(k.Strip().width()).arg(k.Strip().height());
    return;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (shot.pixel(at.x() + 3 + x, at.y() + 3 + y) != k.Strip().pixel(x, h * row + y)) {
        faults << name + QStringLiteral(": the face differs from its strip at (%1, %2)").arg(x).arg(y);
        return;
      }
  // A caption can reach into the caps, never into both ends of them; columns of one colour
  // from top to bottom tell nothing.
  const QImage &sprite = SkinArt::ButtonSprite();
  const std::pair<int, int> caps[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {w - 3, 126}, {w - 2, 127}, {w - 1, 128}};
  int told = 0;
  for (const auto &[x, column] : caps) {
    bool plain = true, same = true;
    for (int y = 0; y < h; ++y) {
      plain = plain && sprite.pixel(column, h * row + y) == sprite.pixel(column, h * row);
      same = same && k.Strip().pixel(x, h * row + y) == sprite.pixel(column, h * row + y);
    }
    if (!plain && same) ++told;
  }
  if (told == 0) faults << name + QStringLiteral(": no cap column of the face is the sprite's, row for row");
}

// The installer's button: its face is outlined, the outline's lower line on row 30 with
// the background below it.
void CheckFace(const QImage &shot, const QPoint &at, const install::usrKnopka &k, const QString &name, QStringList &faults) {
  const QColor outline(0x10, 0x20, 0x50);
  for (int x = 3; x <= k.width() - 4; ++x) {
    if (QColor(shot.pixel(at.x() + x, at.y() + 30)) != outline) {
      faults << name + QStringLiteral(": the face's lower edge is missing at x %1").arg(x);
      return;
    }
  }
  for (int y = 3; y <= 30; ++y) {
    if (QColor(shot.pixel(at.x() + 3, at.y() + y)) != outline) {
      faults << name + QStringLiteral(": the face's left edge is missing at row %1").arg(y);
      return;
    }
  }
}

template <class Button>
void CheckAll(QWidget &window, const QImage &shot, QStringList &faults, int &count) {
  for (Button *k : window.findChildren<Button *>()) {
    if (!k->isVisibleTo(&window)) continue;
    ++count;
    const QString name = NameOf(k) + QStringLiteral(" \"") + k->Caption() + u'"';
    CheckPlace(window, k, name, faults);
    CheckFace(shot, k->mapTo(&window, QPoint(0, 0)), *k, name, faults);
  }
}

}  // namespace

QStringList Faults(QWidget &window, int *count) {
  const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QStringList faults;
  int n = 0;
  CheckAll<usrKnopka>(window, shot, faults, n);
  CheckAll<install::usrKnopka>(window, shot, faults, n);
  if (count) *count = n;
  return faults;
}

}  // namespace ButtonFaces
