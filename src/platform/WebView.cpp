// The embedded web view of every page: whole-page loads, link clicks cancelled and
// reported, no new windows, no scripts, no context menu, keys and selection as the
// program allows, the program's media-player markup shown as audio and video, and the
// page shown again when its process ends.
#include "platform/WebView.h"

#include <QApplication>
#include <QChildEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "platform/AtomicFile.h"
#include "platform/OpURL.h"
#include "platform/PathLookup.h"
#include "platform/WebEngineStart.h"

namespace {
// setHtml carries a page as a data address of its percent-encoded UTF-8, which the engine
// refuses past 2 MB (and then loads nothing); room is left for the address's prefix.
constexpr qsizetype kDataAddressLimit = 2 * 1024 * 1024 - 256;

// Picture buttons are empty anchors sized by their style rules, the border inside the size.
const QString kWrapperStyle =
    QStringLiteral("<style>a[class]{display:inline-block;box-sizing:border-box;background-repeat:no-repeat;}</style>");
const QString kNoSelectStyle = QStringLiteral("<style>*{-webkit-user-select:none;user-select:none;}</style>");

bool Playable(const QString &path) {
  static const QSet<QString> kinds = {QStringLiteral("mp4"),  QStringLiteral("m4v"),  QStringLiteral("webm"),
                                      QStringLiteral("ogv"),  QStringLiteral("ogg"),  QStringLiteral("mp3"),
                                      QStringLiteral("wav"),  QStringLiteral("m4a"),  QStringLiteral("oga"),
                                      QStringLiteral("opus"), QStringLiteral("flac"), QStringLiteral("aac")};
  const int dot = path.lastIndexOf(u'.');
  return dot >= 0 && kinds.contains(path.mid(dot + 1).toLower());
}

QString Attr(const QString &s) {
  QString out = s;
  out.replace(u'&', QStringLiteral("&amp;")).replace(u'\'', QStringLiteral("&#39;")).replace(u'"', QStringLiteral("&quot;"));
  out.replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
  return out;
}

const QString kPagePrefix = QStringLiteral("brivel-page-");

// The engine page of the views made with keepPage while none of them lives, and whether
// the empty page it was given at parting is still loading.
QPointer<QWebEnginePage> g_keptPage;
bool g_keptEmptying = false;
QMetaObject::Connection g_keptDone;

// Whether a page of the program has ever loaded: till then a page process that cannot
// start, or that ends on every try, means the engine cannot.
bool g_engineRan = false;
// How often one page the program asked for is shown again; a page that ends its
// process every time stays empty after that.
constexpr int kRestarts = 3;

const char *EndOf(int status) {
  switch (status) {
    case QWebEnginePage::AbnormalTerminationStatus: return "ended abnormally";
    case QWebEnginePage::CrashedTerminationStatus: return "crashed";
    case QWebEnginePage::KilledTerminationStatus: return "was killed";
    default: return "could not start";
  }
}

// Timing and driving the real program from outside: every finished load of the
// program's own goes to a file as the time in milliseconds and 1 or 0.
void TraceLoad(bool ok) {
  static const QString trace = qEnvironmentVariable("BRIVEL_PAGE_TRACE");
  if (trace.isEmpty()) return;
  QFile f(trace);
  if (f.open(QIODevice::Append)) f.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + (ok ? " 1\n" : " 0\n"));
}
}  // namespace

class WebView::Page : public QWebEnginePage {
 public:
  Page(WebView *view) : QWebEnginePage(view), view_(view) {}

 protected:
  bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override {
    // A kept page without a view loads only the empty page it was given.
    if (!view_) return url.scheme() == QStringLiteral("data") && type != QWebEnginePage::NavigationTypeLinkClicked;
    return view_->AcceptNavigation(url, type, isMainFrame);
  }
  // No page opens a window.
  QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }
  void javaScriptAlert(const QUrl &, const QString &) override {}

 private:
  friend class WebView;
  WebView *view_;
};

WebView::WebView(QWidget *parent, bool keepPage, bool sceneLater) : QWebEngineView(parent), keepPage_(keepPage) {
  static const bool swept = (RemoveStalePages(), true);
  Q_UNUSED(swept);
  if (!sceneLater) MakeScene();
  if (keepPage && g_keptPage) {
    auto *page = static_cast<Page *>(g_keptPage.data());
    g_keptPage = nullptr;
    QObject::disconnect(g_keptDone);
    emptying_ = g_keptEmptying;
    page->setParent(this);
    page->view_ = this;
    Attach(page);
    return;
  }
  auto *page = new Page(this);
  QWebEngineSettings *s = page->settings();
  s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
  s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
  Attach(page);
}

