// The settings store: values by application, section and key, kept in the user's
// configuration folder, empty or the fallback when never written; a settings file the
// account may not write left as it is.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

#include "FileModes.h"
#include "TestSupport.h"
#include "platform/SettingsStore.h"

TEST(SettingsStore, StoresTextByApplicationSectionAndKey) {
  EXPECT_EQ(SettingsStore::GetSetting("Brivel", "INI", "FontSize"), QString());
  EXPECT_EQ(SettingsStore::GetSetting("Brivel", "INI", "FontSize", "2"), QStringLiteral("2"));
  SettingsStore::SaveSetting("Brivel", "INI", "FontSize", "3");
  SettingsStore::SaveSetting("Brivel", "INI", "SostavitelTesta", QStringLiteral("Иванов И. И."));
  EXPECT_EQ(SettingsStore::GetSetting("Brivel", "INI", "FontSize"), QStringLiteral("3"));
  EXPECT_EQ(SettingsStore::GetSetting("Brivel", "INI", "SostavitelTesta"), QStringLiteral("Иванов И. И."));
  EXPECT_EQ(SettingsStore::GetSetting("Brivel", "Other", "FontSize"), QString());
  EXPECT_TRUE(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Brivel/Brivel.ini"));
}

// A settings file that the account may not write is never replaced, though its folder would
// allow it: the file stays byte for byte with nothing beside it. One it may write is written
// and keeps its mode, owner and group. Root writes a read-only one, and another account's.
TEST(SettingsStore, AFileTheAccountMayNotWriteIsNeverReplaced) {
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  const QString folder = config + QStringLiteral("/Brivel");
  const QString file = folder + QStringLiteral("/Brivel.ini");
  SettingsStore::SaveSetting("Brivel", "INI", "FontSize", "1");
  ASSERT_TRUE(QFile::exists(file));
  const bool root = ::geteuid() == 0;
  // The other account reaches the folder, which it may write: only the file is protected.
  if (FileModes::MayActAsAnother()) {
    for (QDir up(config); up.cdUp() && up.absolutePath().startsWith(QDir::tempPath() + u'/');)
      ASSERT_TRUE(FileModes::Set(up.absolutePath(), FileModes::Of(up.absolutePath()) | 0005));
    ASSERT_TRUE(FileModes::Own(folder, FileModes::kOtherUser, FileModes::kOtherGroup));
  }
  // Whose the file is: the writing account's, root's, or the other account's while this
  // process writes.
  enum class Whose { Writers, Roots, TheOtherAccounts };
  const struct {
    const char *what;
    bool byOther;
    Whose file;
    int mode;
    bool written;
  } cases[] = {
      {"its own read-only file", true, Whose::Writers, 0444, false},
      {"another account's file that only its owner may write", true, Whose::Roots, 0644, false},
      {"its own file, made writable", true, Whose::Writers, 0644, true},
      {"this process's own read-only file", false, Whose::Writers, 0444, root},
      {"this process over the other account's file", false, Whose::TheOtherAccounts, 0644, root},
  };
  int value = 10;
  for (const auto &c : cases) {
    if ((c.byOther || c.file == Whose::TheOtherAccounts) && !FileModes::MayActAsAnother()) continue;
    SCOPED_TRACE(c.what);
    const bool others = c.byOther || c.file == Whose::TheOtherAccounts;
    ASSERT_TRUE(FileModes::Set(file, 0644));
    if (FileModes::MayActAsAnother()) {
      const bool roots = c.file == Whose::Roots;
      ASSERT_TRUE(FileModes::Own(file,
                                 roots    ? 0
                                 : others ? FileModes::kOtherUser
                                          : ::geteuid(),
                                 roots    ? 0
                                 : others ? FileModes::kOtherGroup
                                          : ::getegid()));
    }
    const qint64 owner = FileModes::OwnerOf(file), group = FileModes::GroupOf(file);
    ASSERT_TRUE(FileModes::Set(file, c.mode));
    const std::string sha = FileModes::Sha256(file);
    const QString stored = QString::number(++value);
    {
      std::optional<FileModes::ScopedOtherAccount> as;
      if (c.byOther) {
        ASSERT_TRUE(as.emplace().Acting());
      }
      SettingsStore::SaveSetting("Brivel", "INI", "FontSize", stored);
    }
    EXPECT_EQ(FileModes::Names(folder), QStringList{QStringLiteral("Brivel.ini")});
    EXPECT_EQ(FileModes::Text(FileModes::Of(file)), FileModes::Text(c.mode));
    EXPECT_EQ(FileModes::OwnerOf(file), owner);
    EXPECT_EQ(FileModes::GroupOf(file), group);
    if (c.written) EXPECT_TRUE(ReadBytes(file).contains("FontSize=" + stored.toLatin1())) << ReadBytes(file).toStdString();
    else EXPECT_EQ(FileModes::Sha256(file), sha);
  }
  ASSERT_TRUE(FileModes::Set(file, 0644));
  if (FileModes::MayActAsAnother()) {
    ASSERT_TRUE(FileModes::Own(folder, ::geteuid(), ::getegid()));
    ASSERT_TRUE(FileModes::Own(file, ::geteuid(), ::getegid()));
  }
}
