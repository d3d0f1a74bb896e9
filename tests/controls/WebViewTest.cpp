// The web views over the real engine: a click on a pseudo-link reaches the dispatcher
// once and never navigates; a click on the page on screen counts while its pictures still
// load, one on the page being replaced never does; other links go to the dispatcher too,
// and they and redirects leave the page as it is; long pages load whole; a window whose
// view has its scene widget is not rebuilt by its first page and stays modal.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QWebEnginePage>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "TestSupport.h"
#include "app/WebLinks.h"
#include "controls/usrWeb.h"
#include "platform/WebView.h"

namespace {
// Counts the changes of a window's native window: a rebuild brings two (the old one goes,
// the new one comes).
struct Rebuilds : QObject {
  explicit Rebuilds(QWidget *window) { window->installEventFilter(this); }
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == QEvent::WinIdChange) ++changes;
    return false;
  }
  int changes = 0;
};
struct ShownView {
  QWidget window;
  usrWeb *view;
  QStringList dispatched;
  ShownView() {
    window.resize(640, 480);
    view = new usrWeb(&window);
    view->setGeometry(0, 0, 640, 480);
    window.show();
    WebLinks::SetDispatcher([this](const QString &a) { dispatched << a; });
  }
  ~ShownView() { WebLinks::SetDispatcher(nullptr); }
  bool Load(const QString &html) {
    QSignalSpy loaded(view->Browser(), &WebView::PageLoaded);
    view->LoadHtml(html);
    return loaded.wait(30000);
  }
  void Click(const QPoint &p) {
    QWidget *target = view->Browser()->focusProxy();
    ASSERT_NE(target, nullptr);
    QTest::mouseMove(target, p);
    QTest::mouseClick(target, Qt::LeftButton, {}, p);
  }
  // Lets the engine answer: waits for a dispatch, or lets a short while pass without one.
  void Settle(int expected) {
    for (int i = 0; i < 100 && dispatched.size() < expected; ++i) QTest::qWait(50);
    QTest::qWait(300);
  }
  // The text of the page on screen as the engine has it; empty when it did not answer.
  QString Text() {
    // The reply is kept in shared state: it may come after the test gave up on it.
    auto text = std::make_shared<std::optional<QString>>();
    view->Browser()->page()->toPlainText([text](const QString &t) { *text = t; });
    for (int i = 0; i < 200 && !text->has_value(); ++i) QTest::qWait(50);
    return text->value_or(QString()).trimmed();
  }
  // Waits until the page on screen shows `text`.
  bool Shows(const QString &text) {
    for (int i = 0; i < 200; ++i) {
      if (Text() == text) return true;
      QTest::qWait(50);
    }
    return false;
  }
};

// A page with one pseudo-link at the top left (where Click(30, 20) lands) and `text`.
QString LinkPage(const QString &code, const QString &text, const QString &more = QString()) {
  return QStringLiteral(
             "<html><head><title>-</title></head><body style='margin:0'>"
             "<a style='display:block; width:200px; height:40px; background:#c00' href='http://www.") +
         code + QStringLiteral("'></a>") + text + more + QStringLiteral("</body></html>");
}

// A picture that loads until the test lets it fail: the engine reads a named pipe that no
// one writes to.
struct SlowPicture {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("slow.png"));
  bool made = ::mkfifo(path.toLocal8Bit().constData(), 0600) == 0;
  QString Markup() const { return QStringLiteral("<img src='") + QUrl::fromLocalFile(path).toString() + QStringLiteral("'>"); }
  // An empty write end once the engine reads: its read ends and the picture fails.
  void Release() {
    for (int i = 0; i < 200 && made && !released; ++i) {
      const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
      released = fd >= 0;
      if (released) ::close(fd);
      else QTest::qWait(50);
    }
  }
  ~SlowPicture() { Release(); }
  bool released = false;
};

const QString kPage = QStringLiteral(
    "<html><head><meta http-equiv='Content-Type' content='text/html; charset=windows-1251'><title>-</title>"
    "<base href='file:///tmp/'><style type='text/css'> .Dalee{padding:0px; width:124px; height:48px; "
    "border:solid 3px white; background:#c00;}</style></head><body bgcolor='white'>"
    "<a class='Dalee' href='http://www.otve3'></a><br>"
    "<a style='display:block; width:200px; height:40px; background:#0c0' href='file:///etc/hostname'>file</a>"
    "<a style='display:block; width:200px; height:40px; background:#00c' href='mailto:x@example.org'>mail</a>"
    "</body></html>");
}  // namespace

