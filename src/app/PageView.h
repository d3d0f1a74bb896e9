// Where generated pages go: the web view of the main window, of the testing window and
// of the other windows, chosen by ActiveFormName. Views keep the last page they showed.
#pragma once
#include <QString>

class PageView {
 public:
  virtual ~PageView() = default;
  // Replaces the whole document.
  void LoadHtml(const QString &html);
  // The empty page "<html><body></body></html>".
  void LoadPusto();
  const QString &LastHtml() const { return last_; }
  int Loads() const { return loads_; }
  virtual bool IsVisible() const { return true; }

 protected:
  // Shows the page; the views of windows override it.
  virtual void Show(const QString &html) {}

 private:
  QString last_;
  int loads_ = 0;
};

namespace PageViews {
// frmForma.usrWeb1.
PageView &Main();
// The view of the window `formName` ("frmTest", "frmRezultat", ...); the empty name is
// the main window.
PageView &Of(const QString &formName);
// The view of the window that receives pages now: Of(Shell().ActiveFormName).
PageView &Active();
// Installs the view of a window (not owned); null restores the recording view.
void Set(const QString &formName, PageView *view);
// Forgets the pages of the views that no window has installed, as at start.
void ResetRecording();
}
