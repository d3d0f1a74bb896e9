// A presenter of the modal windows for tests: records every message and dialog and
// answers from scripts that the test sets up. Installed while it lives.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/ModalWindows.h"

class RecordingWindows : public ModalWindows {
 public:
  struct Message {
    QString text;
    int kind;
  };

  RecordingWindows();
  ~RecordingWindows() override;

  int MessageBox(const QString &text, int kind) override;
  QString OpenSaveDialog(int save, const QString &name, const QString &filter) override;
  void InputDialog() override;
  void FileBrowser() override;
  void CloseFileBrowser() override;
  void ParamDialog() override;
  void FIOList() override;

  QList<Message> messages;
  // Answers to the next message boxes, first one first; when empty the base answers.
  QList<int> answers;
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
};
