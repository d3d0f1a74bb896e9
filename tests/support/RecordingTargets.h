// Link targets for tests: records every call that page links and the refresh make into
// other parts of the program, as one line each ("NextMove 1", "ShowVopros"). Installed
// while it lives.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "app/LinkTargets.h"

class RecordingTargets : public LinkTargets {
 public:
  RecordingTargets();
  ~RecordingTargets() override;

  void NextMove(int step) override;
  void NextPressed() override;
  void SetCurrentQuestion() override;
  void SetNavButtonEnabled(int button, bool enabled) override;
  void AcceptAnswer() override;
  void EndTest() override;
  void RefreshEndPage() override;
  void ShowVopros() override;
  void ShowAllQuestionsPage() override;
  void ShowTestWindow() override;
  void SetQuestionChoiceButtonVisible(bool visible) override;
  void ShowResultButton() override;
  void HideKeyPanel() override;
  void Show1WoprosSOtv() override;
  bool VvodFIO() override;
  void AddRezultat() override;
  void FindAnswersToCheck(const QString &link) override;
  void MarkAnswer(bool correct) override;
  void ShowTablicaRez() override;
  void ShowResultsViewer(const QString &ownerForm) override;
  void PlaceMainViewForStartPage() override;
  void OpenTestDialog() override;
  void OpenOutside(const QString &address) override;

  QStringList calls;
  // What VvodFIO answers.
  bool surnameGiven = false;
  // Called after a call is recorded, with its line: lets a test act as the real module.
  std::function<void(const QString &)> onCall;

 private:
  void Record(const QString &line);
  ScopedPort<LinkTargets> port_;
};
