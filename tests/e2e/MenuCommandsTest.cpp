// The menus of the real program: a test opened through File and through the home page's
// link, the testing window's "Закрыть", the language switch and the results file handed
// on to the viewer, each by real clicks on the menu bar and its drop-down.
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "Classroom.h"
#include "PupilRun.h"
#include "TestSupport.h"

using namespace PupilRun;

namespace {

// In the file browser, from the program folder: into the class's folder, its last file.
void PickInClassFolder(Classroom &room) {
  // The keys rely on where the browser starts: Down must land on the class's folder for Return to
  // enter it. ASSERT_TRUE leaves only this helper, so after a failure the caller goes on to its
  // own waits.
  room.Drive(QStringLiteral("key Down"));
  room.Drive(QStringLiteral("key Return"));
  ASSERT_TRUE(room.Wait([&] { return room.State(QStringLiteral("modal")) == u"frmOpen"; }));
  // PrepareClass puts 7а.rez and Проверочная.brv in the folder. End takes the last row listed, so
  // another file put there could change what is opened.
  room.Drive(QStringLiteral("key End"));
  room.Drive(QStringLiteral("key Return"));
}

// The phrase is looked for in the Russian and the English start page alike, so this test of a page
// also serves after the language switch.
bool StartPageOfTheClassTest(const QString &page) { return page.contains(QStringLiteral("Проверочная работа")); }

}  // namespace

TEST(MenuCommands, ATestOpensThroughFileOpenAndThroughTheHomePagesLink) {
  const QList<std::pair<const char *, std::function<void(Classroom &)>>> ways = {
      {"File menu", [](Classroom &room) { ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Открыть"))); }},
      {"home page", [](Classroom &room) { ASSERT_TRUE(room.Click(false, QStringLiteral("open"))); }},
  };
  // Each way gets a Classroom of its own, so the second also begins at the home page and not at a
  // test already open.
  for (const auto &[name, open] : ways) {
    SCOPED_TRACE(name);
    Classroom room;
    ASSERT_TRUE(PrepareClass(room));
    ASSERT_TRUE(room.StartBrivel({}));
    // If the test were open already, the wait for its start page below would pass without anything
    // having been chosen.
    ASSERT_FALSE(StartPageOfTheClassTest(room.MainPage())) << "the home page first";
    open(room);
    ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOpen")));
    PickInClassFolder(room);
    EXPECT_TRUE(room.WaitPage(false, StartPageOfTheClassTest));
    EXPECT_TRUE(room.WaitModal(QStringLiteral("-")));
  }
}

TEST(MenuCommands, TheTestingWindowsCloseAsksAndYesEndsTheRunAsAltF4Does) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  // Begin answers an empty text once the first question is shown, otherwise the step that failed.
  const QString begun = Pupil{room}.Begin();
  ASSERT_TRUE(begun.isEmpty()) << begun.toStdString();
  // Choose works on the active window's bar, so the testing window has to be in front before its
  // menu is asked for.
  ASSERT_TRUE(room.WaitState(QStringLiteral("active"), [](const QString &a) { return a == u"frmTest"; }));
  ASSERT_TRUE(Choose(room, QStringLiteral("Меню"), QStringLiteral("Закрыть")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
  // Runs of spaces and line breaks are folded to one space, so the way the box wraps its text does
  // not matter.
  EXPECT_EQ(room.State(QStringLiteral("message")).simplified().toStdString(),
            QStringLiteral("Завершить тестирование? Результаты будут потеряны.").toStdString());
  // No comes first because the run must survive it: the same item is then chosen again and has to
  // ask again.
  room.Drive(QStringLiteral("click Нет"));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmTest")));
  EXPECT_FALSE(room.TestPage().isEmpty()) << "No keeps the run";
  ASSERT_TRUE(Choose(room, QStringLiteral("Меню"), QStringLiteral("Закрыть")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmMsgBox")));
  room.Drive(QStringLiteral("click Да"));
  // Obligatory saving records the pupil's dash row, as on Alt+F4.
  ASSERT_TRUE(room.Wait([&] { return HasRowOf(RowsOnDisk(room), Surname()); }));
  EXPECT_TRUE(room.Wait([&] { return room.TestPage().isEmpty(); })) << "the testing window is gone";
}

TEST(MenuCommands, SettingsSwitchTheLanguageOfTheMenusAndThePage) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  ASSERT_TRUE(room.WaitPage(false, StartPageOfTheClassTest));
  // Kept whole, to tell the English page from it and to compare the page after switching back.
  const QString russianPage = room.MainPage();
  EXPECT_EQ(room.State(QStringLiteral("bar")), QStringLiteral("Файл|Тест|Правка|Настройки|Справка"));
  ASSERT_TRUE(Choose(room, QStringLiteral("Настройки"), QStringLiteral("English")));
  EXPECT_TRUE(room.WaitState(QStringLiteral("bar"), [](const QString &b) { return b == u"File|Test|Edit|Settings|Help"; }));
  EXPECT_TRUE(room.WaitPage(false, [&](const QString &p) { return p != russianPage && StartPageOfTheClassTest(p); }))
      << "the start page is built again in English";
  // The bar is English by now, so the menu goes by its English title, while the item keeps its
  // Russian name.
  ASSERT_TRUE(Choose(room, QStringLiteral("Settings"), QStringLiteral("Русский язык")));
  EXPECT_TRUE(room.WaitState(QStringLiteral("bar"), [](const QString &b) { return b == u"Файл|Тест|Правка|Настройки|Справка"; }));
  // Switching there and back must give the very same page, character for character.
  EXPECT_TRUE(room.WaitPage(false, [&](const QString &p) { return p == russianPage; }));
}

TEST(MenuCommands, OpenResultsReadsTheChosenFileAndShowsItInTheViewer) {
  Classroom room;
  ASSERT_TRUE(PrepareClass(room));
  ASSERT_TRUE(room.StartBrivel({}));
  ASSERT_TRUE(Choose(room, QStringLiteral("Файл"), QStringLiteral("Открыть результат")));
  ASSERT_TRUE(room.WaitModal(QStringLiteral("frmOpen")));
  PickInClassFolder(room);
  EXPECT_TRUE(room.WaitState(QStringLiteral("active"), [](const QString &v) { return v == u"frmRezultat"; }))
      << room.State(QStringLiteral("active")).toStdString();
  EXPECT_TRUE(room.State(QStringLiteral("message")).isEmpty()) << "the file was read without a message";
  EXPECT_FALSE(room.Drive(QStringLiteral("unbuilt")).contains(QStringLiteral("ShowViewer")));
  ASSERT_EQ(room.Drive(QStringLiteral("key Escape")), QStringLiteral("ok"));
  // The active window is read just once below, so the viewer has to be out of the window list
  // first.
  EXPECT_TRUE(room.WaitState(QStringLiteral("windows"), [](const QString &v) { return !v.contains(u"frmRezultat"); }));
  EXPECT_EQ(room.State(QStringLiteral("active")), QStringLiteral("frmForma"));
}
