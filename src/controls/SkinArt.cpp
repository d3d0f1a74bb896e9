// The program's own pictures, drawn in code: caption strip, caption boxes, button and
// check-box sprites, menu and toolbar icons, page-button sprite and the fixed skin pictures.
#include "controls/SkinArt.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Canvas.h"

namespace {

QColor Rgb(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }
// An opaque colour: the gear's hole is painted with it rather than cut out, so the gear looks
// pierced only on a background of the same colour.
const QColor kFaceRgb = Rgb(212, 208, 200);

// A new QImage holds undefined pixels, so the fill decides how every pixel looks that no later
// drawing touches. The format has an alpha channel, which lets Qt::transparent serve as the fill
// for icons.
QImage Blank(int w, int h, const QColor &fill) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(fill);
  return img;
}

// The hints belong to the painter, so each new painter needs its own call. Drawings made of
// whole-pixel lines, such as the check cells, leave it out to keep their edges sharp.
void Smooth(QPainter &p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A rounded bar with a vertical gradient, a darker rim and a soft gloss on its upper half.
void GlossBar(QPainter &p, const QRectF &r, qreal radius, const QColor &top, const QColor &bottom, const QColor &rim,
              int glossAlpha = 90) {
  // The gradient runs between the corners of `r`, not of the image, so the second bar of a sprite,
  // which starts at y 28, still gets the full change from `top` to `bottom`.
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(rim, 1));
  p.setBrush(g);
  // A pen of width 1 is centred on its path. The half-pixel inset puts that centre in the middle
  // of the outermost pixels, so the smoothed rim fills one row instead of spreading over two.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  // The gloss ends at half the height: for a bar 28 high at y 0 it covers y 1.5 to 14, inside the
  // rim.
  QRectF hi = r.adjusted(2, 1.5, -2, -r.height() * 0.5);
  QLinearGradient h(hi.topLeft(), hi.bottomLeft());
  h.setColorAt(0, QColor(255, 255, 255, glossAlpha));
  h.setColorAt(1, QColor(255, 255, 255, 8));
  p.setPen(Qt::NoPen);
  p.setBrush(h);
  // The gloss lies inside the rim, so its corners are one pixel tighter. `radius` has to stay
  // above 1; the smallest passed here is 4.
  p.drawRoundedRect(hi, radius - 1, radius - 1);
}

// ---- icons shared by the menus and the toolbar -------------------------------------

enum Icon {
  // The values are only compared and switched on. The order of the cells in a picture comes from
  // the arrays in MenuIcons and ToolbarStrip, so entries can move here freely; a new one needs its
  // case in DrawIcon, or its cell stays blank.
  kTick,
  kPage,
  kFolder,
  kFloppy,
  kEye,
  kChart,
  kQuestionPlus,
  kSub,
  kSup,
  kNew,
  kGear,
  kScissors,
  kCopy,
  kPaste,
  kHeart,
  kGroup,
  kGroupEn
};

// The outline leaves out the top right corner, and the fold is then drawn into that gap as a
// darker triangle. The painter keeps the pen and brush set here, so callers set their own again
// before drawing more.
void DrawPage(QPainter &p, const QRectF &r, const QColor &paper, const QColor &line) {
  QPainterPath path;
  const qreal fold = r.width() * 0.32;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - fold, r.top());
  path.lineTo(r.right(), r.top() + fold);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setPen(QPen(line, 1));
  p.setBrush(paper);
  p.drawPath(path);
  // The path stays open: the pen draws just the two fold edges, while the fill closes the triangle
  // along the diagonal that the page outline has already drawn.
  QPainterPath corner;
  corner.moveTo(r.right() - fold, r.top());
  corner.lineTo(r.right() - fold, r.top() + fold);
  corner.lineTo(r.right(), r.top() + fold);
  p.setBrush(paper.darker(115));
  p.drawPath(corner);
}

