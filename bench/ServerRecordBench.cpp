// Measures the server's file work for 1,000 rows recorded one after another into a results
// file that grows to 1,000 rows, beside the floor for the same bytes (temporary file,
// fsync, rename, fsync of the folder), interleaved row by row; prints rows per second,
// per-row times and their ratio.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "platform/Cp1251.h"
#include "server/MainM.h"
#include "server/ResultsExchange.h"
#include "server/ServerState.h"

namespace {
constexpr int kRows = 1000;

QString Row(int i) {
  // Surnames in a scattered order, so rows go in everywhere in the sorted list.
  const int n = (i * 7919) % kRows;
  const QString cell = ResultRows::Cell();
  return QStringLiteral("Ученик%1").arg(n, 4, 10, QChar(u'0')) + cell + QStringLiteral(" 4") + cell + QStringLiteral("87,5") +
         cell + QStringLiteral("15.12.2026 / 10:%1:00").arg(i % 60, 2, 10, QChar(u'0'));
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

// The floor's write: a temporary file beside the target, written, synced, renamed, and the
// folder synced so that the rename survives a power cut.
bool SafeWrite(const QByteArray &folder, const QByteArray &path, const QByteArray &bytes) {
  QByteArray tmp = path + ".tmpXXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.constData(), bytes.size()) == bytes.size() && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(tmp.constData(), path.constData()) != 0) return false;
  const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
  if (dir < 0) return false;
  ok = ::fsync(dir) == 0;
  return ::close(dir) == 0 && ok;
}

// Processor time of this process, ms.
double CpuMs() {
  timespec ts{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

std::string LoadAverage() {
  QFile f(QStringLiteral("/proc/loadavg"));
  if (!f.open(QIODevice::ReadOnly)) return "?";
  const QList<QByteArray> fields = f.readAll().split(' ');
  return fields.size() >= 3 ? (fields[0] + ' ' + fields[1] + ' ' + fields[2]).toStdString() : "?";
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
    if (!SafeWrite(QFile::encodeName(prog), target, last)) return 4;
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
  std::printf("final file: %lld bytes, %d rows, page rebuilt %d times; load average %s\n", static_cast<long long>(last.size()),
              kRows, rebuilds, LoadAverage().c_str());
  std::printf("%-28s %12s %12s %8s\n", "", "server", "floor", "ratio");
  std::printf("%-28s %12.1f %12.1f %8.2f\n", "rows per second", serverRate, plainRate, plainRate / serverRate);
  const auto range = [&](const char *label, int from, int to) {
    const double a = Mean(server, from, to), b = Mean(plain, from, to);
    std::printf("%-28s %12.3f %12.3f %8.2f\n", label, a, b, a / b);
  };
  range("ms per row, rows 1-100", 0, 100);
  range("ms per row, rows 451-550", 450, 550);
  range("ms per row, rows 901-1000", 900, 1000);
  std::printf("%-28s %12.3f %12.3f %8.2f\n", "processor ms per row", serverCpu / kRows, plainCpu / kRows, serverCpu / plainCpu);
  return 0;
}
