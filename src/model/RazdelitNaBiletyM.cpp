// Splits the open test into ticket files: n complete test files, each holding one
// consecutive share of the questions, named after the test with the ticket number.
#include "model/RazdelitNaBiletyM.h"

#include "app/ModalWindows.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "model/PoiskTochkiM.h"
#include "model/SaveTestM.h"

namespace RazdelitNaBiletyM {

QString TicketPath(const QString &path, int k, int n) {
  const int dot = PoiskTochkiM::PoiskTochki(path);
  const QString base = dot > 0 ? path.left(dot - 1) : path;
  const qsizetype width = QString::number(n).size();
  return base + u'_' + QString::number(k).rightJustified(width, u'0') + QStringLiteral(".brv");
}

void RazdelitNaBilety() {
  OpenTest &t = TheTest();
  // A collection holds member names, not questions: its tickets could not be read.
  if (t.TypTesta == TestType::Collection) return;
  ShellState &shell = Shell();
  shell.FormMode = InputDialogMode::TicketCount;
  Port<ModalWindows>::Get().InputDialog();
  const int n = shell.FormMode;
  if (n == InputDialogMode::TicketCount || n <= 0 || t.KolVoprosov % n != 0) return;

  QString path = t.NameFileTest;
  if (path.isEmpty()) {
    QString filter = QStringLiteral("Tests (*.brv)");
    filter += QChar(0);
    filter += QStringLiteral("*.brv");
    path = Port<ModalWindows>::Get().OpenSaveDialog(1, QString(), filter);
    if (path.isEmpty()) return;
  }

  ModelScreens &ui = Port<ModelScreens>::Get();
  ui.SetWaitCursor(true);
  const int m = t.KolVoprosov / n;
  const QString label = shell.NmJazik != 0 ? QStringLiteral("Ticket №") : QStringLiteral("Билет №");
  for (int k = 1; k <= n; ++k) {
    OpenTest ticket;
    ticket.Voprosy.reserve(static_cast<size_t>(m) + 1);
    ticket.Voprosy.emplace_back();
    for (int q = (k - 1) * m + 1; q <= k * m; ++q)
      ticket.Voprosy.push_back(static_cast<size_t>(q) < t.Voprosy.size() ? t.Voprosy[static_cast<size_t>(q)] : clsTest());
    std::vector<clsTest> questions = std::move(ticket.Voprosy);
    ticket = t.WithoutQuestions();
    ticket.Voprosy = std::move(questions);
    ticket.NameTest = t.NameTest + QStringLiteral(": ") + label + QString::number(k);
    ticket.KolVoprosov = m;
    ticket.KWpr = m;
    SaveTestM::WriteTestFile(TicketPath(path, k, n), SaveTestM::TestFileContent(ticket, true));
  }
  ui.SetWaitCursor(false);
}

}  // namespace RazdelitNaBiletyM
