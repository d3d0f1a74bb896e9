// The teacher's steps in the real results viewer: File > Open result through the file
// browser, the results password typed into the real input dialog, and the copies of
// damaged originals that a save keeps beside a file.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "RecordingWindows.h"
#include "TestSupport.h"

class frmRezultat;

namespace ViewerSteps {
// Opens `path` as File > Open result does when the file browser chooses it: the real
// viewer, or null when none opened.
frmRezultat *OpenResult(RecordingWindows &windows, const QString &path);
// Every results password dialog from now on is the real one, and `password` is typed into
// it and confirmed (a dialog that refuses it is closed); `asked` counts them.
void TypePasswordWhenAsked(RecordingWindows &windows, const QString &password, int *asked);
// File > New results with its header dialog filled in (school, class, teacher, password
// "pw") and accepted once it shows; false when the dialog did not accept it.
bool NewResultsFileAccepted();
// The copies of damaged originals kept beside `path`, by name.
QStringList KeptCopies(const QString &path);
// The texts of the messages shown.
QStringList Texts(const QList<RecordingWindows::Message> &messages);

// A case with the results file `path` in the viewer: the program's menus after start-up in
// the Russian interface, the file dialogs in a temporary folder, the real dialogs with the
// messages recorded, and no viewer left open when the case ends.
class ViewerCase : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  RecordingWindows windows{RecordingWindows::Dialogs::Real};
  TempFolder dir;
  QString path;
  int asked = 0;  // results password dialogs
};
}  // namespace ViewerSteps
