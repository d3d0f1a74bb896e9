// The shared head of the question pages at every text size and in both languages, the
// folders as pages write them, and the date of the result rows.
#include <gtest/gtest.h>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/ShellState.h"
#include "engine/AddDataM.h"
#include "engine/NewWebKodM.h"
#include "shell/NewJazykM.h"

// Engine().FontSize and the current language are the inputs here, and NewWebKod turns them into
// the page head and the check picture's attributes, both kept in Engine(). It has to be called
// again after either input changes. The other tests check the pieces pages are built from: the
// prologue that opens the head, folder paths turned into URLs, and the date text, each by
// comparing returned strings.
TEST(PageSkeleton, QuestionPageHeadAtEveryTextSize) {
  Shell().StylePath = QStringLiteral("/s/");
  TheTest().TestFolder = QStringLiteral("/t/");
  // Indexed by the FontSize setting from 0 to 4; the value is both the question font size and the
  // side of the check pictures in pixels.
  const int sizes[] = {23, 32, 43, 64, 100};
  for (int lang : {0, 1}) {
    NewJazykM::NewJazyk(lang);
    const LanguageTexts &t = Txt();
    for (int fs = 0; fs <= 4; ++fs) {
      Engine().FontSize = fs;
      NewWebKodM::NewWebKod();
      const QString n = QString::number(sizes[fs]);
      EXPECT_EQ(Engine().CheckImgSizeAttrs,
                QStringLiteral(" width='") + n + QStringLiteral("' height='") + n + QStringLiteral("'"));
      const QString expected =
          PageSkeleton::Prologue() +
          "<base href='file:///t/'><style type='text/css'> .vopros, .otvety{padding:0px; border:solid 3px white; "
          "float:left; color:#004080; text-decoration:none; font-size:" +
          n + "px; font-family:Times New Roman;} a.otvety:hover{border:solid 3px green;}" +
          " .text{color:black; font-size:" + QString::number(sizes[fs] - 5) + "px; font-family:Times New Roman;} " + t.CssNazad +
          t.CssPrinatOtvet + t.CssPodskazka +
          ".DopInfo{background-image:url(file:///s/DopInfo1.png); padding:0px; width:51px; height:42px; "
          "text-decoration:none;}" +
          t.CssSbros + t.CssKlava + "html, body {margin:0px; padding:0px;}</style>" +
          "</head><body bgcolor='white'><table  width='100%' style='background-image:url(file:///s/topbar2.png); "
          "height:46px; width:100%; border:0px; padding:0px;'><td style='color:#FFFFFF; font-size:28px; font-family:Times "
          "New Roman; font-weight:bold;'>";
      EXPECT_EQ(Engine().QuestionPageHead, expected) << "lang " << lang << " size " << fs;
    }
  }
  // Any other value of the setting takes the default size.
  Engine().FontSize = 7;
  NewWebKodM::NewWebKod();
  // The default is the smallest size, the one setting 0 gives.
  EXPECT_EQ(Engine().CheckImgSizeAttrs, QStringLiteral(" width='23' height='23'"));
}

TEST(PageSkeleton, PrologueOpensTheHeadWithTheKeyRule) {
  const QString &p = PageSkeleton::Prologue();
  EXPECT_TRUE(p.startsWith(QStringLiteral(
      "<html><head><meta http-equiv='Content-Type' content='text/html; charset=windows-1251'><title>-</title>\r\n")));
  EXPECT_TRUE(p.contains(QStringLiteral("keyCode == 78")));
  EXPECT_TRUE(p.endsWith(QStringLiteral("</script>")));
  // The prologue leaves the head open, because each page still adds its own base and styles before
  // closing it.
  EXPECT_FALSE(p.contains(QStringLiteral("</head>")));
}

TEST(PageSkeleton, FoldersStandInPagesAsFileUrls) {
  EXPECT_EQ(PageSkeleton::FolderUrl(QStringLiteral("/opt/Brivel/Help/Style/")), QStringLiteral("file:///opt/Brivel/Help/Style/"));
  // Characters that would end the attribute or the CSS url(), or start a fragment.
  EXPECT_EQ(PageSkeleton::FolderUrl(QStringLiteral("/t/My tests#2 (o'k)/")),
            QStringLiteral("file:///t/My%20tests%232%20%28o%27k%29/"));
  // Letters outside ASCII are written as their UTF-8 bytes, two for each Cyrillic letter, so Т
  // becomes %D0%A2; the slashes stay as they are.
  EXPECT_EQ(PageSkeleton::FolderUrl(QStringLiteral("/t/Тесты/")), QStringLiteral("file:///t/%D0%A2%D0%B5%D1%81%D1%82%D1%8B/"));
  EXPECT_EQ(PageSkeleton::FolderUrl(QString()), QString());
}

TEST(PageSkeleton, DateOfTheResultRows) {
  // Day and month are padded to two digits, so 5 March gives 05.03.
  EXPECT_EQ(AddDataM::AddDataOf(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
  EXPECT_EQ(AddDataM::AddDataOf(QDate(1999, 12, 31)), QStringLiteral("31.12.1999"));
  EXPECT_EQ(AddDataM::AddData(), AddDataM::AddDataOf(QDate::currentDate()));
}
