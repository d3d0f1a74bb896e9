// The options dialog, the about box and the help index reached through the real
// program's Settings and Help menus, with the desktop's opener recorded.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "Classroom.h"
#include "PupilRun.h"
#include "TestSupport.h"

using namespace PupilRun;

namespace {
// An `xdg-open` first on PATH that writes its arguments to `record`.
void RecordOpener(Classroom &room, const QString &folder, const QString &record) {
  QDir().mkpath(folder);
  QFile script(folder + QStringLiteral("/xdg-open"));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n").arg(record).toUtf8());
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  room.SetEnvironment(QStringLiteral("PATH"), folder + u':' + qEnvironmentVariable("PATH"));
}
}  // namespace

TEST(ShellDialogs, HelpIndexAboutBoxAndOptionsThroughTheMenus) {
  Classroom room;
  const QString record = room.File(QStringLiteral("opened.txt"));
  RecordOpener(room, room.File(QStringLiteral("bin")), record);
  ASSERT_TRUE(room.StartBrivel({}));

  ASSERT_TRUE(Choose(room, QStringLiteral("Справка"), QStringLiteral("Вызов справки")));
  ASSERT_TRUE(WaitUntil([&] { return QFile::exists(record); }, 20));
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
