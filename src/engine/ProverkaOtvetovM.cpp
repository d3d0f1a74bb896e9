// Judges the stored answer of one question against its key: counts the items answered
// right, marks them, records the count and leaves the verdict in FormMode.
#include "engine/ProverkaOtvetovM.h"

#include <QCoreApplication>
#include <algorithm>

#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"

namespace ProverkaOtvetovM {

namespace {
bool SameLetter(QChar a, QChar b) {
  static const QChar e(0x0435), yo(0x0451);
  return a == b || (a == e && b == yo) || (a == yo && b == e);
}
}  // namespace

bool TypedMatches(const QString &answer, const QString &spelling) {
  const QString a = answer.toLower();
  const QString t = spelling.toLower();
  if (a.size() != t.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (!SameLetter(a[i], t[i])) return false;
  return true;
}

void CheckAnswer(int n, bool lastAnswerCounts) {
  OpenTest &test = TheTest();
  clsTest &q = test.Vopros(n);
  ShellState &shell = Shell();
  const bool learning = Engine().TekRegim == 1 && !lastAnswerCounts;
  const bool keepCount = learning && q.OtvetDan != 0;
  const int kept = q.VernyeOtvety;

  shell.FormMode = CheckResult::Right;
  q.ClearVerOtvety();
  if (keepCount) q.VernyeOtvety = kept;
  int r = 0;
  const int cv = q.CountVerOtvetov;
  const int last = std::clamp(q.CountOtvetov, 0, 9);

  const QuestionKind kind = KindOf(q, test.TypTesta);
  if (IsChoice(kind)) {
    int right = 0, wrong = 0;
    for (int i = 0; i <= last; ++i) {
      const int j = q.ListIndexOtvetov(i);
      if (q.ListNomeraDannyhOtvetov(j) != 1) continue;
      if (q.ListNomeraOtvetov(j) == 1) {
        ++right;
        q.AddVerOtvety(j);
      } else {
        ++wrong;
      }
    }
    if (right > cv) {
      q.ClearVerOtvety();
      if (keepCount) q.VernyeOtvety = kept;
      shell.FormMode = CheckResult::Wrong;
      return;
    }
    r = std::max(0, right - wrong);
  } else if (kind == QuestionKind::Typed || kind == QuestionKind::Alternatives) {
    for (int j = 0; j <= last; ++j) {
      if (TypedMatches(q.OtvetUchenika, q.ListOtvety(j))) {
        r = cv;
        q.AddVerOtvety(0);
        break;
      }
    }
  } else if (kind == QuestionKind::Ordering) {
    const QString k = q.TextovyjOtvet.toLower();
    const QString a = q.OtvetUchenika.toLower();
    for (qsizetype p = 0; p < k.size(); ++p) {
      if (p < a.size() && a[p] == k[p]) {
        ++r;
        q.AddVerOtvety(static_cast<int>(p));
      }
    }
    if (test.PodschetProcentov == 0 && a != k) r = 0;
  } else if (kind == QuestionKind::Matching) {
    const QString k = q.TextovyjOtvet.toLower();
    const QString a = q.OtvetUchenika.toLower();
    const int pairs = static_cast<int>(k.size() / 2);
    for (int m = 1; m <= pairs; ++m) {
      const qsizetype start = m <= 9 ? 2 * m - 2 : 18;
      const qsizetype len = m <= 9 ? 2 : 3;
      if (a.mid(start, len) == k.mid(start, len)) {
        ++r;
        q.AddVerOtvety(q.ListIndexOtvetov(m - 1));
      }
    }
    if (test.PodschetProcentov == 0 && a != k) r = 0;
  }

  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  int verdict;
  if (test.PodschetProcentov != 0) {
    if (r == cv) verdict = CheckResult::Right;
    else if (r >= 1 && r < cv) verdict = CheckResult::PartlyRight;
    else verdict = CheckResult::Wrong;
  } else {
    if (r == cv) {
      verdict = CheckResult::Right;
    } else {
      r = 0;
      verdict = CheckResult::Wrong;
    }
  }
  shell.FormMode = verdict;

  if (learning) {
    if (q.OtvetDan == 0) q.VernyeOtvety = r;
    if (r == cv) q.ObuchenieVoprosPeroyden = 1;
  } else {
    q.VernyeOtvety = r;
  }
}

}  // namespace ProverkaOtvetovM
