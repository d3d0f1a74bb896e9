// Start-up and shutdown of the main program: language, folders and network mode, the
// installed-folder check, the window over the screen, the menu table, the closing
// question, and one running copy per user with real processes.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include "RecordingWindows.h"
#include "TestSupport.h"
#include "engine/EngineState.h"
#include "model/ModelState.h"
#include "platform/SettingsStore.h"
#include "shell/CaptionButton.h"
#include "shell/ShellState.h"
#include "shell/StartProgaM.h"
#include "shell/UnloadProgaM.h"
#include "shell/frmForma.h"
#include "shell/usrWeb.h"

namespace {
QString Setting(const char *key) {
  return SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QLatin1String(key), QStringLiteral("<none>"));
}
}  // namespace

TEST(StartProga, LanguageFoldersNetworkModeAndInstalledCheck) {
  struct {
    const char *stored;
    int lang;
  } langs[] = {{"", 0}, {"1", 1}, {" 1", 1}, {"0", 0}, {"1.5", 0}, {"0.5", 0}, {"&H1", 1}, {"x", 0}, {"2", 0}, {"-1", 0}};
  for (const auto &c : langs) EXPECT_EQ(StartProgaM::LanguageOf(QLatin1String(c.stored)), c.lang) << c.stored;

  EXPECT_EQ(StartProgaM::NetworkRunRule("ext4", ""), 0);
  EXPECT_EQ(StartProgaM::NetworkRunRule("tmpfs", ""), 0);
  for (const char *fs : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"}) EXPECT_EQ(StartProgaM::NetworkRunRule(fs, ""), 1) << fs;
  EXPECT_EQ(StartProgaM::NetworkRunRule("ext4", "1"), 1);
  EXPECT_EQ(StartProgaM::NetworkRunRule("nfs", "0"), 0);

  const StartProgaM::Folders f = StartProgaM::FoldersOf(QStringLiteral("/opt/Brivel"));
  EXPECT_EQ(f.AppPath, QStringLiteral("/opt/Brivel/"));
  EXPECT_EQ(f.PathSep, QStringLiteral("/"));
  EXPECT_EQ(f.StylePath, QStringLiteral("/opt/Brivel/Help/Style/"));
  EXPECT_EQ(StartProgaM::FoldersOf(QStringLiteral("/opt/Brivel/")).AppPath, QStringLiteral("/opt/Brivel/"));

  EXPECT_TRUE(StartProgaM::InstalledFolderMessage(QStringLiteral("/opt/школа/brivel/"), QStringLiteral("/opt/Школа/Brivel/")).isEmpty());
  EXPECT_EQ(StartProgaM::InstalledFolderMessage(QStringLiteral("/OPT/BRIVEL/"), QStringLiteral("/opt/brivel/")),
            QStringLiteral("Откройте файл «Brivel-Install»\r\nOpen the file «Brivel-Install»"));
  EXPECT_FALSE(StartProgaM::InstalledFolderMessage(QString(), QStringLiteral("/opt/brivel/")).isEmpty());
}

TEST(StartProga, MenuTableAndWindowOverA1024By768Screen) {
  StartProgaM::FillMenuBar(15);
  const auto &m = Shell().MenuBar;
  const int heights[] = {313, 445, 203, 248, 93, 248, 335, 115, 215, 181};
  for (int r = 0; r < kMenuCount; ++r) EXPECT_EQ(m[r].Height / 15, heights[r]) << r;
  EXPECT_EQ(m[3].Height, 3720);
  EXPECT_EQ(m[0].HotKey[15], QStringLiteral("Alt+F4"));
  EXPECT_EQ(m[0].Icon[10], 5);
  EXPECT_TRUE(m[9].Enabled[8]);
  EXPECT_FALSE(m[9].Enabled[5]);
  EXPECT_EQ(m[4].Caption[0], QStringLiteral("YouTube"));

  frmForma form;
  form.LayOut(QSize(1024, 768));
  EXPECT_EQ(form.size(), QSize(1020, 762)) << "15300 x 11430 twips";
  EXPECT_EQ(form.Web()->geometry(), QRect(8, 87, 1005, 762 - 95));
  EXPECT_EQ(form.CloseBox()->x(), 994);
  EXPECT_EQ(form.MiniBox()->x(), 971);
}

TEST(UnloadProga, NoKeepsTheProgramAndSavesNothingYesWritesTheSettings) {
  RecordingWindows windows;
  Shell().DialogFolder = QStringLiteral("/home/t/Тесты/");
  Shell().TypShowFileINI = 1;
  Engine().FontSize = 3;
  Engine().TypVvodaOtv = 1;
  windows.answers = {7};
  EXPECT_EQ(UnloadProgaM::UnloadProga(), 1);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, QStringLiteral("Закрыть программу?"));
  EXPECT_EQ(windows.messages[0].kind, -2);
  EXPECT_EQ(Setting("Dialog"), QStringLiteral("<none>"));
  // Closed without a choice: No as well.
  EXPECT_EQ(UnloadProgaM::UnloadProga(), 1);

  windows.answers = {6};
  EXPECT_EQ(UnloadProgaM::UnloadProga(), 0);
  EXPECT_EQ(Setting("Dialog"), QStringLiteral("/home/t/Тесты/"));
  EXPECT_EQ(Setting("TypShowFileINI"), QStringLiteral("1"));
  EXPECT_EQ(Setting("FontSize"), QStringLiteral("3"));
  EXPECT_EQ(Setting("TypVvodaOtv"), QStringLiteral("1"));
  EXPECT_EQ(Setting("NameFileTest"), QStringLiteral("<none>")) << "no test was ever saved";
  TheTest().NameFileTest = QStringLiteral("/home/t/a.brv");
  Shell().NmJazik = 1;
  windows.answers = {6};
  UnloadProgaM::UnloadProga();
  EXPECT_EQ(windows.messages.last().text, QStringLiteral("Close the program?"));
  EXPECT_EQ(Setting("NameFileTest"), QStringLiteral("/home/t/a.brv"));
}