TEST(usrWeb, ClickOnAPseudoLinkReachesTheDispatcherOnceAndStaysOnThePage) {
  ShownView v;
  ASSERT_TRUE(v.Load(kPage));
  const QUrl before = v.view->Browser()->url();
  QSignalSpy loads(v.view->Browser(), &WebView::PageLoaded);
  v.Click(QPoint(30, 20));
  v.Settle(1);
  ASSERT_EQ(v.dispatched.size(), 1);
  EXPECT_EQ(v.dispatched[0], QStringLiteral("http://www.otve3/"));
  EXPECT_EQ(loads.count(), 0);
  EXPECT_EQ(v.view->Browser()->url(), before);
  EXPECT_EQ(v.view->Browser()->title(), QStringLiteral("-"));
  EXPECT_EQ(v.view->LastHtml(), kPage) << "the view keeps the page as the builder wrote it";
}

TEST(usrWeb, AClickOnThePageOnScreenCountsBeforeItsPicturesHaveLoaded) {
  ShownView v;
  ASSERT_TRUE(v.Load(LinkPage(QStringLiteral("otve1"), QStringLiteral("first"))));
  SlowPicture picture;
  ASSERT_TRUE(picture.made);
  QSignalSpy loads(v.view->Browser(), &WebView::PageLoaded);
  v.view->LoadHtml(LinkPage(QStringLiteral("otve2"), QStringLiteral("second"), picture.Markup()));
  ASSERT_TRUE(v.Shows(QStringLiteral("second")));
  ASSERT_TRUE(v.view->Browser()->IsLoading()) << "the load-finished event has not come";
  v.Click(QPoint(30, 20));
  v.Settle(1);
  EXPECT_EQ(v.dispatched, QStringList{QStringLiteral("http://www.otve2/")});
  EXPECT_EQ(loads.count(), 0);
  picture.Release();
  ASSERT_TRUE(loads.wait(30000));
  EXPECT_FALSE(v.view->Browser()->IsLoading());
}

