// The server's web view of one page: the page is loaded whole with scripts off; keys but
// Up and Down, the context menu, selection, new windows and navigation are refused, and a
// clicked link is handed to the link handler.
#include "server/usrMyWeb.h"

#include "platform/PathLookup.h"
#include "server/ServerState.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryFile>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace server {

namespace {
void (*g_linkHandler)(const QString &) = nullptr;
constexpr qsizetype kInlineLimit = 2 * 1024 * 1024 - 4096;

// Files named by a page that are missing under their exact name are looked up without
// regard to case, as the pictures of the main program are named.
class CaseInsensitiveFiles : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo &info) override {
    const QUrl url = info.requestUrl();
    if (!url.isLocalFile()) return;
    const QString path = url.toLocalFile();
    if (QFileInfo::exists(path)) return;
    const QString found = PathLookup::Resolve(path);
    if (found != path && QFileInfo::exists(found)) info.redirect(QUrl::fromLocalFile(found));
  }
};

QWebEngineProfile *ServerProfile() {
  static QWebEngineProfile *profile = [] {
    auto *p = new QWebEngineProfile(QCoreApplication::instance());
    p->setUrlRequestInterceptor(new CaseInsensitiveFiles(p));
    p->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    return p;
  }();
  return profile;
}

class ServerPage : public QWebEnginePage {
 public:
  explicit ServerPage(QObject *parent) : QWebEnginePage(ServerProfile(), parent) {
    QWebEngineSettings *s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  }
  int expectedLoads = 0;

 protected:
  bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override {
    if (type == NavigationTypeLinkClicked) {
      if (g_linkHandler) {
        const QString link = url.toString();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [link] { g_linkHandler(link); }, Qt::QueuedConnection);
      }
      return false;
    }
    // Only the pages the program loads itself; never one a page asks for.
    if (isMainFrame && expectedLoads > 0) {
      --expectedLoads;
      return true;
    }
    return false;
  }
  QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }
};
}  // namespace

usrMyWeb::usrMyWeb(QWidget *parent) : QWebEngineView(parent) {
  setPage(new ServerPage(this));
  setContextMenuPolicy(Qt::NoContextMenu);
  LoadHtml(QStringLiteral("<html><body></body></html>"));
}

usrMyWeb::~usrMyWeb() = default;

void usrMyWeb::SetLinkHandler(void (*handler)(const QString &)) { g_linkHandler = handler; }

void usrMyWeb::LoadHtml(const QString &html) {
  auto *p = static_cast<ServerPage *>(page());
  p->expectedLoads = 1;
  const QUrl base = QUrl::fromLocalFile(Srv().AppPath.isEmpty() ? QStringLiteral("/") : Srv().AppPath);
  const QByteArray utf8 = html.toUtf8();
  if (utf8.size() < kInlineLimit) {
    bigPage_.reset();
    p->setContent(utf8, QStringLiteral("text/html;charset=UTF-8"), base);
    return;
  }
  // A page too big to be handed over in memory goes through a file of its own.
  auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/brivel-server-XXXXXX.html"));
  if (!file->open() || file->write(utf8) != utf8.size() || !file->flush()) return;
  p->load(QUrl::fromLocalFile(file->fileName()));
  bigPage_ = std::move(file);
}

bool usrMyWeb::event(QEvent *e) {
  if (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildPolished)
    Guard(static_cast<QChildEvent *>(e)->child());
  return QWebEngineView::event(e);
}

void usrMyWeb::Guard(QObject *child) {
  if (!child || !child->isWidgetType() || child->property("brivelGuarded").toBool()) return;
  child->setProperty("brivelGuarded", true);
  child->installEventFilter(this);
}

bool usrMyWeb::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Up || key == Qt::Key_Down) return false;
      return true;
    }
    case QEvent::ContextMenu:
    case QEvent::MouseButtonDblClick:
      return true;
    case QEvent::MouseMove:
      // Dragging with a button held would select text.
      return static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton;
    default:
      return false;
  }
}

}  // namespace server
