// The keyed file messages: one short key and a file or folder name give the same words
// for the same failure in every part of the program, in the current language.
#include "app/ShowMsgBoxM.h"

#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "platform/Plural.h"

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

// In the order the keys are compared. A counted noun is written as its forms after its
// count, "%1 {символ|символа|символов}" or "%1 {character|characters}" (Plural::Fill).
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
    // A damaged file and how to save what was read; what was lost follows, each kind in a
    // sentence of its own.
    {"RezFileDamaged", u"Файл «", u"File «",
     u"» повреждён. Чтобы записать в файл то, что из него прочитано, откройте его командой «Открыть результат», "
     u"выберите в меню просмотра «Введите пароль», если этот пункт доступен, и затем «Сохранить»: повреждённый файл "
     u"останется рядом под другим именем.",
     u"» is damaged. To write what was read of it into the file, open it with «Open results», choose «Enter password» "
     u"in the viewer's menu if that item is available, and then «Save»: the damaged file is kept beside it under another "
     u"name.",
     1},
    {"RezFileDamagedPassword", u"Файл «", u"File «",
     u"» повреждён, и его пароль, возможно, прочитан неверно. Если пароль файла подойдёт, запишите в файл то, что из "
     u"него прочитано: откройте его командой «Открыть результат», выберите в меню просмотра «Введите пароль» и затем "
     u"«Сохранить», и повреждённый файл останется рядом под другим именем. Если пароль не подойдёт, файл останется как "
     u"есть.",
     u"» is damaged, and its password may not have been read right. If the file's password is accepted, write what was "
     u"read of it into the file: open it with «Open results», choose «Enter password» in the viewer's menu and then "
     u"«Save», and the damaged file is kept beside it under another name. If the password is not accepted, the file "
     u"stays as it is.",
     1},
    // Added to the damage message when rows or typed answers could not be read.
    {"RezResultsLost", u"Часть результатов прочитать не удалось: в сохранённом файле их не будет.",
     u"Some of its results could not be read: the saved file will not have them.", nullptr, nullptr, 1},
    // Added to the damage message when fields of the header could not be read.
    {"RezHeaderLost",
     u"Не все строки его заголовка удалось прочитать: поля, которые не прочитаны, оставлены пустыми; заполните их "
     u"командой «Изменить результаты».",
     u"Not every line of its header could be read: the fields not read are left empty; fill them in with «The change "
     u"results».",
     nullptr, nullptr, 1},
    // Added to the damage message when the pass mark could not be read.
    {"RezPassMarkLost",
     u"Порог «Тест сдан» прочитать не удалось: в сохранённом файле его не будет, и в строках учеников, записанных "
     u"после этого, не будет сказано, сдан ли тест.",
     u"Its pass mark could not be read: the saved file will have none, and rows recorded after that will not say "
     u"whether the test is handed over.",
     nullptr, nullptr, 1},
    // Added to the damage message, followed by the surnames, one to a line, of the rows
    // kept without the sum that would show whether they were changed.
    {"RezRowsUnchecked",
     u"Результаты этих учеников прочитаны без контрольной суммы, и проверить, не изменены ли они, не удалось:",
     u"The results of these pupils were read without their checksums, and whether they were changed could not be checked:",
     nullptr, nullptr, 1},
    {"RezFileUnreadable", u"Файл «", u"File «",
     u"» повреждён: ни одного результата из него прочитать не удалось. Файл оставлен как есть.",
     u"» is damaged: not one of its results could be read. The file has been left as it is.", 1},
    // Saving over a file read as damaged; the value is the name of the kept original.
    {"RezDamagedKept", u"Файл «", u"File «",
     u"» был повреждён. Он сохранён без изменений под именем «%1», а на его месте записано то, что из него удалось "
     u"прочитать.",
     u"» was damaged. It has been kept unchanged as «%1», and what could be read of it has been written in its place.", 1},
    {"RezDamagedNotKept", u"Файл «", u"File «",
     u"» повреждён, а сохранить его без изменений под именем «%1» не удалось, поэтому он не перезаписан. Сохраните "
     u"результаты под другим именем командой «Сохранить как...».",
     u"» is damaged, and it could not be kept unchanged as «%1», so it has not been overwritten. Save the results under "
     u"another name with «Save as ...».",
     1},
    {"RowNotWhole", u"Результат для файла «", u"The result for the file «", u"» пришёл на сервер не целиком и не сохранён.",
     u"» did not reach the server whole and has not been saved.", 1},
    // A row's cell over a cell's limit; the values are its column's heading and its address.
    {"CellTooLong", u"Строка №", u"Row №",
     u" таблицы: поле «%1» длиннее 32767 {знака|знаков|знаков}, которые вмещает ячейка книги (%2), и книга не сохранена. "
     u"Сохраните "
     u"результаты в HTML: там оно поместится.",
     u" of the table: the field «%1» is longer than the 32767 {character|characters} a workbook cell (%2) holds, and the "
     u"workbook has "
     u"not been saved. Save the results to HTML, which holds it.",
     1},
    // A header field over a cell's limit; the value is the cell's address.
    {"FieldTooLong", u"Поле «", u"The field «",
     u"» длиннее 32767 {знака|знаков|знаков}, которые вмещает ячейка книги (%1), и книга не сохранена. Сохраните результаты в "
     u"HTML: там "
     u"оно поместится.",
     u"» is longer than the 32767 {character|characters} a workbook cell (%1) holds, and the workbook has not been saved. Save "
     u"the "
     u"results to HTML, which holds it.",
     1},
    // Why a results file cannot take a pupil's row, in the pupil's words; and the words
    // at the end of a run whose row was not recorded, with the way to record it again.
    {"RezNoRowDamaged", u"Файл «", u"The file «",
     u"» повреждён, и ваш результат в него записать нельзя. Выберите другой файл результатов или скажите об этом "
     u"учителю.",
     u"» is damaged and cannot take your result. Choose another results file or tell your teacher.", 1},
    {"RezNoRowFull", u"В файле «", u"The file «",
     u"» уже 32767 {результат|результата|результатов}, больше он не вмещает, и ваш результат в него записать нельзя. Выберите "
     u"другой файл "
     u"результатов.",
     u"» already holds 32767 {result|results}, the most it can hold, and cannot take yours. Choose another results file.", 1},
    {"RezNoRowLocked", u"Файл «", u"The file «",
     u"» защищён от записи, и ваш результат в него записать нельзя. Выберите другой файл результатов или скажите об этом "
     u"учителю.",
     u"» is protected from writing and cannot take your result. Choose another results file or tell your teacher.", 1},
    {"RezNotRecorded",
     u"Ваш результат не записан. Чтобы записать его, нажмите на этой странице «Сохранить результат» и выберите тот же "
     u"файл результатов или другой.",
     u"Your result has not been recorded. To record it, press «Save result» on this page and choose the same results "
     u"file or another one.",
     nullptr, nullptr, 1},
    {"SurnamesNotAllAdded", u"Не все фамилии из файла «", u"Not every surname of the file «",
     u"» добавлены: в таблице уже 32767 {строка|строки|строк}, больше она не вмещает.",
     u"» was added: the table already holds 32767 {row|rows}, the most it can hold.", 1},
    {"FileEstZam", u"Файл «", u"File «", u"» уже существует.\r\nЗаменить его?", u"» already exists.\r\nReplace him?", 2},
    // The text boxes' refusals; the values are the text's length, the box's limit and the
    // longest line, or the longest line alone.
    {"TextTooLong",
     u"Текст (%1 {символ|символа|символов}) слишком длинный для этого поля: в нём помещается не больше %2 "
     u"{символа|символов|символов} и строки не длиннее %3. "
     u"Ничего не изменено.",
     u"The text (%1 {character|characters}) is too long for this box: it takes at most %2 {character|characters} and lines of at "
     u"most %3. Nothing "
     u"was changed.",
     nullptr, nullptr, 1},
    {"LineTooLong",
     u"В тексте есть строка, слишком длинная для этого поля: строки не длиннее %1 {символа|символов|символов}. Ничего не "
     u"изменено.",
     u"The text holds a line too long for this box: lines of at most %1 {character|characters}. Nothing was changed.", nullptr,
     nullptr, 1},
};

