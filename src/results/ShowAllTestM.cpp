// The whole test as the results viewer shows it: every question with its answers,
// ticket by ticket, numbered within its ticket.
#include "results/ShowAllTestM.h"

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "engine/PerestanovkaOtvetovM.h"
#include "results/QuestionBlockPieces.h"
#include "results/ShowHTMLVoprosM.h"

namespace ShowAllTestM {

QString ShowAllTest() {
  OpenTest &t = TheTest();
  ShellState &shell = Shell();
  const MainWindowTexts &f = Txt().frmForma;
  QString page = Engine().QuestionPageHead + QStringLiteral("<center>") + shell.MenuBar[1].Caption[15] +
                 QStringLiteral("</center>") + QStringLiteral("</td></table>");
  shell.FormMode = 0;
  const int tickets = t.KWpr < 0 ? -t.KWpr : 1;
  const int perTicket = t.KWpr < 0 ? t.KolVoprosov / tickets : t.KolVoprosov;
  int q = 0;
  for (int ticket = 1; perTicket > 0 && ticket <= tickets; ++ticket) {
    QString label = f.lblNmWpr;
    if (t.KWpr < 0) label = f.lblNmBilet + QString::number(ticket) + QStringLiteral("; ") + label;
    for (int k = 1; k <= perTicket; ++k) {
      ++q;
      PerestanovkaOtvetovM::ShuffleAnswers(q);
      page += QStringLiteral("<table width='100%'><td bgcolor='#FFEDED' width='100%' class='text'>") + label +
              QString::number(k) + QuestionBlockPieces::Points(t.Vopros(q)) + QStringLiteral("</td></table>") +
              ShowHTMLVoprosM::HTMLVopros(q, false);
      if (q < t.KolVoprosov) page += QStringLiteral("<hr>");
    }
  }
  page += QStringLiteral("<table style='margin-top:50px; border:0px;'></table></body></html>");
  return page;
}

}  // namespace ShowAllTestM
