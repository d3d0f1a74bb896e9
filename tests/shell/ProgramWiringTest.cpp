// The program's wiring with its windows created as the program creates them: every port
// that lower floors call is served by the program's own implementation, none by a
// stand-in; and what the test commands ask of the main window through them.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <gtest/gtest.h>

#include "RecordingWindows.h"
#include "app/CommandPorts.h"
#include "app/EditorWindow.h"
#include "app/LanguageWindows.h"
#include "app/LinkTargets.h"
#include "app/MenuCommands.h"
#include "app/ModalWindows.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/ResultsViewer.h"
#include "app/RunNeighbours.h"
#include "app/ShellState.h"
#include "app/StartupSteps.h"
#include "app/VvodSteps.h"
#include "controls/SurfaceWidget.h"
#include "editor/frmFormaEditor.h"
#include "engine/RunResults.h"
#include "engine/ShowSelBiletWprM.h"
#include "engine/TestingWindow.h"
#include "engine/frmTest.h"
#include "params/frmEditRez.h"
#include "params/frmParam.h"
#include "results/ResultsClient.h"
#include "results/frmClient.h"
#include "results/frmRezultat.h"
#include "shell/FileBrowserSteps.h"
#include "shell/MainWindowSteps.h"
#include "shell/ShellWindows.h"
#include "shell/frmForma.h"

namespace {

template <class Interface>
void Note(QStringList &standIns, const char *name) {
  if (Port<Interface>::ServedByStandIn()) standIns << QLatin1String(name);
}

// The ports of the main program whose calls a stand-in takes.
QStringList ServedByStandIns() {
  QStringList s;
  Note<LinkTargets>(s, "LinkTargets");
  Note<ModelScreens>(s, "ModelScreens");
  Note<StartupSteps>(s, "StartupSteps");
  Note<VvodSteps>(s, "VvodSteps");
  Note<RunResults>(s, "RunResults");
  Note<FileBrowserSteps>(s, "FileBrowserSteps");
  Note<ModalWindows>(s, "ModalWindows");
  Note<LanguageWindows>(s, "LanguageWindows");
  Note<EditorWindow>(s, "EditorWindow");
  Note<EditorSelectors>(s, "EditorSelectors");
  Note<RunNeighbours>(s, "RunNeighbours");
  Note<MenuCommands>(s, "MenuCommands");
  Note<ResultsViewer>(s, "ResultsViewer");
  Note<ClientView>(s, "ClientView");
  Note<EditorCommands>(s, "EditorCommands");
  Note<ParamsWindows>(s, "ParamsWindows");
  Note<ViewerWindows>(s, "ViewerWindows");
  Note<ShellDialogs>(s, "ShellDialogs");
  return s;
}

}  // namespace

TEST(ProgramWiring, WithItsWindowsOpenEveryPortIsServedByTheProgram) {
  // Before any window: the window parts are stand-ins, the program's modules are not.
  const QStringList before = ServedByStandIns();
  for (const char *windowPart : {"LinkTargets", "ModelScreens", "StartupSteps", "ModalWindows", "LanguageWindows", "EditorWindow",
                                 "EditorSelectors", "RunNeighbours", "ResultsViewer"})
    EXPECT_TRUE(before.contains(QLatin1String(windowPart))) << windowPart;
  for (const char *module : {"RunResults", "VvodSteps", "FileBrowserSteps", "MenuCommands", "EditorCommands", "ParamsWindows",
                             "ViewerWindows", "ShellDialogs"})
    EXPECT_FALSE(before.contains(QLatin1String(module))) << module;

  // As main() creates them. The windows' messages go to a recorder; the program's own
  // presenter of the modal windows is installed for the check, as main() installs it.
  RecordingWindows messages;
  frmForma form;
  MainWindowSteps steps(form);
  frmTest::Install();
  frmClient::Install();
  ASSERT_TRUE(form.Load());
  ShellWindows windows;
  {
    ScopedPort<ModalWindows> presenter(&windows);
    EXPECT_EQ(ServedByStandIns(), QStringList{QStringLiteral("ResultsViewer")}) << "the viewer is not open yet";
  }

  OpenTest &t = TheTest();
  t.TypTesta = TestType::PsychologicalPoints;
  t.KolRezultatov = 1;
  t.Rezultaty = {{}, {QStringLiteral("Итог"), 10}};
  TestingWindow::Open();
  Shell().FormMode = -1;
  frmRezultat::Open(QString());
  ASSERT_NE(frmRezultat::Current(), nullptr);
  Shell().FormMode = 1;
  frmParam params;
  params.show();
  Shell().FormMode = 1;
  frmEditRez::Open();
  ASSERT_NE(frmEditRez::Current(), nullptr);
  QApplication::processEvents();
  {
    ScopedPort<ModalWindows> presenter(&windows);
    EXPECT_EQ(ServedByStandIns(), QStringList());
  }

  frmEditRez::Current()->RequestClose();
  if (frmRezultat *viewer = frmRezultat::Current()) viewer->close();
  if (TestingWindow *run = TestingWindow::Current()) run->Unload();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

int DarkPixels(const QImage &image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 80) ++n;
  return n;
}

