// What the Google Benchmark programs share: the run from main(), a scratch folder for
// their files, a temporary home for the programs with windows, and per-item counters.
#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "platform/HeapTuning.h"

namespace BenchSupport {

// The run's scratch folder, made on first use and removed when the program ends.
inline QTemporaryDir &Folder() {
  static QTemporaryDir folder;
  return folder;
}
inline QString FileIn(const QString &name) { return Folder().filePath(name); }

// The time per item of the benchmark's argument (questions, rows), as counter `name`.
inline void PerItem(benchmark::State &state, const char *name) {
  state.counters[name] = benchmark::Counter(static_cast<double>(state.range(0)),
                                            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs the benchmarks the command line selects, with the heap tuned as the program tunes
// it; main() returns what this returns.
inline int RunBenchmarks(int argc, char **argv) {
  HeapTuning::KeepLargeBlocks();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// main() of a benchmark program that needs only a core application; `prepare` runs
// before the benchmarks.
template <class Prepare>
int CoreMain(int argc, char **argv, Prepare prepare) {
  QCoreApplication app(argc, argv);
  prepare();
  return RunBenchmarks(argc, argv);
}
inline int CoreMain(int argc, char **argv) {
  return CoreMain(argc, argv, [] {});
}

// A temporary HOME and XDG folders for a program with windows, the offscreen platform
// and a web engine without sandbox and GPU unless the caller's environment says
// otherwise, and network mode off; set before the application object is made.
class OffscreenHome {
 public:
  OffscreenHome() : root_(QDir::tempPath() + QStringLiteral("/brivel-bench-XXXXXX")) {
    const struct {
      const char *variable, *folder;
    } places[] = {{"HOME", "home"},
                  {"XDG_CONFIG_HOME", "config"},
                  {"XDG_DATA_HOME", "data"},
                  {"XDG_RUNTIME_DIR", "runtime"},
                  {"XDG_CACHE_HOME", "cache"}};
    for (const auto &p : places) {
      const QString path = root_.filePath(QLatin1String(p.folder));
      QDir().mkpath(path);
      qputenv(p.variable, QFile::encodeName(path));
    }
    QFile::setPermissions(root_.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    qputenv("BRIVEL_NETWORK", "0");
  }
  bool IsValid() const { return root_.isValid(); }

 private:
  QTemporaryDir root_;
};

}  // namespace BenchSupport
