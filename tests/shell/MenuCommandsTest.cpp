// The menu commands: every pair of menu and item reaches its target with the dialog word
// it needs, follow-ups run only when their dialog was not cancelled, items that cannot be
// chosen and pairs that are not listed do nothing, and the text size moves its marks.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ProgramMenus.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/CommandPorts.h"
#include "app/EditorWindow.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "controls/usrMenu.h"
#include "platform/SettingsStore.h"
#include "shell/MyMenuPressM.h"

using ProgramMenus::Lines;

namespace {

// Records every call that reaches the families of windows the program is still to get,
// and the snippets put into text boxes, each with the dialog word it found.
struct Families : NoEditorCommands, ParamsWindows, ViewerWindows, ShellDialogs, NoEditorWindow {
  QStringList calls;
  // What a dialog leaves in FormMode: by name of the call; absent leaves it unchanged.
  QHash<QString, int> formModeAfter;
  int curOtvet = -1;
  ScopedPort<EditorCommands> p1{this};
  ScopedPort<ParamsWindows> p2{this};
  ScopedPort<ViewerWindows> p3{this};
  ScopedPort<ShellDialogs> p4{this};
  ScopedPort<EditorWindow> p5{this};

  void Record(const QString &call) {
    calls << call + QStringLiteral(" ") + QString::number(Shell().FormMode);
    if (formModeAfter.contains(call)) Shell().FormMode = formModeAfter.value(call);
  }
  int CurOtvet() const override { return curOtvet; }
  void TogglePreview() override { Record(QStringLiteral("TogglePreview")); }
  void SearchDialog() override { Record(QStringLiteral("SearchDialog")); }
  void QuestionListDialog() override { Record(QStringLiteral("QuestionListDialog")); }
  void AddQuestion() override { Record(QStringLiteral("AddQuestion")); }
  void DeleteQuestion() override { Record(QStringLiteral("DeleteQuestion")); }
  void DeleteByKindDialog() override { Record(QStringLiteral("DeleteByKindDialog")); }
  void CopyQuestion() override { Record(QStringLiteral("CopyQuestion")); }
  void CopyAllQuestions() override { Record(QStringLiteral("CopyAllQuestions")); }
  void PrintDialog() override { Record(QStringLiteral("PrintDialog")); }
  void FastLoadWindow() override { Record(QStringLiteral("FastLoadWindow")); }
  void FastLoadAnswersWindow() override { Record(QStringLiteral("FastLoadAnswersWindow")); }
  void CopyAnswersToAll() override { Record(QStringLiteral("CopyAnswersToAll")); }
  void CopyScoresToAll() override { Record(QStringLiteral("CopyScoresToAll")); }
  void OpenImgVideoAudio(int kind) override { Record(QStringLiteral("OpenImgVideoAudio%1").arg(kind)); }
  void InsertFileName(int target) override { Record(QStringLiteral("InsertFileName%1").arg(target)); }
  void ScoresDialog() override { Record(QStringLiteral("ScoresDialog")); }
  void FastLoadMenu(const QString &form, int item) override { Record(QStringLiteral("FastLoadMenu %1 %2").arg(form).arg(item)); }
  void CollectionDialog() override { Record(QStringLiteral("CollectionDialog")); }
  void OutcomePreview() override { Record(QStringLiteral("OutcomePreview")); }
  void CloseOutcomeEditor() override { Record(QStringLiteral("CloseOutcomeEditor")); }
  void HeaderDialog() override { Record(QStringLiteral("HeaderDialog")); }
  void ShowViewer() override { Record(QStringLiteral("ShowViewer")); }
  void PassedTestsDialog() override { Record(QStringLiteral("PassedTestsDialog")); }
  void MergeDialog() override { Record(QStringLiteral("MergeDialog")); }
  void SaveInHTML() override { Record(QStringLiteral("SaveInHTML")); }
  void SaveExcelDialog() override { Record(QStringLiteral("SaveExcelDialog")); }
  void MenuEnabled() override { Record(QStringLiteral("MenuEnabled")); }
  void CloseViewer() override { Record(QStringLiteral("CloseViewer")); }
  void OptionsDialog() override { Record(QStringLiteral("OptionsDialog")); }
  void AboutBox() override { Record(QStringLiteral("AboutBox")); }
  void InsertSnippet(const QString &box, const QString &text, int back) override {
    calls << QStringLiteral("InsertSnippet %1 %2 %3").arg(box, text).arg(back);
  }
};

// The modal windows, recorded the same way.
struct Modal : RecordingWindows {
  QStringList *calls = nullptr;
  QHash<QString, int> formModeAfter;
  void Record(const QString &call) {
    *calls << call + QStringLiteral(" ") + QString::number(Shell().FormMode);
    if (formModeAfter.contains(call)) Shell().FormMode = formModeAfter.value(call);
  }
  void InputDialog() override { Record(QStringLiteral("InputDialog")); }
  void FileBrowser() override { Record(QStringLiteral("FileBrowser")); }
  void ParamDialog() override { Record(QStringLiteral("ParamDialog")); }
  QString OpenSaveDialog(int save, const QString &name, const QString &filter) override {
    *calls << QStringLiteral("OpenSaveDialog %1").arg(save);
    return RecordingWindows::OpenSaveDialog(save, name, filter);
  }
};

// The menus as the running program has them after start-up, a test open in the editor.
class MenuCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    Shell().AppPath = folder_.path() + u'/';
    ProgramMenus::AfterStartUp();
    // A test open with its file, so every File item can be chosen.
    for (int item : {2, 3, 4, 10}) Shell().MenuBar[0].Enabled[static_cast<size_t>(item)] = true;
    TheTest().NameFileTest = folder_.filePath(QStringLiteral("test.brv"));
    modal_.calls = &families_.calls;
    TheTest().KolVoprosov = 3;
    Shell().FormMode = 7;
  }
  QStringList Press(int menu, int item) {
    families_.calls.clear();
    MyMenuPressM::MyMenuPress(menu, item);
    return families_.calls;
  }

  QTemporaryDir folder_;
  Families families_;
  Modal modal_;
};

