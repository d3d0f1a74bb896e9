// The printable test: the chosen questions numbered from 1 with their answers inline,
// with or without the correct ones, in test order or at random.
#include "results/ShowPrintTestM.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/RandomSequence.h"
#include "engine/PerestanovkaOtvetovM.h"
#include "results/QuestionBlockPieces.h"

namespace ShowPrintTestM {

using namespace QuestionBlockPieces;

namespace {
// Turns the print options into a list of question numbers and that list into one HTML page.
// ShowPrintTest reduces the print modes to the same three numbers, offset, pool and count, so one
// piece of code fills SpisokVoprosov in order or by random draw. It then walks the list, and for
// each question ShuffleAnswers must run before PrintBlock, because PrintBlock reads the display
// order from ListIndexOtvetov.
QString Joined(const QStringList &items) { return items.join(QStringLiteral("; ")); }

// Question n as print number i; `with` adds the correct answers.
QString PrintBlock(int n, int i, bool with) {
  const clsTest &q = TheTest().Vopros(n);
  const LanguageTexts &txt = Txt();
  const int last = Last(q);
  QString b = QString::number(i) + QStringLiteral(". ") + QuestionText(q);
  // A question without answer options ends here when no answers are wanted, as there is nothing to
  // list under it.
  if (q.CountOtvetov == 0 && !with) return b + QStringLiteral("<br>");
  b += QStringLiteral("<br>");
  QStringList items;
  switch (KindOf(q)) {
    case Kind::Ordering:
      for (int p = 0; p <= last; ++p) items << Letter(p) + QStringLiteral(") ") + Answer(q, q.ListIndexOtvetov(p));
      b += Joined(items) + QStringLiteral("<br>");
      if (with) b += txt.TxtPravilnyjOtvet + QStringLiteral(" ") + q.TextovyjOtvet + QStringLiteral("<br>");
      break;
    case Kind::Matching: {
      QStringList rights;
      for (int p = 0; p <= last; ++p) {
        items << QString::number(p + 1) + QStringLiteral(") ") + Left(q, q.ListIndexOtvetov(p));
        // The left items take their order from slots 0 on and the right ones from slots 10 on, so
        // each column has an order of its own: p = 2 reads slots 2 and 12.
        rights << Letter(p) + QStringLiteral(") ") + Right(q, q.ListIndexOtvetov(10 + p));
      }
      b += Joined(items) + QStringLiteral("<br>") + Joined(rights) + QStringLiteral("<br>");
      if (with) b += txt.TxtPravilnyjOtvet + QStringLiteral(" ") + q.TextovyjOtvet + QStringLiteral("<br>");
      break;
    }
    // The alternatives are themselves the correct answer, so without `with` only the question is
    // printed.
    case Kind::Alternatives:
      if (with) {
        const QString orWord = Or(Shell().KodJazika == QLatin1String("Ru"));
        for (int a = 0; a <= last; ++a) items << orWord + Answer(q, a);
        b += txt.TxtPravilnyjOtvet + QStringLiteral(" ") + items.join(QStringLiteral(" "));
      }
      break;
    case Kind::Choice:
    case Kind::Typed: {
      if (with) b += txt.TxtPravilnyjOtvet + QStringLiteral(" ");
      int k = 0;
      for (int j = 0; j <= last; ++j) {
        // With answers the options are walked in stored order and only those marked 1 are kept;
        // without them all are shown in display order.
        const int a = with ? j : q.ListIndexOtvetov(j);
        if (with && q.CountOtvetov > 0 && q.ListNomeraOtvetov(a) != 1) continue;
        ++k;
        if (k > 1) b += QStringLiteral("; ");
        if (q.CountOtvetov > 0) b += Letter(k - 1) + QStringLiteral(") ");
        const QString text = Answer(q, a);
        b += text.isEmpty() ? QStringLiteral("?") : text;
      }
      b += QStringLiteral("<br>");
      break;
    }
  }
  return b + QStringLiteral("<br>");
}
}  // namespace

QString ShowPrintTest() {
  OpenTest &t = TheTest();
  EngineState &e = Engine();
  const PrintOptions &o = Results().PrintParam;
  const int x = PageSkeleton::QuestionFontPx(e.FontSize, 23);
  QString page = QStringLiteral("<html><head><meta http-equiv='Content-Type' content='text/html; charset=windows-1251'>") +
                 SheetHead(x) + QStringLiteral("<body topmargin=10  leftmargin=20 rightmargin=20>") + SheetTitleCell();

  // C questions drawn from a pool of P questions after the first O.
  const int total = std::max(t.KolVoprosov, 0);
  // These values stand for the whole test and stay as they are in any mode other than 1 and 2.
  int count = total, pool = total, offset = 0;
  if (o.Regim == 1) {
    // N questions from the start number: drawn from there to the end of the test.
    offset = std::clamp(o.NachatS, 0, total);
    pool = total - offset;
    // The count is held to the pool, which the random draw below needs in order to end.
    count = std::clamp(o.KolVoprosov, 0, pool);
  } else if (o.Regim == 2) {
    // A negative KWpr gives the number of tickets, any other value one ticket. With KWpr = -4 and
    // 22 questions a ticket has 22 / 4 = 5; NomerBileta 1 gives offset 5, so questions 6 to 10 are
    // printed as ticket 2, and questions 21 and 22 fall in no ticket.
    const int tickets = std::max(t.KWpr < 0 ? -t.KWpr : 1, 1);
    const int ticket = std::clamp(o.NomerBileta, 0, tickets - 1);
    count = pool = total / tickets;
    offset = ticket * count;
    page += QStringLiteral("<br>") + Txt().frmForma.lblNmBilet + QString::number(ticket + 1);
  }
  // Slot 0 stays unused, so the index in the list is the print number.
  e.SpisokVoprosov.assign(static_cast<size_t>(count) + 1, 0);
  if (o.Naugad != 0) {
    std::vector<bool> drawn(static_cast<size_t>(pool), false);
    for (int i = 1; i <= count; ++i) {
      int r;
      // Repeats until the number is new; as count <= pool, a free one is left for each turn. The
      // min keeps r a valid index of `drawn` if the draw returns its upper bound.
      do {
        r = std::min(RandomSequence::Draw(0, pool), pool - 1);
      } while (drawn[static_cast<size_t>(r)]);
      drawn[static_cast<size_t>(r)] = true;
      e.SpisokVoprosov[static_cast<size_t>(i)] = offset + 1 + r;
    }
  } else {
    for (int i = 1; i <= count; ++i) e.SpisokVoprosov[static_cast<size_t>(i)] = offset + i;
  }

  page += QStringLiteral("</td></table>") + QStringLiteral("<table><td class='vopros'>");
  for (int i = 1; i <= count; ++i) {
    const int n = e.SpisokVoprosov[static_cast<size_t>(i)];
    PerestanovkaOtvetovM::ShuffleAnswers(n);
    page += PrintBlock(n, i, o.TolkoPravOtvet != 0);
  }
  page += QStringLiteral("</td></table>") +
          QStringLiteral("<table border='0'><td><font size=6><br></font></td></table></body></html>");
  return page;
}

}  // namespace ShowPrintTestM
