// The small text pages 51 to 58: feedback after an answer, the question's extra
// information and comment, the choice of the testing mode, the end of the questions,
// the two "not ready" pages and the loading page.
#include "engine/ShowTextM.h"

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/LinkTargets.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/ShellState.h"

namespace {

const QString kCloseBar = QStringLiteral("</center></td></table>");

QString HelpBlock() {
  return QStringLiteral("<table width='100%'><td class='vopros'>") + TheTest().Vopros(Engine().TekVopros).Help + kCloseBar;
}

}  // namespace

namespace ShowTextM {

void ShowText(int pageId, const QString &text) {
  EngineState &e = Engine();
  const LanguageTexts &t = Txt();
  const bool ru = Shell().NmJazik == 0;
  e.TekStranica = pageId;
  const int n = PageSkeleton::QuestionFontPx(e.FontSize, 25);
  const bool showsHelp = pageId == PageId::ExtraInfo || pageId == PageId::Comment;
  const QString base = showsHelp ? PageSkeleton::FolderUrl(TheTest().TestFolder) : PageSkeleton::StyleUrl();

  QString rules;
  QString body;
  switch (pageId) {
    case PageId::Feedback:
      body = text + kCloseBar;
      Port<LinkTargets>::Get().SetQuestionChoiceButtonVisible(false);
      break;
    case PageId::ExtraInfo:
      rules = t.CssNazad;
      body = text + kCloseBar + HelpBlock() + QStringLiteral("<center><a class='Nazad' href='http://www.wopr'></a></center>");
      break;
    case PageId::ModeChoice:
      rules = PageSkeleton::LanguageButtonRule(QStringLiteral("Ekzamen"), ru ? 129 : 173) +
              PageSkeleton::LanguageButtonRule(QStringLiteral("Obuchenie"), ru ? 143 : 123) +
              PageSkeleton::LanguageButtonRule(QStringLiteral("Izuchenie"), ru ? 141 : 88) + t.CssNazad;
      body = t.TxtVyborSposoba + kCloseBar + QStringLiteral("<center><br><a class='Ekzamen' href='http://www.test'></a>") +
             QStringLiteral("<br><br><a class='Obuchenie' href='http://www.uche'></a>") +
             QStringLiteral("<br><br><a class='Izuchenie' href='http://www.izuc'></a>") +
             QStringLiteral("<br><br><a class='Nazad' href='http://www.part'></a>");
      break;
    case PageId::Completed:
      rules = PageSkeleton::LanguageButtonRule(QStringLiteral("RezultatTesta"), ru ? 352 : 227);
      body = (ru ? QStringLiteral("Тест пройден") : QStringLiteral("The test is completed")) + kCloseBar +
             QStringLiteral("<br><center><a class='RezultatTesta' href='http://www.rezu'></a>");
      Port<LinkTargets>::Get().ShowResultButton();
      break;
    case PageId::Comment:
      rules = t.CssDalee;
      body = t.frmForma.lblHelp + kCloseBar + HelpBlock() +
             QStringLiteral("<center><a class='Dalee' href='http://www.newh'></a></center>");
      break;
    case PageId::CollectionNotReady:
    case PageId::NotReady:
      body = text + kCloseBar +
             QStringLiteral("<center><table border='0'><td><img src='TestNeGotov.png' border='0'></td></table></center>");
      break;
    default: body = text + kCloseBar; break;
  }

  const QString page = PageSkeleton::Prologue() + QStringLiteral("<base href='") + base +
                       QStringLiteral("'><style type='text/css'>.vopros{color:#004080; font-size:") + QString::number(n) +
                       QStringLiteral("px; font-family:Times New Roman;}") + rules +
                       QStringLiteral(" html, body {margin:0px; padding:0px;}</style>") +
                       QStringLiteral("</head><body bgcolor='white'><table style='background-image:url(") +
                       PageSkeleton::StyleUrl() +
                       QStringLiteral(
                           "topbar2.png); height:46px; width:100%; border:0px; padding:0px;'><td style='color:#FFFFFF; "
                           "font-size:28px; font-family:Times New Roman; font-weight:bold;'><center>") +
                       body + QStringLiteral("<table style='margin:30px; border:0px;'></table></body></html>");
  if (Shell().ActiveFormName == QLatin1String("frmTest")) PageViews::Of(QStringLiteral("frmTest")).LoadHtml(page);
  else PageViews::Main().LoadHtml(page);
}

}  // namespace ShowTextM
