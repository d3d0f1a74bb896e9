// The plain text box that refuses lines and totals it could not lay out quickly: the rule
// over line ends, its messages in both languages with their counted nouns, and a paste
// refused with a message leaving the box as it was.
#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include "RecordingWindows.h"
#include "app/ShellState.h"
#include "controls/PlainTextBox.h"

// Checks the box's length rule at two levels: table-driven calls to the static Fits and
// TooLongText, then real pastes from the clipboard into a box. The paste tests create a
// RecordingWindows first and read the refusals from its messages. The clipboard and the language
// in Shell().NmJazik are shared by the whole process, so each paste is preceded by its own
// clipboard text, and the tests that change the language set it back to 0.
TEST(PlainTextBox, ALineOrATotalBeyondTheLimitDoesNotFit) {
  const qsizetype max = PlainTextBox::kMaxLine;
  // The letter takes two bytes in UTF-8, so a limit counted in bytes would fail the full-line
  // case.
  const QString full(max, u'ж');
  const struct {
    const char *what;
    QString text;
    // 0 means no limit on the total: the rows with 0 accept two full lines, while a total of 3
    // takes "abc" and refuses "abcd".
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
  // setPlainText leaves the cursor at the start. Without this move the second paste would run its
  // long line into the old word and be refused too.
  box.moveCursor(QTextCursor::End);
  // Alone this text is exactly a full line; joined to the six letters already there it is six
  // over.
  QApplication::clipboard()->setText(QString(PlainTextBox::kMaxLine, u'x'));
  box.paste();
  EXPECT_EQ(box.toPlainText(), QStringLiteral("начало")) << "the line would pass the limit with the text before it";
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_TRUE(windows.messages[0].text.contains(QString::number(PlainTextBox::kMaxLine)));

  QApplication::clipboard()->setText(QStringLiteral("\n") + QString(PlainTextBox::kMaxLine, u'x'));
  box.paste();
  // The six letters of the old word and the line break make 7.
  EXPECT_EQ(box.toPlainText().size(), 7 + PlainTextBox::kMaxLine) << "on a line of its own it fits";
  EXPECT_EQ(windows.messages.size(), 1);

  box.clear();
  box.SetMaxTotal(10);
  QApplication::clipboard()->setText(QStringLiteral("12345678901"));
  // MayInsert reports the refusal itself, so this direct call adds a message even though nothing
  // is pasted.
  EXPECT_FALSE(box.MayInsert(QStringLiteral("12345678901")));
  box.paste();
  EXPECT_TRUE(box.toPlainText().isEmpty());
  // One message from the first paste, one from MayInsert and one from the last paste; the paste
  // that fitted added none.
  EXPECT_EQ(windows.messages.size(), 3);
}

TEST(PlainTextBox, TheRefusalsSpeakTheInterfaceLanguage) {
  const struct {
    int language;
    // A total of 0 selects the wording about a long line, which mentions neither the length nor a
    // total.
    qsizetype length, total;
    const char16_t *text;
  } cases[] = {
      {0, 300000, 262144,
       u"Текст (300000 символов) слишком длинный для этого поля: в нём помещается не больше 262144 символов и строки не "
       u"длиннее 32767. Ничего не изменено."},
      {1, 300000, 262144,
       u"The text (300000 characters) is too long for this box: it takes at most 262144 characters and lines of at most "
       u"32767. Nothing was changed."},
      {0, 0, 0, u"В тексте есть строка, слишком длинная для этого поля: строки не длиннее 32767 символов. Ничего не изменено."},
      {1, 0, 0, u"The text holds a line too long for this box: lines of at most 32767 characters. Nothing was changed."},
  };
  for (const auto &c : cases) {
    Shell().NmJazik = c.language;
    EXPECT_EQ(PlainTextBox::TooLongText(c.length, c.total), QString::fromUtf16(c.text)) << c.language << " " << c.total;
  }
  Shell().NmJazik = 0;
}

TEST(PlainTextBox, TheRefusalsCountedNounsTakeTheFormOfTheirNumbers) {
  // The length in the nominative ("22 символа"), the limit after "не больше" in the
  // genitive ("не больше 21 символа").
  const struct {
    qsizetype n;
    // Russian needs two forms for one number: 21 gives "21 символ" as a length but "не больше 21
    // символа" as a limit. 11 ends in 1 yet takes "символов" in both places.
    const char16_t *ru, *ruAtMost, *en;
  } cases[] = {
      {1, u"символ", u"символа", u"character"},      {2, u"символа", u"символов", u"characters"},
      {5, u"символов", u"символов", u"characters"},  {11, u"символов", u"символов", u"characters"},
      {21, u"символ", u"символа", u"characters"},    {22, u"символа", u"символов", u"characters"},
      {25, u"символов", u"символов", u"characters"}, {39634, u"символа", u"символов", u"characters"},
  };
  for (const auto &c : cases) {
    const QString n = QString::number(c.n);
    Shell().NmJazik = 0;
    // The same number serves as length and limit, so each row checks both noun forms with one
    // call.
    EXPECT_EQ(PlainTextBox::TooLongText(c.n, c.n),
              QStringLiteral("Текст (%1 %2) слишком длинный для этого поля: в нём помещается не больше %1 %3 и строки не "
                             "длиннее 32767. Ничего не изменено.")
                  .arg(n, QString::fromUtf16(c.ru), QString::fromUtf16(c.ruAtMost)));
    Shell().NmJazik = 1;
    EXPECT_EQ(PlainTextBox::TooLongText(c.n, c.n),
              QStringLiteral("The text (%1 %2) is too long for this box: it takes at most %1 %2 and lines of at most 32767. "
                             "Nothing was changed.")
                  .arg(n, QString::fromUtf16(c.en)));
  }
  // The paste below expects the Russian message, so the language must be back at 0 before it.
  Shell().NmJazik = 0;

  // A real paste into a box that holds 21 characters.
  RecordingWindows windows;
  PlainTextBox box;
  box.SetMaxTotal(21);
  // One character over the limit of 21, so the message must join "22 символа" with "21 символа".
  QApplication::clipboard()->setText(QString(22, u'ж'));
  box.paste();
  EXPECT_TRUE(box.toPlainText().isEmpty());
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, QStringLiteral("Текст (22 символа) слишком длинный для этого поля: в нём помещается не "
                                                     "больше 21 символа и строки не длиннее 32767. Ничего не изменено."));
}
