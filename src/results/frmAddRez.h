// The merge dialog: the other results files of the open file's folder that belong to the
// same class, test, test type and grading kind and are not part of the table yet, appended
// to it on Accept.
#pragma once
#include <QStringList>

#include "controls/SkinnedDialog.h"

class QListWidget;
class usrKnopka;

class frmAddRez : public SingleDialog<frmAddRez> {
  Q_OBJECT
 public:
  // What a results file must share with the open table to be merged into it.
  struct MergeKey {
    QString classNumber, testName;
    int typTesta = 0;
    // RezTipOcenok: digits, letters and points are three kinds, none merged into another.
    int tipOcenok = 0;
  };
  // Lists the candidates of the folder of NameFileRez for the open table.
  frmAddRez();
  // Shows the dialog modally over the viewer; merged files are added to lstNameFile.
  static void ShowDialog();

  // The file names of `folder` that give a version-3 results file of the class, test
  // (both compared exactly), test type and grading kind of `key`, in listing order; the
  // open file and the files in the table (FileInTable) are left out.
  static QStringList Candidates(const QString &folder, const MergeKey &key);
  // Appends the results file `path` to the open results; false after the reader's
  // message, when its grading kind is not the table's, or when the rows would pass the
  // table's limit. A row that is the same as one in the table (SameRow) is not added
  // again, nor is a typed-answer record equal to one held.
  static bool Merge(const QString &path);
  // Whether two rows are the same result: the same surname (whole, case ignored, as
  // everywhere) and every cell after it the same, date and time included. Two runs of
  // one pupil differ at least in their time, so both are kept.
  static bool SameRow(const QString &a, const QString &b);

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
