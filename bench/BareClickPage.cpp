// The yardstick of the click-to-page benchmark: a bare web view that, on every link
// click, loads the next of the pages named on its command line, and writes the time of
// each finished load: bare_click_page <trace file> <base folder> <page.html>...
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {
class Page : public QWebEnginePage {
 public:
  Page(QStringList pages, QUrl base, QObject *parent)
      : QWebEnginePage(parent), pages_(std::move(pages)), base_(std::move(base)) {}
  void ShowNext() {
    setHtml(pages_[next_], base_);
    next_ = (next_ + 1) % pages_.size();
  }

 protected:
  bool acceptNavigationRequest(const QUrl &, NavigationType type, bool) override {
    if (type != NavigationTypeLinkClicked) return true;
    ShowNext();
    return false;
  }

 private:
  QStringList pages_;
  QUrl base_;
  int next_ = 0;
};
}  // namespace

int main(int argc, char *argv[]) {
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  if (argc < 4) return 2;
  const QString trace = QString::fromLocal8Bit(argv[1]);
  QStringList pages;
  for (int i = 3; i < argc; ++i) {
    QFile f(QString::fromLocal8Bit(argv[i]));
    if (!f.open(QIODevice::ReadOnly)) return 1;
    pages << QString::fromUtf8(f.readAll());
  }
  QWebEngineView view;
  auto *page = new Page(pages, QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2]) + u'/'), &view);
  view.setPage(page);
  QObject::connect(page, &QWebEnginePage::loadFinished, [&trace](bool ok) {
    QFile f(trace);
    if (f.open(QIODevice::Append)) f.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + (ok ? " 1\n" : " 0\n"));
  });
  view.resize(784, 708);
  view.show();
  page->ShowNext();
  return app.exec();
}
