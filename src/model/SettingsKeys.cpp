// The one table of every key of the per-user settings store: its value form, the global
// that holds it, how start-up reads it with its range check, and who writes it.
#include "model/SettingsKeys.h"

#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "platform/NumberText.h"
#include "platform/SettingsStore.h"

namespace SettingsKeys {

namespace {
using F = Form;
using R = Rule;
using W = Writer;

Key N(const char16_t *name, Rule rule, int step, Writer writer, int *(*global)(), int low = 0, int high = 0, int outside = 0,
      Form form = F::Number) {
  return Key{QString::fromUtf16(name), form, rule, low, high, outside, step, writer, global, nullptr, nullptr};
}
Key T(const char16_t *name, Rule rule, int step, Writer writer, QString *(*global)(), QString (*written)() = nullptr) {
  return Key{QString::fromUtf16(name), F::Text, rule, 0, 0, 0, step, writer, nullptr, global, written};
}

ModelState &M() { return Model(); }

std::vector<Key> BuildTable() {
  return {
      T(u"INI", R::NotRead, -1, W::Defaults, nullptr, [] { return QStringLiteral("[brivel4]"); }),
      T(u"ProcentOcenok", R::NotRead, -1, W::Defaults, nullptr, [] { return GradeThresholdsText(); }),
      N(u"BezOcenok", R::Taken, 7, W::Defaults, [] { return &M().BezOcenokDefault; }),
      N(u"RegimObuchenia", R::Taken, 7, W::Defaults, [] { return &M().RegimObucheniaDefault; }),
      N(u"VoprosyNaugad", R::Taken, 7, W::Defaults, [] { return &M().VoprosyNaugadDefault; }),
      N(u"PrinyatPervyjOtvet", R::Taken, 7, W::Defaults, [] { return &M().PrinyatPervyjOtvetDefault; }),
      N(u"TestSdan", R::Taken, 7, W::Defaults, [] { return &M().TestSdanDefault; }),
      N(u"ShowCommentOcenki", R::Taken, 7, W::Defaults, [] { return &M().ShowCommentOcenkiDefault; }),
      N(u"TipOcenok", R::Taken, 7, W::Defaults, [] { return &M().TipOcenokDefault; }),
      N(u"Indikator", R::Taken, 7, W::Defaults, [] { return &M().IndikatorDefault; }),
      N(
          u"KodirovkaTexta", R::RangeOrKeep, 7, W::Defaults, [] { return &M().KodirovkaTextaDefault; }, 0, 2),
      N(u"PodschetProcentov", R::Taken, 7, W::Defaults, [] { return &M().PodschetProcentovDefault; }),
      N(u"xChasy", R::Taken, 7, W::Defaults, [] { return &M().ChasyDefault; }),
      N(u"xMinuty", R::Taken, 7, W::Defaults, [] { return &M().MinutyDefault; }),
      N(
          u"TypShkolyINI", R::Range, 7, W::Defaults, [] { return &M().TypShkolyDefault; }, 0, 5, 3),
      N(u"VyborBileta", R::Taken, 7, W::Defaults, [] { return &M().VyborBiletaDefault; }),
      N(u"ShowHelp", R::Taken, 7, W::Defaults, [] { return &M().ShowHelpDefault; }),
      N(u"NoShowRez", R::Taken, 7, W::Defaults, [] { return &M().NoShowRezDefault; }),
      T(u"SostavitelTesta", R::Text, 7, W::Defaults, [] { return &M().SostavitelTestaDefault; }),
      N(u"PlayWav", R::Taken, 6, W::Options, [] { return &M().PlayWav; }),
      T(u"NameFileWav0", R::Text, 6, W::Options, [] { return &M().NameFileWav[0]; }),
      T(u"NameFileWav1", R::Text, 6, W::Options, [] { return &M().NameFileWav[1]; }),
      T(u"NameFileWav2", R::Text, 6, W::Options, [] { return &M().NameFileWav[2]; }),
      T(u"NameFileWav3", R::Text, 6, W::Options, [] { return &M().NameFileWav[3]; }),
      T(u"NameFileWav4", R::Text, 6, W::Options, [] { return &M().NameFileWav[4]; }),
      N(u"TypDialog", R::Taken, 7, W::Options, [] { return &Shell().TypDialog; }),
      N(u"NoShowKritOcenok", R::Taken, 7, W::Options, [] { return &M().NoShowKritOcenok; }),
      N(u"NoShowTarelka", R::Taken, 7, W::Options, [] { return &M().NoShowTarelka; }),
      N(
          u"BezOtveta", R::Taken, 7, W::Options, [] { return &M().BezOtveta; }, 0, 0, 0, F::SignedNumber),
      N(
          u"TypShowFileINI", R::Range, 7, W::Shutdown, [] { return &Shell().TypShowFileINI; }, 0, 1, 0),
      T(u"Dialog", R::TextOrAppPath, 7, W::Shutdown, [] { return &Shell().DialogFolder; }),
      N(u"TypVvodaOtv", R::ExactlyOne, 7, W::Shutdown, [] { return &Engine().TypVvodaOtv; }),
      // Start-up keeps it as the last test; shutdown writes the open test's file.
      T(
          u"NameFileTest", R::NonEmptyText, 9, W::Shutdown, [] { return &M().NameFileTestLast; },
          [] { return TheTest().NameFileTest; }),
      N(
          u"FontSize", R::Range, 13, W::Shutdown, [] { return &Engine().FontSize; }, 0, 4, 0),
      N(u"TypFound0", R::NotZero, 7, W::Other, [] { return &M().TypFound[0]; }),
      N(u"TypFound1", R::NotZero, 7, W::Other, [] { return &M().TypFound[1]; }),
      N(u"TypFound2", R::NotZero, 7, W::Other, [] { return &M().TypFound[2]; }),
      N(
          u"NmJazik", R::Range, 0, W::Other, [] { return &Shell().NmJazik; }, 0, 1, 0),
      T(u"AppPath", R::NotRead, -1, W::Other, nullptr),
      T(u"FileShowAllTest", R::NotRead, -1, W::Other, nullptr),
      T(u"NameShkoly", R::NotRead, -1, W::Other, nullptr),
      T(u"FioUchitelya", R::NotRead, -1, W::Other, nullptr),
  };
}
}  // namespace

const std::vector<Key> &Table() {
  static const std::vector<Key> table = BuildTable();
  return table;
}

const Key *Find(const QString &name) {
  for (const Key &k : Table())
    if (k.name == name) return &k;
  return nullptr;
}

QString Get(const QString &name) { return SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), name); }

