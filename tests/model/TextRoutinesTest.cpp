// The small text routines of the test-file commands and the scrambler's known values.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/NoProbelM.h"
#include "model/PoiskTochkiM.h"
#include "model/SaveTestM.h"
#include "platform/Cp1251.h"

// Runs three groups of text helpers against tables of known results. The dot search answers a
// position counted from 1, or 0 when the part after the last slash has no dot; the trimming takes
// blanks off both ends but keeps tabs. The scrambler's bytes depend on the seed given to Build,
// and the last test ties the writer's own table to one built here from the same SaveKey.
TEST(PoiskTochki, FindsTheExtensionDotOfTheFilePartOnly) {
  const struct {
    const char *name;
    int position;
  } cases[] = {
      {"/home/a.b/quiz", 0}, {"test.brv", 5}, {"test.", 5}, {"/x/Physics.old.brv", 15}, {"", 0},
      {"noext", 0},          {"/dir.d/", 0},  {".brv", 1},
  };
  for (const auto &c : cases) EXPECT_EQ(PoiskTochkiM::PoiskTochki(QString::fromLatin1(c.name)), c.position) << c.name;
}

TEST(NoProbel, TrimsOnlyBlanks) {
  const struct {
    const char *in;
    const char *out;
  } cases[] = {{"  two words  ", "two words"}, {"    ", ""}, {"\tlead", "\tlead"}, {"x\t ", "x\t"}, {"", ""}};
  for (const auto &c : cases) EXPECT_EQ(NoProbelM::NoProbel(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(TextScrambler, KnownTablesOfTheTestFile) {
  TextScrambler t;
  t.Build(-1.0f);
  EXPECT_EQ(t.Scramble(QByteArray("Test 1")).toHex(' '), QByteArray("a6 af 5d b9 fd bf"));
  t.Build(-12345.0f);
  // Four Cyrillic letters give four bytes, because the text is turned into one byte per letter
  // before it is scrambled.
  EXPECT_EQ(t.Scramble(Cp1251::Encode(QStringLiteral("Тест"))).toHex(' '), QByteArray("de 2f 49 92"));
  // The writer's operations use the same tables.
  SaveTestM::MakeScrambleTable();
  TextScrambler same;
  same.Build(static_cast<float>(-Model().SaveKey));
  EXPECT_EQ(SaveTestM::ScrambleString(QStringLiteral("Тест")), same.Scramble(Cp1251::Encode(QStringLiteral("Тест"))));
}
