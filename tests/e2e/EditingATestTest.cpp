// A teacher changes a test in the real program: File > Change behind the edit password,
// a question and an answer edited, a right answer marked, an ordering question added from
// the toolbar, Ctrl+S, and the test file read back.
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "PupilRun.h"
#include "TestSupport.h"
#include "app/QuestionKind.h"
#include "model/OpenTestM.h"

using namespace PupilRun;

namespace {

QString EditPassword() { return QStringLiteral("правка"); }

bool ReadBack(const QString &path, OpenTest &test) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  return OpenTestM::ReadTestFile(f.readAll(), path, test, nullptr) == 0;
}

bool Ok(Classroom &room, const QString &command) { return room.Drive(command) == u"ok"; }

}  // namespace

TEST(EditingATest, TheTeacherEditsAddsAnOrderingQuestionAndSavesWithCtrlS) {
  Classroom room;
  OpenTest t = ClassTests::Mixed();
  t.Parol = EditPassword();
  const QString path = room.File(QStringLiteral("Правка.brv"));
  ASSERT_EQ(ClassTests::Save(t, path), 0);
  const QDateTime written = QFileInfo(path).lastModified();
  ASSERT_TRUE(room.StartBrivel({path}));

  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Изменить")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod")));
  ASSERT_TRUE(Ok(room, QStringLiteral("type ") + EditPassword()));
  ASSERT_TRUE(Ok(room, QStringLiteral("key Return")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt0"; }));

  ASSERT_TRUE(Ok(room, QStringLiteral("type Новая")));
  ASSERT_TRUE(Ok(room, QStringLiteral("at picOtvety 100 5")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt1"; }));
  ASSERT_TRUE(Ok(room, QStringLiteral("type !")));
  ASSERT_TRUE(Ok(room, QStringLiteral("at picOtvety 10 68")));

  ASSERT_TRUE(Ok(room, QStringLiteral("at picToolK7 5 5")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt0"; }));
  ASSERT_TRUE(Ok(room, QStringLiteral("type Расставьте по порядку")));
  const QStringList order = {QStringLiteral("раз"), QStringLiteral("два"), QStringLiteral("три")};
  for (int i = 0; i < order.size(); ++i) {
    ASSERT_TRUE(Ok(room, QStringLiteral("at picOtvety 100 %1").arg(21 * i + 5)));
    ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt1"; }));
    ASSERT_TRUE(Ok(room, QStringLiteral("type ") + order[i]));
  }
  ASSERT_TRUE(Ok(room, QStringLiteral("choose selTypVoprosa 1")));
  ASSERT_TRUE(Ok(room, QStringLiteral("key S+ctrl")));
  ASSERT_TRUE(WaitUntil([&] { return QFileInfo(path).lastModified() != written; }));

  OpenTest saved;
  ASSERT_TRUE(WaitUntil([&] { return ReadBack(path, saved) && saved.KolVoprosov == t.KolVoprosov + 1; }));
  const clsTest &first = saved.Vopros(1);
  EXPECT_EQ(first.Vopros, QStringLiteral("Новая") + t.Vopros(1).Vopros);
  EXPECT_EQ(first.ListOtvety(0), t.Vopros(1).ListOtvety(0) + u'!');
  EXPECT_EQ(first.ListNomeraOtvetov(3), 1 - t.Vopros(1).ListNomeraOtvetov(3)) << "the marker was toggled";
  const clsTest &added = saved.Vopros(saved.KolVoprosov);
  EXPECT_EQ(added.Vopros, QStringLiteral("Расставьте по порядку"));
  EXPECT_EQ(added.PerestanovkaOtvetov, KindNumber::Ordering);
  EXPECT_EQ(added.CountOtvetov, 2);
  EXPECT_EQ(added.CountVerOtvetov, 3);
  for (int i = 0; i < order.size(); ++i) EXPECT_EQ(added.ListOtvety(i), order[i]);
}
