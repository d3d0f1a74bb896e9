// The window that writes the skin pictures and their record at start-up, and shows how
// to clear the skin folder, with Repeat and Close, when a file cannot be written.
#pragma once
#include <QStringList>

#include "controls/SkinnedWindow.h"

class AppTimer;
class usrKnopka;

class frmNewKnopki : public SkinnedWindow {
  Q_OBJECT
 public:
  frmNewKnopki();
  bool Failed() const { return error_; }
  const QStringList &Written() const { return written_; }
  usrKnopka *Povtor() const { return kPovtor_; }
  usrKnopka *CloseButton() const { return kClose_; }
  // What the Close button does; the program ends unless a test replaces it.
  static void SetEndProgram(void (*end)());

 protected:
  void CloseBoxClicked() override;
  bool QueryUnload() override { return !generating_; }

 private:
  void ShowProgress();
  void Generate();

  bool error_ = false;
  bool generating_ = false;
  QStringList written_;
  usrKnopka *kPovtor_;
  usrKnopka *kClose_;
  AppTimer *tmrStart_;
};
