// Page 5: one question of the open test with its answers, the study page of a run, the
// help after a wrong answer and the preview of the question being edited.
#include "results/Show1WoprosSOtvM.h"

#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "engine/TestingWindow.h"
#include "results/QuestionBlockPieces.h"
#include "results/ShowHTMLVoprosM.h"

namespace Show1WoprosSOtvM {

void Show1WoprosSOtv() {
  EngineState &e = Engine();
  OpenTest &t = TheTest();
  e.TekStranica = PageId::OneQuestion;
  if (e.RegimProgi == ProgramState::Testing) {
    e.TekVopros = QuestionBlockPieces::RunQuestionIndex(t.NomerVoprosa);
  }
  const clsTest &q = t.Vopros(e.TekVopros);

  QString page = e.QuestionPageHead + QuestionBlockPieces::Header(t.NomerVoprosa) + QuestionBlockPieces::Points(q);
  if (t.ShowHelp == 0 && !q.Help.isEmpty())
    page += QStringLiteral("</td><td align='right'><A class='DopInfo' href='http://www.info'></A>");
  page += QStringLiteral("</td></table>") + ShowHTMLVoprosM::HTMLVopros(e.TekVopros, TestType::IsTraining(t.TypTesta)) +
          QStringLiteral("<table style='margin-top:50px; border:0px;'></table></body></html>");

  if (Shell().ActiveFormName == QLatin1String("frmTest")) {
    PageViews::Of(QStringLiteral("frmTest")).LoadHtml(page);
    if (TestingWindow *w = TestingWindow::Current()) w->KeyPanelVisible = false;
  } else {
    PageViews::Main().LoadHtml(page);
  }
}

}  // namespace Show1WoprosSOtvM
