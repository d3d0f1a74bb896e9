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

// The lines of a file read one after the other; every taker fails at the end.
class LineReader {
 public:
  explicit LineReader(const QByteArray &content) : lines_(TextFile::Lines(content)) {}
  // Skips up to `count` lines; fewer at the end of the file.
  void Skip(int count = 1) { next_ = std::min(next_ + count, lines_.size()); }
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
  // A number line in its form.
  bool NumberLine(int *n) {
    if (next_ >= lines_.size() || !NumberText::IsNumberLine(lines_[next_])) return false;
    return Number(n);
  }
  // A text line without control characters.
  bool PlainText(QString *t) {
    if (next_ >= lines_.size()) return false;
    for (char c : lines_[next_])
      if (static_cast<unsigned char>(c) < 32 && c != '\t') return false;
    return Text(t);
  }
  bool PeekEmpty() const { return next_ < lines_.size() && lines_[next_].trimmed().isEmpty(); }
  qsizetype Left() const { return lines_.size() - next_; }

 private:
  QList<QByteArray> lines_;
  qsizetype next_ = 0;
};

// Lines 2 to 4 + c of both files: an ignored 0, whether comments are shown, the count c
// and the comments. The comments are taken only when the count is sound and all of them
// are there.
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

// What an options file holds, each value in its range and form. A value that a file
// ending early does not reach stays empty, and its setting keeps what it held; the
// comments and the thresholds are taken only whole.
struct OptionValues {
  std::optional<int> showComments;
  std::optional<QStringList> comments;
  std::optional<int> bezOtveta, playWav;
  std::vector<QString> wav;
  std::optional<int> typDialog, noShowKrit;
  std::optional<std::vector<int>> thresholds;
  std::optional<QString> showAll;
  std::optional<int> language, noShowTarelka;
};

// The lines after the header, as far as the file goes; lines after the last value are
// not read. Nothing when a number is not a number or out of its range or a text holds
// control characters.
std::optional<OptionValues> ReadOptions(LineReader &in) {
  OptionValues v;
  bool sound = true;
  // Every taker gives nothing once the file has ended or a value was refused.
  auto more = [&] { return sound && in.Left() > 0; };
  auto number = [&](int low, int high) -> std::optional<int> {
    int n = 0;
    if (!more()) return std::nullopt;
    if (in.NumberLine(&n) && n >= low && n <= high) return n;
    sound = false;
    return std::nullopt;
  };
  // The texts of the settings store written as they were stored: empty reads as 0.
  auto stored = [&](int low, int high) -> std::optional<int> {
    if (more() && in.PeekEmpty()) {
      in.Skip();
      return 0;
    }
    return number(low, high);
  };
  auto text = [&]() -> std::optional<QString> {
    QString t;
    if (!more()) return std::nullopt;
    if (in.PlainText(&t)) return t;
    sound = false;
    return std::nullopt;
  };
  constexpr int kAny = std::numeric_limits<int>::max();
  in.Skip();
  v.showComments = number(0, 1);
  if (const std::optional<int> count = number(0, SettingsKeys::kMaxGrades)) {
    QStringList comments;
    while (comments.size() < *count && more()) comments << text().value_or(QString());
    if (comments.size() == *count) v.comments = comments;
  }
  in.Skip(2);
  v.bezOtveta = number(0, 1);
  v.playWav = stored(0, 2);
  while (v.wav.size() < 5 && more()) v.wav.push_back(text().value_or(QString()));
  v.typDialog = number(-kAny, kAny);
  in.Skip();
  v.noShowKrit = number(0, 1);
  in.Skip();
  if (const std::optional<int> k = number(-1, SettingsKeys::kMaxGrades - 1)) {
    std::vector<int> thresholds;
    while (static_cast<int>(thresholds.size()) <= *k && more()) thresholds.push_back(number(0, 100).value_or(0));
    if (static_cast<int>(thresholds.size()) == *k + 1) v.thresholds = thresholds;
  }
  v.showAll = text();
  v.language = stored(-kAny, kAny);
  v.noShowTarelka = number(0, 1);
  if (!sound) return std::nullopt;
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
  // The whole file is read and checked before anything of it is taken.
  const std::optional<OptionValues> v = ReadOptions(in);
  if (!v) {
    ShowMsgBoxM::ShowMsgBox(QStringLiteral("OptFileDamaged"), path);
    return;
  }
  ModelState &m = Model();
  Take(v->showComments, m.ShowCommentOcenkiDefault);
  if (v->comments) {
    m.KolKommentDefault = static_cast<int>(v->comments->size()) - 1;
    m.KommentOcenokDefault = v->comments->isEmpty() ? QStringList{QString()} : *v->comments;
  }
  Take(v->bezOtveta, m.BezOtveta);
  Take(v->playWav, m.PlayWav);
  for (size_t i = 0; i < m.NameFileWav.size() && i < v->wav.size(); ++i) m.NameFileWav[i] = v->wav[i];
  Take(v->typDialog, Shell().TypDialog);
  Take(v->noShowKrit, m.NoShowKritOcenok);
  if (v->thresholds) {
    m.KolOcenokDefault = static_cast<int>(v->thresholds->size()) - 1;
    m.ProcentOcenokDefault = *v->thresholds;
  }
  if (v->showAll) SettingsKeys::Save(QStringLiteral("FileShowAllTest"), *v->showAll);
  if (v->language) SettingsKeys::Save(QStringLiteral("NmJazik"), QString::number(*v->language == 1 ? 1 : 0));
  if (v->noShowTarelka) {
    m.NoShowTarelka = *v->noShowTarelka;
    SettingsKeys::Save(QStringLiteral("NoShowTarelka"), QString::number(m.NoShowTarelka));
  }
}

}  // namespace SaveOptM
