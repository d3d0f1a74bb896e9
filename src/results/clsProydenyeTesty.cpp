// One test of the passed-tests browser: its name and its pupils, each with the file of
// his answer sheet; a name listed twice gets a trailing blank, so every name is unique.
#include "results/clsProydenyeTesty.h"

void clsProydenyeTesty::Add(const QString &fio, const QString &file) {
  QString name = fio;
  while (fio_.contains(name)) name += u' ';
  fio_ << name;
  file_ << file;
  KolFIO = static_cast<int>(fio_.size()) - 1;
}

int clsProydenyeTesty::FoundFIO(const QString &fio) const {
  const qsizetype i = fio_.indexOf(fio);
  return i < 0 ? 0 : static_cast<int>(i);
}

QString clsProydenyeTesty::ListFIO(int i) const { return i >= 0 && i < fio_.size() ? fio_[i] : QString(); }
QString clsProydenyeTesty::ListFile(int i) const { return i >= 0 && i < file_.size() ? file_[i] : QString(); }
