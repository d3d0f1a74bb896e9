// The rows of a results table as both programs keep them: one sort order (Russian
// collation, case folded), whole-surname matching and the placeholder of a listed pupil.
#include "common/ResultRows.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

#include "platform/Cp1251.h"

namespace {
const QCollator &Collator() {
  static const QCollator collator = [] {
    QCollator c{QLocale(QLocale::Russian, QLocale::Russia)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(false);
    c.setIgnorePunctuation(false);
    return c;
  }();
  return collator;
}

// True when the two characters surely fold to different letters; a half of a character
// outside the basic plane folds only with its other half, and is not judged here.
bool FoldsApart(QChar a, QChar b) {
  if (a == b || a.isSurrogate() || b.isSurrogate()) return false;
  return a.toCaseFolded() != b.toCaseFolded();
}

const QString &Dash() {
  static const QString dash = QStringLiteral("</b></td><td align='center'><b>-");
  return dash;
}

// Where a check link starts; its parameter follows.
const QString &LinkStart() {
  static const QString start = QStringLiteral("<a class='lnk' href='http://www.prov");
  return start;
}

// A cell's text holds no markup, apart from the check link closing a result cell.
bool PlainText(QStringView text) { return !text.contains(u'<'); }

bool FitsPlaceholder(QStringView rest) {
  const qsizetype n = Dash().size();
  if (rest.size() != 2 * n && rest.size() != 3 * n) return false;
  for (qsizetype at = 0; at < rest.size(); at += n)
    if (rest.mid(at, n) != Dash()) return false;
  return true;
}

// The cells after the surname, each without its separator; false when `rest` is not
// a sequence of cells of the grammar.
bool SplitCells(const QString &rest, QStringList *cells) {
  static const QRegularExpression link(QStringLiteral(
      "^ <a class='lnk' href='http://www\\.prov(?:[0-9]{3})+'>(?:Проверить ответ\\(ы\\)|Check the answer\\(s\\))</a>$"));
  const QString cell = ResultRows::Cell();
  if (!rest.startsWith(cell)) return false;
  *cells = rest.mid(cell.size()).split(cell);
  for (const QString &part : *cells) {
    if (PlainText(part)) continue;
    const qsizetype at = part.indexOf(QLatin1String(" <a "));
    if (at < 0 || !PlainText(QStringView(part).left(at)) || !link.match(part.mid(at)).hasMatch()) return false;
  }
  return true;
}
}  // namespace

namespace ResultRows {

QString Cell() { return QStringLiteral("</td><td align='right'>"); }

QString Surname(const QString &row) {
  const qsizetype lt = row.indexOf(u'<');
  return lt < 0 ? row : row.left(lt);
}

bool IsPlaceholder(const QString &row) { return row.endsWith(u'-'); }

QString SurnameKey(const QString &name) { return name.trimmed().toCaseFolded(); }

bool HasSurname(const QString &row, const QString &name) {
  const QStringView wanted = QStringView(name).trimmed();
  const qsizetype n = wanted.size();
  // Names match only at equal length: a row whose surname cannot be n long, or whose first
  // or last letter differs, is passed over before the full compare.
  if (n > 0 && !row.isEmpty() && !row.front().isSpace()) {
    if (row.size() < n) return false;
    if (row.size() > n && row[n] != u'<' && !row[n].isSpace()) return false;
    if (FoldsApart(row[0], wanted[0]) || FoldsApart(row[n - 1], wanted[n - 1])) return false;
  }
  QStringView surname(row);
  const qsizetype lt = surname.indexOf(u'<');
  if (lt >= 0) surname = surname.left(lt);
  return surname.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
}

int Compare(const QString &a, const QString &b) { return Collator().compare(a, b); }

qsizetype Insert(QStringList &rows, const QString &row) {
  // Files are written in order, so reading one appends at the end every time.
  if (rows.isEmpty() || Compare(rows.constLast(), row) <= 0) {
    rows.append(row);
    return rows.size() - 1;
  }
  auto at = std::upper_bound(rows.begin(), rows.end(), row, [](const QString &x, const QString &r) { return Compare(x, r) < 0; });
  const qsizetype index = at - rows.begin();
  rows.insert(index, row);
  return index;
}

QString CheckLink(const QString &surname, const QString &caption) {
  return u' ' + LinkStart() + LinkCodes(surname) + QStringLiteral("'>") + caption + QStringLiteral("</a>");
}

bool CheckLinkCodesAt(const QString &row, qsizetype *start, qsizetype *end) {
  const qsizetype at = row.indexOf(LinkStart());
  if (at < 0) return false;
  *start = at + LinkStart().size();
  *end = row.indexOf(u'\'', *start);
  return *end >= 0;
}

QString CheckLinkCodes(const QString &row) {
  qsizetype start = 0, end = 0;
  return CheckLinkCodesAt(row, &start, &end) ? row.mid(start, end - start) : QString();
}

QString WithoutCheckLink(const QString &row) {
  const qsizetype at = row.indexOf(LinkStart());
  const qsizetype end = at < 0 ? -1 : row.indexOf(QLatin1String("</a>"), at);
  if (end < 0) return row;
  const qsizetype from = at > 0 && row[at - 1] == u' ' ? at - 1 : at;
  return row.left(from) + row.mid(end + 4);
}

bool HasPercentCell(int rezTypTesta, int rezTipOcenok) { return (rezTypTesta == 0 || rezTypTesta == 2) && rezTipOcenok != 2; }

QString Placeholder(const QString &surname, int rezTypTesta, int rezTipOcenok) {
  return surname + Dash().repeated(HasPercentCell(rezTypTesta, rezTipOcenok) ? 3 : 2);
}

bool HasRowForm(const QString &row) {
  const QString rest = row.mid(Surname(row).size());
  QStringList cells;
  return FitsPlaceholder(rest) || SplitCells(rest, &cells);
}

bool HasRowBeginning(const QString &row) {
  const QString surname = Surname(row);
  if (surname.trimmed().isEmpty()) return false;
  const QStringView rest = QStringView(row).mid(surname.size());
  if (rest.isEmpty()) return false;
  // Both separators begin with "</"; past their length, the rest must begin with one.
  for (const QString &start : {Cell(), Dash()})
    if (rest.size() <= start.size() ? QStringView(start).startsWith(rest) : rest.startsWith(start)) return true;
  return false;
}

QString ShownRow(const QString &row) { return HasRowForm(row) ? row : row.toHtmlEscaped(); }

bool IsWholeRow(const QString &row) {
  static const QRegularExpression when(QStringLiteral("^[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} / [0-9]{1,2}:[0-9]{2}:[0-9]{2}$"));
  for (QChar c : row)
    if (c.unicode() < 32 || c.unicode() == 127) return false;
  const QString surname = Surname(row);
  if (surname.trimmed().isEmpty()) return false;
  const QString rest = row.mid(surname.size());
  if (FitsPlaceholder(rest)) return true;
  QStringList cells;
  if (!SplitCells(rest, &cells) || cells.size() < 2 || cells.size() > 3) return false;
  // Only the result cell carries the check link.
  for (qsizetype i = 1; i < cells.size(); ++i)
    if (!PlainText(cells[i])) return false;
  return when.match(cells.constLast()).hasMatch();
}

QString LinkCodes(const QString &surname) {
  QString codes;
  for (char c : Cp1251::Encode(surname)) codes += QStringLiteral("%1").arg(static_cast<unsigned char>(c), 3, 10, QChar(u'0'));
  return codes;
}

QString SurnameFromCodes(const QString &codes) {
  if (codes.size() % 3 != 0) return QString();
  QByteArray bytes;
  for (qsizetype i = 0; i < codes.size(); i += 3) {
    int code = 0;
    for (qsizetype j = i; j < i + 3; ++j) {
      const char16_t c = codes.at(j).unicode();
      if (c < u'0' || c > u'9') return QString();
      code = code * 10 + (c - u'0');
    }
    if (code > 255) return QString();
    bytes += static_cast<char>(code);
  }
  return Cp1251::Decode(bytes);
}

}  // namespace ResultRows
