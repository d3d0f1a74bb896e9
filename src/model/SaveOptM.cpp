// The program options: storing them after the options dialog, the default grade comments
// file "Install/Brivel.ini", and option files that save and load the options, the default
// grade comments and the default grade thresholds.
#include "model/SaveOptM.h"

#include "app/EngineState.h"
#include "app/LinkTargets.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "model/PoiskTochkiM.h"
#include "model/SettingsKeys.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/FileError.h"
#include "platform/NumberText.h"
#include "app/ModalWindows.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"

namespace {
const QByteArray kKommentHeader = QByteArrayLiteral("[brivel4]");
const QByteArray kOptionsHeader = QByteArrayLiteral("[brivel_options]");
constexpr qint64 kFileCap = 1024 * 1024;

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
  if (TextFile::Read(KommentIniPath(), &content, kFileCap) != 0) return;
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
  if (int err = TextFile::Read(path, &content, kFileCap)) {
    ShowMsgBoxM::ShowMsgBox(FileError::ReadKey(err), path);
    return;
  }
  LineReader in(content);
  if (!in.Header(kOptionsHeader)) {
    ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileNoProgram"), path);
    return;
  }

  // Each value is taken as it is read; the reading stops where the file ends or a count
  // cannot be right, and what follows keeps its value.
  ModelState &m = Model();
  if (!ReadComments(in) || !in.Skip(2)) return;
  if (!in.Number(&m.BezOtveta) || !in.Number(&m.PlayWav)) return;
  for (QString &wav : m.NameFileWav)
    if (!in.Text(&wav)) return;
  if (!in.Number(&Shell().TypDialog) || !in.Skip() || !in.Number(&m.NoShowKritOcenok) || !in.Skip()) return;
  int k = 0;
  if (!in.Number(&k) || k < -1 || k >= SettingsKeys::kMaxGrades || in.Left() < k + 1) return;
  m.KolOcenokDefault = k;
  m.ProcentOcenokDefault.assign(static_cast<size_t>(k + 1), 0);
  for (int i = 0; i <= k; ++i) in.Number(&m.ProcentOcenokDefault[static_cast<size_t>(i)]);

  QString showAll;
  if (!in.Text(&showAll)) return;
  SettingsKeys::Save(QStringLiteral("FileShowAllTest"), showAll);
  int language = 0;
  if (!in.Number(&language)) return;
  SettingsKeys::Save(QStringLiteral("NmJazik"), QString::number(language == 1 ? 1 : 0));
  if (!in.Number(&m.NoShowTarelka)) return;
  SettingsKeys::Save(QStringLiteral("NoShowTarelka"), QString::number(m.NoShowTarelka));
}

}  // namespace SaveOptM
