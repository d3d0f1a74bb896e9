// Editing all 10,000 questions of a test as text, offscreen: the fast-load window opened
// on the whole test, Accept and the questions loaded, beside the same text set into a bare
// text box of the same font and imported.
#include <QApplication>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

#include "EditorWindowBench.h"
#include "WindowBench.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/usrKnopka.h"
#include "editor/CopyVoprosM.h"
#include "editor/frmLoadVopros.h"
#include "model/FastLoadImport.h"
#include "platform/Canvas.h"

namespace {

constexpr int kQuestions = 10000;

OpenTest BigTest() {
  OpenTest t;
  t.NameTest = QStringLiteral("Большой");
  t.ResizeQuestions(kQuestions);
  t.KolVoprosov = kQuestions;
  for (int n = 1; n <= kQuestions; ++n) {
    clsTest &q = t.Vopros(n);
    q.Vopros = QStringLiteral("Вопрос номер %1<br>вторая строка").arg(n);
    q.PerestanovkaOtvetov = n % 3;
    q.CountOtvetov = 3;
    for (int i = 0; i < 4; ++i) q.AddOtvety(i, QStringLiteral("ответ %1 к вопросу %2").arg(i).arg(n));
    if (q.PerestanovkaOtvetov == 0) q.AddNomeraOtvetov(1, 1);
    if (n % 5 == 0) q.Help = QStringLiteral("подсказка %1").arg(n);
  }
  return t;
}

// The main window in editor state over the big test.
struct Editing : BenchSupport::Editing {
  Editing() : BenchSupport::Editing(BigTest()) {}
};

void Settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window opened on the whole test, Accept, the questions loaded.
void EditAll() {
  Shell().FormMode = 1;
  Port<EditorCommands>::Get().FastLoadWindow();
  QApplication::processEvents();
  Q_EMIT frmLoadVopros::Current()->kOK()->Click();
  Settle();
}

void EditAllQuestions(benchmark::State &state) {
  Editing e;
  // The first window of the run loads its fonts, as the bare box below does before it is timed.
  EditAll();
  for (auto _ : state) EditAll();
  if (TheTest().KolVoprosov != kQuestions) state.SkipWithError("the test lost questions");
}
BENCHMARK(EditAllQuestions)->Unit(benchmark::kMillisecond);

void BareBoxImport(benchmark::State &state) {
  Editing e;
  const QString text = CopyVoprosM::AllQuestionsText();
  QWidget window;
  window.resize(687, 516);
  // The window's box as it is, with nothing of the window around it.
  auto *box = new QPlainTextEdit(&window);
  box->setGeometry(8, 136, 669, 332);
  box->setFont(SkinFont::Serif(19, true));
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  window.show();
  for (auto _ : state) {
    box->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QApplication::processEvents();
    FastLoadImport::Import(box->toPlainText() + QStringLiteral("\r\n"), 1, FastLoadImport::Grammar{});
    FastLoadImport::Finish(true);
    QApplication::processEvents();
  }
}
BENCHMARK(BareBoxImport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  return BenchSupport::WindowMain(argc, argv, [&] { return BenchSupport::RunBenchmarks(argc, argv); });
}
