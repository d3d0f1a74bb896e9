// The embedded web view of every page: whole-page loads, link clicks cancelled and
// reported, no new windows, no scripts, no context menu, keys and selection as the
// program allows, the program's media-player markup shown as audio and video, and the
// page shown again when its process ends.
#pragma once
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWebEngineView>
#include <memory>
#include <optional>
#include <utility>

class QTemporaryFile;

class WebView : public QWebEngineView {
  Q_OBJECT
 public:
  // With `keepPage` the view hands its engine page on when it goes, emptied, to the next
  // view made with it: a page of its own starts a renderer with a cold heap every time.
  // The engine draws into a scene widget that it adds only once the view is shown or given
  // a page. Added to a window already shown, such a widget makes the toolkit rebuild that
  // window's native window, and on X the rebuilt one is no longer modal; so the view makes
  // a hidden one at once, and its window is built for it when first shown. Such a window
  // draws through the scene's way from its first paint on, which costs; with `sceneLater`
  // the view makes it only in MakeScene, for a window that paints much before its page.
  explicit WebView(QWidget *parent = nullptr, bool keepPage = false, bool sceneLater = false);
  ~WebView() override;

  // Makes the hidden scene widget if the view has none. A window already shown is rebuilt
  // for it now, once, rather than when its first page comes.
  void MakeScene();

  // Replaces the whole document; nothing else navigates.
  void LoadHtml(const QString &html);
  // Navigates to `url` (a page the program chose).
  void LoadURL(const QUrl &url);
  // Keys other than Up and Down are kept from the page while blocked and go on to the
  // view's parent; Esc always does (the windows close on it, and the page has no use for
  // it); key code 78 always is kept from the page and goes nowhere.
  void SetKeysBlocked(bool blocked) { keysBlocked_ = blocked; }
  // Whether the user may select (and copy) text of the page. The page written last is
  // loaded again under a changed rule, which is part of the page.
  void SetSelectionAllowed(bool allowed);
  bool IsLoading() const { return loading_; }

  // The page as it goes to the engine: the wrapper's style rules and the media players.
  QString Prepared(const QString &html);
  // Turns the media-player objects into audio and video elements, or into a link that
  // opens the file outside when the engine cannot play it.
  // Whether `page` can go to the engine inline; a longer one is loaded from a file.
  static bool FitsInline(const QString &page);
  static QString MediaToHtml5(const QString &html, QSet<QString> *outsideLinks = nullptr);
  // The folder of the long pages' files: the user's runtime folder, else the temporary one.
  static QString PageFolder();
  // Removes the long pages' files ("brivel-page-<process id>-<letters>.html") of this user
  // whose process is gone; files of any other name are never touched. The first view of
  // the program does it. Returns how many went.
  static int RemoveStalePages();

 Q_SIGNALS:
  // A link was clicked; the navigation has been cancelled. `address` as the engine
  // writes it ("http://www.pusk0/").
  void LinkClicked(const QString &address);
  void PageLoaded(bool ok);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void childEvent(QChildEvent *event) override;

 private:
  class Page;
  friend class Page;
  bool AcceptNavigation(const QUrl &url, int type, bool mainFrame);
  void WatchFocusProxy();
  void Attach(QWebEnginePage *page);
  // Navigates now, or once the kept page has finished emptying itself.
  void Navigate(const QString &page, const std::optional<QUrl> &url);
  // Whether the page asked for last is not on screen yet: the one shown is being replaced.
  bool Replacing() const;
  // The page's process ended: the page asked for last is asked for again (three times at
  // most) and one line on standard error says so; where no page of the program ever
  // loaded and the process could not start, the engine cannot start.
  void RenderEnded(int status, int code);

  bool keysBlocked_ = true;
  bool selectionAllowed_ = false;
  bool loading_ = false;
  bool keepPage_ = false;
  bool hasScene_ = false;
  bool emptying_ = false;  // the kept page still loads the empty page of its last view
  std::optional<std::pair<QString, std::optional<QUrl>>> deferred_;
  // The load under way, kept until it ends: a click on the page it replaces can cancel it
  // in the engine, and then it is asked for again.
  std::optional<std::pair<QString, std::optional<QUrl>>> current_;
  bool clickDropped_ = false;
  // The document LoadHtml was given last, before it was prepared; empty after LoadURL.
  std::optional<QString> source_;
  // The page asked for last, shown again when its process ends.
  std::optional<std::pair<QString, std::optional<QUrl>>> shown_;
  int restarts_ = 0;
  // The focus outside the view when the page's process ended; the engine's moves of the
  // focus into the page go back there until the user or the program moves it.
  QPointer<QWidget> refocus_;
  int entriesBefore_ = 0;  // the history's length before the load under way
  QUrl expected_;
  QSet<QString> outsideLinks_;
  std::unique_ptr<QTemporaryFile> bigPage_;
};
