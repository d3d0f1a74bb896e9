// The one table of every key of the per-user settings store: its value form, the global
// that holds it, how start-up reads it with its range check, and who writes it.
#pragma once
#include <QString>
#include <vector>

namespace SettingsKeys {

// How a stored value is written and read back.
enum class Form {
  Number,        // decimal text without blanks
  SignedNumber,  // decimal text with a blank in place of a non-negative sign
  Text,          // the text as it stands
};

// What start-up does with the value read.
enum class Rule {
  Taken,          // the number as read
  Range,          // an absent value or a number outside low to high gives `outside`
  RangeOrKeep,    // a number within low to high is taken; otherwise the global keeps its value
  ExactlyOne,     // exactly "1" sets 1; anything else keeps the global
  NotZero,        // 1, then 0 when the value reads as the number 0 (also when absent)
  Text,           // the text as read
  TextOrAppPath,  // the text; empty gives AppPath
  NonEmptyText,   // a non-empty text is taken
  NotRead,        // start-up does not read it here
};

// Who writes the key.
enum class Writer {
  Defaults,  // the parameters of a confirmed test become the new-test defaults
  Options,   // the options dialog
  Shutdown,  // the end of the program
  Other,     // a dialog or program of its own (language switch, search, results viewer, installer)
};

struct Key {
  QString name;
  Form form;
  Rule rule;
  int low;
  int high;
  int outside;
  // When start-up reads it: 0 the first phase, 6, 7, 9 or 13 the step of MainM.Main,
  // -1 never.
  int step;
  Writer writer;
  int *(*number)();      // the global of a number key
  QString *(*text)();    // the global of a text key
  QString (*written)();  // the value written when it is not the global's
};

// Every key, in the order of the table; the writers write their keys in this order.
const std::vector<Key> &Table();
// The key of that name, or null.
const Key *Find(const QString &name);

// The stored text of a key, empty when it was never written.
QString Get(const QString &name);
void Save(const QString &name, const QString &value);
// A stored number: leading blanks skipped, up to the first character that cannot continue
// it, empty or non-numeric text 0, a fraction rounded half to even.
int ReadNumber(const QString &text);

// Reads `key` into its global by its rule; true when the global took the value.
bool Read(const Key &key);
// Reads every key of that start-up step, in table order.
void ReadStep(int step);
// Writes the global of `key` (or its written value) in the key's form.
void Store(const Key &key);
// Writes every key of that writer, in table order.
void StoreAll(Writer writer);

// The default grade thresholds: "ProcentOcenok" when "INI" holds "[brivel4]" and it has
// at least two 3-character fields that do not all hold 0; otherwise the built-in table of
// five grades 0, 30, 50, 70 and 90.
void ReadGradeThresholds();
// The "ProcentOcenok" text of the default thresholds 1 to KolOcenokDefault, each
// right-aligned in 3 characters.
QString GradeThresholdsText();

// A grade table holds 1 to 26 grades.
constexpr int kMaxGrades = 26;
}
