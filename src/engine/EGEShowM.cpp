// The page of all questions beside the exam sheet: part A questions with their numbered
// answers, then part B questions with their lists.
#include "engine/EGEShowM.h"

#include <algorithm>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"
#include "engine/RunTexts.h"
#include "engine/WOPROSM.h"

namespace EGEShowM {

void ShowAllQuestionsPage() {
  EngineState &e = Engine();
  const OpenTest &t = TheTest();
  e.TekStranica = 9;
  const int size = PageSkeleton::QuestionFontPx(e.FontSize, 23);
  const QString letters = Txt().BukvyOtvetov;
  auto coded = [](const QString &s) { return RunTexts::Coded(s); };
  auto question = [&](int p) -> const clsTest & {
    const int number = static_cast<size_t>(p) < e.SpisokVoprosov.size() ? e.SpisokVoprosov[static_cast<size_t>(p)] : 0;
    return TheTest().Vopros(number);
  };

  QString page =
      PageSkeleton::Prologue() + QStringLiteral("<base href='") + PageSkeleton::FolderUrl(t.TestFolder) +
      QStringLiteral("'><style type='text/css'> .text{color:#004080; font-size:") + QString::number(size - 5) +
      QStringLiteral(
          "px; font-family:Times New Roman;} html, body {margin:0px; padding:0px;}</style></head>"
          "<body bgcolor='white'>") +
      QStringLiteral("<table cellspacing='0' cellpadding='0' style='background-image:url(") + PageSkeleton::StyleUrl() +
      QStringLiteral(
          "topbar2.png); height:46px; width:100%; border:0px; padding:0px;'><td style='color:#FFFFFF; "
          "font-size:28px; font-family:Times New Roman; font-weight:bold;'><center>") +
      RunTexts::Pick("Показывать тест в режиме ЕГЭ", "Show test mode of Uniform State Exam") +
      QStringLiteral("</center></td></table><table border='0' cellspacing='0' cellpadding='0' width='98%'><td class='text'>");

  const int nB = std::clamp(e.KolChastB, 0, e.KolZadannyh);
  const int nA = e.KolZadannyh - nB;
  for (int n = 1; n <= nA; ++n) {
    const clsTest &q = question(n);
    page += QStringLiteral("A") + QString::number(n) + QLatin1Char(' ') +
            RunTexts::CodedWithMedia(q.Vopros, QStringLiteral("0")) + QStringLiteral("<br>");
    for (int j = 0; j <= std::clamp(q.CountOtvetov, 0, 9); ++j)
      page += QString::number(j + 1) + QStringLiteral(") ") + coded(q.ListOtvety(q.ListIndexOtvetov(j))) + QStringLiteral("<br>");
    page += QStringLiteral("<br>") + QStringLiteral("<hr>");
  }
  for (int n = 1; n <= nB; ++n) {
    const clsTest &q = question(nA + n);
    const int last = std::clamp(q.CountOtvetov, 0, 9);
    page += QStringLiteral("B") + QString::number(n) + QLatin1Char(' ') +
            RunTexts::CodedWithMedia(q.Vopros, QStringLiteral("0")) + QStringLiteral("<br>");
    if (q.PerestanovkaOtvetov == KindNumber::Ordering) {
      for (int j = 0; j <= last; ++j)
        page += letters[j] + QStringLiteral(") ") + coded(q.ListOtvety(q.ListIndexOtvetov(j))) + QStringLiteral("<br>");
    } else if (q.PerestanovkaOtvetov == KindNumber::Matching) {
      QString leftList, rightList;
      for (int j = 0; j <= last; ++j) {
        leftList += QString::number(j + 1) + QStringLiteral(") ") +
                    coded(WOPROSM::LeftSide(q.ListOtvety(q.ListIndexOtvetov(j)))) + QStringLiteral("<br>");
        rightList += letters[j] + QStringLiteral(") ") + coded(WOPROSM::RightSide(q.ListOtvety(q.ListIndexOtvetov(j + 10)))) +
                     QStringLiteral("<br>");
      }
      page += leftList + QStringLiteral("<br>") + rightList;
    }
    if (n < nB) page += QStringLiteral("<br>") + QStringLiteral("<hr>");
  }
  page += QStringLiteral("</td></table></center><table style='margin-top:50px; border:0px;'></table></body></html>");
  PageViews::Of(QStringLiteral("frmTest")).LoadHtml(page);
}

}  // namespace EGEShowM