struct Message {
  QString text;
  int kind = 1;
};

Message Build(const QString &key, const QString &name, const QStringList &values, bool english) {
  if (key == u"NoBilety") {
    const QString q = QString::number(TheTest().KolVoprosov);
    const QString t = QString::number(g_typedTicketCount);
    return {english ? QStringLiteral("The number of questions -") + q +
                          QStringLiteral(" is not divisible by the number of tickets -") + t
                    : QStringLiteral("Количество вопросов -") + q + QStringLiteral(" не делиться на количество билетов -") + t};
  }
  for (const KeyedText &k : kTexts) {
    if (key != QLatin1String(k.key)) continue;
    // The values go into the table's words before the name joins them, so a name never
    // takes a value.
    const QString head = Plural::Fill(english ? k.en : k.ru, values);
    if (!k.ruTail) return {head, k.kind};
    return {head + name + Plural::Fill(english ? k.enTail : k.ruTail, values), k.kind};
  }
  // Not a key of the table: show the name alone.
  return {name};
}

void Set(const Message &m) {
  Shell().MsgBoxText = m.text;
  Shell().MsgBoxType = m.kind;
}
}  // namespace

namespace ShowMsgBoxM {

void ShowMsgBoxRu(const QString &key, const QString &name) { Set(Build(key, name, {}, false)); }
void ShowMsgBoxEn(const QString &key, const QString &name) { Set(Build(key, name, {}, true)); }

QString KeyedText(const QString &key, const QString &name, const QStringList &values) {
  return Build(key, name, values, Shell().NmJazik != 0).text;
}

int ShowMsgBox(const QString &key, const QString &name) {
  if (Shell().NmJazik == 0) ShowMsgBoxRu(key, name);
  else ShowMsgBoxEn(key, name);
  return MsgBox::Show(Shell().MsgBoxText, Shell().MsgBoxType);
}

void SetTypedTicketCount(int count) { g_typedTicketCount = count; }

}  // namespace ShowMsgBoxM
