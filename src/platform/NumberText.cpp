// Number forms shared by every file format and dialog: number lines, the leading-number
// reading rule, rounding to whole numbers and the text forms of single-precision numbers.
#include "platform/NumberText.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {
QChar g_fixedSeparator;

bool IsSkipped(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Reads the digits of `base` that follow position `i` (blanks skipped), as a number of
// the width the digit count gives: up to 4 digits a 16-bit, up to 8 a 32-bit value.
double ReadRadix(QStringView s, qsizetype i, int base) {
  quint64 v = 0;
  int digits = 0;
  for (; i < s.size(); ++i) {
    char16_t c = s[i].unicode();
    if (IsSkipped(c)) continue;
    int d = -1;
    if (c >= u'0' && c <= u'9') d = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f') d = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F') d = c - u'A' + 10;
    if (d < 0 || d >= base) break;
    v = (v * base + d) & 0xFFFFFFFFull;
    ++digits;
  }
  bool narrow = base == 16 ? digits <= 4 : v <= 0xFFFF;
  if (narrow) return static_cast<qint16>(static_cast<quint16>(v));
  return static_cast<qint32>(static_cast<quint32>(v));
}
}  // namespace

namespace NumberText {

int NumberLineInto(qint64 n, char (&out)[24]) {
  char *p = out;
  if (n >= 0) *p++ = ' ';
  p = std::to_chars(p, out + sizeof out - 1, n).ptr;
  *p++ = ' ';
  return static_cast<int>(p - out);
}

QByteArray NumberLine(qint64 n) {
  char line[24];
  return QByteArray(line, NumberLineInto(n, line));
}

QString Signed(qint64 n) {
  QString s = QString::number(n);
  if (n >= 0) s.prepend(u' ');
  return s;
}

double LeadingNumber(QStringView s) {
  qsizetype i = 0;
  auto skip = [&] {
    while (i < s.size() && IsSkipped(s[i].unicode())) ++i;
  };
  skip();
  if (i + 1 < s.size() && s[i] == u'&') {
    char16_t k = s[i + 1].toUpper().unicode();
    if (k == u'H') return ReadRadix(s, i + 2, 16);
    if (k == u'O') return ReadRadix(s, i + 2, 8);
  }
  std::string number;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
    number += static_cast<char>(s[i].unicode());
    ++i;
  }
  bool point = false, anyDigit = false;
  for (; i < s.size(); ++i) {
    char16_t c = s[i].unicode();
    if (IsSkipped(c)) continue;
    if (c >= u'0' && c <= u'9') {
      number += static_cast<char>(c);
      anyDigit = true;
    } else if (c == u'.' && !point) {
      number += '.';
      point = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return 0.0;
  // An exponent counts only when at least one digit follows it.
  if (i < s.size()) {
    char16_t e = s[i].toUpper().unicode();
    if (e == u'E' || e == u'D') {
      qsizetype j = i + 1;
      std::string exponent = "e";
      while (j < s.size() && IsSkipped(s[j].unicode())) ++j;
      if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exponent += static_cast<char>(s[j++].unicode());
      bool expDigit = false;
      for (; j < s.size(); ++j) {
        char16_t c = s[j].unicode();
        if (IsSkipped(c)) continue;
        if (c < u'0' || c > u'9') break;
        exponent += static_cast<char>(c);
        expDigit = true;
      }
      if (expDigit) number += exponent;
    }
  }
  double v = std::strtod(number.c_str(), nullptr);
  return std::isfinite(v) ? v : (v > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest());
}

double LeadingNumber(const QByteArray &text) { return LeadingNumber(QString::fromLatin1(text)); }

int RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  double r = std::nearbyint(value);  // the default rounding mode rounds halves to even
  if (r >= 2147483647.0) return std::numeric_limits<int>::max();
  if (r <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

int LeadingInt(QStringView text) { return RoundToInt(LeadingNumber(text)); }
int LeadingInt(const QByteArray &text) { return RoundToInt(LeadingNumber(text)); }

bool IsNumberLine(QByteArrayView line) {
  QByteArrayView v = line.trimmed();
  if (!v.isEmpty() && (v.front() == '-' || v.front() == '+')) v = v.sliced(1);
  if (v.isEmpty() || v.size() > 10) return false;
  for (char c : v)
    if (c < '0' || c > '9') return false;
  return true;
}

QString Single(float value, QChar separator) {
  if (value == 0.0f || std::isnan(value)) return QStringLiteral("0");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
  QString s = QString::fromLatin1(buf);
  // "%G" writes at least two exponent digits, like the standard form ("1E+07").
  s.replace(u'.', separator);
  return s;
}

QChar RegionalSeparator() {
  if (!g_fixedSeparator.isNull()) return g_fixedSeparator;
  QString p = QLocale::system().decimalPoint();
  return p.isEmpty() ? QChar(u'.') : p.at(0);
}

void FixSeparatorForTesting(QChar separator) { g_fixedSeparator = separator; }
void ReleaseSeparatorForTesting() { g_fixedSeparator = QChar(); }

float ReadSingle(QStringView text) {
  QString t = text.toString();
  t.replace(u',', u'.');
  return static_cast<float>(LeadingNumber(t));
}

}  // namespace NumberText
