// The wrong answers page and its blocks: per run position the question, the pupil's
// answer with right and wrong marks, and the correct answer.
#include "results/ShowNevernyeOtvetyM.h"

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "results/QuestionBlockPieces.h"

namespace ShowNevernyeOtvetyM {

using namespace QuestionBlockPieces;

namespace {
QString Cell(const QString &text) { return QStringLiteral("<td class='vopros'>") + text + QStringLiteral("</td></tr>"); }
QString Line(const QString &text) { return QStringLiteral("<tr>") + Cell(text); }

// Rows of every answer in display order, the ticked ones marked right or wrong.
QString TickRows(const clsTest &q) {
  QString b;
  for (int i = 0; i <= Last(q); ++i) {
    const int a = q.ListIndexOtvetov(i);
    b += q.ListNomeraDannyhOtvetov(a) == 1 ? Mark(q.ListVerOtvety(a) == 1) : NoMark();
    b += Cell(Letter(i) + QStringLiteral(") ") + Answer(q, a));
  }
  return b;
}

QString OrderingAnswer(const clsTest &q, QChar c) {
  const int a = AnswerOfLetter(q, c, 0);
  return a < 0 ? QString() : Answer(q, a);
}

QString PupilAnswer(const clsTest &q) {
  const int last = Last(q);
  if (Engine().EgeRegim != 0) {
    if (q.OtvetUchenika.isEmpty()) return TickRows(q);
    return Mark(false) + Cell(PupilText(q.OtvetUchenika));
  }
  QString b;
  switch (KindOf(q)) {
    case Kind::Choice: return TickRows(q);
    case Kind::Typed:
    case Kind::Alternatives: return Mark(false) + Cell(PupilText(q.OtvetUchenika));
    case Kind::Ordering: {
      const QString u = q.OtvetUchenika.toLower();
      for (int i = 1; i <= last + 1; ++i) {
        const QChar c = LetterAt(u, i - 1);
        b += Mark(q.ListVerOtvety(i - 1) == 1) + Cell(PupilText(c) + QStringLiteral(") ") + OrderingAnswer(q, c));
      }
      return b;
    }
    case Kind::Matching:
      for (int i = 0; i <= last; ++i) {
        b += NoMark() + Cell(QString::number(i + 1) + QStringLiteral(") ") + Left(q, q.ListIndexOtvetov(i)));
        const QChar c = PairLetter(q.OtvetUchenika, i + 1);
        const int right = AnswerOfLetter(q, c, 10);
        b += Mark(right >= 0 && q.ListVerOtvety(right) == 1) +
             Cell(QStringLiteral("&nbsp;&nbsp;&nbsp;") + PupilText(c) + QStringLiteral(") ") +
                  (right < 0 ? QString() : Right(q, right)));
      }
      return b;
  }
  return b;
}

QString CorrectAnswer(const clsTest &q) {
  const int last = Last(q);
  const Kind kind = KindOf(q);
  QString b;
  if ((kind == Kind::Ordering || kind == Kind::Matching) && Engine().EgeRegim == 1) return Line(q.TextovyjOtvet);
  switch (kind) {
    case Kind::Ordering:
      for (int i = 0; i <= last; ++i) {
        const QChar c = LetterAt(q.TextovyjOtvet, i);
        b += Line(Plain(c) + QStringLiteral(") ") + OrderingAnswer(q, c));
      }
      break;
    case Kind::Matching:
      for (int i = 0; i <= last; ++i) {
        const int a = q.ListIndexOtvetov(i);
        b += Line(QString::number(i + 1) + QStringLiteral(") ") + Left(q, a));
        b += Line(QStringLiteral("&nbsp;&nbsp;&nbsp;") + Plain(PairLetter(q.TextovyjOtvet, i + 1)) + QStringLiteral(") ") +
                  Right(q, a));
      }
      break;
    case Kind::Choice:
    case Kind::Typed:
      for (int i = 0; i <= last; ++i) {
        const int a = q.ListIndexOtvetov(i);
        if (q.ListNomeraOtvetov(a) != 1 && q.CountOtvetov > 0) continue;
        b += Line((q.CountOtvetov > 0 ? Letter(i) + QStringLiteral(") ") : QString()) + Answer(q, a));
      }
      break;
    case Kind::Alternatives: {
      const QString orWord = Or(Shell().KodJazika == QLatin1String("Ru"));
      for (int a = 0; a <= last; ++a) b += Line(orWord + Answer(q, a));
      break;
    }
  }
  return b;
}
}  // namespace

QString VoprosSOtvetamiHTML(int n) {
  const clsTest &q = AtRunPosition(n);
  return QStringLiteral("<table width='100%'><td bgcolor='#FFEDED' width='100%' class='text'>") + Header(n) + Points(q) +
         QStringLiteral("</td></table>") + QStringLiteral("<table><td class='vopros'>") + QuestionText(q) +
         QStringLiteral("</td></table>") + QStringLiteral("<table>") + PupilAnswer(q) + QStringLiteral("</table>") +
         QStringLiteral("<table width='100%'><td bgcolor='#FFEDED' width='100%' class='text'>") + Txt().TxtPravilnyjOtvet +
         QStringLiteral("</td></tr>") + CorrectAnswer(q) + QStringLiteral("</table>");
}

QString WrongAnswersHtml(int n) {
  const int px = PageSkeleton::QuestionFontPx(Engine().FontSize, 23);
  QString page = PageSkeleton::Prologue() + QStringLiteral("<base href='") + PageSkeleton::FolderUrl(TheTest().TestFolder) +
                 QStringLiteral(
                     "'><style type='text/css'> .vopros{padding:0px; border:solid 3px white; float:left; "
                     "color:#004080; text-decoration:none; font-size:") +
                 QString::number(px) + QStringLiteral("px; font-family:Times New Roman;} .text{color:black; font-size:") +
                 QString::number(px - 5) +
                 QStringLiteral(
                     "px; font-family:Times New Roman;} html, body {margin:0px; padding:0px;}</style></head>"
                     "<body bgcolor='white'>");
  const int count = Engine().KolZadannyh;
  if (n >= 1) {
    if (n <= count) page += VoprosSOtvetamiHTML(n);
  } else {
    const std::vector<int> &listed = Results().NevernyeOtvety;
    bool first = true;
    for (int p = 1; p <= count && p < static_cast<int>(listed.size()); ++p) {
      if (listed[static_cast<size_t>(p)] != 1) continue;
      if (!first) page += QStringLiteral("<hr>");
      first = false;
      page += VoprosSOtvetamiHTML(p);
    }
  }
  return page + QStringLiteral("</td></table></center><table style='margin-top:50px; border:0px;'></table></body></html>");
}

void ShowWrongAnswersPage(int n) { PageViews::Of(QStringLiteral("frmRezultat")).LoadHtml(WrongAnswersHtml(n)); }

}  // namespace ShowNevernyeOtvetyM
