// A teacher changes a test in the real program: File > Change behind the edit password,
// a question and an answer edited, a right answer marked, an ordering question added from
// the toolbar, Ctrl+S, and the test file read back.
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "PupilRun.h"
#include "TeacherSteps.h"
#include "TestSupport.h"
#include "app/QuestionKind.h"

using namespace PupilRun;
using TeacherSteps::Ok;

namespace {

QString EditPassword() { return QStringLiteral("правка"); }

// Accept in the parameters dialog, up to the editor again; then Ctrl+S from the question
// box, and the test file `path` read back into `saved` once it has changed since `written`.
::testing::AssertionResult AcceptAndSave(Classroom &room, const QString &path, const QDateTime &written, OpenTest &saved) {
  if (!Ok(room, QStringLiteral("click Принять"))) return ::testing::AssertionFailure() << "no Accept button";
  if (auto closed = room.WaitModal(QStringLiteral("-")); !closed)
    return ::testing::AssertionFailure() << room.Drive(QStringLiteral("state")).toStdString();
  if (auto gone = room.WaitState(QStringLiteral("windows"), [](const QString &w) { return !w.contains(u"frmParam"); }); !gone)
    return gone;
  if (!Ok(room, QStringLiteral("click Txt0"))) return ::testing::AssertionFailure() << "no question box";
  if (auto focused = room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt0"; }); !focused)
    return focused;
  if (!Ok(room, QStringLiteral("key S+ctrl"))) return ::testing::AssertionFailure() << "Ctrl+S not pressed";
  if (!room.Wait([&] { return QFileInfo(path).lastModified() != written && ReadBack(path, saved); }))
    return ::testing::AssertionFailure() << "the test was not saved";
  return ::testing::AssertionSuccess();
}

}  // namespace

// The pupil answers the edited test: Париж and the newly marked Ницца, the new ordering
// question in its order, every other question as the class test has it.
QString AnswerTheEditedTest(Pupil &pupil, const QStringList &order) {
  Classroom &room = pupil.room;
  if (QString error = pupil.Begin(); !error.isEmpty()) return error;
  for (int asked = 1; asked <= 6; ++asked) {
    if (!room.WaitPage(true, PupilRun::QuestionPage)) return QStringLiteral("no question %1").arg(asked);
    const QString page = room.TestPage();
    QStringList answers;
    if (page.contains(QStringLiteral("Столица Франции"))) answers = {QStringLiteral("Париж"), QStringLiteral("Ницца")};
    else if (page.contains(QStringLiteral("Упорядочьте"))) answers = order;
    QString error;
    for (const QString &a : answers)
      if (error.isEmpty()) error = pupil.ClickAnswer(a);
    if (error.isEmpty())
      error = answers.isEmpty() ? pupil.AnswerRightly()
                                : (room.Click(true, QStringLiteral("prio")) ? QString() : QStringLiteral("no accept link"));
    if (!error.isEmpty()) return QStringLiteral("question %1: ").arg(asked) + error;
    if (!room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("МОЛОДЕЦ")); }))
      return QStringLiteral("question %1 not answered rightly").arg(asked);
    if (!room.WaitPage(true, [](const QString &p) { return !p.contains(QStringLiteral("МОЛОДЕЦ")); }))
      return QStringLiteral("the feedback stays after question %1").arg(asked);
  }
  return room.WaitPage(true, PupilRun::EndPage) ? QString() : QStringLiteral("no end page");
}

