// The open test on the main window in the real program: its time limit and the learning
// badge beside the results button, after opening from the file browser and after the
// parameters dialog; a test appended in the editor reached through the question selector;
// the points box after the grade type is changed to points, its points saved.
#include <QImage>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "PupilRun.h"
#include "TeacherSteps.h"
#include "TestSupport.h"

using namespace PupilRun;
using namespace TeacherSteps;

namespace {
// Where the main window shows picTimer and picObuchenie.
const QRect kTimerArea(444, 56, 89, 28);
const QRect kBadgeArea(540, 56, 45, 28);

// The main window as painted, saved as `name`.png under the screenshots, and read back.
QImage MainWindow(Classroom &room, const QString &name) {
  const QString path = ScreenshotPath(name + QStringLiteral(".png"));
  EXPECT_EQ(room.Drive(QStringLiteral("grab frmForma ") + path), u"ok");
  return QImage(path);
}

int Count(const QImage &image, const QRect &area, const std::function<bool(QColor)> &take) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (take(image.pixelColor(x, y))) ++n;
  return n;
}

// The dark strokes of the time text, and the green face of the learning badge.
int TextPixels(const QImage &image) {
  return Count(image, kTimerArea, [](QColor c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; });
}
int BadgePixels(const QImage &image) {
  return Count(image, kBadgeArea, [](QColor c) { return c.green() > 150 && c.red() < 130 && c.blue() < 130; });
}

// The class's test written again as `test`, with the edit password.
void WriteClassTest(Classroom &room, OpenTest test) {
  test.Parol = kEditPassword;
  ASSERT_EQ(ClassTests::Save(test, TestFile(room)), 0);
}

// File > Open, the class's folder and its test chosen in the file browser, up to the
// test's start page.
void OpenFromBrowser(Classroom &room, const QString &title) {
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Открыть")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOpen")));
  room.Drive(QStringLiteral("key Down"));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(WaitUntil([&] { return room.State(QStringLiteral("modal")) == u"frmOpen"; }));
  room.Drive(QStringLiteral("key End"));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitPage(false, [&](const QString &p) { return p.contains(title); })) << room.MainPage().toStdString();
}

// Test > Parameters of the edited test, page `caption` brought forward at `control`;
// `change` sets what the case changes, then OK, up to the editor again.
void ChangeParameters(Classroom &room, const QString &caption, const QString &control, const std::function<void()> &change) {
  ASSERT_TRUE(Choose(room, QStringLiteral("Тест"), QStringLiteral("Параметры теста")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmParam")));
  ASSERT_TRUE(GoTo(room, caption, control));
  change();
  ASSERT_TRUE(Ok(room, QStringLiteral("click Принять")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("-"))) << room.Drive(QStringLiteral("state")).toStdString();
}

}  // namespace

TEST(TestDisplays, TheTimeLimitAndTheLearningBadgeFollowTheOpenTestAndItsParameters) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  OpenTest hour = ClassTests::Mixed();
  hour.Chasy = 1;
  hour.Minuty = 0;
  WriteClassTest(room, hour);
  ASSERT_TRUE(room.StartBrivel({}));
  const QImage home = MainWindow(room, QStringLiteral("displays-0-home"));
  EXPECT_EQ(TextPixels(home), 0) << "no test, no time";

  OpenFromBrowser(room, hour.NameTest);
  const QImage opened = MainWindow(room, QStringLiteral("displays-1-opened-one-hour"));
  EXPECT_GT(TextPixels(opened), 40) << "01:00:00 beside the results button";
  EXPECT_EQ(BadgePixels(opened), 0) << "an exam test";

  ASSERT_TRUE(OpenForEditing(room, kEditPassword));
  EXPECT_GT(TextPixels(MainWindow(room, QStringLiteral("displays-2-editor"))), 40) << "the editor keeps the time";

  ChangeParameters(room, QStringLiteral("Время"), QStringLiteral("tChasy"), [&] {
    ASSERT_TRUE(SetBox(room, QStringLiteral("tChasy"), QStringLiteral("0")));
    ASSERT_TRUE(SetBox(room, QStringLiteral("tMinuty"), QStringLiteral("0")));
  });
  EXPECT_EQ(TextPixels(MainWindow(room, QStringLiteral("displays-3-limit-off"))), 0) << "the limit is off";

  ChangeParameters(room, QStringLiteral("Тип оценок"), QStringLiteral("selTipOcenok"),
                   [&] { ASSERT_TRUE(Ok(room, QStringLiteral("choose selRegim 1"))); });
  const QImage learning = MainWindow(room, QStringLiteral("displays-4-learning"));
  EXPECT_GT(BadgePixels(learning), 100) << "the learning badge";
  EXPECT_EQ(TextPixels(learning), 0);
}

