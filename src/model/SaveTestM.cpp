// Writes a test to a test file: header, parameters, questions or collection members with
// their scrambled texts, grades or outcomes, help texts and points, one value a line.
#include "model/SaveTestM.h"

#include <QFileInfo>
#include <algorithm>

#include "app/ModelScreens.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "model/TestFileReader.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/FileError.h"
#include "platform/NumberText.h"

namespace {
const clsTest &QuestionOf(const OpenTest &t, int q) {
  static const clsTest empty;
  return q >= 0 && static_cast<size_t>(q) < t.Voprosy.size() ? t.Voprosy[static_cast<size_t>(q)] : empty;
}

template <typename T>
T ItemOf(const std::vector<T> &v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : T();
}

QString ItemOf(const QStringList &v, int i) { return i >= 0 && i < v.size() ? v[i] : QString(); }

// The points of `count` questions, each padded with zeros to the width of the widest;
// a negative value keeps its sign in front of the zeros, so it reads back.
QByteArray PointsText(const OpenTest &t, int count, int *width) {
  int largest = 0;
  qsizetype w = 0;
  for (int q = 1; q <= count; ++q) {
    int b = QuestionOf(t, q).Bally;
    largest = std::max(largest, b);
    if (b < 0) w = std::max(w, QByteArray::number(b).size());
  }
  w = std::max(w, QByteArray::number(largest).size());
  QByteArray text;
  text.reserve(static_cast<qsizetype>(count) * w);
  for (int q = 1; q <= count; ++q) {
    qint64 b = QuestionOf(t, q).Bally;
    if (b < 0) text += '-' + QByteArray::number(-b).rightJustified(w - 1, '0');
    else text += QByteArray::number(b).rightJustified(w, '0');
  }
  *width = static_cast<int>(w);
  return text;
}

// Only the file name after the last separator.
QString FilePart(const QString &path) {
  qsizetype cut = path.lastIndexOf(Shell().PathSep);
  return cut < 0 ? path : path.mid(cut + 1);
}
}  // namespace

