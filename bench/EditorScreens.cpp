// Pictures of the real program as the test editor on a virtual screen, for looking at
// them: editor_screens <folder>, run under Xvfb. A training test with a row being edited,
// a points test, a letters test, a test split into tickets and the preview of a question.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "ClassTests.h"
#include "Classroom.h"
#include "PupilRun.h"
#include "TestSupport.h"

namespace {
int Fail(const QString &what) {
  std::fprintf(stderr, "editor_screens: %s\n", qPrintable(what));
  return 1;
}

// The mixed test turned into one graded by points: each answer gets a number one above its index,
// so answer 0 gets 1 and answer 2 gets 3.
OpenTest Points() {
  OpenTest t = ClassTests::Mixed();
  t.TypTesta = TestType::PsychologicalPoints;
  t.TipOcenok = GradeType::Digits;
  for (int n = 1; n <= t.KolVoprosov; ++n) {
    clsTest &q = t.Vopros(n);
    q.PerestanovkaOtvetov = 0;
    // Runs up to and including CountOtvetov, which is the index of the last answer.
    for (int i = 0; i <= q.CountOtvetov; ++i) q.AddNomeraOtvetov(i, i + 1);
  }
  return t;
}

// Starts from the points test, so the answers already have their numbers, and then changes the
// type and adds four outcomes.
OpenTest Letters() {
  OpenTest t = Points();
  t.TypTesta = TestType::PsychologicalLetters;
  t.KolRezultatov = 4;
  // Outcomes are numbered from 1; element 0 is unused, hence five places for four.
  t.Rezultaty.resize(5);
  for (int r = 1; r <= 4; ++r) t.Rezultaty[static_cast<size_t>(r)].Text = QStringLiteral("Итог %1").arg(r);
  // Each question offers one answer per outcome.
  for (int n = 1; n <= t.KolVoprosov; ++n) {
    clsTest &q = t.Vopros(n);
    // Fills up from the first free index, so it must run before the count is set: a question whose
    // last index is 1 gets "вариант 3" and "вариант 4".
    for (int i = q.CountOtvetov + 1; i < 4; ++i) q.AddOtvety(i, QStringLiteral("вариант %1").arg(i + 1));
    q.CountOtvetov = 3;
  }
  return t;
}

OpenTest Tickets() {
  OpenTest t = ClassTests::Mixed();
  t.KolVoprosov = 30;
  // Must come before the loop, which reaches questions up to number 30.
  t.ResizeQuestions(30);
  for (int n = 1; n <= 30; ++n) {
    clsTest &q = t.Vopros(n);
    // Questions taken over from the mixed test still have their answers and help, which would
    // otherwise show beside the new ones.
    q.ClearOtvety();
    q.Help.clear();
    // Both places take the same number: question 5 asks for 5 + 5 and offers 10, the right answer,
    // and 11.
    q.Vopros = QStringLiteral("Сколько будет %1 + %1?").arg(n);
    q.CountOtvetov = 1;
    q.AddOtvety(0, QString::number(2 * n));
    q.AddOtvety(1, QString::number(2 * n + 1));
    q.AddNomeraOtvetov(0, 1);
    q.CountVerOtvetov = 1;
  }
  t.KWpr = -3;
  return t;
}
}  // namespace

int main(int argc, char *argv[]) {
  if (argc < 2) return Fail(QStringLiteral("usage: editor_screens <folder>"));
  const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(out);
  QTemporaryDir home;
  UseTemporaryHome(home.path());
  // For this driver only; each started program is given xcb below and so draws on the virtual
  // screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  // Each shot names a function that builds its test, called only at its turn, and the commands to
  // send once the editor is open.
  const struct {
    const char *name;
    OpenTest (*test)();
    QStringList steps;
  } shots[] = {
      {"editor-tickets", Tickets, {}},
      {"editor-letters", Letters, {QStringLiteral("at picHelp 5 5")}},
      {"editor-training", ClassTests::Mixed, {QStringLiteral("at picOtvety 100 26")}},
      {"editor-points", Points, {}},
      {"editor-preview", ClassTests::Mixed, {QStringLiteral("key F8")}},
  };
  for (const auto &s : shots) {
    // A new one for each shot, so no picture depends on what the previous one left behind.
    Classroom room;
    room.SetEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    OpenTest t = s.test();
    // Must be the same word that is typed into the password dialog below.
    t.Parol = QStringLiteral("правка");
    const QString path = room.File(QStringLiteral("Тест.brv"));
    if (ClassTests::Save(t, path) != 0) return Fail(QStringLiteral("the test was not written"));
    if (!room.StartBrivel({path})) return Fail(QStringLiteral("the program did not start: ") + room.MainPage().right(700));
    if (!PupilRun::Choose(room, QStringLiteral("Файл"), QStringLiteral("Изменить")))
      return Fail(QStringLiteral("no File > Change"));
    // Keys sent before the dialog is up would go to another window.
    if (!room.WaitModal(QStringLiteral("frmVvod"))) return Fail(QStringLiteral("no password dialog"));
    room.Drive(QStringLiteral("type правка"));
    room.Drive(QStringLiteral("key Return"));
    // Focus in this field is the sign that the password was accepted and the editor is open; the
    // steps of the shot rely on it.
    if (!room.WaitState(QStringLiteral("focus"), [](const QString &f) { return f == u"Txt0"; }))
      return Fail(QStringLiteral("no editor"));
    for (const QString &step : s.steps) room.Drive(step);
    // A moment for the painting and the preview's page.
    QThread::msleep(1500);
    // The reply is printed beside the picture's name, and the loop goes on to the next shot
    // whatever it says.
    const QString answer =
        room.Drive(QStringLiteral("grab frmForma ") + out + u'/' + QLatin1String(s.name) + QStringLiteral(".png"));
    std::fprintf(stderr, "%s: %s\n", s.name, qPrintable(answer));
  }
  std::fprintf(stderr, "pictures in %s\n", qPrintable(out));
  return 0;
}