QStringList Items(const QComboBox *list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

QStringList Numbers(int from, int to) {
  QStringList numbers;
  for (int n = from; n <= to; ++n) numbers << QString::number(n);
  return numbers;
}

}  // namespace

TEST(ProgramWiring, TheMainWindowShowsWhatTheTestCommandsAskOfIt) {
  RecordingWindows windows;
  frmForma form;
  MainWindowSteps steps(form);
  ASSERT_TRUE(form.Load());
  frmFormaEditor &editor = *form.Editor();
  ModelScreens &screens = Port<ModelScreens>::Get();

  // The time limit and the learning badge of an opened test, gone with the editor state.
  screens.ShowTestOpened(QStringLiteral("01:00:00"), false);
  EXPECT_FALSE(editor.TimerPicture()->isHidden());
  EXPECT_GT(DarkPixels(editor.TimerPicture()->Image()), 40) << "the time printed in black";
  EXPECT_TRUE(editor.LearningPicture()->isHidden());
  EXPECT_EQ(editor.TimerPicture()->parentWidget(), &form) << "on the main window, outside the editor";
  screens.ShowTestOpened(QString(), true);
  EXPECT_TRUE(editor.TimerPicture()->isHidden());
  EXPECT_FALSE(editor.LearningPicture()->isHidden());
  screens.LeaveEditor();
  EXPECT_TRUE(editor.LearningPicture()->isHidden());

  // The editor's layout of a test with a limit, then a limit confirmed in the parameters.
  OpenTest &t = TheTest();
  t = OpenTest();
  t.KolVoprosov = 5;
  t.ResizeQuestions(5);
  t.NomerVoprosa = 1;
  t.Minuty = 30;
  screens.NewTest(1);
  EXPECT_FALSE(editor.TimerPicture()->isHidden());
  const QImage halfHour = editor.TimerPicture()->Image();
  Port<EditorWindow>::Get().DrawTimerText(QStringLiteral("02:00:00"));
  EXPECT_NE(editor.TimerPicture()->Image(), halfHour) << "redrawn";

  // Questions appended: the selector and Next reach them.
  EXPECT_EQ(Items(editor.QuestionList()), Numbers(1, 5));
  t.KolVoprosov = 12;
  t.ResizeQuestions(12);
  screens.QuestionsAppended(6, false);
  EXPECT_EQ(Items(editor.QuestionList()), Numbers(1, 12));
  EXPECT_TRUE(editor.NavButton(1)->isEnabled());
  editor.SelectInList(EditorSelectors::Question, 11);
  EXPECT_EQ(t.NomerVoprosa, 12);

  // A ticket split dropped by the appending: both selectors filled again without tickets.
  t.KWpr = -2;
  t.KolVoprosov = 6;
  t.ResizeQuestions(6);
  screens.ShowSelBiletWpr();
  EXPECT_EQ(Items(editor.QuestionList()), Numbers(1, 3));
  t.KWpr = 0;
  t.KolVoprosov = 9;
  t.ResizeQuestions(9);
  screens.QuestionsAppended(7, true);
  EXPECT_EQ(Items(editor.QuestionList()), Numbers(1, 9));
  EXPECT_TRUE(editor.TicketList()->isHidden());

  // The points box for the question shown: shown with its points, typed points kept.
  t.NomerVoprosa = 2;
  t.TipOcenok = 2;
  t.Vopros(2).Bally = 4;
  Port<EditorWindow>::Get().ShowPointsBox(true, 4);
  EXPECT_FALSE(editor.PointsList()->isHidden());
  EXPECT_EQ(editor.PointsList()->currentText(), QStringLiteral("4"));
  EXPECT_EQ(t.Vopros(2).Bally, 4) << "showing it changes nothing";
  editor.PointsList()->setEditText(QStringLiteral("9"));
  EXPECT_EQ(t.Vopros(2).Bally, 9);
  Port<EditorWindow>::Get().ShowPointsBox(false, 0);
  EXPECT_TRUE(editor.PointsList()->isHidden());
  editor.PointsList()->setEditText(QStringLiteral("3"));
  EXPECT_EQ(t.Vopros(2).Bally, 9) << "a hidden box stores nothing";

  // The run's question-list button of the main window.
  Port<RunNeighbours>::Get().SetMainListButtonVisible(true);
  EXPECT_FALSE(editor.QuestionChooser()->isHidden());
  Port<RunNeighbours>::Get().SetMainListButtonVisible(false);
  EXPECT_TRUE(editor.QuestionChooser()->isHidden());
}
