// The keyed file messages: one short key and a file or folder name give the same words
// for the same failure in every part of the program, in the current language.
#include "app/ShowMsgBoxM.h"

#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"

namespace {
int g_typedTicketCount = 0;

struct KeyedText {
  const char *key;
  const char16_t *ru;
  const char16_t *en;
  const char16_t *ruTail;
  const char16_t *enTail;
  int kind;
};

// In the order the keys are compared.
const KeyedText kTexts[] = {
    {"FileZashita", u"Файл «", u"File «", u"» защищён от записи.", u"» is protected from save.", 1},
    {"FileNoSave", u"Файл «", u"File «", u"» сохранить не возможно.", u"» to save not probably.", 1},
    {"FileNoProgram", u"Файл «", u"File «", u"» не подходит или программа устарела.", u"» not suitable or program is outdated.",
     1},
    {"FileNotFound", u"Файл «", u"File «", u"» не найден.", u"» not found.", 1},
    {"PapkaNotFound", u"Папка «", u"Folder «", u"» не найдена.", u"» not found.", 1},
    {"FileNoOpen", u"Файл «", u"File «", u"» открыть не возможно.", u"» open not probably.", 1},
    {"TypTestovNeSovpadaet", u"Типы тестов не совпадают.", u"Types of the tests do not oincide.", nullptr, nullptr, 1},
    {"FileCutShort", u"Файл «", u"File «", u"» повреждён: он кончается раньше, чем записан тест. Проверьте тест.",
     u"» is damaged: it ends before the test does. Check the test.", 1},
    {"RezFileDamaged", u"Файл «", u"File «",
     u"» повреждён: часть результатов прочитать не удалось. Сохраните файл в просмотре результатов, чтобы записать то, что "
     u"прочитано.",
     u"» is damaged: some of its results could not be read. Save the file in the results viewer to keep what was read.", 1},
    {"RowNotWhole", u"Результат для файла «", u"The result for the file «", u"» пришёл на сервер не целиком и не сохранён.",
     u"» did not reach the server whole and has not been saved.", 1},
    {"OptFileDamaged", u"Файл настроек «", u"The options file «",
     u"» повреждён: в нём есть значения вне допустимых пределов или не того вида. Настройки не изменены.",
     u"» is damaged: it holds values out of range or of the wrong form. The settings have not been changed.", 1},
    {"CellTooLong", u"Строка №", u"Row №",
     u" таблицы длиннее 32767 знаков, которые вмещает ячейка книги, и книга не сохранена. Сохраните результаты в HTML: там "
     u"строка поместится.",
     u" of the table is longer than the 32767 characters a workbook cell holds, and the workbook has not been saved. Save the "
     u"results to HTML, which holds it.",
     1},
    {"FileEstZam", u"Файл «", u"File «", u"» уже существует.\r\nЗаменить его?", u"» already exists.\r\nReplace him?", 2},
};

void Build(const QString &key, const QString &name, bool english) {
  ShellState &s = Shell();
  if (key == u"NoBilety") {
    const QString q = QString::number(TheTest().KolVoprosov);
    const QString t = QString::number(g_typedTicketCount);
    s.MsgBoxText =
        english
            ? QStringLiteral("The number of questions -") + q + QStringLiteral(" is not divisible by the number of tickets -") + t
            : QStringLiteral("Количество вопросов -") + q + QStringLiteral(" не делиться на количество билетов -") + t;
    s.MsgBoxType = 1;
    return;
  }
  for (const KeyedText &k : kTexts) {
    if (key != QLatin1String(k.key)) continue;
    const QString head = QString::fromUtf16(english ? k.en : k.ru);
    s.MsgBoxText = k.ruTail ? head + name + QString::fromUtf16(english ? k.enTail : k.ruTail) : head;
    s.MsgBoxType = k.kind;
    return;
  }
  // Not a key of the table: show the name alone.
  s.MsgBoxText = name;
  s.MsgBoxType = 1;
}
}  // namespace

namespace ShowMsgBoxM {

void ShowMsgBoxRu(const QString &key, const QString &name) { Build(key, name, false); }
void ShowMsgBoxEn(const QString &key, const QString &name) { Build(key, name, true); }

int ShowMsgBox(const QString &key, const QString &name) {
  if (Shell().NmJazik == 0) ShowMsgBoxRu(key, name);
  else ShowMsgBoxEn(key, name);
  return MsgBox::Show(Shell().MsgBoxText, Shell().MsgBoxType);
}

void SetTypedTicketCount(int count) { g_typedTicketCount = count; }

}  // namespace ShowMsgBoxM
