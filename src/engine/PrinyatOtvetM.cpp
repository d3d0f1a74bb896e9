// Accepts the pupil's answer to the current question: checks the ticks, stores the
// answer, counts and judges it, and then moves on or shows the feedback with the running
// percent and the coloured indicator.
#include "engine/PrinyatOtvetM.h"

#include <algorithm>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/LinkTargets.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/QuestionKind.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "engine/NazadDalee.h"
#include "engine/NazadDaleeEnabledM.h"
#include "engine/NewHodM.h"
#include "engine/ProverkaOtvetovM.h"
#include "engine/RunTexts.h"
#include "engine/ShowTextM.h"
#include "engine/TestingWindow.h"
#include "engine/WOPROSM.h"
#include "platform/EventQueue.h"
#include "platform/NumberText.h"

namespace PrinyatOtvetM {

namespace {
using EventQueue::Yield;

int Given(int j) {
  const std::vector<int> &flags = Engine().DannyeOtvety;
  return j >= 0 && static_cast<size_t>(j) < flags.size() ? flags[static_cast<size_t>(j)] : 0;
}

bool EveryQuestionFullyRight() {
  const EngineState &e = Engine();
  for (int p = 1; p <= e.KolZadannyh; ++p) {
    const int number = static_cast<size_t>(p) < e.SpisokVoprosov.size() ? e.SpisokVoprosov[static_cast<size_t>(p)] : 0;
    const clsTest &q = TheTest().Vopros(number);
    if (q.VernyeOtvety != q.CountVerOtvetov) return false;
  }
  return true;
}
}  // namespace

QString PercentText(float percent) {
  const QChar separator = NumberText::RegionalSeparator();
  QString text = NumberText::Single(percent, separator);
  // Cut at the separator the text was written with, whichever the locale's is.
  const qsizetype at = text.indexOf(separator);
  if (at >= 0 && text.size() - at - 1 > 2) text.truncate(at + 3);
  return text + QLatin1Char('%');
}

void AcceptAnswer() {
  EngineState &e = Engine();
  OpenTest &t = TheTest();
  ShellState &shell = Shell();
  if (e.RegimProgi != ProgramState::Testing) return;

  if (e.TekRegim == 3) {
    if (t.NomerVoprosa < e.KolZadannyh) ++t.NomerVoprosa;
    Port<LinkTargets>::Get().Show1WoprosSOtv();
    return;
  }
  clsTest &q = t.Vopros(e.TekVopros);
  const int n = std::clamp(q.CountOtvetov, 0, 9);
  const QuestionKind kind = KindOf(q, t.TypTesta, n);

  if (IsChoice(kind)) {
    int ticks = 0;
    for (int j = 0; j <= n; ++j) ticks += Given(j) == 1 ? 1 : 0;
    if (kind == QuestionKind::SingleChoice) {
      if (ticks == 0) {
        MsgBox::Show(RunTexts::Pick("Вы не выбрали ответ.", "You have not selected an answer."), 1);
        return;
      }
    } else if (ticks < 2) {
      MsgBox::Show(RunTexts::Pick("Выберите несколько ответов.", "Select more than one answer."), 1);
      return;
    }
  }
  if (IsChoice(kind) || kind == QuestionKind::Alternatives)
    for (int j = 0; j <= n; ++j) q.AddNomeraDannyhOtvetov(j, Given(j));
  if (TakesLetterAnswer(q)) q.OtvetUchenika = e.TekushchijOtvet;

  Yield();
  const int wasAnswered = q.OtvetDan;
  if (wasAnswered == 0) ++e.KolOtvechennyh;
  ProverkaOtvetovM::CheckAnswer(e.TekVopros);
  Yield();
  q.OtvetDan = 1;

  if (e.TekRegim == 1 && q.ObuchenieVoprosPeroyden == 0) {
    WOPROSM::ShowVopros();
    return;
  }
  if (t.Indikator == 0 && t.ShowHelp == 0 && t.TestSdan == 0 && e.TekRegim == 0) {
    NazadDalee::MoveToQuestion(1, 1);
    return;
  }
  if (wasAnswered == 1) {
    NewHodM::NextMove(5);
    return;
  }
  if (t.PrinyatPervyjOtvetRun != 1) {
    NewHodM::NextMove(4);
    return;
  }

  const int verdict = shell.FormMode;
  ResultsState &r = Results();
  if (verdict == CheckResult::Right || verdict == CheckResult::PartlyRight) {
    if (t.TipOcenok == GradeType::Points) {
      r.ProcentUspeha += static_cast<float>(q.Bally);
      e.IndikatorText = NumberText::Single(r.ProcentUspeha, NumberText::RegionalSeparator());
    } else if (e.KolOtvechennyh == e.KolZadannyh && EveryQuestionFullyRight()) {
      // A run answered fully right shows exactly 100%, whatever the shares summed to.
      e.IndikatorText = QStringLiteral("100%");
    } else {
      if (verdict == CheckResult::Right) {
        r.ProcentUspeha += e.ProcentNaVopros;
      } else if (t.PodschetProcentov == 1 && q.CountVerOtvetov != 0) {
        r.ProcentUspeha = static_cast<float>(static_cast<double>(r.ProcentUspeha) +
                                             static_cast<double>(e.ProcentNaVopros) / q.CountVerOtvetov * q.VernyeOtvety);
      }
      e.IndikatorText = PercentText(r.ProcentUspeha);
    }
  }

  TestingWindow *w = TestingWindow::Current();
  if (w) {
    IndicatorLabel &label = w->lblIndikator;
    if (verdict == CheckResult::Right) {
      label.BackColor = QColor(0, 255, 0);
      label.ForeColor = Qt::black;
      label.Caption = e.IndikatorText;
    } else if (verdict == CheckResult::PartlyRight) {
      label.BackColor = QColor(255, 255, 0);
      label.Caption = QString::number(q.VernyeOtvety) + Txt().TxtIz + QLatin1Char(' ') + QString::number(q.CountVerOtvetov);
    } else {
      label.ForeColor = Qt::white;
      label.BackColor = QColor(255, 0, 0);
    }
  }
  NazadDaleeEnabledM::SetNavButtonEnabled(0, false);
  NazadDaleeEnabledM::SetNavButtonEnabled(1, false);
  if (w) w->TimerIndikator.Start();

  QString text = Txt().TxtOcenkaOtveta[static_cast<size_t>(std::clamp(verdict, CheckResult::Right, CheckResult::Wrong))];
  if (Model().NoShowTarelka == 0)
    text += QStringLiteral("</center></td></table><table border='0' width='100%'><td><center><img src='Tarelka") +
            QString::number(verdict) + QStringLiteral(".png' border='0'>");
  ShowTextM::ShowText(51, text);
}

}  // namespace PrinyatOtvetM