struct Case {
  int menu;
  int item;
  QStringList calls;
};

}  // namespace

TEST_F(MenuCommandsTest, EveryListedPairReachesItsTargetWithItsDialogWord) {
  const QList<Case> cases = {
      {0, 0, {"ParamDialog 0"}},
      {0, 2, {"InputDialog 0"}},
      {0, 6, {"HeaderDialog 0"}},
      {0, 7, {"FileBrowser -2"}},
      {0, 8, {"PassedTestsDialog 7"}},
      {0, 10, {"TogglePreview 7"}},
      {0, 13, {"CollectionDialog 0"}},
      {1, 0, {"ParamDialog 1"}},
      {1, 2, {"SearchDialog 7"}},
      {1, 3, {"QuestionListDialog 0"}},
      {1, 4, {"AddQuestion 7"}},
      {1, 5, {"DeleteQuestion 7"}},
      {1, 6, {"DeleteByKindDialog 7"}},
      {1, 7, {"CopyQuestion 7"}},
      {1, 8, {"QuestionListDialog 1"}},
      {1, 9, {"CopyAllQuestions 7"}},
      {1, 10, {"PrintDialog 0"}},
      {1, 11, {"FileBrowser 1"}},
      {1, 12, {"FastLoadWindow 0"}},
      {1, 13, {"FastLoadAnswersWindow 7"}},
      {1, 14, {"FastLoadWindow 1"}},
      {1, 15, {"ShowViewer -2"}},
      {1, 16, {"InputDialog -6"}},
      {1, 17, {"FileBrowser 2"}},
      {1, 18, {"CopyAnswersToAll 7"}},
      {1, 19, {"CopyScoresToAll 7"}},
      {2, 0, {"InsertSnippet frmForma.Txt &#60;&#62; 5"}},
      {2, 1, {"InputDialog -4"}},
      {2, 2, {"InsertSnippet frmForma.Txt <sup></sup> 6"}},
      {2, 3, {"InsertSnippet frmForma.Txt <sub></sub> 6"}},
      {2, 4, {"OpenImgVideoAudio1 7"}},
      {2, 5, {"OpenImgVideoAudio2 7"}},
      {2, 6, {"OpenImgVideoAudio3 7"}},
      {2, 7, {"InsertFileName0 7"}},
      {2, 8, {"ScoresDialog -1"}},
      {3, 0, {"OptionsDialog 7"}},
      {3, 1, {"OpenSaveDialog 0"}},
      {3, 2, {"OpenSaveDialog 1"}},
      {4, 0, {"QuestionListDialog 2"}},
      {4, 3, {"AboutBox 7"}},
      {5, 0, {"InsertSnippet frmEditRez.txtText &#60;&#62; 5"}},
      {5, 1, {"InputDialog -4"}},
      {5, 2, {"InsertSnippet frmEditRez.txtText <sup></sup> 6"}},
      {5, 3, {"InsertSnippet frmEditRez.txtText <sub></sub> 6"}},
      {5, 4, {"OpenImgVideoAudio1 7"}},
      {5, 7, {"InsertFileName1 7"}},
      {5, 9, {"OutcomePreview 7"}},
      {5, 11, {"CloseOutcomeEditor 7"}},
      {8, 0, {"InputDialog 1"}},
      {8, 1, {"MergeDialog 7"}},
      {8, 2, {"HeaderDialog 1"}},
      {8, 3, {"OpenSaveDialog 0"}},
      {8, 4, {"OpenSaveDialog 1"}},
      {8, 5, {"OpenSaveDialog 1"}},
      {8, 6, {"SaveInHTML 7"}},
      {8, 7, {"SaveExcelDialog 7"}},
      {8, 9, {"CloseViewer 7"}},
  };
  for (const Case &c : cases) {
    Shell().FormMode = 7;
    EXPECT_EQ(Lines(Press(c.menu, c.item)), Lines(c.calls)) << "menu " << c.menu << " item " << c.item;
  }
}

