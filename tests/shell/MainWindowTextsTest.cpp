// The tool tips of the main window as the mouse brings them up, in the language of the
// moment: the time and learning pictures of a timed test's start page and the editor's
// question-list button, from the start in the language a former run stored, and after a
// switch made on the home page, on the start page and in the editor. The main window is
// active once started, with or without a window manager, so that tips come up at all.
#include <QApplication>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "ClassTests.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/MenuCommands.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "app/StartupSteps.h"
#include "controls/SurfaceWidget.h"
#include "editor/frmFormaEditor.h"
#include "engine/frmTest.h"
#include "model/OpenTestM.h"
#include "platform/SettingsStore.h"
#include "shell/MainWindowSteps.h"
#include "shell/frmForma.h"

namespace main_window_texts {

// The tool tip that comes up while the mouse rests on the middle of `w`, empty when none
// does.
QString TipOver(QWidget *w) {
  QWidget *window = w->window();
  // First over the caption, which has no tip, so that the tip comes up anew.
  QTest::mouseMove(window, QPoint(window->width() / 2, 14));
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000)) return QStringLiteral("<an earlier tip stays>");
  QTest::mouseMove(w);
  if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000)) return QString();
  return QToolTip::text();
}

struct Tips {
  const char *time;
  const char *learning;
  const char *questionList;
};

const Tips kTips[2] = {{"Время", "Обучение", "Выбор вопроса"}, {"Time", "Training", "Selection question"}};

// The program just started in the language `lang` that a former run stored: the main
// window shown by the start-up's first phase, its page view by the second, which takes the
// note away and enables the menus' items. Tips come up over the active window only, and the
// window activates itself.
class Started {
 public:
  explicit Started(int lang) {
    SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("NmJazik"), QString::number(lang));
    loaded = form.Load();
    Port<StartupSteps>::Get().ShowMainView();
    Port<StartupSteps>::Get().HideStartNote();
    for (int menu = 1; menu <= 8; ++menu) {
      MenuRecord &record = Shell().MenuBar[static_cast<size_t>(menu)];
      for (int item = 0; item <= record.LastIndex && item < MenuRecord::kItems; ++item)
        record.Enabled[static_cast<size_t>(item)] = true;
    }
    active = QTest::qWaitForWindowActive(&form);
    // A timed test (five minutes), as a teacher saved it.
    saved = ClassTests::Save(ClassTests::Mixed(), test) == 0;
  }
  ~Started() {
    QToolTip::hideText();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The test opened, its start page shown; the run before it was in learning mode, so its
  // badge shows too.
  bool ShowStartPage() {
    Engine().TekRegim = 1;
    if (OpenTestM::OpenTest(test) != 0) return false;
    QApplication::processEvents();
    return Engine().RegimProgi != ProgramState::Editor && editor().TimerPicture()->isVisible() &&
           editor().LearningPicture()->isVisible();
  }
  // File > Изменить: the test without an edit password goes into the editor.
  bool OpenEditor() {
    Port<MenuCommands>::Get().MyMenuPress(0, 2);
    QApplication::processEvents();
    return Engine().RegimProgi == ProgramState::Editor && editor().QuestionChooser()->isVisible();
  }
  // "Русский язык" or "English" in the Settings menu.
  void Switch(int lang) {
    Port<MenuCommands>::Get().MyMenuPress(3, 4 + lang);
    QApplication::processEvents();
  }
  frmFormaEditor &editor() { return *form.Editor(); }

  TempFolder folder;
  const QString test = folder.File(QStringLiteral("Тест.brv"));
  RecordingWindows windows{RecordingWindows::Dialogs::Real};
  frmForma form;
  MainWindowSteps steps{form};
  bool loaded = false;
  bool active = false;
  bool saved = false;
};

void ExpectStartPageTips(Started &p, const Tips &tips) {
  SCOPED_TRACE("the start page");
  EXPECT_EQ(TipOver(p.editor().TimerPicture()), QString::fromUtf8(tips.time));
  EXPECT_EQ(TipOver(p.editor().LearningPicture()), QString::fromUtf8(tips.learning));
}

void ExpectEditorTips(Started &p, const Tips &tips) {
  SCOPED_TRACE("the editor");
  EXPECT_EQ(TipOver(p.editor().QuestionChooser()), QString::fromUtf8(tips.questionList));
  EXPECT_EQ(TipOver(p.editor().TimerPicture()), QString::fromUtf8(tips.time));
  // The badge of the start page stays in the editor.
  ASSERT_TRUE(p.editor().LearningPicture()->isVisible());
  EXPECT_EQ(TipOver(p.editor().LearningPicture()), QString::fromUtf8(tips.learning));
}

enum class Place { HomePage, StartPage, Editor };

// Started in `from`, at `place` the language switched to the other one: there and on the
// way on to the editor every tip in the new language.
void SwitchAt(Place place) {
  for (const int from : {0, 1}) {
    SCOPED_TRACE(from == 0 ? "Russian to English" : "English to Russian");
    Started p(from);
    ASSERT_TRUE(p.loaded);
    ASSERT_TRUE(p.active) << "the main window activates itself once its first page shows";
    ASSERT_TRUE(p.saved);
    if (place == Place::HomePage) {
      Port<ModelScreens>::Get().ShowHomePage();
    } else {
      ASSERT_TRUE(p.ShowStartPage());
    }
    if (place == Place::Editor) {
      ASSERT_TRUE(p.OpenEditor());
    }
    p.Switch(1 - from);
    const Tips &tips = kTips[1 - from];
    if (place == Place::HomePage) {
      ASSERT_TRUE(p.ShowStartPage());
    }
    if (place != Place::Editor) {
      ExpectStartPageTips(p, tips);
      ASSERT_TRUE(p.OpenEditor());
    }
    ExpectEditorTips(p, tips);
  }
}

TEST(MainWindowTexts, TheToolTipsSpeakTheStoredLanguageFromTheStart) {
  for (const int lang : {0, 1}) {
    SCOPED_TRACE(lang == 0 ? "Russian" : "English");
    Started p(lang);
    ASSERT_TRUE(p.loaded);
    ASSERT_TRUE(p.active) << "the main window activates itself once its first page shows";
    ASSERT_TRUE(p.saved);
    ASSERT_TRUE(p.ShowStartPage());
    ExpectStartPageTips(p, kTips[lang]);
    ASSERT_TRUE(p.OpenEditor());
    ExpectEditorTips(p, kTips[lang]);
  }
}

TEST(MainWindowTexts, ASwitchOnTheHomePageReachesTheToolTipsOfTheStartPageAndTheEditor) { SwitchAt(Place::HomePage); }

TEST(MainWindowTexts, ASwitchOnTheStartPageReachesItsToolTipsAndTheEditors) { SwitchAt(Place::StartPage); }

TEST(MainWindowTexts, ASwitchInTheEditorReachesItsToolTips) { SwitchAt(Place::Editor); }

}  // namespace main_window_texts
