// The noun that goes with a count: the Russian and English rules, and texts whose places
// and counted nouns are filled in one pass.
#include <gtest/gtest.h>
#include <limits>

#include "platform/Plural.h"

TEST(Plural, EachCountTakesItsLanguagesForm) {
  const struct {
    qint64 n;
    const char16_t *russian;
    const char16_t *english;
  } cases[] = {
      {0, u"символов", u"characters"},
      {1, u"символ", u"character"},
      {2, u"символа", u"characters"},
      {4, u"символа", u"characters"},
      {5, u"символов", u"characters"},
      {11, u"символов", u"characters"},
      {12, u"символов", u"characters"},
      {14, u"символов", u"characters"},
      {21, u"символ", u"characters"},
      {22, u"символа", u"characters"},
      {25, u"символов", u"characters"},
      {101, u"символ", u"characters"},
      {111, u"символов", u"characters"},
      {112, u"символов", u"characters"},
      {122, u"символа", u"characters"},
      {39634, u"символа", u"characters"},
      {-1, u"символ", u"character"},
      {-22, u"символа", u"characters"},
      {std::numeric_limits<qint64>::min(), u"символов", u"characters"},
      {std::numeric_limits<qint64>::max(), u"символов", u"characters"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(Plural::Noun(c.n, u"символ|символа|символов"), QString::fromUtf16(c.russian)) << c.n;
    EXPECT_EQ(Plural::Noun(c.n, u"character|characters"), QString::fromUtf16(c.english)) << c.n;
  }
  EXPECT_EQ(Plural::Noun(3, u"слово"), QStringLiteral("слово")) << "a single form is not a set of forms";
}

TEST(Plural, FillPutsValuesInOnceAndFormsAfterTheirCounts) {
  const struct {
    const char16_t *text;
    QStringList values;
    const char16_t *filled;
  } cases[] = {
      {u"%1 {строка|строки|строк} из %2", {QStringLiteral("3"), QStringLiteral("21")}, u"3 строки из 21"},
      {u"уже 32767 {строка|строки|строк}.", {}, u"уже 32767 строк."},
      {u"(%1{row|rows})", {QStringLiteral("1")}, u"(1row)"},
      {u"%2 and %1 {row|rows}", {QStringLiteral("1"), QStringLiteral("x")}, u"x and 1 row"},
      // A value is put in as it stands, never read as a place or a group of forms.
      {u"«%1» и %2", {QStringLiteral("%2 5 {a|b|c}"), QStringLiteral("2")}, u"«%2 5 {a|b|c}» и 2"},
      // No count right before the group, no value for the place, no forms: left as written.
      {u"строк {строка|строки|строк}", {}, u"строк {строка|строки|строк}"},
      {u"5  {строка|строки|строк}", {}, u"5  {строка|строки|строк}"},
      {u"%3 {row|rows}", {QStringLiteral("1")}, u"%3 {row|rows}"},
      {u"5 {строк", {}, u"5 {строк"},
      {u"5 {}", {}, u"5 {}"},
      {u"100%", {QStringLiteral("1")}, u"100%"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Plural::Fill(c.text, c.values), QString::fromUtf16(c.filled)) << QString::fromUtf16(c.text).toStdString();
}
