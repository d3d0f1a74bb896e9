// The skin pictures: written with their names and sizes, recorded in "ChangeFile.dat",
// checked at every start, written anew when one is missing or the record changed, and the
// instructions with Repeat and Close when the folder cannot be written.
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/LanguageTexts.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/SkinArt.h"
#include "controls/usrKnopka.h"
#include "engine/ParametryTestaM.h"
#include "engine/ShowTextM.h"
#include "engine/ShowZastavkaM.h"
#include "platform/AppTimer.h"
#include "platform/AtomicFile.h"
#include "platform/Canvas.h"
#include "results/PoiskOtvetaUchenikaM.h"
#include "shell/NewJazykM.h"
#include "shell/ProverkaKnopokM.h"
#include "shell/SkinImages.h"
#include "shell/frmNewKnopki.h"

namespace {
struct SkinFolder {
  TempFolder temp;
  QString folder;
  SkinFolder() {
    folder = temp.Path() + QStringLiteral("Help/Style/");
    QDir().mkpath(folder);
    Shell().StylePath = folder;
  }
  // Runs the start-up check; `during` sees the generation window after its timer ran.
  // Returns whether the window was shown.
  bool Check(const std::function<void(frmNewKnopki &)> &during = {}) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *win = qobject_cast<frmNewKnopki *>(w); win && win->isVisible()) {
          shown = true;
          AppTimer::FireByName(QStringLiteral("frmNewKnopki.tmrStart"));
          if (during) during(*win);
        }
    });
    ProverkaKnopokM::ProverkaKnopok();
    QApplication::processEvents();
    return shown;
  }
  QStringList Pngs() const { return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name); }
};

void Click(usrKnopka *k) {
  QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(40, 15));
  AppTimer::FireByName(QStringLiteral("tmrKnopka"));
}
}  // namespace

TEST(SkinPictures, FirstStartWritesTheFiftyFourPicturesAndTheRecord) {
  SkinFolder s;
  EXPECT_TRUE(s.Check());
  const QStringList names = SkinImages::Names();
  ASSERT_EQ(names.size(), 54);
  EXPECT_EQ(names[16], QStringLiteral("Ru_PrinatOtvet1.png"));
  EXPECT_EQ(names[35], QStringLiteral("En_PrinatOtvet1.png"));
  QStringList sorted = names;
  sorted.sort();
  EXPECT_EQ(s.Pngs(), sorted);
  const QList<QSize> fixedSizes = {{58, 33}, {58, 33}, {51, 42}, {320, 221}, {320, 221}, {194, 68},  {194, 46},  {561, 150},
                                   {64, 80}, {64, 80}, {64, 80}, {285, 315}, {51, 28},   {290, 401}, {282, 406}, {281, 395}};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(QImageReader(s.folder + names[i]).size(), fixedSizes[i]) << names[i].toStdString();
  const QFont font = SkinFont::Serif(29, true);
  for (int i = 0; i < SkinImages::kButtons; ++i) {
    const SkinImages::PageButton &b = SkinImages::Buttons()[i];
    const QString en = QString::fromUtf16(b.en);
    const QSize size = QImageReader(s.folder + names[35 + i]).size();
    EXPECT_EQ(size.height(), 42);
    if (!b.grows) {
      EXPECT_EQ(size.width(), b.enWidth) << en.toStdString();
      continue;
    }
    // The caption and 8 px either side (and a pixel or two to place it), and never
    // narrower than the page's box.
    const double fit = Canvas::TextWidthF(en, font) + 16;
    EXPECT_GE(size.width(), std::max<double>(b.enWidth, fit)) << en.toStdString();
    EXPECT_LE(size.width(), std::max<double>(b.enWidth, fit + 3)) << en.toStdString();
  }
  const QByteArray record = ReadBytes(SkinCacheFile::Path(s.folder));
  EXPECT_TRUE(record.startsWith("[Proverka]\r\n"));
  EXPECT_TRUE(record.endsWith("\r\n\r\n"));
  EXPECT_EQ(record.count("\r\n"), 58);
  EXPECT_FALSE(QFileInfo::exists(s.folder + QStringLiteral("0.bmp")));
  // The next start finds everything in order and writes nothing.
  EXPECT_FALSE(s.Check());
}

