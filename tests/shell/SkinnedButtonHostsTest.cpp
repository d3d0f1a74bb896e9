// Every window that carries skinned buttons, opened offscreen as the program builds it and
// grabbed: each button stands 34 px high whatever its window asks, inside its parent and
// covered by no other control, its face shown whole.
#include <QApplication>
#include <QDir>
#include <QTcpServer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "ButtonFaces.h"
#include "ClassTests.h"
#include "PageClicker.h"
#include "ProgramMenus.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/LanguageTexts.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "common/frmMsgBox.h"
#include "controls/frmMsgBox.h"
#include "editor/frmBally.h"
#include "editor/frmDelVoprosy.h"
#include "editor/frmFound.h"
#include "editor/frmLoadOtvety.h"
#include "editor/frmLoadVopros.h"
#include "editor/frmNomer.h"
#include "editor/frmOpenImg.h"
#include "editor/frmPrint.h"
#include "editor/frmVvod.h"
#include "engine/TestingWindow.h"
#include "engine/frmTest.h"
#include "install/frmForma.h"
#include "model/OpenTestM.h"
#include "params/frmEditRez.h"
#include "params/frmOcenka.h"
#include "params/frmOcenkaKoment.h"
#include "params/frmParam.h"
#include "params/frmSbornik.h"
#include "platform/AppTimer.h"
#include "platform/AtomicFile.h"
#include "results/ResultsClient.h"
#include "results/frmAddRez.h"
#include "results/frmChangeRezultat.h"
#include "results/frmClient.h"
#include "results/frmFIOList.h"
#include "results/frmProydenyeTesty.h"
#include "server/ServerState.h"
#include "server/frmMsgBox.h"
#include "shell/MainWindowSteps.h"
#include "shell/frmForma.h"
#include "shell/frmNewKnopki.h"
#include "shell/frmOpen.h"
#include "shell/frmOptions.h"

namespace {

// A window of the table: opened, shown and left to the caller until the next one.
struct Host {
  const char *name;
  int buttons;  // how many are on show
  std::function<std::shared_ptr<QWidget>()> open;
};

template <class W, class... Args>
std::shared_ptr<QWidget> Make(Args &&...args) {
  return std::make_shared<W>(std::forward<Args>(args)...);
}

// A parameters dialog on page `n`.
template <class Dialog>
std::shared_ptr<QWidget> OnPage(int n) {
  auto d = std::make_shared<Dialog>();
  d->ShowParam(n);
  return d;
}

// A window built while FormMode is `mode`.
template <class W>
std::shared_ptr<QWidget> InMode(int mode) {
  Shell().FormMode = mode;
  return std::make_shared<W>();
}

// A grade editor over the grades page of a parameters dialog, which lives as long as it.
template <class Editor, class Dialog>
std::shared_ptr<QWidget> GradeEditor() {
  auto dialog = std::make_shared<Dialog>();
  dialog->ShowParam(2);
  return std::shared_ptr<QWidget>(new Editor(*dialog->Param31()), [dialog](QWidget *w) { delete w; });
}

// The window of a row on its way to a server that takes the connection and says nothing;
// it closes with its exchange.
std::shared_ptr<QWidget> SendingWindow() {
  auto server = std::make_shared<QTcpServer>();
  if (!server->listen(QHostAddress::LocalHost)) return nullptr;
  frmClient::Install();
  ResultsClient::SetServerPortForTesting(server->serverPort());
  auto client = std::make_shared<ResultsClient>(QStringLiteral("127.0.0.1"), QStringLiteral("7а.rez|Иванов"));
  client->Open();
  return std::shared_ptr<QWidget>(frmClient::Current(), [server, client](QWidget *) { Port<ClientView>::Install(nullptr); });
}

// The main window as the program builds it, the results button brought up through the
// step the test commands call.
std::shared_ptr<QWidget> MainWindowWithResults() {
  auto form = std::make_shared<frmForma>();
  auto steps = std::make_shared<MainWindowSteps>(*form);
  if (!form->Load()) return nullptr;
  Port<ModelScreens>::Get().ShowResultsButton(true);
  return std::shared_ptr<QWidget>(form.get(), [form, steps](QWidget *) mutable {
    steps.reset();
    form.reset();
  });
}

// The server's box of type `type`.
std::shared_ptr<QWidget> ServerBox(int type) {
  server::Srv().NmJazik = 0;
  server::Srv().MsgBoxText = QStringLiteral("Эта программа уже запущена.");
  server::Srv().MsgBoxType = type;
  return std::make_shared<server::frmMsgBox>();
}

class SkinnedButtonHosts : public ::testing::Test {
 protected:
  // The skin pictures' window after writing them was refused: Repeat and Close.
  std::shared_ptr<QWidget> SkinPicturesRefused() {
    Shell().StylePath = dir.File(QStringLiteral("Help/Style/"));
    QDir().mkpath(Shell().StylePath);
    auto w = std::make_shared<frmNewKnopki>();
    AtomicFile::InjectFault(AtomicFile::Step::Open, EACCES);
    AppTimer::FireByName(QStringLiteral("frmNewKnopki.tmrStart"));
    AtomicFile::ClearFault();
    return w->Failed() ? w : nullptr;
  }
  // The testing window on a typed question with its key panel up, and its results button
  // on, as the exam sheet puts it up once every row is answered.
  std::shared_ptr<QWidget> TestingWindowOnATypedQuestion() {
    OpenTest t = ClassTests::Mixed();
    int typed = 0;
    for (int n = 1; n <= t.KolVoprosov && typed == 0; ++n)
      if (t.Vopros(n).PerestanovkaOtvetov == 0 && t.Vopros(n).CountOtvetov == 0) typed = n;
    if (typed == 0) return nullptr;
    t.Vopros(1) = t.Vopros(typed);
    t.KolVoprosov = 1;
    t.ResizeQuestions(1);
    t.Vopros(1).Help.clear();
    QDir(dir.Path()).mkpath(QStringLiteral("Класс"));
    const QString path = dir.File(QStringLiteral("Класс/test.brv"));
    if (ClassTests::Save(t, path) != 0 || OpenTestM::OpenTest(path) != 0) return nullptr;
    Shell().StylePath = dir.File(QStringLiteral("Help/Style/"));
    frmTest::Install();
    PageClicker::Click(PageViews::Main(), QStringLiteral("pusk0"));
    QApplication::processEvents();
    frmTest *w = frmTest::Current();
    if (!w || !AppTimer::FireByName(QStringLiteral("frmTest.tmrStart"))) return nullptr;
    QApplication::processEvents();
    w->Model()->kRezultatVisible = true;
    w->Sync();
    return std::shared_ptr<QWidget>(w, [](QWidget *) {
      if (TestingWindow *run = TestingWindow::Current()) run->Unload();
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      TestingWindow::SetView(nullptr);
    });
  }

