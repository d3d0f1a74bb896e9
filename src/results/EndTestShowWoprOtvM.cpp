// The pupil's answer sheet: every question answered in the run with the pupil's answer
// as text, then the surname, a signature line, the date and the time of the result.
#include "results/EndTestShowWoprOtvM.h"

#include <QStringList>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/ResultsState.h"
#include "engine/AddDataM.h"
#include "engine/RunTexts.h"
#include "results/QuestionBlockPieces.h"

namespace EndTestShowWoprOtvM {

using namespace QuestionBlockPieces;

namespace {
// The answer of the letter `c`; a letter that names no answer shows itself.
QString AnswerOrLetter(const clsTest &q, QChar c, int column, bool rightSide) {
  // The callers pass column 0 for an ordering and 10 for the right side of a matching pair; a
  // negative index means that the letter names no answer.
  const int a = AnswerOfLetter(q, c, column);
  if (a < 0) return PupilText(c);
  return rightSide ? Right(q, a) : Answer(q, a);
}

// Builds one item per place, pair or chosen answer and joins them, as in "1) first; 2) second". A
// choice question with nothing chosen gives an empty text.
QString PupilAnswer(const clsTest &q) {
  // The last index itself, not a count: the loops below include it.
  const int last = Last(q);
  QStringList items;
  switch (KindOf(q)) {
    case Kind::Ordering:
      // The character at index i of the pupil's text is the letter put in place i + 1, so index 0
      // is printed as "1)".
      for (int i = 0; i <= last; ++i)
        items << QString::number(i + 1) + QStringLiteral(") ") + AnswerOrLetter(q, LetterAt(q.OtvetUchenika, i), 0, false);
      break;
    case Kind::Matching:
      // The left side comes through ListIndexOtvetov, while PairLetter is asked by the pair's
      // number, which starts at 1: i = 0 looks up pair 1 and prints "1)".
      for (int i = 0; i <= last; ++i)
        items << QString::number(i + 1) + QStringLiteral(") ") + Left(q, q.ListIndexOtvetov(i)) + QStringLiteral(" - ") +
                     AnswerOrLetter(q, PairLetter(q.OtvetUchenika, i + 1), 10, true);
      break;
    case Kind::Choice: {
      // Counts chosen answers only, so the numbers have no gaps: with the first and third answers
      // chosen, the sheet shows 1) and 2).
      int k = 0;
      for (int i = 0; i <= last; ++i) {
        // The chosen mark is looked up by the answer's own index `a`, not by its place `i` in the
        // list.
        const int a = q.ListIndexOtvetov(i);
        if (q.ListNomeraDannyhOtvetov(a) == 1) items << QString::number(++k) + QStringLiteral(") ") + Answer(q, a);
      }
      break;
    }
    case Kind::Typed:
    // The typed text is shown whole and without a number, whether or not the check accepted it.
    case Kind::Alternatives: items << PupilText(q.OtvetUchenika); break;
  }
  return items.join(QStringLiteral("; "));
}
}  // namespace

// Does not look at OtvetDan itself; ShowWoprOtv calls it for answered positions only.
QString VoprosOtvetHTML(int n) {
  const clsTest &q = AtRunPosition(n);
  return QStringLiteral("<table width='100%'><td class='vopros'><i>") + Header(n) + QStringLiteral("</i> ") + QuestionText(q) +
         QStringLiteral("</td></table>") + QStringLiteral("<table><td class='vopros'>") +
         RunTexts::Pick("<i>Ответ:</i> ", "<i>The answer:</i> ") + PupilAnswer(q) + QStringLiteral("</td>") +
         QStringLiteral("</table>");
}

QString ShowWoprOtv() {
  const EngineState &e = Engine();
  const LanguageTexts &t = Txt();
  const ResultsState &r = Results();
  QString page = PageSkeleton::Prologue() + SheetHead(PageSkeleton::QuestionFontPx(e.FontSize, 23)) +
                 QStringLiteral("<body bgcolor='white' topmargin=10  leftmargin=20 rightmargin=20>") + SheetTitleCell() +
                 QStringLiteral("</td></table>");
  // Run positions start at 1. Each block gets its run position, so if position 2 of 3 was left
  // unanswered, the blocks are those of 1 and 3.
  for (int p = 1; p <= e.KolZadannyh; ++p)
    if (AtRunPosition(p).OtvetDan == 1) page += VoprosOtvetHTML(p);
  // VremyaText is the time that ScoreRun stored, so scoring has to come before this page is built;
  // the date is asked for here.
  page += QStringLiteral("<br><table width='100%'><td class='vopros'>") + t.TxtFamiliyaTestiruemogo + QStringLiteral(": ") +
          PupilText(r.FIOUchenika) + QStringLiteral("<br>") + t.TxtPodpis + QStringLiteral(": _________________") +
          QStringLiteral("<br>") + t.TxtData + QStringLiteral(": ") + AddDataM::AddData() + QStringLiteral(" ") +
          t.frmForma.picTimer + QStringLiteral(": ") + r.VremyaText + QStringLiteral("</td>") +
          QStringLiteral("</td></table></body></html>");
  return page;
}

}  // namespace EndTestShowWoprOtvM
