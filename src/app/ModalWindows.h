// How logic code shows the modal windows of the program without depending on widgets:
// the windows install the real presenter at start-up, tests install recorders.
#pragma once
#include <QString>

#include "common/Port.h"

// The purposes of frmVvod, the one-line input dialog, set in FormMode before it opens.
// Closing it without confirming leaves FormMode as it was; confirming leaves what the
// purpose's comment says.
namespace InputDialogMode {
constexpr int TicketCount = -6;      // the count typed, when it divides the questions
constexpr int NewSurname = -5;       // a pupil's new name in the results header dialog; stays
constexpr int TextToEncode = -4;     // Done
constexpr int RandomnessIndex = -3;  // the index typed, 0 for one the computer draws
constexpr int Surname = -2;          // the pupil's surname; Done
constexpr int AccessPassword = -1;   // a password: its mode less one
constexpr int EditPassword = 0;      // for a collection CollectionDialogMode::OpenCollection
constexpr int ResultsPassword = 1;   // compared with RezParol
constexpr int SheetPassword = 2;     // an answer sheet's, compared with RezParol
constexpr int Done = 0;
}  // namespace InputDialogMode

// The purposes of frmOpen, the program's own file browser, set in FormMode.
namespace FileBrowserMode {
constexpr int OpenTest = 0;
constexpr int AddTest = 1;
constexpr int ReplaceParameters = 2;  // marks test files whose parameters are replaced
constexpr int ResultsForRun = -1;     // the results file that receives the run's result
constexpr int ViewResults = -2;       // a results file to view
constexpr int Chosen = 0;             // what the results modes leave when a file was chosen
}  // namespace FileBrowserMode

// The purposes of frmParam, the test-parameters dialog, set in FormMode.
namespace ParamDialogMode {
constexpr int NewTest = 0;
constexpr int OpenTest = 1;
}  // namespace ParamDialogMode

// The purposes of frmSbornik, the collection dialog, in FormMode while it is open.
namespace CollectionDialogMode {
constexpr int NewCollection = 0;
constexpr int OpenCollection = 1;
}  // namespace CollectionDialogMode

class NoModalWindows;

class ModalWindows {
 public:
  using StandIn = NoModalWindows;
  virtual ~ModalWindows() = default;
  // frmMsgBox with the text and kind (1 Close, 2 or -2 Yes/No, 3 Yes/No/Cancel); returns
  // 6 Yes or Close, 7 No, 2 Cancel. Without windows: Close gives 1, a question No,
  // Yes/No/Cancel Cancel.
  virtual int MessageBox(const QString &text, int kind) = 0;
  // The standard open (save = 0) or save dialog: `name` proposed, `filter` pairs of
  // description and pattern separated by the character of code 0. Returns the chosen
  // path, or the empty text when cancelled.
  virtual QString OpenSaveDialog(int save, const QString &name, const QString &filter) = 0;
  // frmVvod, the one-line input dialog, with its purpose (InputDialogMode) in
  // Shell().FormMode. Without windows it is cancelled: FormMode stays as it was.
  virtual void InputDialog() = 0;
  // frmOpen, the program's own file browser, with its purpose (FileBrowserMode) in
  // Shell().FormMode.
  virtual void FileBrowser() = 0;
  // Closes frmOpen when it is open.
  virtual void CloseFileBrowser() = 0;
  // frmParam, the test-parameters dialog, with its purpose (ParamDialogMode) in
  // Shell().FormMode. Without windows nothing is shown.
  virtual void ParamDialog() = 0;
  // frmFIOList, the pick list of the pupils listed in the chosen results file, shown with
  // FormMode 0; it sets -1 when a surname was accepted (FioListMode, beside VvodFIOm).
  // Without windows it is cancelled.
  virtual void FIOList() = 0;
};

// The stand-in while no windows are installed: a message box gives Close 1, a question No,
// Yes/No/Cancel Cancel; the dialogs are cancelled.
class NoModalWindows : public ModalWindows, public PortStandIn {
 public:
  int MessageBox(const QString &text, int kind) override;
  QString OpenSaveDialog(int save, const QString &name, const QString &filter) override;
  void InputDialog() override {}
  void FileBrowser() override {}
  void CloseFileBrowser() override {}
  void ParamDialog() override {}
  void FIOList() override {}
};
