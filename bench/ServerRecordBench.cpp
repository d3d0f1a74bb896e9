// Measures the server's file work for 1,000 rows recorded one after another into a results
// file that grows to 1,000 rows, beside a plain safe-write loop (temporary file, fsync,
// rename) writing the same bytes; prints rows per second and per-row times.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "platform/Cp1251.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "server/MainM.h"
#include "server/ResultsExchange.h"
#include "server/ServerState.h"

namespace {
constexpr int kRows = 1000;

QString Row(int i) {
  // Surnames in a scattered order, so rows go in everywhere in the sorted list.
  const int n = (i * 7919) % kRows;
  const QString cell = ResultRows::Cell();
  return QStringLiteral("Ученик%1").arg(n, 4, 10, QChar(u'0')) + cell + QStringLiteral(" 4") + cell +
         QStringLiteral("87,5") + cell + QStringLiteral("15.12.2026 / 10:%1:00").arg(i % 60, 2, 10, QChar(u'0'));
}

ResultsFileContent Header() {
  ResultsFileContent c;
  c.RezNameShkoly = QStringLiteral("Гимназия №2");
  c.RezNomerKlassa = QStringLiteral("6");
  c.RezNameKlassa = QStringLiteral("класс");
  c.RezFioUchitelya = QStringLiteral("Орлова Н.В.");
  c.RezNameTest = QStringLiteral("Дроби");
  return c;
}

// The plain loop's write: a temporary file beside the target, written, synced, renamed.
bool SafeWrite(const QByteArray &path, const QByteArray &bytes) {
  QByteArray tmp = path + ".tmpXXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.constData(), bytes.size()) == bytes.size() && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok && ::rename(tmp.constData(), path.constData()) == 0;
}

// Processor time of this process, ms.
double CpuMs() {
  timespec ts {};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double Mean(const std::vector<double> &v, int from, int to) {
  double s = 0;
  for (int i = from; i < to; ++i) s += v[i];
  return s / (to - from);
}
}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir root(QDir::tempPath() + QStringLiteral("/brivel-bench-XXXXXX"));
  const QString prog = root.path() + QStringLiteral("/prog/");
  QDir().mkpath(prog + QStringLiteral("Server"));
  server::Srv().AppPath = prog + QStringLiteral("Server/");
  server::MainM::ResetPanels();
  const QString file = prog + QStringLiteral("class.rez");
  if (ResultsFile::Write(file, Header()) != 0) return 1;

  // Each server row is followed by the plain loop's write of a file of the same bytes, so
  // both see the disk in the same state.
  std::vector<double> server(kRows), plain(kRows);
  const QByteArray target = QFile::encodeName(prog + QStringLiteral("plain.rez"));
  QByteArray last;
  double serverMs = 0, plainMs = 0, serverCpu = 0, plainCpu = 0;
  int rebuilds = 0;
  for (int i = 0; i < kRows; ++i) {
    const QByteArray message = Cp1251::Encode(QStringLiteral("SaveRez|class.rez|") + Row(i));
    QElapsedTimer t;
    double cpu = CpuMs();
    t.start();
    if (server::ResultsExchange::Handle(message) != "OK|") return 2;
    server[i] = t.nsecsElapsed() / 1e6;
    serverCpu += CpuMs() - cpu;
    // The server's event loop between two messages: a page rebuilt there is the row's work
    // too, and then the whole turn of the loop counts.
    const int loads = server::Srv().Panels.size() > 1 ? server::Srv().Panels[1].HtmlLoads : 0;
    cpu = CpuMs();
    t.restart();
    QCoreApplication::processEvents();
    if (server::Srv().Panels.size() > 1 && server::Srv().Panels[1].HtmlLoads != loads) {
      server[i] += t.nsecsElapsed() / 1e6;
      serverCpu += CpuMs() - cpu;
      ++rebuilds;
    }
    serverMs += server[i];

    QFile written(file);
    if (!written.open(QIODevice::ReadOnly)) return 3;
    last = written.readAll();
    cpu = CpuMs();
    t.restart();
    if (!SafeWrite(target, last)) return 4;
    plain[i] = t.nsecsElapsed() / 1e6;
    plainCpu += CpuMs() - cpu;
    plainMs += plain[i];
  }

  // The page that ends a burst holds every row.
  QElapsedTimer wait;
  wait.start();
  while (server::Srv().Panels.size() > 1 && server::Srv().Panels[1].PageDue != 0 && wait.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  const QString page = server::Srv().Panels.size() > 1 ? server::Srv().Panels[1].Html : QString();
  for (int i = 0; i < kRows; ++i)
    if (!page.contains(Row(i))) {
      std::printf("the page lacks row %d\n", i + 1);
      return 5;
    }

  const double serverRate = kRows / (serverMs / 1000), plainRate = kRows / (plainMs / 1000);
  std::printf("final file: %lld bytes, %d rows, page rebuilt %d times\n", static_cast<long long>(last.size()), kRows, rebuilds);
  std::printf("%-28s %12s %12s\n", "", "server", "plain loop");
  std::printf("%-28s %12.1f %12.1f\n", "rows per second", serverRate, plainRate);
  std::printf("%-28s %12.3f %12.3f\n", "ms per row, rows 1-100", Mean(server, 0, 100), Mean(plain, 0, 100));
  std::printf("%-28s %12.3f %12.3f\n", "ms per row, rows 451-550", Mean(server, 450, 550), Mean(plain, 450, 550));
  std::printf("%-28s %12.3f %12.3f\n", "ms per row, rows 901-1000", Mean(server, 900, 1000), Mean(plain, 900, 1000));
  std::printf("%-28s %12.3f %12.3f\n", "processor ms per row", serverCpu / kRows, plainCpu / kRows);
  std::printf("server rate / plain rate: %.1f%%\n", 100.0 * serverRate / plainRate);
  return 0;
}
