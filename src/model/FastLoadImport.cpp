// Reads questions typed or pasted as marked-up text into the open test, from a chosen
// question number on; shared by the two fast-load readers.
#include "model/FastLoadImport.h"

#include "app/EditorWindow.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"
#include "app/VvodSteps.h"
#include "model/NoProbelM.h"
#include "platform/NumberText.h"

namespace {
class Reader {
 public:
  Reader(OpenTest &t, int start, const FastLoadImport::Grammar &g) : t_(t), g_(g), q_(start - 1) {}

  // The last question number that this import filled, or the start less 1 when none.
  int Last() const { return q_; }

  void Line(const QString &line) {
    if (!g_.markers) return BlockLine(line);
    const QChar m = line[0];
    if (m == u'[') return;
    if (m == u'#' || (g_.training && (m == u'@' || m == u'='))) return StartQuestion(line.mid(1), m);
    if (m == u'?') {
      if (q_ > 0) t_.Vopros(q_).Help = line.mid(1);
      return;
    }
    if (line == QLatin1String("/")) return Continuation();
    if (g_.training) TrainingAnswer(line);
    else ScoredAnswer(line);
  }

 private:
  void StartQuestion(const QString &text, QChar marker) {
    OpenTest &t = t_;
    ++q_;
    if (q_ > t.KolVoprosov) {
      t.KolVoprosov = q_;
      t.ResizeQuestions(q_);
    }
    clsTest &v = t.Vopros(q_);
    v.Vopros = text;
    v.Help.clear();
    v.ClearOtvety();
    if (g_.training)
      v.PerestanovkaOtvetov = marker == u'@' ? KindNumber::Ordering : marker == u'=' ? KindNumber::Matching : KindNumber::Choice;
    marker_ = marker;
    a_ = -1;
    started_ = true;
    score_ = false;
  }

  void TrainingAnswer(const QString &line) {
    if (!started_ || a_ >= 9) return;
    clsTest &v = t_.Vopros(q_);
    ++a_;
    v.CountOtvetov = a_;
    const bool correct = marker_ == u'#' && line.startsWith(u'+');
    v.AddNomeraOtvetov(a_, correct ? 1 : 0);
    v.AddOtvety(a_, correct ? line.mid(1) : line);
  }

  void ScoredAnswer(const QString &line) {
    if (!started_) return;
    if (!score_) ++a_;
    if (a_ >= g_.maxAnswers) return;
    clsTest &v = t_.Vopros(q_);
    if (score_) {
      v.AddNomeraOtvetov(a_, NumberText::LeadingInt(line));
    } else {
      v.CountOtvetov = a_;
      v.AddOtvety(a_, line);
    }
    if (g_.scoreLines) score_ = !score_;
  }

  // The lines read as answers since the question line belong to its text.
  void Continuation() {
    if (a_ == -1) return;
    clsTest &v = t_.Vopros(q_);
    for (int i = 0; i <= v.CountOtvetov; ++i) v.Vopros += QStringLiteral("<br>") + v.ListOtvety(i);
    const int kind = v.PerestanovkaOtvetov;
    v.ClearOtvety();
    v.PerestanovkaOtvetov = kind;
    a_ = -1;
    score_ = false;
  }

  // The form without markers: a question line, then answersPerQuestion answer lines.
  void BlockLine(const QString &line) {
    const int n = g_.answersPerQuestion;
    if (a_ == -1) {
      StartQuestion(line, QChar());
      if (n >= 1) {
        t_.Vopros(q_).CountOtvetov = std::max(0, std::min(n, g_.maxAnswers) - 1);
        a_ = 0;
      }
      return;
    }
    clsTest &v = t_.Vopros(q_);
    if (line.startsWith(u'?') && q_ >= 1) {
      v.Help = line.mid(1);
      return;
    }
    if (a_ < g_.maxAnswers) v.AddOtvety(a_, line);
    a_ = a_ == n - 1 ? -1 : a_ + 1;
  }

  OpenTest &t_;
  const FastLoadImport::Grammar &g_;
  int q_;
  int a_ = -1;
  bool started_ = false;
  bool score_ = false;
  QChar marker_;
};
}  // namespace

namespace FastLoadImport {

QStringList Lines(const QString &text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\r', u'\n');
  QStringList lines;
  for (const QString &raw : t.split(u'\n')) {
    QString line = NoProbelM::NoProbel(raw);
    if (!line.isEmpty()) lines << line;
  }
  return lines;
}

Grammar GrammarOf(const OpenTest &t, int chBezReshotki, int selKolOtv) {
  Grammar g;
  if (t.TypTesta == TestType::Training) return g;
  g.training = false;
  g.markers = chBezReshotki != 1;
  g.scoreLines = g.markers && t.TypTesta == TestType::PsychologicalPoints;
  // Answer i stands for the letter of outcome i + 1.
  if (t.TypTesta == TestType::PsychologicalLetters) g.maxAnswers = t.KolRezultatov;
  g.answersPerQuestion = selKolOtv;
  return g;
}

int ImportInto(OpenTest &test, const QString &text, int start, const Grammar &grammar) {
  Grammar g = grammar;
  g.maxAnswers = std::clamp(g.maxAnswers, 0, 10);
  g.answersPerQuestion = std::clamp(g.answersPerQuestion, 0, 10);
  start = std::clamp(start, 1, std::max(1, test.KolVoprosov + 1));
  Reader reader(test, start, g);
  for (const QString &line : Lines(text)) reader.Line(line);
  // The run judges a question by its counts, as a test file gives them.
  for (int n = start; n <= reader.Last(); ++n) RecountAsRead(test.Vopros(n), test.TypTesta);
  return reader.Last();
}

int Import(const QString &text, int start, const Grammar &grammar) {
  const int last = ImportInto(TheTest(), text, start, grammar);
  Model().TestModified = true;
  return last;
}

void EndAt(int last) {
  OpenTest &t = TheTest();
  last = std::max(1, last);
  if (last >= t.KolVoprosov) return;
  t.KolVoprosov = last;
  t.ResizeQuestions(last);
  t.KolVoprosovZadat = std::min(t.KolVoprosovZadat, last);
  t.NomerVoprosa = std::clamp(t.NomerVoprosa, 1, last);
  Model().TestModified = true;
  Port<ModelScreens>::Get().ShowSelBiletWpr();
}

void Finish(bool dropTickets) {
  OpenTest &t = TheTest();
  EditorWindow &editor = Port<EditorWindow>::Get();
  editor.LoadQuestionIntoEditor();
  editor.ShowQuestionChooser(t.KolVoprosov >= 2);
  if (t.KWpr < 0 && t.KolVoprosov % -t.KWpr != 0) {
    if (dropTickets) {
      t.KWpr = 0;
      Port<ModelScreens>::Get().ShowSelBiletWpr();
    }
    MsgBox::Show(Txt().TxtKolichestvoBiletov + u'?', 1);
    Port<VvodSteps>::Get().SetFirstParamPage();
    // The dialog edits the parameters of the open test.
    Shell().FormMode = ParamDialogMode::OpenTest;
    Port<ModalWindows>::Get().ParamDialog();
  } else if (t.KWpr >= 0 && t.KolVoprosov > editor.QuestionListCount()) {
    Port<ModelScreens>::Get().ShowSelBiletWpr();
  }
}

}  // namespace FastLoadImport
