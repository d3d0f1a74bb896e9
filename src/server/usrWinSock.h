// The row list of one results file: its pupils' rows, always in the file's sorted order.
#pragma once
#include <QString>
#include <QStringList>
#include <utility>

namespace server {

class usrWinSock {
 public:
  int MeIndex = 0;

  QString ListRez(int i) const { return i >= 0 && i < lstAlfavit.size() ? lstAlfavit[i] : QString(); }
  int ListRezCount() const { return static_cast<int>(lstAlfavit.size()); }
  void ClearRez() { lstAlfavit.clear(); }
  // Inserts the row at its sorted place; returns that place.
  int AddRez(const QString &row);
  // Puts a row back at place i, where it stood before.
  void RestoreRez(int i, const QString &row);
  // Removes row i; returns it, or nothing when there is none.
  QString DeleteFIO(int i);
  const QStringList &Rows() const { return lstAlfavit; }
  void SetRows(QStringList rows) { lstAlfavit = std::move(rows); }
  // Hands the rows over, leaving the list empty.
  QStringList TakeRows() { return std::exchange(lstAlfavit, QStringList()); }

 private:
  QStringList lstAlfavit;
};

}  // namespace server
