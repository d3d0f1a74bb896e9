// The logic of the testing window: its controls' state, its four timers, the countdown,
// the layout of the page and the exam sheet, and closing with the dash row of a pupil
// who must save a result. A window of the interface renders it.
#include "engine/TestingWindow.h"

#include <algorithm>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/PageSkeleton.h"
#include "app/ResultsState.h"
#include "app/RunNeighbours.h"
#include "app/ShellState.h"
#include "app/TimeLimit.h"
#include "engine/DaleeM.h"
#include "engine/EGEOtvetyM.h"
#include "engine/EndTest0m.h"
#include "engine/NazadDalee.h"
#include "engine/NewHodM.h"
#include "engine/NewTimeM.h"
#include "engine/PictureTextM.h"
#include "engine/ProverkaOtvetovM.h"
#include "engine/RunResults.h"
#include "engine/RunTexts.h"
#include "engine/ShowTextM.h"
#include "engine/StartTestM.h"
#include "engine/VyborBiletaHTMLm.h"
#include "engine/VyborVoprosaM.h"
#include "platform/Clock.h"
#include "platform/EventQueue.h"

namespace {
std::unique_ptr<TestingWindow> &Slot() {
  static std::unique_ptr<TestingWindow> window;
  return window;
}

TestingWindowView *g_view = nullptr;

using EventQueue::Yield;

void SetDisplayFont(SmallDisplay &d) { d.Picture.Font = SkinFont::Serif(21, true); }
}  // namespace

TestingWindow::TestingWindow()
    : tmrStart(QStringLiteral("frmTest.tmrStart"), 100, true, [] { StartTestM::StartTest(); }),
      Timer1(QStringLiteral("frmTest.Timer1"), 1000, false, [] { NewTimeM::NewTime(); }),
      TimerIndikator(QStringLiteral("frmTest.TimerIndikator"), 2000, true, [this] { IndicatorTimer(); }),
      TimerChasy(QStringLiteral("frmTest.TimerChasy"), 1000, false, [this] { ShowClock(); }),
      tmrKnopka(QStringLiteral("frmTest.tmrKnopka"), 100, true, [] { VyborVoprosaM::ShowVyborVoprosa(); }) {
  SetDisplayFont(picTimer);
  SetDisplayFont(picIndex);
  SetDisplayFont(picChasy);
  usrVvodOtvet1.MeVisible = [this](bool v) { KeyPanelVisible = v; };
}

TestingWindow::~TestingWindow() = default;

TestingWindow *TestingWindow::Current() { return Slot().get(); }

void TestingWindow::SetView(TestingWindowView *view) { g_view = view; }

TestingWindow &TestingWindow::Open() {
  auto &slot = Slot();
  if (!slot) {
    slot.reset(new TestingWindow());
    slot->Load();
  }
  return *slot;
}

void TestingWindow::Load() {
  EngineState &e = Engine();
  const OpenTest &t = TheTest();
  Shell().ActiveFormName = QStringLiteral("frmTest");
  NomerKnopki = -1;
  Zakrytie = false;
  StranicaDoTesta = e.TekStranica;

  MenuEnabled.fill(false);
  for (int i = 0; i <= 4; ++i) MenuEnabled[static_cast<size_t>(i)] = true;
  MenuEnabled[6] = true;
  MenuEnabled[8] = true;
  PublishMenu();

  if (TimeLimit::IsSet(t.Chasy, t.Minuty)) {
    e.OstalosChasov = t.Chasy;
    e.OstalosMinut = t.Minuty;
    e.OstalosSekund = 0;
    picTimer.Picture.ForeColor = Qt::black;
    PrintTimeLeft(false);
    picTimer.Visible = true;
  }
  ListButtonToolTip = RunTexts::Pick("Выбор вопроса", "Selection question");
  picObuchenieVisible = e.TekRegim == 1;
  if (e.TekRegim != 3 && t.Indikator == 1 && e.EgeRegim == 0) {
    lblIndikator.Caption = t.TipOcenok == GradeType::Points ? QStringLiteral("0") : QStringLiteral("0%");
    lblIndikator.Visible = true;
    lblIndikator.ToolTip = Txt().TxtIndikator;
  }
  usrVvodOtvet1.MeInitialize();
  Layout();
  if (g_view) g_view->Loaded(*this);
  tmrStart.Start();
}

void TestingWindow::PublishMenu() const {
  MenuRecord &record = Shell().MenuBar[9];
  for (size_t i = 0; i < MenuEnabled.size(); ++i) record.Enabled[i] = MenuEnabled[i];
}

void TestingWindow::PrintTimeLeft(bool withSeconds) {
  const EngineState &e = Engine();
  using TimeLimit::TwoDigits;
  const QString text = TwoDigits(e.OstalosChasov) + QLatin1Char(':') + TwoDigits(e.OstalosMinut) + QLatin1Char(':') +
                       (withSeconds ? TwoDigits(e.OstalosSekund) : QStringLiteral("00"));
  picTimer.Text = text;
  PictureTextM::PictureText(picTimer.Picture, text);
}

void TestingWindow::ShowClock() {
  picChasy.Text = Clock::TimeOfDayText();
  PictureTextM::PictureText(picChasy.Picture, picChasy.Text);
}

void TestingWindow::SetInnerSize(int width, int height) {
  width_ = width;
  height_ = height;
  usrVvodOtvet1.HostWidth = width;
  usrVvodOtvet1.HostHeight = height;
  Layout();
}

