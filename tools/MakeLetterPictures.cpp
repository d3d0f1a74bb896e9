// Build-time generator of the letter pictures that coded tests show: the Morse signs and
// the flag-semaphore positions, one set per text size, as PNG files in the skin folder.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>
#include <cstdio>

namespace {
// Question font heights in pixels of the text sizes 0 to 4.
constexpr int kFontPixels[5] = {23, 32, 43, 64, 100};

// Morse signs of the pictures 1 to 53, in the Russian code; Latin letters share them.
const char *const kMorse[53] = {
    ".-",     "-...",   ".--",    "--.",    "-..",    ".",      "...-",  "--..",   "..",     ".---",   "-.-",
    ".-..",   "--",     "-.",     "---",    ".--.",   ".-.",    "...",   "-",      "..-",    "..-.",   "....",
    "-.-.",   "---.",   "----",   "--.-",   "--.--",  "-.--",   "-..-",  "..-..",  "..--",   ".-.-",   ".----",
    "..---",  "...--",  "....-",  ".....",  "-....",  "--...",  "---..", "----.",  "-----",  "......", ".-.-.-",
    "---...", "-.-.-.", "-.--.-", ".----.", ".-..-.", "-....-", "-..-.", "..--..", "--..--",
};

// Arm positions of the semaphore pictures 1 to 29 as seen by the reader, in clock hours
// (12 up, 3 to the reader's right, 6 down, 9 to the reader's left).
struct Arms {
  double first;
  double second;
};
const Arms kSemaphore[29] = {
    {7.5, 4.5},  {9, 7.5},   {9, 6},   {3, 6},   {3, 4.5},   {10.5, 6}, {10.5, 3}, {9, 1.5},  {12, 6},     {1.5, 4.5},
    {10.5, 4.5}, {7.5, 1.5}, {7.5, 6}, {4.5, 6}, {12, 3},    {9, 12},   {1.5, 6},  {9, 3},    {10.5, 1.5}, {12, 4.5},
    {10.5, 7.5}, {9, 4.5},   {7.5, 3}, {12, 12}, {12, 10.5}, {1.5, 3},  {12, 7.5}, {10.5, 9}, {12, 1.5},
};

QPointF Direction(double hour) {
  const double a = hour * M_PI / 6.0;
  return {std::sin(a), -std::cos(a)};
}

QImage MorsePicture(const char *sign, int fontPixels) {
  const double dot = std::max(5.0, std::round(fontPixels * 0.26));
  const double gap = dot * 0.9;
  const double margin = std::round(dot * 0.4);
  double width = 2 * margin;
  for (const char *c = sign; *c; ++c) width += (*c == '-' ? 3 * dot : dot) + (c[1] ? gap : 0);
  QImage image(static_cast<int>(std::ceil(width)), fontPixels, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 20));
  const double top = (fontPixels - dot) / 2.0;
  double x = margin;
  for (const char *c = sign; *c; ++c) {
    const double length = *c == '-' ? 3 * dot : dot;
    p.drawRoundedRect(QRectF(x, top, length, dot), dot / 2, dot / 2);
    x += length + gap;
  }
  return image;
}

// A flag at the tip of a staff pointing along `dir`, flying upwards, or away from the
// figure when the staff is vertical.
void DrawFlag(QPainter &p, QPointF tip, QPointF dir, double side, double centreX) {
  QPointF normal(dir.y(), -dir.x());
  if (std::abs(normal.y()) < 1e-6) {
    if ((tip.x() - centreX) * normal.x() < 0) normal = -normal;
  } else if (normal.y() > 0) {
    normal = -normal;
  }
  const QPointF a = tip, b = tip - dir * side, c = b + normal * side, d = a + normal * side;
  QPainterPath red, yellow;
  red.moveTo(a);
  red.lineTo(d);
  red.lineTo(b);
  red.closeSubpath();
  yellow.moveTo(b);
  yellow.lineTo(c);
  yellow.lineTo(d);
  yellow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 30, 30));
  p.drawPath(red);
  p.setBrush(QColor(250, 205, 20));
  p.drawPath(yellow);
  p.setPen(QPen(QColor(60, 20, 20), std::max(1.0, side * 0.08)));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(QPolygonF({a, b, c, d}));
}

QImage SemaphorePicture(Arms arms, int fontPixels) {
  const int size = fontPixels * 2;
  const double s = size;
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  const QColor body(60, 60, 70);
  const double line = std::max(1.6, s * 0.035);
  const QPointF neck(s * 0.5, s * 0.40), hip(s * 0.5, s * 0.66);
  // The figure: head, trunk and legs.
  p.setPen(QPen(body, line * 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(neck, hip);
  p.drawLine(hip, QPointF(s * 0.42, s * 0.93));
  p.drawLine(hip, QPointF(s * 0.58, s * 0.93));
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawEllipse(QPointF(s * 0.5, s * 0.31), s * 0.065, s * 0.065);

  // The arm pointing more to the reader's left starts from the left shoulder.
  QPointF first = Direction(arms.first), second = Direction(arms.second);
  if (first.x() > second.x()) std::swap(first, second);
  const QPointF shoulders[2] = {QPointF(s * 0.42, s * 0.40), QPointF(s * 0.58, s * 0.40)};
  const QPointF dirs[2] = {first, second};
  const double arm = s * 0.17, staff = s * 0.20, flag = s * 0.12;
  p.setPen(QPen(body, line * 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(shoulders[0], shoulders[1]);
  for (int i = 0; i < 2; ++i) {
    const QPointF hand = shoulders[i] + dirs[i] * arm;
    const QPointF tip = hand + dirs[i] * staff;
    p.setPen(QPen(body, line * 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulders[i], hand);
    p.setPen(QPen(QColor(70, 45, 20), std::max(1.0, line * 0.8), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hand, tip);
    DrawFlag(p, tip, dirs[i], flag, s * 0.5);
  }
  return image;
}

bool Save(const QImage &image, const QString &path) {
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}
}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: MakeLetterPictures <skin folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) return 1;
  bool ok = true;
  for (int size = 0; size < 5; ++size) {
    for (int n = 1; n <= 53; ++n)
      ok &=
          Save(MorsePicture(kMorse[n - 1], kFontPixels[size]), QStringLiteral("%1/Morze%2_%3.png").arg(folder).arg(size).arg(n));
    for (int n = 1; n <= 29; ++n)
      ok &= Save(SemaphorePicture(kSemaphore[n - 1], kFontPixels[size]),
                 QStringLiteral("%1/Semafor%2_%3.png").arg(folder).arg(size).arg(n));
  }
  return ok ? 0 : 1;
}
