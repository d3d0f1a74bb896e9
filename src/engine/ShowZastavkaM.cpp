// The home page of the main window: the link to the institutions page, the motto, the
// open-test, new-test and charity buttons and the splash picture.
#include "engine/ShowZastavkaM.h"

#include "app/EngineState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/ShellState.h"

namespace {

// The motto and its signature stand in Russian in both languages.
const QString kMotto = QStringLiteral("Учиться интересно,<br>проверять себя полезно.");
const QString kSignature = QStringLiteral("Команда «Бривель», 2026");

}  // namespace

namespace ShowZastavkaM {

// The children's fund of the United Nations.
const QString kCharityAddress = QStringLiteral("https://www.unicef.org/");

void ShowZastavka() {
  Engine().TekStranica = PageId::Home;
  const bool ru = Shell().NmJazik == 0;
  const QString link =
      ru ? QStringLiteral("Учреждения использующие<br>эту программу") : QStringLiteral("Institutions using<br>this program");
  const QString page = PageSkeleton::Prologue() + QStringLiteral("<base href='") + PageSkeleton::StyleUrl() +
                       QStringLiteral(
                           "'><style type='text/css'>.fnt{color:#FFFFFF; font-size:18px; font-family:Times New Roman; "
                           "TEXT-DECORATION:underline; } ") +
                       PageSkeleton::LanguageButtonRule(QStringLiteral("OpenTest"), ru ? 199 : 135) +
                       PageSkeleton::LanguageButtonRule(QStringLiteral("NewTest"), ru ? 180 : 121) +
                       PageSkeleton::LanguageButtonRule(QStringLiteral("Fond"), ru ? 315 : 299) +
                       QStringLiteral(" .text{color:#004080; font-size:20px; font-family:Times New Roman;}") +
                       QStringLiteral(
                           " a:hover{color:#00FF00} html, body {margin:0px; padding:0px;}</style></head><body bgcolor='white' "
                           "scroll='no'><table style='background-image:url(topbar.png); height:68px; width:100%; "
                           "border:0px;'><td align='left' style='width:50%;'><b><a class='fnt' href='http://www.lisu'>") +
                       link +
                       QStringLiteral(
                           "</a></b></td><td align='right' style='width:50%; color:#FFFFFF; font-size:18px; font-family:Times "
                           "New Roman;'><table border='0'><b>") +
                       kMotto + QStringLiteral("</b></table><i>") + kSignature + QStringLiteral("</i></td></table>") +
                       QStringLiteral(
                           "<center><table border='0' width='100%'><td align='center'><a class='OpenTest' "
                           "href='http://www.open'></a></td>") +
                       QStringLiteral("<td align='center'><a class='NewTest' href='http://www.newt'></a></td>") +
                       QStringLiteral("<td align='center'><a class='Fond' href='") + kCharityAddress +
                       QStringLiteral("'></a></td></table>") +
                       QStringLiteral("<table style='margin-top:30px; border:0px;'><td><img src='") + Shell().KodJazika +
                       QStringLiteral("_Zastavka.png' border='0'></td></table>") + QStringLiteral("</center></body></html>");
  PageViews::Main().LoadHtml(page);
}

}  // namespace ShowZastavkaM