namespace SaveTestM {

int MakeScrambleTable() {
  ModelState &m = Model();
  m.SaveKey = TestFileKey::Draw();
  m.SaveTable.Build(static_cast<float>(-m.SaveKey));
  return m.SaveKey;
}

QByteArray ScrambleString(const QString &text) { return Model().SaveTable.Scramble(Cp1251::Encode(text)); }

QByteArray TestFileContent(const OpenTest &t, bool ticketFile) {
  const bool collection = t.TypTesta == TestType::Collection;
  const bool psychological = TestType::IsPsychological(t.TypTesta);
  const int count = collection ? Bounded(static_cast<qint64>(t.KWprIzFila) * t.SbornikKolFiles, 0, TestFileLimits::kMaxQuestions)
                               : t.KolVoprosov;

  LineWriter w;
  // The version line and the points block only where the reader takes the points.
  const bool points = t.StoredGrading() == GradeType::Points;
  w.Text(points ? QStringLiteral("[brivel5]") : QStringLiteral("[brivel4]"));
  w.Text(t.NamePredmet);
  w.Text(t.NameTest);
  w.Number(t.Chasy);
  w.Number(t.Minuty);
  w.Number(count);
  w.Number(t.KWpr);
  w.Number(t.TypTesta);
  w.Number(t.TypShkoly);
  w.Number(MakeScrambleTable());
  const QByteArray access = Cp1251::Encode(t.ParolDostupa);
  w.Raw(Model().SaveTable.Scramble(Cp1251::Encode(t.Parol) + access));
  w.Number(access.size());
  w.Number(t.VoprosyNaugad);

  if (collection) {
    w.Number(t.KWprIzFila);
    w.Number(t.SbornikKolFiles);
    for (int i = 1; i <= t.SbornikKolFiles; ++i) w.Raw(ScrambleString(ItemOf(t.SbornikFiles, i)));
  } else {
    for (int q = 1; q <= t.KolVoprosov; ++q) {
      const clsTest &v = QuestionOf(t, q);
      const int n = std::clamp(v.CountOtvetov, 0, 9);
      w.Raw(ScrambleString(v.Vopros));
      w.Number(n);
      for (int i = 0; i <= n; ++i) w.Raw(ScrambleString(v.ListOtvety(i)));
      w.Number(v.PerestanovkaOtvetov);
      if (v.PerestanovkaOtvetov != KindNumber::Choice) continue;
      for (int i = 0; i <= n; ++i) {
        int value = v.ListNomeraOtvetov(i);
        w.Number(t.TypTesta == TestType::Training && value >= 1 ? 1 : value);
      }
    }
  }

  w.Number(t.PrinyatPervyjOtvet);
  w.Raw("0");
  w.Number(t.PeresdachaTesta);
  w.Number(t.ObSaveRez);

  if (psychological) {
    w.Number(t.KolRezultatov);
    for (int i = 1; i <= t.KolRezultatov; ++i) {
      const Rezultat r = ItemOf(t.Rezultaty, i);
      w.Raw(ScrambleString(r.Text));
      if (t.TypTesta == TestType::PsychologicalPoints) w.Number(r.Bally);
    }
  } else {
    w.Number(t.Indikator);
    w.Number(t.KolOcenok);
    for (int i = 1; i <= t.KolOcenok; ++i) w.Number(ItemOf(t.ProcentOcenok, i));
    w.Number(t.PodschetProcentov);
    w.Number(t.TestSdan);
    w.Number(t.RegimObuchenia);
    w.Number(CommentsShown(t));
    if (CommentsShown(t) == 1) {
      w.Number(t.KolKomment);
      for (int i = 0; i <= t.KolKomment; ++i) w.Raw(ScrambleString(ItemOf(t.KommentOcenok, i)));
    }
  }

  w.Number(t.ChIndex);
  w.Number(t.BezOcenok);
  if (ticketFile) w.Raw("0");
  else w.Number(t.VyborBileta);
  int helps = 0;
  for (int q = 1; q <= t.KolVoprosov; ++q)
    if (!QuestionOf(t, q).Help.isEmpty()) ++helps;
  w.Number(helps);
  for (int q = 1; q <= t.KolVoprosov; ++q) {
    const QString &help = QuestionOf(t, q).Help;
    if (help.isEmpty()) continue;
    w.Raw(' ' + QByteArray::number(q));
    w.Raw(ScrambleString(help));
  }
  w.Number(t.ShowHelp);
  w.Number(t.NoShowRez);
  w.Raw(ScrambleString(t.SostavitelTesta));
  if (!psychological) w.Number(t.TipOcenok);
  w.Number(t.KodirovkaTexta);

  if (points) {
    int width = 1;
    const QByteArray text = PointsText(t, count, &width);
    w.Number(t.ShowBally);
    w.Number(width);
    w.Raw(Model().SaveTable.Scramble(text));
  }
  return w.Data();
}

int WriteTestFile(const QString &path, const QByteArray &content) {
  int error = AtomicFile::Write(path, content);
  if (error != 0) ShowMsgBoxM::ShowMsgBox(FileError::WriteKey(error), path);
  return error;
}

int SaveTest(const QString &path) {
  OpenTest &t = TheTest();
  if (path != t.NameFileTest && QFileInfo::exists(path)) {
    if (ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileEstZam"), path) != 6) return -1;
  }
  int error = WriteTestFile(path, TestFileContent(t));
  if (error != 0) return error;
  Model().TestModified = false;
  t.NameFileTest = path;
  t.TestFolder = path.left(path.lastIndexOf(Shell().PathSep) + 1);
  t.CaptionTest = t.NameTest + QStringLiteral(" - [") + FilePart(path) + QStringLiteral("] - ");
  Port<ModelScreens>::Get().NewWebKod();
  Port<ModelScreens>::Get().ShowCaption(t.CaptionTest);
  return 0;
}

}  // namespace SaveTestM
