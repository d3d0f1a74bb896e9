// The editor on a test of 10,000 questions, offscreen: Next to the question shown, deleting
// question 1 and a character typed into a 5,000-character question, each beside the same
// controls filled directly by plain code; each step includes the painting it causes.
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>

#include "EditorWindowBench.h"
#include "WindowBench.h"
#include "app/CommandPorts.h"
#include "app/EditorState.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "controls/SurfaceWidget.h"
#include "engine/DaleeM.h"
#include "model/BR_DobavitM.h"

namespace {

constexpr int kQuestions = 10000;

// A positive length makes question 1 a single run of that many letters; with 0 it has the same
// two-line text as the others.
OpenTest BigTest(int questionLength) {
  OpenTest t;
  t.NameTest = QStringLiteral("Большой");
  t.ResizeQuestions(kQuestions);
  t.KolVoprosov = kQuestions;
  for (int n = 1; n <= kQuestions; ++n) {
    clsTest &q = t.Vopros(n);
    q.Vopros =
        n == 1 && questionLength > 0 ? QString(questionLength, u'ж') : QStringLiteral("Вопрос номер %1<br>вторая строка").arg(n);
    // The last answer index; the loop adds answers 0 to 3.
    q.CountOtvetov = 3;
    for (int i = 0; i < 4; ++i) q.AddOtvety(i, QStringLiteral("ответ %1 к вопросу %2").arg(i).arg(n));
    q.AddNomeraOtvetov(1, 1);
    q.CountVerOtvetov = 1;
  }
  return t;
}

// The editor in editor state over the big test.
struct Editing : BenchSupport::Editing {
  explicit Editing(int questionLength = 0) : BenchSupport::Editing(BigTest(questionLength)) {}
};

// The controls an editor needs, filled by plain code: a text box, the drawn answer rows
// and a list of question numbers.
struct Plain {
  // The controls are children of host, which deletes them when it is destroyed, so the plain
  // pointers need no cleaning up.
  Plain() {
    host.resize(1000, 700);
    box = new QPlainTextEdit(&host);
    box->setGeometry(8, 30, 980, 300);
    list = new QComboBox(&host);
    rows = new SurfaceWidget(&host);
    rows->setGeometry(8, 340, 409, 213);
    help = new SurfaceWidget(&host);
    help->setGeometry(8, 560, 417, 20);
    kinds = new QComboBox(&host);
    kinds->addItems({QStringLiteral("выбор"), QStringLiteral("порядок"), QStringLiteral("пары")});
    marker = QImage(20, 20, QImage::Format_RGB32);
    marker.fill(Qt::red);
    for (int n = 1; n <= kQuestions; ++n) list->addItem(QString::number(n));
    host.show();
  }
  void Fill(const clsTest &q, int n) {
    // The stored text keeps its <br> marks; only a copy gets real line ends for the box.
    box->setPlainText(QString(q.Vopros).replace(QStringLiteral("<br>"), QStringLiteral("\n")));
    Canvas c = rows->Draw();
    c.Clear(0xC0C0FF);
    c.Line(22, 0, 22, 209, 0);
    // Rows are 21 pixels high, 20 for the marker and one for the line: row 2 starts at 42 and its
    // line is at 62. A row without an answer still gets both, so only the text varies between
    // questions.
    for (int i = 0; i < 10; ++i) {
      if (!q.ListOtvety(i).isEmpty())
        c.Print(25, 21 * i, QString::number(i + 1) + QStringLiteral(") ") + q.ListOtvety(i), QFont(), 0);
      c.Line(0, 21 * i + 20, 409, 21 * i + 20, 0);
      c.Copy(marker, QRect(0, 0, 20, 20), QPoint(0, 21 * i));
    }
    Canvas h = help->Draw();
    h.Clear(0xC0C0FF);
    h.Print(0, 0, q.Help, QFont(), 0);
    kinds->setCurrentIndex(q.PerestanovkaOtvetov);
    // The list counts from 0 and questions from 1, so question 1 is entry 0.
    list->setCurrentIndex(n - 1);
  }
  QWidget host;
  QPlainTextEdit *box;
  QComboBox *list;
  SurfaceWidget *rows;
  SurfaceWidget *help;
  QComboBox *kinds;
  QImage marker;
};

void EditorNext(benchmark::State &state) {
  Editing e;
  for (auto _ : state) {
    // Starts again from question 1 before the last question is reached, so that each press has a
    // next question to go to.
    if (TheTest().NomerVoprosa >= kQuestions - 1) TheTest().NomerVoprosa = 1;
    DaleeM::NextPressed();
    // Handles the waiting repaints inside the timed step; without it the painting would fall
    // outside the measurement or pile up.
    QCoreApplication::processEvents();
  }
}
BENCHMARK(EditorNext)->Unit(benchmark::kMicrosecond);

void PlainNext(benchmark::State &state) {
  Plain p;
  const OpenTest t = BigTest(0);
  int n = 1;
  for (auto _ : state) {
    // Turns back at the same place as the editor's benchmark: 2, 3, up to 9,999, then 1.
    n = n >= kQuestions - 1 ? 1 : n + 1;
    p.Fill(t.Voprosy[static_cast<size_t>(n)], n);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(PlainNext)->Unit(benchmark::kMicrosecond);

void EditorDeleteQuestion1(benchmark::State &state) {
  Editing e;
  for (auto _ : state) {
    state.PauseTiming();
    // Each round removes a question, so the test is built anew once fewer than 9,900 are left.
    // This keeps the size close to 10,000 however many rounds are run, and the timer is stopped
    // meanwhile.
    if (TheTest().KolVoprosov < kQuestions - 100) {
      TheTest() = BigTest(0);
      TheTest().NomerVoprosa = 1;
      Port<ModelScreens>::Get().NewTest(2);
    }
    // The last deletion may have left another question current, so question 1 is chosen again
    // before the timer resumes.
    TheTest().NomerVoprosa = 1;
    e.windows.answers = {6};
    state.ResumeTiming();
    Port<EditorCommands>::Get().DeleteQuestion();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(EditorDeleteQuestion1)->Unit(benchmark::kMillisecond);

void PlainDeleteQuestion1(benchmark::State &state) {
  Plain p;
  OpenTest t = BigTest(0);
  for (auto _ : state) {
    state.PauseTiming();
    if (t.Voprosy.size() < kQuestions - 100) t = BigTest(0);
    state.ResumeTiming();
    // Element 0 is unused, so question 1 is the second element; erasing it moves all later
    // questions down by one.
    t.Voprosy.erase(t.Voprosy.begin() + 1);
    p.list->clear();
    // The numbers are filled in again from 1 to the new count, which is one less than the size
    // because of element 0.
    for (int n = 1; n < static_cast<int>(t.Voprosy.size()); ++n) p.list->addItem(QString::number(n));
    p.Fill(t.Voprosy[1], 1);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(PlainDeleteQuestion1)->Unit(benchmark::kMillisecond);

void EditorTypeIntoLongQuestion(benchmark::State &state) {
  Editing e(5000);
  QPlainTextEdit *box = e.editor.QuestionBox();
  // Typing at the end makes the text grow by one letter in each round, from 5,000 upwards.
  box->moveCursor(QTextCursor::End);
  for (auto _ : state) {
    QTest::keyClick(box, Qt::Key_A);
    QCoreApplication::processEvents();
  }
  benchmark::DoNotOptimize(TheTest().Vopros(1).Vopros.size());
}
BENCHMARK(EditorTypeIntoLongQuestion)->Unit(benchmark::kMicrosecond);

void PlainTypeIntoLongQuestion(benchmark::State &state) {
  Plain p;
  QString stored;
  // Each change converts the whole text and not just the new letter, so the cost of a key press
  // grows with the length. Connected before the text is set, so that the first filling is stored
  // too.
  QObject::connect(p.box, &QPlainTextEdit::textChanged, [&] { stored = BR_DobavitM::AddBr(p.box->toPlainText()); });
  p.box->setPlainText(QString(5000, u'ж'));
  p.box->moveCursor(QTextCursor::End);
  for (auto _ : state) {
    QTest::keyClick(p.box, Qt::Key_A);
    QCoreApplication::processEvents();
  }
  benchmark::DoNotOptimize(stored.size());
}
BENCHMARK(PlainTypeIntoLongQuestion)->Unit(benchmark::kMicrosecond);

}  // namespace

// The run is passed on as a callable because the benchmarks create widgets, which may only be made
// once the application object exists.
int main(int argc, char **argv) {
  return BenchSupport::WindowMain(argc, argv, [&] { return BenchSupport::RunBenchmarks(argc, argv); });
}
