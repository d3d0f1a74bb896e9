// Appends the questions of another training test file to the open test, after the
// teacher has given that file's edit password.
#include "model/AddTestM.h"

#include "app/EngineState.h"
#include "app/ModalWindows.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "model/TestFileReader.h"
#include "platform/Cp1251.h"
#include "platform/FileError.h"

namespace {
// Reads the file up to its questions and appends them; returns the code.
int Append(const QString &path) {
  TestFileReader r;
  if (int code = r.Open(path)) return code;
  Port<ModalWindows>::Get().CloseFileBrowser();
  Port<ModelScreens>::Get().Yield();

  r.Skip(4);
  int m = 0;
  r.Number(m);
  r.Skip(1);
  int typ = 0;
  r.Number(typ);
  if (typ != 0) return -2;
  r.Skip(1);
  r.ReadKey();
  QByteArray passwords;
  r.ScrambledBytes(&passwords);
  int n = 0;
  r.Number(n);
  const QString editPassword = Cp1251::Decode(passwords.left(std::max<qsizetype>(passwords.size() - std::max(n, 0), 0)));

  // The dialog compares with RezParol; the open results file keeps its own password.
  QString &rezParol = Results().RezParol;
  const QString kept = rezParol;
  rezParol = editPassword;
  Shell().FormMode = InputDialogMode::ResultsPassword;
  Port<ModalWindows>::Get().InputDialog();
  rezParol = kept;
  if (Shell().FormMode == InputDialogMode::ResultsPassword) return -3;

  r.Skip(1);
  OpenTest &t = TheTest();
  const int first = t.KolVoprosov + 1;
  m = Bounded(m, 0, TestFileLimits::kMaxQuestions - t.KolVoprosov);
  t.KolVoprosov += m;
  t.ResizeQuestions(t.KolVoprosov);
  for (int q = first; q <= t.KolVoprosov; ++q) {
    clsTest record;
    r.Question(record, true);
    t.Voprosy[static_cast<size_t>(q)] = std::move(record);
  }

  std::vector<int> &list = Engine().SpisokVoprosov;
  list.resize(static_cast<size_t>(t.KolVoprosov) + 1, 0);
  for (int q = first; q <= t.KolVoprosov; ++q) list[static_cast<size_t>(q)] = q;
  const bool ticketsDropped = t.KWpr < 0;
  if (ticketsDropped) t.KWpr = 0;
  Model().TestModified = true;
  Port<ModelScreens>::Get().QuestionsAppended(first, ticketsDropped);
  return 0;
}
}  // namespace

namespace AddTestM {

int AddTest(const QString &path) {
  const int code = Append(path);
  if (code > 0) ShowMsgBoxM::ShowMsgBox(FileError::ReadKey(code), path);
  else if (code == -1) ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileNoProgram"), path);
  else if (code == -2) ShowMsgBoxM::ShowMsgBox(QStringLiteral("TypTestovNeSovpadaet"), QString());
  return code;
}

}  // namespace AddTestM
