// The teacher's steps in the real results viewer: File > Open result through the file
// browser, the results password typed into the real input dialog, and the copies of
// damaged originals that a save keeps beside a file.
#include "ViewerSteps.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "ProgramMenus.h"
#include "app/CommandPorts.h"
#include "app/LanguageTexts.h"
#include "app/MenuCommands.h"
#include "app/ModalWindows.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "controls/usrKnopka.h"
#include "editor/frmVvod.h"
#include "platform/AppTimer.h"
#include "results/frmChangeRezultat.h"
#include "results/frmRezultat.h"
#include "shell/MyMenuPressM.h"
#include "shell/ShellWindows.h"

namespace ViewerSteps {

frmRezultat *OpenResult(RecordingWindows &windows, const QString &path) {
  windows.onFileBrowser = [path] {
    Results().NameFileRez = path;
    Shell().FormMode = 0;
  };
  MyMenuPressM::MyMenuPress(0, 7);
  return frmRezultat::Current();
}

bool NewResultsFileAccepted() {
  // The header dialog is modal: it is filled in and accepted once it shows, or closed when
  // its button does not accept it.
  bool accepted = false;
  QTimer filler;
  filler.setInterval(10);
  QObject::connect(&filler, &QTimer::timeout, [&] {
    frmChangeRezultat *d = frmChangeRezultat::Current();
    if (!d || !d->isVisible()) return;
    filler.stop();
    d->Field(0)->setText(QStringLiteral("Школа №1"));
    d->Field(1)->setText(QStringLiteral("7"));
    d->Field(2)->setText(QStringLiteral("Иванова"));
    d->Field(4)->setText(QStringLiteral("pw"));
    QTest::mouseClick(d->kOK(), Qt::LeftButton);
    accepted = AppTimer::FireByName(QStringLiteral("tmrKnopka"));
    if (frmChangeRezultat::Current() == d) d->RequestClose();
  });
  filler.start();
  Port<MenuCommands>::Get().MyMenuPress(0, 6);
  return accepted;
}

void TypePasswordWhenAsked(RecordingWindows &windows, const QString &password, int *asked) {
  windows.onInputDialog = [password, asked] {
    if (Shell().FormMode == InputDialogMode::ResultsPassword) ++*asked;
    QTimer::singleShot(0, [password] {
      frmVvod *dialog = frmVvod::Current();
      if (!dialog) return;
      // Key by key, Cyrillic letters too.
      for (const QChar c : password)
        QTest::sendKeyEvent(QTest::Click, dialog->TPW(), Qt::Key_unknown, QString(c), Qt::NoModifier);
      dialog->kOK_Click();
      // A password refused leaves the dialog asking again: it is closed, as cancelled.
      if (frmVvod *still = frmVvod::Current()) still->close();
    });
    ShellWindows().InputDialog();
  };
}

QStringList KeptCopies(const QString &path) {
  const QFileInfo info(path);
  return info.dir().entryList({info.fileName() + QStringLiteral(".damaged-*")}, QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList Texts(const QList<RecordingWindows::Message> &messages) {
  QStringList texts;
  for (const RecordingWindows::Message &m : messages) texts << m.text;
  return texts;
}

void ViewerCase::SetUp() {
  LaguageRuM::LaguageRu();
  Shell().AppPath = dir.Path();
  Shell().DialogFolder = dir.Path();
  ProgramMenus::AfterStartUp();
  path = dir.File(QStringLiteral("7а.rez"));
}

void ViewerCase::TearDown() {
  if (frmRezultat *viewer = frmRezultat::Current()) viewer->RequestClose();
}

}  // namespace ViewerSteps
