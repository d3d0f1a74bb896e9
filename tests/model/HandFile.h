// Builds test files line by line in tests, independently of the program's writer: plain,
// number and scrambled lines under a chosen key.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/TextScrambler.h"
#include "platform/Cp1251.h"

class HandFile {
 public:
  explicit HandFile(int key = 4321) : key_(key) { table_.Build(static_cast<float>(-key)); }
  HandFile &T(const QString &text) { return Raw(Cp1251::Encode(text)); }
  HandFile &N(long long n) { return Raw((n >= 0 ? " " : "") + QByteArray::number(n) + ' '); }
  HandFile &S(const QString &text) { return Raw(table_.Scramble(Cp1251::Encode(text))); }
  HandFile &Raw(const QByteArray &bytes) {
    data_ += bytes + "\r\n";
    return *this;
  }
  // Lines 1 to 13 of a test of `typ` with `count` questions, asking `kwpr`.
  HandFile &Head(int count, int typ = 0, int kwpr = 0, const char *header = "[brivel4]") {
    return T(QString::fromLatin1(header))
        .T("Subject")
        .T("Title")
        .N(0)
        .N(0)
        .N(count)
        .N(kwpr)
        .N(typ)
        .N(3)
        .N(key_)
        .S("pw")
        .N(0)
        .N(0);
  }
  // A choice question with the answers and values.
  HandFile &Choice(const QString &text, const QStringList &answers, const QList<int> &values) {
    S(text).N(answers.size() - 1);
    for (const QString &a : answers) S(a);
    N(0);
    for (int v : values) N(v);
    return *this;
  }
  // The tail of a training test without comments, helps or points.
  HandFile &TrainingTail(const QList<int> &thresholds = {30, 50, 70, 90}) {
    N(0).T("0").N(0).N(0).N(0).N(thresholds.size());
    for (int v : thresholds) N(v);
    return N(0).N(0).N(0).N(0).N(0).N(0).N(0).N(0).N(0).N(0).S("").N(0).N(0);
  }
  const QByteArray &Data() const { return data_; }
  const TextScrambler &Table() const { return table_; }

 private:
  int key_;
  TextScrambler table_;
  QByteArray data_;
};
