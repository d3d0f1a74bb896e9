// The library check and its report: the list built from the programs, the loader's
// answer, the report's rows, scrolling, and the web search of a row.
#include <QFileInfo>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "InstallHome.h"
#include "TestSupport.h"
#include "install/FoundFileM.h"
#include "install/frmOtchet.h"

using namespace install;

namespace {
// Fills the globals that the report reads, as the check would leave them, without asking the
// loader. A count of 3 gives libmissinga.so.0, libmissingb.so.1 and libmissingc.so.2 with
// MissingCount 2, the index of the last name.
void Missing(int count, const QString &folder = QStringLiteral("/usr/lib/x86_64-linux-gnu/")) {
  InstallGlobals &g = Globals();
  g.SystemFolder = folder;
  g.MissingFiles.clear();
  for (int i = 0; i < count; ++i) g.MissingFiles << QStringLiteral("libmissing%1.so.%2").arg(QChar(u'a' + i)).arg(i);
  g.MissingCount = count - 1;
}
}  // namespace

TEST(LibraryCheck, TheListHoldsWhatTheProgramsLoadSortedOnce) {
  const QStringList &names = FoundFileM::LstDll();
  for (const char *needed : {"libstdc++.so.6", "libc.so.6", "libQt6WebEngineWidgets.so.6", "libQt6Network.so.6"})
    EXPECT_TRUE(names.contains(QLatin1String(needed))) << needed;
  // Sorting and dropping duplicates must leave the list as it was, which checks both properties in
  // one comparison.
  QStringList sorted = names;
  sorted.sort();
  sorted.removeDuplicates();
  EXPECT_EQ(names, sorted);
}

TEST(LibraryCheck, OnThisMachineEveryLibraryLoadsFromTheCLibrarysFolder) {
  InstallHome home;
  // InstallHome put a recorder in place of the loader; this brings the real one back, so the
  // answers below come from the machine.
  ResetWorld();
  FoundFileM::FindMissingFiles();
  EXPECT_EQ(Globals().MissingCount, -1) << Globals().MissingFiles.join(u' ').toStdString();
  EXPECT_TRUE(Globals().SystemFolder.endsWith(u'/'));
  EXPECT_TRUE(QFileInfo::exists(Globals().SystemFolder + QStringLiteral("libc.so.6"))) << Globals().SystemFolder.toStdString();
  // A name that cannot exist has to be refused, or the empty result above would prove nothing.
  EXPECT_FALSE(World().Loads(QStringLiteral("libno-such-library-here.so.9")));
}

TEST(LibraryCheck, NamesTheLoaderCannotLoadAreMissingInTheListsOrder) {
  InstallHome home;
  const QStringList &names = FoundFileM::LstDll();
  // Last before first, so a result in this order would show that the list's order was lost.
  home.missing = {names.last(), names.first()};
  FoundFileM::FindMissingFiles();
  EXPECT_EQ(Globals().MissingFiles, (QStringList{names.first(), names.last()}));
  EXPECT_EQ(Globals().MissingCount, 1);
}

TEST(MissingReport, FifteenRowsScrollWithinBoundsByKeys) {
  InstallHome home;
  Missing(15);
  frmOtchet r;
  r.show();
  EXPECT_TRUE(r.grab().save(ScreenshotPath(QStringLiteral("installer-4-report.png"))));
  EXPECT_EQ(r.size(), QSize(788, 500));
  EXPECT_EQ(r.HeadingLines().size(), 1);
  EXPECT_EQ(r.ListTop(), 30);
  // The heading takes 30, the fifteen rows 30 each and 5 are left below: 30 + 450 + 5 = 485.
  EXPECT_EQ(r.ContentHeight(), 485);
  EXPECT_EQ(r.picText()->height(), 485);
  QScrollBar *bar = r.VScroll1();
  EXPECT_TRUE(bar->isEnabled());
  // The view is 437 high, so the list can move by 485 - 437 = 48.
  EXPECT_EQ(bar->maximum(), 48);
  // The steps build on each other, each starting where the one before stopped. Down adds 30: 0,
  // 30, then 48 instead of 60. Up takes 30 away: 18, then 0 instead of -12. A page is longer than
  // the range, so it goes straight to an end. Home is sent as a release, the others as a press.
  struct Step {
    Qt::Key key;
    bool release;
    int value;
  } steps[] = {
      {Qt::Key_Down, false, 30},     {Qt::Key_Down, false, 48},  {Qt::Key_Up, false, 18},  {Qt::Key_Up, false, 0},
      {Qt::Key_PageDown, false, 48}, {Qt::Key_PageUp, false, 0}, {Qt::Key_End, false, 48}, {Qt::Key_Home, true, 0},
  };
  for (const Step &s : steps) {
    if (s.release) QTest::keyRelease(r.picText(), s.key);
    else QTest::keyPress(r.picText(), s.key);
    EXPECT_EQ(bar->value(), s.value) << static_cast<int>(s.key);
    // Scrolling moves the whole picture up, so its position is the bar's value with the sign
    // turned.
    EXPECT_EQ(r.picText()->y(), -s.value);
  }
  bar->setValue(40);
  EXPECT_EQ(r.picText()->y(), -40) << "the scroll bar moves the list";
  QTest::keyRelease(r.picText(), Qt::Key_Escape);
  EXPECT_FALSE(r.isVisible());
}

