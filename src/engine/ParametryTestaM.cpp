// The start page of the open test: its parameters, grade thresholds and the buttons that
// start it normally or on the exam sheet.
#include "engine/ParametryTestaM.h"

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/LinkTargets.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "app/TimeLimit.h"

namespace {

QString Row(const QString &label, const QString &value) {
  return QStringLiteral("<tr class='fnt' bgcolor='#FFEDED'><td>") + label + QStringLiteral("</td><td align='center'>") + value +
         QStringLiteral("</td></tr>");
}

// Entry `i` of a text table, or the empty text for a value outside it.
template <size_t N>
QString Entry(const std::array<QString, N> &table, int i) {
  return i >= 0 && static_cast<size_t>(i) < N ? table[static_cast<size_t>(i)] : QString();
}

// A title line is shown up to this many characters and "…": a longer one only costs the
// page its layout time, and the test keeps it whole.
constexpr qsizetype kShownTitle = 1000;
QString ShownTitle(const QString &line) { return line.size() <= kShownTitle ? line : line.left(kShownTitle) + QChar(0x2026); }

}  // namespace

namespace ParametryTestaM {

void ShowParametryTesta() {
  Engine().TekStranica = PageId::Parameters;
  Port<LinkTargets>::Get().PlaceMainViewForStartPage();
  const OpenTest &test = TheTest();
  const LanguageTexts &t = Txt();
  const bool ru = Shell().NmJazik == 0;
  const QString code = Shell().KodJazika;
  const bool training = TestType::IsTraining(test.TypTesta);

  QString page =
      PageSkeleton::Prologue() + QStringLiteral("<base href='") + PageSkeleton::StyleUrl() +
      QStringLiteral("'><style type='text/css'>.fnt{color:#004080; font-size:20px; font-family:Times New Roman;} ") +
      QStringLiteral(" .StartTest{background-image:url(") + code + QStringLiteral("_StartTest1.png); padding:0px; width:") +
      QString::number(ru ? 248 : 189) + QStringLiteral("px; height:48px; border:solid 3px white;}") +
      QStringLiteral(" .StartTestEge{background-image:url(") + code + QStringLiteral("_StartTestEge1.png); padding:0px; width:") +
      QString::number(ru ? 174 : 158) + QStringLiteral("px; height:48px; border:solid 3px white;} ") +
      QStringLiteral("html, body {margin:0px; padding:0px;}</style></head><body bgcolor='white'>") +
      QStringLiteral(
          "<table style='background-image:url(topbar2.png); height:46px; width:100%; border:0px; padding:0px;'><td "
          "align='center' style='color:#FFFFFF; font-size:28px; font-family:Times New Roman;'><b>") +
      t.TxtParametryTesta +
      QStringLiteral(
          "</b></td></table><center><table cellpadding='0' cellspacing='0' style='border:0px; padding:0px;'><td "
          "style='color:#004080; font-size:28px; font-family:Times New Roman;'><b>") +
      ShownTitle(test.NameTest) + QStringLiteral("</b></td></table>") +
      QStringLiteral("<table style='border:0px; margin-top:10px' bgcolor='#004080'>");

  page += Row(t.TxtTipTesta, Entry(t.TxtTypTesta, test.TypTesta));
  page += Row(t.TxtTipUchrezhdeniya, Entry(t.TxtTypShkoly, test.TypShkoly));
  page += Row(t.TxtPredmet, ShownTitle(test.NamePredmet));
  page += Row(t.TxtBudetZadano, QString::number(test.KolVoprosovZadat));
  page += Row(t.frmForma.picTimer + QStringLiteral(":"),
              TimeLimit::IsSet(test.Chasy, test.Minuty) ? TimeLimit::Text(test.Chasy, test.Minuty) : t.TxtNeOgranicheno);
  if (test.TestSdan > 0) {
    if (test.TipOcenok == GradeType::Points)
      page += Row(ru ? QStringLiteral("Проходной балл:") : QStringLiteral("Passing score:"), QString::number(test.TestSdan));
    else page += Row(t.TxtTestSdan + QStringLiteral(":"), QString::number(test.TestSdan) + QStringLiteral("%"));
  }
  if (!test.SostavitelTesta.isEmpty()) page += Row(t.TxtSostavitelTesta, test.SostavitelTesta);
  if (test.BezOcenok == 0 && Model().NoShowKritOcenok == 0 && training) {
    const int last = std::min(test.KolOcenok, static_cast<int>(test.ProcentOcenok.size()) - 1);
    for (int i = 0; i <= last; ++i) {
      const QString grade =
          test.TipOcenok == GradeType::Digits ? QString::number(i + 1) : QString(QChar(65 + test.KolOcenok - i));
      page += Row(t.TxtOcenka + QStringLiteral(" ") + grade,
                  QStringLiteral("=>") + QString::number(test.ProcentOcenok[static_cast<size_t>(i)]) + QStringLiteral("%"));
    }
  }

  page += QStringLiteral("</td></table>") + QStringLiteral("<table><td><a class='StartTest' href='http://www.pusk0'></a></td>");
  if (training) page += QStringLiteral("<td><a class='StartTestEge' href='http://www.pusk1'></a></td>");
  page += QStringLiteral("</table></center><table style='border:0px; margin-top:20px;'></table></body></html>");
  PageViews::Main().LoadHtml(page);
}

}  // namespace ParametryTestaM
