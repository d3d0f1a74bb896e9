// The keyed file messages in both languages, their kinds and the answers they return.
#include <gtest/gtest.h>

#include "RecordingWindows.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"

TEST(ShowMsgBox, KeyedTextsInBothLanguages) {
  struct Case {
    const char *key;
    const char16_t *ru;
    const char16_t *en;
    int kind;
  } cases[] = {
      {"FileEstZam", u"Файл «/t/a.brv» уже существует.\r\nЗаменить его?", u"File «/t/a.brv» already exists.\r\nReplace him?", 2},
      {"FileZashita", u"Файл «/t/a.brv» защищён от записи.", u"File «/t/a.brv» is protected from save.", 1},
      {"FileNoSave", u"Файл «/t/a.brv» сохранить не возможно.", u"File «/t/a.brv» to save not probably.", 1},
      {"FileNotFound", u"Файл «/t/a.brv» не найден.", u"File «/t/a.brv» not found.", 1},
      {"FileNoOpen", u"Файл «/t/a.brv» открыть не возможно.", u"File «/t/a.brv» open not probably.", 1},
      {"FileNoProgram", u"Файл «/t/a.brv» не подходит или программа устарела.",
       u"File «/t/a.brv» not suitable or program is outdated.", 1},
      {"PapkaNotFound", u"Папка «/t/a.brv» не найдена.", u"Folder «/t/a.brv» not found.", 1},
      {"TypTestovNeSovpadaet", u"Типы тестов не совпадают.", u"Types of the tests do not oincide.", 1},
  };
  RecordingWindows windows;
  // Index 0 stands for Russian and 1 for English. The language is set before the calls because a
  // message's text is chosen when ShowMsgBox runs.
  for (int lang : {0, 1}) {
    Shell().NmJazik = lang;
    for (const Case &c : cases) {
      ShowMsgBoxM::ShowMsgBox(QLatin1String(c.key), QStringLiteral("/t/a.brv"));
      // last() needs a non-empty list, so an empty one ends the test here instead of failing
      // inside Qt.
      ASSERT_FALSE(windows.messages.isEmpty());
      EXPECT_EQ(windows.messages.last().text, QString::fromUtf16(lang ? c.en : c.ru)) << c.key;
      EXPECT_EQ(windows.messages.last().kind, c.kind) << c.key;
    }
  }
}

TEST(ShowMsgBox, NoBiletyNamesQuestionAndTicketCounts) {
  RecordingWindows windows;
  // The question count is read from the shared test model and the ticket count goes in through a
  // setter. The dash before each number belongs to the text: 12 gives "-12", not a negative count.
  TheTest().KolVoprosov = 12;
  ShowMsgBoxM::SetTypedTicketCount(5);
  // This key leaves the second argument out of its text, so "ignored" here and the empty string
  // below both show only the counts.
  ShowMsgBoxM::ShowMsgBox(QStringLiteral("NoBilety"), QStringLiteral("ignored"));
  EXPECT_EQ(windows.messages.last().text, QStringLiteral("Количество вопросов -12 не делиться на количество билетов -5"));
  Shell().NmJazik = 1;
  ShowMsgBoxM::ShowMsgBox(QStringLiteral("NoBilety"), QString());
  EXPECT_EQ(windows.messages.last().text,
            QStringLiteral("The number of questions -12 is not divisible by the number of tickets -5"));
}

TEST(ShowMsgBox, AnswerIsLeftInMsgBoxType) {
  RecordingWindows windows;
  // One answer is queued. The first question takes the 6, and the second finds the queue empty and
  // gets 7.
  windows.answers = {6};
  EXPECT_EQ(ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileEstZam"), QStringLiteral("x")), 6);
  // The answer is returned and also kept in the shared state until the next message overwrites it.
  EXPECT_EQ(Shell().MsgBoxType, 6);
  EXPECT_EQ(ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileEstZam"), QStringLiteral("x")), 7) << "closed without a choice: No";
  EXPECT_EQ(Shell().MsgBoxType, 7);
}