TEST_F(MenuCommandsTest, UnlistedPairsAndItemsThatCannotBeChosenDoNothing) {
  // Separators, items past the end, menus that do not exist.
  for (const auto &[menu, item] : QList<QPair<int, int>>{
           {0, 5}, {0, 14}, {1, 20}, {2, 9}, {3, 3}, {3, 6}, {4, 4}, {5, 8}, {5, 10}, {8, 8}, {9, 5}, {9, 7}, {10, 0}, {-1, 0}})
    EXPECT_TRUE(Press(menu, item).isEmpty()) << "menu " << menu << " item " << item;

  // An item whose flag is off, as its hotkey would reach it: File "Изменить" once the
  // test is in the editor, Edit "Ввод баллов" outside tests with point sums.
  Shell().MenuBar[0].Enabled[2] = false;
  Shell().MenuBar[2].Enabled[8] = false;
  EXPECT_TRUE(Press(0, 2).isEmpty());
  EXPECT_TRUE(Press(2, 8).isEmpty());
  // The rules of the drop-down hold too: one question cannot be deleted.
  TheTest().KolVoprosov = 1;
  EXPECT_TRUE(Press(1, 5).isEmpty());
  // Test and Edit are off on the main window's bar until a test is in the editor.
  QWidget window;
  auto *bar = new usrMenu(&window);
  bar->NewKolMenu(1, 4);
  for (int i = 0; i < 5; ++i) bar->SetCaption(i, Txt().frmForma.usrMenu[static_cast<size_t>(i)]);
  for (int i : {0, 3, 4}) bar->SetItemEnabled(i, true);
  EXPECT_TRUE(Press(1, 4).isEmpty());
  EXPECT_TRUE(Press(2, 7).isEmpty());
  EXPECT_EQ(Lines(Press(0, 8)), Lines(QStringList{QStringLiteral("PassedTestsDialog 7")})) << "File stays on";
  bar->SetItemEnabled(1, true);
  EXPECT_EQ(Lines(Press(1, 4)), Lines(QStringList{QStringLiteral("AddQuestion 7")}));
}

TEST_F(MenuCommandsTest, FollowUpsRunOnlyWhenTheirDialogWasNotCancelled) {
  // File "Изменить": the collection dialog only after the right edit password of a collection.
  TheTest().TypTesta = 2;
  EXPECT_EQ(Lines(Press(0, 2)), Lines(QStringList{QStringLiteral("InputDialog 0")}));
  modal_.formModeAfter.insert(QStringLiteral("InputDialog"), 1);
  EXPECT_EQ(Lines(Press(0, 2)), Lines((QStringList{QStringLiteral("InputDialog 0"), QStringLiteral("CollectionDialog 1")})));
  TheTest().TypTesta = 0;
  EXPECT_EQ(Lines(Press(0, 2)), Lines(QStringList{QStringLiteral("InputDialog 0")}));
  modal_.formModeAfter.clear();

  // File "Создать результат": the viewer of a new file only when the header was given.
  Results().lstAlfavit = QStringList{QStringLiteral("Иванов<td>5")};
  EXPECT_EQ(Lines(Press(0, 6)), Lines(QStringList{QStringLiteral("HeaderDialog 0")}));
  EXPECT_EQ(Results().lstAlfavit.size(), 1);
  families_.formModeAfter.insert(QStringLiteral("HeaderDialog"), 1);
  TheTest().NoShowRez = 1;
  EXPECT_EQ(Lines(Press(0, 6)), Lines((QStringList{QStringLiteral("HeaderDialog 0"), QStringLiteral("ShowViewer -3")})));
  EXPECT_TRUE(Results().lstAlfavit.isEmpty());
  EXPECT_EQ(Results().RezNoShowRez, 1);

  // Test "Распечатать": the printable test only when the print options were confirmed.
  EXPECT_EQ(Lines(Press(1, 10)), Lines(QStringList{QStringLiteral("PrintDialog 0")}));
  families_.formModeAfter.insert(QStringLiteral("PrintDialog"), 1);
  EXPECT_EQ(Lines(Press(1, 10)), Lines((QStringList{QStringLiteral("PrintDialog 0"), QStringLiteral("ShowViewer -5")})));

  // The viewer's "Введите пароль": its menu only when the password was right.
  EXPECT_EQ(Lines(Press(8, 0)), Lines(QStringList{QStringLiteral("InputDialog 1")}));
  modal_.formModeAfter.insert(QStringLiteral("InputDialog"), 0);
  EXPECT_EQ(Lines(Press(8, 0)), Lines((QStringList{QStringLiteral("InputDialog 1"), QStringLiteral("MenuEnabled 0")})));
}

