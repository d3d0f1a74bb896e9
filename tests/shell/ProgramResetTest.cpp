// The reset that runs before each case: whatever a case leaves behind in the program-wide
// state, the settings, the timers and the ports, the next one starts as the program does.
#include <QObject>
#include <gtest/gtest.h>

#include "ProgramReset.h"
#include "TestSupport.h"
#include "app/EditorState.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/Port.h"
#include "common/RandomSequence.h"
#include "platform/AppTimer.h"
#include "platform/SettingsStore.h"
#include "server/ServerState.h"
#include "shell/ProgramPorts.h"
#include "shell/ShellWindows.h"

// Changes values across the program-wide stores, starts a timer and installs two ports, then calls
// ResetProgramState once and checks each area against its starting value. The changes come before
// the call and the checks after it, all in one case, so the result does not depend on the order in
// which cases run.
TEST(ProgramReset, WhatACaseLeavesBehindIsGoneForTheNext) {
  const unsigned startState = RandomSequence::State();
  // A copy, not a reference: the lines below change the live state, and the checks need the values
  // from before.
  const ShellState shellStart = Shell();

  Shell().NmJazik = 1;
  Shell().AppPath = QStringLiteral("/elsewhere/");
  Model().Test.TipOcenok = GradeType::Letters;
  Model().Test.ResizeQuestions(3);
  Model().TipOcenokDefault = GradeType::Points;
  Engine().RegimProgi = ProgramState::Testing;
  Results().lstAlfavit << QStringLiteral("row");
  Editor().FoundHistory << QStringLiteral("word");
  LaguageEnM::LaguageEn();
  PageViews::Of(QStringLiteral("frmRezultat")).LoadHtml(QStringLiteral("<p>old</p>"));
  server::Srv().RezFileCount = 4;
  SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("Jazyk"), QStringLiteral("1"));
  // Moves the generator on, so its state can match the saved one only if the reset puts it back.
  RandomSequence::Next();
  AppTimer::SetManualMode(false);
  QObject owner;
  // The interval is far longer than the case, so the timer should still be waiting when the reset
  // runs. The pointer is read afterwards, so the reset has to stop the timer without deleting it.
  auto *timer = new AppTimer(
      QStringLiteral("leftover"), 60000, false, [] {}, &owner);
  timer->Start();
  ShellWindows windows;
  // Installed directly rather than through ScopedPort, so nothing in this case withdraws it before
  // the checks.
  Port<ModalWindows>::Install(&windows);
  ProgramLinks::BeforeWindow other;
  Port<LinkTargets>::Install(&other);

  ResetProgramState();

  EXPECT_EQ(Shell().NmJazik, shellStart.NmJazik);
  EXPECT_EQ(Shell().AppPath, shellStart.AppPath);
  EXPECT_EQ(Model().Test.TipOcenok, GradeType::Digits);
  EXPECT_TRUE(Model().Test.Voprosy.empty());
  EXPECT_EQ(Model().TipOcenokDefault, GradeType::Digits);
  EXPECT_EQ(Engine().RegimProgi, ProgramState::NoTest);
  EXPECT_TRUE(Results().lstAlfavit.isEmpty());
  EXPECT_TRUE(Editor().FoundHistory.isEmpty());
  EXPECT_TRUE(Txt().NameProgi.isEmpty()) << "the texts are filled by the start-up, not before";
  EXPECT_EQ(PageViews::Of(QStringLiteral("frmRezultat")).Loads(), 0);
  EXPECT_EQ(server::Srv().RezFileCount, 0);
  EXPECT_EQ(
      SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("Jazyk"), QStringLiteral("none")),
      QStringLiteral("none"));
  EXPECT_EQ(RandomSequence::State(), startState);

  EXPECT_TRUE(AppTimer::ManualMode());
  EXPECT_FALSE(timer->IsActive());
  EXPECT_TRUE(AppTimer::Active().isEmpty());

  EXPECT_FALSE(Port<ModalWindows>::IsInstalled()) << "no window of a case outlives it as a port";
  // Both windows and other are still alive here, so a port left pointing to them would be noticed.
  // The cast makes both sides LinkTargets pointers, and the next check wants a ProgramLinks object
  // serving in place of other.
  EXPECT_NE(&Port<LinkTargets>::Get(), static_cast<LinkTargets *>(&other));
  EXPECT_NE(dynamic_cast<ProgramLinks *>(&Port<LinkTargets>::Get()), nullptr);
}
