// Prepares one question for a run: clears the pupil's traces, gives the answers a new
// display order and writes the expected answer of ordering and matching questions.
#include "engine/PerestanovkaOtvetovM.h"

#include <array>
#include <cmath>

#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/QuestionKind.h"
#include "common/RandomSequence.h"
#include "platform/Clock.h"

namespace PerestanovkaOtvetovM {

int TimeNumber() {
  const int s = static_cast<int>(std::floor(Clock::SecondsSinceMidnight())) % 86400;
  return (s / 3600) * 10000 + (s / 60 % 60) * 100 + s % 60;
}

namespace {
void ShuffleColumn(clsTest &q, int n, int offset) {
  std::array<bool, 10> placed{};
  RandomSequence::Reseed(-static_cast<double>(TimeNumber()));
  for (int i = 0; i <= n; ++i) {
    int x;
    do {
      x = RandomSequence::Draw(0, n + 1);
    } while (x < 0 || x > n || placed[static_cast<size_t>(x)]);
    placed[static_cast<size_t>(x)] = true;
    q.AddIndexOtvetov(offset + i, x);
  }
}
}  // namespace

void ShuffleAnswers(int number) {
  clsTest &q = TheTest().Vopros(number);
  q.OtvetDan = 0;
  q.VernyeOtvety = 0;
  q.OtvetUchenika.clear();
  q.ClearNomeraDannyhOtvetov();

  const int n = q.CountOtvetov;
  if (n <= 0 || n > 9) return;
  const QString letters = Txt().BukvyOtvetov;
  if (TakesLetterAnswer(q)) {
    q.TextovyjOtvet.clear();
    q.AlfavitOtveta = letters;
    if (q.PerestanovkaOtvetov == KindNumber::Matching) q.AlfavitOtveta += QStringLiteral("0123456789");
  }
  ShuffleColumn(q, n, 0);

  if (q.PerestanovkaOtvetov == KindNumber::Ordering) {
    for (int k = 0; k <= n; ++k)
      for (int p = 0; p <= n; ++p)
        if (q.ListIndexOtvetov(p) == k) {
          q.TextovyjOtvet += letters[p];
          break;
        }
  } else if (q.PerestanovkaOtvetov == KindNumber::Matching) {
    ShuffleColumn(q, n, 10);
    for (int i = 0; i <= n; ++i) {
      const int a = q.ListIndexOtvetov(i);
      for (int p = 0; p <= n; ++p)
        if (q.ListIndexOtvetov(10 + p) == a) {
          q.TextovyjOtvet += QString::number(i + 1) + letters[p];
          break;
        }
    }
  }
}

}  // namespace PerestanovkaOtvetovM
