// The 54 skin pictures that the program writes into its skin folder: 16 fixed pictures
// and 19 captioned page buttons in each language, and the record of what was written.
#include "shell/SkinImages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <sys/stat.h>

#include "controls/SkinArt.h"
#include "platform/AtomicFile.h"
#include "platform/Canvas.h"
#include "platform/Cp1251.h"
#include "platform/NumberText.h"

namespace SkinImages {

const PageButton *Buttons() {
  // The widths come from the pages' style rules, so a picture fills its box whatever the
  // caption measures in the fonts at hand.
  static const PageButton buttons[kButtons] = {
      {"PrinatOtvet", u"Принять ответ", u"Accept the answer", 212, 240},
      {"Dalee", u"Дальше", u"Next", 118, 74},
      {"Nazad", u"Назад", u"Back", 94, 78},
      {"Podskazka", u"Подсказка", u"Help", 155, 76},
      {"OpenTest", u"Открыть тест", u"Open test", 199, 135},
      {"NewTest", u"Создать тест", u"New test", 180, 121},
      {"Fond", u"Фонд помощи детям", u"Children's aid fund", 315, 299},
      {"Ekzamen", u"Экзамен", u"Examination", 129, 173},
      {"Obuchenie", u"Обучение", u"Training", 143, 123},
      {"Izuchenie", u"Изучение", u"Study", 141, 88},
      {"VyborVoprosa", u"Выбор вопроса", u"Select of a question", 0, 0, true},
      {"RezultatTesta", u"Результаты тестирования", u"Results of testing", 352, 227},
      {"SaveRezultat", u"Сохранить результат", u"Save result", 288, 148},
      {"ShowWoprOtv", u"Показать все вопросы с ответами", u"Show all questions with answers", 457, 406},
      {"StartTest", u"Обычный режим", u"Normal mode", 242, 183},
      {"StartTestEge", u"Режим ЕГЭ", u"Mode CSE", 168, 152},
      {"Sbros", u"Сброс", u"Reset", 94, 84},
      {"OtvetVernyj", u"Ответ верный", u"The answer is correct", 205, 274, true},
      {"OtvetNeVernyj", u"Ответ не верный", u"Wrong answer", 242, 191, true},
  };
  return buttons;
}

QString Caption(const PageButton &b, int lang) { return QString::fromUtf16(lang == 0 ? b.ru : b.en); }

int PictureWidth(const PageButton &b, int lang) {
  const int box = lang == 0 ? b.ruWidth : b.enWidth;
  return b.grows ? SkinArt::PageButtonWidth(Caption(b, lang), box) : box;
}

QStringList Names() {
  QStringList names = SkinArt::FixedNames();
  for (const char *prefix : {"Ru_", "En_"})
    for (int i = 0; i < kButtons; ++i)
      names << QLatin1String(prefix) + QLatin1String(Buttons()[i].name) + QStringLiteral("1.png");
  return names;
}

QImage DrawButton(const QString &caption, int width) {
  QFont font = SkinArt::PageButtonFont();
  double left = 0;
  double tw = SkinArt::PageCaptionExtent(caption, font, &left);
  if (width <= 0) width = SkinArt::PageButtonWidth(caption, 0);
  // A box that the pages fix takes a smaller caption that keeps its margins; the pixel
  // to spare places it on whole pixels.
  const int margin = SkinArt::kPageButtonMargin;
  for (int px = font.pixelSize() - 1; tw > width - 2 * margin - 1 && px >= 12; --px) {
    font = SkinFont::Serif(px, true);
    tw = SkinArt::PageCaptionExtent(caption, font, &left);
  }
  const double slack = width - 2 * margin - tw;
  QImage img(width, 42, QImage::Format_RGB32);
  img.fill(Qt::white);
  Canvas c(&img);
  const QImage &sprite = SkinArt::PageButtonSprite();
  c.Copy(sprite, QRect(0, 0, 7, 42), QPoint(0, 0));
  for (int x = 7; x < width; x += 170) c.Copy(sprite, QRect(8, 0, 178, 42), QPoint(x, 0));
  c.Copy(sprite, QRect(186, 0, 8, 42), QPoint(width - 8, 0));
  const int ascentGap = QFontMetrics(SkinArt::PageButtonFont()).ascent() - QFontMetrics(font).ascent();
  // The ink starts between the left margin and the last place that keeps the right one.
  c.Print(static_cast<int>(std::ceil(margin - left + (slack - 1) / 2)), 3 + ascentGap / 2, caption, font, Bgr::kWhite);
  return img;
}

namespace {
bool WritePng(const QString &path, const QImage &img) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!img.save(&buffer, "PNG")) return false;
  return AtomicFile::Write(path, bytes) == 0;
}
}  // namespace

