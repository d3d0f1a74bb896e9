// The row list of one results file: its pupils' rows, always in the file's sorted order.
#pragma once
#include <QString>
#include <QStringList>

namespace server {

class usrWinSock {
 public:
  int MeIndex = 0;

  QString ListRez(int i) const { return i >= 0 && i < lstAlfavit.size() ? lstAlfavit[i] : QString(); }
  int ListRezCount() const { return static_cast<int>(lstAlfavit.size()); }
  void ClearRez() { lstAlfavit.clear(); }
  // Inserts the row at its sorted place.
  void AddRez(const QString &row);
  void DeleteFIO(int i);
  const QStringList &Rows() const { return lstAlfavit; }
  void SetRows(const QStringList &rows) { lstAlfavit = rows; }

 private:
  QStringList lstAlfavit;
};

}  // namespace server