TEST(EditingATest, TheTeacherEditsAddsAnOrderingQuestionAndSavesWithCtrlS) {
  Classroom room;
  OpenTest t;
  QDateTime written;
  ASSERT_TRUE(TeacherSteps::StartEditing(room, EditPassword(), t, written));
  const QString path = TestFile(room);

  ASSERT_TRUE(Ok(room, QStringLiteral("type Новая")));
  ASSERT_TRUE(Ok(room, QStringLiteral("at picOtvety 100 5")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt1"; }));
  ASSERT_TRUE(Ok(room, QStringLiteral("type !")));
  ASSERT_TRUE(Ok(room, QStringLiteral("at picOtvety 10 68")));

  ASSERT_TRUE(Ok(room, QStringLiteral("at picToolK7 5 5")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt0"; }));
  ASSERT_TRUE(Ok(room, QStringLiteral("type Упорядочьте числа")));
  const QStringList order = {QStringLiteral("раз"), QStringLiteral("два"), QStringLiteral("три")};
  for (int i = 0; i < order.size(); ++i) {
    ASSERT_TRUE(Ok(room, QStringLiteral("at picOtvety 100 %1").arg(21 * i + 5)));
    ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt1"; }));
    ASSERT_TRUE(Ok(room, QStringLiteral("type ") + order[i]));
  }
  ASSERT_TRUE(Ok(room, QStringLiteral("choose selTypVoprosa 1")));
  ASSERT_TRUE(Ok(room, QStringLiteral("key S+ctrl")));
  ASSERT_TRUE(room.Wait([&] { return QFileInfo(path).lastModified() != written; }));

  OpenTest saved;
  ASSERT_TRUE(room.Wait([&] { return ReadBack(path, saved) && saved.KolVoprosov == t.KolVoprosov + 1; }));
  const clsTest &first = saved.Vopros(1);
  EXPECT_EQ(first.Vopros, QStringLiteral("Новая") + t.Vopros(1).Vopros);
  EXPECT_EQ(first.ListOtvety(0), t.Vopros(1).ListOtvety(0) + u'!');
  EXPECT_EQ(first.ListNomeraOtvetov(3), 1 - t.Vopros(1).ListNomeraOtvetov(3)) << "the marker was toggled";
  const clsTest &added = saved.Vopros(saved.KolVoprosov);
  EXPECT_EQ(added.Vopros, QStringLiteral("Упорядочьте числа"));
  EXPECT_EQ(added.PerestanovkaOtvetov, KindNumber::Ordering);
  EXPECT_EQ(added.CountOtvetov, 2);
  EXPECT_EQ(added.CountVerOtvetov, 3);
  for (int i = 0; i < order.size(); ++i) EXPECT_EQ(added.ListOtvety(i), order[i]);

  // The test as the pupils get it: its start page, and a run to full marks.
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Открыть последний тест")));
  ASSERT_TRUE(room.WaitPage(false, [](const QString &p) { return p.contains(QStringLiteral("pusk0")); }));
  Pupil pupil{room};
  ASSERT_EQ(AnswerTheEditedTest(pupil, order), QString());
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("100%")));
}

// Ctrl+N and the toolbar's New over an edited test: the unsaved-work question each time;
// Cancel keeps the edit, No goes on without saving, Yes saves it and goes on.
TEST(EditingATest, NewByCtrlNAndByTheToolbarAsksAboutTheUnsavedEdit) {
  const QList<std::pair<const char *, QString>> ways = {
      {"Ctrl+N", QStringLiteral("key N+ctrl")},
      {"toolbar", QStringLiteral("at picToolK0 5 5")},
  };
  for (const auto &[name, command] : ways) {
    SCOPED_TRACE(name);
    Classroom room;
    OpenTest t;
    QDateTime written;
    ASSERT_TRUE(TeacherSteps::StartEditing(room, EditPassword(), t, written));
    const QString path = TestFile(room);
    const QByteArray before = ReadBytes(path);
    ASSERT_TRUE(Ok(room, QStringLiteral("type Новая")));
    auto ask = [&](const QString &answer) {
      ASSERT_TRUE(Ok(room, command));
      ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
      EXPECT_TRUE(room.State(QStringLiteral("message")).contains(QStringLiteral("изменён")));
      ASSERT_TRUE(Ok(room, QStringLiteral("click ") + answer));
    };

    ask(QStringLiteral("Отмена"));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("-")));
    EXPECT_EQ(ReadBytes(path), before);

    ask(QStringLiteral("Нет"));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmParam"))) << "No goes on to the new test's parameters";
    EXPECT_EQ(ReadBytes(path), before) << "nothing saved";
    ASSERT_TRUE(Ok(room, QStringLiteral("key Escape")));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("-")));

    ask(QStringLiteral("Да"));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmParam")));
    OpenTest saved;
    ASSERT_TRUE(WaitUntil([&] { return ReadBack(path, saved) && saved.Vopros(1).Vopros != t.Vopros(1).Vopros; }));
    EXPECT_EQ(saved.Vopros(1).Vopros, QStringLiteral("Новая") + t.Vopros(1).Vopros) << "the edit kept by Cancel is saved";
    ASSERT_TRUE(Ok(room, QStringLiteral("key Escape")));
  }
}

