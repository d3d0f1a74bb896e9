// The teacher's whole road in the real program: three questions fast-loaded as pasted
// text, a picture from a subfolder of the test's folder put into question 2 through the
// media picker, Ctrl+S, the test reopened, and a pupil's page of question 2 shows it loaded.
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "Classroom.h"
#include "PupilRun.h"
#include "TeacherSteps.h"
#include "TestSupport.h"

using namespace PupilRun;
using namespace TeacherSteps;

namespace {

const QString kMarkup = QStringLiteral("<img border='0' src='Рисунки/карта.png'>");
const QString kSecond = QStringLiteral("Какие числа чётные?");

}  // namespace

TEST(InsertingAPicture, FastLoadedQuestionsGetAPictureThatThePupilSeesLoaded) {
  Classroom room;
  // The picture in a subfolder of the test's folder, there before the program starts.
  const QString path = TestFile(room);
  const QString pictures = QFileInfo(path).path() + QStringLiteral("/Рисунки/");
  ASSERT_TRUE(QDir().mkpath(pictures));
  QImage map(64, 40, QImage::Format_RGB32);
  map.fill(QColor(30, 120, 200));
  ASSERT_TRUE(map.save(pictures + QStringLiteral("карта.png"), "PNG"));
  OpenTest t;
  QDateTime written;
  ASSERT_TRUE(StartEditing(room, QStringLiteral("правка"), t, written));

  ASSERT_TRUE(FastLoad(room, QStringLiteral("#Столица Франции — какой город?\\nЛион\\n+Париж\\nРим\\n\\n#") + kSecond +
                                 QStringLiteral("\\n+двойка\\nтройка\\n+четвёрка\\nсемёрка\\n\\n#Кто говорит «мяу»?\\nкот\\n")));
  ASSERT_TRUE(Ok(room, QStringLiteral("choose SelNmWpr 1")));  // question 2
  ASSERT_TRUE(Ok(room, QStringLiteral("at Txt0 5 5")));
  ASSERT_TRUE(Ok(room, QStringLiteral("key End+ctrl")));

  ASSERT_TRUE(Choose(room, QStringLiteral("Правка"), QStringLiteral("Добавить картинку")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOpenImg")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"ListPicture"; }));
  ASSERT_TRUE(Ok(room, QStringLiteral("key Down")));  // the subfolder
  ASSERT_TRUE(Ok(room, QStringLiteral("key Return")));
  ASSERT_TRUE(Ok(room, QStringLiteral("key Down")));    // its picture
  ASSERT_TRUE(Ok(room, QStringLiteral("key Return")));  // acts as Accept
  ASSERT_TRUE(room.WaitState(QStringLiteral("modal"), [](const QString &m) { return m == u"-"; }));
  ASSERT_TRUE(Ok(room, QStringLiteral("key S+ctrl")));
  ASSERT_TRUE(room.Wait([&] { return QFileInfo(path).lastModified() != written; }));

  OpenTest saved;
  ASSERT_TRUE(room.Wait([&] { return ReadBack(path, saved) && saved.Vopros(2).Vopros.contains(kMarkup); }))
      << saved.Vopros(2).Vopros.toStdString();
  EXPECT_EQ(saved.Vopros(2).Vopros, kSecond + kMarkup) << "put at the end of the text, where the caret was";
  EXPECT_EQ(saved.Vopros(2).CountOtvetov, 3) << "the fast-loaded answers stay";
  EXPECT_EQ(saved.Vopros(1).Vopros, QStringLiteral("Столица Франции — какой город?"));
  EXPECT_EQ(saved.Vopros(4).Vopros, t.Vopros(4).Vopros);

  // Opened again as the pupils get it: question 2 shows the picture loaded.
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Открыть последний тест")));
  ASSERT_TRUE(room.WaitPage(false, [](const QString &p) { return p.contains(QStringLiteral("pusk0")); }));
  Pupil pupil{room};
  double width = -1;
  pupil.sight = [&](const QString &name) {
    if (name != u"question2") return;
    ASSERT_TRUE(room.TestPage().contains(QStringLiteral("карта.png")));
    WaitUntil(
        [&] {
          width = room.Tools()
                      .Evaluate(room.TestTargetId(), QStringLiteral("document.images.length ? document.images[0].complete && "
                                                                    "document.images[0].naturalWidth : -1"))
                      .toDouble(-1);
          return width > 0;
        },
        20);
  };
  ASSERT_EQ(pupil.TakeTheTest(), QString());
  EXPECT_EQ(width, 64) << "the picture's natural width on the pupil's page";
  EXPECT_TRUE(room.TestPage().contains(QStringLiteral("100%")));
}
