// The settings store: values by application, section and key, kept in the user's
// configuration folder, empty or the fallback when never written.
#include <QFile>
#include <gtest/gtest.h>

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
