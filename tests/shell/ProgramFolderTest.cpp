// What the built program folder ships: every file that the program opens by name, the
// links of its help pages, the sample test, the subject lists and the closing sound.
#include <QDirIterator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "RecordingScreens.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "model/OpenTestM.h"
#include "platform/Cp1251.h"

namespace {
// BRIVEL_APP_DIR must be a string literal, since the slash is joined to it by literal
// concatenation. The result ends in a slash, so callers append relative names that have none of
// their own.
QString App() { return QStringLiteral(BRIVEL_APP_DIR "/"); }

// The shipped help pages: the two indexes and every page under Help.
QStringList HelpPages() {
  // The two indexes lie beside the Help folder, so the walk below would not find them and they are
  // listed by hand. The walk goes into subfolders, which is what brings in the Russian and English
  // pages.
  QStringList pages = {App() + QStringLiteral("Help_Ru.htm"), App() + QStringLiteral("Help_En.htm")};
  QDirIterator it(App() + QStringLiteral("Help"), {QStringLiteral("*.htm")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) pages << it.next();
  return pages;
}

// Returns the attribute values as written, with percent escapes still in place and repeats kept,
// so each caller decodes them itself: "Help/English/Program%20settings.htm" comes back with its
// %20.
QStringList PageLinks(const QString &html) {
  // A value has to be quoted and not empty, and it ends at the first quote of either kind. An
  // unquoted link is not seen at all, so the cases below would not check it.
  static const QRegularExpression re(QStringLiteral("(?:href|src)\\s*=\\s*[\"']([^\"']+)[\"']"),
                                     QRegularExpression::CaseInsensitiveOption);
  QStringList out;
  for (auto it = re.globalMatch(html); it.hasNext();) out << it.next().captured(1);
  return out;
}
}  // namespace

TEST(ProgramFolder, HoldsEveryFileTheProgramOpensByName) {
  // Each name must match the shipped file exactly, letter case included where the file system
  // tells case apart. The page on screen scale is expected in Russian only.
  const QStringList files = {QStringLiteral("Help_Ru.htm"),
                             QStringLiteral("Help_En.htm"),
                             QStringLiteral("Help/Russian/Program settings.htm"),
                             QStringLiteral("Help/English/Program settings.htm"),
                             QStringLiteral("Help/Russian/Установка масштаба экрана.htm"),
                             QStringLiteral("Help/Russian/Create training test.htm"),
                             QStringLiteral("Help/English/Create training test.htm"),
                             QStringLiteral("Help/Russian/Create a psychological test (a set points).htm"),
                             QStringLiteral("Help/English/Create a psychological test (a set points).htm"),
                             QStringLiteral("Help/Russian/Create a psychological test (a set letters).htm"),
                             QStringLiteral("Help/English/Create a psychological test (a set letters).htm"),
                             QStringLiteral("Help/Russian/Create a collection of educational questions.htm"),
                             QStringLiteral("Help/English/Create a collection of educational questions.htm"),
                             QStringLiteral("Help/konec.mp3"),
                             QStringLiteral("Install/Brivel.ini"),
                             QStringLiteral("Predmety.txt"),
                             QStringLiteral("Subject.txt"),
                             QStringLiteral("Test.brv")};
  for (const QString &f : files) EXPECT_TRUE(QFileInfo(App() + f).isFile()) << f.toStdString();
}

TEST(ProgramFolder, HelpPagesAreUtf8AndEveryLinkNamesAShippedFile) {
  const QStringList pages = HelpPages();
  // The two indexes are in the list whether or not they exist, so five means that at least three
  // pages were found under Help. Without this guard an empty Help folder would leave the loop
  // little to check.
  ASSERT_GE(pages.size(), 5);
  for (const QString &page : pages) {
    const QByteArray bytes = ReadBytes(page);
    // The decoder keeps its error state, so each page gets a new one; a shared decoder would blame
    // later pages for an earlier bad byte.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString html = utf8.decode(bytes);
    EXPECT_FALSE(utf8.hasError()) << page.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("charset=\"utf-8\"")) || html.contains(QStringLiteral("charset=utf-8")))
        << page.toStdString();
    for (const QString &link : PageLinks(html)) {
      // A link must be relative, because it is resolved as a file path just below.
      EXPECT_FALSE(link.contains(QStringLiteral("://")) || link.startsWith(QStringLiteral("mailto:")))
          << page.toStdString() << " links outside: " << link.toStdString();
      // Links count from the folder of the page that holds them, not from the program folder. From
      // Help/English, "Program%20settings.htm" becomes Help/English/Program settings.htm. A
      // "#part" at the end would be taken as part of the file name and fail the check.
      const QString target = QFileInfo(page).absolutePath() + u'/' + QUrl::fromPercentEncoding(link.toUtf8());
      EXPECT_TRUE(QFileInfo(target).isFile()) << page.toStdString() << " -> " << link.toStdString();
    }
  }
}

