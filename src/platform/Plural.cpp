// The form of a noun that goes with a count, by the plural rules of Russian and English,
// and texts whose counted nouns take that form.
#include "platform/Plural.h"

namespace {
// The count written at the end of `text` (digits, then one blank at most), or -1.
qint64 CountAtEnd(QStringView text) {
  qsizetype end = text.size();
  if (end > 0 && text[end - 1] == u' ') --end;
  qsizetype start = end;
  while (start > 0 && text[start - 1].isDigit() && text[start - 1].unicode() < 128) --start;
  // A place left without its value is no count.
  if (start == end || end - start > 18 || (start > 0 && text[start - 1] == u'%')) return -1;
  return text.mid(start, end - start).toLongLong();
}
}  // namespace

namespace Plural {

RussianForm Russian(qint64 n) {
  // The remainder keeps the sign of n; its absolute value cannot overflow.
  qint64 lastTwo = n % 100;
  if (lastTwo < 0) lastTwo = -lastTwo;
  const qint64 last = lastTwo % 10;
  if (last == 1 && lastTwo != 11) return kOne;
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return kFew;
  return kMany;
}

QString Noun(qint64 n, QStringView forms) {
  const QList<QStringView> f = forms.split(u'|');
  if (f.size() == 3) return f[Russian(n)].toString();
  if (f.size() == 2) return f[n == 1 || n == -1 ? 0 : 1].toString();
  return forms.toString();
}

QString Fill(QStringView text, const QStringList &values) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
      const qsizetype k = text[i + 1].unicode() - u'1';
      if (k < values.size()) {
        out += values[k];
        ++i;
        continue;
      }
    }
    if (c == u'{') {
      const qsizetype close = text.indexOf(u'}', i);
      const qint64 count = CountAtEnd(out);
      if (close > i && count >= 0 && text.mid(i, close - i).contains(u'|')) {
        out += Noun(count, text.mid(i + 1, close - i - 1));
        i = close;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace Plural
