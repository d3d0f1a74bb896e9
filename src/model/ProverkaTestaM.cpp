// Checks that the open test can be taken: question texts, answers, correct marks, pairs,
// outcomes and points; leaves the fault in KodOshibki and leads the teacher to it.
#include "model/ProverkaTestaM.h"

#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"

namespace {
struct FaultText {
  const char16_t *ru;
  const char16_t *en;
};

const FaultText kTexts[] = {
    {u" не введён вопрос", u"  do not put the question"},
    {u" необходимо ввести ответ(ы)", u"  must enter the answer(s)"},
    {u" вы указали все ответы верными", u"  you have all the answers correct"},
    {u" вы не ввели баллы", u"  you have not entered scores"},
    {u" вы не указали ни одного верного ответа", u"  you do not specify a single correct answer"},
    {u" необходимо ввести как минимум ещё один ответ", u"  must enter at least one answer"},
    {u" один из ответов введён не правильно. Пример: «Россия==Москва»",
     u"  one of the answers is not valid. Example: «Russia==Moscow»"},
    {u"Не введены результаты тетстирования", u"No results tetstirovaniya"},
    {u"Не введена сумма баллов", u"Do not put scores"},
    {u"Параметр «Тест сдан» имеет большое значение", u"Parameter «Test is handed over» is of great importance"},
    {u"В тесте нет ни одного вопроса", u"The test has no question"},
};

constexpr int kNoQuestion = 11;

// The fault of question q, or 0.
int QuestionFault(const OpenTest &t, const clsTest &v) {
  const int n = v.CountOtvetov;
  const int k = v.PerestanovkaOtvetov;
  if (v.Vopros.isEmpty()) return 1;
  if (v.OtvetLength(0) == 0) return 2;
  if (k == KindNumber::Choice && t.TypTesta < TestType::PsychologicalLetters && n >= 1) {
    qint64 sum = 0;
    for (int i = 0; i <= n; ++i) sum += v.ListNomeraOtvetov(i);
    if (sum == 0 && TestType::IsTraining(t.TypTesta)) return 5;
    if (sum == 0 && t.TypTesta == TestType::PsychologicalPoints) return 4;
  }
  if (k != KindNumber::Choice && n == 0) return 6;
  if (k == KindNumber::Matching) {
    for (int i = 0; i <= n; ++i) {
      const QString a = v.ListOtvety(i);
      const qsizetype p = a.indexOf(QStringLiteral("==")) + 1;
      if (p < 2 || a.size() - p == 1) return 7;
    }
  }
  return 0;
}

// Sets KodOshibki and the faulty question; returns the faulty outcome (0 none).
int CheckContent(OpenTest &t) {
  t.KodOshibki = 0;
  // The points of a training test by points are gathered in the same pass; a question's
  // fault comes before them.
  const bool byPoints = t.TypTesta == TestType::Training && t.TipOcenok == GradeType::Points;
  int withoutPoints = 0;
  qint64 points = 0;
  for (int q = 1; q <= t.KolVoprosov; ++q) {
    const clsTest &v = t.Vopros(q);
    int code = QuestionFault(t, v);
    if (code != 0) {
      t.KodOshibki = code;
      t.NomerVoprosa = q;
      return 0;
    }
    if (byPoints) {
      if (v.Bally == 0 && withoutPoints == 0) withoutPoints = q;
      points += v.Bally;
    }
  }
  bool outcomes = false;
  if (t.TypTesta == TestType::PsychologicalLetters) {
    for (int q = 1; q <= t.KolVoprosov; ++q) {
      if (t.Vopros(q).CountOtvetov + 1 < t.KolRezultatov) {
        t.KodOshibki = 2;
        t.NomerVoprosa = q;
        return 0;
      }
    }
    outcomes = true;
  } else if (t.TypTesta == TestType::PsychologicalPoints) {
    outcomes = true;
  } else if (byPoints) {
    if (withoutPoints != 0) {
      t.KodOshibki = 4;
      t.NomerVoprosa = withoutPoints;
      return 0;
    }
    if (t.TestSdan > 0 && t.TestSdan > points) {
      t.KodOshibki = 10;
      t.NomerVoprosa = 1;
    }
    return 0;
  }
  if (!outcomes) return 0;
  auto outcome = [&](int i) {
    return i >= 0 && static_cast<size_t>(i) < t.Rezultaty.size() ? t.Rezultaty[static_cast<size_t>(i)] : Rezultat();
  };
  for (int i = 1; i <= t.KolRezultatov; ++i) {
    if (outcome(i).Text.isEmpty()) {
      t.KodOshibki = 8;
      return i;
    }
    if (t.TypTesta == TestType::PsychologicalPoints && i > 1 && outcome(i).Bally <= outcome(i - 1).Bally) {
      t.KodOshibki = 9;
      return i;
    }
  }
  return 0;
}
// CheckContent, and then a test without faults but also without a question is not ready
// either: its run could only end with a grade for nothing.
int Check(OpenTest &t) {
  const int outcome = CheckContent(t);
  if (t.KodOshibki == 0 && t.KolVoprosov < 1) t.KodOshibki = kNoQuestion;
  return outcome;
}
}  // namespace

namespace ProverkaTestaM {

QString OshibkaText(int code) {
  if (code < 1 || code > kNoQuestion) return QString();
  const bool english = Shell().NmJazik != 0;
  const FaultText &f = kTexts[code - 1];
  QString text = QString::fromUtf16(english ? f.en : f.ru);
  if (code > 7) return text;
  return (english ? QStringLiteral("In the question №") : QStringLiteral("В вопросе №")) +
         QString::number(TheTest().NomerVoprosa) + text;
}

void ShowOshibka(int code) { MsgBox::Show(OshibkaText(code), 1); }

void ProverkaTesta(int mode) {
  OpenTest &t = TheTest();
  const int outcome = Check(t);
  const int code = t.KodOshibki;
  if (mode != 1 && mode != 2) return;
  ModelScreens &ui = Port<ModelScreens>::Get();
  if (code == 0) {
    if (mode == 1) MsgBox::Show(Shell().NmJazik != 0 ? QStringLiteral("Test is ready.") : QStringLiteral("Тест готов."), 1);
    return;
  }
  if (code == 8 || code == 9) {
    if (mode == 2) ui.NewTest(1);
    ShowOshibka(code);
    Shell().FormMode = outcome;
    ui.OpenOutcomeEditor();
    return;
  }
  if (mode == 1) ui.SelectEditQuestion();
  else ui.NewTest(2);
  ui.Yield();
  ShowOshibka(code);
}

}  // namespace ProverkaTestaM
