// Carries the test-wide parameters of the open test over to another test file: the file
// keeps its questions, help texts, points, key and passwords and takes the rest.
#include "model/ReplaceParamsM.h"

#include <QList>
#include <algorithm>

#include "common/TextScrambler.h"
#include "model/SaveTestM.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/NumberText.h"

namespace {
constexpr qint64 kTestFileCap = 64ll * 1024 * 1024;

// The lines of the old file, taken one after the other; every taker fails at the end.
class Lines {
 public:
  explicit Lines(const QByteArray &content) : lines_(TextFile::Lines(content)) {}
  bool Take(QByteArray *line) {
    if (next_ >= lines_.size()) return false;
    *line = lines_[next_++];
    return true;
  }
  bool Number(int *n) {
    QByteArray line;
    if (!Take(&line)) return false;
    *n = NumberText::LeadingInt(line);
    return true;
  }
  bool Skip(qint64 count) {
    if (count < 0) count = 0;
    if (lines_.size() - next_ < count) return false;
    next_ += count;
    return true;
  }

 private:
  QList<QByteArray> lines_;
  qsizetype next_ = 0;
};

class Writer {
 public:
  void Raw(const QByteArray &line) { out_ += line + "\r\n"; }
  void Number(qint64 n) { Raw(NumberText::Signed(n).toLatin1()); }
  void Plain(qint64 n) { Raw(QByteArray::number(n)); }
  QByteArray Done() const { return out_ + "\r\n"; }

 private:
  QByteArray out_;
};

// The question blocks, kept: texts and answers as bytes, the counts, kinds and flags as
// numbers in the signed form.
bool CopyQuestions(Lines &in, Writer &out, int count) {
  for (int q = 0; q < count; ++q) {
    QByteArray text;
    int top = 0, kind = 0;
    if (!in.Take(&text) || !in.Number(&top)) return false;
    out.Raw(text);
    out.Number(top);
    for (int i = 0; i <= top; ++i) {
      QByteArray answer;
      if (!in.Take(&answer)) return false;
      out.Raw(answer);
    }
    if (!in.Number(&kind)) return false;
    out.Number(kind);
    if (kind != 0) continue;
    for (int i = 0; i <= top; ++i) {
      int flag = 0;
      if (!in.Number(&flag)) return false;
      out.Number(flag);
    }
  }
  return true;
}

// The old tail parameters up to the ticket choice, by the file's own counts.
bool SkipOldParameters(Lines &in) {
  int grades = 0, comments = 0, commentCount = 0;
  if (!in.Skip(5) || !in.Number(&grades) || !in.Skip(grades) || !in.Skip(3) || !in.Number(&comments)) return false;
  if (comments == 1 && (!in.Number(&commentCount) || !in.Skip(static_cast<qint64>(commentCount) + 1))) return false;
  return in.Skip(3);
}

template <typename T>
T Item(const std::vector<T> &v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : T();
}
QString Item(const QStringList &v, int i) { return i >= 0 && i < v.size() ? v[i] : QString(); }
}  // namespace

namespace ReplaceParamsM {

Outcome ReplaceParams(const QByteArray &file, const OpenTest &t) {
  Outcome refused;
  Lines in(file);
  Writer out;
  QByteArray line;
  for (int i = 0; i < 3; ++i) {
    if (!in.Take(&line)) return refused;
    out.Raw(line);
  }
  if (!in.Skip(2)) return refused;
  out.Number(t.Chasy);
  out.Number(t.Minuty);

  QList<QByteArray> head;
  for (int i = 0; i < 8; ++i) {
    if (!in.Take(&line)) return refused;
    head << line;
    out.Raw(line);
  }
  const int questions = NumberText::LeadingInt(head[0]);
  if (NumberText::LeadingInt(head[2]) != t.TypTesta) return refused;
  TextScrambler table;
  table.Build(static_cast<float>(-static_cast<double>(NumberText::LeadingInt(head[4]))));
  const QByteArray passwords = table.Unscramble(head[5]);
  const int accessLength = NumberText::LeadingInt(head[6]);
  if (accessLength < 0 || accessLength > passwords.size()) return refused;
  if (passwords.left(passwords.size() - accessLength) != Cp1251::Encode(t.Parol)) return refused;

  if (!CopyQuestions(in, out, questions) || !SkipOldParameters(in)) return refused;

  QList<QByteArray> help;
  int helpCount = 0;
  if (!in.Take(&line)) return refused;
  help << line;
  helpCount = NumberText::LeadingInt(line);
  for (qint64 i = 0; i < 2 * static_cast<qint64>(std::max(helpCount, 0)); ++i) {
    if (!in.Take(&line)) return refused;
    help << line;
  }
  int fileTipOcenok = 0;
  if (!in.Skip(3) || !in.Number(&fileTipOcenok) || !in.Skip(1)) return refused;
  QList<QByteArray> points;
  if (fileTipOcenok == 2) {
    if (!in.Skip(1)) return refused;
    for (int i = 0; i < 2; ++i) {
      if (!in.Take(&line)) return refused;
      points << line;
    }
  }
  // The open test's points per question need the file's own scores, which it lacks.
  if (t.TipOcenok == 2 && fileTipOcenok != 2) return refused;

  auto scrambled = [&table](const QString &text) { return table.Scramble(Cp1251::Encode(text)); };
  out.Number(t.PrinyatPervyjOtvet);
  out.Raw("0");
  out.Number(t.PeresdachaTesta);
  out.Number(t.ObSaveRez);
  out.Number(t.Indikator);
  out.Number(t.KolOcenok);
  for (int i = 1; i <= t.KolOcenok; ++i) out.Number(Item(t.ProcentOcenok, i));
  out.Number(t.PodschetProcentov);
  out.Number(t.TestSdan);
  out.Number(t.RegimObuchenia);
  out.Number(SaveTestM::CommentsShown(t));
  if (SaveTestM::CommentsShown(t) == 1) {
    out.Number(t.KolKomment);
    for (int i = 0; i <= t.KolKomment; ++i) out.Raw(scrambled(Item(t.KommentOcenok, i)));
  }
  out.Number(t.ChIndex);
  out.Number(t.BezOcenok);
  out.Number(t.VyborBileta);
  for (const QByteArray &h : help) out.Raw(h);
  out.Number(t.ShowHelp);
  out.Number(t.NoShowRez);
  out.Raw(scrambled(t.SostavitelTesta));
  out.Plain(t.TipOcenok);
  out.Plain(t.KodirovkaTexta);
  if (t.TipOcenok == 2) {
    out.Plain(t.ShowBally);
    for (const QByteArray &p : points) out.Raw(p);
  }
  return Outcome{kRewritten, out.Done()};
}

int ReplaceParamsInFile(const QString &path) {
  QByteArray content;
  if (TextFile::Read(path, &content, kTestFileCap) != 0) return kRefused;
  const Outcome o = ReplaceParams(content, TheTest());
  if (o.status != kRewritten) return kRefused;
  return AtomicFile::Write(path, o.bytes) == 0 ? kRewritten : kRefused;
}

}  // namespace ReplaceParamsM
