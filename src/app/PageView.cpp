// Where generated pages go: the web view of the main window, of the testing window and
// of the other windows, chosen by ActiveFormName. Views keep the last page they showed.
#include "app/PageView.h"

#include <QHash>
#include <memory>

#include "app/ShellState.h"

namespace {
struct Views {
  QHash<QString, std::shared_ptr<PageView>> recording;  // used until a window installs its own
  QHash<QString, PageView *> installed;
};

Views &All() {
  static Views v;
  return v;
}
}  // namespace

void PageView::LoadHtml(const QString &html) {
  last_ = html;
  ++loads_;
  Show(html);
}

void PageView::LoadPusto() { LoadHtml(QStringLiteral("<html><body></body></html>")); }

namespace PageViews {

PageView &Of(const QString &formName) {
  Views &v = All();
  if (PageView *p = v.installed.value(formName)) return *p;
  auto &slot = v.recording[formName];
  if (!slot) slot = std::make_shared<PageView>();
  return *slot;
}

PageView &Main() { return Of(QString()); }

PageView &Active() { return Of(Shell().ActiveFormName); }

void Set(const QString &formName, PageView *view) {
  if (view) All().installed.insert(formName, view);
  else All().installed.remove(formName);
}

void ResetRecording() { All().recording.clear(); }

}  // namespace PageViews
