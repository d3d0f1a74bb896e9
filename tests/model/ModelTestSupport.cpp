// What the tests of the test model share: sample tests of every type, and a comparison
// of everything a test file holds.
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include "app/ShellState.h"
#include "common/RandomSequence.h"
#include "platform/Clock.h"

namespace {
// CountOtvetov holds the index of the last answer, so three answers give 2 and a single one gives
// 0. The kind is 0 for a choice, 1 for an order and 2 for pairs written as "left==right". Answers
// without an entry in `values` keep the number a new clsTest has.
clsTest Question(const QString &text, const QStringList &answers, int kind, const QList<int> &values) {
  clsTest q;
  q.Vopros = text;
  q.CountOtvetov = static_cast<int>(answers.size()) - 1;
  for (int i = 0; i < answers.size(); ++i) q.AddOtvety(i, answers[i]);
  q.PerestanovkaOtvetov = kind;
  for (int i = 0; i < values.size(); ++i) q.AddNomeraOtvetov(i, values[i]);
  return q;
}
}  // namespace

// Most fields get a value unlike their neighbours', so a writer or reader that swaps or drops a
// line is noticed. Questions, grades, outcomes and member files count from 1, and element 0 of
// their lists is a filler.
OpenTest SampleTest(int typ, bool points) {
  OpenTest t;
  t.NamePredmet = QStringLiteral("Физика");
  t.NameTest = QStringLiteral("Свет и тень");
  t.Chasy = 1;
  t.Minuty = 5;
  t.TypTesta = typ;
  t.TypShkoly = 2;
  t.Parol = QStringLiteral("abc");
  t.ParolDostupa = QStringLiteral("дв");
  t.VoprosyNaugad = 1;
  t.ChIndex = 1;
  t.PrinyatPervyjOtvet = 1;
  t.PeresdachaTesta = 1;
  t.ObSaveRez = 1;
  t.BezOcenok = 0;
  t.VyborBileta = 2;
  t.ShowHelp = 1;
  t.NoShowRez = 0;
  t.SostavitelTesta = QStringLiteral("И. Петрова");
  t.KodirovkaTexta = 1;
  if (typ == 2) {
    // Two member files with two questions asked from each give the 4 questions below. Voprosy
    // stays unsized, because the questions belong to the member files.
    t.KWprIzFila = 2;
    t.SbornikKolFiles = 2;
    t.SbornikFiles = {QString(), QStringLiteral("a.brv"), QStringLiteral("b.brv")};
    t.KolVoprosov = 4;
  } else if (typ == 0) {
    // Element 0 is unused, so seven questions need eight elements.
    t.Voprosy.resize(8);
    t.Voprosy[1] = Question(QStringLiteral("Какие цвета <b>тёплые</b>?"),
                            {QStringLiteral("красный"), QStringLiteral("синий"), QStringLiteral("жёлтый")}, 0, {1, 0, 1});
    // One answer is the smallest question, with CountOtvetov 0.
    t.Voprosy[2] = Question(QStringLiteral("Столица Франции"), {QStringLiteral("Париж")}, 0, {1});
    // The empty value list leaves the answer numbers alone: for this kind they hold the pupil's
    // order and not correct marks.
    t.Voprosy[3] = Question(QStringLiteral("По порядку"), {QStringLiteral("один"), QStringLiteral("два")}, 1, {});
    t.Voprosy[4] = Question(QStringLiteral("Пары"), {QStringLiteral("Россия==Москва"), QStringLiteral("Франция==Париж")}, 2, {});
    // The euro sign has to survive the file's character set, and "&amp;" has to come back as
    // typed, not decoded.
    t.Voprosy[5] = Question(QStringLiteral("Знак € и &amp;"), {QStringLiteral("x"), QStringLiteral("y")}, 0, {0, 1});
    // Ten answers fill the indices 0 to 9. Only the last is correct, so losing the tenth value
    // would show.
    t.Voprosy[6] =
        Question(QStringLiteral("Десять ответов"),
                 {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                  QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")},
                 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    t.Voprosy[7] = Question(QStringLiteral("Последний"), {QStringLiteral("да"), QStringLiteral("нет")}, 0, {1, 0});
    t.KolVoprosov = 7;
    // A negative KWpr is a number of tickets: seven tickets over seven questions, one question
    // each.
    t.KWpr = -7;
    // Only questions 2 and 7 have a help, so helps attached to the wrong question are noticed,
    // also at the end of the list.
    t.Voprosy[2].Help = QStringLiteral("Подсказка <i>два</i>");
    t.Voprosy[7].Help = QStringLiteral("Help seven");
    t.Indikator = 1;
    t.KolOcenok = 3;
    t.ProcentOcenok = {0, 40, 60, 80};
    t.PodschetProcentov = 1;
    t.TestSdan = 50;
    t.RegimObuchenia = 2;
    t.ShowCommentOcenki = 1;
    // This is the index of the last comment, so 3 goes with four comments. The second one is empty
    // and must still keep its place.
    t.KolKomment = 3;
    t.KommentOcenok = {QStringLiteral("плохо"), QStringLiteral(""), QStringLiteral("хорошо"), QStringLiteral("отлично")};
    if (points) {
      t.TipOcenok = 2;
      t.ShowBally = 1;
      // Element 0 is a filler. Question 3 is worth 0 points, so a zero between other values is
      // covered too.
      const int bally[] = {0, 5, 12, 0, 3, 7, 1, 9};
      for (int q = 1; q <= 7; ++q) t.Voprosy[q].Bally = bally[q];
    } else {
      t.TipOcenok = 1;
    }
  } else {
    t.Voprosy.resize(3);
    // For type 1 the numbers are points for each answer and include 0 and, in the second question,
    // -1. For type 3 they are other values, 7, 8, 9 and then all zeros.
    t.Voprosy[1] =
        Question(QStringLiteral("Вы любите утро?"), {QStringLiteral("да"), QStringLiteral("нет"), QStringLiteral("иногда")}, 0,
                 typ == 1 ? QList<int>{3, 0, 1} : QList<int>{7, 8, 9});
    t.Voprosy[2] =
        Question(QStringLiteral("Чай или кофе?"), {QStringLiteral("чай"), QStringLiteral("кофе"), QStringLiteral("вода")}, 0,
                 typ == 1 ? QList<int>{2, 2, -1} : QList<int>{0, 0, 0});
    t.Voprosy[1].Help = QStringLiteral("Подумайте");
    t.KolVoprosov = 2;
    t.KolRezultatov = 3;
    t.Rezultaty = {Rezultat(), Rezultat{QStringLiteral("Сова"), 2}, Rezultat{QStringLiteral("Жаворонок"), 4},
                   Rezultat{QStringLiteral("<b>Голубь</b>"), 6}};
    // Type 3 does not use the outcome sums 2, 4 and 6, so they are zeroed to match what a file
    // gives back.
    if (typ == 3)
      for (Rezultat &r : t.Rezultaty) r.Bally = 0;
  }
  return t;
}

// The resize matters for a collection sample, which arrives with KolVoprosov 4 and no question
// elements.
void MakeOpen(const OpenTest &test) {
  TheTest() = test;
  TheTest().ResizeQuestions(test.KolVoprosov);
}

// The type of `e` chooses which fields count, since each type stores different ones. A failed
// ASSERT leaves only this function, and the calling test runs on.
void ExpectSameFileValues(const OpenTest &e, const OpenTest &a) {
  EXPECT_EQ(a.NamePredmet, e.NamePredmet);
  EXPECT_EQ(a.NameTest, e.NameTest);
  EXPECT_EQ(a.Chasy, e.Chasy);
  EXPECT_EQ(a.Minuty, e.Minuty);
  EXPECT_EQ(a.KWpr, e.KWpr);
  EXPECT_EQ(a.TypTesta, e.TypTesta);
  EXPECT_EQ(a.TypShkoly, e.TypShkoly);
  EXPECT_EQ(a.Parol, e.Parol);
  EXPECT_EQ(a.ParolDostupa, e.ParolDostupa);
  EXPECT_EQ(a.VoprosyNaugad, e.VoprosyNaugad);
  EXPECT_EQ(a.PrinyatPervyjOtvet, e.PrinyatPervyjOtvet);
  EXPECT_EQ(a.PeresdachaTesta, e.PeresdachaTesta);
  EXPECT_EQ(a.ObSaveRez, e.ObSaveRez);
  EXPECT_EQ(a.ChIndex, e.ChIndex);
  EXPECT_EQ(a.BezOcenok, e.BezOcenok);
  EXPECT_EQ(a.VyborBileta, e.VyborBileta);
  EXPECT_EQ(a.ShowHelp, e.ShowHelp);
  EXPECT_EQ(a.NoShowRez, e.NoShowRez);
  EXPECT_EQ(a.SostavitelTesta, e.SostavitelTesta);
  EXPECT_EQ(a.KodirovkaTexta, e.KodirovkaTexta);
  const bool psychological = e.TypTesta == 1 || e.TypTesta == 3;
  if (psychological) {
    // The counts must agree before the loop indexes both lists.
    ASSERT_EQ(a.KolRezultatov, e.KolRezultatov);
    for (int i = 1; i <= e.KolRezultatov; ++i) {
      EXPECT_EQ(a.Rezultaty[i].Text, e.Rezultaty[i].Text) << "outcome " << i;
      EXPECT_EQ(a.Rezultaty[i].Bally, e.Rezultaty[i].Bally) << "outcome " << i;
    }
  } else {
    EXPECT_EQ(a.TipOcenok, e.TipOcenok);
    EXPECT_EQ(a.Indikator, e.Indikator);
    EXPECT_EQ(a.KolOcenok, e.KolOcenok);
    // The loop starts at 1, so the filler at index 0 may differ, whereas the comment lists are
    // compared whole because their element 0 is a real comment.
    for (int i = 1; i <= e.KolOcenok; ++i) EXPECT_EQ(a.ProcentOcenok[i], e.ProcentOcenok[i]) << "grade " << i;
    EXPECT_EQ(a.PodschetProcentov, e.PodschetProcentov);
    EXPECT_EQ(a.TestSdan, e.TestSdan);
    EXPECT_EQ(a.ShowCommentOcenki, e.ShowCommentOcenki);
    EXPECT_EQ(a.KolKomment, e.KolKomment);
    EXPECT_EQ(a.KommentOcenok, e.KommentOcenok);
    if (e.TipOcenok == 2) {
      EXPECT_EQ(a.ShowBally, e.ShowBally);
    }
  }
  // A collection ends here: it has no questions of its own to compare.
  if (e.TypTesta == 2) {
    EXPECT_EQ(a.KWprIzFila, e.KWprIzFila);
    EXPECT_EQ(a.SbornikKolFiles, e.SbornikKolFiles);
    EXPECT_EQ(a.SbornikFiles, e.SbornikFiles);
    return;
  }
  EXPECT_EQ(a.RegimObuchenia, e.RegimObuchenia);
  ASSERT_EQ(a.KolVoprosov, e.KolVoprosov);
  for (int q = 1; q <= e.KolVoprosov; ++q) {
    const clsTest &x = e.Voprosy[q], &y = a.Voprosy[q];
    EXPECT_EQ(y.Vopros, x.Vopros) << "question " << q;
    EXPECT_EQ(y.Help, x.Help) << "question " << q;
    EXPECT_EQ(y.CountOtvetov, x.CountOtvetov) << "question " << q;
    EXPECT_EQ(y.PerestanovkaOtvetov, x.PerestanovkaOtvetov) << "question " << q;
    // All ten slots are compared, also those past CountOtvetov, so answers left over from an
    // earlier test are found.
    for (int i = 0; i <= 9; ++i) {
      EXPECT_EQ(y.ListOtvety(i), x.ListOtvety(i)) << "question " << q << " answer " << i;
      EXPECT_EQ(y.ListNomeraOtvetov(i), x.ListNomeraOtvetov(i)) << "question " << q << " answer " << i;
    }
    // Points are compared only for a test graded by points; otherwise the two values may differ
    // without an error.
    if (e.TipOcenok == 2 && !psychological) {
      EXPECT_EQ(y.Bally, x.Bally) << "question " << q;
    }
  }
}

// Answer 0 is the correct one in each question. A count of 0 still leaves the filler element in
// Voprosy.
OpenTest NumberedTest(int count, const QString &title) {
  OpenTest t;
  t.NameTest = title;
  t.KolVoprosov = count;
  t.KolOcenok = 1;
  t.ProcentOcenok = {0, 50};
  t.Voprosy.resize(static_cast<size_t>(count) + 1);
  for (int q = 1; q <= count; ++q) {
    clsTest &v = t.Voprosy[q];
    v.Vopros = QStringLiteral("Q%1").arg(q);
    v.CountOtvetov = 1;
    v.AddOtvety(0, QStringLiteral("right %1").arg(q));
    v.AddOtvety(1, QStringLiteral("wrong %1").arg(q));
    v.AddNomeraOtvetov(0, 1);
  }
  return t;
}

// A key depends on both the state of the generator and the time, so fixing one alone would not
// repeat it.
void FixKey(float seconds) {
  RandomSequence::ResetForTesting();
  Clock::FixForTesting(seconds);
}

void MakeTest(int count, int typTesta) {
  OpenTest &t = TheTest();
  // Assigning a new OpenTest drops what an earlier part of the same test had set, such as tickets
  // or a time limit.
  t = OpenTest();
  t.TypTesta = typTesta;
  t.KolVoprosov = count;
  // The elements must exist before Vopros(n) is used to fill them.
  t.ResizeQuestions(count);
  for (int n = 1; n <= count; ++n) {
    t.Vopros(n).Vopros = QStringLiteral("old %1").arg(n);
    t.Vopros(n).Help = QStringLiteral("help %1").arg(n);
    t.Vopros(n).AddOtvety(0, QStringLiteral("ans %1").arg(n));
  }
}
