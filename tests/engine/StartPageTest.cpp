// The start page of five kinds of test, frozen as golden pages: digit grades, letter
// grades, points, a psychological test and a collection.
#include <QDir>
#include <gtest/gtest.h>

#include "PagesSetup.h"
#include "RecordingTargets.h"
#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "engine/ParametryTestaM.h"

namespace {

// Runs before a filler, which may override what is set here, as Letters does with TypShkoly.
void CommonParameters() {
  OpenTest &t = TheTest();
  t.NamePredmet = QStringLiteral("Математика");
  t.TypShkoly = 0;
  t.KolVoprosov = 20;
  t.KolVoprosovZadat = 10;
  t.BezOcenok = 0;
  // This flag lives in the model, so assigning a fresh OpenTest does not reset it.
  Model().NoShowKritOcenok = 0;
}

void Grades() {
  OpenTest &t = TheTest();
  t.NameTest = QStringLiteral("Дроби");
  t.TypTesta = 0;
  t.TipOcenok = 0;
  t.KolOcenok = 3;
  // One entry more than KolOcenok: entry 0 is the lower bound 0, and the three grades above it
  // start at 50, 70 and 90.
  t.ProcentOcenok = {0, 50, 70, 90};
  t.TestSdan = 60;
  t.Chasy = 1;
  t.Minuty = 5;
  t.SostavitelTesta = QStringLiteral("Иванова А. П.");
}

// Sets no pass mark, hours or author, so these keep whatever TheTest held before; the caller has
// to start from a fresh OpenTest.
void Letters() {
  OpenTest &t = TheTest();
  t.NameTest = QStringLiteral("Spelling");
  t.TypTesta = 0;
  t.TypShkoly = 2;
  t.TipOcenok = 1;
  t.KolOcenok = 3;
  t.ProcentOcenok = {0, 40, 60, 85};
  t.Minuty = 45;
}

void Points() {
  OpenTest &t = TheTest();
  t.NameTest = QStringLiteral("Физика: механика");
  t.TypTesta = 0;
  t.TypShkoly = 1;
  t.TipOcenok = 2;
  t.KolOcenok = 1;
  t.ProcentOcenok = {0, 50};
  t.TestSdan = 12;
  t.SostavitelTesta = QStringLiteral("Петров");
}

// Carries the same thresholds as Grades, so the golden page also pins what becomes of them when
// TypTesta is 1.
void Psychological() {
  OpenTest &t = TheTest();
  t.NameTest = QStringLiteral("Темперамент");
  t.TypTesta = 1;
  t.TypShkoly = 3;
  t.TipOcenok = 0;
  t.KolOcenok = 3;
  t.ProcentOcenok = {0, 50, 70, 90};
  t.TestSdan = 0;
}

void Collection() {
  OpenTest &t = TheTest();
  t.NameTest = QStringLiteral("Итоговый сборник");
  t.TypTesta = 2;
  t.TypShkoly = 4;
  t.TipOcenok = 0;
  t.KolOcenok = 1;
  t.ProcentOcenok = {0, 75};
  t.TestSdan = 75;
  t.Chasy = 2;
}

// Compares the page with the golden file; a differing page is left next to the temporary
// folder for inspection.
void ExpectGolden(const QString &name) {
  // The comparison is byte for byte in UTF-8, so even a changed space or line ending in the golden
  // file fails.
  const QByteArray actual = PageViews::Main().LastHtml().toUtf8();
  const QByteArray golden = ReadBytes(Fixture(QStringLiteral("pages/") + name));
  if (actual != golden) WriteBytes(QDir::tempPath() + QStringLiteral("/") + name + QStringLiteral(".actual"), actual);
  // Without this check an empty golden file would match an empty page and the case would pass.
  EXPECT_FALSE(golden.isEmpty()) << name.toStdString();
  EXPECT_EQ(actual, golden) << name.toStdString();
}

}  // namespace

TEST(StartPage, GoldenPages) {
  const struct {
    void (*fill)();
    const char *name;
    int lang;
  } cases[] = {
      {Grades, "start_grades_ru.html", 0},         {Grades, "start_grades_en.html", 1},
      {Letters, "start_letters_ru.html", 0},       {Points, "start_points_ru.html", 0},
      {Points, "start_points_en.html", 1},         {Psychological, "start_psychological_ru.html", 0},
      {Collection, "start_collection_ru.html", 0},
  };
  for (const auto &c : cases) {
    // The order matters: a fresh test first, then the shared values, then the filler. Without the
    // reset, the author set by Grades would still be on the Letters page.
    TheTest() = OpenTest();
    SetUpPages(c.lang);
    CommonParameters();
    c.fill();
    // Created anew for each case, so the list compared below holds the calls of one page only, and
    // a second placement of the view would fail.
    RecordingTargets targets;
    ParametryTestaM::ShowParametryTesta();
    EXPECT_EQ(Engine().TekStranica, 1);
    EXPECT_EQ(targets.calls, QStringList{QStringLiteral("PlaceMainViewForStartPage")});
    ExpectGolden(QLatin1String(c.name));
  }
}