TEST(SkinPictures, AMissingPictureOrAChangedRecordRegeneratesAtTheNextStart) {
  SkinFolder s;
  ASSERT_TRUE(s.Check());
  const QString record = SkinCacheFile::Path(s.folder);
  const QByteArray good = ReadBytes(record);
  QFile::remove(s.folder + QStringLiteral("En_Sbros1.png"));
  EXPECT_TRUE(s.Check());
  EXPECT_TRUE(QFileInfo::exists(s.folder + QStringLiteral("En_Sbros1.png")));
  EXPECT_FALSE(s.Check());

  // A picture saved again, a changed scrambled line, a changed checksum, a record cut
  // short or a first line in another case: all regenerate.
  const QByteArray now = ReadBytes(record);
  QList<QByteArray> variants;
  QByteArray line = now;
  const int third = line.indexOf("\r\n", line.indexOf("\r\n") + 2) + 2;
  line[third + 3] = static_cast<char>(line[third + 3] == 'A' ? 'B' : 'A');
  variants << line;
  QByteArray sum = now;
  const int last = sum.lastIndexOf("\r\n", sum.size() - 3);
  sum.insert(last - 1, '7');
  variants << sum << now.left(now.size() / 2) << QByteArray(now).replace("[Proverka]", "[proverka]");
  for (const QByteArray &v : variants) {
    ASSERT_TRUE(WriteBytes(record, v));
    EXPECT_TRUE(s.Check());
    EXPECT_TRUE(SkinCacheFile::Matches(s.folder));
  }
  QTest::qWait(5);
  ASSERT_TRUE(WriteBytes(s.folder + QStringLiteral("topbar.png"), ReadBytes(s.folder + QStringLiteral("topbar.png"))));
  EXPECT_FALSE(SkinCacheFile::Matches(s.folder));
  EXPECT_TRUE(s.Check());
}

TEST(SkinPictures, AFolderThatCannotBeWrittenShowsTheInstructionsAndTheStartGoesOn) {
  SkinFolder s;
  Shell().NmJazik = 0;
  bool instructions = false;
  AtomicFile::InjectFault(AtomicFile::Step::Open, EACCES);
  EXPECT_TRUE(s.Check([&](frmNewKnopki &w) {
    instructions = w.Failed() && w.Povtor()->isVisible() && w.CloseButton()->isVisible();
    EXPECT_EQ(w.Povtor()->Caption(), QStringLiteral("Повторить"));
    EXPECT_EQ(w.CloseButton()->Caption(), QStringLiteral("Закрыть"));
    // The close box ends the window without the pictures; the start goes on.
    QTest::mouseClick(w.CloseBox(), Qt::LeftButton, {}, QPoint(5, 5));
  }));
  AtomicFile::ClearFault();
  EXPECT_TRUE(instructions);
  EXPECT_FALSE(QFileInfo::exists(SkinCacheFile::Path(s.folder)));

  // Repeat once the folder can be written: everything is written and the window closes.
  AtomicFile::InjectFault(AtomicFile::Step::Open, EACCES);
  bool closed = false;
  EXPECT_TRUE(s.Check([&](frmNewKnopki &w) {
    AtomicFile::ClearFault();
    Click(w.Povtor());
    EXPECT_FALSE(w.Povtor()->isVisible());
    AppTimer::FireByName(QStringLiteral("frmNewKnopki.tmrStart"));
    closed = !w.isVisible();
  }));
  EXPECT_TRUE(closed);
  EXPECT_EQ(s.Pngs().size(), 54);
  EXPECT_TRUE(SkinCacheFile::Matches(s.folder));
}

TEST(SkinPictures, WideButtonsRepeatTheMiddleTileAndEndWithTheCap) {
  const QImage img = SkinImages::DrawButton(QStringLiteral("Показать все вопросы с ответами"));
  ASSERT_GT(img.width(), 347);
  const QImage &sprite = SkinArt::PageButtonSprite();
  for (int y = 0; y < 42; ++y) {
    EXPECT_EQ(img.pixel(img.width() - 1, y), sprite.pixel(193, y)) << y;
    EXPECT_EQ(img.pixel(0, y), sprite.pixel(0, y)) << y;
  }
  EXPECT_EQ(img.pixel(7, 41), sprite.pixel(8, 41));
  EXPECT_EQ(img.pixel(177, 41), sprite.pixel(8, 41));
  EXPECT_EQ(img.pixel(347, 41), sprite.pixel(8, 41));
}