void Save(const QString &name, const QString &value) {
  SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), name, value);
}

int ReadNumber(const QString &text) { return NumberText::LeadingInt(text); }

bool Read(const Key &key) {
  if (key.rule == R::NotRead) return false;
  const QString value = Get(key.name);
  if (key.text) {
    QString &global = *key.text();
    switch (key.rule) {
      case R::TextOrAppPath: global = value.isEmpty() ? Shell().AppPath : value; return true;
      case R::NonEmptyText:
        if (value.isEmpty()) return false;
        global = value;
        return true;
      default: global = value; return true;
    }
  }
  if (!key.number) return false;
  int &global = *key.number();
  const int n = ReadNumber(value);
  switch (key.rule) {
    case R::Range: global = value.isEmpty() || n < key.low || n > key.high ? key.outside : n; return true;
    case R::RangeOrKeep:
      if (n < key.low || n > key.high) return false;
      global = n;
      return true;
    case R::ExactlyOne:
      if (value != QLatin1String("1")) return false;
      global = 1;
      return true;
    case R::NotZero: global = n == 0 ? 0 : 1; return true;
    default: global = n; return true;
  }
}

void ReadStep(int step) {
  for (const Key &k : Table())
    if (k.step == step) Read(k);
}

void Store(const Key &key) {
  QString value;
  if (key.written) value = key.written();
  else if (key.text) value = *key.text();
  else if (key.number) value = key.form == F::SignedNumber ? NumberText::Signed(*key.number()) : QString::number(*key.number());
  else return;
  Save(key.name, value);
}

void StoreAll(Writer writer) {
  for (const Key &k : Table())
    if (k.writer == writer) Store(k);
}

void ReadGradeThresholds() {
  ModelState &m = Model();
  int sum = 0;
  if (Get(QStringLiteral("INI")) == QLatin1String("[brivel4]")) {
    const QString text = Get(QStringLiteral("ProcentOcenok"));
    // Thresholds 1 to n give n + 1 grades; fields past the largest table are not read.
    const int n = std::min<int>(text.size() / 3, kMaxGrades - 1);
    if (n > 1) {
      m.KolOcenokDefault = n;
      m.ProcentOcenokDefault.assign(static_cast<size_t>(n) + 1, 0);
      for (int i = 1; i <= n; ++i) {
        const int threshold = ReadNumber(text.mid(3 * i - 3, 3));
        m.ProcentOcenokDefault[static_cast<size_t>(i)] = threshold;
        sum += threshold;
      }
    }
  }
  if (sum == 0) {
    m.KolOcenokDefault = 4;
    m.ProcentOcenokDefault = {0, 30, 50, 70, 90};
  }
}

QString GradeThresholdsText() {
  const ModelState &m = Model();
  QString text;
  for (int i = 1; i <= m.KolOcenokDefault && i < static_cast<int>(m.ProcentOcenokDefault.size()); ++i)
    text += QString::number(m.ProcentOcenokDefault[static_cast<size_t>(i)]).rightJustified(3, u' ', true);
  return text;
}

}  // namespace SettingsKeys
