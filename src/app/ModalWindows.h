// How logic code shows the modal windows of the program without depending on widgets:
// the windows install the real presenter at start-up, tests install recorders.
#pragma once
#include "common/Port.h"
#include <QString>

class ModalWindows {
 public:
  virtual ~ModalWindows() = default;
  // frmMsgBox with the text and kind (1 Close, 2 or -2 Yes/No, 3 Yes/No/Cancel); returns
  // 6 Yes or Close, 7 No, 2 Cancel. Without windows: Close gives 1, a question No,
  // Yes/No/Cancel Cancel.
  virtual int MessageBox(const QString &text, int kind);
  // The standard open (save = 0) or save dialog: `name` proposed, `filter` pairs of
  // description and pattern separated by the character of code 0. Returns the chosen
  // path, or the empty text when cancelled.
  virtual QString OpenSaveDialog(int save, const QString &name, const QString &filter);
  // frmVvod, the one-line input dialog, with its purpose in Shell().FormMode. Without
  // windows it is cancelled: FormMode stays as it was.
  virtual void InputDialog();
  // frmOpen, the program's own file browser, with its purpose in Shell().FormMode.
  virtual void FileBrowser();
  // Closes frmOpen when it is open.
  virtual void CloseFileBrowser();
  // frmParam, the test-parameters dialog, with its purpose in Shell().FormMode (0 a new
  // test, 1 the open test). Without windows nothing is shown.
  virtual void ParamDialog();
  // frmFIOList, the pick list of the pupils listed in the chosen results file, shown with
  // FormMode 0; it sets -1 when a surname was accepted. Without windows it is cancelled.
  virtual void FIOList();
};

