// A teacher puts a picture from a subfolder of the test's folder into a question through
// the media picker of the real program, saves, and a pupil's page shows it loaded.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "PupilRun.h"
#include "TestSupport.h"
#include "model/OpenTestM.h"

using namespace PupilRun;

namespace {

bool Ok(Classroom &room, const QString &command) { return room.Drive(command) == u"ok"; }

bool ReadBack(const QString &path, OpenTest &test) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  return OpenTestM::ReadTestFile(f.readAll(), path, test, nullptr) == 0;
}

const QString kMarkup = QStringLiteral("<img border='0' src='Рисунки/карта.png'>");

}  // namespace

TEST(InsertingAPicture, TheTeacherPicksAPictureAndThePupilSeesItLoaded) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  OpenTest t = ClassTests::Mixed();
  t.ParolDostupa = Password();
  t.ObSaveRez = 1;
  t.Parol = QStringLiteral("правка");
  const QString path = TestFile(room);
  ASSERT_EQ(ClassTests::Save(t, path), 0);
  const QString pictures = QFileInfo(path).path() + QStringLiteral("/Рисунки/");
  ASSERT_TRUE(QDir().mkpath(pictures));
  QImage map(64, 40, QImage::Format_RGB32);
  map.fill(QColor(30, 120, 200));
  ASSERT_TRUE(map.save(pictures + QStringLiteral("карта.png"), "PNG"));
  const QDateTime written = QFileInfo(path).lastModified();
  ASSERT_TRUE(room.StartBrivel({path}));

  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Изменить")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmVvod")));
  ASSERT_TRUE(Ok(room, QStringLiteral("type правка")));
  ASSERT_TRUE(Ok(room, QStringLiteral("key Return")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt0"; }));
  ASSERT_TRUE(Ok(room, QStringLiteral("choose SelNmWpr 1")));  // question 2
  ASSERT_TRUE(Ok(room, QStringLiteral("at Txt0 5 5")));
  ASSERT_TRUE(Ok(room, QStringLiteral("key End+ctrl")));

  ASSERT_TRUE(Choose(room, QStringLiteral("Правка"), QStringLiteral("Добавить картинку")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOpenImg")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"ListPicture"; }));
  ASSERT_TRUE(Ok(room, QStringLiteral("key Down")));    // the subfolder
  ASSERT_TRUE(Ok(room, QStringLiteral("key Return")));
  ASSERT_TRUE(Ok(room, QStringLiteral("key Down")));    // its picture
  ASSERT_TRUE(Ok(room, QStringLiteral("key Return")));  // acts as Accept
  ASSERT_TRUE(room.WaitState(QStringLiteral("modal"), [](const QString &m) { return m == u"-"; }));
  ASSERT_TRUE(Ok(room, QStringLiteral("key S+ctrl")));
  ASSERT_TRUE(WaitUntil([&] { return QFileInfo(path).lastModified() != written; }));

  OpenTest saved;
  ASSERT_TRUE(WaitUntil([&] { return ReadBack(path, saved) && saved.Vopros(2).Vopros.contains(kMarkup); }))
      << saved.Vopros(2).Vopros.toStdString();
  EXPECT_EQ(saved.Vopros(2).Vopros, t.Vopros(2).Vopros + kMarkup) << "put at the end of the text, where the caret was";
  EXPECT_EQ(saved.Vopros(1).Vopros, t.Vopros(1).Vopros);

  // Opened again as the pupils get it: question 2 shows the picture loaded.
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Открыть последний тест")));
  ASSERT_TRUE(room.WaitPage(false, [](const QString &p) { return p.contains(QStringLiteral("pusk0")); }));
  Pupil pupil{room};
  double width = -1;
  pupil.sight = [&](const QString &name) {
    if (name != u"question2") return;
    ASSERT_TRUE(room.TestPage().contains(QStringLiteral("карта.png")));
    WaitUntil([&] {
      width = room.Tools().Evaluate(room.TestTargetId(), QStringLiteral("document.images.length ? document.images[0].complete && "
                                                                     "document.images[0].naturalWidth : -1")).toDouble(-1);
      return width > 0;
    }, 20);
  };
  ASSERT_EQ(pupil.TakeTheTest(), QString());
  EXPECT_EQ(width, 64) << "the picture's natural width on the pupil's page";
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("100%")));
}
