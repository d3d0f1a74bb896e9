// A skinned window used as a dialog: placed in the middle of the screen, Accept and Close
// buttons at its foot, unloaded once however often it is asked to close; SingleDialog adds
// the one open dialog of a kind.
#pragma once
#include <functional>
#include <tuple>
#include <utility>

#include "controls/SkinnedWindow.h"

class usrKnopka;

class SkinnedDialog : public SkinnedWindow {
  Q_OBJECT
 public:
  explicit SkinnedDialog(QWidget *parent = nullptr);

  bool IsUnloaded() const { return unloaded_; }
  // Unloads the dialog unless it has unloaded already.
  void Close();

 protected:
  // Moves the window to the middle of the primary screen.
  void CentreOnScreen();
  // Accept at (`left`, `top`) and Close 104 pixels right of it, 97 pixels wide each, with
  // the captions of the current language. Accept calls `accept`; Close asks the dialog
  // to close, as its close box does. Returns (Accept, Close).
  std::pair<usrKnopka *, usrKnopka *> AcceptAndClose(int left, int top, std::function<void()> accept);

 private:
  bool unloaded_ = false;
};

// A dialog of which one of kind `Form` is open at a time (SingleWindow::Current).
template <class Form>
class SingleDialog : public SingleWindow<Form, SkinnedDialog> {
 protected:
  using SingleWindow<Form, SkinnedDialog>::SingleWindow;
};
