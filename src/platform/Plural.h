// The form of a noun that goes with a count, by the plural rules of Russian and English,
// and texts whose counted nouns take that form.
#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Plural {
// The Russian forms: kOne for 1, 21, 101 …, kFew for 2–4, 22–24 …, kMany for 0, 5–20,
// 25–30, 111 … (by the absolute value).
enum RussianForm { kOne, kFew, kMany };
RussianForm Russian(qint64 n);
// The form of `forms` that goes with `n`: three forms "one|few|many" by the Russian rule,
// two forms "one|other" by the English rule (one only for 1 and −1). Any other `forms`
// is given back as it is.
QString Noun(qint64 n, QStringView forms);
// `text` with its places %1 … %9 taken by `values` and each group "{…|…}" by the Noun
// of the count written right before it, one blank between at most: a place's value or
// digits of the text ("%1 {символ|символа|символов}", "32767 {строки|строк|строк}").
// Values are put in as they stand, never read as places or groups; a place without a
// value and a group without a count before it stay as they are.
QString Fill(QStringView text, const QStringList &values = {});
}