TEST(StartProga, ASecondCopyShowsItsMessageAndEnds) {
  TempFolder temp;
  for (const char *sub : {"home", "config", "runtime"}) QDir(temp.Path()).mkpath(QLatin1String(sub));
  QFile::setPermissions(temp.File("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), temp.File("home"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), temp.File("config"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), temp.File("runtime"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("BRIVEL_MSGBOX_ANSWER"), QStringLiteral("6"));
  const QString program = QStringLiteral(BRIVEL_APP_DIR "/Brivel");

  QProcess first;
  QProcessEnvironment firstEnv = env;
  firstEnv.insert(QStringLiteral("BRIVEL_MSGBOX_TRACE"), temp.File("first.txt"));
  first.setProcessEnvironment(firstEnv);
  first.start(program);
  ASSERT_TRUE(first.waitForStarted());
  const QString lock = temp.File("runtime") + QStringLiteral("/Brivel-") + QString::number(::getuid()) + QStringLiteral(".lock");
  for (int i = 0; i < 600 && !QFileInfo::exists(lock); ++i) QTest::qWait(50);
  ASSERT_TRUE(QFileInfo::exists(lock));

  QProcess second;
  QProcessEnvironment secondEnv = env;
  secondEnv.insert(QStringLiteral("BRIVEL_MSGBOX_TRACE"), temp.File("second.txt"));
  second.setProcessEnvironment(secondEnv);
  second.start(program);
  ASSERT_TRUE(second.waitForFinished(60000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(QString::fromUtf8(ReadBytes(temp.File("second.txt"))),
            QStringLiteral("1|Программа уже открыта. Если вы её закрыли, то завершите процесс в «Диспетчере задач».\n"));
  EXPECT_EQ(first.state(), QProcess::Running);
  first.kill();
  first.waitForFinished();
}
