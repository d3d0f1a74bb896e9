// Click-to-page benchmark: the time from a real mouse click on a link of the testing
// window to the finished load of the page it leads to, in the real program, beside a bare
// web view that loads the same pages on its clicks. bench_click_to_page [clicks]
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>

#include "ClassTests.h"
#include "Classroom.h"
#include "TestSupport.h"
#include "app/ModelState.h"

namespace {
// Returns 1, so that main() can print the reason and leave with a failing exit code in one
// statement.
int Fail(const QString &what) {
  std::fprintf(stderr, "bench_click_to_page: %s\n", qPrintable(what));
  return 1;
}

// The finished loads written to a trace file so far.
int Loads(const QString &trace) {
  QFile f(trace);
  // A file that does not exist yet counts as no loads, so polling may begin before the other
  // process has written anything. Counting line ends leaves out a line that is only partly
  // written.
  return f.open(QIODevice::ReadOnly) ? static_cast<int>(f.readAll().count('\n')) : 0;
}

// Clicks the element of `selector` in target `id` and returns the milliseconds from the
// press to the next finished load, or -1.
double TimedClick(DevTools &tools, const QString &id, const QString &selector, const QString &trace) {
  double x = 0, y = 0;
  if (!tools.Locate(id, selector, &x, &y)) return -1;
  const int before = Loads(trace);
  // Wall-clock time, because it is compared with a time stamp written by another process; a timer
  // local to this process could not be.
  const qint64 start = QDateTime::currentMSecsSinceEpoch();
  if (!tools.ClickAt(id, x, y)) return -1;
  // The wait only finds out that the load is there. The time itself comes from the trace, so the
  // polling interval does not add to the result.
  if (!WaitUntil([&] { return Loads(trace) > before; }, 30)) return -1;
  QFile f(trace);
  f.open(QIODevice::ReadOnly);
  const QList<QByteArray> lines = f.readAll().split('\n');
  // The time stamp is the part of the line before the space: with a start of 1000, the line "1042
  // 1" gives 42 ms.
  return static_cast<double>(lines.value(before).split(' ').value(0).toLongLong() - start);
}

// Sorts its own copy, so the caller's list keeps the order of the clicks. An even count takes the
// mean of the middle two: 1, 3, 8, 10 gives 5.5. An empty list gives 0.
double Median(QList<double> v) {
  std::sort(v.begin(), v.end());
  return v.isEmpty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void Report(const char *what, const QList<double> &v) {
  std::printf("%-44s median %6.1f ms  min %6.1f  max %6.1f  (%lld clicks)\n", what, Median(v),
              v.isEmpty() ? 0 : *std::min_element(v.begin(), v.end()), v.isEmpty() ? 0 : *std::max_element(v.begin(), v.end()),
              static_cast<long long>(v.size()));
}

// The place is filled with the number that answerLink captures from the page; the link must match
// it whole, so 1 does not also select 12.
const QString kAnswer = QStringLiteral("a[href='http://www.otve%1']");
const QString kAccept = QStringLiteral("a[href='http://www.prio']");
}  // namespace

// The real program runs first, because the bare view is then fed with the pages saved from that
// run.
int main(int argc, char *argv[]) {
  // Must precede the application object, which picks its platform when it is made.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Without an argument 20 clicks; a number below 2, or text that atoi() reads as 0, gives 2.
  const int clicks = argc > 1 ? std::max(2, atoi(argv[1])) : 20;
  QTemporaryDir home;
  UseTemporaryHome(home.path());
  QApplication app(argc, argv);

  // A test of single-choice questions, no time limit, no feedback page between them.
  Classroom room;
  OpenTest t = ClassTests::Mixed();
  // A copy, taken before the list is resized and overwritten, so the loop below fills each
  // question from a value that no longer depends on the list.
  const clsTest first = t.Vopros(1);
  // One question more than clicks, since each round ends on the question after the one it
  // answered: 20 rounds end on question 21.
  t.KolVoprosov = clicks + 1;
  t.ResizeQuestions(clicks + 1);
  for (int i = 1; i <= clicks + 1; ++i) t.Vopros(i) = first;
  t.Indikator = 0;
  t.Minuty = 0;
  t.ShowHelp = 0;
  t.TestSdan = 0;
  const QString test = room.File(QStringLiteral("bench.brv"));
  if (ClassTests::Save(t, test) != 0) return Fail(QStringLiteral("the test was not written"));
  const QString trace = home.path() + QStringLiteral("/brivel-trace.txt");
  // Set before the start, as a process gets its environment when it is launched.
  room.SetEnvironment(QStringLiteral("BRIVEL_PAGE_TRACE"), trace);
  if (!room.StartBrivel({test})) return Fail(QStringLiteral("the program did not start"));
  if (!room.Click(false, QStringLiteral("pusk0"))) return Fail(QStringLiteral("no start link"));
  if (!room.WaitPage(true, [](const QString &p) { return p.contains(QStringLiteral("class=\"vopros\"")); }))
    return Fail(QStringLiteral("no first question: ") + room.Drive(QStringLiteral("state")));

  static const QRegularExpression answerLink(QStringLiteral("href=\"http://www\\.otve(\\d+)\">[^)<]*\\) Париж</a>"));
  QList<double> program, programAnswer;
  QString questionPage, answeredPage;
  for (int i = 0; i < clicks; ++i) {
    const QString id = room.TestTargetId();
    const QString page = room.TestPage();
    const QString n = answerLink.match(page).captured(1);
    if (n.isEmpty()) return Fail(QStringLiteral("no right answer on the page: ") + page.right(1500));
    // The first question page, and below the first answered page, are kept for the bare view, so
    // both sides show the same HTML.
    if (questionPage.isEmpty()) questionPage = page;
    const double a = TimedClick(room.Tools(), id, kAnswer.arg(n), trace);
    // The finished load alone is not enough: the page read next must have the accept link and
    // differ from the one clicked, or the old page could be taken for the answered one.
    if (a < 0 ||
        !room.WaitPage(true, [&](const QString &p) { return p.contains(QStringLiteral("http://www.prio")) && p != page; }))
      return Fail(QStringLiteral("the answer was not taken"));
    programAnswer << a;
    if (answeredPage.isEmpty()) answeredPage = room.TestPage();
    const double next = TimedClick(room.Tools(), id, kAccept, trace);
    if (next < 0) return Fail(QStringLiteral("no next question"));
    program << next;
    // Round 0 answers question 1 and must arrive at question 2. Waiting for that header, outside
    // the timed part, keeps the next round from looking for its answer on the old page.
    const QString header = QStringLiteral("Вопрос №%1;").arg(i + 2);
    if (!room.WaitPage(true, [&](const QString &p) { return p.contains(header); }))
      return Fail(QStringLiteral("no question ") + QString::number(i + 2));
  }
  // Ended before the bare view starts, so the two do not compete for the processor while being
  // timed.
  room.KillBrivel();

  // The bare view: the same two pages, the question and the question answered, in turn.
  QTemporaryDir pages;
  const QString q = pages.path() + QStringLiteral("/question.html"), qa = pages.path() + QStringLiteral("/answered.html");
  for (const auto &[path, html] : {std::pair{q, questionPage}, std::pair{qa, answeredPage}}) {
    // Closed at the end of each turn of the loop, so both pages are fully on disk before the bare
    // view reads them.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return Fail(QStringLiteral("no page file"));
    f.write(html.toUtf8());
  }
  const QString bareTrace = home.path() + QStringLiteral("/bare-trace.txt");
  const quint16 port = FreePort();
  QProcess bare;
  QProcessEnvironment env = ProgramEnvironment();
  // The web engine reads the debugging port at its start, and the clicks below are sent through
  // that port.
  env.insert(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"), QString::number(port));
  bare.setProcessEnvironment(env);
  bare.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The order of the pages matters: the view opens with the question, the answer click brings the
  // answered page and the accept click the question again, so each round starts where the first
  // did.
  bare.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bare_click_page"),
             {bareTrace, room.File(QStringLiteral("Help/Style")), q, qa});
  if (!bare.waitForStarted()) return Fail(QStringLiteral("the bare view did not start"));
  DevTools tools(port);
  QString id;
  // Waits for the opening load to be in the trace as well; otherwise it could be counted as the
  // load of the first click.
  if (!WaitUntil([&] { return !(id = tools.Pages().value(0)).isEmpty() && Loads(bareTrace) > 0; }))
    return Fail(QStringLiteral("the bare view shows nothing"));
  QList<double> plain, plainAnswer;
  // Read once, since the same question page returns in each round.
  QString n = answerLink.match(questionPage).captured(1);
  for (int i = 0; i < clicks; ++i) {
    const double a = TimedClick(tools, id, kAnswer.arg(n), bareTrace);
    // A failed answer click skips the accept click, whose link is on the page that did not come.
    const double next = a < 0 ? -1 : TimedClick(tools, id, kAccept, bareTrace);
    if (next < 0) return Fail(QStringLiteral("the bare view took no click"));
    plainAnswer << a;
    plain << next;
  }
  bare.kill();
  bare.waitForFinished();

  Report("program: answer click to its page", programAnswer);
  Report("bare view: the same", plainAnswer);
  Report("program: accept click to the next question", program);
  Report("bare view: the same", plain);
  // Medians are compared, so a few slow clicks hardly move the ratio: 60 ms against 50 ms prints
  // 1.20.
  std::printf("next question, program / bare view: %.2f (target at most 1.2)\n", Median(program) / Median(plain));
  std::printf("answer page, program / bare view:   %.2f\n", Median(programAnswer) / Median(plainAnswer));
  return 0;
}
