// One test of the passed-tests browser: its name and its pupils, each with the file of
// his answer sheet; a name listed twice gets a trailing blank, so every name is unique.
#pragma once
#include <QString>
#include <QStringList>

class clsProydenyeTesty {
 public:
  int KolFIO = -1;  // upper index of the pupils, -1 none
  QString NameTest;

  // Appends the pupil `fio` with the sheet file `file` (its name without folder).
  void Add(const QString &fio, const QString &file);
  // The index of the pupil named `fio` exactly, 0 when there is none.
  int FoundFIO(const QString &fio) const;
  QString ListFIO(int i) const;
  QString ListFile(int i) const;

 private:
  QStringList fio_;
  QStringList file_;
};
