// The open test (its parameters and questions) and the other program-wide state of the
// test model: defaults of new tests and the start-up folders.
#include "app/ModelState.h"

// Manages the question slots of the test in memory, resets and copies its other parameters, and
// holds the one shared state. Vopros falls back to VoprosOutside when its quick check fails.
clsTest &OpenTest::VoprosOutside(int n) {
  if (n < 1 || n > KolVoprosov) {
    static clsTest scratch;
    // Cleared on every call, so nothing written to an invalid question is read back later; all
    // such callers share this one object.
    scratch = clsTest();
    return scratch;
  }
  // Growing may move the array, which invalidates references to questions taken earlier.
  if (static_cast<size_t>(n) >= Voprosy.size()) Voprosy.resize(static_cast<size_t>(n) + 1);
  return Voprosy[static_cast<size_t>(n)];
}

void OpenTest::ResizeQuestions(int count) { Voprosy.resize(static_cast<size_t>(count < 0 ? 0 : count) + 1); }

void OpenTest::EnlargeQuestions(int count) {
  if (count >= 0 && Voprosy.size() <= static_cast<size_t>(count)) ResizeQuestions(count);
}

void OpenTest::ClearGrading() {
  // The member initialisers supply the values, so KolOcenok returns to -1 with an empty
  // ProcentOcenok.
  const OpenTest fresh;
  Indikator = fresh.Indikator;
  KolOcenok = fresh.KolOcenok;
  ProcentOcenok = fresh.ProcentOcenok;
  PodschetProcentov = fresh.PodschetProcentov;
  TestSdan = fresh.TestSdan;
  RegimObuchenia = fresh.RegimObuchenia;
  ShowCommentOcenki = fresh.ShowCommentOcenki;
  KolKomment = fresh.KolKomment;
  KommentOcenok = fresh.KommentOcenok;
  TipOcenok = fresh.TipOcenok;
  ShowBally = fresh.ShowBally;
}

OpenTest OpenTest::WithoutQuestions() {
  // Moving the questions out first leaves an empty vector for the copy below.
  std::vector<clsTest> questions = std::move(Voprosy);
  OpenTest copy = *this;
  Voprosy = std::move(questions);
  return copy;
}

ModelState &Model() {
  static ModelState state;
  return state;
}

OpenTest &TheTest() { return Model().Test; }
