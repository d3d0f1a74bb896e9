// The plain text box that refuses lines and totals it could not lay out quickly: the rule
// over line ends, and a paste refused with a message leaving the box as it was.
#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include "RecordingWindows.h"
#include "controls/PlainTextBox.h"

TEST(PlainTextBox, ALineOrATotalBeyondTheLimitDoesNotFit) {
  const qsizetype max = PlainTextBox::kMaxLine;
  const QString full(max, u'ж');
  const struct {
    const char *what;
    QString text;
    qsizetype total;
    bool fits;
  } cases[] = {
      {"empty", QString(), 0, true},
      {"a line of the limit", full, 0, true},
      {"one more", full + u'ж', 0, false},
      {"two full lines by LF", full + u'\n' + full, 0, true},
      {"by CR LF", full + QStringLiteral("\r\n") + full, 0, true},
      {"by CR", full + u'\r' + full, 0, true},
      {"a long last line", QStringLiteral("a\n") + full + u'ж', 0, false},
      {"within the total", QStringLiteral("abc"), 3, true},
      {"beyond the total", QStringLiteral("abcd"), 3, false},
  };
  for (const auto &c : cases) EXPECT_EQ(PlainTextBox::Fits(c.text, c.total), c.fits) << c.what;
}

TEST(PlainTextBox, APasteThatWouldNotFitIsRefusedWithAMessage) {
  RecordingWindows windows;
  PlainTextBox box;
  box.setPlainText(QStringLiteral("начало"));
  box.moveCursor(QTextCursor::End);
  QApplication::clipboard()->setText(QString(PlainTextBox::kMaxLine, u'x'));
  box.paste();
  EXPECT_EQ(box.toPlainText(), QStringLiteral("начало")) << "the line would pass the limit with the text before it";
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_TRUE(windows.messages[0].text.contains(QString::number(PlainTextBox::kMaxLine)));

  QApplication::clipboard()->setText(QStringLiteral("\n") + QString(PlainTextBox::kMaxLine, u'x'));
  box.paste();
  EXPECT_EQ(box.toPlainText().size(), 7 + PlainTextBox::kMaxLine) << "on a line of its own it fits";
  EXPECT_EQ(windows.messages.size(), 1);

  box.clear();
  box.SetMaxTotal(10);
  QApplication::clipboard()->setText(QStringLiteral("12345678901"));
  EXPECT_FALSE(box.MayInsert(QStringLiteral("12345678901")));
  box.paste();
  EXPECT_TRUE(box.toPlainText().isEmpty());
  EXPECT_EQ(windows.messages.size(), 3);
}