void TestingWindow::Layout() {
  if (Zakrytie) return;
  const int w = width_, h = height_;
  CloseLeft = w - 26;
  const int half = std::max(h - 87, 0) / 2;
  if (Engine().RegimProgi == ProgramState::Finished) {
    // After the run the sheet is gone: its pages keep the whole area.
    WebPlace = QRect(8, 87, w - 16, h - 95);
  } else if (Engine().EgeRegim == 0) {
    WebPlace = QRect(8, 87, w - 16, h - 92);
  } else {
    WebPlace = QRect(8, 87, w - 16, half);
    EgePlace = QRect(8, half + 95, w - 16, half - 12);
    picText.SetSize(std::max(EgePlace.width() - 21, 0), std::max(picText.Height(), 0));
    VScroll1.Place = QRect(EgePlace.width() - 21, 0, 17, half - 16);
    VScroll1.LargeChange = half - 16;
    VScroll1.SmallChange = 100;
  }
  ChasyLeft = w - 96;
}

void TestingWindow::PlaceEndPage() {
  WebPlace = QRect(8, 87, width_ - 16, height_ - 95);
  if (g_view) g_view->WebPlaced(*this);
}

void TestingWindow::NavMouseDown(int index) {
  if (index < 0 || index > 1 || !NavEnabled[static_cast<size_t>(index)]) return;
  NomerKnopki = index;
  NavPressed[static_cast<size_t>(index)] = true;
}

void TestingWindow::NavMouseUp(int index, int x, int y) {
  if (index < 0 || index > 1) return;
  NavPressed[static_cast<size_t>(index)] = false;
  const bool inside = NomerKnopki == index && x > -1 && x < 42 && y > -1 && y < 29;
  NomerKnopki = -1;
  if (!inside) return;
  if (index == 1) DaleeM::NextPressed();
  else NazadDalee::BackPressed();
}

void TestingWindow::ListButtonMouseDown() {
  if (tmrKnopka.IsActive()) return;
  ListButtonPressed = true;
}

void TestingWindow::ListButtonMouseUp(int x, int y) {
  if (!ListButtonPressed) return;
  ListButtonPressed = false;
  if (x >= 0 && x <= 58 && y >= 0 && y <= 28) tmrKnopka.Start();
}

bool TestingWindow::ListButtonKeyDown(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
  // Presses while the click is on its way change nothing.
  if (tmrKnopka.IsActive()) return true;
  ListButtonPressed = true;
  // Either Enter key releases what the other pressed.
  ListButtonKey = key == Qt::Key_Enter ? Qt::Key_Return : key;
  return true;
}

void TestingWindow::ListButtonKeyUp(int key) {
  ListButtonPressed = false;
  if (ListButtonKey != 0 && (key == Qt::Key_Enter ? Qt::Key_Return : key) == ListButtonKey) tmrKnopka.Start();
  ListButtonKey = 0;
}

void TestingWindow::ResultsButtonClick() {
  if (kRezultatVisible) EndTest0m::EndTest();
}

void TestingWindow::SheetMouseUp(double x, double y) {
  if (SheetTakesClicks && Engine().EGEKolKletok > 0) EGEOtvetyM::SheetClick(static_cast<float>(x), static_cast<float>(y));
}

void TestingWindow::SetScrollValue(int value) {
  VScroll1.Value = std::clamp(value, 0, std::max(VScroll1.Max, 0));
  SheetTop = -VScroll1.Value;
}

void TestingWindow::StopRunTimers() {
  Timer1.Stop();
  TimerIndikator.Stop();
  tmrKnopka.Stop();
}

void TestingWindow::IndicatorTimer() {
  TimerIndikator.Stop();
  if (Engine().RegimProgi != ProgramState::Testing) return;
  const OpenTest &t = TheTest();
  const int verdict = Shell().FormMode;
  if (t.ShowHelp == 1 && (verdict == CheckResult::PartlyRight || verdict == CheckResult::Wrong) &&
      !TheTest().Vopros(Engine().TekVopros).Help.isEmpty())
    ShowTextM::ShowText(55, QString());
  else NewHodM::NextMove(1);
}

void TestingWindow::CloseMe() {
  const QString question =
      Engine().RegimProgi == ProgramState::Testing
          ? RunTexts::Pick("Завершить тестирование? Результаты будут потеряны.", "To complete testing? The results will be lost.")
          : RunTexts::Pick("Закрыть результаты тестирование?", "Close test results?");
  if (MsgBox::Show(question, 2) == 6) Unload();
}

void TestingWindow::Unload() {
  Zakrytie = true;
  if (g_view) g_view->Unloading(*this);
  tmrStart.Stop();
  StopRunTimers();
  TimerChasy.Stop();
  Yield();
  Port<RunNeighbours>::Get().SetMainWindowEnabled(true);
  Shell().ActiveFormName.clear();
  EngineState &e = Engine();
  const OpenTest &t = TheTest();
  const bool running = e.RegimProgi == ProgramState::Testing;
  // Ended or broken off, the run leaves the test at its start for the next pupil, on the
  // page the window was opened from. A mode page that followed the pupil's ticket belongs
  // to the ticket just used: the next pupil chooses a ticket first.
  e.RegimProgi = ProgramState::StartPage;
  e.TekStranica = StranicaDoTesta;
  const bool ticketChosen = t.KWpr < 0 && t.VyborBileta > 0;
  if (e.TekStranica == PageId::TicketChoice || (e.TekStranica == PageId::ModeChoice && ticketChosen))
    VyborBiletaHTMLm::ShowVyborBileta();
  if (running && t.ObSaveRez == 1) {
    ResultsState &r = Results();
    r.OcenkaText = QStringLiteral("-");
    r.ProcentText = QStringLiteral("-");
    r.VremyaText = Clock::TimeOfDayText();
    Port<RunResults>::Get().AddRezultat();
  }
  Slot().reset();
}
