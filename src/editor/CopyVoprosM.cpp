// Writes questions of the open test as fast-load text, the form the fast-load import reads,
// and names what that form cannot carry back unchanged.
#include "editor/CopyVoprosM.h"

#include <QHash>
#include <algorithm>

#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"
#include "model/BR_UdalitM.h"
#include "model/FastLoadImport.h"
#include "model/NoProbelM.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString Header(const OpenTest &t, int n) {
  const int tickets = t.KWpr < 0 ? -t.KWpr : 0;
  // Fewer questions than tickets leaves no question per ticket: written as no tickets.
  const int perTicket = tickets > 0 ? t.KolVoprosov / tickets : 0;
  if (perTicket <= 0) return QStringLiteral("[№") + QString::number(n) + u']';
  const int ticket = n / perTicket + (n % perTicket != 0 ? 1 : 0);
  const int position = n % perTicket == 0 ? perTicket : n % perTicket;
  return QStringLiteral("[№") + QString::number(position) + u']' + Txt().frmForma.lblNmBilet + QString::number(ticket);
}

QChar KindMarker(int kind) {
  if (kind == KindNumber::Ordering) return u'@';
  if (kind == KindNumber::Matching) return u'=';
  return u'#';
}

int LastAnswer(const clsTest &q) { return std::min(q.CountOtvetov, 9); }

bool TrailingBlank(const QString &text) { return text.endsWith(u' '); }

// A line read as an answer that the import takes for something else: a header, a new
// question, help, the continuation, or (in a choice question) a correct mark.
bool IsMarkerLine(const QString &trimmed, bool training, bool choice) {
  if (trimmed.isEmpty()) return false;
  if (trimmed == QLatin1String("/")) return true;
  const QChar m = trimmed.at(0);
  if (m == u'[' || m == u'#' || m == u'?') return true;
  return training && (m == u'@' || m == u'=' || (choice && m == u'+'));
}

class Losses {
 public:
  explicit Losses(QList<CopyVoprosM::Uncarried> &out) : out_(out) {}
  // Each loss once per question; a question's losses are added together.
  void Add(int n, CopyVoprosM::Loss loss) {
    for (qsizetype i = out_.size() - 1; i >= 0 && out_[i].question == n; --i)
      if (out_[i].loss == loss) return;
    out_.append({n, loss});
  }

 private:
  QList<CopyVoprosM::Uncarried> &out_;
};

// The help line follows its "?", so only its end is trimmed.
void HelpLosses(const clsTest &q, int n, Losses &losses) {
  if (TrailingBlank(q.Help)) losses.Add(n, CopyVoprosM::Loss::Blanks);
}

void TrainingLosses(const clsTest &q, int n, Losses &losses) {
  using CopyVoprosM::Loss;
  const bool choice = q.PerestanovkaOtvetov == KindNumber::Choice;
  const QStringList lines = BR_UdalitM::RemoveBr(q.Vopros).split(kCrLf);
  // The first line follows its marker, so only its end is trimmed.
  if (TrailingBlank(lines.first())) losses.Add(n, Loss::Blanks);
  int more = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString trimmed = NoProbelM::NoProbel(lines[i]);
    if (trimmed.isEmpty()) losses.Add(n, Loss::BlankLine);
    else if (trimmed != lines[i]) losses.Add(n, Loss::Blanks);
    if (IsMarkerLine(trimmed, true, choice)) losses.Add(n, Loss::Marker);
    if (!trimmed.isEmpty()) ++more;
  }
  // The lines after the first are read as answers until "/", ten at most.
  if (more > 10) losses.Add(n, Loss::TooMany);
  const int last = LastAnswer(q);
  for (int i = 0; i <= last; ++i) {
    const QString answer = q.ListOtvety(i);
    const bool correct = choice && q.ListNomeraOtvetov(i) > 0;
    if (correct) {
      if (TrailingBlank(answer)) losses.Add(n, Loss::Blanks);
      continue;
    }
    const QString trimmed = NoProbelM::NoProbel(answer);
    // A lone empty answer is what the import leaves when it reads none.
    if (trimmed.isEmpty() && !(last == 0 && answer.isEmpty())) losses.Add(n, answer.isEmpty() ? Loss::BlankLine : Loss::Blanks);
    else if (trimmed != answer) losses.Add(n, Loss::Blanks);
    if (IsMarkerLine(trimmed, true, choice)) losses.Add(n, Loss::Marker);
  }
}

void OtherLosses(const OpenTest &t, const clsTest &q, int n, Losses &losses) {
  using CopyVoprosM::Loss;
  if (TrailingBlank(q.Vopros)) losses.Add(n, Loss::Blanks);
  const bool scores = t.TypTesta == TestType::PsychologicalPoints;
  const int last = LastAnswer(q);
  for (int i = 0; i <= last; ++i) {
    const QString answer = q.ListOtvety(i);
    const QString trimmed = NoProbelM::NoProbel(answer);
    // Without score lines a lone empty answer is what the import leaves; with them the
    // score would be read in its place.
    if (trimmed.isEmpty() && (scores || !(last == 0 && answer.isEmpty())))
      losses.Add(n, answer.isEmpty() ? Loss::BlankLine : Loss::Blanks);
    else if (trimmed != answer) losses.Add(n, Loss::Blanks);
    if (IsMarkerLine(trimmed, false, false)) losses.Add(n, Loss::Marker);
  }
  // A letter test takes one answer per outcome.
  if (t.TypTesta == TestType::PsychologicalLetters && last + 1 > t.KolRezultatov && !(last == 0 && q.ListOtvety(0).isEmpty()))
    losses.Add(n, Loss::TooMany);
}