  void SetUp() override {
    ProgramMenus::AfterStartUp();
    LaguageRuM::LaguageRu();
    Shell().AppPath = dir.Path();
    // Grade comments switched on, so that the grades page shows its comments button.
    OpenTest &t = TheTest();
    t = ClassTests::Mixed();
    t.KolKomment = 1;
    t.KommentOcenok = {QStringLiteral("Плохо"), QStringLiteral("Хорошо")};
    t.ShowCommentOcenki = 1;
    ModelState &m = Model();
    m.KolKommentDefault = t.KolKomment;
    m.KommentOcenokDefault = t.KommentOcenok;
    m.ShowCommentOcenkiDefault = 1;
  }
  void Check(const Host &h) {
    SCOPED_TRACE(h.name);
    const std::shared_ptr<QWidget> window = h.open();
    ASSERT_TRUE(window);
    window->show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    int count = 0;
    const QStringList faults = ButtonFaces::Faults(*window, &count);
    EXPECT_EQ(count, h.buttons);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
    window->hide();
  }
  TempFolder dir;
  RecordingWindows windows;
};

}  // namespace

TEST_F(SkinnedButtonHosts, EveryButtonStandsWholeInItsWindow) {
  const Host hosts[] = {
      {"question removal", 2, Make<frmDelVoprosy>},
      {"input dialog", 2, Make<frmVvod>},
      {"fast load of questions", 2, [] { return Make<frmLoadVopros>(nullptr); }},
      {"fast load of answers", 2, [] { return Make<frmLoadOtvety>(nullptr); }},
      {"print options", 2, Make<frmPrint>},
      {"search", 2, Make<frmFound>},
      {"media picker", 2, Make<frmOpenImg>},
      {"question list", 2, Make<frmNomer>},
      {"points", 2, Make<frmBally>},
      {"test parameters, page 1", 4, [] { return OnPage<frmParam>(0); }},
      {"test parameters, grades page", 6, [] { return OnPage<frmParam>(2); }},
      {"collection, page 1", 4, [] { return OnPage<frmSbornik>(0); }},
      {"collection, grades page", 5, [] { return OnPage<frmSbornik>(2); }},
      {"grade thresholds", 4, GradeEditor<frmOcenka, frmParam>},
      {"grade comments", 4, GradeEditor<frmOcenkaKoment, frmSbornik>},
      {"outcome editor", 2, [] { return Make<frmEditRez>(nullptr); }},
      {"merge", 2, Make<frmAddRez>},
      {"surname pick list", 2, Make<frmFIOList>},
      {"results header, new file", 2, [] { return InMode<frmChangeRezultat>(0); }},
      {"results header, change", 4, [] { return InMode<frmChangeRezultat>(1); }},
      {"passed tests", 1, Make<frmProydenyeTesty>},
      {"sending to the server", 1, SendingWindow},
      {"file browser", 7, Make<frmOpen>},
      {"options", 2, Make<frmOptions>},
      {"skin pictures refused", 2, [this] { return SkinPicturesRefused(); }},
      {"main window", 1, MainWindowWithResults},
      {"testing window", 3, [this] { return TestingWindowOnATypedQuestion(); }},
      {"message", 1, [] { return Make<frmMsgBox>(QStringLiteral("Готово."), 1); }},
      {"question", 2, [] { return Make<frmMsgBox>(QStringLiteral("Заменить?"), 2); }},
      {"question with cancel", 3, [] { return Make<frmMsgBox>(QStringLiteral("Сохранить?"), 3); }},
      {"closing question", 2, [] { return Make<frmMsgBox>(QStringLiteral("Закрыть программу?"), -2); }},
      {"server message", 1, [] { return ServerBox(1); }},
      {"server question", 2, [] { return ServerBox(2); }},
      {"server question with cancel", 3, [] { return ServerBox(3); }},
      {"installer", 2, Make<install::frmForma>},
      {"installer message", 1, [] { return Make<install::frmMsgBox>(0, QStringLiteral("/opt/brivel/"), nullptr); }},
  };
  for (const Host &h : hosts) Check(h);
}
