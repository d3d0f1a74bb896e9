// A presenter of the modal windows for tests: records every message and dialog and
// answers from scripts that the test sets up. Installed while it lives.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/Port.h"
#include "shell/ShellWindows.h"

class RecordingWindows : public ModalWindows {
 public:
  // Recorded: the dialogs are recorded and answered by the scripts below, cancelled when
  // a script is missing. Real: the dialogs are recorded and then shown as the program
  // shows them; the message boxes are recorded and answered in either case.
  enum class Dialogs { Recorded, Real };
  explicit RecordingWindows(Dialogs dialogs = Dialogs::Recorded);
  ~RecordingWindows() override;

  struct Message {
    QString text;
    int kind;
  };

  int MessageBox(const QString &text, int kind) override;
  QString OpenSaveDialog(int save, const QString &name, const QString &filter) override;
  void InputDialog() override;
  void FileBrowser() override;
  void CloseFileBrowser() override;
  void ParamDialog() override;
  void FIOList() override;

  QList<Message> messages;
  // Answers to the next message boxes, first one first; when empty `answer`, and when
  // that is 0 the base presenter's answer.
  QList<int> answers;
  int answer = 0;
  // Paths the next open and save dialogs return; when empty they are cancelled.
  QStringList dialogPaths;
  struct DialogCall {
    int save;
    QString name;
    QString filter;
  };
  QList<DialogCall> dialogCalls;
  // What the input dialog and the file browser do; by default they are cancelled.
  std::function<void()> onInputDialog;
  std::function<void()> onFileBrowser;
  int inputDialogs = 0;
  int fileBrowsers = 0;
  int fileBrowserCloses = 0;
  // FormMode at each opening of the parameters dialog, and what the dialog does.
  QList<int> paramDialogModes;
  std::function<void()> onParamDialog;
  // What the surname pick list does; by default it is cancelled.
  std::function<void()> onFIOList;
  int fioLists = 0;

 private:
  bool real_;
  ShellWindows shown_;
  ScopedPort<ModalWindows> port_;
};
