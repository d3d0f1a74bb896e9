// The dispatcher of page links: a click on a pseudo-link "http://www." + code + parameter
// becomes an action of the program; other web addresses and documents go to the outside
// opener.
#include "engine/VyborOtvetaM.h"

#include <QEventLoop>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/LinkTargets.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/QuestionKind.h"
#include "app/ResultsViewer.h"
#include "app/ShellState.h"
#include "engine/DaleeM.h"
#include "engine/ParametryTestaM.h"
#include "engine/ShowTextM.h"
#include "engine/ShowZastavkaM.h"
#include "engine/UchregdeniyaM.h"
#include "engine/VyborVoprosaM.h"
#include "model/SaveChangesM.h"
#include "platform/EventQueue.h"
#include "platform/NumberText.h"
#include "platform/OpURL.h"

namespace {

const QString kPrefix = QStringLiteral("http://www.");

LinkTargets &Targets() { return Port<LinkTargets>::Get(); }

bool TestingWindowActive() { return Shell().ActiveFormName == QLatin1String("frmTest"); }

// The program states in which links act.
bool Running() { return Engine().RegimProgi == ProgramState::Testing; }
bool NotRunning() { return !Running(); }
bool Finished() { return Engine().RegimProgi == ProgramState::Finished; }
bool TestOpen() { return Engine().RegimProgi != ProgramState::NoTest; }
// Open at the start page or in the editor.
bool OpenOutsideRun() {
  const int state = Engine().RegimProgi;
  return state == ProgramState::StartPage || state == ProgramState::Editor;
}
bool RunningOrOpen() { return Running() || OpenOutsideRun(); }
// The start page and the pages that continue the start belong to a test that is open
// and not being taken; the closing of a run's window brings the test back to them.
bool StartingInMainWindow() { return Engine().RegimProgi == ProgramState::StartPage && !TestingWindowActive(); }

clsTest &CurrentQuestion() { return TheTest().Vopros(Engine().TekVopros); }

using EventQueue::Yield;

// Page 5 in study mode or outside a run, else the question page.
void ShowQuestionOrAnswers(bool withAnswers) {
  if (withAnswers) Targets().Show1WoprosSOtv();
  else Targets().ShowVopros();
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
  Targets().ShowVopros();
}

void MoveAnswer(int position) {
  const clsTest &q = CurrentQuestion();
  if (q.PerestanovkaOtvetov != KindNumber::Ordering && q.PerestanovkaOtvetov != KindNumber::Matching) return;
  const QString &letters = Txt().BukvyOtvetov;
  if (position > q.CountOtvetov || position >= letters.size()) return;
  QString &answer = Engine().TekushchijOtvet;
  if (q.PerestanovkaOtvetov == KindNumber::Matching) answer += QString::number(answer.size() / 2 + 1);
  answer += letters.at(position);
  Targets().ShowVopros();
}

// Web and mail addresses, and documents: a link to a file beside the test reaches the
// dispatcher as a file address, the page's base being the test's folder.
void OpenOutside(const QString &text) {
  const QString scheme = QUrl(text).scheme();
  const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
  if (web || (scheme == QLatin1String("file") && OpURL::MayOpen(text))) Targets().OpenOutside(text);
}

// A clicked link as its action reads it: the parsed link, the whole address, the
// parameter's leading number, and the one-digit parameter of answer clicks (character 16
// alone, -1 when it is no digit).
struct Click {
  const VyborOtvetaM::PseudoLink &link;
  const QString &text;
  int n;
  int digit;
};

// One link code: the pages on which it acts (none listed: any page), the program state in
// which it acts (null: any), and the action, which checks the range of the parameter.
struct LinkRule {
  QStringView code;
  std::vector<int> pages;
  bool (*state)();
  void (*action)(const Click &);
};

// The testing mode chosen on the mode page, when the test leaves it to the pupil.
void ChooseMode(int mode) {
  if (TheTest().RegimObuchenia != 2 || !DaleeM::AdmitPupil()) return;
  Engine().TekRegim = mode;
  Targets().ShowTestWindow();
}

const std::vector<LinkRule> &Rules() {
  static const std::vector<LinkRule> rules = {
      {u"newh", {PageId::Comment}, Running, [](const Click &) { Targets().NextMove(1); }},
      {u"open", {PageId::Home}, NotRunning, [](const Click &) { Targets().OpenTestDialog(); }},
      {u"newt",
       {PageId::Home},
       NotRunning,
       [](const Click &) {
         if (!SaveChangesM::AskSaveChanges()) return;
         Shell().FormMode = ParamDialogMode::NewTest;
         Port<ModalWindows>::Get().ParamDialog();
       }},
      {u"nvot",
       {PageId::EndOfRun},
       Finished,
       [](const Click &c) {
         if (c.n < 0 || c.n > Engine().KolZadannyh) return;
         Shell().FormMode = c.n;
         Targets().ShowResultsViewer(QStringLiteral("frmTest"));
       }},
      {u"pusk",
       {PageId::Parameters},
       StartingInMainWindow,
       [](const Click &c) {
         if (c.link.parameter != u"0" && c.link.parameter != u"1") return;
         EngineState &e = Engine();
         e.EgeRegim = c.n;
         Yield();
         e.RegimProgi = ProgramState::StartPage;
         Targets().NextPressed();
       }},
      {u"srez",
       {PageId::EndOfRun},
       Finished,
       [](const Click &) {
         if (Targets().VvodFIO()) Targets().AddRezultat();
       }},
      {u"rezu", {PageId::Completed}, Running, [](const Click &) { Targets().EndTest(); }},
      {u"help",
       {PageId::Question},
       Running,
       [](const Click &) {
         Targets().Show1WoprosSOtv();
         Targets().SetNavButtonEnabled(1, true);
         CurrentQuestion().OtvetDan = 1;
       }},
      {u"info",
       {PageId::Question, PageId::OneQuestion},
       TestOpen,
       [](const Click &) { ShowTextM::ShowText(PageId::ExtraInfo, Txt().frmForma.lblHelp); }},
      {u"wopr",
       {PageId::QuestionChoice, PageId::ExtraInfo},
       RunningOrOpen,
       [](const Click &) {
         const bool open = OpenOutsideRun();
         if (TestingWindowActive()) Targets().SetQuestionChoiceButtonVisible(true);
         ShowQuestionOrAnswers(Engine().TekRegim == 3 || open);
       }},
      {u"test", {PageId::ModeChoice}, StartingInMainWindow, [](const Click &) { ChooseMode(0); }},
      {u"uche", {PageId::ModeChoice}, StartingInMainWindow, [](const Click &) { ChooseMode(1); }},
      {u"izuc", {PageId::ModeChoice}, StartingInMainWindow, [](const Click &) { ChooseMode(3); }},
      {u"bile",
       {PageId::TicketChoice},
       StartingInMainWindow,
       [](const Click &c) {
         const OpenTest &test = TheTest();
         const size_t entry = static_cast<size_t>(c.n - 1);
         const bool free = c.n >= 1 && c.n <= -test.KWpr && (entry >= test.BiletyVzyaty.size() || test.BiletyVzyaty[entry] == 0);
         if (!free || !DaleeM::AdmitPupil()) return;
         Engine().NomerBileta = c.n - 1;
         if (test.RegimObuchenia == 2) ShowTextM::ShowText(PageId::ModeChoice, Txt().TxtVyborSposoba);
         else Targets().ShowTestWindow();
       }},
      {u"nomw", {}, Running, [](const Click &) { VyborVoprosaM::ShowVyborVoprosa(); }},
      {u"selv",
       {PageId::QuestionChoice},
       Running,
       [](const Click &c) {
         OpenTest &test = TheTest();
         const bool offered = c.n >= 1 && c.n <= Engine().KolZadannyh &&
                              !(VyborVoprosaM::QuestionAtPosition(c.n).OtvetDan == 1 && test.PrinyatPervyjOtvetRun == 1);
         if (!offered) return;
         test.NomerVoprosa = c.n;
         Targets().SetCurrentQuestion();
         if (TestingWindowActive()) Targets().SetQuestionChoiceButtonVisible(true);
         ShowQuestionOrAnswers(Engine().TekRegim >= 3);
       }},
      {u"selw",
       {PageId::Question},
       Running,
       [](const Click &c) {
         clsTest &q = CurrentQuestion();
         const QString &parameter = c.link.parameter;
         if (parameter.size() != 2 || c.digit < 0 || c.digit > q.CountOtvetov || !parameter.at(1).isDigit()) return;
         q.AddNomeraDannyhOtvetov(q.ListIndexOtvetov(c.digit + 10), parameter.at(1).digitValue());
         Targets().ShowVopros();
       }},
      {u"lisu", {PageId::Home}, NotRunning, [](const Click &) { UchregdeniyaM::ShowUchregdeniya(); }},
      {u"zast", {PageId::Institutions}, NotRunning, [](const Click &) { ShowZastavkaM::ShowZastavka(); }},
      {u"wpot",
       {PageId::EndOfRun},
       Finished,
       [](const Click &) {
         ShellState &shell = Shell();
         shell.FormMode = InputDialogMode::Surname;
         Port<ModalWindows>::Get().InputDialog();
         if (shell.FormMode == InputDialogMode::Surname) return;
         shell.FormMode = ResultsViewerMode::AnswerSheet;
         Targets().ShowResultsViewer(QStringLiteral("frmTest"));
       }},
      {u"prio", {PageId::Question}, Running, [](const Click &) { Targets().AcceptAnswer(); }},
      {u"move",
       {PageId::Question},
       Running,
       [](const Click &c) {
         if (c.digit >= 0) MoveAnswer(c.digit);
       }},
      {u"sbrs",
       {PageId::Question},
       Running,
       [](const Click &) {
         Engine().TekushchijOtvet.clear();
         Targets().ShowVopros();
       }},
      {u"klav",
       {PageId::Question},
       Running,
       [](const Click &) {
         Engine().TypVvodaOtv = 1;
         Targets().ShowVopros();
       }},
      {u"prov", {}, nullptr, [](const Click &c) { Targets().FindAnswersToCheck(c.text); }},
      {u"rez1", {}, nullptr, [](const Click &) { Targets().MarkAnswer(true); }},
      {u"rez2", {}, nullptr, [](const Click &) { Targets().MarkAnswer(false); }},
      {u"rez3", {}, nullptr, [](const Click &) { Targets().ShowTablicaRez(); }},
      {u"part",
       {PageId::ModeChoice, PageId::TicketChoice},
       StartingInMainWindow,
       [](const Click &) { ParametryTestaM::ShowParametryTesta(); }},
      {u"otve",
       {PageId::Question},
       Running,
       [](const Click &c) {
         if (c.digit >= 0) ChooseAnswer(c.digit);
       }},
  };
  return rules;
}

bool OnPage(const std::vector<int> &pages) {
  return pages.empty() || std::find(pages.begin(), pages.end(), Engine().TekStranica) != pages.end();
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

void DispatchLink(const QString &text) {
  const PseudoLink link = Parse(text);
  if (!link.wellFormed) {
    OpenOutside(text);
    return;
  }
  const std::vector<LinkRule> &rules = Rules();
  const auto rule = std::find_if(rules.begin(), rules.end(), [&](const LinkRule &r) { return link.code == r.code; });
  if (rule == rules.end()) {
    OpenOutside(text);
    return;
  }
  if ((rule->state && !rule->state()) || !OnPage(rule->pages)) return;
  const int digit = !link.parameter.isEmpty() && link.parameter.at(0).isDigit() ? link.parameter.at(0).digitValue() : -1;
  rule->action(Click{link, text, NumberText::LeadingInt(link.parameter), digit});
}

}  // namespace VyborOtvetaM