// With the focus on the question selector, left there by Esc closing its list, Ctrl+N
// still asks about the unsaved edit, and Cancel keeps it.
TEST(EditingATest, CtrlNWithTheFocusOnTheQuestionSelectorAsksAboutTheUnsavedEdit) {
  Classroom room;
  OpenTest t;
  QDateTime written;
  ASSERT_TRUE(TeacherSteps::StartEditing(room, EditPassword(), t, written));
  const QByteArray before = ReadBytes(TestFile(room));
  ASSERT_TRUE(Ok(room, QStringLiteral("type Новая")));
  const auto listOpen = [&](bool open) {
    return room.WaitState(QStringLiteral("windows"),
                          [open](const QString &w) { return w.contains(QStringLiteral("QComboBoxPrivateContainer")) == open; });
  };
  ASSERT_TRUE(Ok(room, QStringLiteral("click SelNmWpr")));
  ASSERT_TRUE(listOpen(true));
  ASSERT_TRUE(Ok(room, QStringLiteral("key Escape")));
  ASSERT_TRUE(listOpen(false));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"SelNmWpr"; }));

  ASSERT_TRUE(Ok(room, QStringLiteral("key N+ctrl")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
  EXPECT_TRUE(room.State(QStringLiteral("message")).contains(QStringLiteral("изменён")));
  ASSERT_TRUE(Ok(room, QStringLiteral("click Отмена")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("-")));
  EXPECT_EQ(ReadBytes(TestFile(room)), before);
  EXPECT_TRUE(room.State(QStringLiteral("windows")).contains(QStringLiteral("frmForma")));
}

// The sample test the program ships has no edit password and a grade table that passes
// the program's own checks: File > Change opens it in the editor without asking, its
// grades are confirmed unchanged without a message (the parameters ask every test for an
// edit password, which the teacher gives), and an edit is saved into it.
TEST(EditingATest, TheShippedSampleTestOpensInTheEditorWithoutAPasswordAndPassesItsOwnChecks) {
  Classroom room;
  const QString path = room.File(QStringLiteral("Test.brv"));
  OpenTest sample;
  ASSERT_TRUE(ReadBack(path, sample));
  ASSERT_TRUE(sample.Parol.isEmpty());
  ASSERT_EQ(sample.KolOcenok, 4);
  for (int i = 1; i <= sample.KolOcenok; ++i) EXPECT_LT(sample.ProcentOcenok[i - 1], sample.ProcentOcenok[i]) << i;
  ASSERT_TRUE(room.StartBrivel({path}));
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Изменить")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt0"; }));
  EXPECT_EQ(room.State(QStringLiteral("modal")), QStringLiteral("-")) << "no password dialog";
  EXPECT_FALSE(room.State(QStringLiteral("windows")).split(u',').contains(QStringLiteral("frmVvod")));

  const QDateTime written = QFileInfo(path).lastModified();
  ASSERT_TRUE(Ok(room, QStringLiteral("type Новое!")));
  ASSERT_TRUE(Choose(room, QStringLiteral("Тест"), QStringLiteral("Параметры теста")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmParam")));
  ASSERT_TRUE(TeacherSteps::SetBox(room, QStringLiteral("TPW"), EditPassword()));
  ASSERT_TRUE(TeacherSteps::GoTo(room, QStringLiteral("Тип оценок"), QStringLiteral("selTipOcenok")));
  ASSERT_TRUE(Ok(room, QStringLiteral("click Изменить оценки")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOcenka")));
  ASSERT_TRUE(Ok(room, QStringLiteral("click Принять")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmParam")))
      << "no message: " << room.State(QStringLiteral("message")).toStdString();
  OpenTest saved;
  ASSERT_TRUE(AcceptAndSave(room, path, written, saved));
  EXPECT_EQ(saved.Vopros(1).Vopros, QStringLiteral("Новое!") + sample.Vopros(1).Vopros);
  EXPECT_EQ(saved.Parol, EditPassword());
  EXPECT_EQ(saved.KolOcenok, sample.KolOcenok);
  EXPECT_EQ(saved.ProcentOcenok, sample.ProcentOcenok);
}

// The shipped sample test has no edit password: appended to the class's test in the
// editor, it is taken without the password dialog, and its questions are saved after the
// test's own.
TEST(EditingATest, TheShippedSampleTestIsAppendedWithoutAPassword) {
  Classroom room;
  OpenTest sample;
  ASSERT_TRUE(ReadBack(room.File(QStringLiteral("Test.brv")), sample));
  ASSERT_TRUE(sample.Parol.isEmpty());
  ASSERT_GT(sample.KolVoprosov, 0);
  OpenTest t;
  QDateTime written;
  ASSERT_TRUE(TeacherSteps::StartEditing(room, EditPassword(), t, written));
  const QString path = TestFile(room);
  // The sample beside the class's test.
  ASSERT_TRUE(
      QFile::copy(room.File(QStringLiteral("Test.brv")), QFileInfo(path).absolutePath() + QStringLiteral("/Образец.brv")));

  ASSERT_TRUE(Choose(room, QStringLiteral("Тест"), QStringLiteral("Добавить тест")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOpen")));
  // Below the folder, the sample comes first, by its file name and by its title alike.
  room.Drive(QStringLiteral("key Home"));
  room.Drive(QStringLiteral("key Down"));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("-"))) << room.Drive(QStringLiteral("state")).toStdString();
  EXPECT_FALSE(room.State(QStringLiteral("windows")).split(u',').contains(QStringLiteral("frmVvod"))) << "no password dialog";

  ASSERT_TRUE(Ok(room, QStringLiteral("key S+ctrl")));
  OpenTest saved;
  ASSERT_TRUE(room.Wait([&] {
    return QFileInfo(path).lastModified() != written && ReadBack(path, saved) &&
           saved.KolVoprosov == t.KolVoprosov + sample.KolVoprosov;
  })) << saved.KolVoprosov;
  EXPECT_EQ(saved.Vopros(t.KolVoprosov).Vopros, t.Vopros(t.KolVoprosov).Vopros);
  for (int n = 1; n <= sample.KolVoprosov; ++n) EXPECT_EQ(saved.Vopros(t.KolVoprosov + n).Vopros, sample.Vopros(n).Vopros) << n;
  EXPECT_EQ(saved.Parol, EditPassword()) << "the open test keeps its own password";
}

// The answer box's own context menu pastes a text of 40,000 characters: refused with the
// message, and the answer the test keeps, saved and read back, is the one it had.
TEST(EditingATest, PasteFromTheAnswerBoxsContextMenuRefusesATextTooLongForIt) {
  Classroom room;
  OpenTest t;
  QDateTime written;
  ASSERT_TRUE(TeacherSteps::StartEditing(room, EditPassword(), t, written));
  const QString path = TestFile(room);
  ASSERT_TRUE(Ok(room, QStringLiteral("at picOtvety 100 5")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt1"; }));
  const QString answer = t.Vopros(1).ListOtvety(0);
  ASSERT_EQ(room.State(QStringLiteral("text")), answer);

  ASSERT_TRUE(Ok(room, QStringLiteral("clipboard ") + QString(40000, u'ж')));
  ASSERT_TRUE(Ok(room, QStringLiteral("context Txt1 20 10")));
  ASSERT_TRUE(
      room.WaitState(QStringLiteral("windows"), [](const QString &w) { return w.split(u',').contains(u"qt_edit_menu"); }));
  ASSERT_TRUE(Ok(room, QStringLiteral("popup Ctrl+V")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
  EXPECT_TRUE(room.State(QStringLiteral("message")).contains(QStringLiteral("32767")));
  ASSERT_TRUE(Ok(room, QStringLiteral("click Закрыть")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("-")));
  ASSERT_TRUE(Ok(room, QStringLiteral("click Txt1")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt1"; }));
  EXPECT_EQ(room.State(QStringLiteral("text")), answer) << "the box keeps its text";

  ASSERT_TRUE(Ok(room, QStringLiteral("key S+ctrl")));
  OpenTest saved;
  ASSERT_TRUE(room.Wait([&] { return QFileInfo(path).lastModified() != written && ReadBack(path, saved); }));
  for (int n = 1; n <= t.KolVoprosov; ++n)
    for (int i = 0; i <= t.Vopros(n).CountOtvetov; ++i) EXPECT_EQ(saved.Vopros(n).ListOtvety(i), t.Vopros(n).ListOtvety(i));
}

// A psychological test by points that asks 5 of its 6 questions keeps that count through
// Test > Test parameters, Accept and Ctrl+S.
TEST(EditingATest, APsychologicalTestKeepsItsAskedCountThroughItsParameters) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  OpenTest t;
  t.TypTesta = TestType::PsychologicalPoints;
  t.NameTest = QStringLiteral("Темперамент");
  t.Parol = EditPassword();
  t.KolVoprosov = 6;
  t.ResizeQuestions(6);
  for (int n = 1; n <= 6; ++n) {
    clsTest &q = t.Vopros(n);
    q.Vopros = QStringLiteral("Вопрос %1").arg(n);
    q.CountOtvetov = 1;
    q.AddOtvety(0, QStringLiteral("да"));
    q.AddOtvety(1, QStringLiteral("нет"));
    q.AddNomeraOtvetov(0, 5);
    q.AddNomeraOtvetov(1, 0);
  }
  t.KWpr = 5;
  t.KolRezultatov = 2;
  t.Rezultaty.resize(3);
  t.Rezultaty[1].Text = QStringLiteral("Вы спокойны");
  t.Rezultaty[1].Bally = 15;
  t.Rezultaty[2].Text = QStringLiteral("Вы бодры");
  t.Rezultaty[2].Bally = 30;
  const QString path = TestFile(room);
  ASSERT_EQ(ClassTests::Save(t, path), 0);
  const QDateTime written = QFileInfo(path).lastModified();
  ASSERT_TRUE(room.StartBrivel({path}));
  ASSERT_TRUE(OpenForEditing(room, EditPassword()));

  ASSERT_TRUE(Choose(room, QStringLiteral("Тест"), QStringLiteral("Параметры теста")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmParam")));
  OpenTest saved;
  ASSERT_TRUE(AcceptAndSave(room, path, written, saved));
  EXPECT_EQ(saved.TypTesta, TestType::PsychologicalPoints);
  EXPECT_EQ(saved.KolVoprosov, 6);
  EXPECT_EQ(saved.KWpr, 5);
  EXPECT_EQ(saved.KolVoprosovZadat, 5) << "5 asked when it is opened again";
}

// The shipped sample test in the learning mode with a pass mark of 50: File > Change,
// Ctrl+P, Accept unchanged and Ctrl+S keep the pass mark; the same test in the exam mode
// with learning chosen in the dialog is saved without it.
TEST(EditingATest, TheSampleTestInTheLearningModeKeepsItsPassMarkThroughItsParameters) {
  constexpr int kExam = 0, kLearning = 1;
  const struct {
    const char *what;
    int mode;
    bool chooseLearning;
    int passMark;
  } cases[] = {
      {"learning, nothing changed", kLearning, false, 50},
      {"exam, learning chosen", kExam, true, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Classroom room;
    const QString path = room.File(QStringLiteral("Test.brv"));
    OpenTest sample;
    ASSERT_TRUE(ReadBack(path, sample));
    ASSERT_EQ(sample.TypTesta, TestType::Training);
    sample.RegimObuchenia = c.mode;
    sample.TestSdan = 50;
    ASSERT_EQ(ClassTests::Save(sample, path), 0);
    const QDateTime written = QFileInfo(path).lastModified();
    ASSERT_TRUE(room.StartBrivel({path}));
    ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Изменить")));
    ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt0"; }));
    ASSERT_TRUE(Ok(room, QStringLiteral("key P+ctrl")));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmParam")));
    // The parameters ask every test for an edit password.
    ASSERT_TRUE(TeacherSteps::SetBox(room, QStringLiteral("TPW"), EditPassword()));
    if (c.chooseLearning) {
      ASSERT_TRUE(TeacherSteps::GoTo(room, QStringLiteral("Выбор способа тестирования"), QStringLiteral("selRegim")));
      // The next line of the list, as the saved mode shows.
      ASSERT_TRUE(Ok(room, QStringLiteral("key Down")));
    }
    OpenTest saved;
    ASSERT_TRUE(AcceptAndSave(room, path, written, saved));
    EXPECT_EQ(saved.RegimObuchenia, kLearning);
    EXPECT_EQ(saved.TestSdan, c.passMark);
    EXPECT_EQ(saved.KolOcenok, sample.KolOcenok);
  }
}

// The total of questions lowered from 7 to 5 and saved with Ctrl+S: the file holds 5; raised
// to 6 and to 7 again through the parameters, the questions 6 and 7 come back whole.
TEST(EditingATest, ATotalLoweredSavesItsQuestionsAndRaisedAgainBringsTheRestBackWhole) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  OpenTest t = ClassTests::Mixed();
  t.Parol = EditPassword();
  t.KolVoprosov = 7;
  t.ResizeQuestions(7);
  t.Vopros(6) = t.Vopros(1);
  t.Vopros(6).Vopros = QStringLiteral("Шестой вопрос");
  t.Vopros(7) = t.Vopros(2);
  t.Vopros(7).Vopros = QStringLiteral("Седьмой вопрос");
  const QString path = TestFile(room);
  ASSERT_EQ(ClassTests::Save(t, path), 0);
  QDateTime written = QFileInfo(path).lastModified();
  ASSERT_TRUE(room.StartBrivel({path}));
  ASSERT_TRUE(OpenForEditing(room, EditPassword()));

  OpenTest saved;
  for (const int total : {5, 6, 7}) {
    SCOPED_TRACE(total);
    ASSERT_TRUE(Choose(room, QStringLiteral("Тест"), QStringLiteral("Параметры теста")));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmParam")));
    ASSERT_TRUE(TeacherSteps::SetBox(room, QStringLiteral("txtVsegoWpr"), QString::number(total)));
    if (total == 6) {
      ASSERT_TRUE(Ok(room, QStringLiteral("click Принять")));
      ASSERT_TRUE(room.WaitState(QStringLiteral("windows"), [](const QString &w) { return !w.contains(u"frmParam"); }));
      continue;
    }
    ASSERT_TRUE(AcceptAndSave(room, path, written, saved));
    written = QFileInfo(path).lastModified();
    ASSERT_EQ(saved.KolVoprosov, total);
  }
  for (int q = 1; q <= 7; ++q) {
    EXPECT_EQ(saved.Vopros(q).Vopros, t.Vopros(q).Vopros) << q;
    for (int a = 0; a <= t.Vopros(q).CountOtvetov; ++a) EXPECT_EQ(saved.Vopros(q).ListOtvety(a), t.Vopros(q).ListOtvety(a)) << q;
  }
}
