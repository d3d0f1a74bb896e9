// Display coding of a text as Morse or semaphore pictures: every letter with a picture
// becomes an image tag, while HTML tags and character references pass unchanged.
#include "model/ZamenaBukvM.h"

#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "platform/Cp1251.h"

namespace {
bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsAsciiAlnum(QChar c) { return IsAsciiDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsHexDigit(QChar c) { return IsAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// The length of the character reference that starts at `i` ("&lt;", "&#60;", "&#x3C;",
// "&nbsp;"), or 0 when the "&" there starts none.
qsizetype ReferenceLength(const QString &t, qsizetype i) {
  qsizetype j = i + 1;
  if (j < t.size() && t[j] == u'#') {
    ++j;
    bool hex = j < t.size() && (t[j] == u'x' || t[j] == u'X');
    if (hex) ++j;
    qsizetype first = j;
    while (j < t.size() && (hex ? IsHexDigit(t[j]) : IsAsciiDigit(t[j]))) ++j;
    if (j == first || j >= t.size() || t[j] != u';') return 0;
    return j + 1 - i;
  }
  qsizetype first = j;
  while (j < t.size() && j - first < 32 && IsAsciiAlnum(t[j])) ++j;
  if (j == first || j >= t.size() || t[j] != u';') return 0;
  return j + 1 - i;
}
}  // namespace

namespace ZamenaBukvM {

void FillTablicaBukv(std::initializer_list<LetterRow> rows) {
  auto &table = Model().TablicaBukv;
  table.fill(0);
  for (const LetterRow &row : rows) {
    for (const char16_t *c = row.characters; *c; ++c) {
      for (QChar form : {QChar(*c).toLower(), QChar(*c).toUpper()}) {
        int b = Cp1251::ByteOf(form.unicode());
        if (b > 0) table[static_cast<size_t>(b)] = row.picture;
      }
    }
  }
}

void ZamenaBukv() {
  ModelState &m = Model();
  const int coding = m.Test.KodirovkaTexta;
  if (coding != 1 && coding != 2) return;
  const QString text = Engine().TextZamena;
  Engine().TextZamena.clear();
  if (text.isEmpty()) return;

  const QString prefix = QStringLiteral("<img border='0' src='") + PageSkeleton::StyleUrl() +
                         (coding == 1 ? QStringLiteral("Morze") : QStringLiteral("Semafor")) +
                         QString::number(Engine().FontSize) + u'_';
  QString out;
  out.reserve(text.size() * 4);
  bool plainSinceBlank = false;
  for (qsizetype i = 0; i < text.size();) {
    const QChar c = text[i];
    if (c == u'<') {
      qsizetype close = text.indexOf(u'>', i + 1);
      if (close >= 0) out += QStringView(text).mid(i, close + 1 - i);
      i = close >= 0 ? close + 1 : i + 1;
      continue;
    }
    if (c == u' ') {
      out += u' ';
      plainSinceBlank = false;
      ++i;
      continue;
    }
    if (c == u'&') {
      if (qsizetype n = ReferenceLength(text, i)) {
        out += QStringView(text).mid(i, n);
        plainSinceBlank = true;
        i += n;
        continue;
      }
    }
    int code = Cp1251::ByteOf(c.unicode());
    int picture = code >= 0 ? m.TablicaBukv[static_cast<size_t>(code)] : 0;
    if (picture == 0) {
      out += c;
      plainSinceBlank = true;
    } else {
      if (plainSinceBlank) out += u' ';
      plainSinceBlank = false;
      out += prefix + QString::number(picture) + QStringLiteral(".png'> ");
    }
    ++i;
  }
  Engine().TextZamena = out;
}

}  // namespace ZamenaBukvM
