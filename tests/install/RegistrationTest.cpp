// The end of the installation on a desktop: settings, the test file type, the launcher
// entries, the default in mimeapps.list, the template, a second run that changes nothing,
// and files written over keeping their permissions.
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include "FileModes.h"
#include "InstallHome.h"
#include "install/StartM.h"

using namespace install;

namespace {
// Empty when the tool is not installed; the tests that need it check this first and skip
// themselves.
QString Gio() { return QStandardPaths::findExecutable(QStringLiteral("gio")); }

// The content type that a fresh process of the desktop gives `path`.
QString ContentType(const QString &path) {
  // A separate process reads the type database from disk, so it sees what the installation has
  // just written and nothing that this process may have cached.
  QProcess p;
  p.start(Gio(), {QStringLiteral("info"), QStringLiteral("-a"), QStringLiteral("standard::content-type"), path});
  p.waitForFinished(20000);
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  const qsizetype at = out.indexOf(QStringLiteral("standard::content-type: "));
  // The label looked for is 24 characters long, so the value starts there and runs to the end of
  // its line. Without the label the result is empty, which no expected type equals.
  return at < 0 ? QString() : out.mid(at + 24).section(u'\n', 0, 0).trimmed();
}
}  // namespace

TEST(ExecLine, ArgumentsAreQuotedOnlyWhereTheDesktopEntryRulesRequire) {
  // Spaces, tabs, quotes and shell characters put the whole argument in double quotes; Cyrillic
  // letters do not. Inside the quotes a backslash goes before a double quote, a backtick, a dollar
  // sign and a backslash, but not before an apostrophe. A percent sign is doubled, being the mark
  // of a field code, and needs no quotes for that. An empty argument becomes a pair of quotes, or
  // it would vanish from the line.
  struct Case {
    const char *argument;
    const char *quoted;
  } cases[] = {
      {"/opt/Brivel/Brivel", "/opt/Brivel/Brivel"},
      {"/home/учитель/Бривель/Brivel", "/home/учитель/Бривель/Brivel"},
      {"/opt/a-b_c.d,e+f=g@h/Brivel", "/opt/a-b_c.d,e+f=g@h/Brivel"},
      {"/tmp/100%/Brivel", "/tmp/100%%/Brivel"},
      {"", "\"\""},
      {"/tmp/a b/Brivel", "\"/tmp/a b/Brivel\""},
      {"/tmp/tab\there", "\"/tmp/tab\there\""},
      {"/tmp/say \"hi\"/Brivel", "\"/tmp/say \\\"hi\\\"/Brivel\""},
      {"/tmp/O'Neil/Brivel", "\"/tmp/O'Neil/Brivel\""},
      {"/tmp/$HOME/`x`/Brivel", "\"/tmp/\\$HOME/\\`x\\`/Brivel\""},
      {"/tmp/back\\slash", "\"/tmp/back\\\\slash\""},
      {"/tmp/~me/Brivel", "\"/tmp/~me/Brivel\""},
      {"/tmp/a>b<c|d&e;f*g?h#i(j)k/Brivel", "\"/tmp/a>b<c|d&e;f*g?h#i(j)k/Brivel\""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(StartM::QuoteExecArgument(QString::fromUtf8(c.argument)), QString::fromUtf8(c.quoted)) << c.argument;
  // The %f stays outside the quotes, where the desktop replaces it with the file.
  EXPECT_EQ(StartM::OpenCommand(QStringLiteral("/opt/Brivel/Brivel")), QStringLiteral("/opt/Brivel/Brivel %f"));
  EXPECT_EQ(StartM::OpenCommand(QStringLiteral("/a b/Brivel")), QStringLiteral("\"/a b/Brivel\" %f"));
  // With a percent sign in the path the command begins with env, so the doubled sign stands in an
  // argument and not in the name of the command itself.
  EXPECT_EQ(StartM::OpenCommand(QStringLiteral("/100%/Brivel")), QStringLiteral("env /100%%/Brivel %f"));
  // A second layer, for any value in the entry: the backslash is doubled, and a line break becomes
  // the two characters \n, since a real one would end the value.
  EXPECT_EQ(StartM::EscapeValue(QStringLiteral("a\\b\nc")), QStringLiteral("a\\\\b\\nc"));
}

TEST(MimeAppsList, OurDefaultIsMergedAndEveryOtherLineKept) {
  // An empty list gets no blank line at its head, while a new group after other content is set off
  // by one. In a group already there, our line goes after its last entry, before the blank line
  // that closes it. If the type belongs to another program, its line is replaced where it stands,
  // so comments and order are kept.
  struct Case {
    const char *name;
    QByteArray before;
    QByteArray after;
  } cases[] = {
      {"empty", "", "[Default Applications]\napplication/x-brivel-test=brivel.desktop\n"},
      {"other group only", "[Added Associations]\ntext/plain=gedit.desktop;\n",
       "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\napplication/x-brivel-test=brivel.desktop\n"},
      {"other defaults",
       "[Default Applications]\ntext/html=firefox.desktop\nimage/png=eog.desktop\n\n[Added Associations]\nx/y=z.desktop;\n",
       "[Default Applications]\ntext/html=firefox.desktop\nimage/png=eog.desktop\napplication/x-brivel-test=brivel.desktop\n\n"
       "[Added Associations]\nx/y=z.desktop;\n"},
      {"ours set to another program",
       "# mine\n[Default Applications]\napplication/x-brivel-test=other.desktop\ntext/html=f.desktop\n",
       "# mine\n[Default Applications]\napplication/x-brivel-test=brivel.desktop\ntext/html=f.desktop\n"},
  };
  for (const Case &c : cases) {
    const QByteArray once = StartM::MergeMimeApps(c.before);
    EXPECT_EQ(once, c.after) << c.name;
    // The installer may be run many times on the same list, so merging its own result must not add
    // a second line.
    EXPECT_EQ(StartM::MergeMimeApps(once), once) << c.name << ": a second merge changes nothing";
  }
}

TEST(FinishInstall, WritesTheSettingsTheMainProgramReads) {
  // The capitals in the folder name matter: with a lower-case path the check of AppPath below
  // could not tell whether the letters were changed.
  InstallHome home(QStringLiteral("My Brivel"));
  // Set after InstallHome, whose constructor resets the globals; the language and arguments would
  // be lost the other way round.
  Globals().NmJazik = 1;
  Globals().Arguments = QStringList{QStringLiteral("/home/class 7/test.brv")};
  StartM::FinishInstall(false);
  EXPECT_EQ(home.Setting(QStringLiteral("NmJazik")), QStringLiteral("1"));
  EXPECT_EQ(home.Setting(QStringLiteral("AppPath")), home.AppPath().toLower());
  EXPECT_NE(home.Setting(QStringLiteral("AppPath")), home.AppPath()) << "the folder has upper-case letters";
  EXPECT_EQ(home.Setting(QStringLiteral("PlayWav")), QStringLiteral("1"));
  // Only the AppPath setting is put in lower case; the path of the sound keeps its letters.
  EXPECT_EQ(home.Setting(QStringLiteral("NameFileWav0")), home.AppPath() + QStringLiteral("Help/konec.mp3"));
  // The other four sounds must be written as empty values. A key left out would read as "<unset>"
  // and fail here.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(home.Setting(QStringLiteral("NameFileWav%1").arg(i)), QString()) << i;
  ASSERT_EQ(home.started.size(), 1);
  // The space in the folder name matters to launcher entries, but the start itself names the real
  // program in its own folder.
  EXPECT_EQ(home.started[0].first, home.AppPath() + QStringLiteral("Brivel"));
  EXPECT_EQ(home.started[0].second, home.AppPath());
  EXPECT_EQ(home.startArguments[0], Globals().Arguments) << "the installer's argument goes on to Brivel";
}

TEST(FinishInstall, RegistersTheTestFileTypeAndItsLauncherEntry) {
  InstallHome home;
  Globals().NmJazik = 1;
  // True asks for the launcher on the desktop; the type, the entry, the icons and the template are
  // written with either value.
  StartM::FinishInstall(true);
  const QByteArray xml = ReadBytes(home.DataHome() + QStringLiteral("/mime/packages/brivel.xml"));
  EXPECT_TRUE(xml.contains("type=\"application/x-brivel-test\""));
  // The plain comment is in the language of the installation, and the other language is added with
  // its xml:lang mark.
  EXPECT_TRUE(xml.contains("<comment>Brivel</comment>"));
  EXPECT_TRUE(xml.contains(QStringLiteral("<comment xml:lang=\"ru\">Бривель</comment>").toUtf8()));
  EXPECT_TRUE(xml.contains("pattern=\"*.brv\" case-sensitive=\"false\""));
  // Both signatures have to be listed, so that tests saved in the older format are recognised by
  // content too.
  EXPECT_TRUE(xml.contains("value=\"[brivel4]\"") && xml.contains("value=\"[brivel5]\""));

  const QString entryPath = home.DataHome() + QStringLiteral("/applications/brivel.desktop");
  const QByteArray entry = ReadBytes(entryPath);
  // Built with OpenCommand, so that this checks what goes into the entry, while the quoting rules
  // have their own test.
  EXPECT_TRUE(entry.contains(("Exec=" + StartM::OpenCommand(home.AppPath() + "Brivel") + "\n").toUtf8()));
  EXPECT_TRUE(entry.contains(("Path=" + home.AppPath() + "\n").toUtf8()));
  EXPECT_TRUE(entry.contains("Icon=brivel\n"));
  EXPECT_TRUE(entry.contains("MimeType=application/x-brivel-test;\n"));
  // The whole file can be compared because the settings folder was empty: the list holds the one
  // group and nothing else.
  EXPECT_EQ(ReadBytes(home.ConfigHome() + QStringLiteral("/mimeapps.list")),
            QByteArray("[Default Applications]\napplication/x-brivel-test=brivel.desktop\n"));
  // The contents are the marker texts that InstallHome put into the Install folder, which shows
  // that each icon went to its own place and the two were not swapped.
  EXPECT_EQ(ReadBytes(home.DataHome() + QStringLiteral("/icons/hicolor/48x48/apps/brivel.png")), QByteArray("program icon"));
  EXPECT_EQ(ReadBytes(home.DataHome() + QStringLiteral("/icons/hicolor/48x48/mimetypes/application-x-brivel-test.png")),
            QByteArray("type icon"));
  EXPECT_EQ(ReadBytes(home.Templates() + QStringLiteral("/Test.brv")), QByteArray("[brivel5]\r\n"));

  const QFileInfo launcher(home.Desktop() + QStringLiteral("/Brivel.desktop"));
  ASSERT_TRUE(launcher.isFile());
  EXPECT_TRUE(launcher.isExecutable());
  EXPECT_EQ(ReadBytes(launcher.filePath()), entry) << "the launcher is the same entry";

  const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  // A further check by the desktop's own tool where it is installed; the test does not depend on
  // it.
  if (!validate.isEmpty()) {
    QProcess p;
    p.start(validate, {entryPath});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
  }
}

TEST(FinishInstall, ARussianInstallCommentsTheTypeInRussianAndNamesTheLauncherSo) {
  InstallHome home;
  // The language is left as InstallHome resets it, 0, which stands for Russian and gives the
  // launcher its Cyrillic file name.
  StartM::FinishInstall(true);
  const QByteArray xml = ReadBytes(home.DataHome() + QStringLiteral("/mime/packages/brivel.xml"));
  EXPECT_TRUE(xml.contains(QStringLiteral("<comment>Бривель</comment>").toUtf8()));
  EXPECT_TRUE(xml.contains("<comment xml:lang=\"en\">Brivel</comment>"));
  EXPECT_TRUE(QFileInfo(home.Desktop() + QStringLiteral("/Бривель.desktop")).isExecutable());
}

TEST(FinishInstall, TheLauncherGoesIntoTheDesktopFolderTheDesktopNamesMadeWhenMissing) {
  struct Case {
    const char *name;
    QByteArray userDirs;  // the desktop's own names of the user's folders, if any
    QString folder;       // under the home folder
  } cases[] = {
      {"no names", QByteArray(), QStringLiteral("Desktop")},
      {"a named desktop", "XDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n", QStringLiteral("Рабочий стол")},
  };
  for (const Case &c : cases) {
    // False leaves out the desktop and Templates folders, so that the installation has to make the
    // one it needs.
    InstallHome home(QStringLiteral("Brivel"), false);
    // Written after InstallHome, which clears the settings folder, and before the installation,
    // which looks the names up.
    if (!c.userDirs.isEmpty()) WriteBytes(home.ConfigHome() + QStringLiteral("/user-dirs.dirs"), c.userDirs);
    // Put together by hand from the home folder, so that the expected place does not rest on the
    // same lookup that the installer uses.
    const QString desktop = QDir::homePath() + u'/' + c.folder;
    ASSERT_FALSE(QFileInfo::exists(desktop)) << c.name;
    StartM::FinishInstall(true);
    EXPECT_TRUE(QFileInfo(desktop + QStringLiteral("/Бривель.desktop")).isExecutable()) << c.name;
  }
}

TEST(FinishInstall, TheTemplateGoesIntoTheTemplatesFolderTheDesktopNamesMadeWhenMissing) {
  struct Case {
    const char *name;
    QByteArray userDirs;  // the desktop's own names of the user's folders, if any
    QString folder;       // under the home folder; empty: the folder is turned off
  } cases[] = {
      {"no names", QByteArray(), QStringLiteral("Templates")},
      {"a named folder", "XDG_TEMPLATES_DIR=\"$HOME/Шаблоны\"\n", QStringLiteral("Шаблоны")},
      {"turned off", "XDG_TEMPLATES_DIR=\"$HOME/\"\n", QString()},
  };
  for (const Case &c : cases) {
    InstallHome home(QStringLiteral("Brivel"), false);
    if (!c.userDirs.isEmpty()) WriteBytes(home.ConfigHome() + QStringLiteral("/user-dirs.dirs"), c.userDirs);
    const QString templates = QDir::homePath() + u'/' + c.folder;
    // For the case that is turned off the path is the home folder itself, which does exist, so the
    // check is left out.
    if (!c.folder.isEmpty()) {
      ASSERT_FALSE(QFileInfo::exists(templates)) << c.name;
    }
    StartM::FinishInstall(false);
    // A folder named as plain $HOME/ is the usual way to turn it off. The template must then not
    // be dropped into the home folder instead.
    if (c.folder.isEmpty()) {
      EXPECT_FALSE(QFileInfo::exists(QDir::homePath() + QStringLiteral("/Test.brv"))) << c.name;
    } else {
      EXPECT_EQ(ReadBytes(templates + QStringLiteral("/Test.brv")), QByteArray("[brivel5]\r\n")) << c.name;
    }
  }
  // A file of the same name may be the user's own work, so an existing template is left as it is,
  // even though its content differs from ours.
  InstallHome home;
  WriteBytes(home.Templates() + QStringLiteral("/Test.brv"), "the user's own");
  StartM::FinishInstall(false);
  EXPECT_EQ(ReadBytes(home.Templates() + QStringLiteral("/Test.brv")), QByteArray("the user's own"));
}

TEST(FinishInstall, ASecondRunChangesNothingAndKeepsOtherDefaults) {
  InstallHome home;
  const QByteArray others =
      "[Default Applications]\ntext/html=browser.desktop\n\n[Added Associations]\nimage/png=viewer.desktop;\n";
  WriteBytes(home.ConfigHome() + QStringLiteral("/mimeapps.list"), others);
  StartM::FinishInstall(true);
  // Paths and contents of every file under the per-user folders, so that the second run is
  // compared as a whole and not just in the list of defaults.
  const auto first = home.Snapshot();
  const QByteArray list = ReadBytes(home.ConfigHome() + QStringLiteral("/mimeapps.list"));
  EXPECT_TRUE(list.contains("text/html=browser.desktop\n"));
  EXPECT_TRUE(list.contains("image/png=viewer.desktop;\n"));
  // Exactly one line, added to the group that was there already.
  EXPECT_EQ(list.count("application/x-brivel-test=brivel.desktop"), 1);
  StartM::FinishInstall(true);
  EXPECT_EQ(home.Snapshot(), first);
}

TEST(FinishInstall, EveryFileItWritesOverKeepsItsPermissionsWhateverTheUmask) {
  // Loose: a file created afresh would be everyone's.
  const FileModes::ScopedUmask loose(0);
  // Six files and three modes, shifted by one each round, so that after three rounds each file has
  // had each mode. The first file goes through 0600, 0640 and 0664, the second through 0640, 0664
  // and 0600.
  const QList<int> modes = {0600, 0640, 0664};
  for (int round = 0; round < modes.size(); ++round) {
    InstallHome home;
    // Language 1 makes the launcher Brivel.desktop, the name that the list of files counts on.
    Globals().NmJazik = 1;
    // QSettings is asked for the path, so that the file prepared here is the one the installer
    // will write to.
    const QString settings =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brivel"), QStringLiteral("Brivel")).fileName();
    // The settings file must stay last, since the loop below knows it by its index.
    const QStringList files = {
        home.DataHome() + QStringLiteral("/mime/packages/brivel.xml"),
        home.DataHome() + QStringLiteral("/applications/brivel.desktop"),
        home.ConfigHome() + QStringLiteral("/mimeapps.list"),
        home.DataHome() + QStringLiteral("/icons/hicolor/48x48/apps/brivel.png"),
        home.Desktop() + QStringLiteral("/Brivel.desktop"),
        settings,
    };
    for (qsizetype i = 0; i < files.size(); ++i) {
      // The settings file has to be valid, with a value of 7 that the installation must turn into
      // 1. The others hold a marker that must be gone afterwards.
      ASSERT_TRUE(WriteBytes(files[i], i == files.size() - 1 ? "[INI]\nNmJazik=7\n" : "old\n"));
      ASSERT_TRUE(FileModes::Set(files[i], modes[(round + i) % modes.size()]));
    }
    // The launcher has to be made in this run too, or the marker in its file would stay.
    StartM::FinishInstall(true);
    for (qsizetype i = 0; i < files.size(); ++i) {
      SCOPED_TRACE(files[i].toStdString());
      EXPECT_NE(ReadBytes(files[i]), QByteArray("old\n")) << "written over";
      // Found by the same formula that set the mode. For the launcher the owner's execute bit is
      // added: 0600 becomes 0700 and 0664 becomes 0764, with the rights of group and others left
      // alone.
      int expected = modes[(round + i) % modes.size()];
      // The launcher is made executable for its owner.
      if (files[i].startsWith(home.Desktop())) expected |= 0100;
      EXPECT_EQ(FileModes::Text(FileModes::Of(files[i])), FileModes::Text(expected));
    }
    EXPECT_EQ(home.Setting(QStringLiteral("NmJazik")), QStringLiteral("1"));
  }
}

TEST(FinishInstall, AFreshProcessTypesTestFilesInAnyCase) {
  // Both tools are needed: one builds the type database from the written XML, the other reads it.
  if (Gio().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
    GTEST_SKIP() << "gio or update-mime-database is not installed";
  InstallHome home;
  StartM::FinishInstall(false);
  // The second name is in capitals because the pattern is declared case-insensitive, and the type
  // must not depend on how the extension is written.
  for (const char *name : {"x.brv", "X.BRV"}) {
    const QString path = home.Templates() + u'/' + QLatin1String(name);
    WriteBytes(path, "[brivel5]\r\n");
    EXPECT_EQ(ContentType(path), QStringLiteral("application/x-brivel-test")) << name;
  }
}

TEST(FinishInstall, TheWrittenEntryOpensATestFileThroughTheDesktop) {
  if (Gio().isEmpty()) GTEST_SKIP() << "gio is not installed";
  // Spaces, double quotes, a percent sign and a dollar sign each need their own treatment in an
  // Exec line; here they come together in one real start.
  InstallHome home(QStringLiteral("odd \"name\" 100% $x"));
  // A stand-in for the program that records what it was started with, and where (beside
  // itself: it is started through our link).
  const QString program = home.AppPath() + QStringLiteral("Brivel");
  // readlink finds the real file behind the link, so the records land in the program folder. Each
  // argument is printed on a line of its own, so a path broken at its spaces would show as several
  // lines.
  WriteBytes(program, "#!/bin/sh\nme=$(readlink -f \"$0\")\npwd > \"$me.where\"\nprintf '%s\\n' \"$@\" > \"$me.args\"\n");
  // The desktop starts only an executable file, and written bytes alone do not make it one.
  QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
  StartM::FinishInstall(false);
  const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  if (!validate.isEmpty()) {
    QProcess p;
    p.start(validate, {home.DataHome() + QStringLiteral("/applications/brivel.desktop")});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
  }
  const QString folder = home.Templates() + QStringLiteral("/my tests");
  QDir().mkpath(folder);
  // Spaces in both the folder and the file name: the %f must still arrive as one argument.
  const QString test = folder + QStringLiteral("/a test.brv");
  WriteBytes(test, "[brivel5]\r\n");
  QProcess gio;
  gio.start(Gio(), {QStringLiteral("launch"), home.DataHome() + QStringLiteral("/applications/brivel.desktop"), test});
  ASSERT_TRUE(gio.waitForFinished(20000));
  // The launch returns without waiting for the program, so its record is waited for, up to 100
  // times 50 ms, or five seconds. The script writes .where before .args, so both are there once
  // .args is.
  for (int i = 0; i < 100 && !QFileInfo::exists(program + QStringLiteral(".args")); ++i) QThread::msleep(50);
  EXPECT_EQ(ReadBytes(program + QStringLiteral(".args")), (test + u'\n').toUtf8());
  // pwd prints no closing slash, but AppPath has one, so it is added before comparing.
  EXPECT_EQ(QString::fromUtf8(ReadBytes(program + QStringLiteral(".where"))).trimmed() + u'/', home.AppPath());
}

TEST(FinishInstall, LaunchersGetAPathTheyCanTakeAsItStands) {
  // The link lies in the user's data folder, under a path without spaces or special characters, so
  // an entry can name it without quotes. The path can be worked out before the loop because each
  // InstallHome clears the same folders again.
  const QString link = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/brivel/Brivel");
  // The link is used where the program's path would need quotes or a doubled percent sign: for a
  // space, a percent sign and an apostrophe. Cyrillic letters alone need neither, so such a folder
  // is named directly.
  struct Case {
    const char *folder;
    bool throughLink;
  } cases[] = {
      {"Brivel", false},
      {"Мои программы/Brivel", true},
      {"100%/Brivel", true},
      {"О'Нил", true},
      // Installed again from a plain folder: our link goes, the program is named directly.
      {"Школа/Brivel", false},
  };
  for (const Case &c : cases) {
    InstallHome home(QString::fromUtf8(c.folder));
    // InstallHome has cleared the data folder, so a leftover link must be put there by hand. It
    // points elsewhere, to show that it is removed and not merely unused.
    if (!c.throughLink) {
      QDir().mkpath(QFileInfo(link).path());
      ASSERT_TRUE(QFile::link(QStringLiteral("/elsewhere"), link)) << c.folder;
    }
    const QString program = home.AppPath() + QStringLiteral("Brivel");
    StartM::FinishInstall(true);
    const QString named = c.throughLink ? link : program;
    const QByteArray exec = ("Exec=" + named + " %f\n").toUtf8();
    EXPECT_TRUE(ReadBytes(home.DataHome() + QStringLiteral("/applications/brivel.desktop")).contains(exec)) << c.folder;
    EXPECT_TRUE(ReadBytes(home.Desktop() + QStringLiteral("/Бривель.desktop")).contains(exec)) << c.folder;
    // isSymLink looks at the link itself. exists() would follow it to its target, and for a link
    // left pointing at nothing it would answer false as if the link were gone.
    if (c.throughLink) EXPECT_EQ(QFileInfo(link).symLinkTarget(), program) << c.folder;
    else EXPECT_FALSE(QFileInfo(link).isSymLink()) << c.folder;
  }
}

TEST(FinishInstall, TheDesktopIndexListsTheEntryAfterEveryInstall) {
  if (QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty())
    GTEST_SKIP() << "update-desktop-database is not installed";
  InstallHome home;
  // The index that update-desktop-database writes beside the entries; the desktop looks up in it
  // which programs open a type.
  const QString cache = home.DataHome() + QStringLiteral("/applications/mimeinfo.cache");
  StartM::FinishInstall(false);
  EXPECT_TRUE(ReadBytes(cache).contains("application/x-brivel-test=brivel.desktop;")) << ReadBytes(cache).toStdString();
  // An index that lost the entry (another program rebuilt it) gets it back, though the
  // entry itself is unchanged.
  WriteBytes(cache, "[MIME Cache]\ntext/plain=editor.desktop;\n");
  StartM::FinishInstall(false);
  EXPECT_TRUE(ReadBytes(cache).contains("application/x-brivel-test=brivel.desktop;")) << ReadBytes(cache).toStdString();
}

TEST(FinishInstall, OnlyOurOwnEarlierShortcutIsReplaced) {
  // The second case bears our name but not our icon and type. The third has those two lines but no
  // [Desktop Entry] group above them. Neither may be taken for ours, so a matching name or a few
  // matching lines are not enough.
  struct Case {
    const char *name;
    QByteArray content;
    bool ours;
  } cases[] = {
      {"ours", StartM::DesktopEntry(QStringLiteral("Бривель"), QStringLiteral("/old/Brivel %f"), QStringLiteral("/old/")), true},
      {"another program's", "[Desktop Entry]\nType=Application\nName=Бривель\nExec=other %f\nIcon=other\n", false},
      {"not an entry", "Icon=brivel\nMimeType=application/x-brivel-test;\n", false},
  };
  for (const Case &c : cases) {
    InstallHome home;
    const QString earlier = home.Desktop() + QStringLiteral("/Бривель.desktop");
    WriteBytes(earlier, c.content);
    // Asked before the installation, which may remove the file.
    EXPECT_EQ(StartM::OurShortcut(earlier), c.ours) << c.name;
    // An English installation writes Brivel.desktop, so the Russian shortcut is a leftover that
    // would give the user two launchers for one program.
    Globals().NmJazik = 1;
    StartM::FinishInstall(true);
    EXPECT_TRUE(QFileInfo::exists(home.Desktop() + QStringLiteral("/Brivel.desktop"))) << c.name;
    // Our leftover is gone, while a file that is not ours stays, and the check below finds its
    // bytes unchanged.
    EXPECT_EQ(QFileInfo::exists(earlier), !c.ours) << c.name;
    if (!c.ours) {
      EXPECT_EQ(ReadBytes(earlier), c.content) << c.name;
    }
  }
}

TEST(FinishInstall, TheProgramStartsDetachedInItsFolderWithoutAShell) {
  // A shell would run the part in $( ) and change the path; a direct start must leave it as it is.
  InstallHome home(QStringLiteral("start $(here)"));
  // InstallHome replaced the start with a recorder; this test needs the real one.
  ResetWorld();
  const QString program = home.AppPath() + QStringLiteral("Brivel");
  // The count tells no arguments from one empty argument, since printf writes a single line break
  // in both cases. It is written last, so once it appears the other two records have been written.
  WriteBytes(program, "#!/bin/sh\npwd > \"$0.where\"\nprintf '%s\\n' \"$@\" > \"$0.args\"\necho \"$#\" > \"$0.count\"\n");
  QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
  struct Case {
    QStringList arguments;
    QByteArray count, written;
  } cases[] = {
      {{}, "0\n", "\n"},
      // The installer's own argument, a test file, reaches Brivel as it stands.
      {{QStringLiteral("/home/7 б/$(x) `y`.brv")}, "1\n", QStringLiteral("/home/7 б/$(x) `y`.brv\n").toUtf8()},
  };
  for (const Case &c : cases) {
    // The count from the case before would end the wait at once, and the old records would then be
    // read.
    QFile::remove(program + QStringLiteral(".count"));
    World().Start(program, home.AppPath(), c.arguments);
    for (int i = 0; i < 100 && !QFileInfo::exists(program + QStringLiteral(".count")); ++i) QThread::msleep(50);
    EXPECT_EQ(ReadBytes(program + QStringLiteral(".count")), c.count);
    EXPECT_EQ(ReadBytes(program + QStringLiteral(".args")), c.written);
    // The working folder must be the program's own, with the characters of its name untouched.
    EXPECT_EQ(QString::fromUtf8(ReadBytes(program + QStringLiteral(".where"))).trimmed() + u'/', home.AppPath());
  }
}
