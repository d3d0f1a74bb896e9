// A test reads back from its file with the grading the program held, whatever test was
// open before: new tests of every type and grading kind through the real parameters
// dialog after a test graded by points, questions appended or fast-loaded into such a
// test, and the class file made for a new test before it was first saved.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "ProgramMenus.h"
#include "RecordingEditor.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "ViewerSteps.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultsFile.h"
#include "model/AddTestM.h"
#include "model/LoadVopros1m.h"
#include "model/OpenTestM.h"
#include "model/SaveTestM.h"
#include "params/Param1.h"
#include "params/Param3.h"
#include "params/frmParam.h"
#include "results/AddRezultatM.h"
#include "results/frmRezultat.h"

// A namespace of its own: the names of this file stay out of the others of its batch.
namespace grading_round_trip_test {

namespace {

// The grading of `held` as the program holds it equals that of `read`, for every type:
// a value the file cannot carry must be the one its reader gives.
void ExpectSameGrading(const OpenTest &held, const OpenTest &read) {
  // A test graded by points or without grades does not use its grade table: its file
  // gives the default thresholds.
  OpenTest expected = held;
  if (held.TipOcenok == GradeType::Points || held.BezOcenok != 0) {
    expected.KolOcenok = read.KolOcenok;
    expected.ProcentOcenok = read.ProcentOcenok;
  }
  ExpectSameFileValues(expected, read);
  EXPECT_EQ(read.TipOcenok, held.TipOcenok);
  EXPECT_EQ(read.BezOcenok, held.BezOcenok);
  EXPECT_EQ(read.PrinyatPervyjOtvet, held.PrinyatPervyjOtvet);
  EXPECT_EQ(read.Indikator, held.Indikator);
  EXPECT_EQ(read.PodschetProcentov, held.PodschetProcentov);
  EXPECT_EQ(read.TestSdan, held.TestSdan);
  EXPECT_EQ(read.RegimObuchenia, held.RegimObuchenia);
  EXPECT_EQ(read.ShowBally, held.ShowBally);
  if (held.TipOcenok != GradeType::Points) return;
  for (int q = 1; q <= held.KolVoprosov; ++q) EXPECT_EQ(read.Voprosy[q].Bally, held.Voprosy[q].Bally) << "question " << q;
}

// `test` saved as `path` and opened again by the program; the open test is then the read one.
OpenTest SavedAndReopened(const QString &path) {
  const OpenTest held = TheTest();
  EXPECT_EQ(SaveTestM::SaveTest(path), 0);
  TheTest() = OpenTest();
  EXPECT_EQ(OpenTestM::OpenTest(path), 0);
  return held;
}

// A training test graded by points, its points and "show points" set, open in the program
// as read from its file.
void OpenPointsTest(const TempFolder &folder) {
  OpenTest points = SampleTest(0, true);
  points.BezOcenok = 1;
  points.TestSdan = 7;
  points.RegimObuchenia = 3;
  points.Indikator = 1;
  MakeOpen(points);
  const QString path = folder.File(QStringLiteral("points.brv"));
  TheTest().NameFileTest = path;
  ASSERT_EQ(SaveTestM::SaveTest(path), 0);
  TheTest() = OpenTest();
  ASSERT_EQ(OpenTestM::OpenTest(path), 0);
  ASSERT_EQ(TheTest().TipOcenok, GradeType::Points);
  ASSERT_EQ(TheTest().ShowBally, 1);
}

class GradingRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    LaguageRuM::LaguageRu();
    Shell().AppPath = folder.Path();
    Model().KolOcenokDefault = 4;
    Model().ProcentOcenokDefault = {0, 30, 50, 70, 90};
    folder.AddSubjectLists();
  }