TEST(ProgramFolder, EachIndexLinksEveryTopicPageOfItsLanguage) {
  struct Case {
    QString index;
    QString folder;
  };
  for (const Case &c : {Case{QStringLiteral("Help_Ru.htm"), QStringLiteral("Help/Russian")},
                        Case{QStringLiteral("Help_En.htm"), QStringLiteral("Help/English")}}) {
    QStringList linked;
    for (const QString &l : PageLinks(QString::fromUtf8(ReadBytes(App() + c.index))))
      linked << QUrl::fromPercentEncoding(l.toUtf8());
    // Lists only the pages directly in the language folder. An index link is compared as text
    // after decoding, so it must read "Help/English/name.htm"; another spelling of the same path
    // would not match.
    const QStringList topics = QDir(App() + c.folder).entryList({QStringLiteral("*.htm")}, QDir::Files);
    ASSERT_FALSE(topics.isEmpty());
    for (const QString &t : topics)
      EXPECT_TRUE(linked.contains(c.folder + u'/' + t)) << c.index.toStdString() << " " << t.toStdString();
  }
}

TEST(ProgramFolder, SubjectListsAreWindows1251Lines) {
  struct Case {
    QString file;
    QString subject;
  };
  for (const Case &c : {Case{QStringLiteral("Predmety.txt"), QStringLiteral("Математика")},
                        Case{QStringLiteral("Subject.txt"), QStringLiteral("Mathematics")}}) {
    const QByteArray bytes = ReadBytes(App() + c.file);
    ASSERT_FALSE(bytes.isEmpty());
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString asUtf8 = utf8.decode(bytes);
    // Only the Russian list can show the difference: ASCII letters have the same bytes in
    // Windows-1251 and UTF-8, while these Cyrillic bytes do not form valid UTF-8.
    if (c.file == QStringLiteral("Predmety.txt")) {
      EXPECT_TRUE(utf8.hasError()) << "Cyrillic in Windows-1251, not UTF-8";
    }
    const QStringList lines = Cp1251::Decode(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(c.subject)) << c.file.toStdString();
    // After the split at CR LF, a lone LF or CR stays inside its line and is caught here. Fully
    // empty lines were already dropped by the split, so trimming finds only lines made of blanks.
    for (const QString &l : lines) EXPECT_FALSE(l.contains(u'\n') || l.contains(u'\r') || l.trimmed().isEmpty());
  }
}

