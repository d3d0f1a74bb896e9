// Number forms shared by every file format and dialog: number lines, the leading-number
// reading rule, rounding to whole numbers and the text forms of single-precision numbers.
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace NumberText {
// A number line of the text files: " 5 " for a non-negative number, "-3 " otherwise.
QByteArray NumberLine(qint64 n);
// The same number line written into `out`, which holds any; returns its length.
int NumberLineInto(qint64 n, char (&out)[24]);
// The decimal text with one blank in the place of a non-negative sign: " 10", "-1".
QString Signed(qint64 n);
// The leading-number rule: blanks, tabs and line feeds anywhere are ignored; an optional
// sign, digits, at most one decimal point and an optional exponent are read up to the
// first other character; "&H" and "&O" introduce hexadecimal and octal numbers; a text
// without a number reads as 0.
double LeadingNumber(QStringView s);
double LeadingNumber(const QByteArray &text);
// Rounds to the nearest whole number, a half to the even neighbour, within 32 bits.
int RoundToInt(double value);
// Whether `line` is a whole number as the files write it: blanks, an optional sign, at
// most ten digits, blanks.
bool IsNumberLine(QByteArrayView line);
// LeadingNumber rounded to a whole number.
int LeadingInt(QStringView text);
int LeadingInt(const QByteArray &text);
// The standard text form of a single-precision number: at most seven significant
// digits, no leading blank, `separator` as the decimal separator ("62,5", "100", "0.5").
QString Single(float value, QChar separator);
// The decimal separator of the computer's regional settings.
QChar RegionalSeparator();
// Makes RegionalSeparator return `separator` until ReleaseSeparatorForTesting.
void FixSeparatorForTesting(QChar separator);
void ReleaseSeparatorForTesting();
// Reads a single-precision number written by Single with either separator.
float ReadSingle(QStringView text);
}
