// The outcome of a psychological test: the sum of the chosen answers' points picks an
// outcome by its bound, or the most often chosen answer letter picks its outcome.
#include "engine/EndTest2m.h"

#include <algorithm>
#include <array>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "engine/RunTexts.h"
#include "platform/Clock.h"

namespace EndTest2m {

namespace {
QString Outcome(const OpenTest &t, int r, const QString &autoStart) {
  if (r < 1 || static_cast<size_t>(r) >= t.Rezultaty.size()) return QString();
  return RunTexts::CodedWithMedia(t.Rezultaty[static_cast<size_t>(r)].Text, autoStart);
}

const clsTest &AtPosition(int p) {
  const std::vector<int> &order = Engine().SpisokVoprosov;
  const int number = static_cast<size_t>(p) < order.size() ? order[static_cast<size_t>(p)] : 0;
  return TheTest().Vopros(number);
}
}  // namespace

QString ScoredResultHtml() {
  const OpenTest &t = TheTest();
  const EngineState &e = Engine();
  const int outcomes = std::min<int>(t.KolRezultatov, static_cast<int>(t.Rezultaty.size()) - 1);
  Results().VremyaText = Clock::TimeOfDayText();
  QString html;
  if (t.TypTesta == TestType::PsychologicalPoints) {
    long long score = 0;
    for (int p = 1; p <= e.KolZadannyh; ++p) {
      const clsTest &q = AtPosition(p);
      if (q.CountOtvetov == 0) {
        if (q.ListOtvety(0).toLower() == q.OtvetUchenika.toLower()) score += q.ListNomeraOtvetov(0);
      } else {
        for (int j = 0; j <= std::min(q.CountOtvetov, 9); ++j)
          if (q.ListNomeraDannyhOtvetov(j) > 0) {
            score += q.ListNomeraOtvetov(j);
            break;
          }
      }
    }
    Results().ProcentText = QString::number(score);
    html =
        Txt().TxtSummaBallov + (score >= 0 ? QStringLiteral(" ") : QString()) + QString::number(score) + QStringLiteral("<br>");
    if (outcomes >= 1) {
      int r = outcomes;
      for (int i = 1; i <= outcomes; ++i)
        if (t.Rezultaty[static_cast<size_t>(i)].Bally >= score) {
          r = i;
          break;
        }
      html += Outcome(t, r, QStringLiteral("-1"));
    }
  } else {
    std::array<int, 10> counts{};
    for (int p = 1; p <= e.KolZadannyh; ++p) {
      const clsTest &q = AtPosition(p);
      for (int j = 0; j <= std::clamp(q.CountOtvetov, 0, 9); ++j)
        if (q.ListNomeraDannyhOtvetov(j) > 0) {
          ++counts[static_cast<size_t>(j)];
          break;
        }
    }
    // Only ten letters exist; outcomes past the tenth are never chosen.
    const int categories = std::clamp(outcomes, 0, 10);
    int most = 0;
    for (int c = 0; c < categories; ++c) most = std::max(most, counts[static_cast<size_t>(c)]);
    // The row's value: how many answers chose the outcome shown.
    Results().ProcentText = QString::number(most);
    bool first = true;
    for (int c = 0; c < categories; ++c)
      if (counts[static_cast<size_t>(c)] == most) {
        html += Outcome(t, c + 1, first ? QStringLiteral("-1") : QStringLiteral("0")) + QStringLiteral("<br>");
        first = false;
      }
  }
  return html + QStringLiteral("</td></table>");
}

}  // namespace EndTest2m