  // The parameters dialog for a new test of type item `type`, its grade type chosen as
  // `grading` first (a teacher who changes the type after), filled in and accepted.
  void NewTestThroughTheDialog(int type, int grading) {
    Shell().FormMode = ParamDialogMode::NewTest;
    frmParam d;
    d.show();
    QApplication::processEvents();
    d.Param31()->selTipOcenok()->setCurrentIndex(grading);
    Param1 &p = *d.Param11();
    p.selTypTesta()->setCurrentIndex(type);
    p.selPredmet()->setEditText(QStringLiteral("Физика"));
    p.NameT()->setText(QStringLiteral("Новый"));
    p.TPW()->setText(QStringLiteral("pw"));
    p.txtVsegoWpr()->setText(QStringLiteral("3"));
    if (type == 1) p.txtKRezultat()->setText(QStringLiteral("2"));
    d.kOK_Click();
    ASSERT_TRUE(d.IsUnloaded()) << windows.messages.size();
    // What a teacher then types in the editor.
    OpenTest &t = TheTest();
    for (int q = 1; q <= 3; ++q) {
      clsTest &v = t.Vopros(q);
      v.Vopros = QStringLiteral("Вопрос %1").arg(q);
      v.CountOtvetov = 1;
      v.AddOtvety(0, QStringLiteral("да"));
      v.AddOtvety(1, QStringLiteral("нет"));
      v.AddNomeraOtvetov(0, 1);
      v.Bally = q;
    }
    for (int i = 1; i <= t.KolRezultatov; ++i) {
      t.Rezultaty[static_cast<size_t>(i)].Text = QStringLiteral("Итог %1").arg(i);
      if (t.TypTesta == TestType::PsychologicalPoints) t.Rezultaty[static_cast<size_t>(i)].Bally = 10 * i;
    }
  }

  TempFolder folder;
  RecordingWindows windows;
  RecordingEditor editor;
  RecordingScreens screens;
};

}  // namespace

// New after a test graded by points, for every type and, for a training test, every
// grading kind, each chosen after the points grading was picked on the dialog's last page.
TEST_F(GradingRoundTrip, ANewTestAfterAPointsTestReadsBackAsItWasMade) {
  const struct {
    const char *what;
    int typeItem, grading, storedType;
  } cases[] = {
      {"training, digits", 0, GradeType::Digits, TestType::Training},
      {"training, letters", 0, GradeType::Letters, TestType::Training},
      {"training, points", 0, GradeType::Points, TestType::Training},
      {"psychological, points chosen first", 1, GradeType::Points, TestType::PsychologicalPoints},
      {"letters, points chosen first", 2, GradeType::Points, TestType::PsychologicalLetters},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    OpenPointsTest(folder);
    NewTestThroughTheDialog(c.typeItem, c.grading);
    if (HasFatalFailure()) return;
    const OpenTest &t = TheTest();
    ASSERT_EQ(t.TypTesta, c.storedType);
    const bool psychological = TestType::IsPsychological(c.storedType);
    EXPECT_EQ(t.TipOcenok, psychological ? GradeType::Digits : c.grading);
    EXPECT_EQ(editor.layout.pointsSelectorsVisible, !psychological && c.grading == GradeType::Points)
        << "the per-question points selector belongs to a test graded by points";
    if (psychological) {
      EXPECT_EQ(t.ShowBally, 0);
      EXPECT_EQ(t.BezOcenok, 0) << "nothing of the points test before";
      EXPECT_EQ(t.TestSdan, 0);
      EXPECT_EQ(t.RegimObuchenia, 0);
    }
    const QString path = folder.File(QString::fromLatin1(c.what) + QStringLiteral(".brv"));
    const OpenTest held = SavedAndReopened(path);
    ExpectSameGrading(held, TheTest());
    const QByteArray bytes = ReadBytes(path);
    EXPECT_TRUE(bytes.startsWith(held.TipOcenok == GradeType::Points ? "[brivel5]\r\n" : "[brivel4]\r\n"))
        << bytes.left(12).constData();
  }
}

// A program that holds points for a psychological test (as no road now leaves it) still
// writes a file that reads back whole: no version line or points block its reader skips.
TEST_F(GradingRoundTrip, APsychologicalTestIsWrittenWithoutPointsWhateverTheProgramHolds) {
  for (const int type : {TestType::PsychologicalPoints, TestType::PsychologicalLetters}) {
    SCOPED_TRACE(type);
    OpenTest t = SampleTest(type);
    t.TipOcenok = GradeType::Points;
    t.ShowBally = 1;
    MakeOpen(t);
    const QString path = folder.File(QStringLiteral("psy%1.brv").arg(type));
    ASSERT_EQ(SaveTestM::SaveTest(path), 0);
    EXPECT_TRUE(ReadBytes(path).startsWith("[brivel4]\r\n"));
    TheTest() = OpenTest();
    ASSERT_EQ(OpenTestM::OpenTest(path), 0);
    ExpectSameFileValues(t, TheTest());
    EXPECT_EQ(TheTest().TipOcenok, GradeType::Digits);
    EXPECT_EQ(TheTest().KodirovkaTexta, t.KodirovkaTexta) << "the line after the grading kind is read in its place";
    EXPECT_TRUE(windows.messages.isEmpty());
  }
}

