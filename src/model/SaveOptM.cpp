// The program options: storing them after the options dialog, the default grade comments
// file "Install/Brivel.ini", and option files that save and load the options, the default
// grade comments and the default grade thresholds.
#include "model/SaveOptM.h"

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

// A line of text as one line of the file: a line break inside it would split the value.
QString OneLine(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
  text.replace(u'\r', QStringLiteral("<br>"));
  text.replace(u'\n', QStringLiteral("<br>"));
  return text;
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
  // A text that the settings store held as a number: empty for a number never stored,
  // which reads as 0.
  std::optional<int> StoredNumber(int low, int high) {
    const QByteArray *line = Take();
    if (!line) return std::nullopt;
    if (line->trimmed().isEmpty()) return Within(0, low, high);
    if (!NumberText::IsNumberLine(*line)) return std::nullopt;
    return Within(NumberText::LeadingInt(*line), low, high);
  }
  std::optional<QString> TextLine() {
    const QByteArray *line = Take();
    if (!line) return std::nullopt;
    return Cp1251::Decode(*line);
  }
  // A path that the program opens: a control character makes it no path.
  std::optional<QString> PathLine() {
    const QByteArray *line = Take();
    if (!line) return std::nullopt;
    for (char c : *line)
      if (static_cast<unsigned char>(c) < 32 || c == 127) return std::nullopt;
    return Cp1251::Decode(*line);
  }

  // What a line holds, as a layout gives it.
  enum class Form { Empty, Number, NumberOrEmpty, Any };
  // Moves to the first line from which on the lines have the forms of `layout`; to the end
  // when there is none.
  void SkipToLayout(std::initializer_list<Form> layout) {
    auto fits = [&](const QByteArray &line, Form form) {
      const bool empty = line.trimmed().isEmpty();
      switch (form) {
        case Form::Empty: return empty;
        case Form::Number: return NumberText::IsNumberLine(line);
        case Form::NumberOrEmpty: return empty || NumberText::IsNumberLine(line);
        case Form::Any: return true;
      }
      return false;
    };
    const qsizetype length = static_cast<qsizetype>(layout.size());
    for (qsizetype i = next_; i + length <= lines_.size(); ++i) {
      qsizetype j = 0;
      for (Form form : layout) {
        if (!fits(lines_[i + j], form)) break;
        ++j;
      }
      if (j == length) {
        next_ = i;
        return;
      }
    }
    next_ = lines_.size();
  }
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

// The comments after their count: as many as it gives, fewer when the file ends first;
// nothing when none is left. A count that is no count leaves the comments as they were,
// and they are taken to end where the lines that follow them begin: two empty lines,
// BezOtveta, the sound mode, the five sounds, TypDialog, an empty line, NoShowKritOcenok,
// an empty line and the threshold count.
std::optional<QStringList> ReadCommentBlock(LineReader &in) {
  if (in.Left() == 0) return std::nullopt;
  const std::optional<int> count = in.NumberIn(0, SettingsKeys::kMaxGrades);
  if (!count) {
    using F = LineReader::Form;
    in.SkipToLayout({F::Empty, F::Empty, F::Number, F::NumberOrEmpty, F::Any, F::Any, F::Any, F::Any, F::Any, F::Number, F::Empty,
                     F::Number, F::Empty, F::Number});
    return std::nullopt;
  }
  QStringList comments;
  while (comments.size() < *count && in.Left() > 0) comments << *in.TextLine();
  if (comments.isEmpty() && *count > 0) return std::nullopt;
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
  v.showAll = in.TextLine();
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

void WriteComments(LineWriter &out) {
  const ModelState &m = Model();
  out.Number(0);
  out.Number(m.ShowCommentOcenkiDefault);
  const int count = std::max(0, std::min<int>(m.KolKommentDefault + 1, m.KommentOcenokDefault.size()));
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
  out.Number(m.BezOtveta);
  out.Text(OneLine(SettingsKeys::Get(QStringLiteral("PlayWav"))));
  for (const QString &wav : m.NameFileWav) out.Text(OneLine(wav));
  out.Number(Shell().TypDialog);
  out.Text(QString());
  out.Number(m.NoShowKritOcenok);
  out.Text(QString());
  const int k = std::min<int>(m.KolOcenokDefault, static_cast<int>(m.ProcentOcenokDefault.size()) - 1);
  out.Number(k);
  for (int i = 0; i <= k; ++i) out.Number(m.ProcentOcenokDefault[static_cast<size_t>(i)]);
  out.Text(OneLine(SettingsKeys::Get(QStringLiteral("FileShowAllTest"))));
  out.Text(OneLine(SettingsKeys::Get(QStringLiteral("NmJazik"))));
  out.Number(m.NoShowTarelka);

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
