// The options dialog, the about box and the help index reached through the real
// program's Settings and Help menus, with the desktop's opener recorded; the sound chosen
// in the options playing at the end of a pupil's run, its standard dialog in the
// program's language.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

#include "Classroom.h"
#include "PupilRun.h"
#include "TestSupport.h"

using namespace PupilRun;

TEST(ShellDialogs, HelpIndexAboutBoxAndOptionsThroughTheMenus) {
  Classroom room;
  const QString record = room.RecordOpener();
  ASSERT_TRUE(room.StartBrivel({}));

  ASSERT_TRUE(Choose(room, QStringLiteral("Справка"), QStringLiteral("Вызов справки")));
  ASSERT_TRUE(room.Wait([&] { return QFile::exists(record); }, 20));
  EXPECT_TRUE(QString::fromUtf8(ReadBytes(record)).trimmed().endsWith(QStringLiteral("/Help_Ru.htm")));

  ASSERT_TRUE(Choose(room, QStringLiteral("Справка"), QStringLiteral("О программе")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOprog")));
  room.Drive(QStringLiteral("key Escape"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("-")));

  ASSERT_TRUE(Choose(room, QStringLiteral("Настройки"), QStringLiteral("Опции")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOptions")));
  EXPECT_EQ(room.Drive(QStringLiteral("click Принять")), QStringLiteral("ok"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("-")));
  EXPECT_EQ(room.Drive(QStringLiteral("unbuilt")), QString()) << "no shell dialog call reached a default";
}

TEST(ShellDialogs, TheSoundChosenInTheOptionsPlaysOnTheEndPage) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  const QString sound = room.File(QStringLiteral("Музыка/it's done.mp3"));
  QDir().mkpath(QFileInfo(sound).path() + QStringLiteral("/Старые"));
  ASSERT_TRUE(QFile::copy(room.File(QStringLiteral("Help/konec.mp3")), sound));
  ASSERT_TRUE(WriteBytes(QFileInfo(sound).path() + QStringLiteral("/список.txt"), "Звонок\n"));
  ASSERT_TRUE(room.StartBrivel({}));

  ASSERT_TRUE(Choose(room, QStringLiteral("Настройки"), QStringLiteral("Опции")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOptions")));
  // "Один звук": the sound list, one step down from "Не издавать звук".
  ASSERT_TRUE(room.Wait(
      [&] {
        if (room.State(QStringLiteral("focus")) == u"lstTypSound") return true;
        room.Drive(QStringLiteral("key Tab"));
        return false;
      },
      20));
  room.Drive(QStringLiteral("key Down"));
  // Its file row shows; its browse button asks for the file.
  ASSERT_TRUE(room.Wait([&] { return room.Drive(QStringLiteral("click kObzor0")) == u"ok"; }, 20));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("OpenSaveDialog")));
  ASSERT_TRUE(room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"fileNameEdit"; }));
  // Into the sound's folder, its detailed list in the program's language for a picture.
  const QString folder = QFileInfo(sound).path();
  room.Drive(QStringLiteral("type ") + folder);
  ASSERT_TRUE(room.WaitState(QStringLiteral("text"), [&](const QString &t) { return t == folder; }));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.WaitState(QStringLiteral("text"), [](const QString &t) { return t.isEmpty(); }));
  EXPECT_EQ(room.Drive(QStringLiteral("click detailModeButton")), u"ok");
  EXPECT_EQ(room.Drive(QStringLiteral("grab OpenSaveDialog ") + ScreenshotPath(QStringLiteral("open-dialog-ru.png"))), u"ok");
  room.Drive(QStringLiteral("type ") + sound);
  ASSERT_TRUE(room.WaitState(QStringLiteral("text"), [&](const QString &t) { return t == sound; }));
  ASSERT_TRUE(room.Wait(
      [&] {
        if (room.State(QStringLiteral("modal")) == u"frmOptions") return true;
        room.Drive(QStringLiteral("key Return"));
        return false;
      },
      20));
  EXPECT_EQ(room.Drive(QStringLiteral("click Принять")), QStringLiteral("ok"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("-")));

  // The choice is stored: a pupil's double-click on the class's test, a run to its end.
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  const QString taken = Pupil{room}.TakeTheTest();
  ASSERT_TRUE(taken.isEmpty()) << taken.toStdString();
  static const QRegularExpression audio(QStringLiteral("<audio[^>]*\\ssrc=\"([^\"]*)\""));
  const QRegularExpressionMatch m = audio.match(room.TestPage());
  ASSERT_TRUE(m.hasMatch()) << room.TestPage().toStdString();
  const QString src = m.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  EXPECT_EQ(QUrl(src).toLocalFile(), sound) << src.toStdString();
}
