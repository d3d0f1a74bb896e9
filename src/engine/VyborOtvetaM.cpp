// The dispatcher of page links: a click on a pseudo-link "http://www." + code + parameter
// becomes an action of the program; other web addresses go to the outside opener.
#include "engine/VyborOtvetaM.h"

#include "app/EngineState.h"
#include "app/LinkTargets.h"
#include "app/PageSkeleton.h"
#include "engine/ParametryTestaM.h"
#include "engine/ShowTextM.h"
#include "engine/ShowZastavkaM.h"
#include "engine/UchregdeniyaM.h"
#include "engine/VyborVoprosaM.h"
#include "app/ModelState.h"
#include "app/QuestionKind.h"
#include "app/ResultsViewer.h"
#include "platform/NumberText.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ShellState.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QRegularExpression>
#include <QUrl>
#include <initializer_list>

namespace {

const QString kPrefix = QStringLiteral("http://www.");

bool Running() { return Engine().RegimProgi == ProgramState::Testing; }
bool OnPage(std::initializer_list<int> pages) {
  for (int p : pages)
    if (Engine().TekStranica == p) return true;
  return false;
}
bool TestingWindowActive() { return Shell().ActiveFormName == QLatin1String("frmTest"); }
// The start page and the pages that continue the start belong to a test that is open
// and not being taken.
bool StartingInMainWindow(std::initializer_list<int> pages) {
  return Engine().RegimProgi == ProgramState::StartPage && !TestingWindowActive() && OnPage(pages);
}

clsTest &CurrentQuestion() { return TheTest().Vopros(Engine().TekVopros); }

void Yield() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// Page 5 in study mode or outside a run, else the question page.
void ShowQuestionOrAnswers(bool withAnswers) {
  if (withAnswers) Port<LinkTargets>::Get().Show1WoprosSOtv();
  else Port<LinkTargets>::Get().ShowVopros();
}

void ChooseAnswer(int position) {
  clsTest &q = CurrentQuestion();
  if (q.CountOtvetov <= 0 || q.PerestanovkaOtvetov != KindNumber::Choice || position > q.CountOtvetov) return;
  const int j = q.ListIndexOtvetov(position);
  if (j < 0 || j > q.CountOtvetov) return;
  std::vector<int> &given = Engine().DannyeOtvety;
  const size_t size = static_cast<size_t>(q.CountOtvetov) + 1;
  if (q.CountVerOtvetov <= 1) {
    given.assign(size, 0);
    given[static_cast<size_t>(j)] = 1;
  } else {
    if (given.size() < size) given.resize(size, 0);
    given[static_cast<size_t>(j)] = 1 - (given[static_cast<size_t>(j)] != 0);
  }
  Port<LinkTargets>::Get().ShowVopros();
}

void MoveAnswer(int position) {
  const clsTest &q = CurrentQuestion();
  if (q.PerestanovkaOtvetov != KindNumber::Ordering && q.PerestanovkaOtvetov != KindNumber::Matching) return;
  const QString &letters = Txt().BukvyOtvetov;
  if (position > q.CountOtvetov || position >= letters.size()) return;
  QString &answer = Engine().TekushchijOtvet;
  if (q.PerestanovkaOtvetov == KindNumber::Matching) answer += QString::number(answer.size() / 2 + 1);
  answer += letters.at(position);
  Port<LinkTargets>::Get().ShowVopros();
}

void OpenOutside(const QString &text) {
  const QString scheme = QUrl(text).scheme();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
    Port<LinkTargets>::Get().OpenOutside(text);
}

}  // namespace