// Questions appended from a test graded by digits, and fast-loaded, into a test graded by
// points: the points test reads back with every question's points.
TEST_F(GradingRoundTrip, QuestionsAppendedOrFastLoadedIntoAPointsTestReadBack) {
  OpenTest other = NumberedTest(2, QStringLiteral("Другой"));
  other.Parol = QStringLiteral("тайна");
  MakeOpen(other);
  const QString otherPath = folder.File(QStringLiteral("other.brv"));
  ASSERT_EQ(SaveTestM::SaveTest(otherPath), 0);

  OpenPointsTest(folder);
  windows.onInputDialog = [] { Shell().FormMode = 0; };
  ASSERT_EQ(AddTestM::AddTest(otherPath), 0);
  TheTest().Vopros(TheTest().KolVoprosov).Bally = 9;
  OpenTest held = SavedAndReopened(folder.File(QStringLiteral("appended.brv")));
  ExpectSameGrading(held, TheTest());
  EXPECT_EQ(TheTest().Vopros(TheTest().KolVoprosov).Bally, 9);

  editor.fields = {QStringLiteral("#Сколько?\r\n+два\r\nтри\r\n#Где?\r\nтут\r\n+там"), TheTest().KolVoprosov + 1, 0, 0};
  LoadVopros1m::LoadVopros1();
  ASSERT_EQ(TheTest().KolVoprosov, held.KolVoprosov + 2);
  TheTest().Vopros(TheTest().KolVoprosov).Bally = 4;
  held = SavedAndReopened(folder.File(QStringLiteral("fastloaded.brv")));
  ExpectSameGrading(held, TheTest());
  EXPECT_EQ(TheTest().Vopros(TheTest().KolVoprosov).Vopros, QStringLiteral("Где?"));
}

// The class file made by File > New results for a new psychological test once it is saved,
// after a test graded by points: it carries the grading the test reads back with, and a
// pupil's result of the reopened test is recorded into it.
TEST_F(GradingRoundTrip, TheClassFileOfANewPsychologicalTestTakesThePupilsOfTheReopenedTest) {
  ProgramMenus::AfterStartUp();
  OpenPointsTest(folder);
  NewTestThroughTheDialog(1, GradeType::Points);
  if (HasFatalFailure()) return;
  const QString testPath = folder.File(QStringLiteral("psy.brv"));
  ASSERT_EQ(SaveTestM::SaveTest(testPath), 0);

  // File > New results, its header accepted, saved with Ctrl+S under the name given.
  ASSERT_TRUE(ViewerSteps::NewResultsFileAccepted()) << ViewerSteps::Texts(windows.messages).join(u'\n').toStdString();
  frmRezultat *w = frmRezultat::Current();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  const QString classFile = folder.File(QStringLiteral("7а.rez"));
  windows.dialogPaths = {classFile};
  QTest::keyClick(w->windowHandle(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(QFile::exists(classFile));
  w->RequestClose();
  ASSERT_EQ(frmRezultat::Current(), nullptr);

  TheTest() = OpenTest();
  ASSERT_EQ(OpenTestM::OpenTest(testPath), 0);
  ResultsFileContent made;
  ASSERT_EQ(ResultsFile::Read(classFile, ResultsFile::kModeOpen, made), 0);
  EXPECT_EQ(made.RezTipOcenok, TheTest().TipOcenok);
  EXPECT_EQ(made.RezTypTesta, TestType::PsychologicalPoints);

  ResultsState &s = Results();
  s.NameFileSaveRez = classFile;
  s.FIOUchenika = QStringLiteral("Жуков");
  s.OcenkaText = QStringLiteral("Итог 1");
  s.ProcentText = QStringLiteral("8");
  s.VremyaText = QStringLiteral("10:30:00");
  s.ProvTextOtveta.KolVoprosov = 0;
  windows.messages.clear();
  ASSERT_TRUE(AddRezultatM::AddRezultat()) << ViewerSteps::Texts(windows.messages).join(u'\n').toStdString();
  ResultsFileContent recorded;
  ASSERT_EQ(ResultsFile::Read(classFile, ResultsFile::kModeOpen, recorded), 0);
  ASSERT_EQ(recorded.Rows.size(), 1);
  EXPECT_TRUE(recorded.Rows[0].startsWith(QStringLiteral("Жуков")));
}

}  // namespace grading_round_trip_test