TEST(StartPage, ParametersOfTheRows) {
  SetUpPages(0);
  CommonParameters();
  Grades();
  const QString row = QStringLiteral("<tr class='fnt' bgcolor='#FFEDED'><td>");
  // Builds the page anew on each call, so every check sees the changes made to the test just
  // before it.
  auto page = [] {
    ParametryTestaM::ShowParametryTesta();
    return PageViews::Main().LastHtml();
  };
  EXPECT_TRUE(page().contains(row + QStringLiteral("Время:</td><td align='center'>01:05:00</td></tr>")));
  // Only hours and minutes both at zero mean no limit.
  TheTest().Chasy = 0;
  TheTest().Minuty = 0;
  EXPECT_TRUE(page().contains(row + QStringLiteral("Время:</td><td align='center'>Не ограничено</td></tr>")));
  TheTest().Chasy = 12;
  TheTest().Minuty = 7;
  EXPECT_TRUE(page().contains(QStringLiteral(">12:07:00<")));
  // Hidden thresholds and tests without grades show no grade rows; the exam sheet stays.
  Model().NoShowKritOcenok = 1;
  EXPECT_FALSE(page().contains(QStringLiteral("Оценка ")));
  Model().NoShowKritOcenok = 0;
  TheTest().BezOcenok = 1;
  EXPECT_FALSE(page().contains(QStringLiteral("Оценка ")));
  // Still with BezOcenok at 1: the link that starts the exam sheet does not depend on grades.
  EXPECT_TRUE(page().contains(QStringLiteral("www.pusk1")));
  // A pass mark of 0 and an empty author each drop their whole row, label included.
  TheTest().TestSdan = 0;
  TheTest().SostavitelTesta.clear();
  EXPECT_FALSE(page().contains(QStringLiteral("Тест сдан")));
  EXPECT_FALSE(page().contains(QStringLiteral("Составитель")));
  // A grade count beyond the thresholds read shows only the thresholds there are.
  TheTest().BezOcenok = 0;
  TheTest().KolOcenok = 9;
  // Grades left four thresholds, 0, 50, 70 and 90, so four marks appear although the count says 9.
  EXPECT_EQ(page().count(QStringLiteral("=>")), 4);
  // A type or institution outside its table shows an empty value.
  TheTest().TypTesta = 7;
  TheTest().TypShkoly = -1;
  // Both rows are searched as one string, so they must also be adjacent and in this order.
  EXPECT_TRUE(page().contains(row + QStringLiteral("Тип теста:</td><td align='center'></td></tr>") + row +
                              QStringLiteral("Тип учреждения:</td><td align='center'></td></tr>")));
}

TEST(StartPage, ATitleLineOfMoreThanAThousandCharactersIsShownCut) {
  SetUpPages(0);
  CommonParameters();
  Grades();
  const QString row = QStringLiteral("<tr class='fnt' bgcolor='#FFEDED'><td>Предмет:</td><td align='center'>");
  // 1000 characters and an ellipsis make 1001, as long as the shortest title that is cut; that
  // title loses its last letter to the ellipsis.
  const QString cut = QString(1000, u'ж') + QChar(0x2026);
  const struct {
    qsizetype length;
    // The limit itself, one character above it, and 2097152 characters.
    QString shown;
  } cases[] = {{1000, QString(1000, u'ж')}, {1001, cut}, {2 * 1024 * 1024, cut}};
  for (const auto &c : cases) {
    TheTest().NameTest = QString(c.length, u'ж');
    TheTest().NamePredmet = QString(c.length, u'ж');
    ParametryTestaM::ShowParametryTesta();
    const QString page = PageViews::Main().LastHtml();
    // The closing tag must follow the shown text directly, so a title cut later than expected
    // fails too.
    EXPECT_TRUE(page.contains(QStringLiteral("<b>") + c.shown + QStringLiteral("</b></td></table>"))) << c.length;
    EXPECT_TRUE(page.contains(row + c.shown + QStringLiteral("</td></tr>"))) << c.length;
    EXPECT_EQ(TheTest().NameTest.size(), c.length) << "the test keeps its title whole";
  }
}
