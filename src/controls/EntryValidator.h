// What the one-line entries of passwords and names refuse: "|", "," the double quote and
// "_", typed or pasted, which the files and the results protocol use as separators.
#pragma once
#include <QValidator>

class EntryValidator : public QValidator {
 public:
  // `digitsOnly`: the entry takes the digits 0 to 9 and nothing else.
  explicit EntryValidator(QObject *parent, bool digitsOnly = false) : QValidator(parent), digitsOnly_(digitsOnly) {}
  State validate(QString &input, int &) const override;

 private:
  bool digitsOnly_;
};
