// The second phase of the start-up: skin check, the results server's address in network
// mode, the settings and default grade comments, the command line's test or the home
// page, and the menus made ready.
#include "model/MainM.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "app/EngineState.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "app/StartupSteps.h"
#include "model/OpenTestM.h"
#include "model/SaveOptM.h"
#include "model/SettingsKeys.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"

namespace {
QString WithSeparator(QString folder) {
  const QString &sep = Shell().PathSep;
  if (!folder.isEmpty() && !folder.endsWith(sep)) folder += sep;
  return folder;
}

// The first line of the server's address file, empty when it cannot be read.
QString ReadServerAddress() {
  const ShellState &s = Shell();
  QByteArray content;
  if (TextFile::Read(s.AppPath + QStringLiteral("Server") + s.PathSep + QStringLiteral("IP_adres.ini"), &content,
                     qint64{64} * 1024) != 0)
    return QString();
  const QList<QByteArray> lines = TextFile::Lines(content);
  return lines.isEmpty() ? QString() : Cp1251::Decode(lines.first());
}

void ResetGlobals() {
  ModelState &m = Model();
  Port<StartupSteps>::Get().ResetWindowState();
  Results().NevernyeOtvety = {0};
  m.KolFound = -1;
  Engine().TekStranica = -1;
  m.KolKommentDefault = -1;
  m.KommentOcenokDefault = QStringList{QString()};
  m.Test.KolKomment = -1;
  m.Test.KommentOcenok = QStringList{QString()};
}
}  // namespace

namespace MainM {

QString TestPathFromCommandLine(const QString &commandLine) {
  QString text = commandLine;
  if (text.startsWith(u'"')) text.remove(0, 1);
  if (text.endsWith(u'"')) text.chop(1);
  if (text.isEmpty()) return QString();
  const qsizetype p = text.lastIndexOf(Shell().PathSep);
  if (p >= 5 && text.mid(p - 5, 5).compare(QLatin1String("style"), Qt::CaseInsensitive) == 0) return QString();
  return text;
}

void Main() {
  ShellState &shell = Shell();
  ModelState &m = Model();

  Port<StartupSteps>::Get().ProverkaKnopok();

  if (shell.NetworkRun == 1) {
    shell.ServerIP = ReadServerAddress();
    if (shell.ServerIP.isEmpty()) {
      MsgBox::Show(QStringLiteral("Откройте файл «") + shell.AppPath + QStringLiteral("Server/Server» на сервере.\r\n\r\n") +
                       QStringLiteral("Open the file «") + shell.AppPath + QStringLiteral("Server/Server» on the server."),
                   1);
      Port<StartupSteps>::Get().EndProgram();
      return;
    }
  }

  m.DesktopPath = WithSeparator(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
  m.MyDocumentsPath = WithSeparator(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

  ResetGlobals();
  SaveOptM::ReadKommentIni();

  SettingsKeys::ReadStep(6);
  SettingsKeys::ReadGradeThresholds();
  SettingsKeys::ReadStep(7);
  Port<ModelScreens>::Get().Yield();

  if (SettingsKeys::Read(*SettingsKeys::Find(QStringLiteral("NameFileTest")))) shell.MenuBar[0].Enabled[12] = true;

  Port<StartupSteps>::Get().ShowMainView();
  Port<ModelScreens>::Get().Yield();

  const QString path = TestPathFromCommandLine(Port<StartupSteps>::Get().CommandLine());
  if (path.isEmpty() || OpenTestM::OpenTest(QFileInfo(path).absoluteFilePath()) != 0) Port<ModelScreens>::Get().ShowHomePage();

  Port<StartupSteps>::Get().HideStartNote();

  SettingsKeys::ReadStep(13);
  const int size = Engine().FontSize;
  shell.MenuBar[3].Icon[static_cast<size_t>(size) + 7] = 1;
  shell.MenuBar[9].Icon[static_cast<size_t>(size)] = 1;

  for (int menu = 1; menu <= 8; ++menu) {
    MenuRecord &record = shell.MenuBar[static_cast<size_t>(menu)];
    for (int item = 0; item <= record.LastIndex && item < MenuRecord::kItems; ++item)
      record.Enabled[static_cast<size_t>(item)] = true;
  }
}

}  // namespace MainM
