// The media picker listing a folder of 5,000 files, beside a plain unsorted listing of the
// same folder's names: the picker's filter, order and rows must stay within twice it.
#include "WindowBench.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "editor/frmOpenImg.h"

namespace {
constexpr int kFiles = 5000;
QString g_folder;
frmOpenImg *g_picker = nullptr;

// Pictures, clips and other files in the proportions of a test's folder of media.
void MakeFolder() {
  static const char *const extensions[] = {".jpg", ".PNG", ".gif", ".mp4", ".txt"};
  for (int i = 0; i < kFiles; ++i) {
    QFile f(g_folder + QStringLiteral("file%1").arg(i, 5, 10, QLatin1Char('0')) + QLatin1String(extensions[i % 5]));
    if (f.open(QIODevice::WriteOnly)) f.write("x");
  }
  for (int i = 0; i < 20; ++i) QDir(g_folder).mkdir(QStringLiteral("folder%1").arg(i));
}

void BM_PickerListing(benchmark::State &state) {
  for (auto _ : state) {
    g_picker->ListFolder(g_folder);
    benchmark::DoNotOptimize(g_picker->Files().size());
  }
}
BENCHMARK(BM_PickerListing)->Unit(benchmark::kMillisecond);

void BM_PlainListing(benchmark::State &state) {
  for (auto _ : state) {
    const QStringList names = QDir(g_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort);
    benchmark::DoNotOptimize(names.size());
  }
}
BENCHMARK(BM_PlainListing)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char **argv) {
  return BenchSupport::WindowMain(argc, argv, [&] {
    g_folder = BenchSupport::Folder().path() + u'/';
    MakeFolder();
    TheTest().NameFileTest = g_folder + QStringLiteral("test.brv");
    TheTest().TestFolder = g_folder;
    Shell().FormMode = 1;
    frmOpenImg picker;
    g_picker = &picker;
    return BenchSupport::RunBenchmarks(argc, argv);
  });
}
