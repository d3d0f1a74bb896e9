// Recorders of the calls that the test model makes into windows and other parts of the
// program: each records one line per call and is installed while it lives.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "app/EditorWindow.h"
#include "shell/ProgramPorts.h"
#include "app/StartupSteps.h"

// Makes the open test a test of that type with `count` questions "old 1" ..., each with
// the help "help n" and one answer "ans n".
void MakeTest(int count, int typTesta = 0);

class RecordingStartup : public StartupSteps {
 public:
  RecordingStartup();
  ~RecordingStartup() override;
  void ProverkaKnopok() override;
  void EndProgram() override;
  QString CommandLine() const override { return commandLine; }
  void ShowMainView() override;
  void HideStartNote() override;
  void ResetWindowState() override;

  QStringList calls;
  QString commandLine;

 private:
  ScopedPort<StartupSteps> port_;
};

class RecordingScreens : public ProgramScreens {
 public:
  RecordingScreens();
  ~RecordingScreens() override;
  void ShowHomePage() override { calls << QStringLiteral("ShowHomePage"); }
  void ShowStartPage() override { calls << QStringLiteral("ShowStartPage"); }
  void ShowTextPage(int page, const QString &) override { calls << QStringLiteral("ShowTextPage %1").arg(page); }

  QStringList calls;

 private:
  ScopedPort<ModelScreens> port_;
};

class RecordingEditor : public EditorWindow {
 public:
  RecordingEditor();
  ~RecordingEditor() override;
  void ApplyLayout(const EditorLayout &l) override;
  void DrawToolBar() override { calls << QStringLiteral("DrawToolBar"); }
  void LoadQuestionIntoEditor() override { calls << QStringLiteral("LoadQuestionIntoEditor"); }
  void ShowQuestionChooser(bool visible) override { calls << QStringLiteral("ShowQuestionChooser %1").arg(visible); }
  int QuestionListCount() const override { return questionListCount; }
  void ShowTimerPicture(bool visible) override { calls << QStringLiteral("ShowTimerPicture %1").arg(visible); }
  void ShowLearningPicture(bool visible) override { calls << QStringLiteral("ShowLearningPicture %1").arg(visible); }
  void CloseInputDialog() override { calls << QStringLiteral("CloseInputDialog"); }
  void CloseParamDialog() override { calls << QStringLiteral("CloseParamDialog"); }
  FastLoadFields FastLoadWindowFields() const override { return fields; }
  void CloseFastLoadWindow() override { calls << QStringLiteral("CloseFastLoadWindow"); }
  int PopupMenu() const override { return popup; }
  void InsertAtCaret(const QString &box, const QString &text) override {
    boxes << box;
    texts << text;
  }

  QStringList calls;
  EditorLayout layout;
  int layouts = 0;
  int questionListCount = 0;
  FastLoadFields fields;
  int popup = 0;
  QStringList boxes, texts;
};