// A click that reaches the old page after the next one was asked for answers nothing, and
// the next page still comes, whether it was asked for by the click before (a double
// click) or by the program.
TEST(usrWeb, AClickOnThePageBeingReplacedIsIgnoredAndTheNextPageComes) {
  const struct {
    const char *what;
    bool firstClickLoads;
    int clicks;
    QStringList dispatched;
  } cases[] = {
      {"a double click", true, 2, {QStringLiteral("http://www.otve1/")}},
      {"a click as the program replaces the page", false, 1, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ShownView v;
    const QString next = LinkPage(QStringLiteral("otve2"), QStringLiteral("second"));
    ASSERT_TRUE(v.Load(LinkPage(QStringLiteral("otve1"), QStringLiteral("first"))));
    if (c.firstClickLoads) {
      WebLinks::SetDispatcher([&](const QString &a) {
        v.dispatched << a;
        v.view->LoadHtml(next);
      });
    }
    for (int i = 0; i < c.clicks; ++i) v.Click(QPoint(30, 20));
    if (!c.firstClickLoads) v.view->LoadHtml(next);
    EXPECT_TRUE(v.Shows(QStringLiteral("second"))) << "the page shows " << v.Text().toStdString();
    v.Settle(static_cast<int>(c.dispatched.size()));
    EXPECT_EQ(v.dispatched, c.dispatched);
  }
}

TEST(usrWeb, OtherLinksAndRedirectsNeverLeaveThePage) {
  ShownView v;
  ASSERT_TRUE(v.Load(kPage));
  const QUrl before = v.view->Browser()->url();
  QSignalSpy loads(v.view->Browser(), &WebView::PageLoaded);
  v.Click(QPoint(50, 75));   // file: link
  v.Click(QPoint(50, 115));  // an address that is no pseudo-link
  v.Settle(2);
  // The dispatcher decides what they open; the view goes nowhere.
  EXPECT_EQ(v.dispatched, (QStringList{QStringLiteral("file:///etc/hostname"), QStringLiteral("mailto:x@example.org")}));
  EXPECT_EQ(loads.count(), 0);
  EXPECT_EQ(v.view->Browser()->title(), QStringLiteral("-"));
  EXPECT_EQ(v.view->Browser()->url(), before);
  // A page that asks to be sent elsewhere stays where it is.
  ASSERT_TRUE(
      v.Load(QStringLiteral("<html><head><meta http-equiv='refresh' content='0; url=file:///etc/hostname'>"
                            "</head><body>stay</body></html>")));
  const QUrl shown = v.view->Browser()->url();
  QTest::qWait(500);
  EXPECT_EQ(v.view->Browser()->url(), shown);
  EXPECT_NE(shown, QUrl(QStringLiteral("file:///etc/hostname")));
}

TEST(WebView, MediaPlayerMarkupBecomesAudioAndVideo) {
  const QString head = QStringLiteral(
      "<OBJECT style='WIDTH: %1px; HEIGHT: %2px' classid='clsid:6BF52A52-394A-11D3-B153-00C04F79FAA6' VIEWASTEXT><PARAM "
      "NAME='URL' VALUE='%3'><PARAM NAME='rate' VALUE='1'><PARAM NAME='balance' VALUE='0'><PARAM NAME='currentPosition' "
      "VALUE='0'><PARAM NAME='defaultFrame' VALUE=''><PARAM NAME='playCount' VALUE='1'><PARAM NAME='autoStart' VALUE='%4'><PARAM "
      "NAME='currentMarker' VALUE='0'><PARAM NAME='SMALLCONSOLE'></OBJECT>");
  const QString html = QStringLiteral("a") + head.arg(480).arg(360).arg(QStringLiteral("/t/my clip.mp4"), QStringLiteral("-1")) +
                       QStringLiteral("b") + head.arg(468).arg(70).arg(QStringLiteral("/t/bell.mp3"), QStringLiteral("0")) +
                       QStringLiteral("c") + head.arg(480).arg(360).arg(QStringLiteral("/t/old.wmv"), QStringLiteral("0"));
  QSet<QString> outside;
  const QString out = WebView::MediaToHtml5(html, &outside);
  EXPECT_EQ(out, QStringLiteral("a<video width='480' height='360' controls autoplay src='file:///t/my%20clip.mp4'></video>"
                                "b<audio controls style='width:468px' src='file:///t/bell.mp3'></audio>"
                                "c<a href='file:///t/old.wmv'>old.wmv</a>"));
  EXPECT_EQ(outside, QSet<QString>{QStringLiteral("file:///t/old.wmv")});
}

// A page goes inline while its percent-encoded UTF-8 fits the engine's 2 MB address, else
// from a file: a page of Cyrillic text far below 2 MB characters is past it.
TEST(WebView, LongPagesLoadWholeWhateverTheirLetters) {
  const QString cyrillic = QString(400000, QChar(0x0436));  // 400,000 characters, 4.8 MB encoded
  const QString latin = QString(1500000, QLatin1Char('a'));
  EXPECT_FALSE(WebView::FitsInline(cyrillic));
  EXPECT_TRUE(WebView::FitsInline(latin));
  EXPECT_FALSE(WebView::FitsInline(QString(700000, QLatin1Char(' '))));  // 2.1 MB encoded
  for (const QString &text : {cyrillic, latin}) {
    ShownView v;
    ASSERT_TRUE(
        v.Load(QStringLiteral("<html><head><title>t</title></head><body><p>") + text + QStringLiteral("</p></body></html>")));
    EXPECT_EQ(v.Text().size(), text.size());
  }
}

// A long page's file is the process's own, in the user's runtime folder, and goes with its
// view; at the start of a program the files of processes that are gone go, nothing else.
TEST(WebView, LongPagesFilesAreTheProcesssOwnAndOnlyTheDeadOnesAreSwept) {
  const QDir runtime(WebView::PageFolder());
  ASSERT_EQ(runtime.absolutePath(), QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath());
  const QString own = QStringLiteral("brivel-page-%1-").arg(QCoreApplication::applicationPid());
  {
    ShownView v;
    ASSERT_TRUE(v.Load(QStringLiteral("<html><body>") + QString(400000, QChar(0x0436)) + QStringLiteral("</body></html>")));
    const QStringList files = runtime.entryList({own + QStringLiteral("??????.html")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QFile::Permissions mode = QFileInfo(runtime.filePath(files[0])).permissions();
    EXPECT_FALSE(mode.testFlag(QFile::ReadOther) || mode.testFlag(QFile::ReadGroup)) << "only its owner reads it";
  }
  EXPECT_TRUE(runtime.entryList({own + u'*'}, QDir::Files).isEmpty()) << "the view took its file along";

  QProcess ended;
  ended.start(QStringLiteral("true"), {});
  ASSERT_TRUE(ended.waitForStarted());
  const qint64 dead = ended.processId();
  ASSERT_TRUE(ended.waitForFinished());
  struct Case {
    QString name;
    bool removed;
  } cases[] = {
      {QStringLiteral("brivel-page-%1-a1B2c3.html").arg(dead), true},
      {QStringLiteral("brivel-page-%1-a1B2c3.html").arg(::getppid()), false},  // its process runs
      {own + QStringLiteral("a1B2c3.html"), false},
      {QStringLiteral("brivel-page-%1-a1B2c3.htm").arg(dead), false},
      {QStringLiteral("brivel-page-%1.html").arg(dead), false},
      {QStringLiteral("brivel-page-x%1-a1B2c3.html").arg(dead), false},
      {QStringLiteral("notes-%1-a1B2c3.html").arg(dead), false},
  };
  for (const Case &c : cases) ASSERT_TRUE(WriteBytes(runtime.filePath(c.name), "<html></html>")) << c.name.toStdString();
  EXPECT_EQ(WebView::RemoveStalePages(), 1);
  for (const Case &c : cases) {
    EXPECT_EQ(QFileInfo::exists(runtime.filePath(c.name)), !c.removed) << c.name.toStdString();
    QFile::remove(runtime.filePath(c.name));
  }
}

namespace {
// Standard error of this process, kept in a file while the object lives.
class CapturedErrors {
 public:
  CapturedErrors() : saved_(::dup(STDERR_FILENO)) {
    if (file_.open()) ::dup2(file_.handle(), STDERR_FILENO);
  }
  ~CapturedErrors() {
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QString Text() {
    std::fflush(stderr);
    return QString::fromLocal8Bit(ReadBytes(file_.fileName()));
  }

 private:
  int saved_;
  QTemporaryFile file_;
};
}  // namespace

// A page whose process ends (killed, as out of memory; crashed) comes back with a process
// of its own and takes clicks as before; one line on standard error says so.
TEST(WebView, APageWhoseProcessEndsIsShownAgain) {
  const struct {
    int signal;
    QString line;
  } cases[] = {
      {SIGKILL, QStringLiteral("the web engine's page process was killed (9); the page is shown again.\n")},
      {SIGSEGV, QStringLiteral("the web engine's page process crashed (11); the page is shown again.\n")},
  };
  ShownView v;
  // A box beside the view that has the focus, as the key panel of the testing window.
  auto *box = new QLineEdit(&v.window);
  box->setGeometry(0, 440, 200, 30);
  box->show();
  ASSERT_TRUE(v.Load(LinkPage(QStringLiteral("otve1"), QStringLiteral("first"))));
  v.window.activateWindow();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.signal);
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    QWebEnginePage *page = v.view->Browser()->page();
    const qint64 ended = page->renderProcessPid();
    ASSERT_GT(ended, 0);
    CapturedErrors errors;
    QSignalSpy loads(v.view->Browser(), &WebView::PageLoaded);
    ASSERT_EQ(::kill(static_cast<pid_t>(ended), c.signal), 0);
    ASSERT_TRUE(loads.wait(30000));
    EXPECT_EQ(loads.count(), 1);
    EXPECT_TRUE(loads.first().first().toBool());
    EXPECT_TRUE(v.Shows(QStringLiteral("first")));
    EXPECT_NE(page->renderProcessPid(), ended);
    EXPECT_EQ(errors.Text().toStdString(), (QStringLiteral("test_controls: ") + c.line).toStdString());
    EXPECT_TRUE(box->hasFocus()) << "the focus stays where it was: " << QApplication::focusWidget();
    // The engine may move it into the new process after the page has come, more than
    // once: each time it goes back.
    QWidget *proxy = v.view->Browser()->focusProxy();
    ASSERT_NE(proxy, nullptr);
    for (int again = 0; again < 2; ++again) {
      proxy->setFocus(Qt::OtherFocusReason);
      for (int i = 0; i < 100 && !box->hasFocus(); ++i) QTest::qWait(20);
      EXPECT_TRUE(box->hasFocus()) << again;
    }
    // A click gives the page the focus, and then it stays there.
    v.dispatched.clear();
    v.Click(QPoint(30, 20));
    v.Settle(1);
    EXPECT_EQ(v.dispatched, QStringList{QStringLiteral("http://www.otve1/")});
    proxy->setFocus(Qt::OtherFocusReason);
    QTest::qWait(100);
    EXPECT_FALSE(box->hasFocus());
  }
}

// One page the program asked for is shown again three times; when its process ends a
// fourth time it stays empty until the program shows another page.
TEST(WebView, APageWhoseProcessKeepsEndingIsShownAgainThreeTimes) {
  ShownView v;
  ASSERT_TRUE(v.Load(LinkPage(QStringLiteral("otve1"), QStringLiteral("first"))));
  QWebEnginePage *page = v.view->Browser()->page();
  CapturedErrors errors;
  for (int round = 1; round <= 4; ++round) {
    SCOPED_TRACE(round);
    const qint64 pid = page->renderProcessPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    for (int i = 0; i < 600 && errors.Text().count(u'\n') < round; ++i) QTest::qWait(50);
    if (round < 4) {
      EXPECT_TRUE(v.Shows(QStringLiteral("first")));
    }
  }
  const QStringList lines = errors.Text().split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4) << errors.Text().toStdString();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(lines[i].endsWith(QStringLiteral("the page is shown again."))) << i;
  EXPECT_TRUE(lines[3].endsWith(QStringLiteral("the page stays empty.")));
  EXPECT_TRUE(v.Text().isEmpty()) << v.Text().toStdString();
  ASSERT_TRUE(v.Load(LinkPage(QStringLiteral("otve2"), QStringLiteral("second"))));
  EXPECT_TRUE(v.Shows(QStringLiteral("second")));
}

// A modal window whose view gets its first page only after the window is shown (as the
// passed-tests browser, the testing window) stays modal: the window behind takes no input.
TEST(WebView, AModalWindowStaysModalWhenItsFirstPageComes) {
  QWidget behind;
  behind.resize(300, 200);
  behind.show();
  QWidget window(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
  window.resize(640, 480);
  auto *view = new usrWeb(&window);
  view->setGeometry(0, 0, 640, 480);
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &window);
  QSignalSpy loaded(view->Browser(), &WebView::PageLoaded);
  view->LoadHtml(QStringLiteral("<p>first</p>"));
  ASSERT_TRUE(loaded.wait(30000));
  QTest::qWait(200);
  EXPECT_EQ(QApplication::activeModalWidget(), &window);
  EXPECT_TRUE(window.isVisible());
}

// The first page rebuilds no window whose view has its scene widget: one made with it,
// and one given it once the window has painted (as the main window at start-up), rebuilt
// then; where the platform draws the scene through the graphics driver, a window whose
// view is left without it is rebuilt when the view first shows a page.
TEST(WebView, TheFirstPageRebuildsNoWindowWhoseViewHasItsScene) {
  const bool rebuilding = QGuiApplication::platformName() == QStringLiteral("xcb");
  struct {
    const char *name;
    bool later, given;
    bool rebuiltWhenGiven, rebuiltByPage;
  } cases[] = {
      {"made with it", false, false, false, false},
      {"given it once shown", true, true, rebuilding, false},
      {"left without it", true, false, false, rebuilding},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    window.resize(640, 480);
    auto *view = new usrWeb(&window, false, c.later);
    view->setGeometry(0, 0, 640, 480);
    view->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);
    Rebuilds rebuilds(&window);
    if (c.given) view->Browser()->MakeScene();
    QTest::qWait(300);
    const int given = rebuilds.changes;
    QSignalSpy loaded(view->Browser(), &WebView::PageLoaded);
    view->show();
    view->LoadHtml(QStringLiteral("<p>first</p>"));
    ASSERT_TRUE(loaded.wait(30000));
    QTest::qWait(200);
    EXPECT_EQ(given > 0, c.rebuiltWhenGiven) << given;
    EXPECT_EQ(rebuilds.changes > given, c.rebuiltByPage) << rebuilds.changes - given;
  }
}