TEST(ProgramFolder, SampleTestOpensToItsStartPage) {
  LaguageRuM::LaguageRu();
  TempFolder home;
  // The program path points to a temporary folder, while the sample is opened by its full path in
  // the shipped one.
  Shell().AppPath = home.Path();
  // Both recorders must exist before OpenTest runs, since the checks read the messages and pages
  // it reported during the call.
  RecordingWindows windows;
  RecordingScreens screens;
  ASSERT_EQ(OpenTestM::OpenTest(App() + QStringLiteral("Test.brv")), 0);
  EXPECT_TRUE(windows.messages.isEmpty());
  EXPECT_TRUE(screens.pages.contains(QStringLiteral("ShowStartPage")));
  EXPECT_EQ(TheTest().KodOshibki, 0) << "the test passes its check";
  const OpenTest &t = TheTest();
  EXPECT_EQ(t.TypTesta, 0);
  EXPECT_EQ(t.KolVoprosov, 4);
  EXPECT_EQ(t.NameTest, QStringLiteral("Образец учебного теста"));
  EXPECT_EQ(t.Voprosy[1].Help, QStringLiteral("Сложите два и два."));
  EXPECT_EQ(t.ProcentOcenok, (std::vector<int>{0, 30, 50, 70, 90})) << "every grade can be given";
}

TEST(ProgramFolder, ClosingSoundIsMpegAudio) {
  const QByteArray mp3 = ReadBytes(App() + QStringLiteral("Help/konec.mp3"));
  // Besides ruling out a stub, this guarantees that header bytes 6 to 9 exist for the size
  // calculation below.
  ASSERT_GT(mp3.size(), 1000);
  qsizetype at = 0;
  if (mp3.startsWith("ID3")) {
    const auto b = [&](int i) { return static_cast<quint8>(mp3[i]) & 0x7f; };
    // An ID3 tag has a ten-byte header, then a body whose size is stored in four bytes of seven
    // bits each. Size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the audio would start at 267.
    at = 10 + ((b(6) << 21) | (b(7) << 14) | (b(8) << 7) | b(9));
  }
  // A damaged tag size could point past the end, and the two reads below would then be out of
  // range.
  ASSERT_LT(at + 1, mp3.size());
  // An MPEG-1 Layer III frame: eleven sync bits, version bits 11, layer bits 01.
  EXPECT_EQ(static_cast<quint8>(mp3[at]), 0xff);
  // The mask drops the lowest bit, which only tells whether the frame has a checksum, so 0xfa and
  // 0xfb both pass.
  EXPECT_EQ(static_cast<quint8>(mp3[at + 1]) & 0xfe, 0xfa);
}

TEST(ProgramFolder, ClosingSoundLoadsInAnAudioElementWithADuration) {
  // A page of its own with scripts on, outside the program's views, to ask the element.
  QWebEngineView view;
  view.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
  view.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  const QUrl sound = QUrl::fromLocalFile(App() + QStringLiteral("Help/konec.mp3"));
  bool loaded = false;
  // Connected before setHtml, so the end of loading cannot be missed.
  QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool ok) { loaded = ok; });
  view.setHtml(
      QStringLiteral("<html><body><audio preload='auto' src='%1'></audio></body></html>").arg(sound.toString(QUrl::FullyEncoded)),
      QUrl::fromLocalFile(App()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 20000));
  // A reply may come after the wait that asked for it: it writes into state of its own.
  auto reply = std::make_shared<std::optional<double>>();
  // A finished page does not mean that the length of the sound is known. Until then the element's
  // duration is NaN, which the script turns into 0, and the question is repeated.
  const bool known = QTest::qWaitFor(
      [&] {
        reply->reset();
        // The callback holds its own share of the state, so a reply that arrives after the case
        // has returned still writes into live memory.
        auto asked = reply;
        view.page()->runJavaScript(QStringLiteral("document.querySelector('audio').duration || 0"),
                                   [asked](const QVariant &v) { *asked = v.toDouble(); });
        // A reply too late for this wait is asked for again; `known` fails the case when no
        // reply ever shows a duration.
        static_cast<void>(QTest::qWaitFor([&] { return reply->has_value(); }, 2000));
        return reply->value_or(0) > 0;
      },
      20000);
  const double duration = reply->value_or(0);
  EXPECT_TRUE(known);
  EXPECT_GT(duration, 1.0);
  EXPECT_LT(duration, 3.0);
}
