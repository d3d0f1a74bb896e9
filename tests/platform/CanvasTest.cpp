// Fitting a text into a width: the same beginning as shortening it one character at a
// time would give, found with a few measurements however long the text is.
#include <QString>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/Canvas.h"

namespace {
// Characters of 1 to 7 pixels, by their code.
double Width(const QString &text) {
  double w = 0;
  for (QChar c : text) w += 1 + c.unicode() % 7;
  return w;
}

QString ShortenedOneByOne(QString text, double limit) {
  while (!text.isEmpty() && Width(text) > limit) text.chop(1);
  return text;
}
}  // namespace

TEST(Canvas, FittingBeginningIsTheLongestThatFitsAndCostsFewMeasurements) {
  const QString sentence = QStringLiteral("Контрольная работа по алгебре, 7 класс (вариант 2)");
  struct Case {
    QString text;
    double limit;
  };
  QString huge;
  while (huge.size() < 2'000'000) huge += sentence;
  const QList<Case> cases = {
      {QString(), 100},
      {sentence, 1000},
      {sentence, Width(sentence)},
      {sentence, Width(sentence) - 1},
      {sentence, 50},
      {sentence, 0.5},
      {sentence, 0},
      {sentence, -3},
      {huge.left(20'000), 700},
      {huge, 700},
      {huge, 2},
  };
  for (const Case &c : cases) {
    int measured = 0;
    const QString got = Canvas::FittingBeginning(c.text, c.limit, [&](const QString &t) {
      ++measured;
      return Width(t);
    });
    EXPECT_EQ(got, ShortenedOneByOne(c.text.left(5000), c.limit)) << c.text.size() << " in " << c.limit;
    const int bound = 2 + static_cast<int>(std::ceil(std::log2(std::max(c.limit, 1.0) + 1)));
    EXPECT_LE(measured, bound) << c.text.size() << " in " << c.limit;
  }
}
