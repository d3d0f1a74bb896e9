// Builds the head shared by the question pages from the test folder, the text size and
// the language's button rules; rebuilt whenever one of them changes.
#include "engine/NewWebKodM.h"

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"

namespace NewWebKodM {

void NewWebKod() {
  EngineState &e = Engine();
  const LanguageTexts &t = Txt();
  const int n = PageSkeleton::QuestionFontPx(e.FontSize, 23);
  const QString nText = QString::number(n);
  const QString style = PageSkeleton::StyleUrl();
  e.CheckImgSizeAttrs = QStringLiteral(" width='") + nText + QStringLiteral("' height='") + nText + QStringLiteral("'");
  e.QuestionPageHead = PageSkeleton::Prologue() + QStringLiteral("<base href='") + PageSkeleton::FolderUrl(TheTest().TestFolder) +
                       QStringLiteral(
                           "'><style type='text/css'> .vopros, .otvety{padding:0px; border:solid 3px white; float:left; "
                           "color:#004080; text-decoration:none; font-size:") +
                       nText + QStringLiteral("px; font-family:Times New Roman;} a.otvety:hover{border:solid 3px green;}") +
                       QStringLiteral(" .text{color:black; font-size:") + QString::number(n - 5) +
                       QStringLiteral("px; font-family:Times New Roman;} ") + t.CssNazad + t.CssPrinatOtvet + t.CssPodskazka +
                       QStringLiteral(".DopInfo{background-image:url(") + style +
                       QStringLiteral("DopInfo1.png); padding:0px; width:51px; height:42px; text-decoration:none;}") +
                       t.CssSbros + t.CssKlava + QStringLiteral("html, body {margin:0px; padding:0px;}</style>") +
                       QStringLiteral("</head><body bgcolor='white'><table  width='100%' style='background-image:url(") + style +
                       QStringLiteral(
                           "topbar2.png); height:46px; width:100%; border:0px; padding:0px;'><td style='color:#FFFFFF; "
                           "font-size:28px; font-family:Times New Roman; font-weight:bold;'>");
}

}  // namespace NewWebKodM