TEST(TestDisplays, AnAppendedTestIsReachedAndPointsAreTypedAndSaved) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  WriteClassTest(room, ClassTests::Mixed());
  // Seven more questions in a test of the same type, with the same edit password.
  OpenTest seven = ClassTests::Mixed();
  seven.Parol = kEditPassword;
  seven.KolVoprosov = 7;
  seven.ResizeQuestions(7);
  for (int n = 1; n <= 7; ++n) {
    seven.Vopros(n) = ClassTests::Mixed().Vopros(3);
    seven.Vopros(n).Vopros = QStringLiteral("Добавленный вопрос %1").arg(n);
  }
  const QString more = room.File(QStringLiteral("7а/Яблоко.brv"));
  ASSERT_EQ(ClassTests::Save(seven, more), 0);
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  ASSERT_TRUE(OpenForEditing(room, kEditPassword));

  ASSERT_TRUE(Choose(room, QStringLiteral("Тест"), QStringLiteral("Добавить тест")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOpen")));
  Picture(room, QStringLiteral("frmOpen"), QStringLiteral("displays-append-browser"));
  // The appended test is the last of the class's folder; its edit password is asked.
  room.Drive(QStringLiteral("key End"));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod"))) << room.Drive(QStringLiteral("state")).toStdString();
  ASSERT_TRUE(Ok(room, QStringLiteral("type ") + kEditPassword));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("-"))) << room.Drive(QStringLiteral("state")).toStdString();

  // The selector offers 1 to 12; its last entry opens the last appended question.
  EXPECT_NE(room.Drive(QStringLiteral("choose SelNmWpr 12")), u"ok") << "no thirteenth entry";
  ASSERT_TRUE(Ok(room, QStringLiteral("choose SelNmWpr 11")));
  ASSERT_TRUE(
      WaitUntil([&] { return Ok(room, QStringLiteral("click Txt0")) && room.State(QStringLiteral("focus")) == u"Txt0"; }, 20));
  EXPECT_TRUE(room.WaitState(QStringLiteral("text"), [](const QString &t) { return t == u"Добавленный вопрос 7"; }))
      << room.State(QStringLiteral("text")).toStdString();
  MainWindow(room, QStringLiteral("displays-5-appended"));

  // Points per question: the points box is there for the question shown, which the
  // confirmed parameters put back to question 1.
  ChangeParameters(room, QStringLiteral("Тип оценок"), QStringLiteral("selTipOcenok"),
                   [&] { ASSERT_TRUE(Ok(room, QStringLiteral("choose selTipOcenok 2"))); });
  ASSERT_TRUE(WaitUntil([&] { return Ok(room, QStringLiteral("click selBally")); }, 20)) << "no points box";
  room.Drive(QStringLiteral("key End"));
  for (int i = 0; i < 3; ++i) room.Drive(QStringLiteral("key Backspace"));
  ASSERT_TRUE(Ok(room, QStringLiteral("type 7")));
  MainWindow(room, QStringLiteral("displays-6-points"));
  ASSERT_TRUE(Ok(room, QStringLiteral("key S+ctrl")));

  OpenTest saved;
  ASSERT_TRUE(WaitUntil([&] { return ReadBack(TestFile(room), saved) && saved.KolVoprosov == 12 && saved.TipOcenok == 2; }));
  EXPECT_EQ(saved.Vopros(12).Vopros, QStringLiteral("Добавленный вопрос 7"));
  EXPECT_EQ(saved.Vopros(1).Bally, 7);
}
