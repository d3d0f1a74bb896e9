// The keyed file messages: one short key and a file or folder name give the same words
// for the same failure in every part of the program, in the current language.
#pragma once
#include <QString>
#include <QStringList>

namespace ShowMsgBoxM {
// Sets MsgBoxText and MsgBoxType to the text and kind of `key` in Russian.
void ShowMsgBoxRu(const QString &key, const QString &name);
// The same in English.
void ShowMsgBoxEn(const QString &key, const QString &name);
// The text of `key` in the current language, without showing it; `values` fill the
// places %1, %2 … of the keys that have them ("TextTooLong", "LineTooLong",
// "CellTooLong", "FieldTooLong", "RezDamagedKept", "RezDamagedNotKept").
QString KeyedText(const QString &key, const QString &name, const QStringList &values = {});
// Shows the keyed message; the answer is returned and left in MsgBoxType (6 Yes, 7 No
// for "FileEstZam").
int ShowMsgBox(const QString &key, const QString &name);
// The ticket count typed in the input dialog, which "NoBilety" names.
void SetTypedTicketCount(int count);
}
