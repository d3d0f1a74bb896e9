// The refresh: which page each page id rebuilds, and that a hidden main view rebuilds none.
#include <gtest/gtest.h>

#include "PagesSetup.h"
#include "RecordingTargets.h"
#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "engine/ShowWebM.h"

namespace {
class HiddenView : public PageView {
 public:
  bool IsVisible() const override { return false; }
};
}  // namespace

TEST(Refresh, RebuildsThePageOfItsId) {
  SetUpPages(1);
  RecordingTargets targets;
  TheTest().KolVoprosov = 2;
  TheTest().ResizeQuestions(2);
  TheTest().KWpr = -2;
  const struct {
    int id;
    const char *call;    // expected call of another part, or empty
    const char *inPage;  // expected text of the rebuilt page, or empty
  } cases[] = {
      {999, "RefreshEndPage", ""},
      {2, "ShowVopros", ""},
      {5, "Show1WoprosSOtv", ""},
      {9, "ShowAllQuestionsPage", ""},
      {1, "PlaceMainViewForStartPage", "www.pusk0"},
      {3, "HideKeyPanel", "www.selv"},
      {4, "", "www.bile2"},
      {13, "", "www.lisu"},
      {14, "", "www.zast"},
      {52, "", "[?] Additional information</center>"},
      {53, "", "Selecting the method of testing</center>"},
      {54, "", "The test is completed</center>"},
      {56, "", "One of the tests, included in the collection, is not ready.</center>"},
      {57, "", "Test is not ready. Press in the menu item «Change»</center>"},
  };
  for (const auto &c : cases) {
    targets.calls.clear();
    TheTest().KolVoprosovZadat = 1;
    Engine().SpisokVoprosov = {0, 1};
    Engine().TekStranica = c.id;
    const int loads = PageViews::Main().Loads() + PageViews::Of(QStringLiteral("frmTest")).Loads();
    ShowWebM::ShowWeb();
    if (*c.call) {
      EXPECT_TRUE(targets.calls.contains(QLatin1String(c.call))) << c.id;
    }
    if (*c.inPage) {
      const PageView &view = c.id == 3 ? PageViews::Of(QStringLiteral("frmTest")) : PageViews::Main();
      EXPECT_TRUE(view.LastHtml().contains(QString::fromUtf8(c.inPage))) << c.id;
      EXPECT_EQ(Engine().TekStranica, c.id);
    } else {
      EXPECT_EQ(PageViews::Main().Loads() + PageViews::Of(QStringLiteral("frmTest")).Loads(), loads) << c.id;
    }
  }
  // Pages that are not rebuilt.
  for (int id : {-1, 0, 51, 55, 58}) {
    targets.calls.clear();
    Engine().TekStranica = id;
    const int loads = PageViews::Main().Loads();
    ShowWebM::ShowWeb();
    EXPECT_TRUE(targets.calls.isEmpty()) << id;
    EXPECT_EQ(PageViews::Main().Loads(), loads) << id;
  }
}

TEST(Refresh, HiddenMainViewRebuildsNothing) {
  SetUpPages(0);
  RecordingTargets targets;
  HiddenView hidden;
  PageViews::Set(QString(), &hidden);
  for (int id : {1, 2, 13, 53, 999}) {
    Engine().TekStranica = id;
    ShowWebM::ShowWeb();
  }
  PageViews::Set(QString(), nullptr);
  EXPECT_TRUE(targets.calls.isEmpty());
  EXPECT_EQ(hidden.Loads(), 0);
}
