// The shared driver's clipboard line: escaped line feeds and backslashes arrive on the
// clipboard as the characters they stand for, with LF line ends only.
#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "common/RemoteDriver.h"

TEST(RemoteDriver, ClipboardLineGivesPlainTextWithLineFeeds) {
  const struct {
    const char16_t *line;
    const char16_t *text;
  } cases[] = {
      {u"clipboard #Вопрос\\n+да\\nнет", u"#Вопрос\n+да\nнет"},
      {u"clipboard a\\\\nb", u"a\\nb"},  // an escaped backslash before "n" is no line feed
      {u"clipboard ends\\", u"ends\\"},  // a lone backslash at the end stays
      {u"clipboard ", u""},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(RemoteDriver::Run(QString::fromUtf16(c.line), {}), QStringLiteral("ok"));
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_EQ(text, QString::fromUtf16(c.text)) << QString::fromUtf16(c.line).toStdString();
    EXPECT_FALSE(text.contains(u'\r'));
  }
}