void WebView::MakeScene() {
  if (hasScene_) return;
  hasScene_ = true;
  auto *scene = new QQuickWidget(this);
  scene->setFocusPolicy(Qt::NoFocus);
  scene->hide();
}

void WebView::Attach(QWebEnginePage *page) {
  setPage(page);
  setContextMenuPolicy(Qt::NoContextMenu);
  // The signal comes from inside the engine: the page is asked for again from the loop. A
  // page process that never started comes with a status outside the enumeration, so the
  // status is taken as the number it is and never copied or loaded as the enumeration.
  connect(page, &QWebEnginePage::renderProcessTerminated, this,
          [this](const QWebEnginePage::RenderProcessTerminationStatus &status, int code) {
            static_assert(sizeof status == sizeof(int));
            int raw = 0;
            std::memcpy(&raw, &status, sizeof raw);
            QMetaObject::invokeMethod(
                this, [this, raw, code] { RenderEnded(raw, code); }, Qt::QueuedConnection);
          });
  connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
    if (ok) g_engineRan = true;
    if (emptying_) {
      emptying_ = false;
      if (deferred_) {
        const auto [html, url] = *std::exchange(deferred_, std::nullopt);
        Navigate(html, url);
      }
      return;
    }
    // A cancelled navigation also ends as a load; only the program's own loads count.
    if (!loading_) return;
    if (!ok && clickDropped_ && Replacing() && current_) {
      // The click on the old page cancelled this load before its page came: again.
      clickDropped_ = false;
      const auto [html, url] = *current_;
      Navigate(html, url);
      return;
    }
    loading_ = false;
    current_.reset();
    // The engine gives the focus to the page's new process, before the page has come or
    // after: it goes back where it was.
    if (refocus_ && isAncestorOf(QApplication::focusWidget())) refocus_->setFocus();
    TraceLoad(ok);
    Q_EMIT PageLoaded(ok);
  });
  WatchFocusProxy();
}

WebView::~WebView() {
  if (!keepPage_ || g_keptPage) return;
  auto *kept = static_cast<Page *>(page());
  kept->view_ = nullptr;
  QObject::disconnect(kept, nullptr, this, nullptr);
  kept->setParent(nullptr);
  static const bool removedAtExit = [] {
    qAddPostRoutine([] { delete g_keptPage.data(); });
    return true;
  }();
  Q_UNUSED(removedAtExit);
  g_keptPage = kept;
  // The last document's memory goes now; the next view waits for this load to end.
  g_keptEmptying = true;
  g_keptDone = QObject::connect(kept, &QWebEnginePage::loadFinished, kept, [] { g_keptEmptying = false; });
  kept->setHtml(QStringLiteral("<html><body></body></html>"));
}

QString WebView::MediaToHtml5(const QString &html, QSet<QString> *outsideLinks) {
  static const QRegularExpression object(
      QStringLiteral("<OBJECT style='(display:none; )?WIDTH: (\\d+)px; HEIGHT: (\\d+)px' "
                     "classid='clsid:6BF52A52-394A-11D3-B153-00C04F79FAA6' VIEWASTEXT>"
                     "<PARAM NAME='URL' VALUE='([^']*)'>.*?<PARAM NAME='autoStart' VALUE='([^']*)'>.*?</OBJECT>"),
      QRegularExpression::DotMatchesEverythingOption);
  QString out;
  qsizetype from = 0;
  for (auto it = object.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += html.mid(from, m.capturedStart() - from);
    from = m.capturedEnd();
    const bool hidden = m.capturedLength(1) > 0;
    const bool video = m.captured(2) == QStringLiteral("480");
    const QString path = m.captured(4);
    const bool autoplay = m.captured(5) == QStringLiteral("-1");
    // A file URL (the closing sound) names any file, quotes included, without breaking the markup.
    const QString local = path.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)
                              ? QUrl(path).toLocalFile()
                              : PathLookup::Resolve(PathLookup::FromWindows(path));
    const QString url = Attr(QUrl::fromLocalFile(local).toString(QUrl::FullyEncoded));
    if (Playable(path)) {
      out += video ? QStringLiteral("<video width='480' height='360' controls")
                   : QStringLiteral("<audio controls style='width:468px'");
      if (hidden) out += QStringLiteral(" hidden");
      if (autoplay) out += QStringLiteral(" autoplay");
      out +=
          QStringLiteral(" src='") + url + QStringLiteral("'></") + (video ? QStringLiteral("video>") : QStringLiteral("audio>"));
    } else {
      if (outsideLinks) outsideLinks->insert(QUrl::fromLocalFile(local).toString(QUrl::FullyEncoded));
      const int slash = local.lastIndexOf(u'/');
      out += QStringLiteral("<a href='") + url + QStringLiteral("'>") + Attr(local.mid(slash + 1)) + QStringLiteral("</a>");
    }
  }
  out += html.mid(from);
  return out;
}

