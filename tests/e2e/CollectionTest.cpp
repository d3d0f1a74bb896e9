// Collections in the real program: the teacher reaches the collection dialog from the
// File menu and pages through it, builds a collection of three member tests that a pupil
// opens and takes to the end page and the row in the class results file, and changes it.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "PupilRun.h"
#include "TeacherSteps.h"
#include "TestSupport.h"
#include "common/ResultsFile.h"

using namespace PupilRun;
using namespace TeacherSteps;

namespace {
const QString kTitle = QStringLiteral("Сборник по всем темам");

// Mixed cut to `count` questions, or grown by copies of its first ones.
OpenTest Member(int count) {
  OpenTest t = ClassTests::Mixed();
  const int base = t.KolVoprosov;
  t.Voprosy.resize(static_cast<size_t>(std::max(count, base)) + 1);
  for (int q = base + 1; q <= count; ++q) t.Voprosy[static_cast<size_t>(q)] = t.Voprosy[static_cast<size_t>(q - base)];
  t.KolVoprosov = count;
  t.ResizeQuestions(count);
  t.ParolDostupa.clear();
  return t;
}

// The class folder with three members of 4, 6 and 5 questions and the class results file
// for the collection's title.
bool PrepareMembers(Classroom &room) {
  const QString folder = room.File(QStringLiteral("7а/"));
  QDir().mkpath(folder);
  int i = 0;
  for (int count : {4, 6, 5})
    if (ClassTests::Save(Member(count), folder + QStringLiteral("Тема %1.brv").arg(++i)) != 0) return false;
  ResultsFileContent c;
  c.RezNameTest = kTitle;
  c.RezNameKlassa = QStringLiteral("7а");
  c.RezFioUchitelya = QStringLiteral("Учитель");
  c.RezParol = ResultsPassword();
  return ResultsFile::Write(ClassFile(room), c) == 0;
}

bool Feedback(const QString &p) { return p.contains(QStringLiteral("МОЛОДЕЦ")); }
}  // namespace

TEST(Collection, TeacherReachesTheDialogFromTheFileMenuAndPagesThroughIt) {
  Classroom room;
  ASSERT_TRUE(room.StartBrivel({}));
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Сборник учебных вопросов")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmSbornik")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"lstParam"; }));
  Picture(room, QStringLiteral("frmSbornik"), QStringLiteral("collection-page1"));
  // Enter on a list item goes to its page and control: item 7 the title, item 17 the grade
  // type. The list opens with no item chosen: the first Down chooses item 0.
  for (int i = 0; i <= 7; ++i) room.Drive(QStringLiteral("key Down"));
  room.Drive(QStringLiteral("key Return"));
  EXPECT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"NameT"; }));
  Picture(room, QStringLiteral("frmSbornik"), QStringLiteral("collection-page2"));
  // Closed and opened again, the dialog starts on page 1 with the list focused.
  room.Drive(QStringLiteral("click Закрыть"));
  ASSERT_TRUE(room.WaitState(QStringLiteral("windows"),
                             [](const QString &w) { return !w.split(u',').contains(QStringLiteral("frmSbornik")); }));
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Сборник учебных вопросов")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmSbornik")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"lstParam"; }));
  for (int i = 0; i <= 17; ++i) room.Drive(QStringLiteral("key Down"));
  room.Drive(QStringLiteral("key Return"));
  EXPECT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"selTipOcenok"; }));
  Picture(room, QStringLiteral("frmSbornik"), QStringLiteral("collection-page3"));
  room.Drive(QStringLiteral("click Закрыть"));
  EXPECT_TRUE(room.WaitState(QStringLiteral("windows"),
                             [](const QString &w) { return !w.split(u',').contains(QStringLiteral("frmSbornik")); }));
}

