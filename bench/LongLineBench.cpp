// Ten megabytes of question text in the editor, offscreen: one question of a single 10 MB
// line against the same amount spread over 10,000 questions, opened in the main window's
// editor, and pasted into the fast-load window. Each step runs on the window's thread, so
// its time is also the window's longest stretch without answering.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "EditorWindowBench.h"
#include "WindowBench.h"
#include "app/CommandPorts.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "editor/frmLoadVopros.h"

namespace {

constexpr qsizetype kBytes = 10 * 1024 * 1024;
constexpr int kSpread = 10000;

QString Line(qsizetype size) {
  QString s(size, u'ж');
  for (qsizetype i = 40; i < size; i += 41) s[i] = u' ';
  return s;
}

OpenTest Test(bool oneQuestion) {
  OpenTest t;
  t.NameTest = QStringLiteral("Длинный");
  const int count = oneQuestion ? 1 : kSpread;
  t.ResizeQuestions(count);
  t.KolVoprosov = count;
  const QString text = Line(kBytes / count);
  for (int n = 1; n <= count; ++n) {
    t.Vopros(n).Vopros = text;
    t.Vopros(n).AddOtvety(0, QStringLiteral("ответ"));
  }
  return t;
}

void Settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void OpenInEditor(benchmark::State &state, bool oneQuestion) {
  BenchSupport::Editing e(Test(oneQuestion));
  for (auto _ : state) {
    TheTest().NomerVoprosa = 1;
    Port<ModelScreens>::Get().NewTest(2);
    Settle();
  }
  state.counters["question_chars"] = static_cast<double>(TheTest().Vopros(1).Vopros.size());
}
void OpenOneLongQuestion(benchmark::State &state) { OpenInEditor(state, true); }
void OpenSpreadQuestions(benchmark::State &state) { OpenInEditor(state, false); }
BENCHMARK(OpenOneLongQuestion)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OpenSpreadQuestions)->Unit(benchmark::kMillisecond)->Iterations(3);

// The clipboard pasted through the window's Paste item; the box is emptied between runs.
void Paste(benchmark::State &state, const QString &text) {
  BenchSupport::Editing e(Test(false));
  Shell().FormMode = 0;
  Port<EditorCommands>::Get().FastLoadWindow();
  Settle();
  frmLoadVopros *w = frmLoadVopros::Current();
  if (!w) {
    state.SkipWithError("no fast-load window");
    return;
  }
  QGuiApplication::clipboard()->setText(text);
  for (auto _ : state) {
    w->txtText()->clear();
    w->MenuPress(2);
    Settle();
  }
  state.counters["box_chars"] = static_cast<double>(w->txtText()->document()->characterCount() - 1);
  w->RequestClose();
  Settle();
}
void PasteOneLongLine(benchmark::State &state) { Paste(state, Line(kBytes)); }
void PasteSpreadLines(benchmark::State &state) {
  QString text;
  const QString line = Line(kBytes / kSpread);
  for (int n = 0; n < kSpread; ++n) text += QStringLiteral("?") + line + QStringLiteral("\n+ответ\n");
  Paste(state, text);
}
BENCHMARK(PasteOneLongLine)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PasteSpreadLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
  return BenchSupport::WindowMain(argc, argv, [&] { return BenchSupport::RunBenchmarks(argc, argv); });
}
