// One question of the open test with all its answers, the correct ones marked on
// request: the body of the one-question page and of the whole-test page.
#include "results/ShowHTMLVoprosM.h"

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/ShellState.h"
#include "engine/NazadDaleeEnabledM.h"
#include "engine/RunTexts.h"
#include "results/QuestionBlockPieces.h"

namespace ShowHTMLVoprosM {

using namespace QuestionBlockPieces;

namespace {
QString LabelBox(const QString &label) {
  return QStringLiteral("<table width='100%'><td bgcolor='#FFEDED' width='100%' class='text'>") + label +
         QStringLiteral("</td></table>") + QStringLiteral("<table border='0' cellspacing='0' cellpadding='0'>");
}
}  // namespace

QString HTMLVopros(int n, bool mark) {
  EngineState &e = Engine();
  OpenTest &t = TheTest();
  const LanguageTexts &txt = Txt();
  if (e.RegimProgi == ProgramState::Testing) {
    NazadDaleeEnabledM::SetNavButtonEnabled(0, t.NomerVoprosa > 1);
    NazadDaleeEnabledM::SetNavButtonEnabled(1, t.NomerVoprosa < t.KolVoprosovZadat);
    e.TekVopros = RunQuestionIndex(t.NomerVoprosa);
  }
  const clsTest &q = t.Vopros(n);
  const int last = Last(q);
  const Kind kind = KindOf(q);

  QString b = QStringLiteral("<table width='100%'><td class='vopros'>") + QuestionText(q);
  if (kind == Kind::Ordering) {
    b += QStringLiteral("<br>");
    for (int i = 0; i <= last; ++i)
      b += Letter(i) + QStringLiteral(") ") + Answer(q, q.ListIndexOtvetov(i)) + QStringLiteral("<br>");
  } else if (kind == Kind::Matching) {
    for (int i = 0; i <= last; ++i)
      b += QStringLiteral("<br>") + QString::number(i + 1) + QStringLiteral(") ") + Left(q, q.ListIndexOtvetov(i));
    b += QStringLiteral("<br>") + QStringLiteral("<br>");
    for (int i = 0; i <= last; ++i)
      b += Letter(i) + QStringLiteral(") ") + Right(q, q.ListIndexOtvetov(10 + i)) + QStringLiteral("<br>");
  }
  b += QStringLiteral("</td></table>");

  if (kind == Kind::Choice || kind == Kind::Alternatives) {
    QString label = txt.TxtPravilnyjOtvet;
    if (!mark)
      label = q.CountVerOtvetov == 1 || TestType::IsPsychological(t.TypTesta) ? txt.TxtVyberiteOdinOtvet
                                                                              : txt.TxtVyberiteNeskolkoOtvetov;
    b += LabelBox(label);
    if (kind == Kind::Choice) {
      for (int i = 0; i <= last; ++i) {
        const int a = q.ListIndexOtvetov(i);
        if (mark && q.ListNomeraOtvetov(a) == 1)
          b += QStringLiteral("<tr><td valign='top'><img src='") + PageSkeleton::StyleUrl() +
               QStringLiteral("Galochka_blue.png' border=0") + e.CheckImgSizeAttrs + QStringLiteral(">");
        else b += NoMark();
        b += QStringLiteral("</td><td class='otvety'>") + Letter(i) + QStringLiteral(") ") + Answer(q, a) +
             QStringLiteral("</td></tr>");
      }
    } else {
      const QString orWord = Or(Shell().NmJazik == 0);
      for (int a = 0; a <= last; ++a)
        b += QStringLiteral("<tr><td class='vopros'>") + orWord + Answer(q, a) + QStringLiteral("</td></tr>");
    }
  } else if (mark && q.CountOtvetov >= 0) {
    const QString key = q.CountOtvetov != 0 ? RunTexts::Coded(q.TextovyjOtvet) : Answer(q, 0);
    b += LabelBox(txt.TxtPravilnyjOtvet) + QStringLiteral("</td><td class='otvety'>") + key + QStringLiteral("</td></tr>");
  }
  b += QStringLiteral("</table>");
  return b;
}

}  // namespace ShowHTMLVoprosM
