// The Windows-1251 code page of every file, socket and clipboard text: a 256-entry
// table of our own; a character the page lacks is written as "&#N;".
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Cp1251 {
// The byte of `c`, or -1 when the code page has no such character.
int ByteOf(char32_t c);
// The character of byte `b`; 0x98, which has no character, decodes to U+0098 so that
// it comes back as the same byte.
char32_t CharOf(unsigned char b);
// The character of every byte, as CharOf gives it: 256 entries.
const char16_t *Chars();
// Encodes a text; a character the code page lacks becomes "&#N;" with its code point.
QByteArray Encode(const QString &text);
// Encode, appended to `out`.
void AppendEncoded(QByteArray &out, const QString &text);
QString Decode(QByteArrayView bytes);
// Decodes each byte after putting it through the 256-entry table `through` (a scrambled
// line's inverse table), in one pass.
QString Decode(QByteArrayView bytes, const unsigned char *through);
// The text as a page shows it where Encode wrote a reference: each "&#N;" of a character
// that the code page lacks (N in decimal digits, no leading zero, as Encode writes it)
// turned back into that character, a number of 128 to 159 into the character a page's
// reader takes for it. Every other text stays as it is, a reference to a character that
// the code page holds, or to one that no XML text can hold (U+FFFE, U+FFFF), too.
QString ResolveReferences(const QString &text);
// The sum of the byte codes of the encoded text.
qint64 CodeSum(const QString &text);
}
