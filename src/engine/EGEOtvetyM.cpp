// Answers on the exam sheet: a click marks or unmarks a part A cell or opens the key
// panel for a part B row, and the panel's answer is written into its row.
#include "engine/EGEOtvetyM.h"

#include <algorithm>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/QuestionKind.h"
#include "engine/EGESelVoprosM.h"
#include "engine/ProverkaOtvetovM.h"
#include "engine/TestingWindow.h"

namespace EGEOtvetyM {

namespace {
int QuestionAt(int position) {
  const std::vector<int> &order = Engine().SpisokVoprosov;
  return position >= 1 && static_cast<size_t>(position) < order.size() ? order[static_cast<size_t>(position)] : 0;
}

void ShowResultsButton(TestingWindow *w) {
  const EngineState &e = Engine();
  if (w) w->kRezultatVisible = e.KolOtvechennyh == e.KolZadannyh;
}
}  // namespace

void SheetClick(float x, float y) {
  EngineState &e = Engine();
  if (e.RegimProgi != ProgramState::Testing) return;
  const int last = std::min(e.EGEKolKletok, static_cast<int>(e.EGEKletki.size()) - 1);
  int k = 0;
  for (int i = 1; i <= last; ++i) {
    const SheetCell &c = e.EGEKletki[static_cast<size_t>(i)];
    if (c.X1 < x && x < c.X2 && c.Y1 < y && y < c.Y2) {
      k = i;
      break;
    }
  }
  if (k == 0) return;
  TestingWindow *w = TestingWindow::Current();
  const int cellsA = e.KolKletokChastA;
  const int nA = e.KolZadannyh - e.KolChastB;
  const SheetCell &rect = e.EGEKletki[static_cast<size_t>(k)];

  if (k <= nA * cellsA) {
    const int pos = (k + cellsA - 1) / cellsA;
    const int cell = k - cellsA * (pos - 1) - 1;
    e.TekVopros = QuestionAt(pos);
    clsTest &q = TheTest().Vopros(e.TekVopros);
    const int j = cell <= q.CountOtvetov ? q.ListIndexOtvetov(cell) : cell;
    const int was = q.ListNomeraDannyhOtvetov(j);
    q.AddNomeraDannyhOtvetov(j, 1 - was);
    if (was != 1) {
      if (w) w->picText.Copy(EGESelVoprosM::Cross(), rect.X1 + 2, rect.Y1 + 2);
      if (q.OtvetDan == 0) ++e.KolOtvechennyh;
      q.OtvetDan = 1;
    } else {
      if (w) w->picText.FilledBox(rect.X1 + 2, rect.Y1 + 2, rect.X1 + 14, rect.Y1 + 14, Qt::white);
      // Every cell of the column counts, those below the question's last answer too.
      int marks = 0;
      for (int i = 0; i < std::min(cellsA, 10); ++i) marks += q.ListNomeraDannyhOtvetov(i);
      if (marks == 0 && q.OtvetDan == 1) {
        --e.KolOtvechennyh;
        q.OtvetDan = 0;
      }
    }
    ProverkaOtvetovM::CheckAnswer(e.TekVopros, true);
    ShowResultsButton(w);
    return;
  }
  const int pos = nA + (k - nA * cellsA);
  e.TekVopros = QuestionAt(pos);
  e.TekushchijOtvet = TheTest().Vopros(e.TekVopros).OtvetUchenika;
  if (w) w->usrVvodOtvet1.Start(2, k);
}

void AcceptPartBAnswer(int k) {
  EngineState &e = Engine();
  if (e.RegimProgi != ProgramState::Testing || k < 1 || static_cast<size_t>(k) >= e.EGEKletki.size()) return;
  TestingWindow *w = TestingWindow::Current();
  const SheetCell rect = e.EGEKletki[static_cast<size_t>(k)];
  clsTest &q = TheTest().Vopros(e.TekVopros);
  const QString s = q.OtvetUchenika;
  if (w) {
    w->picText.FilledBox(rect.X1, rect.Y1, rect.X2, rect.Y2, Qt::white);
    w->picText.Box(rect.X1, rect.Y1, rect.X2, rect.Y2, Qt::black);
    w->picText.FilledBox(rect.X2 + 1, rect.Y1, w->picText.Width(), rect.Y2, w->picText.BackColor);
  }

  if (q.PerestanovkaOtvetov == KindNumber::Matching) {
    const QString letters = Txt().BukvyOtvetov.toLower();
    const int pairs = std::clamp(q.CountVerOtvetov, 0, 10);
    std::vector<int> found(static_cast<size_t>(pairs) + 1, 1);
    for (int i = 1; i <= pairs; ++i) {
      const QString ch = s.mid(i <= 9 ? 2 * i - 1 : 20, 1).toLower();
      if (ch.isEmpty()) continue;  // a missing character finds the first letter
      const qsizetype p = letters.indexOf(ch);
      if (p < 0) {
        q.OtvetUchenika.clear();
        MsgBox::Show(Txt().TxtVyNeOtvetili + QString::number(i), 1);
        if (w) w->usrVvodOtvet1.Start(2, k);
        return;
      }
      found[static_cast<size_t>(i)] = static_cast<int>(p) + 1;
    }
    for (int i = 1; i <= pairs; ++i) q.AddNomeraDannyhOtvetov(q.ListIndexOtvetov(i + 9), found[static_cast<size_t>(i)] - 1);
  }
  ProverkaOtvetovM::CheckAnswer(e.TekVopros, true);
  if (w) {
    w->picText.ForeColor = Qt::black;
    w->picText.CurrentX = rect.X1 + 2;
    w->picText.CurrentY = rect.Y1 + 2;
    w->picText.Print(s);
  }
  if (q.OtvetDan == 0) ++e.KolOtvechennyh;
  q.OtvetDan = 1;
  ShowResultsButton(w);
}

}  // namespace EGEOtvetyM