namespace VyborOtvetaM {

PseudoLink Parse(const QString &text) {
  PseudoLink link;
  link.code = text.mid(11, 4);
  if (text.size() > 16) link.parameter = text.mid(15, text.size() - 16);
  static const QRegularExpression code(QStringLiteral("^[a-z0-9]{4}$"));
  static const QRegularExpression number(QStringLiteral("^-?[0-9]*$"));
  link.wellFormed = text.startsWith(kPrefix) && code.match(link.code).hasMatch() && number.match(link.parameter).hasMatch();
  return link;
}

bool LinkClicked(const QString &statusText) {
  if (!statusText.startsWith(QLatin1String("http"))) return false;
  DispatchLink(statusText);
  return true;
}

void DispatchLink(const QString &text) {
  const PseudoLink link = Parse(text);
  if (!link.wellFormed) {
    OpenOutside(text);
    return;
  }
  EngineState &e = Engine();
  ShellState &shell = Shell();
  OpenTest &test = TheTest();
  LinkTargets &targets = Port<LinkTargets>::Get();
  const QString &c = link.code;
  const int n = NumberText::LeadingInt(link.parameter);
  // The one-digit parameters of answer clicks: character 16 alone, -1 when it is no digit.
  const int digit = !link.parameter.isEmpty() && link.parameter.at(0).isDigit() ? link.parameter.at(0).digitValue() : -1;

  if (c == u"newh") {
    if (Running() && OnPage({PageId::Comment})) targets.NextMove(1);
  } else if (c == u"open") {
    if (!Running() && OnPage({PageId::Home})) targets.OpenTestDialog();
  } else if (c == u"newt") {
    if (!Running() && OnPage({PageId::Home})) {
      shell.FormMode = ParamDialogMode::NewTest;
      Port<ModalWindows>::Get().ParamDialog();
    }
  } else if (c == u"nvot") {
    if (e.RegimProgi == ProgramState::Finished && OnPage({PageId::EndOfRun}) && n >= 0 && n <= e.KolZadannyh) {
      shell.FormMode = n;
      targets.ShowResultsViewer(QStringLiteral("frmTest"));
    }
  } else if (c == u"pusk") {
    if ((e.RegimProgi == ProgramState::StartPage || e.RegimProgi == ProgramState::Finished) && !TestingWindowActive() && OnPage({PageId::Parameters}) &&
        (link.parameter == u"0" || link.parameter == u"1")) {
      e.EgeRegim = n;
      Yield();
      e.RegimProgi = ProgramState::StartPage;
      targets.NextPressed();
    }
  } else if (c == u"srez") {
    if (e.RegimProgi == ProgramState::Finished && OnPage({PageId::EndOfRun}) && targets.VvodFIO()) targets.AddRezultat();
  } else if (c == u"rezu") {
    if (Running() && OnPage({PageId::Completed})) targets.EndTest();
  } else if (c == u"help") {
    if (Running() && OnPage({PageId::Question})) {
      targets.Show1WoprosSOtv();
      targets.SetNavButtonEnabled(1, true);
      CurrentQuestion().OtvetDan = 1;
    }
  } else if (c == u"info") {
    if (e.RegimProgi != ProgramState::NoTest && OnPage({PageId::Question, PageId::OneQuestion}))
      ShowTextM::ShowText(PageId::ExtraInfo, Txt().frmForma.lblHelp);
  } else if (c == u"wopr") {
    const bool open = e.RegimProgi == ProgramState::StartPage || e.RegimProgi == ProgramState::Editor;
    if ((Running() || open) && OnPage({PageId::QuestionChoice, PageId::ExtraInfo})) {
      if (TestingWindowActive()) targets.SetQuestionChoiceButtonVisible(true);
      ShowQuestionOrAnswers(e.TekRegim == 3 || open);
    }
  } else if (c == u"test" || c == u"uche" || c == u"izuc") {
    if (StartingInMainWindow({PageId::ModeChoice}) && test.RegimObuchenia == 2) {
      e.TekRegim = c == u"test" ? 0 : c == u"uche" ? 1 : 3;
      targets.ShowTestWindow();
    }
  } else if (c == u"bile") {
    const size_t entry = static_cast<size_t>(n - 1);
    const bool free = n >= 1 && n <= -test.KWpr && (entry >= test.BiletyVzyaty.size() || test.BiletyVzyaty[entry] == 0);
    if (StartingInMainWindow({PageId::TicketChoice}) && free) {
      e.NomerBileta = n - 1;
      if (test.RegimObuchenia == 2) ShowTextM::ShowText(PageId::ModeChoice, Txt().TxtVyborSposoba);
      else targets.ShowTestWindow();
    }
  } else if (c == u"nomw") {
    if (Running()) VyborVoprosaM::ShowVyborVoprosa();
  } else if (c == u"selv") {
    const bool offered = n >= 1 && n <= e.KolZadannyh &&
                         !(VyborVoprosaM::QuestionAtPosition(n).OtvetDan == 1 && test.PrinyatPervyjOtvetRun == 1);
    if (Running() && OnPage({PageId::QuestionChoice}) && offered) {
      test.NomerVoprosa = n;
      targets.SetCurrentQuestion();
      if (TestingWindowActive()) targets.SetQuestionChoiceButtonVisible(true);
      ShowQuestionOrAnswers(e.TekRegim >= 3);
    }
  } else if (c == u"selw") {
    clsTest &q = CurrentQuestion();
    if (Running() && OnPage({PageId::Question}) && link.parameter.size() == 2 && digit >= 0 && digit <= q.CountOtvetov &&
        link.parameter.at(1).isDigit()) {
      q.AddNomeraDannyhOtvetov(q.ListIndexOtvetov(digit + 10), link.parameter.at(1).digitValue());
      targets.ShowVopros();
    }
  } else if (c == u"lisu") {
    if (!Running() && OnPage({PageId::Home})) UchregdeniyaM::ShowUchregdeniya();
  } else if (c == u"zast") {
    if (!Running() && OnPage({PageId::Institutions})) ShowZastavkaM::ShowZastavka();
  } else if (c == u"wpot") {
    if (e.RegimProgi == ProgramState::Finished && OnPage({PageId::EndOfRun})) {
      shell.FormMode = InputDialogMode::Surname;
      Port<ModalWindows>::Get().InputDialog();
      if (shell.FormMode == InputDialogMode::Surname) return;
      shell.FormMode = ResultsViewerMode::AnswerSheet;
      targets.ShowResultsViewer(QStringLiteral("frmTest"));
    }
  } else if (c == u"prio") {
    if (Running() && OnPage({PageId::Question})) targets.AcceptAnswer();
  } else if (c == u"move") {
    if (Running() && OnPage({PageId::Question}) && digit >= 0) MoveAnswer(digit);
  } else if (c == u"sbrs") {
    if (Running() && OnPage({PageId::Question})) {
      e.TekushchijOtvet.clear();
      targets.ShowVopros();
    }
  } else if (c == u"klav") {
    if (Running() && OnPage({PageId::Question})) {
      e.TypVvodaOtv = 1;
      targets.ShowVopros();
    }
  } else if (c == u"prov") {
    targets.FindAnswersToCheck(text);
  } else if (c == u"rez1") {
    targets.MarkAnswer(true);
  } else if (c == u"rez2") {
    targets.MarkAnswer(false);
  } else if (c == u"rez3") {
    targets.ShowTablicaRez();
  } else if (c == u"part") {
    if (StartingInMainWindow({PageId::ModeChoice, PageId::TicketChoice})) ParametryTestaM::ShowParametryTesta();
  } else if (c == u"otve") {
    if (Running() && OnPage({PageId::Question}) && digit >= 0) ChooseAnswer(digit);
  } else {
    OpenOutside(text);
  }
}

}  // namespace VyborOtvetaM
