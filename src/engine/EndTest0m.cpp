// Ends a run: puts the testing window into its end state, stops the run's timers,
// builds the end page with the result or the outcome, and saves the answer sheet and
// the result when the test demands it.
#include "engine/EndTest0m.h"

#include <QCoreApplication>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "app/TimeLimit.h"
#include "engine/EndTest2m.h"
#include "engine/NazadDaleeEnabledM.h"
#include "engine/RunResults.h"
#include "engine/TestingWindow.h"

namespace EndTest0m {

void EndTest() {
  EngineState &e = Engine();
  const OpenTest &t = TheTest();
  const ShellState &shell = Shell();
  TestingWindow *w = TestingWindow::Current();

  if (w) {
    for (int i = 0; i <= 4; ++i) w->MenuEnabled[static_cast<size_t>(i)] = false;
    w->MenuEnabled[6] = false;
    w->PublishMenu();
  }
  e.TekStranica = 999;
  NazadDaleeEnabledM::SetNavButtonEnabled(0, false);
  NazadDaleeEnabledM::SetNavButtonEnabled(1, false);
  if (w) {
    w->StopRunTimers();
    w->kRezultatVisible = false;
    w->TimerChasy.Start();
    w->ShowClock();
    w->picChasy.Visible = true;
    w->kVyborVoprosaVisible = false;
    w->KeyPanelVisible = false;
    w->picEGEVisible = false;
    w->SheetTakesClicks = false;
    w->PlaceEndPage();
  }
  // A second build of the end page of the same run only shows it again.
  const bool again = e.RegimProgi == ProgramState::Finished;
  e.RegimProgi = ProgramState::Finished;

  const bool russian = shell.NmJazik == 0;
  QString page = PageSkeleton::Prologue();
  page += QStringLiteral("<base href='") + PageSkeleton::StyleUrl() +
          QStringLiteral("'><style type='text/css'> .text{color:#004080; font-size:") +
          QString::number(PageSkeleton::QuestionFontPx(e.FontSize, 23)) +
          QStringLiteral(
              "px; font-family:Times New Roman;}.KnopkaBlue{background-image:url(KnopkaBlue.png); padding:0px; "
              "width:64px; height:34px; border:solid 3px white; color:white; text-decoration:none; "
              "font-size:28px; font-family:Times New Roman;}");
  page += QStringLiteral(" .ShowWoprOtv{background-image:url(") + shell.KodJazika +
          QStringLiteral("_ShowWoprOtv1.png); padding:0px; width:") + (russian ? QStringLiteral("463") : QStringLiteral("412")) +
          QStringLiteral("px; height:48px; border:solid 3px white;}");
  page += QStringLiteral(" .SaveRezultat{background-image:url(") + shell.KodJazika +
          QStringLiteral("_SaveRezultat1.png); padding:0px; width:") + (russian ? QStringLiteral("294") : QStringLiteral("154")) +
          QStringLiteral("px; height:48px; border:solid 3px white;}");
  page += QStringLiteral(" html, body {margin:0px; padding:0px;}</style></head><body bgcolor='white'>");
  page += QStringLiteral(
              "<center><table border='0' cellspacing='0' cellpadding='0'><td><img src='sova_end.png' border='0'></td>"
              "</table><table cellspacing='0' cellpadding='0' style='background-image:url(topbar2.png); height:46px; "
              "width:100%; border:0px; padding:0px;'><td style='color:#FFFFFF; font-size:28px; font-family:Times New "
              "Roman; font-weight:bold;'><center>") +
          Txt().TxtRezultatyTestirovaniya +
          QStringLiteral("</center></td></table><table border='0' cellspacing='0' cellpadding='0' width='98%'><td class='text'>");
  if (TimeLimit::IsSet(t.Chasy, t.Minuty) && qint64{e.OstalosChasov} + e.OstalosMinut + e.OstalosSekund == 0)
    page += Txt().TxtVremyaIsteklo + QStringLiteral("<br>");
  if (TestType::IsTraining(t.TypTesta)) {
    page += Port<RunResults>::Get().ShowItogTesta();
    if (t.ObSaveRez == 1 && !again) Port<RunResults>::Get().SaveAnswerSheet();
  } else {
    page += EndTest2m::ScoredResultHtml();
  }
  const QString tail = QStringLiteral("<table style='margin-top:50px; border:0px;'></table></body></html>");
  PageViews::Of(QStringLiteral("frmTest")).LoadHtml(page + tail);

  if (t.ObSaveRez == 1 && !again) Port<RunResults>::Get().AddRezultat();
  // A row that is not recorded has been told to the pupil; the page keeps the way to record it.
  if (t.ObSaveRez == 1 && Results().RecordedFIO.isEmpty())
    PageViews::Of(QStringLiteral("frmTest")).LoadHtml(page + PageSkeleton::SaveResultLink() + tail);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace EndTest0m
