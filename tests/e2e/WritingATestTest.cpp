// A teacher writes new tests in the real program: the home page's new-test link, the
// parameters dialog with its three pages, the grade and outcome editors, questions typed
// in the editor, Save as, and the saved file opened again and taken by a pupil to the
// grade or the outcome text that the teacher's settings select.
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "PupilRun.h"
#include "TeacherSteps.h"
#include "TestSupport.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "platform/Cp1251.h"

using namespace PupilRun;
using namespace TeacherSteps;

namespace {

struct Question {
  QString text;
  QStringList answers;
  int right = 0;      // the right answer of a training test
  QList<int> points;  // the answers' points of a test that adds up points
};

// Page 1's common fields: title, edit password and the number of questions.
void Identity(Classroom &room, const QString &title, int questions) {
  ASSERT_TRUE(SetBox(room, QStringLiteral("NameT"), title));
  ASSERT_TRUE(SetBox(room, QStringLiteral("TPW"), kEditPassword));
  ASSERT_TRUE(SetBox(room, QStringLiteral("txtVsegoWpr"), QString::number(questions)));
}

// Page 2: obligatory saving of results and the access password the pupil types.
void ClassroomSettings(Classroom &room) {
  ASSERT_TRUE(GoTo(room, QStringLiteral("Время"), QStringLiteral("tChasy")));
  ASSERT_TRUE(Ok(room, QStringLiteral("tick Обязательное сохранение результатов")));
  ASSERT_TRUE(Ok(room, QStringLiteral("tick Введите пароль доступа")));
  ASSERT_TRUE(room.Wait([&] { return SetBox(room, QStringLiteral("TPW2"), Password()); }, 10));
}

// OK on the parameters dialog: the editor of the new test, its question box focused.
void Confirm(Classroom &room) {
  ASSERT_TRUE(Ok(room, QStringLiteral("click Принять")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("-"))) << room.Drive(QStringLiteral("state")).toStdString();
  ASSERT_TRUE(
      room.Wait([&] { return Ok(room, QStringLiteral("click Txt0")) && room.State(QStringLiteral("focus")) == u"Txt0"; }, 20));
}

int RowY(int row) { return 21 * row + 5; }

// Types the questions one after another, the Next button between them; a training test's
// right answers marked (a click left of a psychological test's row only selects it), a
// points test's points entered in the scores dialog.
void TypeQuestions(Classroom &room, const QList<Question> &questions) {
  for (int n = 0; n < questions.size(); ++n) {
    SCOPED_TRACE(n + 1);
    const Question &q = questions[n];
    if (n > 0) {
      ASSERT_TRUE(Ok(room, QStringLiteral("at picNazadDalee1 20 14")));
      ASSERT_TRUE(room.Wait(
          [&] {
            return Ok(room, QStringLiteral("click Txt0")) && room.State(QStringLiteral("focus")) == u"Txt0" &&
                   room.State(QStringLiteral("text")).isEmpty();
          },
          20));
    }
    ASSERT_TRUE(Ok(room, QStringLiteral("type ") + q.text));
    ASSERT_TRUE(room.WaitState(QStringLiteral("text"), [&](const QString &t) { return t == q.text; }));
    for (int a = 0; a < q.answers.size(); ++a) {
      ASSERT_TRUE(Ok(room, QStringLiteral("at picOtvety 100 %1").arg(RowY(a))));
      ASSERT_TRUE(Focused(room, QStringLiteral("Txt1")));
      ASSERT_TRUE(Ok(room, QStringLiteral("type ") + q.answers[a]));
      ASSERT_TRUE(room.WaitState(QStringLiteral("text"), [&](const QString &t) { return t == q.answers[a]; }));
    }
    if (q.points.isEmpty()) {
      ASSERT_TRUE(Ok(room, QStringLiteral("at picOtvety 10 %1").arg(RowY(q.right))));
      continue;
    }
    ASSERT_TRUE(Ok(room, QStringLiteral("at picBally 50 %1").arg(RowY(0))));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmBally")));
    for (int a = 0; a < q.points.size(); ++a)
      ASSERT_TRUE(SetBox(room, QStringLiteral("txtNomer%1").arg(a), QString::number(q.points[a])));
    ASSERT_TRUE(Ok(room, QStringLiteral("click Принять")));
    ASSERT_TRUE(room.WaitModal(QStringLiteral("-")));
  }
}

// The outcome editor from the main window's result button: each outcome's text and, for a
// points test, the sum it goes up to; Accept.
void TypeOutcomes(Classroom &room, const QList<std::pair<QString, int>> &outcomes) {
  ASSERT_TRUE(Ok(room, QStringLiteral("click Результат")));
  ASSERT_TRUE(Shown(room, QStringLiteral("frmEditRez")));
  for (int i = 0; i < outcomes.size(); ++i) {
    SCOPED_TRACE(i + 1);
    if (i > 0) {
      ASSERT_TRUE(Ok(room, QStringLiteral("choose SelNomer %1").arg(i)));
    }
    ASSERT_TRUE(SetBox(room, QStringLiteral("txtText"), outcomes[i].first));
    if (outcomes[i].second >= 0) {
      ASSERT_TRUE(SetBox(room, QStringLiteral("txtSummaBallov"), QString::number(outcomes[i].second)));
    }
  }
  Picture(room, QStringLiteral("frmEditRez"), QStringLiteral("outcome-editor"));
  // F8 shows the outcome as the pupil will see it, and again returns to the text.
  ASSERT_TRUE(Ok(room, QStringLiteral("key F8")));
  ASSERT_TRUE(room.Wait([&] { return room.Drive(QStringLiteral("click txtText")) != u"ok"; }, 20));
  ASSERT_TRUE(room.Wait(
      [&] {
        for (const QString &id : room.Tools().Pages())
          if (room.Tools().Html(id).contains(outcomes.back().first)) return true;
        return false;
      },
      20, [] { return QStringLiteral("no page shows the outcome"); }));
  Picture(room, QStringLiteral("frmEditRez"), QStringLiteral("outcome-preview"));
  ASSERT_TRUE(Ok(room, QStringLiteral("key F8")));
  ASSERT_TRUE(room.Wait([&] { return Ok(room, QStringLiteral("click txtText")); }, 20));
  ASSERT_TRUE(Ok(room, QStringLiteral("click Принять")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("windows"),
                             [](const QString &w) { return !w.split(u',').contains(QStringLiteral("frmEditRez")); }));
}

// File > Save as, `typed` typed in the save dialog; a success once `path` reads back.
::testing::AssertionResult SaveAs(Classroom &room, const QString &typed, const QString &path, OpenTest *saved) {
  if (auto chosen = Choose(room, QStringLiteral("Файл"), QStringLiteral("Сохранить как...")); !chosen) return chosen;
  if (auto dialog = SaveDialog(room, typed); !dialog) return dialog;
  return room.Wait(
      [&] {
        *saved = OpenTest();
        return ReadBack(path, *saved);
      },
      60,
      [&] { return path + (QFileInfo::exists(path) ? QStringLiteral(" does not read back") : QStringLiteral(" is not there")); });
}

// The class's empty results file for a test of that title and type.
bool ResultsFor(Classroom &room, const QString &title, int type) {
  ResultsFileContent c;
  c.RezTypTesta = type;
  c.RezNameTest = title;
  c.RezNameKlassa = QStringLiteral("7а");
  c.RezFioUchitelya = QStringLiteral("Учитель");
  c.RezParol = ResultsPassword();
  QDir().mkpath(room.File(QStringLiteral("7а")));
  return ResultsFile::Write(ClassFile(room), c) == 0;
}

// The pupil answers each question with `choices[n]` and accepts it, and after the last
// one asks for the result where the run offers it: the page then satisfies `end`.
QString Answer(Pupil &pupil, const QList<Question> &questions, const QStringList &choices,
               const std::function<bool(const QString &)> &end) {
  Classroom &room = pupil.room;
  const auto resultLink = [](const QString &p) { return p.contains(QStringLiteral("http://www.rezu")); };
  for (int n = 0; n < questions.size(); ++n) {
    const QString at = QStringLiteral("question %1: ").arg(n + 1);
    if (!room.WaitPage(true, [&](const QString &p) { return QuestionPage(p) && p.contains(questions[n].text); }))
      return at + QStringLiteral("not shown");
    if (QString error = pupil.ClickAnswer(choices[n]); !error.isEmpty()) return at + error;
    if (!room.Click(true, QStringLiteral("prio"))) return at + QStringLiteral("no accept link");
    const bool last = n + 1 == questions.size();
    if (!room.WaitPage(true,
                       [&](const QString &p) { return last ? end(p) || resultLink(p) : p.contains(questions[n + 1].text); }))
      return at + QStringLiteral("the run does not go on: ") + room.TestPage().right(1500);
  }
  if (resultLink(room.TestPage()) && !room.Click(true, QStringLiteral("rezu"))) return QStringLiteral("no result link");
  return room.WaitPage(true, end) ? QString() : QStringLiteral("not the end page: ") + room.TestPage().right(1500);
}

QString RowOf(const Classroom &room, const QString &surname) {
  for (const QString &r : RowsOnDisk(room))
    if (ResultRows::HasSurname(r, surname)) return r;
  return QString();
}

// The subjects of the shipped list in the order the subject box sorts them.
QStringList ShippedSubjects(const Classroom &room) {
  QStringList subjects;
  for (const QByteArray &line : ReadBytes(room.File(QStringLiteral("Predmety.txt"))).split('\n')) {
    const QString s = Cp1251::Decode(line.trimmed());
    if (!s.isEmpty()) subjects << s;
  }
  std::stable_sort(subjects.begin(), subjects.end(),
                   [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
  return subjects;
}

}  // namespace

TEST(WritingATest, ATrainingTestFromTheHomePageGivesThePupilTheGradeOfItsThresholds) {
  Classroom room;
  const QString title = QStringLiteral("Счёт до десяти");
  ASSERT_TRUE(ResultsFor(room, title, 0));
  const QList<Question> questions = {
      {QStringLiteral("Сколько будет два плюс два?"),
       {QStringLiteral("пять"), QStringLiteral("четыре"), QStringLiteral("три")},
       1,
       {}},
      {QStringLiteral("Сколько будет три плюс три?"),
       {QStringLiteral("шесть"), QStringLiteral("семь"), QStringLiteral("восемь")},
       0,
       {}},
      {QStringLiteral("Сколько будет пять плюс пять?"),
       {QStringLiteral("девять"), QStringLiteral("одиннадцать"), QStringLiteral("десять")},
       2,
       {}},
  };
  ASSERT_TRUE(room.StartBrivel({}));
  ASSERT_TRUE(room.Click(false, QStringLiteral("newt")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmParam")));
  ASSERT_TRUE(Focused(room, QStringLiteral("lstParam0")));

  // Page 1: a subject of the shipped list, title, edit password, three questions.
  const QStringList subjects = ShippedSubjects(room);
  ASSERT_GT(subjects.size(), 3);
  ASSERT_TRUE(Ok(room, QStringLiteral("choose selPredmet 2")));
  Identity(room, title, 3);
  Picture(room, QStringLiteral("frmParam"), QStringLiteral("params-page1"));
  // Page 2: a time limit of 20 minutes, obligatory saving, the access password.
  ClassroomSettings(room);
  ASSERT_TRUE(SetBox(room, QStringLiteral("tMinuty"), QStringLiteral("20")));
  Picture(room, QStringLiteral("frmParam"), QStringLiteral("params-page2"));
  // Page 3: four grades from 0, 20, 40 and 60 percent in the threshold editor.
  ASSERT_TRUE(GoTo(room, QStringLiteral("Тип оценок"), QStringLiteral("selTipOcenok")));
  ASSERT_TRUE(Ok(room, QStringLiteral("click Изменить оценки")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOcenka")));
  ASSERT_TRUE(Ok(room, QStringLiteral("click -")));
  ASSERT_TRUE(Ok(room, QStringLiteral("row Оценка 2 => 30%")));
  for (const char *threshold : {"20", "40", "60"}) {
    if (qstrcmp(threshold, "20") != 0) room.Drive(QStringLiteral("key Down"));
    ASSERT_TRUE(room.Wait([&] { return SetBox(room, QStringLiteral("txtOcenka"), QLatin1String(threshold)); }, 10));
  }
  Picture(room, QStringLiteral("frmOcenka"), QStringLiteral("grade-thresholds"));
  ASSERT_TRUE(Ok(room, QStringLiteral("click Принять")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmParam")));
  // With comments on, the comments editor is reached from the page too; closed, and the
  // comments off again, it changes nothing.
  ASSERT_TRUE(Ok(room, QStringLiteral("tick Комментарий к оценкам")));
  ASSERT_TRUE(room.Wait([&] { return Ok(room, QStringLiteral("click Изменить")); }, 10));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOcenkaKoment")));
  Picture(room, QStringLiteral("frmOcenkaKoment"), QStringLiteral("grade-comments"));
  ASSERT_TRUE(Ok(room, QStringLiteral("click Закрыть")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmParam")));
  ASSERT_TRUE(Ok(room, QStringLiteral("tick Комментарий к оценкам")));
  Picture(room, QStringLiteral("frmParam"), QStringLiteral("params-page3"));
  Confirm(room);

  TypeQuestions(room, questions);
  const QString path = room.File(QStringLiteral("7а/Счёт.brv"));
  OpenTest saved;
  ASSERT_TRUE(SaveAs(room, room.File(QStringLiteral("7а/Счёт")), path, &saved)) << "a name without extension gets .brv";
  EXPECT_EQ(saved.TypTesta, TestType::Training);
  EXPECT_EQ(saved.NameTest, title);
  EXPECT_EQ(saved.NamePredmet, subjects[2]);
  EXPECT_EQ(saved.Parol, kEditPassword);
  EXPECT_EQ(saved.ParolDostupa, Password());
  EXPECT_EQ(saved.ObSaveRez, 1);
  EXPECT_EQ(saved.Minuty, 20);
  EXPECT_EQ(saved.KolOcenok, 3);
  EXPECT_EQ(saved.ProcentOcenok, (std::vector<int>{0, 20, 40, 60}));
  ASSERT_EQ(saved.KolVoprosov, 3);
  for (int n = 0; n < 3; ++n) {
    const clsTest &q = saved.Vopros(n + 1);
    EXPECT_EQ(q.Vopros, questions[n].text);
    EXPECT_EQ(q.CountOtvetov, 2);
    EXPECT_EQ(q.ListOtvety(questions[n].right), questions[n].answers[questions[n].right]);
  }

  // Opened again, as a double-click on the file opens it, and taken: two of three right
  // is 66.7%, grade 4 by these thresholds (the shipped ones would give 3).
  ASSERT_TRUE(room.StartBrivel({path}));
  ASSERT_TRUE(room.MainPage().contains(title));
  Pupil pupil{room};
  const QString begun = pupil.Begin();
  ASSERT_TRUE(begun.isEmpty()) << begun.toStdString();
  const QString answered =
      Answer(pupil, questions, {QStringLiteral("четыре"), QStringLiteral("шесть"), QStringLiteral("девять")}, EndPage);
  ASSERT_TRUE(answered.isEmpty()) << answered.toStdString();
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("Оценка 4"))) << room.TestPage().toStdString();
  ASSERT_TRUE(room.Wait([&] { return !RowOf(room, Surname()).isEmpty(); }));
  EXPECT_TRUE(RowOf(room, Surname()).contains(ResultRows::Cell() + QStringLiteral(" 4") + ResultRows::Cell()))
      << RowOf(room, Surname()).toStdString();
}

namespace {
using Outcomes = QList<std::pair<QString, int>>;

// A psychological test of type item `item` written from the home page, with classroom
// settings, its questions and outcomes, `outcomeCount` on page 1; saved as `path`.
void WritePsychological(Classroom &room, int item, const QString &title, const QList<Question> &questions,
                        const Outcomes &outcomes, const std::function<void()> &outcomeCount, const QString &path,
                        OpenTest *saved) {
  ASSERT_TRUE(ResultsFor(room, title, item == 1 ? TestType::PsychologicalPoints : TestType::PsychologicalLetters));
  ASSERT_TRUE(room.StartBrivel({}));
  ASSERT_TRUE(room.Click(false, QStringLiteral("newt")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmParam")));
  ASSERT_TRUE(Ok(room, QStringLiteral("choose selTypTesta %1").arg(item)));
  Identity(room, title, static_cast<int>(questions.size()));
  outcomeCount();
  ClassroomSettings(room);
  Confirm(room);
  TypeQuestions(room, questions);
  TypeOutcomes(room, outcomes);
  ASSERT_TRUE(SaveAs(room, path, path, saved));
  ASSERT_EQ(saved->KolRezultatov, outcomes.size());
  ASSERT_EQ(saved->Rezultaty.size(), static_cast<size_t>(outcomes.size()) + 1);
  for (int i = 0; i < outcomes.size(); ++i) EXPECT_EQ(saved->Rezultaty[static_cast<size_t>(i + 1)].Text, outcomes[i].first);
  ASSERT_EQ(saved->KolVoprosov, questions.size());
}

// The saved test opened again and taken with `choices`, to the outcome text `shown`.
void TakeToOutcome(Classroom &room, const QString &path, const QList<Question> &questions, const QStringList &choices,
                   const QString &shown) {
  ASSERT_TRUE(room.StartBrivel({path}));
  Pupil pupil{room};
  const QString begun = pupil.Begin();
  ASSERT_TRUE(begun.isEmpty()) << begun.toStdString();
  const QString answered = Answer(pupil, questions, choices, [&](const QString &p) { return p.contains(shown); });
  ASSERT_TRUE(answered.isEmpty()) << answered.toStdString();
}
}  // namespace

TEST(WritingATest, APointsTestShowsThePupilTheOutcomeTextItsSumSelects) {
  Classroom room;
  const QList<Question> questions = {
      {QStringLiteral("Как вы проводите выходные?"),
       {QStringLiteral("дома"), QStringLiteral("в гостях"), QStringLiteral("в походе")},
       0,
       {0, 5, 10}},
      {QStringLiteral("Что вы выберете на ужин?"),
       {QStringLiteral("кашу"), QStringLiteral("пиццу"), QStringLiteral("шашлык")},
       0,
       {0, 5, 10}},
  };
  const Outcomes outcomes = {{QStringLiteral("Вы спокойный человек"), 10}, {QStringLiteral("Вы бодрый человек"), 20}};
  const QString path = room.File(QStringLiteral("7а/Темперамент.brv"));
  OpenTest saved;
  WritePsychological(
      room, 1, QStringLiteral("Ваш темперамент"), questions, outcomes,
      [&] { ASSERT_TRUE(SetBox(room, QStringLiteral("txtKRezultat"), QStringLiteral("2"))); }, path, &saved);
  if (HasFatalFailure()) return;
  EXPECT_EQ(saved.TypTesta, TestType::PsychologicalPoints);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(saved.Rezultaty[static_cast<size_t>(i + 1)].Bally, outcomes[i].second);
  for (int n = 0; n < 2; ++n)
    for (int a = 0; a < 3; ++a) EXPECT_EQ(saved.Vopros(n + 1).ListNomeraOtvetov(a), questions[n].points[a]) << n << ' ' << a;

  // 10 and 5 points: a sum of 15 is above the first outcome's 10, within the second's 20.
  TakeToOutcome(room, path, questions, {QStringLiteral("в походе"), QStringLiteral("пиццу")}, outcomes[1].first);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("Сумма баллов: 15")));
  EXPECT_FALSE(room.TestPage().contains(outcomes[0].first));
  EXPECT_TRUE(room.Wait([&] { return !RowOf(room, Surname()).isEmpty(); }));
}

TEST(WritingATest, ALettersTestEndsOnTheOutcomeOfTheMostChosenLetter) {
  Classroom room;
  // Each answer row is the letter of its outcome: the first row а, the second б.
  const QList<Question> questions = {
      {QStringLiteral("Что вы делаете в споре?"), {QStringLiteral("веду"), QStringLiteral("слушаю")}, 0, {}},
      {QStringLiteral("Что вы берёте в поход?"), {QStringLiteral("карту"), QStringLiteral("книгу")}, 0, {}},
      {QStringLiteral("Кем вы будете в игре?"), {QStringLiteral("капитаном"), QStringLiteral("судьёй")}, 0, {}},
  };
  const Outcomes outcomes = {{QStringLiteral("Вы лидер команды"), -1}, {QStringLiteral("Вы мыслитель команды"), -1}};
  const QString path = room.File(QStringLiteral("7а/Команда.brv"));
  OpenTest saved;
  WritePsychological(
      room, 2, QStringLiteral("Кто вы в команде"), questions, outcomes,
      [&] { ASSERT_TRUE(Ok(room, QStringLiteral("choose selKolRezultat 0"))); }, path, &saved);
  if (HasFatalFailure()) return;
  EXPECT_EQ(saved.TypTesta, TestType::PsychologicalLetters);

  // б twice, а once: the second outcome.
  TakeToOutcome(room, path, questions, {QStringLiteral("слушаю"), QStringLiteral("карту"), QStringLiteral("судьёй")},
                outcomes[1].first);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(room.TestPage().contains(outcomes[0].first));
}

// New after a test graded by points is open in the editor: a psychological test made in
// the parameters dialog, after the points grading was the last one chosen, shows no
// points selector and is saved without points, so that it reads back as it was made.
TEST(WritingATest, ANewPsychologicalTestAfterAPointsTestHasNoPointsSelectorAndIsSavedWithoutPoints) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room, [](OpenTest &t) {
    t.TipOcenok = GradeType::Points;
    t.ShowBally = 1;
    t.BezOcenok = 1;
    t.TestSdan = 0;
    for (int q = 1; q <= t.KolVoprosov; ++q) t.Vopros(q).Bally = q;
  }));
  OpenTest points;
  ASSERT_TRUE(ReadBack(TestFile(room), points));
  points.Parol = kEditPassword;
  ASSERT_EQ(ClassTests::Save(points, TestFile(room)), 0);
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  ASSERT_TRUE(OpenForEditing(room, kEditPassword));
  ASSERT_TRUE(Ok(room, QStringLiteral("click lblBally"))) << "the points test shows its points selector";

  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Создать")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmParam")));
  ASSERT_TRUE(Ok(room, QStringLiteral("choose selTypTesta 1")));
  const QString title = QStringLiteral("Ваш характер");
  Identity(room, title, 2);
  ASSERT_TRUE(SetBox(room, QStringLiteral("txtKRezultat"), QStringLiteral("0")));
  Confirm(room);
  EXPECT_NE(room.Drive(QStringLiteral("click lblBally")), QStringLiteral("ok")) << "no points selector";
  TypeQuestions(room, {{QStringLiteral("Вы любите шум?"), {QStringLiteral("да"), QStringLiteral("нет")}, 0, {5, 0}},
                       {QStringLiteral("Вы любите тишину?"), {QStringLiteral("да"), QStringLiteral("нет")}, 0, {0, 5}}});
  const QString path = room.File(QStringLiteral("7а/Характер.brv"));
  OpenTest saved;
  ASSERT_TRUE(SaveAs(room, path, path, &saved));
  EXPECT_TRUE(ReadBytes(path).startsWith("[brivel4]\r\n"));
  EXPECT_EQ(saved.TypTesta, TestType::PsychologicalPoints);
  EXPECT_EQ(saved.NameTest, title);
  EXPECT_EQ(saved.TipOcenok, GradeType::Digits);
  EXPECT_EQ(saved.Vopros(1).ListNomeraOtvetov(0), 5);
  EXPECT_EQ(saved.Vopros(2).ListNomeraOtvetov(1), 5);
}
