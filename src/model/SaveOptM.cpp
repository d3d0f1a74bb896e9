// The program options: storing them after the options dialog, the default grade comments
// file "Install/Brivel.ini", and option files that save and load the options, the default
// grade comments and the default grade thresholds.
#include "model/SaveOptM.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "app/EngineState.h"
#include "app/LinkTargets.h"
#include "app/ModalWindows.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "model/PoiskTochkiM.h"
#include "model/SettingsKeys.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/FileError.h"
#include "platform/NumberText.h"

namespace {
const QByteArray kKommentHeader = QByteArrayLiteral("[brivel4]");
const QByteArray kOptionsHeader = QByteArrayLiteral("[brivel_options]");
constexpr qint64 kSmallFileCap = qint64{1024} * 1024;

// A line of text as one line of the file that the reader takes: a line break inside it
// would split the value, any other control character would have it refused.
QString OneLine(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
  text.replace(u'\r', QStringLiteral("<br>"));
  text.replace(u'\n', QStringLiteral("<br>"));
  for (QChar &c : text)
    if (c.unicode() < 32 || c.unicode() == 127) c = u' ';
  return text;
}

// Whether a line holds a control character, which no value of an options file has.
bool HasControl(const QByteArray &line) {
  return std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

// A value that the settings store holds as number text, as an options file gives it: as it
// stands when the reader takes it (empty, never stored, included), otherwise the number
// the program reads it as, 0 when that is outside 0 to `high`.
QString StoredNumberLine(const QString &key, int high) {
  QString text = SettingsKeys::Get(key);
  const QByteArray bytes = Cp1251::Encode(text);
  const int n = SettingsKeys::ReadNumber(text);
  const bool inRange = n >= 0 && n <= high;
  if (!HasControl(bytes) && (bytes.trimmed().isEmpty() || (NumberText::IsNumberLine(bytes) && inRange))) return text;
  return QString::number(inRange ? n : 0);
}

// The lines of a file read one after the other; every taker fails at the end, and each
// uses up its line whether it takes the value or not.
class LineReader {
 public:
  explicit LineReader(const QByteArray &content) : lines_(TextFile::Lines(content)) {}
  // Skips up to `count` lines; fewer at the end of the file.
  void Skip(qsizetype count = 1) { next_ = std::min(next_ + count, lines_.size()); }
  bool Number(int *n) {
    if (next_ >= lines_.size()) return false;
    *n = NumberText::LeadingInt(lines_[next_++]);
    return true;
  }
  bool Text(QString *t) {
    if (next_ >= lines_.size()) return false;
    *t = Cp1251::Decode(lines_[next_++]);
    return true;
  }
  bool Header(const QByteArray &header) { return !lines_.isEmpty() && lines_[next_++] == header; }
  qsizetype Left() const { return lines_.size() - next_; }

  // A number line with a value from `low` to `high`.
  std::optional<int> NumberIn(int low, int high) {
    const QByteArray *line = Take();
    if (!line || !NumberText::IsNumberLine(*line)) return std::nullopt;
    return Within(NumberText::LeadingInt(*line), low, high);
  }
  // A text that the settings store held as a number, in the form the store keeps numbers:
  // empty for a number never stored.
  std::optional<QString> StoredNumberText(int low, int high) {
    const QByteArray *line = Take();
    if (!line || HasControl(*line)) return std::nullopt;
    if (line->trimmed().isEmpty()) return QString();
    if (!NumberText::IsNumberLine(*line)) return std::nullopt;
    const std::optional<int> n = Within(NumberText::LeadingInt(*line), low, high);
    if (!n) return std::nullopt;
    return QString::number(*n);
  }
  // The same as a number; one never stored reads as 0.
  std::optional<int> StoredNumber(int low, int high) {
    const std::optional<QString> text = StoredNumberText(low, high);
    if (!text) return std::nullopt;
    return text->isEmpty() ? 0 : text->toInt();
  }
  // The next line as it stands; null at the end.
  const QByteArray *RawLine() { return Take(); }
  // A path that the program opens: a control character makes it no path.
  std::optional<QString> PathLine() {
    const QByteArray *line = Take();
    if (!line || HasControl(*line)) return std::nullopt;
    return Cp1251::Decode(*line);
  }

  // Whether the lines from `at` on are the whole of what follows the comments in an options
  // file, each of the form its place gives: two empty lines, BezOtveta, the sound mode
  // (number text, empty when never stored), five sounds, TypDialog, an empty line,
  // NoShowKritOcenok, an empty line, the threshold count k, k + 1 thresholds, the
  // "FileShowAllTest" and language texts (number text or empty) and NoShowTarelka. A k
  // that is no count ends the layout with itself.
  bool TailAt(qsizetype at) const {
    enum class Form { Empty, Number, NumberOrEmpty, Any };
    using F = Form;
    static constexpr std::array kHead = {F::Empty, F::Empty, F::Number, F::NumberOrEmpty, F::Any,    F::Any,   F::Any,
                                         F::Any,   F::Any,   F::Number, F::Empty,         F::Number, F::Empty, F::Number};
    qsizetype i = at;
    // Whether the next line has that form; each call moves on one line.
    auto fits = [&](Form form) {
      if (i >= lines_.size()) return false;
      const QByteArray &line = lines_[i++];
      const bool empty = line.trimmed().isEmpty();
      switch (form) {
        case F::Empty: return empty;
        case F::Number: return NumberText::IsNumberLine(line);
        case F::NumberOrEmpty: return empty || NumberText::IsNumberLine(line);
        case F::Any: return true;
      }
      return false;
    };
    for (Form form : kHead)
      if (!fits(form)) return false;
    const int k = NumberText::LeadingInt(lines_[i - 1]);
    if (k < -1 || k >= SettingsKeys::kMaxGrades) return true;
    for (int j = 0; j <= k; ++j)
      if (!fits(F::Number)) return false;
    return fits(F::NumberOrEmpty) && fits(F::NumberOrEmpty) && fits(F::Number);
  }
  // The first line from `from` on at which the lines that follow the comments stand whole.
  std::optional<qsizetype> FindTail(qsizetype from) const {
    for (qsizetype i = from; i < lines_.size(); ++i)
      if (TailAt(i)) return i;
    return std::nullopt;
  }
  qsizetype Position() const { return next_; }
  void MoveTo(qsizetype line) { next_ = std::min(line, lines_.size()); }
  // Moves to the last `count` lines, when it stands before them.
  void SkipToLast(qsizetype count) { next_ = std::max(next_, lines_.size() - count); }

 private:
  const QByteArray *Take() { return next_ < lines_.size() ? &lines_[next_++] : nullptr; }
  static std::optional<int> Within(int n, int low, int high) {
    if (n < low || n > high) return std::nullopt;
    return n;
  }

  QList<QByteArray> lines_;
  qsizetype next_ = 0;
};

// Lines 2 to 4 + c of the grade comments file: an ignored 0, whether comments are shown,
// the count c and the comments. The comments are taken only when the count is sound and
// all of them are there.
bool ReadComments(LineReader &in) {
  ModelState &m = Model();
  int show = 0, count = 0;
  in.Skip();
  if (!in.Number(&show)) return false;
  m.ShowCommentOcenkiDefault = show;
  if (!in.Number(&count) || count < 0 || count > SettingsKeys::kMaxGrades || in.Left() < count) return false;
  QStringList comments;
  for (int i = 0; i < count; ++i) {
    QString t;
    in.Text(&t);
    comments << t;
  }
  m.KolKommentDefault = count - 1;
  m.KommentOcenokDefault = count > 0 ? comments : QStringList{QString()};
  return true;
}

// The values of an options file that stand in their lines. A value that the file lacks,
// or that is out of its range or not of its kind, stays empty, and its setting keeps
// what it held.
struct OptionValues {
  std::optional<int> showComments;
  std::optional<QStringList> comments;
  std::optional<int> bezOtveta, playWav;
  std::array<std::optional<QString>, 5> wav;
  std::optional<int> typDialog, noShowKrit;
  std::optional<std::vector<int>> thresholds;
  std::optional<QString> showAll;
  std::optional<int> language, noShowTarelka;
};

// The comments after their count. The count is taken where the lines that follow the
// comments stand whole right after as many lines as it gives; where they stand elsewhere
// the count is wrong, the comments stay as they were and reading goes on there. Where they
// stand nowhere whole (a file cut short, a bad value among them), a count that is a count
// gives as many comments as it says, fewer when the file ends first, and nothing when none
// is left; one that is no count leaves nothing more to read. A control character in any
// comment leaves the comments as they were.
std::optional<QStringList> ReadCommentBlock(LineReader &in) {
  if (in.Left() == 0) return std::nullopt;
  const std::optional<int> count = in.NumberIn(0, SettingsKeys::kMaxGrades);
  const qsizetype first = in.Position();
  if (!count || !in.TailAt(first + *count)) {
    if (const std::optional<qsizetype> tail = in.FindTail(first)) {
      in.MoveTo(*tail);
      return std::nullopt;
    }
    if (!count) {
      in.Skip(in.Left());
      return std::nullopt;
    }
  }
  QStringList comments;
  bool plain = true;
  while (comments.size() < *count && in.Left() > 0) {
    const QByteArray &line = *in.RawLine();
    plain = plain && !HasControl(line);
    comments << Cp1251::Decode(line);
  }
  if (!plain || (comments.isEmpty() && *count > 0)) return std::nullopt;
  return comments;
}

// The grade thresholds 0 to k after their k: the grade set, whole when each of them is a
// number from 0 to 100 (else the set stays as it was), cut where the file ends; nothing
// when none is left. A k that is no count leaves the set as it was, and the file's last
// three lines are taken as the values after it.
std::optional<std::vector<int>> ReadThresholdBlock(LineReader &in) {
  if (in.Left() == 0) return std::nullopt;
  const std::optional<int> k = in.NumberIn(-1, SettingsKeys::kMaxGrades - 1);
  if (!k) {
    in.SkipToLast(3);
    return std::nullopt;
  }
  std::vector<int> thresholds;
  bool sound = true;
  while (static_cast<int>(thresholds.size()) <= *k && in.Left() > 0) {
    const std::optional<int> v = in.NumberIn(0, 100);
    sound = sound && v.has_value();
    thresholds.push_back(v.value_or(0));
  }
  if (!sound || (thresholds.empty() && *k >= 0)) return std::nullopt;
  return thresholds;
}

// The lines after the header, in their order, as far as the file goes; lines after the
// last value are not read.
OptionValues ReadOptions(LineReader &in) {
  constexpr int kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
  OptionValues v;
  in.Skip();
  v.showComments = in.NumberIn(0, 1);
  v.comments = ReadCommentBlock(in);
  in.Skip(2);
  v.bezOtveta = in.NumberIn(0, 1);
  v.playWav = in.StoredNumber(0, 2);
  for (std::optional<QString> &wav : v.wav) wav = in.PathLine();
  v.typDialog = in.NumberIn(kLowest, kHighest);
  in.Skip();
  v.noShowKrit = in.NumberIn(0, 1);
  in.Skip();
  v.thresholds = ReadThresholdBlock(in);
  v.showAll = in.StoredNumberText(0, 1);
  // A language number other than 1 is stored as 0.
  v.language = in.StoredNumber(kLowest, kHighest);
  if (v.language) v.language = *v.language == 1 ? 1 : 0;
  v.noShowTarelka = in.NumberIn(0, 1);
  return v;
}

// A value the file held replaces the setting's.
template <typename T>
void Take(const std::optional<T> &value, T &setting) {
  if (value) setting = *value;
}

// Lines 2 to 4 + c of both files. Values are written as the program takes them and within
// what the readers take: comments are shown only for 1, and no grade table has more
// grades than kMaxGrades to comment on.
void WriteComments(LineWriter &out) {
  const ModelState &m = Model();
  out.Number(0);
  out.Number(m.ShowCommentOcenkiDefault == 1 ? 1 : 0);
  const int count =
      std::clamp<int>(std::min<int>(m.KolKommentDefault + 1, m.KommentOcenokDefault.size()), 0, SettingsKeys::kMaxGrades);
  out.Number(count);
  for (int i = 0; i < count; ++i) out.Text(OneLine(m.KommentOcenokDefault[i]));
}
}  // namespace

namespace SaveOptM {

QString KommentIniPath() { return Shell().AppPath + QStringLiteral("Install") + Shell().PathSep + QStringLiteral("Brivel.ini"); }

void SaveOpt(int choice) {
  ModelState &m = Model();
  const bool changesPage = Engine().TekStranica == 2 && m.BezOtveta != choice;
  m.BezOtveta = choice;
  if (Engine().TekStranica != 999) {
    if (changesPage) Port<LinkTargets>::Get().ShowVopros();
    else Port<ModelScreens>::Get().ShowWeb();
  }
  SettingsKeys::StoreAll(SettingsKeys::Writer::Options);
  if (Shell().NetworkRun == 0) SaveKommentIni();
}

void SaveKommentIni() {
  LineWriter out;
  out.Raw(kKommentHeader);
  WriteComments(out);
  AtomicFile::Write(KommentIniPath(), out.Data());
}

void ReadKommentIni() {
  QByteArray content;
  if (TextFile::Read(KommentIniPath(), &content, kSmallFileCap) != 0) return;
  LineReader in(content);
  if (!in.Header(kKommentHeader)) return;
  ReadComments(in);
}

void SaveOptFile() {
  QString path = Port<ModalWindows>::Get().OpenSaveDialog(1, QString(), QString());
  if (path.isEmpty()) return;
  if (PoiskTochkiM::PoiskTochki(path) == 0) path += QStringLiteral(".opt");

  const ModelState &m = Model();
  LineWriter out;
  out.Raw(kOptionsHeader);
  WriteComments(out);
  out.Text(QString());
  out.Text(QString());
  // Each value as the program takes it, within what the reader takes: the pages tell only
  // 0 from any other number in BezOtveta, NoShowKritOcenok and NoShowTarelka, and
  // thresholds run from 0 to 100.
  out.Number(m.BezOtveta == 0 ? 0 : 1);
  out.Text(StoredNumberLine(QStringLiteral("PlayWav"), 2));
  for (const QString &wav : m.NameFileWav) out.Text(OneLine(wav));
  out.Number(Shell().TypDialog);
  out.Text(QString());
  out.Number(m.NoShowKritOcenok == 0 ? 0 : 1);
  out.Text(QString());
  const int k = std::clamp<int>(std::min<int>(m.KolOcenokDefault, static_cast<int>(m.ProcentOcenokDefault.size()) - 1), -1,
                                SettingsKeys::kMaxGrades - 1);
  out.Number(k);
  for (int i = 0; i <= k; ++i) out.Number(std::clamp(m.ProcentOcenokDefault[static_cast<size_t>(i)], 0, 100));
  out.Text(StoredNumberLine(QStringLiteral("FileShowAllTest"), 1));
  out.Text(StoredNumberLine(QStringLiteral("NmJazik"), 1));
  out.Number(m.NoShowTarelka == 0 ? 0 : 1);

  if (int err = AtomicFile::Write(path, out.Data())) ShowMsgBoxM::ShowMsgBox(FileError::WriteKey(err), path);
}

void OpenOptFile() {
  QString path = Port<ModalWindows>::Get().OpenSaveDialog(0, QString(), QString());
  if (path.isEmpty()) return;
  if (PoiskTochkiM::PoiskTochki(path) == 0) path += QStringLiteral(".opt");

  QByteArray content;
  if (int err = TextFile::Read(path, &content, kSmallFileCap)) {
    ShowMsgBoxM::ShowMsgBox(FileError::ReadKey(err), path);
    return;
  }
  LineReader in(content);
  if (!in.Header(kOptionsHeader)) {
    ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileNoProgram"), path);
    return;
  }
  const OptionValues v = ReadOptions(in);
  ModelState &m = Model();
  Take(v.showComments, m.ShowCommentOcenkiDefault);
  if (v.comments) {
    m.KolKommentDefault = static_cast<int>(v.comments->size()) - 1;
    m.KommentOcenokDefault = v.comments->isEmpty() ? QStringList{QString()} : *v.comments;
  }
  Take(v.bezOtveta, m.BezOtveta);
  Take(v.playWav, m.PlayWav);
  for (size_t i = 0; i < m.NameFileWav.size(); ++i) Take(v.wav[i], m.NameFileWav[i]);
  Take(v.typDialog, Shell().TypDialog);
  Take(v.noShowKrit, m.NoShowKritOcenok);
  if (v.thresholds) {
    m.KolOcenokDefault = static_cast<int>(v.thresholds->size()) - 1;
    m.ProcentOcenokDefault = *v.thresholds;
  }
  if (v.showAll) SettingsKeys::Save(QStringLiteral("FileShowAllTest"), *v.showAll);
  if (v.language) SettingsKeys::Save(QStringLiteral("NmJazik"), QString::number(*v.language));
  if (v.noShowTarelka) {
    m.NoShowTarelka = *v.noShowTarelka;
    SettingsKeys::Save(QStringLiteral("NoShowTarelka"), QString::number(m.NoShowTarelka));
  }
}

}  // namespace SaveOptM
