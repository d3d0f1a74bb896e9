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
  bool Skip(int count = 1) {
    if (Left() < count) return false;
    next_ += count;
    return true;
  }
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
  bool RestIsBlank() const {
    for (qsizetype i = next_; i < lines_.size(); ++i)
      if (!lines_[i].trimmed().isEmpty()) return false;
    return true;
  }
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
  if (!in.Skip() || !in.Number(&show)) return false;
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

// What an options file holds, each value in its range and form.
struct OptionValues {
  int showComments = 0;
  QStringList comments;
  int bezOtveta = 0, playWav = 0;
  std::vector<QString> wav;
  int typDialog = 0, noShowKrit = 0;
  std::vector<int> thresholds;
  QString showAll;
  int language = 0;
  int noShowTarelka = 0;
};

// The lines after the header; nothing when a line is missing, a number is not a number
// or out of its range, a text holds control characters, or more follows the last line.
std::optional<OptionValues> ReadOptions(LineReader &in) {
  OptionValues v;
  bool sound = true;
  auto number = [&](int low, int high) {
    int n = 0;
    if (!in.NumberLine(&n) || n < low || n > high) sound = false;
    return n;
  };
  // The texts of the settings store written as they were stored: empty reads as 0.
  auto stored = [&](int low, int high) {
    if (in.Left() > 0 && in.PeekEmpty()) {
      in.Skip();
      return 0;
    }
    return number(low, high);
  };
  auto text = [&] {
    QString t;
    if (!in.PlainText(&t)) sound = false;
    return t;
  };
  constexpr int kAny = std::numeric_limits<int>::max();
  if (!in.Skip()) return std::nullopt;
  v.showComments = number(0, 1);
  const int count = number(0, SettingsKeys::kMaxGrades);
  for (int i = 0; sound && i < count; ++i) v.comments << text();
  if (!sound || !in.Skip(2)) return std::nullopt;
  v.bezOtveta = number(0, 1);
  v.playWav = stored(0, 2);
  for (int i = 0; sound && i < 5; ++i) v.wav.push_back(text());
  v.typDialog = number(-kAny, kAny);
  if (!sound || !in.Skip()) return std::nullopt;
  v.noShowKrit = number(0, 1);
  if (!sound || !in.Skip()) return std::nullopt;
  const int k = number(-1, SettingsKeys::kMaxGrades - 1);
  for (int i = 0; sound && i <= k; ++i) v.thresholds.push_back(number(0, 100));
  v.showAll = text();
  v.language = stored(-kAny, kAny);
  v.noShowTarelka = number(0, 1);
  if (!sound || !in.RestIsBlank()) return std::nullopt;
  return v;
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
  m.ShowCommentOcenkiDefault = v->showComments;
  m.KolKommentDefault = static_cast<int>(v->comments.size()) - 1;
  m.KommentOcenokDefault = v->comments.isEmpty() ? QStringList{QString()} : v->comments;
  m.BezOtveta = v->bezOtveta;
  m.PlayWav = v->playWav;
  for (size_t i = 0; i < m.NameFileWav.size() && i < v->wav.size(); ++i) m.NameFileWav[i] = v->wav[i];
  Shell().TypDialog = v->typDialog;
  m.NoShowKritOcenok = v->noShowKrit;
  m.KolOcenokDefault = static_cast<int>(v->thresholds.size()) - 1;
  m.ProcentOcenokDefault = v->thresholds;
  m.NoShowTarelka = v->noShowTarelka;
  SettingsKeys::Save(QStringLiteral("FileShowAllTest"), v->showAll);
  SettingsKeys::Save(QStringLiteral("NmJazik"), QString::number(v->language == 1 ? 1 : 0));
  SettingsKeys::Save(QStringLiteral("NoShowTarelka"), QString::number(m.NoShowTarelka));
}

}  // namespace SaveOptM
