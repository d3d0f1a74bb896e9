// The answer sheet file (.rzt): the pupil's answer sheet kept in the program folder's
// "Data" folder under the first free ten-digit number, scrambled with a seed of its own.
#include "results/AutoSaveRezM.h"

#include <QDir>
#include <QSet>

#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultsFile.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/NumberText.h"

namespace {
const QByteArray kHeader = QByteArrayLiteral("[brivel_otvety]");
// The limit Read hands to TextFile::Read, 16 MiB.
constexpr qint64 kAnswerSheetCap = 16ll * 1024 * 1024;

// The first name 0000000001.rzt, 0000000002.rzt ... that `folder` does not hold.
QString FirstFreeName(const QString &folder) {
  // Names go in as lower case, so 0000000003.RZT takes number 3 as well; hidden and system files
  // are listed too, since their names are just as occupied.
  QSet<QString> taken;
  const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString &n : names) {
    const QString lower = n.toLower();
    if (lower.endsWith(QStringLiteral(".rzt"))) taken.insert(lower);
  }
  // Gaps are filled: with 0000000001.rzt and 0000000003.rzt present the result is 0000000002.rzt.
  // An empty or absent folder gives number 1.
  for (qint64 k = 1;; ++k) {
    QString name = QStringLiteral("%1.rzt").arg(k, 10, 10, QChar(u'0'));
    if (!taken.contains(name)) return name;
  }
}
}  // namespace

namespace AutoSaveRezM {

TextScrambler MakeScrambleTable(int seed) {
  TextScrambler table;
  // The seed goes in negated. Serialize and Read both build their table here, so one seed gives
  // the same table for writing and for reading.
  table.Build(-static_cast<float>(seed));
  return table;
}

QByteArray ScrambleString(const TextScrambler &table, const QString &text) { return table.Scramble(Cp1251::Encode(text)); }

// The order of lines is the file format, and Read takes them by index: header 0, test name 1,
// pupil 2, seed 3, password 4, sheet 5. A change here needs the same change there.
QByteArray Serialize(const AnswersFileContent &s) {
  const TextScrambler table = MakeScrambleTable(s.Seed);
  // The sheet is one line: its own line breaks would come out as 0 bytes.
  QString sheet = s.Sheet;
  sheet.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  LineWriter w;
  w.Raw(kHeader);
  w.Text(s.NameTest);
  w.Text(s.FIO);
  // The seed stays in plain digits because Read needs it to build the table that unscrambles the
  // next two lines.
  w.Raw(QByteArray::number(s.Seed));
  w.Raw(ScrambleString(table, s.Parol));
  w.Raw(ScrambleString(table, sheet));
  return w.Data();
}

// `sheet` is assigned only at the end, so after any error return the caller's content is as it
// was.
int Read(const QString &path, AnswersFileContent *sheet) {
  QByteArray bytes;
  if (const int err = TextFile::Read(path, &bytes, kAnswerSheetCap)) return err;
  const QList<QByteArray> lines = TextFile::Lines(bytes);
  if (lines.isEmpty() || lines[0] != kHeader) return ResultsFile::kBadHeader;
  AnswersFileContent s;
  // A line the file lacks reads as empty, so a file cut short is still accepted; Complete then
  // tells the caller.
  auto line = [&](int i) { return i < lines.size() ? lines[i] : QByteArray(); };
  s.NameTest = Cp1251::Decode(line(1));
  s.FIO = Cp1251::Decode(line(2));
  s.Seed = NumberText::LeadingInt(line(3));
  if (s.Seed < 1) return ResultsFile::kBadHeader;
  const TextScrambler table = MakeScrambleTable(s.Seed);
  s.Parol = Cp1251::Decode(table.Unscramble(line(4)));
  s.Sheet = Cp1251::Decode(table.Unscramble(line(5)));
  s.Complete = lines.size() >= 6;
  *sheet = s;
  return 0;
}

QString AutoSaveRez(const QString &answerSheet) {
  ResultsState &r = Results();
  const QString folder = Shell().AppPath + QStringLiteral("Data") + Shell().PathSep;
  // The values follow the field order of AnswersFileContent, with a new seed for each file; the
  // password is copied here before the next line empties it.
  AnswersFileContent sheet{r.RezNameTest, r.FIOUchenika, TestFileKey::Draw(), r.RezParol, answerSheet};
  r.RezParol.clear();
  if (Shell().NetworkRun != 0) return folder + FirstFreeName(folder) + u'|' + Cp1251::Decode(Serialize(sheet).chopped(2));
  QDir().mkpath(folder);
  AtomicFile::Write(folder + FirstFreeName(folder), Serialize(sheet));
  return QString();
}

}  // namespace AutoSaveRezM