TEST_F(MenuCommandsTest, FastLoadMenusReachTheActiveFastLoadWindowAndTheContextMenuActsAsTheirs) {
  for (int menu : {6, 7}) {
    Shell().ActiveFormName.clear();
    EXPECT_TRUE(Press(menu, 2).isEmpty()) << menu;
    Shell().ActiveFormName = QStringLiteral("frmLoadVopros");
    EXPECT_EQ(Lines(Press(menu, 2)), Lines(QStringList{QStringLiteral("FastLoadMenu frmLoadVopros 2 7")})) << menu;
    Shell().ActiveFormName = QStringLiteral("frmTest");
    EXPECT_TRUE(Press(menu, 2).isEmpty()) << menu;
  }
  Shell().ActiveFormName = QStringLiteral("frmLoadOtvety");
  EXPECT_EQ(Lines(Press(6, 4)), Lines(QStringList{QStringLiteral("FastLoadMenu frmLoadOtvety 4 7")}));
}

TEST_F(MenuCommandsTest, SettingsSwitchTheLanguage) {
  Press(3, 5);
  EXPECT_EQ(Shell().NmJazik, 1);
  EXPECT_EQ(Shell().MenuBar[0].Caption[1], QStringLiteral("Open"));
  Press(3, 4);
  EXPECT_EQ(Shell().NmJazik, 0);
  EXPECT_EQ(Shell().MenuBar[0].Caption[1], QStringLiteral("Открыть"));
}

namespace {
// A main window view that can be hidden, as while the editor is shown.
struct View : PageView {
  bool visible = true;
  bool IsVisible() const override { return visible; }
};

QString StoredFontSize() {
  return SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("FontSize"),
                                   QStringLiteral("none"));
}
}  // namespace

TEST_F(MenuCommandsTest, TextSizeMovesItsMarksStoresTheSettingAndRebuildsThePageWhereShown) {
  View view;
  PageViews::Set(QString(), &view);
  auto &bar = Shell().MenuBar;
  Engine().FontSize = 1;
  bar[3].Icon[8] = bar[9].Icon[1] = 1;
  Engine().TekStranica = 13;  // the home page

  // Settings while the editor hides the view: setting and marks, no page.
  view.visible = false;
  Press(3, 10);
  EXPECT_EQ(Engine().FontSize, 3);
  EXPECT_EQ(StoredFontSize(), QStringLiteral("3"));
  EXPECT_EQ(bar[3].Icon[8], 0);
  EXPECT_EQ(bar[9].Icon[1], 0);
  EXPECT_EQ(bar[3].Icon[10], 1);
  EXPECT_EQ(bar[9].Icon[3], 1);
  EXPECT_EQ(view.Loads(), 0);

  // Settings with the view shown, and the testing window's menu at the marked size.
  view.visible = true;
  Press(3, 7);
  EXPECT_EQ(Engine().FontSize, 0);
  EXPECT_EQ(view.Loads(), 1);
  Press(9, 0);
  EXPECT_EQ(Engine().FontSize, 0);
  EXPECT_EQ(bar[3].Icon[7], 1);
  EXPECT_EQ(bar[9].Icon[0], 1);
  EXPECT_EQ(StoredFontSize(), QStringLiteral("0"));
  EXPECT_EQ(view.Loads(), 2);
  int marks = 0;
  for (int i = 0; i < 5; ++i) marks += bar[3].Icon[static_cast<size_t>(7 + i)] + bar[9].Icon[static_cast<size_t>(i)];
  EXPECT_EQ(marks, 2) << "one mark in each menu";
  PageViews::Set(QString(), nullptr);
}

TEST(CommandPortsTest, TheOutcomePreviewReachesTheOutcomeEditorsFamily) {
  Port<ParamsWindows>::Get().OutcomePreview();
  EXPECT_TRUE(CommandPorts::UnbuiltCalls().isEmpty());
}
