// The exam sheet: puts the choice questions (part A) before the others (part B) and
// draws the sheet with a column of answer cells per part A question and a row per part
// B question.
#include "engine/EGESelVoprosM.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/QuestionKind.h"
#include "engine/RunTexts.h"
#include "engine/TestingWindow.h"

namespace EGESelVoprosM {

const QImage &Cross() {
  static const QImage cross = [] {
    QImage image(13, 13, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(1, 1, 11, 11);
    p.drawLine(11, 1, 1, 11);
    return image;
  }();
  return cross;
}

bool IsPartA(int question) { return IsChoice(KindOf(TheTest().Vopros(question), TheTest().TypTesta)); }

void DrawAnswerSheet() {
  EngineState &e = Engine();
  OpenTest &t = TheTest();
  std::vector<int> partA, partB;
  int cells = 0;
  for (int i = 1; i <= t.KolVoprosovZadat && static_cast<size_t>(i) < e.SpisokVoprosov.size(); ++i) {
    const int number = e.SpisokVoprosov[static_cast<size_t>(i)];
    clsTest &q = t.Vopros(number);
    q.ClearVerOtvety();
    if (IsPartA(number)) {
      partA.push_back(number);
      cells = std::max(cells, std::min(q.CountOtvetov, 9) + 1);
    } else {
      partB.push_back(number);
    }
  }
  if (cells < 5) cells = 5;
  e.KolKletokChastA = cells;
  e.KolChastB = static_cast<int>(partB.size());
  e.KolZadannyh = static_cast<int>(partA.size() + partB.size());
  e.SpisokVoprosov.assign(1, 0);
  e.SpisokVoprosov.insert(e.SpisokVoprosov.end(), partA.begin(), partA.end());
  e.SpisokVoprosov.insert(e.SpisokVoprosov.end(), partB.begin(), partB.end());

  const int nA = static_cast<int>(partA.size()), nB = e.KolChastB, c = cells;
  const int blocks = (nA + 19) / 20;
  const int step = (c + 1) * 21;
  e.EGEKolKletok = nA * c + nB;
  e.EGEKletki.assign(1, SheetCell());
  e.EGEKletki.reserve(static_cast<size_t>(e.EGEKolKletok) + 1);

  // Where the drawing ends: the last cell of part A, and after it the rows of part B.
  int lastCellY = 0;
  if (nA > 0) {
    const int lastBlock = blocks - 1;
    lastCellY = -135 + (lastBlock + 1) * (step + 10) + 21 * c;
  }
  const int yB = nA > 0 ? lastCellY + 8 : -25;
  const int bottom = nB > 0 ? yB + 25 * nB + 20 : (nA > 0 ? lastCellY + 16 : 0);
  // The sheet reaches past its last cell or row, so every one of them can be clicked.
  const int height = std::max(step * blocks + 30 * nB + (nB > 0 ? 10 : 0), bottom + 10);

  TestingWindow *w = TestingWindow::Current();
  PictureBox scratch;
  PictureBox &sheet = w ? w->picText : scratch;
  sheet.Font = SkinFont::Sans(13, true);
  sheet.ForeColor = Qt::black;
  sheet.Clear();
  sheet.SetSize(sheet.Width(), height);
  sheet.Clear();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const int width = sheet.Width();
  sheet.Line(0, height - 1, width, height - 1, Qt::black);
  const bool study = e.TekRegim == 3;

  int n = 0;
  for (int b = 0; n < nA; ++b) {
    const int yb = -135 + (b + 1) * (step + 10);
    for (int k = 1; k <= c; ++k) {
      sheet.CurrentX = 5;
      sheet.CurrentY = yb + 21 * k;
      sheet.Print(QString::number(k));
    }
    for (int k = 1; k <= 20 && n < nA; ++k) {
      const int number = partA[static_cast<size_t>(n)];
      ++n;
      const clsTest &q = t.Vopros(number);
      const int x = -10 + 30 * k;
      const QString label = QStringLiteral("A") + QString::number(n);
      sheet.CurrentX = x + 8 - static_cast<int>(sheet.TextWidth(label) / 2);
      sheet.CurrentY = yb;
      sheet.Print(label);
      for (int cell = 1; cell <= c; ++cell) {
        const int y = yb + 21 * cell;
        sheet.FilledBox(x, y, x + 16, y + 16, Qt::white);
        sheet.Box(x, y, x + 16, y + 16, Qt::black);
        if (study) {
          if (cell <= q.CountOtvetov + 1 && q.ListNomeraOtvetov(q.ListIndexOtvetov(cell - 1)) == 1)
            sheet.Copy(Cross(), x + 2, y + 2);
        } else {
          e.EGEKletki.push_back({x, y, x + 16, y + 16});
        }
      }
    }
  }

  for (int i = 1; i <= nB; ++i) {
    const clsTest &q = t.Vopros(partB[static_cast<size_t>(i - 1)]);
    const int row = yB + 25 * i;
    const QString label = QStringLiteral("B") + QString::number(i);
    sheet.CurrentX = 5;
    sheet.CurrentY = row + 2;
    sheet.Print(label);
    const int x0 = static_cast<int>(std::lround(sheet.TextWidth(label) + 10));
    sheet.FilledBox(x0, row, width - 10, row + 20, Qt::white);
    sheet.Box(x0, row, width - 10, row + 20, Qt::black);
    if (study) {
      QString expected;
      if (KindOf(q, t.TypTesta) == QuestionKind::Alternatives) {
        for (int j = 0; j <= std::min(q.CountOtvetov, 9); ++j) {
          if (j > 0) expected += RunTexts::Pick(" ИЛИ ", " OR ");
          expected += q.ListOtvety(j);
        }
      } else {
        expected = q.TextovyjOtvet;
      }
      sheet.CurrentX = x0 + 2;
      sheet.CurrentY = row + 2;
      sheet.Print(expected);
    } else {
      e.EGEKletki.push_back({x0, row, width - 10, row + 20});
    }
  }
  // Study mode draws no clickable cells; their records stay empty.
  e.EGEKletki.resize(static_cast<size_t>(e.EGEKolKletok) + 1);

  if (w) {
    SheetScrollBar &bar = w->VScroll1;
    if (bar.Place.height() < height) {
      bar.Max = height - bar.Place.height() + 100;
      bar.Enabled = true;
      w->SetScrollValue(0);
    } else {
      bar.Enabled = false;
    }
  }
}

}  // namespace EGESelVoprosM
