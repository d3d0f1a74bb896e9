// Collections in the real program: the teacher reaches the collection dialog from the
// File menu and pages through it; a pupil opens a saved collection of three member tests
// and takes its nine questions to the end page and the row in the class results file.
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "PupilRun.h"
#include "TestSupport.h"
#include "app/ModelState.h"
#include "common/ResultsFile.h"
#include "model/SaveTestM.h"
#include "params/frmSbornik.h"
#include "platform/AtomicFile.h"

using namespace PupilRun;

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

// The class folder with three members of 4, 6 and 5 questions, the collection of 3 from
// each and the class results file for its title.
bool PrepareCollection(Classroom &room, QString *collection) {
  const QString folder = room.File(QStringLiteral("7а/"));
  QDir().mkpath(folder);
  QStringList members{QString()};
  int i = 0;
  for (int count : {4, 6, 5}) {
    const QString name = QStringLiteral("Тема %1.brv").arg(++i);
    if (ClassTests::Save(Member(count), folder + name) != 0) return false;
    members << name;
  }
  ModelState &m = Model();
  m.KolOcenokDefault = 3;
  m.ProcentOcenokDefault = {0, 40, 60, 80};
  m.ShowCommentOcenkiDefault = 0;
  SbornikVars v;
  v.sKWprIzFila = 3;
  v.sKolSelFile = 3;
  v.sNameTest = kTitle;
  v.sNamePredmet = QStringLiteral("Разное");
  v.sPW = QStringLiteral("правка");
  v.sPW2 = Password();
  v.sObSaveRez = 1;
  v.sIndikator = 1;
  v.sPrinyatPervyjOtvet = 1;
  *collection = folder + QStringLiteral("Сборник.brv");
  if (AtomicFile::Write(*collection, SaveTestM::TestFileContent(frmSbornik::CollectionTest(v, members))) != 0) return false;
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
  // Pictures of the three pages, for looking at; BRIVEL_SHOTS keeps them.
  const QString shots = qEnvironmentVariableIsSet("BRIVEL_SHOTS") ? qEnvironmentVariable("BRIVEL_SHOTS") : room.File(QString());
  auto grab = [&](const char *name) {
    const QString path = shots + u'/' + QString::fromLatin1(name) + QStringLiteral(".png");
    EXPECT_EQ(room.Drive(QStringLiteral("grab frmSbornik ") + path), QStringLiteral("ok"));
    EXPECT_TRUE(QFileInfo(path).size() > 0);
  };
  grab("collection-page1");
  // Enter on a list item goes to its page and control: item 7 the title, item 17 the grade type.
  for (int i = 0; i < 7; ++i) room.Drive(QStringLiteral("key Down"));
  room.Drive(QStringLiteral("key Return"));
  EXPECT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"NameT"; }));
  grab("collection-page2");
  // Closed and opened again, the dialog starts on page 1 with the list focused.
  room.Drive(QStringLiteral("click Закрыть"));
  ASSERT_TRUE(room.WaitState(QStringLiteral("windows"), [](const QString &w) { return !w.split(u',').contains(QStringLiteral("frmSbornik")); }));
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Сборник учебных вопросов")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmSbornik")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"lstParam"; }));
  for (int i = 0; i < 17; ++i) room.Drive(QStringLiteral("key Down"));
  room.Drive(QStringLiteral("key Return"));
  EXPECT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"selTipOcenok"; }));
  grab("collection-page3");
  room.Drive(QStringLiteral("click Закрыть"));
  EXPECT_TRUE(room.WaitState(QStringLiteral("windows"), [](const QString &w) { return !w.split(u',').contains(QStringLiteral("frmSbornik")); }));
}

TEST(Collection, PupilTakesNineQuestionsDrawnFromThreeMembers) {
  Classroom room;
  QString collection;
  ASSERT_TRUE(PrepareCollection(room, &collection));
  ASSERT_TRUE(room.StartBrivel({collection}));
  EXPECT_TRUE(room.MainPage().contains(kTitle)) << "the collection's start page";
  Pupil pupil{room};
  const QString begun = pupil.Begin();
  ASSERT_TRUE(begun.isEmpty()) << begun.toStdString();
  for (int asked = 1; asked <= 9; ++asked) {
    SCOPED_TRACE(asked);
    ASSERT_TRUE(room.WaitPage(true, QuestionPage));
    const QString answered = pupil.AnswerRightly();
    ASSERT_TRUE(answered.isEmpty()) << answered.toStdString();
    ASSERT_TRUE(room.WaitPage(true, Feedback));
    ASSERT_TRUE(room.WaitPage(true, [](const QString &p) { return !Feedback(p); }));
  }
  ASSERT_TRUE(room.WaitPage(true, EndPage));
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("100%")));
  ASSERT_TRUE(WaitUntil([&] { return HasRowOf(RowsOnDisk(room), Surname()); }));
  EXPECT_EQ(RowsOnDisk(room).size(), 1);
}
