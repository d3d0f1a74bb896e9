// Pictures of the real program's windows during a pupil's run, for looking at them:
// e2e_screens <folder>. The testing window, the feedback, the key panel, the end page,
// the exam sheet and the network client window, each as a PNG picture.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "Classroom.h"
#include "PupilRun.h"
#include "TestSupport.h"

namespace {
int Fail(const QString &what) {
  std::fprintf(stderr, "e2e_screens: %s\n", qPrintable(what));
  return 1;
}
}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc < 2) return Fail(QStringLiteral("usage: e2e_screens <folder>"));
  const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(out);
  QTemporaryDir home;
  UseTemporaryHome(home.path());
  QApplication app(argc, argv);

  auto grab = [&](Classroom &room, const QString &window, const QString &name) {
    // A moment for the page's pictures to be painted.
    QThread::msleep(800);
    const QString answer = room.Drive(QStringLiteral("grab ") + window + u' ' + out + u'/' + name + QStringLiteral(".png"));
    std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(answer));
  };

  {
    Classroom room;
    if (!PupilRun::PrepareClass(room) || !room.StartBrivel({PupilRun::TestFile(room)}))
      return Fail(QStringLiteral("the program did not start"));
    grab(room, QStringLiteral("frmForma"), QStringLiteral("start"));
    Pupil pupil{room};
    pupil.sight = [&](const QString &sight) { grab(room, QStringLiteral("frmTest"), sight); };
    if (const QString error = pupil.TakeTheTest(); !error.isEmpty()) return Fail(error);
  }
  {
    Classroom room;
    if (!PupilRun::PrepareClass(room) || !room.StartBrivel({PupilRun::TestFile(room)}))
      return Fail(QStringLiteral("the program did not start"));
    if (const QString error = Pupil{room}.Begin(QStringLiteral("pusk1")); !error.isEmpty()) return Fail(error);
    grab(room, QStringLiteral("frmTest"), QStringLiteral("exam-sheet"));
  }
  {
    // The server is not running: the client window waits for it.
    Classroom room;
    if (!PupilRun::PrepareClass(room) || !room.StartServer()) return Fail(QStringLiteral("the server did not start"));
    room.StopServer();
    if (!room.StartBrivel({PupilRun::TestFile(room)}, true)) return Fail(QStringLiteral("the program did not start"));
    Pupil pupil{room};
    if (const QString error = pupil.TakeTheTest(); !error.isEmpty()) return Fail(error);
    if (!room.WaitState(QStringLiteral("windows"), [](const QString &w) { return w.contains(QStringLiteral("frmClient")); }))
      return Fail(QStringLiteral("no client window"));
    QThread::sleep(3);
    grab(room, QStringLiteral("frmClient"), QStringLiteral("client"));
    if (!room.WaitModal(QStringLiteral("frmMsgBox"))) return Fail(QStringLiteral("no message"));
    grab(room, QStringLiteral("frmMsgBox"), QStringLiteral("client-message"));
  }
  std::fprintf(stderr, "pictures in %s\n", qPrintable(out));
  return 0;
}