// Each case sets the pen, brush and font it needs and restores nothing, so the painter comes back
// changed. IconImage hands in a new painter for every icon.
void DrawIcon(QPainter &p, Icon icon, const QRectF &b) {
  Smooth(p);
  // The icon is fitted into the largest square centred in `b`, so a wide cell does not stretch it.
  // A box of 20 x 16 at (3, 3) gives s = 16 and a square from (5, 3).
  const qreal s = std::min(b.width(), b.height());
  const QPointF c = b.center();
  const QRectF sq(c.x() - s / 2, c.y() - s / 2, s, s);
  // Turns fractions of the square into painter coordinates: with that same square, at(0.5, 0.5) is
  // (13, 11). Pen widths given as a part of `s` grow with the icon, those given as 1 do not.
  auto at = [&](qreal fx, qreal fy) { return QPointF(sq.left() + fx * s, sq.top() + fy * s); };
  switch (icon) {
    case kTick: {
      QPainterPath t;
      t.moveTo(at(0.18, 0.52));
      t.lineTo(at(0.42, 0.76));
      t.lineTo(at(0.84, 0.22));
      p.setPen(QPen(Rgb(20, 110, 30), s * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      // An open path is filled as if it were closed, so a brush left on the painter would turn the
      // tick into a triangle.
      p.setBrush(Qt::NoBrush);
      p.drawPath(t);
      break;
    }
    case kPage:
    case kNew: {
      DrawPage(p, QRectF(at(0.2, 0.08), at(0.8, 0.92)), Qt::white, Rgb(70, 80, 100));
      if (icon == kNew) {
        p.setPen(QPen(Rgb(230, 160, 0), s * 0.09, Qt::SolidLine, Qt::RoundCap));
        const QPointF k = at(0.74, 0.26);
        // Each line passes through `k` to both sides, so four lines at 0, 45, 90 and 135 degrees
        // make a spark of eight rays.
        for (int i = 0; i < 4; ++i) {
          const qreal a = i * 3.14159 / 4;
          const QPointF d(std::cos(a) * s * 0.16, std::sin(a) * s * 0.16);
          p.drawLine(k - d, k + d);
        }
      } else {
        p.setPen(QPen(Rgb(150, 160, 180), 1));
        for (int i = 0; i < 4; ++i) p.drawLine(at(0.3, 0.42 + i * 0.12), at(0.7, 0.42 + i * 0.12));
      }
      break;
    }
    case kFolder: {
      p.setPen(QPen(Rgb(150, 100, 10), 1));
      p.setBrush(Rgb(240, 190, 60));
      QPainterPath back;
      back.moveTo(at(0.08, 0.28));
      back.lineTo(at(0.38, 0.28));
      back.lineTo(at(0.46, 0.38));
      back.lineTo(at(0.86, 0.38));
      back.lineTo(at(0.86, 0.84));
      back.lineTo(at(0.08, 0.84));
      back.closeSubpath();
      p.drawPath(back);
      // The front shares the lower left corner of the back and is drawn over it, leaning right, so
      // the folder looks open.
      QPainterPath front;
      front.moveTo(at(0.2, 0.5));
      front.lineTo(at(0.96, 0.5));
      front.lineTo(at(0.84, 0.84));
      front.lineTo(at(0.08, 0.84));
      front.closeSubpath();
      p.setBrush(Rgb(252, 216, 110));
      p.drawPath(front);
      break;
    }
    case kFloppy: {
      const QRectF d(at(0.12, 0.12), at(0.88, 0.88));
      p.setPen(QPen(Rgb(20, 40, 90), 1));
      p.setBrush(Rgb(50, 90, 170));
      p.drawRoundedRect(d, s * 0.06, s * 0.06);
      p.setBrush(Rgb(225, 230, 240));
      p.drawRect(QRectF(at(0.26, 0.12), at(0.74, 0.42)));
      // The slot is painted in the colour of the case, which makes it look like a hole in the
      // light shutter.
      p.setBrush(Rgb(50, 90, 170));
      p.drawRect(QRectF(at(0.56, 0.17), at(0.66, 0.37)));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(at(0.24, 0.56), at(0.76, 0.88)));
      break;
    }
    case kEye: {
      QPainterPath e;
      e.moveTo(at(0.06, 0.5));
      // A quadratic curve reaches only halfway to its control point: with ends at 0.5 and controls
      // at 0.08 and 0.92, the lids lie at 0.29 and 0.71 of the square.
      e.quadTo(at(0.5, 0.08), at(0.94, 0.5));
      e.quadTo(at(0.5, 0.92), at(0.06, 0.5));
      p.setPen(QPen(Rgb(30, 50, 90), s * 0.06));
      p.setBrush(Qt::white);
      p.drawPath(e);
      QRadialGradient ir(at(0.5, 0.5), s * 0.2);
      ir.setColorAt(0, Rgb(90, 170, 240));
      ir.setColorAt(1, Rgb(20, 80, 160));
      p.setPen(Qt::NoPen);
      p.setBrush(ir);
      p.drawEllipse(at(0.5, 0.5), s * 0.19, s * 0.19);
      p.setBrush(Rgb(10, 20, 40));
      p.drawEllipse(at(0.5, 0.5), s * 0.08, s * 0.08);
      p.setBrush(Qt::white);
      p.drawEllipse(at(0.45, 0.44), s * 0.035, s * 0.035);
      break;
    }
    case kChart: {
      p.setPen(QPen(Rgb(60, 60, 60), 1));
      p.drawLine(at(0.1, 0.88), at(0.92, 0.88));
      const QColor cols[] = {Rgb(210, 60, 50), Rgb(40, 150, 60), Rgb(40, 100, 200)};
      const qreal hs[] = {0.45, 0.7, 0.3};
      for (int i = 0; i < 3; ++i) {
        p.setBrush(cols[i]);
        p.setPen(QPen(cols[i].darker(140), 1));
        // The columns are 0.18 wide and 0.26 apart, and grow up from 0.86, just above the base
        // line. The tallest, 0.7, has its top at 0.16; a height above 0.86 would leave the square.
        p.drawRect(QRectF(at(0.16 + i * 0.26, 0.86 - hs[i]), at(0.34 + i * 0.26, 0.86)));
      }
      break;
    }
    case kQuestionPlus: {
      // The font size is cut to a whole number: s = 16 gives 15.2 and so 15.
      QFont f = SkinFont::Serif(int(s * 0.95), true);
      p.setFont(f);
      p.setPen(Rgb(30, 70, 160));
      p.drawText(QRectF(at(0.0, 0.0), at(0.72, 1.0)), Qt::AlignCenter, QStringLiteral("?"));
      p.setPen(QPen(Rgb(20, 140, 40), s * 0.12, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(at(0.78, 0.52), at(0.78, 0.88));
      p.drawLine(at(0.6, 0.7), at(0.96, 0.7));
      break;
    }
    case kSub:
    case kSup: {
      p.setFont(SkinFont::Serif(int(s * 0.78), true));
      p.setPen(Rgb(20, 20, 20));
      p.drawText(QRectF(at(0.0, 0.0), at(0.7, 0.9)), Qt::AlignCenter, QStringLiteral("A"));
      p.setFont(SkinFont::Serif(int(s * 0.42), true));
      p.setPen(Rgb(190, 30, 30));
      // The two icons share the letter and differ only in this rectangle: the small 2 is centred
      // in the lower or in the upper half of the right side.
      const QRectF r = icon == kSub ? QRectF(at(0.6, 0.5), at(1.0, 1.0)) : QRectF(at(0.6, 0.0), at(1.0, 0.5));
      p.drawText(r, Qt::AlignCenter, QStringLiteral("2"));
      break;
    }
    case kGear: {
      p.setPen(QPen(Rgb(60, 70, 90), 1));
      p.setBrush(Rgb(130, 140, 160));
      QPainterPath g;
      const int teeth = 8;
      // Sixteen points 22.5 degrees apart lie in turn on the outer radius 0.44 and the inner
      // radius 0.33; joined by straight lines they make eight pointed teeth.
      for (int i = 0; i < teeth * 2; ++i) {
        const qreal a = i * 3.14159265 / teeth;
        const qreal rr = (i % 2 ? 0.33 : 0.44) * s;
        const QPointF pt(c.x() + std::cos(a) * rr, c.y() + std::sin(a) * rr);
        if (i == 0) g.moveTo(pt);
        else g.lineTo(pt);
      }
      g.closeSubpath();
      p.drawPath(g);
      p.setBrush(kFaceRgb);
      p.drawEllipse(c, s * 0.14, s * 0.14);
      break;
    }
    case kScissors: {
      p.setPen(QPen(Rgb(120, 130, 150), s * 0.08, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(at(0.28, 0.1), at(0.62, 0.66));
      p.drawLine(at(0.72, 0.1), at(0.38, 0.66));
      p.setPen(QPen(Rgb(190, 30, 30), s * 0.08));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(at(0.3, 0.78), s * 0.13, s * 0.13);
      p.drawEllipse(at(0.7, 0.78), s * 0.13, s * 0.13);
      break;
    }
    case kCopy: {
      // The rear page goes first, as the front one has to cover its lower right part.
      DrawPage(p, QRectF(at(0.1, 0.06), at(0.6, 0.7)), Qt::white, Rgb(70, 80, 100));
      DrawPage(p, QRectF(at(0.4, 0.3), at(0.9, 0.94)), Rgb(235, 242, 255), Rgb(40, 70, 140));
      break;
    }
    case kPaste: {
      p.setPen(QPen(Rgb(110, 70, 20), 1));
      p.setBrush(Rgb(200, 150, 80));
      p.drawRoundedRect(QRectF(at(0.12, 0.14), at(0.78, 0.94)), s * 0.06, s * 0.06);
      p.setBrush(Rgb(160, 160, 170));
      p.drawRoundedRect(QRectF(at(0.3, 0.06), at(0.6, 0.22)), s * 0.04, s * 0.04);
      DrawPage(p, QRectF(at(0.42, 0.36), at(0.92, 0.96)), Qt::white, Rgb(70, 80, 100));
      break;
    }
    case kHeart: {
      QPainterPath h;
      // The outline starts at the lower tip, climbs the left lobe to the notch at (0.5, 0.3) and
      // comes back down the right one. The control points mirror each other around x 0.5, so a
      // change on one side needs its twin.
      h.moveTo(at(0.5, 0.86));
      h.cubicTo(at(0.02, 0.52), at(0.12, 0.1), at(0.5, 0.3));
      h.cubicTo(at(0.88, 0.1), at(0.98, 0.52), at(0.5, 0.86));
      QLinearGradient g(at(0.5, 0.1), at(0.5, 0.9));
      g.setColorAt(0, Rgb(250, 90, 90));
      g.setColorAt(1, Rgb(180, 20, 40));
      p.setPen(QPen(Rgb(130, 10, 20), 1));
      p.setBrush(g);
      p.drawPath(h);
      break;
    }
    case kGroup:
    case kGroupEn: {
      const QColor body = icon == kGroup ? Rgb(40, 100, 190) : Rgb(60, 80, 160);
      const QColor back = icon == kGroup ? Rgb(120, 170, 230) : Rgb(130, 150, 210);
      p.setPen(Qt::NoPen);
      // The paler figure is drawn first and stands behind the other. The label is centred in the
      // same rectangle as the front body, so it stays on it at any size.
      p.setBrush(back);
      p.drawEllipse(at(0.7, 0.32), s * 0.13, s * 0.13);
      p.drawRoundedRect(QRectF(at(0.5, 0.5), at(0.92, 0.86)), s * 0.14, s * 0.14);
      p.setBrush(body);
      p.drawEllipse(at(0.38, 0.3), s * 0.16, s * 0.16);
      p.drawRoundedRect(QRectF(at(0.1, 0.52), at(0.66, 0.92)), s * 0.16, s * 0.16);
      p.setFont(SkinFont::Sans(int(s * 0.34), true));
      p.setPen(Qt::white);
      p.drawText(QRectF(at(0.1, 0.52), at(0.66, 0.92)), Qt::AlignCenter,
                 icon == kGroup ? QStringLiteral("Ru") : QStringLiteral("En"));
      break;
    }
  }
}

// An icon drawn greyed and engraved, as disabled toolbar cells show it.
QImage Engraved(const QImage &icon) {
  QImage out(icon.size(), QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  // The mask keeps just the shape of the icon, as black with varying alpha. The two tinted copies
  // below are both made from it.
  QImage mask(icon.size(), QImage::Format_ARGB32);
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x) {
      const QColor c = icon.pixelColor(x, y);
      const int grey = qGray(c.rgb());
      // Light pixels count for less, so that white paper does not turn into a solid grey block: an
      // opaque pixel of grey 200 or more gets alpha 90, a darker one keeps 255. Transparent pixels
      // stay transparent.
      const int a = c.alpha() * (grey < 200 ? 255 : 90) / 255;
      mask.setPixelColor(x, y, QColor(0, 0, 0, a));
    }
  QPainter p(&out);
  auto tinted = [&](const QColor &col) {
    // The copy shares its pixels with `mask` until the painter starts on it and makes it separate,
    // so the mask is intact for the second tint.
    QImage t = mask;
    QPainter q(&t);
    // SourceIn takes the colour from the fill and the alpha from what is already there, so only
    // the shape of the icon is tinted.
    q.setCompositionMode(QPainter::CompositionMode_SourceIn);
    q.fillRect(t.rect(), col);
    return t;
  };
  // The white copy, one pixel down and right, goes first. The grey one covers most of it and
  // leaves a light edge at the lower right, which gives the engraved look.
  p.drawImage(1, 1, tinted(Qt::white));
  p.drawImage(0, 0, tinted(Rgb(128, 128, 128)));
  return out;
}

// What lies outside the icon stays transparent, so the picture can be laid over any face or bevel.
// `pad` is taken off all four sides: 21 x 20 with a pad of 2 leaves a box of 17 x 16 for DrawIcon.
QImage IconImage(Icon icon, int w, int h, int pad) {
  QImage img = Blank(w, h, Qt::transparent);
  QPainter p(&img);
  DrawIcon(p, icon, QRectF(pad, pad, w - 2 * pad, h - 2 * pad));
  return img;
}

// ---- fixed pictures ----------------------------------------------------------------

QImage RoundButton(int w, int h, const QColor &top, const QColor &bottom, const QColor &rim) {
  QImage img = Blank(w, h, Qt::white);
  QPainter p(&img);
  Smooth(p);
  // The bar keeps one pixel clear of the image edge, so the white fill shows around it and in its
  // rounded corners.
  GlossBar(p, QRectF(1, 1, w - 2, h - 2), 7, top, bottom, rim, 110);
  return img;
}

QImage TopBar(int h) {
  QImage img = Blank(194, h, Qt::white);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, Rgb(58, 112, 196));
  // Two stops this close together make an almost hard edge across the middle: at a height of 68
  // the colour changes between y 34 and about 35.
  g.setColorAt(0.5, Rgb(28, 72, 150));
  g.setColorAt(0.52, Rgb(20, 60, 136));
  g.setColorAt(1, Rgb(14, 44, 104));
  p.fillRect(img.rect(), g);
  p.fillRect(0, 0, 194, 1, Rgb(120, 170, 235));
  // The gold band takes the last three rows and the dark line then covers the lowest of them. At a
  // height of 68, rows 65 and 66 stay gold and row 67 is dark, so the two fills cannot change
  // places.
  p.fillRect(0, h - 3, 194, 3, Rgb(230, 160, 30));
  p.fillRect(0, h - 1, 194, 1, Rgb(160, 100, 10));
  return img;
}

QImage Tick(const QColor &col) {
  QImage img = Blank(64, 80, Qt::white);
  QPainter p(&img);
  Smooth(p);
  QPainterPath t;
  t.moveTo(8, 44);
  t.lineTo(26, 64);
  t.lineTo(58, 14);
  p.setPen(QPen(col.darker(160), 15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Three strokes of the same path lie on each other: a wide dark one shifted down and right as
  // the shadow, the colour itself, and a thin light one shifted up and left. translated() returns
  // a copy, so `t` stays where it is for the next stroke.
  p.drawPath(t.translated(1, 2));
  p.setPen(QPen(col, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(t);
  p.setPen(QPen(col.lighter(150), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(t.translated(-1, -2));
  return img;
}

void Star(QPainter &p, const QPointF &c, qreal r, const QColor &col) {
  QPainterPath s;
  for (int i = 0; i < 10; ++i) {
    // The angle starts at -90 degrees, which is straight up because y grows downwards, so the star
    // stands on two points. Ten points 36 degrees apart alternate between the full radius and 0.45
    // of it.
    const qreal a = -3.14159265 / 2 + i * 3.14159265 / 5;
    const qreal rr = i % 2 ? r * 0.45 : r;
    const QPointF pt(c.x() + std::cos(a) * rr, c.y() + std::sin(a) * rr);
    if (i == 0) s.moveTo(pt);
    else s.lineTo(pt);
  }
  s.closeSubpath();
  p.setPen(QPen(col.darker(150), 1));
  p.setBrush(col);
  p.drawPath(s);
}

// A face on a plate: 0 smiles, 1 thinks, 2 is sad.
QImage Plate(int w, int h, int mood) {
  QImage img = Blank(w, h, Qt::white);
  QPainter p(&img);
  Smooth(p);
  const QColor rim = mood == 0 ? Rgb(40, 160, 70) : mood == 1 ? Rgb(235, 160, 20) : Rgb(210, 50, 40);
  // The plate is sized by the width alone and keeps 12 pixels free at the left, right and top. At
  // 285 x 315 the radius is 130.5 and the plate ends at y 273, with 42 pixels left below; the
  // height has to leave room for that lower row.
  const qreal r = (w - 24) / 2.0;
  const QPointF c(w / 2.0, 12 + r);
  QRadialGradient shade(c + QPointF(0, r * 0.9), r * 1.1);
  shade.setColorAt(0, QColor(0, 0, 0, 60));
  shade.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  // The shadow is drawn before the plate, which covers its upper part and leaves the lower edge
  // visible.
  p.drawEllipse(QPointF(c.x(), c.y() + r * 1.02), r * 0.9, r * 0.16);
  // The centre of the gradient is moved up and left, so the rim and the inner disc both look lit
  // from the upper left.
  QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
  g.setColorAt(0, rim.lighter(160));
  g.setColorAt(1, rim);
  p.setBrush(g);
  p.setPen(QPen(rim.darker(150), 2));
  p.drawEllipse(c, r, r);
  QRadialGradient in(c - QPointF(r * 0.2, r * 0.2), r);
  in.setColorAt(0, Qt::white);
  in.setColorAt(1, Rgb(236, 236, 228));
  p.setBrush(in);
  p.setPen(QPen(rim.darker(120), 1.5));
  p.drawEllipse(c, r * 0.78, r * 0.78);
  const QColor ink = rim.darker(170);
  p.setBrush(ink);
  p.setPen(Qt::NoPen);
  p.drawEllipse(c + QPointF(-r * 0.27, -r * 0.2), r * 0.08, r * 0.11);
  p.drawEllipse(c + QPointF(r * 0.27, -r * 0.2), r * 0.08, r * 0.11);
  p.setPen(QPen(ink, r * 0.07, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath m;
  if (mood == 0) {
    m.moveTo(c + QPointF(-r * 0.38, r * 0.12));
    // The mouth bends towards its control point. With y growing downwards, a control below the
    // ends makes a smile and, in the last branch, one above them makes a frown.
    m.quadTo(c + QPointF(0, r * 0.62), c + QPointF(r * 0.38, r * 0.12));
  } else if (mood == 1) {
    m.moveTo(c + QPointF(-r * 0.3, r * 0.3));
    m.quadTo(c + QPointF(0, r * 0.2), c + QPointF(r * 0.32, r * 0.36));
  } else {
    m.moveTo(c + QPointF(-r * 0.36, r * 0.42));
    m.quadTo(c + QPointF(0, r * 0.04), c + QPointF(r * 0.36, r * 0.42));
  }
  p.drawPath(m);
  // Below the plate: stars for a right answer, a half star row for a partial one, drops for a wrong one.
  const qreal y = c.y() + r + (h - (c.y() + r)) / 2.0;
  if (mood == 0) {
    // The middle star is larger, 30 against 22, and stands 10 pixels higher than its neighbours.
    for (int i = -1; i <= 1; ++i)
      Star(p, QPointF(c.x() + i * r * 0.55, y - (i == 0 ? 10 : 0)), i == 0 ? 30 : 22, Rgb(250, 200, 30));
  } else if (mood == 1) {
    Star(p, QPointF(c.x() - r * 0.3, y), 24, Rgb(250, 200, 30));
    Star(p, QPointF(c.x() + r * 0.3, y), 24, Rgb(220, 220, 220));
  } else if (h - (c.y() + r) > 30) {
    // A drop reaches from 16 above `y` to 14 below it, which is why more than 30 pixels have to be
    // free. At 285 x 315, y is 294 and the drops span 278 to 308; on a lower picture they are left
    // out.
    for (int i = -1; i <= 1; ++i) {
      QPainterPath d;
      const QPointF k(c.x() + i * 34, y);
      d.moveTo(k + QPointF(0, -16));
      d.cubicTo(k + QPointF(12, 2), k + QPointF(10, 14), k + QPointF(0, 14));
      d.cubicTo(k + QPointF(-10, 14), k + QPointF(-12, 2), k + QPointF(0, -16));
      p.setPen(QPen(Rgb(40, 90, 170), 1));
      p.setBrush(Rgb(110, 170, 240));
      p.drawPath(d);
    }
  }
  return img;
}

void Owl(QPainter &p, const QPointF &c, qreal s) {
  // body
  QRadialGradient body(c + QPointF(-s * 0.15, -s * 0.1), s * 0.8);
  // All parts are placed relative to `c` in units of `s` and cover one another in drawing order.
  // The figure reaches from 0.66 s above `c` to about 0.8 s below it, and the branch 0.7 s to each
  // side, so callers need that much room.
  body.setColorAt(0, Rgb(176, 120, 70));
  body.setColorAt(1, Rgb(110, 66, 32));
  p.setPen(QPen(Rgb(80, 46, 20), 1.5));
  p.setBrush(body);
  p.drawEllipse(c + QPointF(0, s * 0.18), s * 0.5, s * 0.6);
  // belly
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(236, 210, 160));
  p.drawEllipse(c + QPointF(0, s * 0.34), s * 0.3, s * 0.38);
  p.setPen(QPen(Rgb(190, 150, 100), 1.2));
  for (int i = 0; i < 3; ++i)
    for (int j = -1; j <= 1; ++j) {
      // The middle row is moved by half the feather spacing, 0.06 of 0.12, so the feathers are
      // staggered.
      const QPointF k = c + QPointF(j * s * 0.12 + (i % 2) * s * 0.06, s * (0.2 + i * 0.13));
      // drawArc counts in sixteenths of a degree, counterclockwise from three o'clock: from 200
      // over 140 degrees it draws the lower part of the oval, a small cup.
      p.drawArc(QRectF(k.x() - s * 0.05, k.y() - s * 0.03, s * 0.1, s * 0.07), 200 * 16, 140 * 16);
    }
  // ears
  p.setPen(QPen(Rgb(80, 46, 20), 1.5));
  p.setBrush(Rgb(130, 80, 40));
  // The sign mirrors the x offsets around the middle of the figure, so one set of numbers serves
  // both ears; the eyes and feet do the same.
  for (int sgn : {-1, 1}) {
    QPainterPath e;
    e.moveTo(c + QPointF(sgn * s * 0.2, -s * 0.32));
    e.lineTo(c + QPointF(sgn * s * 0.44, -s * 0.56));
    e.lineTo(c + QPointF(sgn * s * 0.42, -s * 0.18));
    e.closeSubpath();
    p.drawPath(e);
  }
  // eyes
  for (int sgn : {-1, 1}) {
    const QPointF e = c + QPointF(sgn * s * 0.2, -s * 0.12);
    p.setPen(QPen(Rgb(80, 46, 20), 1.5));
    p.setBrush(Rgb(250, 240, 220));
    p.drawEllipse(e, s * 0.17, s * 0.17);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(240, 170, 30));
    p.drawEllipse(e, s * 0.1, s * 0.1);
    p.setBrush(Rgb(20, 15, 10));
    p.drawEllipse(e, s * 0.055, s * 0.055);
    p.setBrush(Qt::white);
    // This offset is not multiplied by the sign: both glints sit at the upper left, as if from a
    // single light.
    p.drawEllipse(e + QPointF(-s * 0.02, -s * 0.025), s * 0.018, s * 0.018);
  }
  // beak
  QPainterPath b;
  b.moveTo(c + QPointF(-s * 0.05, -s * 0.02));
  b.lineTo(c + QPointF(s * 0.05, -s * 0.02));
  b.lineTo(c + QPointF(0, s * 0.1));
  b.closeSubpath();
  p.setPen(QPen(Rgb(150, 90, 10), 1));
  p.setBrush(Rgb(245, 180, 40));
  p.drawPath(b);
  // mortarboard
  QPainterPath cap;
  cap.moveTo(c + QPointF(-s * 0.5, -s * 0.5));
  cap.lineTo(c + QPointF(0, -s * 0.66));
  cap.lineTo(c + QPointF(s * 0.5, -s * 0.5));
  cap.lineTo(c + QPointF(0, -s * 0.36));
  cap.closeSubpath();
  p.setPen(QPen(Rgb(10, 10, 30), 1));
  p.setBrush(Rgb(30, 40, 80));
  p.drawPath(cap);
  // The band comes after the board in the same pen and brush and covers its front corner, so the
  // two read as one cap.
  p.drawRect(QRectF(c + QPointF(-s * 0.22, -s * 0.46), c + QPointF(s * 0.22, -s * 0.34)));
  p.setPen(QPen(Rgb(240, 190, 40), 2));
  p.drawLine(c + QPointF(0, -s * 0.52), c + QPointF(s * 0.4, -s * 0.46));
  p.drawLine(c + QPointF(s * 0.4, -s * 0.46), c + QPointF(s * 0.42, -s * 0.3));
  // feet on a branch
  p.setPen(QPen(Rgb(90, 60, 30), s * 0.06, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-s * 0.7, s * 0.78), c + QPointF(s * 0.7, s * 0.78));
  p.setPen(QPen(Rgb(240, 170, 30), s * 0.03, Qt::SolidLine, Qt::RoundCap));
  for (int sgn : {-1, 1})
    for (int k = -1; k <= 1; ++k)
      p.drawLine(c + QPointF(sgn * s * 0.16, s * 0.72), c + QPointF(sgn * s * 0.16 + k * s * 0.04, s * 0.8));
}

void Book(QPainter &p, const QRectF &r, const QColor &col) {
  p.setPen(QPen(col.darker(160), 1));
  p.setBrush(col);
  p.drawRoundedRect(r, 2, 2);
  p.setBrush(Rgb(250, 246, 232));
  p.drawRect(QRectF(r.left() + 3, r.bottom() - 5, r.width() - 6, 3));
  p.setPen(QPen(col.lighter(160), 1));
  p.drawLine(QPointF(r.left() + 4, r.top() + 4), QPointF(r.right() - 4, r.top() + 4));
}

QImage SovaEnd() {
  QImage img = Blank(561, 150, Qt::white);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient ground(0, 0, 561, 0);
  ground.setColorAt(0, Rgb(230, 240, 252));
  ground.setColorAt(1, Rgb(255, 255, 255));
  p.setPen(Qt::NoPen);
  p.setBrush(ground);
  p.drawRoundedRect(QRectF(4, 8, 553, 136), 20, 20);
  Owl(p, QPointF(86, 76), 88);
  // a stack of books
  Book(p, QRectF(170, 110, 120, 18), Rgb(190, 40, 40));
  // Every book is 18 high and starts 18 above the one below it, so the stack has no gaps: 110, 92,
  // 74.
  Book(p, QRectF(178, 92, 104, 18), Rgb(40, 110, 190));
  Book(p, QRectF(166, 74, 116, 18), Rgb(40, 150, 70));
  // a diploma roll
  p.setPen(QPen(Rgb(170, 150, 110), 1));
  p.setBrush(Rgb(250, 240, 210));
  p.drawRoundedRect(QRectF(310, 96, 150, 24), 12, 12);
  p.setBrush(Rgb(236, 222, 184));
  // The circle is centred on x 460, where the roll ends (310 + 150), and so forms its open end.
  p.drawEllipse(QRectF(448, 96, 24, 24));
  p.setPen(QPen(Rgb(200, 30, 40), 4));
  p.drawLine(QPointF(380, 94), QPointF(380, 122));
  // stars along the top
  const QColor gold = Rgb(250, 196, 30);
  // Stars with an odd index stand 12 pixels higher, and the middle one is the largest.
  for (int i = 0; i < 5; ++i) Star(p, QPointF(330 + i * 46, 46 - (i % 2) * 12), i == 2 ? 22 : 16, gold);
  return img;
}

QImage Splash(bool english) {
  QImage img = Blank(320, 221, Qt::white);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient sky(0, 0, 0, 221);
  sky.setColorAt(0, Rgb(28, 70, 150));
  sky.setColorAt(0.62, Rgb(60, 130, 210));
  sky.setColorAt(1, Rgb(200, 226, 250));
  p.setPen(Qt::NoPen);
  p.setBrush(sky);
  p.drawRoundedRect(QRectF(0.5, 0.5, 319, 220), 14, 14);
  // soft rays behind the emblem
  p.setBrush(QColor(255, 255, 255, 22));
  for (int i = 0; i < 8; ++i) {
    QPainterPath ray;
    // The eight rays start at 168.75 degrees and follow every 22.5 degrees, which fans them over
    // the upper half, as angles from 180 to 360 point up here. Each is 0.2 radians wide, about
    // 11.5 degrees, so gaps of nearly the same width remain between them.
    const qreal a = i * 3.14159265 / 8 - 3.14159265 / 16 + 3.14159265;
    ray.moveTo(250, 150);
    // A length of 400 is more than the distance from (250, 150) to any corner of the picture, so
    // the outer ends of the rays are never seen.
    ray.lineTo(250 + std::cos(a) * 400, 150 + std::sin(a) * 400);
    ray.lineTo(250 + std::cos(a + 0.2) * 400, 150 + std::sin(a + 0.2) * 400);
    ray.closeSubpath();
    p.drawPath(ray);
  }
  // a test sheet with ticks
  p.save();
  // From here to restore() the coordinates are relative to a point on the sheet and turn with it.
  // Without the restore the owl and the texts would be shifted and tilted too.
  p.translate(250, 104);
  p.rotate(8);
  p.setPen(QPen(Rgb(60, 70, 100), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(-44, -58, 88, 112), 4, 4);
  for (int i = 0; i < 4; ++i) {
    const qreal y = -40 + i * 24;
    p.setPen(QPen(Rgb(90, 100, 130), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(-34, y - 6, 12, 12));
    p.setPen(QPen(Rgb(170, 180, 200), 2));
    p.drawLine(QPointF(-14, y), QPointF(32 - (i % 2) * 14, y));
    // The third box stays empty. The ticks reach beyond their boxes, so each is drawn after its
    // box.
    if (i != 2) {
      QPainterPath t;
      t.moveTo(-33, y - 1);
      t.lineTo(-28, y + 5);
      t.lineTo(-19, y - 10);
      p.setPen(QPen(Rgb(30, 150, 60), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      p.drawPath(t);
    }
  }
  p.restore();
  // The owl comes after the sheet, since its cap overlaps the lower edge of the paper.
  Owl(p, QPointF(272, 170), 52);
  // the name and the line under it
  const QString name = english ? QStringLiteral("Brivel") : QStringLiteral("Бривель");
  QFont big = SkinFont::Serif(42, true);
  p.setFont(big);
  p.setPen(QColor(0, 0, 0, 90));
  // A point given to drawText is the left end of the base line, not the top of the text. The
  // translucent black copy lies 2 right and 3 down of the white one and has to come first to be
  // its shadow.
  p.drawText(QPointF(20, 78), name);
  p.setPen(Qt::white);
  p.drawText(QPointF(18, 75), name);
  p.setPen(QPen(Rgb(250, 196, 30), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20, 90), QPointF(180, 90));
  QFont small = SkinFont::Serif(19, true);
  p.setFont(small);
  p.setPen(Rgb(255, 246, 210));
  // Drawn into a rectangle, the text breaks at its \n and also wraps at the width of 190, so both
  // languages keep clear of the sheet at the right.
  p.drawText(QRectF(18, 98, 190, 60), Qt::AlignLeft | Qt::TextWordWrap,
             english ? QStringLiteral("Tests for school\nand work") : QStringLiteral("Тесты для школы\nи работы"));
  p.setFont(SkinFont::Sans(12, false));
  p.setPen(Rgb(20, 50, 110));
  p.drawText(QPointF(18, 206),
             english ? QStringLiteral("Questions, tests, results") : QStringLiteral("Вопросы, тесты, результаты"));
  return img;
}

QImage TestNeGotov() {
  QImage img = Blank(290, 401, Qt::white);
  QPainter p(&img);
  Smooth(p);
  // clipboard
  p.setPen(QPen(Rgb(110, 70, 20), 2));
  QLinearGradient wood(0, 40, 290, 380);
  wood.setColorAt(0, Rgb(214, 160, 90));
  wood.setColorAt(1, Rgb(170, 112, 52));
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(30, 40, 230, 320), 14, 14);
  p.setPen(QPen(Rgb(60, 70, 100), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(48, 76, 194, 266));
  p.setBrush(Rgb(170, 175, 190));
  p.setPen(QPen(Rgb(90, 95, 110), 1.5));
  p.drawRoundedRect(QRectF(100, 26, 90, 34), 6, 6);
  // lines, half of them written
  for (int i = 0; i < 9; ++i) {
    const qreal y = 104 + i * 26;
    p.setPen(QPen(Rgb(210, 215, 225), 1));
    p.drawLine(QPointF(62, y), QPointF(228, y));
    // Only the first four of the nine lines carry writing. The remainder varies its right end
    // without random numbers: x 120, 157, 194 and 141, so every start draws the same picture.
    if (i < 4) {
      p.setPen(QPen(Rgb(40, 60, 120), 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(64, y - 6), QPointF(120 + (i * 37) % 90, y - 6));
    }
  }
  // pencil
  p.save();
  // The pencil is drawn upright around the origin with its tip at (0, 54). The turn by -38 degrees
  // then points the tip down and to the right; restore() ends both before the stripe is drawn.
  p.translate(196, 236);
  p.rotate(-38);
  p.setPen(QPen(Rgb(120, 80, 10), 1));
  p.setBrush(Rgb(250, 200, 40));
  p.drawRect(QRectF(-10, -80, 20, 110));
  p.setBrush(Rgb(230, 120, 140));
  p.drawRect(QRectF(-10, -96, 20, 16));
  p.setBrush(Rgb(240, 210, 160));
  QPainterPath tip;
  tip.moveTo(-10, 30);
  tip.lineTo(10, 30);
  tip.lineTo(0, 54);
  tip.closeSubpath();
  p.drawPath(tip);
  p.setBrush(Rgb(40, 40, 40));
  QPainterPath lead;
  // At y 46 the wooden tip is about 3.3 wide to each side, so a lead of 3.5 covers the point
  // completely.
  lead.moveTo(-3.5, 46);
  lead.lineTo(3.5, 46);
  lead.lineTo(0, 54);
  lead.closeSubpath();
  p.drawPath(lead);
  p.restore();
  // caution stripe across the bottom
  p.setClipRect(QRectF(30, 366, 230, 26));
  p.fillRect(QRectF(30, 366, 230, 26), Rgb(250, 200, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(30, 30, 30));
  // Each bar is 14 wide and the next follows after 28, so black and yellow are equally wide. The
  // top of a bar lies 14 to the right of its foot.
  for (int x = 0; x < 300; x += 28) {
    QPainterPath s;
    s.moveTo(30 + x, 392);
    s.lineTo(44 + x, 392);
    s.lineTo(58 + x, 366);
    s.lineTo(44 + x, 366);
    s.closeSubpath();
    p.drawPath(s);
  }
  // The clip has to go before the frame is drawn: its pen is centred on the edge of the stripe,
  // and the outer half would be cut away.
  p.setClipping(false);
  p.setPen(QPen(Rgb(30, 30, 30), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(30, 366, 230, 26));
  return img;
}

QImage Keyboard() {
  QImage img = Blank(51, 28, Qt::white);
  QPainter p(&img);
  Smooth(p);
  GlossBar(p, QRectF(0, 0, 51, 28), 5, Rgb(90, 110, 140), Rgb(40, 55, 80), Rgb(25, 35, 55), 70);
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(236, 240, 246));
  // The second row is moved 2 pixels right like staggered keys; its last key ends at 6 + 33 + 2 +
  // 5 = 46, still on the bar of 51.
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 6; ++k) p.drawRoundedRect(QRectF(6 + k * 6.6 + row * 2, 6 + row * 6, 5, 4.5), 1, 1);
  p.drawRoundedRect(QRectF(14, 18.5, 23, 4.5), 1, 1);
  return img;
}

QImage DopInfo() {
  QImage img = Blank(51, 42, Qt::white);
  QPainter p(&img);
  Smooth(p);
  GlossBar(p, QRectF(2, 2, 47, 38), 9, Rgb(80, 150, 235), Rgb(20, 70, 160), Rgb(15, 45, 110), 110);
  p.setFont(SkinFont::Serif(22, true));
  p.setPen(Qt::white);
  p.drawText(QRectF(2, 2, 47, 38), Qt::AlignCenter, QStringLiteral("[?]"));
  return img;
}

}  // namespace

namespace SkinArt {

// The picture is drawn at the first call and kept until the program ends, so the reference stays
// valid and later calls cost nothing. The other sheets returned by reference work the same way.
// MsgBoxStrip and CaptionBox take their pixels from this one, so a change of its size or colours
// reaches them too.
const QImage &CaptionStrip() {
  static const QImage img = [] {
    QImage i = Blank(783, 29, Qt::white);
    QPainter p(&i);
    QLinearGradient g(0, 0, 0, 29);
    g.setColorAt(0, Rgb(76, 132, 214));
    g.setColorAt(0.45, Rgb(34, 86, 172));
    g.setColorAt(0.5, Rgb(24, 70, 152));
    g.setColorAt(1, Rgb(18, 52, 118));
    p.fillRect(i.rect(), g);
    QLinearGradient side(0, 0, 783, 0);
    // This second gradient only darkens: translucent at both ends and fully clear in the middle,
    // it leaves the blue below it visible.
    side.setColorAt(0, QColor(0, 0, 40, 40));
    side.setColorAt(0.5, QColor(0, 0, 0, 0));
    side.setColorAt(1, QColor(0, 0, 40, 40));
    p.fillRect(i.rect(), side);
    // The light top row and the dark bottom row come last, so the side shading does not dim them.
    p.fillRect(0, 0, 783, 1, Rgb(140, 186, 245));
    p.fillRect(0, 28, 783, 1, Rgb(10, 30, 80));
    return i;
  }();
  return img;
}

const QImage &MsgBoxStrip() {
  static const QImage img = [] {
    QImage i = Blank(397, 32, Bgr::Color(Bgr::kFace));
    QPainter p(&i);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A piece 397 wide is squeezed into 394, which leaves 3 pixels of face colour at the left and
    // top. This slight scaling is what the smooth transform hint is set for.
    p.drawImage(QRect(3, 3, 394, 29), CaptionStrip(), QRect(0, 0, 397, 29));
    return i;
  }();
  return img;
}

namespace {
// `mark`: 'x' the close box (red), '-' the minimise box, '?' the help box, '.' a browse box.
QImage CaptionBox(bool pressed, char mark) {
  const bool close = mark == 'x';
  QImage i = Blank(21, 19, Qt::white);
  QPainter p(&i);
  // The box sits on the caption bar at y 7: show the bar's colours around its round corners.
  p.drawImage(QRect(0, 0, 21, 19), CaptionStrip(), QRect(700, 4, 21, 19));
  Smooth(p);
  const QColor top =
      close ? (pressed ? Rgb(190, 50, 30) : Rgb(240, 110, 80)) : (pressed ? Rgb(60, 110, 190) : Rgb(120, 175, 240));
  const QColor bottom = close ? (pressed ? Rgb(130, 20, 10) : Rgb(190, 30, 20)) : (pressed ? Rgb(20, 55, 120) : Rgb(40, 90, 180));
  // The rim is slightly translucent and lets the caption colours through. A pressed box gets
  // darker colours and a much weaker gloss, 30 instead of 100, so it looks pushed in.
  GlossBar(p, QRectF(0, 0, 21, 19), 4, top, bottom, Rgb(250, 250, 255, 220), pressed ? 30 : 100);
  // All marks move one pixel right and down with the pressed box.
  const qreal d = pressed ? 1 : 0;
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
  if (mark == 'x') {
    p.drawLine(QPointF(6.5 + d, 5.5 + d), QPointF(14.5 + d, 13.5 + d));
    p.drawLine(QPointF(14.5 + d, 5.5 + d), QPointF(6.5 + d, 13.5 + d));
  } else if (mark == '-') {
    p.drawLine(QPointF(6 + d, 13 + d), QPointF(15 + d, 13 + d));
  } else if (mark == '.') {
    // A point drawn with a round pen of 2.2 is a small disc; the three stand at x 6, 10.5 and 15.
    for (int k = 0; k < 3; ++k) p.drawPoint(QPointF(6 + 4.5 * k + d, 12.5 + d));
  } else {
    // Any mark other than the three tested above ends up here as a question mark.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(d, d, 21, 19), Qt::AlignCenter, QStringLiteral("?"));
  }
  return i;
}
}  // namespace

const QImage &CloseBox(bool pressed) {
  // Both states are drawn at the first call, whichever one is asked for, so pressing the box later
  // only switches between two finished pictures.
  static const QImage normal = CaptionBox(false, 'x'), down = CaptionBox(true, 'x');
  return pressed ? down : normal;
}

const QImage &MiniBox(bool pressed) {
  static const QImage normal = CaptionBox(false, '-'), down = CaptionBox(true, '-');
  return pressed ? down : normal;
}

const QImage &HelpBox(bool pressed) {
  // This box contains text, so the first call has to come after the application object exists: Qt
  // cannot use fonts before that.
  static const QImage normal = CaptionBox(false, '?'), down = CaptionBox(true, '?');
  return pressed ? down : normal;
}

const QImage &BrowseBox(bool pressed) {
  static const QImage normal = CaptionBox(false, '.'), down = CaptionBox(true, '.');
  return pressed ? down : normal;
}

// Two cells of 129 x 28 lie one above the other: grey from y 0 and red from y 28. Code that cuts
// them out depends on this order and size.
const QImage &ButtonSprite() {
  static const QImage img = [] {
    QImage i = Blank(129, 56, Bgr::Color(Bgr::kFace));
    QPainter p(&i);
    Smooth(p);
    GlossBar(p, QRectF(0, 0, 129, 28), 4, Rgb(236, 236, 236), Rgb(160, 160, 160), Rgb(120, 120, 120), 70);
    GlossBar(p, QRectF(0, 28, 129, 28), 4, Rgb(238, 92, 70), Rgb(168, 22, 12), Rgb(110, 12, 6), 110);
    return i;
  }();
  return img;
}

// Three cells of 13 x 13 side by side: white and empty, white with a tick, and face-coloured with
// a tick. Smoothing stays off, so each line covers whole pixels and the sunken frame is sharp.
const QImage &CheckCells() {
  static const QImage img = [] {
    QImage i = Blank(39, 13, Bgr::Color(Bgr::kFace));
    QPainter p(&i);
    for (int cell = 0; cell < 3; ++cell) {
      const int x = 13 * cell;
      p.fillRect(x + 2, 2, 9, 9, cell == 2 ? Bgr::Color(Bgr::kFace) : QColor(Qt::white));
      p.setPen(Rgb(128, 128, 128));
      // The frame is two rings: grey and dark grey at the top and left, white and light grey at
      // the bottom and right. Together they leave the 9 x 9 field from (2, 2) free.
      p.drawLine(x, 0, x + 11, 0);
      p.drawLine(x, 0, x, 11);
      p.setPen(Rgb(64, 64, 64));
      p.drawLine(x + 1, 1, x + 10, 1);
      p.drawLine(x + 1, 1, x + 1, 10);
      p.setPen(Qt::white);
      p.drawLine(x, 12, x + 12, 12);
      p.drawLine(x + 12, 0, x + 12, 12);
      p.setPen(Rgb(212, 208, 200));
      p.drawLine(x + 1, 11, x + 11, 11);
      p.drawLine(x + 11, 1, x + 11, 11);
      if (cell > 0) {
        p.setPen(Qt::black);
        const int ys[] = {6, 7, 8, 7, 6, 5, 4};
        // The tick is seven vertical strokes of 3 pixels, and `ys` holds the middle row of each.
        // The third, at x + 5, covers rows 7 to 9, the lowest point; the whole tick stays inside
        // the field.
        for (int k = 0; k < 7; ++k) p.drawLine(x + 3 + k, ys[k] - 1, x + 3 + k, ys[k] + 1);
      }
    }
    return i;
  }();
  return img;
}

const QImage &MenuIcons() {
  static const QImage img = [] {
    QImage i = Blank(189, 20, Bgr::Color(Bgr::kFace));
    QPainter p(&i);
    // The position in this array is the position in the picture: kFloppy, at index 3, starts at x
    // 63. The width 189 is 9 cells of 21, so a further icon needs the width and the loop changed
    // as well.
    const Icon order[] = {kTick, kPage, kFolder, kFloppy, kEye, kChart, kQuestionPlus, kSub, kSup};
    for (int k = 0; k < 9; ++k) p.drawImage(21 * k, 0, IconImage(order[k], 21, 20, 2));
    return i;
  }();
  return img;
}

// The strip has 31 cells of 26. First come pairs of normal and pressed for the eleven icons of the
// array, then the pair with the other group icon at 572, and from 624 the greyed pictures of icons
// 2 to 8. The offsets are fixed numbers, so a new icon in the middle would shift all that follow.
const QImage &ToolbarStrip() {
  static const QImage img = [] {
    QImage i = Blank(806, 22, Bgr::Color(Bgr::kFace));
    QPainter p(&i);
    const Icon icons[] = {kNew, kFolder, kFloppy, kGear, kScissors, kCopy, kPaste, kQuestionPlus, kEye, kHeart, kGroup};
    auto cell = [&](int x, Icon icon, bool pressed) {
      const QImage ic = IconImage(icon, 26, 22, 3);
      if (pressed) {
        p.setPen(Rgb(128, 128, 128));
        p.drawLine(x, 0, x + 25, 0);
        p.drawLine(x, 0, x, 21);
        p.setPen(Qt::white);
        p.drawLine(x, 21, x + 25, 21);
        p.drawLine(x + 25, 0, x + 25, 21);
        // The pressed icon moves one pixel right and down. Its 3 pixels of transparent padding
        // keep it off the bevel just drawn and out of the next cell.
        p.drawImage(x + 1, 1, ic);
      } else {
        p.drawImage(x, 0, ic);
      }
    };
    for (int b = 0; b <= 10; ++b) {
      cell(52 * b, icons[b], false);
      cell(52 * b + 26, icons[b], true);
    }
    cell(572, kGroupEn, false);
    cell(598, kGroupEn, true);
    // Seven cells of 26 from 624 end exactly at the width of 806. The scissors, index 4, are at
    // 624 + 52 = 676.
    for (int b = 2; b <= 8; ++b) p.drawImage(624 + 26 * (b - 2), 0, Engraved(IconImage(icons[b], 26, 22, 3)));
    return i;
  }();
  return img;
}

const QImage &MarkerStrip() {
  static const QImage img = [] {
    QImage i = Blank(312, 22, kFaceRgb);
    QPainter p(&i);
    Smooth(p);
    QFont font = SkinFont::Serif(17, true);
    p.setFont(font);
    // The order of the characters sets the order of the pairs of cells: the pressed "=" is
    // character 2 and starts at 52 * 2 + 26 = 130. Six pairs of 52 give the width of 312.
    const QString markers = QStringLiteral("#@=/+?");
    for (int k = 0; k < 6; ++k) {
      for (int pressed = 0; pressed <= 1; ++pressed) {
        const int x = 52 * k + 26 * pressed;
        // Raised: light top and left, dark bottom and right; pressed the other way round.
        const QColor light = pressed ? Rgb(128, 128, 128) : Qt::white;
        const QColor dark = pressed ? Qt::white : Rgb(128, 128, 128);
        // With smoothing on, a line at whole coordinates would blur over two pixel rows. It is off
        // just for the bevel and comes back on before the marker is drawn.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(light);
        p.drawLine(x, 0, x + 24, 0);
        p.drawLine(x, 0, x, 20);
        p.setPen(dark);
        p.drawLine(x, 21, x + 25, 21);
        p.drawLine(x + 25, 0, x + 25, 21);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Rgb(0, 64, 128));
        // The marker moves with the pressed state, so it seems to sink together with its cell.
        p.drawText(QRectF(x + pressed, 1 + pressed, 26, 20), Qt::AlignCenter, markers.mid(k, 1));
      }
    }
    return i;
  }();
  return img;
}

const QImage &PageButtonSprite() {
  static const QImage img = [] {
    QImage i = Blank(194, 42, Qt::white);
    QPainter p(&i);
    Smooth(p);
    GlossBar(p, QRectF(0, 0, 194, 42), 6, Rgb(236, 86, 64), Rgb(160, 18, 10), Rgb(110, 10, 6), 120);
    return i;
  }();
  return img;
}

const QImage &Portfel() {
  static const QImage img = [] {
    QImage i = Blank(173, 191, Bgr::Color(Bgr::kFace));
    QPainter p(&i);
    Smooth(p);
    // shadow
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QRectF(16, 168, 141, 16));
    // handle
    p.setPen(QPen(Rgb(70, 40, 15), 10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The same outline is drawn twice, 10 wide in dark and 6 wide in a lighter brown, which leaves
    // a dark edge of 2 on both sides. The case follows and hides the lower end of the handle.
    p.drawRoundedRect(QRectF(58, 26, 57, 40), 14, 14);
    p.setPen(QPen(Rgb(130, 80, 36), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawRoundedRect(QRectF(58, 26, 57, 40), 14, 14);
    // case
    QLinearGradient leather(0, 54, 0, 176);
    leather.setColorAt(0, Rgb(170, 100, 46));
    leather.setColorAt(1, Rgb(104, 56, 20));
    p.setPen(QPen(Rgb(70, 36, 10), 2));
    p.setBrush(leather);
    p.drawRoundedRect(QRectF(12, 56, 149, 116), 12, 12);
    // flap
    QLinearGradient flap(0, 56, 0, 112);
    flap.setColorAt(0, Rgb(190, 118, 58));
    flap.setColorAt(1, Rgb(140, 80, 32));
    p.setBrush(flap);
    QPainterPath fp;
    fp.moveTo(12, 68);
    // The upper corners bend within 12 pixels like those of the case underneath, so the flap does
    // not stick out. The lower edge sags from y 100 at the sides to 110 in the middle.
    fp.quadTo(12, 56, 24, 56);
    fp.lineTo(149, 56);
    fp.quadTo(161, 56, 161, 68);
    fp.lineTo(161, 100);
    fp.quadTo(86, 120, 12, 100);
    fp.closeSubpath();
    p.drawPath(fp);
    // stitching
    QPen stitch(Rgb(230, 190, 130), 1.2, Qt::DashLine);
    p.setPen(stitch);
    p.setBrush(Qt::NoBrush);
    // The stitching runs 6 pixels inside the outline of the case and crosses the flap, so it has
    // to come after both.
    p.drawRoundedRect(QRectF(18, 62, 137, 104), 9, 9);
    // clasps
    for (int x : {52, 121}) {
      p.setPen(QPen(Rgb(120, 90, 20), 1));
      QLinearGradient metal(x - 8, 0, x + 8, 0);
      metal.setColorAt(0, Rgb(250, 220, 120));
      metal.setColorAt(1, Rgb(190, 150, 40));
      p.setBrush(metal);
      // The clasps span y 100 to 122 and so hold the lower edge of the flap, which runs between
      // 100 and 110. Their centres, 52 and 121, lie equally far from the middle of the picture.
      p.drawRoundedRect(QRectF(x - 9, 100, 18, 22), 3, 3);
      p.setBrush(Rgb(110, 80, 20));
      p.drawRect(QRectF(x - 3, 110, 6, 6));
    }
    // gloss
    QLinearGradient gl(0, 56, 0, 90);
    gl.setColorAt(0, QColor(255, 255, 255, 70));
    gl.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gl);
    // The translucent white goes over everything drawn so far, flap and stitching included, and
    // fades out downwards.
    p.drawRoundedRect(QRectF(20, 58, 133, 28), 10, 10);
    return i;
  }();
  return img;
}

// Two cells of 41 x 28 lie one above the other: the arrow to the left at y 0 and the arrow to the
// right at y 28.
const QImage &NavButtons() {
  static const QImage img = [] {
    QImage i = Blank(41, 56, Bgr::Color(Bgr::kFace));
    QPainter p(&i);
    Smooth(p);
    for (int k = 0; k < 2; ++k) {
      const qreal y = 28 * k;
      GlossBar(p, QRectF(0, y, 41, 28), 5, Rgb(236, 86, 64), Rgb(160, 18, 10), Rgb(110, 10, 6), 110);
      QPainterPath a;
      if (k == 0) {
        a.moveTo(10, y + 14);
        a.lineTo(20, y + 6);
        a.lineTo(20, y + 11);
        a.lineTo(31, y + 11);
        a.lineTo(31, y + 17);
        a.lineTo(20, y + 17);
        a.lineTo(20, y + 22);
      } else {
        // This arrow mirrors the first around x 20.5, the middle of the cell: 10 becomes 31 and 20
        // becomes 21. A change to one shape has to be repeated in the other.
        a.moveTo(31, y + 14);
        a.lineTo(21, y + 6);
        a.lineTo(21, y + 11);
        a.lineTo(10, y + 11);
        a.lineTo(10, y + 17);
        a.lineTo(21, y + 17);
        a.lineTo(21, y + 22);
      }
      a.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawPath(a);
    }
    return i;
  }();
  return img;
}

// The position of a name is the case number in Fixed, so a name inserted or moved here gives other
// names the wrong picture unless the cases follow. New names go at the end, together with a new
// case.
const QStringList &FixedNames() {
  static const QStringList names = {
      QStringLiteral("KnopkaBlue.png"),     QStringLiteral("KnopkaGreen.png"),  QStringLiteral("DopInfo1.png"),
      QStringLiteral("Ru_Zastavka.png"),    QStringLiteral("En_Zastavka.png"),  QStringLiteral("topbar.png"),
      QStringLiteral("topbar2.png"),        QStringLiteral("sova_end.png"),     QStringLiteral("Galochka_blue.png"),
      QStringLiteral("Galochka_green.png"), QStringLiteral("Galochka_red.png"), QStringLiteral("Tarelka2.png"),
      QStringLiteral("Klava1.png"),         QStringLiteral("TestNeGotov.png"),  QStringLiteral("Tarelka0.png"),
      QStringLiteral("Tarelka1.png")};
  return names;
}

QImage Fixed(const QString &name) {
  // The comparison is exact, including upper and lower case. An unknown name gives -1 and so a
  // null image, which callers can tell by isNull(). Unlike the sheets above, these pictures are
  // drawn anew at every call.
  switch (FixedNames().indexOf(name)) {
    case 0: return RoundButton(58, 33, Rgb(90, 160, 240), Rgb(20, 70, 170), Rgb(12, 44, 120));
    case 1: return RoundButton(58, 33, Rgb(110, 210, 110), Rgb(20, 130, 40), Rgb(10, 90, 24));
    case 2: return DopInfo();
    case 3: return Splash(false);
    case 4: return Splash(true);
    case 5: return TopBar(68);
    case 6: return TopBar(46);
    case 7: return SovaEnd();
    case 8: return Tick(Rgb(30, 90, 200));
    case 9: return Tick(Rgb(30, 160, 60));
    case 10: return Tick(Rgb(210, 40, 30));
    // The last argument is the mood, which matches the digit in the name, while the case numbers
    // follow the list: 2 stands here, 0 and 1 come at 14 and 15.
    case 11: return Plate(285, 315, 2);
    case 12: return Keyboard();
    case 13: return TestNeGotov();
    case 14: return Plate(282, 406, 0);
    case 15: return Plate(281, 395, 1);
    default: return QImage();
  }
}

// PageButtonWidth measures with this font, so a caption drawn in another one may not fit the width
// it returns.
QFont PageButtonFont() { return SkinFont::Serif(29, true); }

double PageCaptionExtent(const QString &caption, const QFont &font, double *inkLeft) {
  // Ink can reach beyond the advance width at either end, so both are measured. With an advance of
  // 98 and ink from -2 to 95, `inkLeft` becomes -2 and the extent 98 + 2 = 100. Ink that starts
  // right of 0 leaves `inkLeft` at 0. The pointer has to be valid, as it is written without a
  // test.
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(caption);
  *inkLeft = std::min(0.0, ink.left());
  return std::max(Canvas::TextWidthF(caption, font), ink.right()) - *inkLeft;
}

int PageButtonWidth(const QString &caption, int minimum) {
  double left = 0;
  // The extent is rounded up and gets one spare pixel and a margin on both sides: 100.2 gives 101
  // + 1 plus twice kPageButtonMargin. `left` only receives the overhang, which the extent already
  // includes.
  const int fit = static_cast<int>(std::ceil(PageCaptionExtent(caption, PageButtonFont(), &left))) + 1 + 2 * kPageButtonMargin;
  // A short caption keeps the `minimum` width; only a longer one widens the button.
  return std::max(minimum, fit);
}

}  // namespace SkinArt