TEST(MissingReport, OneRowDoesNotScroll) {
  InstallHome home;
  Missing(1);
  frmOtchet r;
  r.show();
  EXPECT_FALSE(r.VScroll1()->isEnabled());
  // One row needs only 30 + 30 + 5 = 65, but the picture is never lower than the view, so no bare
  // strip shows beneath it.
  EXPECT_EQ(r.picText()->height(), 437);
  QTest::keyPress(r.picText(), Qt::Key_PageDown);
  EXPECT_EQ(r.VScroll1()->value(), 0);
}

TEST(MissingReport, ALongFolderWrapsTheHeadingWithinTheWidth) {
  InstallHome home;
  Missing(3, QStringLiteral("/very long folder name/").repeated(6));
  frmOtchet r;
  ASSERT_GE(r.HeadingLines().size(), 2);
  // Each heading line adds 25 to a margin of 5: one line puts the rows at 30, two lines at 55.
  EXPECT_EQ(r.ListTop(), 5 + 25 * static_cast<int>(r.HeadingLines().size()));
  // The limit of 729 pixels means something only in the font that the report wraps with, so this
  // one must change along with it.
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPixelSize(18);
  const QFontMetrics fm(f);
  for (const QString &line : r.HeadingLines()) EXPECT_LE(fm.horizontalAdvance(line), 729) << line.toStdString();
  // The breaks may neither drop nor add a character, spaces included; the joined lines are the
  // full heading.
  EXPECT_EQ(r.HeadingLines().join(QString()),
            QStringLiteral("Список файлов отсутствующих в папке «") + Globals().SystemFolder + u'»');
}

TEST(MissingReport, ARowsButtonSearchesOnlyWhenReleasedOnIt) {
  InstallHome home;
  Missing(4);
  frmOtchet r;
  r.show();
  QWidget *text = r.picText();
  // Rows are 30 high and counted from 0, so row 2 begins 60 below the top of the list, and 14 more
  // is about its middle. Across, 240 is on the button, while 150 and 400 are beside it.
  const QPoint row2(240, r.ListTop() + 60 + 14);
  QTest::mouseMove(text, QPoint(150, row2.y()));
  EXPECT_EQ(r.Highlighted(), -1) << "beside the buttons";
  QTest::mouseMove(text, row2);
  EXPECT_EQ(r.Highlighted(), 2);
  EXPECT_EQ(text->cursor().shape(), Qt::PointingHandCursor);
  QTest::mousePress(text, Qt::LeftButton, {}, row2);
  QTest::mouseMove(text, QPoint(400, row2.y()));
  QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(400, row2.y()));
  EXPECT_TRUE(home.opened.isEmpty()) << "dragged off before the release";
  // Leaves the button and comes back, so that the row is highlighted afresh after the abandoned
  // press.
  QTest::mouseMove(text, QPoint(150, row2.y()));
  QTest::mouseMove(text, row2);
  EXPECT_EQ(r.Highlighted(), 2);
  QTest::mousePress(text, Qt::LeftButton, {}, row2);
  QTest::mouseRelease(text, Qt::LeftButton, {}, row2);
  // One address, although the row was pressed twice: the first press was released elsewhere.
  EXPECT_EQ(home.opened, QStringList{SearchAddress(Globals().MissingFiles[2])});
}

TEST(SearchWeb, TheNameIsEncodedAndNoTrackingKeyIsSent) {
  // A space inside the name becomes a plus, while the one before "download" is written %20. Dots
  // and hyphens are encoded too. Cyrillic goes out as one Windows-1251 byte a letter, so П is %CF
  // and not the two bytes of UTF-8.
  struct Case {
    QString name;
    QString query;
  } cases[] = {
      {QStringLiteral("msvcrt.dll"), QStringLiteral("q=msvcrt%2Edll%20download")},
      {QStringLiteral("libQt6Core.so.6"), QStringLiteral("q=libQt6Core%2Eso%2E6%20download")},
      {QStringLiteral("a b-c"), QStringLiteral("q=a+b%2Dc%20download")},
      {QStringLiteral("Поиск"), QStringLiteral("q=%CF%EE%E8%F1%EA%20download")},
  };
  for (const Case &c : cases) {
    const QString address = SearchAddress(c.name);
    EXPECT_TRUE(address.startsWith(QStringLiteral("https://"))) << address.toStdString();
    // Matching from the question mark to the end shows that q is the whole query, with no
    // parameter before or after it.
    EXPECT_TRUE(address.endsWith(u'?' + c.query)) << address.toStdString();
    for (const char *key : {"client=", "cof=", "forid=", "sa="}) EXPECT_FALSE(address.contains(QLatin1String(key))) << key;
  }
}
