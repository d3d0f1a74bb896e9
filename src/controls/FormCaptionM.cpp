// The caption bar, title and raised frame of the skinned windows: the caption picture
// stretched across the top, the title centred on it, four one-pixel boxes around the edge.
#include "controls/FormCaptionM.h"

#include <algorithm>

#include "app/LanguageTexts.h"
#include "controls/SkinArt.h"
#include "controls/SkinnedWindow.h"

namespace FormCaptionM {

void DrawFrame(Canvas &c, int W, int H) {
  c.Box(1, 1, W, H + 1, Bgr::kWhite);
  c.Box(-1, -1, W - 2, H - 1, Bgr::kGrey);
  c.Box(0, 0, W + 1, H + 1, Bgr::kFace);
  c.Box(-1, -1, W - 1, H, Bgr::kBlack);
}

void FormCaption(SkinnedWindow &form, const QString &title) {
  Canvas c = form.Draw();
  const int W = form.width();
  const int Wc = qMin(W, 783);
  const QImage &strip = SkinArt::CaptionStrip();
  c.Copy(strip, QRect(0, 0, Wc, 29), QRect(3, 3, W - 6, 29));
  const int H = form.height() - 1;
  const QFont font = form.CaptionFont();
  // A title longer than the window is wide in characters is wider than the window: only
  // that much of it is measured and painted.
  const QString shown = title.left(std::max(W, 0) + 1);
  const int x = static_cast<int>((W - Canvas::TextWidthF(shown, font)) * 0.5);
  c.Print(x, 5, shown, font, Bgr::kWhite);
  form.setWindowTitle(Txt().NameProgi);
  DrawFrame(c, W, H);
}

}  // namespace FormCaptionM