bool WriteAll(const QString &folder, QStringList *written) {
  written->clear();
  for (const QString &name : SkinArt::FixedNames()) {
    if (!WritePng(folder + name, SkinArt::Fixed(name))) return false;
    written->append(name);
  }
  for (int lang = 0; lang < 2; ++lang) {
    const QString prefix = lang == 0 ? QStringLiteral("Ru_") : QStringLiteral("En_");
    for (int i = 0; i < kButtons; ++i) {
      const PageButton &b = Buttons()[i];
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      const QString name = prefix + QLatin1String(b.name) + QStringLiteral("1.png");
      written->append(name);
      if (!WritePng(folder + name, DrawButton(Caption(b, lang), PictureWidth(b, lang)))) {
        written->removeLast();
        return false;
      }
    }
  }
  return true;
}

QString StampOf(const QString &path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return QString();
  // The time in UTC to the nanosecond: the same text for every computer and user, so a
  // shared program folder does not regenerate for each regional setting.
  const QDateTime t = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec, Qt::UTC);
  return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'.' +
         QStringLiteral("%1").arg(static_cast<qlonglong>(st.st_mtim.tv_nsec), 9, 10, QChar(u'0')) + u'Z';
}

}  // namespace SkinImages

namespace SkinCacheFile {
namespace {
constexpr quint32 kSeedConstant = 0x5A17C0DEu;

struct Tables {
  std::array<unsigned char, 256> forward{};
  std::array<unsigned char, 256> inverse{};
};

Tables TablesOf(int number) {
  Tables t;
  std::array<unsigned char, 224> codes{};
  for (int i = 0; i < 224; ++i) codes[static_cast<size_t>(i)] = static_cast<unsigned char>(32 + i);
  std::mt19937 gen(static_cast<quint32>(number) ^ kSeedConstant);
  for (int i = 223; i > 0; --i) {
    const int j = static_cast<int>(gen() % static_cast<quint32>(i + 1));
    std::swap(codes[static_cast<size_t>(i)], codes[static_cast<size_t>(j)]);
  }
  for (int i = 0; i < 256; ++i)
    t.forward[static_cast<size_t>(i)] = t.inverse[static_cast<size_t>(i)] = static_cast<unsigned char>(i);
  for (int i = 0; i < 224; ++i) {
    t.forward[32 + static_cast<size_t>(i)] = codes[static_cast<size_t>(i)];
    t.inverse[codes[static_cast<size_t>(i)]] = static_cast<unsigned char>(32 + i);
  }
  return t;
}

// The checksum weighs each line's codes by a factor that changes from line to line.
quint32 Weigh(quint32 sum, const QByteArray &plain, int line) {
  const quint32 w = static_cast<quint32>(line % 13 + 1);
  for (const char ch : plain) sum += static_cast<unsigned char>(ch) * w;
  return sum;
}
}  // namespace

QString Path(const QString &folder) { return folder + QStringLiteral("ChangeFile.dat"); }

QByteArray Build(const QString &folder, const QStringList &names, int number) {
  const Tables t = TablesOf(number);
  LineWriter w;
  w.Text(QStringLiteral("[Proverka]"));
  w.Text(QString::number(number));
  quint32 sum = 0;
  for (int i = 0; i < names.size(); ++i) {
    const QByteArray plain = Cp1251::Encode(names[i] + SkinImages::StampOf(folder + names[i]));
    sum = Weigh(sum, plain, i);
    QByteArray scrambled = plain;
    for (char &ch : scrambled) ch = static_cast<char>(t.forward[static_cast<unsigned char>(ch)]);
    w.Raw(scrambled);
  }
  w.Text(QString::number(static_cast<qint32>(sum)));
  w.Text(QString());
  return w.Data();
}

bool Write(const QString &folder, const QStringList &names) {
  const int number = static_cast<int>(QRandomGenerator::global()->bounded(1, 1000000));
  return AtomicFile::Write(Path(folder), Build(folder, names, number)) == 0;
}

bool Matches(const QString &folder) {
  QByteArray content;
  if (TextFile::Read(Path(folder), &content, qint64{64} * 1024) != 0) return false;
  const QList<QByteArray> lines = TextFile::Lines(content);
  auto line = [&](int i) { return i < lines.size() ? lines[i] : QByteArray(); };
  if (line(0) != "[Proverka]") return false;
  const int number = NumberText::LeadingInt(line(1));
  const Tables t = TablesOf(number);
  quint32 sum = 0;
  for (int i = 0; i < SkinImages::kCount; ++i) {
    QByteArray plain = line(2 + i);
    for (char &ch : plain) ch = static_cast<char>(t.inverse[static_cast<unsigned char>(ch)]);
    sum = Weigh(sum, plain, i);
    const QString text = Cp1251::Decode(plain);
    const int dot = text.indexOf(u'.');
    if (dot < 0) return false;
    const QString name = text.left(dot + 4);
    const QString stamp = text.mid(dot + 4);
    if (name.contains(u'/') || name.startsWith(u'.')) return false;
    const QString now = SkinImages::StampOf(folder + name);
    if (now.isEmpty() || now != stamp) return false;
  }
  return line(2 + SkinImages::kCount) == QByteArray::number(static_cast<qint32>(sum));
}

}  // namespace SkinCacheFile
