// The merge dialog: the other results files of the open file's folder that belong to the
// same class and test and are not part of the table yet, appended to it on Accept.
#pragma once
#include <QStringList>

#include "controls/SkinnedDialog.h"

class QListWidget;
class usrKnopka;

class frmAddRez : public SingleDialog<frmAddRez> {
  Q_OBJECT
 public:
  // Lists the candidates of the folder of NameFileRez, leaving out `shownNames` (the
  // lower-cased names of the files already in the table).
  explicit frmAddRez(const QStringList &shownNames);
  // Shows the dialog modally over the viewer; merged names are added to the viewer's list.
  static void ShowDialog();

  // The file names of `folder` whose first seven lines give a version-3 results file of
  // class `classNumber` and test `testName`, both compared exactly, in code-point order.
  static QStringList Candidates(const QString &folder, const QString &classNumber, const QString &testName,
                                const QStringList &shownNames);
  // Appends the results file `path` to the open results; false after the reader's
  // message or when the rows would pass the table's limit.
  static bool Merge(const QString &path);

  QListWidget *DirT() const { return list_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }
  // The names merged by Accept.
  const QStringList &Merged() const { return merged_; }
  void kOK_Click();

 private:
  QString folder_;
  QListWidget *list_;
  usrKnopka *kOK_, *kNO_;
  QStringList merged_;
};
