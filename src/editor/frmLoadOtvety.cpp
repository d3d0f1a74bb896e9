// The fast-load window for single answers: one answer a line, each made the only answer
// of the next question from the chosen one on.
#include "editor/frmLoadOtvety.h"

#include <QLabel>
#include <QPointer>
#include <QRegularExpression>

#include "app/EditorWindow.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"
#include "controls/usrKnopka.h"
#include "model/NoProbelM.h"

// Turns a pasted list into answers, one line per question. Open fills a new window through Load
// before handing it to the base class; on accept, kOK_Click passes the typed text and the start
// number to LoadAnswers, which writes straight into the open test. The editor is reloaded
// afterwards.
frmLoadOtvety *frmLoadOtvety::Current() { return qobject_cast<frmLoadOtvety *>(FastLoadWindow::Current()); }

void frmLoadOtvety::Open() {
  if (FastLoadWindow *open = FastLoadWindow::Current()) {
    open->raise();
    open->activateWindow();
    return;
  }
  auto *w = new frmLoadOtvety();
  w->Load();
  FastLoadWindow::Open(w);
}

frmLoadOtvety::frmLoadOtvety(QWidget *owner) : FastLoadWindow(owner, QStringLiteral("frmLoadOtvety"), 5, 477, 96, 436) {}

void frmLoadOtvety::Load() {
  LoadCommon(13, TheTest().NomerVoprosa);
  Label1()->setText(Shell().NmJazik == 1 ? QStringLiteral("Enter one answer to the question:")
                                         : QStringLiteral("Введите по одному ответу на вопрос:"));
  Label1()->adjustSize();
}

int frmLoadOtvety::LoadAnswers(const QString &text, int start) {
  OpenTest &t = TheTest();
  // q counts the questions already passed, so ++q names the next to fill. With start 3 and the
  // lines "A", "", "B", question 3 gets "A" and question 4 gets "B": a blank line uses up no
  // question.
  int q = std::max(0, start - 1);
  int changed = 0;
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  for (const QString &raw : text.split(lineEnd)) {
    if (q >= t.KolVoprosov) break;
    const QString line = NoProbelM::NoProbel(raw);
    if (line.isEmpty()) continue;
    clsTest &v = t.Vopros(++q);
    v.ClearOtvety();
    v.AddOtvety(0, line);
    RecountAsRead(v, t.TypTesta);
    ++changed;
  }
  if (changed > 0) Model().TestModified = true;
  return changed;
}

void frmLoadOtvety::kOK_Click() {
  kOK()->SetEnabled(false);
  LoadAnswers(Text() + QStringLiteral("\r\n"), StartNumber());
  // Must follow LoadAnswers, or the editor would still show the old answers.
  Port<EditorWindow>::Get().LoadQuestionIntoEditor();
  RequestClose();
}
