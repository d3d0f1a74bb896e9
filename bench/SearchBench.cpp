// The search dialog over a test of 10,000 questions, offscreen, beside a plain loop that
// lower-cases the same texts and collects the same hit rows: a text that hits about a
// tenth of the questions and one that hits none.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>

#include "RecordingWindows.h"
#include "WindowBench.h"
#include "app/ModelState.h"
#include "controls/usrCheck.h"
#include "editor/frmFound.h"
#include "shell/NewJazykM.h"
#include "shell/StartProgaM.h"

namespace {

// Both benchmarks rebuild the same generated test in the shared model and search it for the text
// picked by their argument, 0 or 1. One drives the real dialog, including its event handling; the
// other walks the model directly and builds numbered rows in a string list. Each reports its last
// row count, so the two can be compared for equal work.
constexpr int kQuestions = 10000;

void BigTest() {
  OpenTest &t = TheTest();
  t = OpenTest();
  t.ResizeQuestions(kQuestions);
  t.KolVoprosov = kQuestions;
  for (int n = 1; n <= kQuestions; ++n) {
    clsTest &q = t.Vopros(n);
    q.Vopros = QStringLiteral("Вопрос Номер %1<br>вторая строка о Столице").arg(n);
    // This is the highest answer index, not the number of answers: 3 goes with the four answers 0
    // to 3 added below.
    q.CountOtvetov = 3;
    for (int i = 0; i < 4; ++i) q.AddOtvety(i, QStringLiteral("Ответ %1 к вопросу %2").arg(i).arg(n));
    q.Help = QStringLiteral("Подсказка к вопросу %1").arg(n);
  }
}

// The first text matches question numbers starting with 5: 5, 50-59, 500-599 and 5000-5999, which
// is 1,111 of 10,000. It is lower case while the questions have a capital letter, so a hit depends
// on ignoring case.
QString Text(int which) { return which == 0 ? QStringLiteral("номер 5") : QStringLiteral("зебра"); }

void DialogSearch(benchmark::State &state) {
  BigTest();
  // Declared before the dialog, so it is destroyed after it.
  RecordingWindows windows;
  frmFound d;
  d.show();
  for (int i = 0; i < 3; ++i) d.chTypFound(i)->SetValue(1);
  d.txtText()->setEditText(Text(static_cast<int>(state.range(0))));
  // Pending show and edit events are handled here, so the first timed search does not pay for
  // them.
  QApplication::processEvents();
  for (auto _ : state) {
    d.kFound_Click();
    QApplication::processEvents();
  }
  state.counters["rows"] = d.List1()->count();
}
BENCHMARK(DialogSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void PlainSearch(benchmark::State &state) {
  BigTest();
  const QString s = Text(static_cast<int>(state.range(0))).toLower();
  int rows = 0;
  for (auto _ : state) {
    QStringList hits;
    const OpenTest &t = TheTest();
    for (int n = 1; n <= t.KolVoprosov; ++n) {
      const clsTest &q = t.Voprosy[static_cast<size_t>(n)];
      if (q.Vopros.toLower().contains(s))
        hits << QString::number(hits.size() + 1) + QStringLiteral(") Вопрос №") + QString::number(n) + QStringLiteral(": ") +
                    q.Vopros;
      // The bound is inclusive because CountOtvetov holds the last index.
      for (int i = 0; i <= q.CountOtvetov; ++i)
        if (q.ListOtvety(i).toLower().contains(s))
          hits << QString::number(hits.size() + 1) + QStringLiteral(") Ответ из вопроса №") + QString::number(n) +
                      QStringLiteral(": ") + q.ListOtvety(i);
      if (q.Help.toLower().contains(s))
        hits << QString::number(hits.size() + 1) + QStringLiteral(") [?] из вопроса №") + QString::number(n) +
                    QStringLiteral(": ") + q.Help;
    }
    rows = static_cast<int>(hits.size());
    benchmark::DoNotOptimize(hits);
  }
  state.counters["rows"] = rows;
}
BENCHMARK(PlainSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  return BenchSupport::WindowMain(argc, argv, [&] {
    StartProgaM::FillMenuBar(15);
    NewJazykM::NewJazyk(0);
    return BenchSupport::RunBenchmarks(argc, argv);
  });
}