// Points per question belong to the number: a question that the text moved to another
// number takes that number's points.
void PointsLosses(OpenTest &t, const QString &text, Losses &losses) {
  if (t.TypTesta != TestType::Training || t.TipOcenok != GradeType::Points) return;
  OpenTest read;
  read.TypTesta = t.TypTesta;
  read.KolRezultatov = t.KolRezultatov;
  const int last = FastLoadImport::ImportInto(read, text, 1, FastLoadImport::GrammarOf(t, 0, 0));
  QHash<QString, QList<int>> numbers;
  for (int m = 1; m <= t.KolVoprosov; ++m) numbers[t.Vopros(m).Vopros] << m;
  for (int n = 1; n <= std::min(last, t.KolVoprosov); ++n) {
    const clsTest &now = t.Vopros(n);
    const QString &moved = read.Vopros(n).Vopros;
    if (moved == now.Vopros) continue;
    for (int m : numbers.value(moved))
      if (t.Vopros(m).Bally != now.Bally) {
        losses.Add(n, CopyVoprosM::Loss::PointsStay);
        break;
      }
  }
}

QString LossText(CopyVoprosM::Loss loss, bool en) {
  switch (loss) {
    case CopyVoprosM::Loss::Marker:
      return en ? QStringLiteral("a line begins with a marker or is «/»")
                : QStringLiteral("строка начинается со знака разметки или равна «/»");
    case CopyVoprosM::Loss::BlankLine: return en ? QStringLiteral("a blank line") : QStringLiteral("пустая строка");
    case CopyVoprosM::Loss::Blanks:
      return en ? QStringLiteral("blanks around a text") : QStringLiteral("пробелы по краям текста");
    case CopyVoprosM::Loss::TooMany:
      return en ? QStringLiteral("more lines or answers than loading takes")
                : QStringLiteral("больше строк или ответов, чем принимает загрузка");
    case CopyVoprosM::Loss::PointsStay:
      return en ? QStringLiteral("the points stay with the number") : QStringLiteral("баллы останутся у прежнего номера");
  }
  return QString();
}

void AppendQuestion(QString &out, OpenTest &t, int n) {
  const clsTest &q = t.Vopros(n);
  out += Header(t, n) + kCrLf;
  const int last = LastAnswer(q);
  if (t.TypTesta == TestType::Training) {
    const bool choice = q.PerestanovkaOtvetov == KindNumber::Choice;
    out += KindMarker(q.PerestanovkaOtvetov);
    out += BR_UdalitM::RemoveBr(q.Vopros);
    out += kCrLf;
    if (q.Vopros.contains(QLatin1String("<br>"), Qt::CaseInsensitive)) out += QStringLiteral("/\r\n");
    // Only a choice question marks its correct answers: left-over values of another kind
    // would become answer text.
    for (int i = 0; i <= last; ++i) {
      if (choice && q.ListNomeraOtvetov(i) > 0) out += u'+';
      out += q.ListOtvety(i);
      out += kCrLf;
    }
  } else {
    out += u'#';
    out += q.Vopros;
    out += kCrLf;
    for (int i = 0; i <= last; ++i) {
      out += q.ListOtvety(i);
      out += kCrLf;
      if (t.TypTesta == TestType::PsychologicalPoints) {
        out += QString::number(q.ListNomeraOtvetov(i));
        out += kCrLf;
      }
    }
  }
  if (!q.Help.isEmpty()) {
    out += u'?';
    out += q.Help;
    out += kCrLf;
  }
  out += kCrLf;
}
}  // namespace

namespace CopyVoprosM {

QString QuestionToText(int n) {
  QString out;
  AppendQuestion(out, TheTest(), n);
  return out;
}

QString AllQuestionsText() {
  QString out;
  OpenTest &t = TheTest();
  for (int n = 1; n <= t.KolVoprosov; ++n) AppendQuestion(out, t, n);
  return out;
}

QList<Uncarried> UncarriedQuestions(const QString &text) {
  QList<Uncarried> out;
  Losses losses(out);
  OpenTest &t = TheTest();
  for (int n = 1; n <= t.KolVoprosov; ++n) {
    const clsTest &q = t.Vopros(n);
    if (t.TypTesta == TestType::Training) TrainingLosses(q, n, losses);
    else OtherLosses(t, q, n, losses);
    HelpLosses(q, n, losses);
  }
  PointsLosses(t, text, losses);
  std::stable_sort(out.begin(), out.end(), [](const Uncarried &a, const Uncarried &b) { return a.question < b.question; });
  return out;
}

QString UncarriedMessage(const QList<Uncarried> &uncarried) {
  if (uncarried.isEmpty()) return QString();
  const bool en = Shell().NmJazik == 1;
  // Ten questions are named; the count tells of the rest.
  constexpr int kNamed = 10;
  QStringList named;
  int questions = 0;
  for (qsizetype i = 0; i < uncarried.size();) {
    const int n = uncarried[i].question;
    QStringList reasons;
    for (; i < uncarried.size() && uncarried[i].question == n; ++i) reasons << LossText(uncarried[i].loss, en);
    if (++questions <= kNamed) named << QString::number(n) + QStringLiteral(" (") + reasons.join(QStringLiteral(", ")) + u')';
  }
  QString list = named.join(QStringLiteral("; "));
  if (questions > kNamed) list += (en ? QStringLiteral(" and %1 more") : QStringLiteral(" и ещё %1")).arg(questions - kNamed);
  return en ? QStringLiteral("The text cannot carry these questions unchanged: ") + list + QStringLiteral(". Load them?")
            : QStringLiteral("Текстом нельзя передать без изменений вопросы: ") + list + QStringLiteral(". Загрузить?");
}

}  // namespace CopyVoprosM
