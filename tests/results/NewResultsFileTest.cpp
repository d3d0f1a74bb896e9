// A new class file made for a test that carries a no-grades value other than 0 and 1, as
// a test edited by hand may: File > New results, its header accepted, saved with Ctrl+S.
// The file is whole by its layout, the viewer reopens it without a word, a pupil's result
// is recorded into it and so is a row the results server receives for it.
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ClassFiles.h"
#include "PagesSetup.h"
#include "ProgramMenus.h"
#include "RunRoom.h"
#include "ViewerSteps.h"
#include "app/CommandPorts.h"
#include "app/MenuCommands.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "controls/usrKnopka.h"
#include "engine/AddDataM.h"
#include "platform/AppTimer.h"
#include "platform/Cp1251.h"
#include "results/AddRezultatM.h"
#include "results/frmChangeRezultat.h"
#include "results/frmRezultat.h"
#include "server/MainM.h"
#include "server/ResultsExchange.h"
#include "server/ServerState.h"
#include "server/clsSaveRezultat.h"
#include "server/usrWinSock.h"

// A namespace of its own: the names of this file stay out of the others of its batch.
namespace new_results_file_test {

namespace {

QString Row(const QString &surname, const QString &result, const QString &percent, const QString &when) {
  return surname + ResultRows::Cell() + result + ResultRows::Cell() + percent + ResultRows::Cell() + when;
}

// The file read by the program's reader in the open mode, which must find it intact.
ResultsFileContent ReadWhole(const QString &path) {
  ResultsFileContent read;
  ResultsReadReport report;
  EXPECT_EQ(ResultsFile::Read(path, ResultsFile::kModeOpen, read, &report), 0);
  EXPECT_FALSE(report.Damaged);
  const ClassFiles::Decoded d = ClassFiles::DecodeFile(path);
  EXPECT_TRUE(d.fault.isEmpty()) << ClassFiles::Told(d);
  return read;
}

}  // namespace

TEST(NewResultsFile, ATestWithoutGradesOfValue2GivesAFileThatReopensAndTakesAPupilsAndTheServersRows) {
  RunRoom room;
  FixedFolders();
  ProgramMenus::AfterStartUp();
  TheTest().NameTest = QStringLiteral("Дроби");
  TheTest().NameFileTest = room.folder.File(QStringLiteral("Дроби.brv"));
  TheTest().BezOcenok = 2;

  // File > New results: the header filled in and accepted once its dialog shows.
  ASSERT_TRUE(ViewerSteps::NewResultsFileAccepted());
  frmRezultat *w = frmRezultat::Current();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_EQ(Results().RezBezOcenok, 2) << "the new file takes the test's value";

  // Ctrl+S asks the new file's name and writes it.
  const QString path = room.folder.File(QStringLiteral("7а.rez"));
  room.windows.dialogPaths = {path};
  QTest::keyClick(w->windowHandle(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_TRUE(room.windows.messages.isEmpty()) << ViewerSteps::Texts(room.windows.messages).join(u'\n').toStdString();
  w->RequestClose();
  ASSERT_EQ(frmRezultat::Current(), nullptr);
  const ResultsFileContent saved = ReadWhole(path);
  EXPECT_EQ(saved.RezBezOcenok, 1) << "written as the reader takes it";
  EXPECT_EQ(saved.RezFioUchitelya, QStringLiteral("Иванова"));
  EXPECT_TRUE(saved.Rows.isEmpty());

  // The viewer reopens it: the password asked, and not a word more.
  int asked = 0;
  ViewerSteps::TypePasswordWhenAsked(room.windows, QStringLiteral("pw"), &asked);
  room.windows.messages.clear();
  frmRezultat *again = ViewerSteps::OpenResult(room.windows, path);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(room.windows.messages.isEmpty()) << ViewerSteps::Texts(room.windows.messages).join(u'\n').toStdString();
  EXPECT_EQ(Results().RezBezOcenok, 1);
  EXPECT_EQ(Results().RezNameTest, QStringLiteral("Дроби"));
  again->RequestClose();
  ASSERT_EQ(frmRezultat::Current(), nullptr);

  // A pupil's result recorded into it at the end of a run.
  ResultsState &s = Results();
  s.NameFileSaveRez = path;
  s.FIOUchenika = QStringLiteral("Жуков");
  s.OcenkaText = QStringLiteral("8");
  s.ProcentText = QStringLiteral("80");
  s.ProcentUspeha = 80;
  s.VremyaText = QStringLiteral("10:30:00");
  s.ProvTextOtveta.KolVoprosov = 0;
  room.windows.messages.clear();
  ASSERT_TRUE(AddRezultatM::AddRezultat()) << ViewerSteps::Texts(room.windows.messages).join(u'\n').toStdString();
  const QString pupil = Row(QStringLiteral("Жуков"), QStringLiteral("8"), QStringLiteral("80"),
                            AddDataM::AddData() + QStringLiteral(" / 10:30:00"));
  EXPECT_EQ(ReadWhole(path).Rows, QStringList{pupil});

  // A row the results server receives for it, the file beside its "Server" folder.
  ASSERT_TRUE(QDir().mkpath(room.folder.File(QStringLiteral("Server"))));
  server::Srv() = server::ServerState();
  server::Srv().AppPath = room.folder.File(QStringLiteral("Server/"));
  server::MainM::ResetPanels();
  const QString sent =
      Row(QStringLiteral("Абрамов"), QStringLiteral("9"), QStringLiteral("90"), QStringLiteral("14.12.2026 / 10:11:12"));
  EXPECT_EQ(server::ResultsExchange::Handle(Cp1251::Encode(QStringLiteral("SaveRez|7а.rez|") + sent)), QByteArray("OK|"));
  server::Srv() = server::ServerState();
  server::MainM::ResetPanels();
  const ResultsFileContent last = ReadWhole(path);
  EXPECT_EQ(last.Rows, (QStringList{sent, pupil}));
  EXPECT_EQ(last.RezBezOcenok, 1);
  EXPECT_EQ(last.RezParol, QStringLiteral("pw"));
}

}  // namespace new_results_file_test
