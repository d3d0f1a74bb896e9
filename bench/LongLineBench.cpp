// Ten megabytes of question text in the editor, offscreen: one question of a single 10 MB
// line against the same amount spread over 10,000 questions, opened in the main window's
// editor, pasted into the fast-load window and saved by the File menu's Save; and a 10 MB
// answer, a choice and a typed one, opened with its row chosen for editing. Each step runs
// on the window's thread, so its time is also the window's longest stretch without
// answering.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include "EditorWindowBench.h"
#include "ProgramMenus.h"
#include "WindowBench.h"
#include "app/CommandPorts.h"
#include "app/EditorState.h"
#include "app/MenuCommands.h"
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

// Saved through the File menu's Save into the test's own file in a temporary folder; the
// test is marked edited before each run.
void Save(benchmark::State &state, bool oneQuestion) {
  QTemporaryDir dir;
  ProgramMenus::AfterStartUp();  // the menus' captions, without which no item is chosen
  BenchSupport::Editing e(Test(oneQuestion));
  const QString path = dir.filePath(QStringLiteral("Длинный.brv"));
  TheTest().NameFileTest = path;
  for (auto _ : state) {
    Model().TestModified = true;
    Port<MenuCommands>::Get().MyMenuPress(0, 3);
    Settle();
  }
  if (Model().TestModified) state.SkipWithError("not saved");
  state.counters["file_bytes"] = static_cast<double>(QFileInfo(path).size());
}
void SaveOneLongQuestion(benchmark::State &state) { Save(state, true); }
void SaveSpreadQuestions(benchmark::State &state) { Save(state, false); }
BENCHMARK(SaveOneLongQuestion)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SaveSpreadQuestions)->Unit(benchmark::kMillisecond)->Iterations(3);

// A question whose second answer is 10 MB (a choice among three), or whose one answer is
// (typed): opened in the editor, which draws the rows, and the long row clicked for editing.
OpenTest LongAnswerTest(bool typed) {
  OpenTest t;
  t.NameTest = QStringLiteral("Длинный ответ");
  t.ResizeQuestions(1);
  t.KolVoprosov = 1;
  clsTest &q = t.Vopros(1);
  q.Vopros = QStringLiteral("Вопрос");
  if (typed) {
    q.AddOtvety(0, Line(kBytes));
  } else {
    q.AddOtvety(0, QStringLiteral("первый"));
    q.AddOtvety(1, Line(kBytes));
    q.AddOtvety(2, QStringLiteral("третий"));
    q.CountOtvetov = 2;
    q.AddNomeraOtvetov(1, 1);
    q.CountVerOtvetov = 1;
  }
  return t;
}

void OpenLongAnswer(benchmark::State &state, bool typed) {
  BenchSupport::Editing e(LongAnswerTest(typed));
  const int row = typed ? 0 : 1;
  for (auto _ : state) {
    TheTest().NomerVoprosa = 1;
    Port<ModelScreens>::Get().NewTest(2);
    QTest::mouseClick(e.editor.AnswerRows(), Qt::LeftButton, {}, QPoint(100, 21 * row + 5));
    Settle();
  }
  if (Editor().CurOtvet != row) state.SkipWithError("the row was not chosen");
  state.counters["answer_chars"] = static_cast<double>(TheTest().Vopros(1).OtvetLength(row));
  state.counters["box_chars"] = static_cast<double>(e.editor.AnswerBox()->text().size());
}
void OpenLongChoiceAnswer(benchmark::State &state) { OpenLongAnswer(state, false); }
void OpenLongTypedAnswer(benchmark::State &state) { OpenLongAnswer(state, true); }
BENCHMARK(OpenLongChoiceAnswer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OpenLongTypedAnswer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
  return BenchSupport::WindowMain(argc, argv, [&] { return BenchSupport::RunBenchmarks(argc, argv); });
}