QString WebView::PageFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable() ? runtime : QDir::tempPath();
}

int WebView::RemoveStalePages() {
  static const QRegularExpression name(QStringLiteral("^brivel-page-(\\d+)-[A-Za-z0-9]{6}\\.html$"));
  const QDir folder(PageFolder());
  int removed = 0;
  for (const QFileInfo &file : folder.entryInfoList({kPagePrefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System)) {
    const QRegularExpressionMatch m = name.match(file.fileName());
    if (!m.hasMatch() || file.isSymLink() || file.ownerId() != ::getuid()) continue;
    const qint64 pid = m.captured(1).toLongLong();
    if (pid == QCoreApplication::applicationPid() || !AtomicFile::OwnerGone(pid, file.filePath())) continue;
    if (QFile::remove(file.filePath())) ++removed;
  }
  return removed;
}

bool WebView::FitsInline(const QString &page) {
  if (page.size() >= kDataAddressLimit) return false;
  if (page.size() * 9 < kDataAddressLimit) return true;
  qsizetype size = 0;
  for (const QChar c : page) {
    const char16_t u = c.unicode();
    if (u < 0x80) {
      const bool unreserved = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-' ||
                              u == u'.' || u == u'_' || u == u'~';
      size += unreserved ? 1 : 3;
    } else if (u < 0x800 || (u >= 0xD800 && u < 0xE000)) {
      size += 6;  // two bytes; a surrogate half is half of a four-byte character
    } else {
      size += 9;
    }
    if (size >= kDataAddressLimit) return false;
  }
  return true;
}

QString WebView::Prepared(const QString &html) {
  outsideLinks_.clear();
  QString page =
      html.contains(QStringLiteral("6BF52A52-394A-11D3-B153-00C04F79FAA6")) ? MediaToHtml5(html, &outsideLinks_) : html;
  const QString extra = kWrapperStyle + (selectionAllowed_ ? QString() : kNoSelectStyle);
  static const QRegularExpression head(QStringLiteral("<head[^>]*>"), QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = head.match(page);
  if (m.hasMatch()) page.insert(m.capturedEnd(), extra);
  else page.prepend(extra);
  return page;
}

void WebView::SetSelectionAllowed(bool allowed) {
  if (allowed == selectionAllowed_) return;
  selectionAllowed_ = allowed;
  if (source_) LoadHtml(*source_);
}

void WebView::LoadHtml(const QString &html) {
  source_ = html;
  const QString page = Prepared(html);
  loading_ = true;
  restarts_ = 0;
  refocus_ = nullptr;
  if (emptying_) deferred_.emplace(page, std::nullopt);
  else Navigate(page, std::nullopt);
}

void WebView::Navigate(const QString &page, const std::optional<QUrl> &url) {
  current_.emplace(page, url);
  shown_.emplace(page, url);
  clickDropped_ = false;
  // The history holds the shown page and, once it is on screen, the new one.
  this->page()->history()->clear();
  entriesBefore_ = this->page()->history()->count();
  if (url) {
    expected_ = *url;
    load(*url);
    return;
  }
  const QUrl base = QUrl::fromLocalFile(QStringLiteral("/"));
  if (FitsInline(page)) {
    bigPage_.reset();
    expected_ = QUrl();
    setHtml(page, base);
    return;
  }
  bigPage_ = std::make_unique<QTemporaryFile>(
      PageFolder() + u'/' + kPagePrefix + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX.html"));
  if (!bigPage_->open()) {
    loading_ = false;
    current_.reset();
    return;
  }
  // UTF-8 behind its byte-order mark, which the engine trusts over any charset the page
  // names: every character arrives as it is.
  bigPage_->write("\xEF\xBB\xBF");
  bigPage_->write(page.toUtf8());
  bigPage_->flush();
  expected_ = QUrl::fromLocalFile(bigPage_->fileName());
  load(expected_);
}

void WebView::LoadURL(const QUrl &url) {
  source_.reset();
  loading_ = true;
  restarts_ = 0;
  refocus_ = nullptr;
  if (emptying_) deferred_.emplace(QString(), url);
  else Navigate(QString(), url);
}

void WebView::RenderEnded(int status, int code) {
  const bool launched = status >= QWebEnginePage::NormalTerminationStatus && status <= QWebEnginePage::KilledTerminationStatus;
  const bool again = restarts_ < kRestarts;
  // Before any page has loaded, a page process that could not start, or one that ended on
  // every try of its page (a helper started directly that cannot run ends at once), means
  // that the engine cannot.
  if (!g_engineRan && (!launched || (shown_ && !again))) {
    WebEngineStart::CannotStart();
    return;
  }
  if (!shown_) return;
  std::fprintf(stderr, "%s: the web engine's page process %s (%d); %s\n", program_invocation_short_name, EndOf(status), code,
               again ? "the page is shown again." : "the page stays empty.");
  std::fflush(stderr);
  if (!again) return;
  ++restarts_;
  QWidget *focused = QApplication::focusWidget();
  if (focused && focused != this && !isAncestorOf(focused)) refocus_ = focused;
  const auto [html, url] = *shown_;
  loading_ = true;
  if (emptying_) deferred_.emplace(html, url);
  else Navigate(html, url);
}

bool WebView::Replacing() const { return loading_ && (emptying_ || page()->history()->count() <= entriesBefore_); }

bool WebView::AcceptNavigation(const QUrl &url, int type, bool mainFrame) {
  if (type == QWebEnginePage::NavigationTypeLinkClicked) {
    const QString address = url.toString(QUrl::FullyEncoded);
    // A click on a page that is being replaced belongs to the old page; the page on screen
    // takes clicks while its pictures still load.
    if (Replacing()) {
      clickDropped_ = true;
    } else if (outsideLinks_.contains(address)) {
      OpURL::OpURL(url.toString());
    } else {
      Q_EMIT LinkClicked(url.toString());
    }
    return false;
  }
  // Only what the program loads itself: the page written whole, or the one it named.
  if (url.scheme() == QStringLiteral("data") && type != QWebEnginePage::NavigationTypeRedirect) return true;
  if (!expected_.isEmpty() && url == expected_) return true;
  return !mainFrame && url.scheme() == QStringLiteral("about");
}

void WebView::childEvent(QChildEvent *event) {
  QWebEngineView::childEvent(event);
  if (event->added()) WatchFocusProxy();
}

void WebView::WatchFocusProxy() {
  if (QWidget *proxy = focusProxy()) proxy->installEventFilter(this);
  for (QObject *child : children())
    if (child->isWidgetType()) child->installEventFilter(this);
}

bool WebView::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn && refocus_) {
    // The engine's own moves of the focus go back; the user's (a click, Tab) stay.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::OtherFocusReason || reason == Qt::ActiveWindowFocusReason) {
      QTimer::singleShot(0, refocus_, [back = refocus_] {
        if (back) back->setFocus();
      });
    } else {
      refocus_ = nullptr;
    }
  }
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease || event->type() == QEvent::ShortcutOverride) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_N) return true;
    if (keysBlocked_ ? key != Qt::Key_Up && key != Qt::Key_Down : key == Qt::Key_Escape) {
      // The page never sees the key; the window does, as a key the view ignored (Alt+F4,
      // F10 and Esc work with the focus in the page).
      if (event->type() != QEvent::ShortcutOverride && parentWidget()) {
        const std::unique_ptr<QEvent> copy(event->clone());
        QCoreApplication::sendEvent(parentWidget(), copy.get());
      }
      return true;
    }
  }
  if (event->type() == QEvent::ContextMenu) return true;
  return QWebEngineView::eventFilter(watched, event);
}
