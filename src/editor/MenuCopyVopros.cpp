// The Test menu's copy commands: the shown question or the whole test as fast-load text,
// put on the clipboard as plain text.
#include "editor/MenuCopyVopros.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/ModelState.h"
#include "editor/CopyVoprosM.h"

namespace {
void ToClipboard(const QString &text) {
  QClipboard *clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(text + QStringLiteral("\r\n"));
}
}  // namespace

namespace MenuCopyVopros {

void CopyQuestion() { ToClipboard(CopyVoprosM::QuestionToText(TheTest().NomerVoprosa)); }

void CopyAllQuestions() { ToClipboard(CopyVoprosM::AllQuestionsText()); }

}  // namespace MenuCopyVopros
