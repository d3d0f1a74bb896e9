// One question of the open test: its texts, answers, kind and points, and the pupil's
// answer state during a run.
#include "app/clsTest.h"

namespace {
template <typename A>
bool InRange(const A &a, int i) {
  return i >= 0 && static_cast<size_t>(i) < a.size();
}
}  // namespace

void clsTest::ClearVerOtvety() {
  VerOtvety.fill(0);
  VernyeOtvety = 0;
}

int clsTest::ListVerOtvety(int i) const { return InRange(VerOtvety, i) ? VerOtvety[i] : 0; }

void clsTest::AddVerOtvety(int i) {
  if (InRange(VerOtvety, i)) VerOtvety[i] = 1;
}

void clsTest::AddOtvety(int i, const QString &text) {
  if (InRange(Otvety, i)) Otvety[i] = text;
}

QString clsTest::ListOtvety(int i) const { return InRange(Otvety, i) ? Otvety[i] : QString(); }

void clsTest::AddIndexOtvetov(int i, int value) {
  if (InRange(IndexOtvetov, i)) IndexOtvetov[i] = value;
}

int clsTest::ListIndexOtvetov(int i) const { return InRange(IndexOtvetov, i) ? IndexOtvetov[i] : 0; }

void clsTest::AddNomeraOtvetov(int i, int value) {
  if (InRange(NomeraOtvetov, i)) NomeraOtvetov[i] = value;
}

int clsTest::ListNomeraOtvetov(int i) const { return InRange(NomeraOtvetov, i) ? NomeraOtvetov[i] : 0; }

void clsTest::AddNomeraDannyhOtvetov(int i, int value) {
  if (InRange(NomeraDannyhOtvetov, i)) NomeraDannyhOtvetov[i] = value;
}

int clsTest::ListNomeraDannyhOtvetov(int i) const {
  return InRange(NomeraDannyhOtvetov, i) ? NomeraDannyhOtvetov[i] : 0;
}

void clsTest::ClearNomeraDannyhOtvetov() { NomeraDannyhOtvetov.fill(0); }

void clsTest::ClearNomeraOtvetov() { NomeraOtvetov.fill(0); }

void clsTest::ClearOtvety() {
  for (QString &t : Otvety) t.clear();
  NomeraOtvetov.fill(0);
  CountOtvetov = 0;
  ObuchenieVoprosPeroyden = 0;
  PerestanovkaOtvetov = 0;
}

void clsIndexOtvetov::AddIndexOtvetov(int i, int value) {
  if (InRange(IndexOtvetov, i)) IndexOtvetov[i] = value;
}

int clsIndexOtvetov::ListIndexOtvetov(int i) const {
  return InRange(IndexOtvetov, i) ? IndexOtvetov[i] : 0;
}