TEST(SkinPictures, EveryButtonCaptionKeepsItsMarginsClearOfTheEnds) {
  // The caption's pixels are those that differ from the same picture without a caption.
  for (int lang = 0; lang < 2; ++lang)
    for (int i = 0; i < SkinImages::kButtons; ++i) {
      const SkinImages::PageButton &b = SkinImages::Buttons()[i];
      const QString caption = SkinImages::Caption(b, lang);
      SCOPED_TRACE(caption.toStdString());
      const int width = SkinImages::PictureWidth(b, lang);
      const QImage img = SkinImages::DrawButton(caption, width);
      const QImage bare = SkinImages::DrawButton(QString(), width);
      ASSERT_EQ(img.width(), width);
      int first = -1, last = -1;
      for (int x = 0; x < width; ++x)
        for (int y = 0; y < 42; ++y)
          if (img.pixel(x, y) != bare.pixel(x, y)) {
            if (first < 0) first = x;
            last = x;
            break;
          }
      ASSERT_GE(first, 0) << "no caption drawn";
      EXPECT_GE(first, 8);
      EXPECT_LE(last, width - 9);
      // A button whose box follows its picture keeps the caption at its full size.
      if (b.grows) {
        EXPECT_GE(width, Canvas::TextWidthF(caption, SkinArt::PageButtonFont()) + 16);
      }
    }
}

TEST(SkinPictures, EveryPageButtonPictureFillsItsBoxOnThePages) {
  // A picture narrower than its box leaves a white gap, a wider one loses its right cap.
  static const QRegularExpression rule(
      QStringLiteral("\\{background-image:url\\([^)]*(Ru|En)_(\\w+)1\\.png\\); padding:0px; width:(\\d+)px; height:\\d+px;( "
                     "border:solid 3px white;)?"));
  for (int lang = 0; lang < 2; ++lang) {
    NewJazykM::NewJazyk(lang);
    const LanguageTexts &t = Txt();
    QString rules = t.CssNazad + t.CssDalee + t.CssPrinatOtvet + t.CssPodskazka + t.CssSbros;
    ShowZastavkaM::ShowZastavka();
    rules += PageViews::Main().LastHtml();
    for (int page : {PageId::ModeChoice, PageId::Completed}) {
      ShowTextM::ShowText(page, QStringLiteral("x"));
      rules += PageViews::Main().LastHtml();
    }
    ParametryTestaM::ShowParametryTesta();
    rules += PageViews::Main().LastHtml();
    // The teacher's check page of a typed answer.
    clsProvTextOtveta record;
    record.KolVoprosov = 1;
    record.Start();
    Results().RezProvText = {record};
    Results().ProvNomerUchenika = 1;
    Results().ProvNomerOtveta = 1;
    rules += PoiskOtvetaUchenikaM::CheckPageHtml();
    QSet<QString> seen;
    for (auto it = rule.globalMatch(rules); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const int box = m.captured(3).toInt() - (m.captured(4).isEmpty() ? 0 : 6);
      const QString name = m.captured(2);
      seen << name;
      for (int i = 0; i < SkinImages::kButtons; ++i) {
        const SkinImages::PageButton &b = SkinImages::Buttons()[i];
        if (name != QLatin1String(b.name)) continue;
        const QImage img = SkinImages::DrawButton(SkinImages::Caption(b, lang), SkinImages::PictureWidth(b, lang));
        EXPECT_EQ(img.width(), box) << name.toStdString() << " " << lang;
      }
    }
    EXPECT_GE(seen.size(), 14) << "home, mode, completed, start and check pages and the question page's buttons";
    EXPECT_TRUE(seen.contains(QStringLiteral("OtvetVernyj")) && seen.contains(QStringLiteral("OtvetNeVernyj")));
  }
}