TEST(Collection, TeacherBuildsItAPupilTakesItAndChangeShowsItsMembers) {
  Classroom room;
  ASSERT_TRUE(PrepareMembers(room));
  ASSERT_TRUE(room.StartBrivel({}));
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Сборник учебных вопросов")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmSbornik")));

  // Page 1: the class folder chosen in the file browser, its three tests ticked, 3 from each.
  ASSERT_TRUE(Ok(room, QStringLiteral("click Выбор папки")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOpen")));
  room.Drive(QStringLiteral("key Down"));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.Wait([&] { return room.State(QStringLiteral("modal")) == u"frmOpen"; }));
  room.Drive(QStringLiteral("key End"));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmSbornik")));
  for (int i = 1; i <= 3; ++i) ASSERT_TRUE(room.Wait([&] { return Ok(room, QStringLiteral("row Тема %1.brv").arg(i)); }, 10));
  ASSERT_TRUE(SetBox(room, QStringLiteral("txtWprIzFila"), QStringLiteral("3")));
  // Page 2: title, subject, edit and access passwords, obligatory saving.
  ASSERT_TRUE(GoTo(room, QStringLiteral("Название теста:"), QStringLiteral("NameT")));
  ASSERT_TRUE(SetBox(room, QStringLiteral("NameT"), kTitle));
  ASSERT_TRUE(Ok(room, QStringLiteral("choose selPredmet 1")));
  ASSERT_TRUE(SetBox(room, QStringLiteral("TPW"), QStringLiteral("правка")));
  ASSERT_TRUE(Ok(room, QStringLiteral("tick Обязательное сохранение результатов")));
  ASSERT_TRUE(Ok(room, QStringLiteral("tick Введите пароль доступа")));
  ASSERT_TRUE(room.Wait([&] { return SetBox(room, QStringLiteral("TPW2"), Password()); }, 10));
  // Page 3: four grades instead of the five the settings start with, and the indicator,
  // which shows the pupil each answer's verdict.
  ASSERT_TRUE(GoTo(room, QStringLiteral("Тип оценок"), QStringLiteral("selTipOcenok")));
  ASSERT_TRUE(Ok(room, QStringLiteral("tick Индикатор верных ответов")));
  ASSERT_TRUE(Ok(room, QStringLiteral("click Изменить оценки")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOcenka")));
  ASSERT_TRUE(Ok(room, QStringLiteral("click -")));
  ASSERT_TRUE(Ok(room, QStringLiteral("click Принять")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmSbornik")));

  // Save: the title proposed, a name typed in its place; ".brv" added.
  ASSERT_TRUE(Ok(room, QStringLiteral("click Сохранить")));
  QString proposed;
  ASSERT_TRUE(SaveDialog(room, QStringLiteral("Урок"), &proposed));
  EXPECT_EQ(proposed, kTitle);
  const QString path = room.File(QStringLiteral("7а/Урок.brv"));
  OpenTest saved;
  ASSERT_TRUE(room.Wait([&] {
    saved = OpenTest();
    return ReadBack(path, saved);
  }));
  EXPECT_EQ(saved.TypTesta, TestType::Collection);
  EXPECT_EQ(saved.NameTest, kTitle);
  EXPECT_EQ(saved.KWprIzFila, 3);
  EXPECT_EQ(saved.KolOcenok, 3);
  EXPECT_EQ(saved.Indikator, 1);
  EXPECT_EQ(saved.SbornikFiles.mid(1, saved.SbornikKolFiles),
            (QStringList{QStringLiteral("Тема 1.brv"), QStringLiteral("Тема 2.brv"), QStringLiteral("Тема 3.brv")}));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmSbornik")));
  ASSERT_TRUE(Ok(room, QStringLiteral("click Закрыть")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("-")));

  // File > Open, in the folder the browser was last in: the collection's title sorts last.
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Открыть")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOpen")));
  room.Drive(QStringLiteral("key End"));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitPage(false, [](const QString &p) { return p.contains(kTitle) && p.contains(QStringLiteral("pusk0")); }));

  // A pupil takes its nine questions to full marks, grade 4 of four, and the row.
  Pupil pupil{room};
  const QString begun = pupil.Begin();
  ASSERT_TRUE(begun.isEmpty()) << begun.toStdString();
  for (int asked = 1; asked <= 9; ++asked) {
    SCOPED_TRACE(asked);
    ASSERT_TRUE(room.WaitPage(true, QuestionPage));
    const QString answered = pupil.AnswerRightly();
    ASSERT_TRUE(answered.isEmpty()) << answered.toStdString();
    ASSERT_TRUE(room.WaitPage(true, Feedback)) << room.TestPage().right(2500).toStdString();
    ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return !Feedback(p); }));
  }
  ASSERT_TRUE(room.WaitPage(true, EndPage));
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("100%")));
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("Оценка 4")));
  ASSERT_TRUE(room.Wait([&] { return HasRowOf(RowsOnDisk(room), Surname()); }));
  EXPECT_EQ(RowsOnDisk(room).size(), 1);
  // The testing window closed from its menu; the run is over, so nothing is lost.
  ASSERT_TRUE(Choose(room, QStringLiteral("Меню"), QStringLiteral("Закрыть")));
  // One click: the button clicks 100 ms after its last release, so clicks repeated
  // faster than that would keep putting it off.
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
  EXPECT_EQ(room.State(QStringLiteral("message")), QStringLiteral("Закрыть результаты тестирование?"));
  room.Drive(QStringLiteral("click Да"));
  ASSERT_TRUE(room.Wait([&] { return !room.State(QStringLiteral("windows")).split(u',').contains(QStringLiteral("frmTest")); }));
  EXPECT_EQ(RowsOnDisk(room).size(), 1);

  // File > Change behind the edit password: the dialog again, its members ticked, so Save
  // over the open collection's proposed name writes them again.
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Изменить")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod")));
  room.Drive(QStringLiteral("type правка"));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmSbornik")));
  const QDateTime written = QFileInfo(path).lastModified();
  ASSERT_TRUE(Ok(room, QStringLiteral("click Сохранить")));
  ASSERT_TRUE(SaveDialog(room, QStringLiteral("Урок.brv"), &proposed));
  EXPECT_EQ(proposed, QStringLiteral("Урок.brv"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
  EXPECT_TRUE(room.State(QStringLiteral("message")).contains(QStringLiteral("уже существует")));
  room.Drive(QStringLiteral("click Да"));
  ASSERT_TRUE(room.Wait([&] {
    saved = OpenTest();
    return QFileInfo(path).lastModified() != written && ReadBack(path, saved);
  }));
  EXPECT_EQ(saved.SbornikKolFiles, 3);
  EXPECT_EQ(saved.KWprIzFila, 3);
  EXPECT_EQ(saved.NameTest, kTitle);
}
