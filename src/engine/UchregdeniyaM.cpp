// The institutions page: the kinds of institution that use the program, how an
// institution gets onto the list, and the way back to the home page.
#include "engine/UchregdeniyaM.h"

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/ShellState.h"

namespace {

// The rows, the invitation and the footnote stand in Russian in both languages.
const char16_t *const kRows[9] = {
    u"Общеобразовательные школы: текущий и итоговый контроль знаний по предметам",
    u"Гимназии и лицеи: подготовка к экзаменам и олимпиадам",
    u"ПТУ* и колледжи: проверка знаний по специальности",
    u"Высшие учебные заведения: зачёты, экзамены и самостоятельная подготовка студентов",
    u"Учреждения дополнительного образования: кружки, курсы и учебные центры",
    u"Курсы повышения квалификации: итоговое тестирование слушателей",
    u"Государственные учреждения: аттестация и проверка знаний сотрудников",
    u"Частные фирмы: обучение и проверка знаний персонала",
    u"Психологи и кадровые службы: психологические тесты",
};
const QString kInvitation = QStringLiteral(
    "Чтобы ваше учреждение появилось в этом списке, сообщите разработчикам программы через её группу из меню "
    "«Справка» название учреждения, город и то, как вы пользуетесь программой.");
const QString kFootnote = QStringLiteral("ПТУ — профессионально-техническое училище");

}  // namespace

namespace UchregdeniyaM {

void ShowUchregdeniya() {
  Engine().TekStranica = PageId::Institutions;
  const QString title = Shell().NmJazik == 0 ? QStringLiteral("Учреждения использующие эту программу")
                                             : QStringLiteral("Institutions using this program");
  QString rows;
  for (int k = 1; k <= 9; ++k) {
    rows +=
        k % 2 ? QStringLiteral("<tr class='fnt' bgcolor='#B7FFB7'><td>") : QStringLiteral("<tr class='fnt' bgcolor='white'><td>");
    rows += QString::number(k) + QStringLiteral(") ") + QString::fromUtf16(kRows[k - 1]) + QStringLiteral("</td></tr>");
  }
  const QString page =
      PageSkeleton::Prologue() + QStringLiteral("<base href='") + PageSkeleton::StyleUrl() +
      QStringLiteral("'><style type='text/css'>.fnt{color:#000000; font-size:20px; font-family:Times New Roman;} ") +
      Txt().CssNazad +
      QStringLiteral(
          " html, body {margin:0px; padding:0px;}</style></head><body><table "
          "style='background-image:url(topbar2.png); height:46px; width:100%; border:0px; padding:0px;'><td "
          "align='center' style='color:#FFFFFF; font-size:28px; font-family:Times New Roman;'><b>") +
      title +
      QStringLiteral(
          "</b></td></table><center><a class='Nazad' href='http://www.zast'></a><table bgcolor='#C0C0C0' "
          "border=1>") +
      rows + QStringLiteral("</table><table border=0><td align='center' class='fnt'>") + kInvitation +
      QStringLiteral("<br><br>*") + kFootnote + QStringLiteral("</td></table>") +
      QStringLiteral("</center><table style='border:0px; margin-top:20px;'></table></body></html>");
  PageViews::Main().LoadHtml(page);
}

}  // namespace UchregdeniyaM
