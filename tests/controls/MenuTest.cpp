// The menu bar and the drop-down: layout of items and rows, hover and open looks, the
// enabling rules, keys that wrap and cross the main bar, and the pick reaching the dispatcher;
// the Ctrl+letter keys of the markup menus.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "app/LanguageTexts.h"
#include "app/MenuCommands.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/MarkupKeys.h"
#include "controls/SkinnedWindow.h"
#include "controls/frmMenu.h"
#include "controls/usrMenu.h"
#include "platform/AppTimer.h"

namespace {
// Stands in for the program's menu dispatcher. It notes each pick as a pair of menu and item, and
// curOtvet lets a test choose the row reported as being edited, on which the media items of the
// edit menu depend.
struct RecordingCommands : NoMenuCommands {
  QList<QPair<int, int>> presses;
  int curOtvet = -2;
  void MyMenuPress(int menu, int item) override { presses.append({menu, item}); }
  int CurOtvet() const override { return curOtvet; }
};

// The main window's bar with the five menus, the Russian captions and the first flags.
struct MainBar {
  QWidget window;
  usrMenu *bar;
  RecordingCommands commands;
  // The Russian texts are loaded first because the bar's captions are read from them further down.
  // The menu table is filled before any drop-down can open.
  MainBar() {
    LaguageRuM::LaguageRu();
    auto &m = Shell().MenuBar;
    // The table holds heights as fifteen times the pixels: 313 is stored as 4695, and the opened
    // file menu is 313 px high again.
    const int heights[] = {313, 445, 203, 248, 93};
    // The last index is included, so 19 means twenty items.
    const int last[] = {15, 19, 8, 11, 3};
    for (int r = 0; r < 5; ++r) {
      m[r].Height = heights[r] * 15;
      m[r].LastIndex = last[r];
      m[r].HotKeyLeft = 200;
    }
    // These flags are only the first condition. Item 6 is flagged here and still gets no row while
    // the test has no file name.
    for (int i : {0, 1, 6, 7, 8, 12, 13, 15}) m[0].Enabled[i] = true;
    m[0].HotKey[0] = QStringLiteral("Ctrl+N");
    m[0].Icon[0] = 2;
    window.setGeometry(0, 0, 800, 600);
    bar = new usrMenu(&window);
    bar->move(8, 36);
    bar->NewKolMenu(1, 4);
    for (int i = 0; i < 5; ++i) bar->SetCaption(i, Txt().frmForma.usrMenu[i]);
    for (int i : {0, 3, 4}) bar->SetItemEnabled(i, true);
    window.show();
    Port<MenuCommands>::Install(&commands);
  }
  // The members are destroyed after this body, so the drop-down has to go and the port has to be
  // emptied here, or the port would keep a pointer to a dead commands object. Instance(false)
  // gives null when no drop-down is open.
  ~MainBar() {
    if (frmMenu *m = frmMenu::Instance(false)) m->Unload();
    Port<MenuCommands>::Install(nullptr);
  }
  // Clicks five pixels inside the item and returns the drop-down, or null if none opened, so
  // callers check the result before using it.
  frmMenu *Open(int item) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->ItemLeft(item) + 5, 8));
    return frmMenu::Instance(false);
  }
};
}  // namespace

TEST(usrMenu, ItemsStandSideBySideTenPixelsWiderThanTheirText) {
  MainBar h;
  EXPECT_EQ(h.bar->ItemLeft(0), 0);
  for (int i = 0; i < 5; ++i) {
    const int w = usrMenu::ListTextWidth(Txt().frmForma.usrMenu[i]);
    // ItemRight is the last pixel of the item, hence the + 1. One pixel of tolerance covers the
    // rounding of the text width.
    EXPECT_NEAR(h.bar->ItemRight(i) - h.bar->ItemLeft(i) + 1, w + 10, 1) << i;
    if (i > 0) {
      EXPECT_EQ(h.bar->ItemLeft(i), h.bar->ItemRight(i - 1) + 1) << i;
    }
  }
  EXPECT_EQ(h.bar->width(), h.bar->ItemRight(4) + 1);
  EXPECT_EQ(h.bar->height(), 18);
  // An empty caption leaves the item as it was.
  h.bar->SetCaption(1, QString());
  EXPECT_EQ(h.bar->Caption(1), Txt().frmForma.usrMenu[1]);
}

TEST(usrMenu, HoverRaisesEnabledItemsOnly) {
  MainBar h;
  const QImage &img = h.bar->SurfaceImage();
  QTest::mouseMove(h.bar, QPoint(h.bar->ItemLeft(0) + 5, 8));
  EXPECT_EQ(h.bar->HoveredItem(), 0);
  EXPECT_EQ(img.pixelColor(h.bar->ItemLeft(0), 5), QColor(255, 255, 255));
  EXPECT_EQ(img.pixelColor(h.bar->ItemRight(0), 5), QColor(128, 128, 128));
  // Over the disabled Test item: the raised look goes and none comes.
  QTest::mouseMove(h.bar, QPoint(h.bar->ItemLeft(1) + 5, 8));
  // -1 means that no item is raised. Moving onto a disabled item clears the old one as well.
  EXPECT_EQ(h.bar->HoveredItem(), -1);
  EXPECT_EQ(img.pixelColor(h.bar->ItemLeft(0), 5), QColor(212, 208, 200));
  // A right-button release opens nothing.
  QTest::mouseClick(h.bar, Qt::RightButton, {}, QPoint(h.bar->ItemLeft(0) + 5, 8));
  EXPECT_EQ(frmMenu::Instance(false), nullptr);
}

TEST(frmMenu, FileMenuRowsSeparatorsAndEnablingRules) {
  MainBar h;
  frmMenu *menu = h.Open(0);
  ASSERT_NE(menu, nullptr);
  // Opening leaves the number of the menu and a flag in the shared shell state; closing clears the
  // flag again.
  EXPECT_EQ(Shell().PopupMenu, 0);
  EXPECT_TRUE(Shell().MenuNotEdit);
  EXPECT_EQ(menu->height(), 313);
  EXPECT_EQ(menu->width(), 250);
  // Without a test file name "Создать результат" (item 6) is engraved and not a row.
  QList<int> items, tops;
  for (const frmMenu::Row &r : menu->Rows()) {
    items << r.item;
    tops << r.top;
  }
  // Rows holds only what can be chosen, so a row's position differs from its item number: row 2 is
  // item 7 here.
  EXPECT_EQ(items, (QList<int>{0, 1, 7, 8, 12, 13, 15}));
  // Neighbouring rows are 22 px apart, as 3 and 25 are. From 256 to 289 it is 33, because item 14
  // between them takes up space without being a row.
  EXPECT_EQ(tops, (QList<int>{3, 25, 146, 168, 234, 256, 289}));
  // Row 0 is highlighted right of its icon.
  EXPECT_EQ(menu->SurfaceImage().pixelColor(100, 10), QColor(192, 255, 192));
  EXPECT_EQ(menu->SurfaceImage().pixelColor(24, 10).rgb() == QColor(192, 255, 192).rgb(), false);
  menu->Unload();
  // Lets the closing finish, so that the next Open can't hand back the old drop-down.
  QApplication::processEvents();
  TheTest().NameFileTest = QStringLiteral("/t/a.brv");
  menu = h.Open(0);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Rows().size(), 8);
  // With a file name item 6 becomes a row between items 1 and 7, and the count goes from seven to
  // eight.
  EXPECT_EQ(menu->Rows()[2].item, 6);
}

TEST(frmMenu, KeysWrapAndChooseReachesTheDispatcherOnce) {
  MainBar h;
  frmMenu *menu = h.Open(0);
  ASSERT_NE(menu, nullptr);
  const int rows = menu->Rows().size();
  // The menu opens on row 0, so Up wraps to the last row and Down from there returns to 0.
  QTest::keyClick(menu, Qt::Key_Up);
  EXPECT_EQ(menu->CurrentRow(), rows - 1);
  QTest::keyClick(menu, Qt::Key_Down);
  EXPECT_EQ(menu->CurrentRow(), 0);
  QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Return);
  ASSERT_EQ(h.commands.presses.size(), 1);
  // The pair holds the item number, not the row. One more Down led to row 1, which is item 1 of
  // menu 0.
  EXPECT_EQ(h.commands.presses[0], qMakePair(0, 1));
  QApplication::processEvents();
  EXPECT_EQ(frmMenu::Instance(false), nullptr);
  EXPECT_FALSE(Shell().MenuNotEdit);
  EXPECT_EQ(h.bar->HoveredItem(), -1);
}

TEST(frmMenu, RightFromHelpGoesToFileSkippingDisabledItems) {
  MainBar h;
  frmMenu *menu = h.Open(4);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Shell().PopupMenu, 4);
  // Help is the last item, 4, so Right wraps to 0. The next Right passes 1 and 2 and stops at 3,
  // and Left goes back over them.
  QTest::keyClick(menu, Qt::Key_Right);
  EXPECT_EQ(Shell().PopupMenu, 0);
  QTest::keyClick(menu, Qt::Key_Right);
  EXPECT_EQ(Shell().PopupMenu, 3) << "Test and Edit are disabled";
  QTest::keyClick(menu, Qt::Key_Left);
  EXPECT_EQ(Shell().PopupMenu, 0);
  EXPECT_EQ(frmMenu::Instance(false), menu) << "the one drop-down is reused";
  QTest::keyClick(menu, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(frmMenu::Instance(false), nullptr);
  // Escape closes the drop-down without sending a pick.
  EXPECT_TRUE(h.commands.presses.isEmpty());
}

TEST(frmMenu, TestMenuShowsAllTwentyItemsAndFollowsTheTest) {
  MainBar h;
  auto &m = Shell().MenuBar[1];
  for (int i = 0; i < 20; ++i) m.Enabled[i] = true;
  // The bar's own item has to be enabled besides the rows' flags, or the click would not open the
  // menu.
  h.bar->SetItemEnabled(1, true);
  TheTest().TypTesta = 1;
  TheTest().KolVoprosov = 5;
  frmMenu *menu = h.Open(1);
  ASSERT_NE(menu, nullptr);
  QList<int> items;
  for (const frmMenu::Row &r : menu->Rows()) items << r.item;
  EXPECT_TRUE(items.contains(5)) << "Remove a question";
  EXPECT_FALSE(items.contains(6)) << "Remove type questions needs a training test";
  // All twenty are flagged and only item 6 falls out for this kind of test, which leaves 19.
  EXPECT_EQ(items.size(), 19);
  EXPECT_EQ(items.last(), 19);
}

TEST(frmMenu, EditMenuMediaItemsFollowTheEditedRow) {
  MainBar h;
  auto &m = Shell().MenuBar[2];
  for (int i = 0; i <= 8; ++i) m.Enabled[i] = true;
  h.bar->SetItemEnabled(2, true);
  h.commands.curOtvet = 3;
  frmMenu *menu = h.Open(2);
  ASSERT_NE(menu, nullptr);
  // With row 3 being edited, items 5 and 6 get no row although their flags are set. With -1 below,
  // all nine items, 0 to 8, are there.
  for (const frmMenu::Row &r : menu->Rows()) EXPECT_TRUE(r.item != 5 && r.item != 6);
  menu->Unload();
  QApplication::processEvents();
  h.commands.curOtvet = -1;
  menu = h.Open(2);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Rows().size(), 9);
}

TEST(frmMenu, MouseReleaseOnARowChoosesIt) {
  MainBar h;
  frmMenu *menu = h.Open(0);
  ASSERT_NE(menu, nullptr);
  QTest::mouseMove(menu, QPoint(60, 30));
  EXPECT_EQ(menu->CurrentRow(), 1);
  // y 150 lies in the row that starts at 146, item 7. The row under the release is chosen, not row
  // 1, which the move at y 30 had highlighted.
  QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(60, 150));
  ASSERT_EQ(h.commands.presses.size(), 1);
  EXPECT_EQ(h.commands.presses[0], qMakePair(0, 7));
}

TEST(MarkupKeys, CtrlLettersPressTheMarkupItemsFromTheWindowsFirstItem) {
  RecordingCommands commands;
  // Declared after commands and so destroyed before it.
  ScopedPort<MenuCommands> port(&commands);
  SkinnedWindow window;
  usrMenu *bar = new usrMenu(&window);
  const struct {
    int key;
    const char16_t *text;
    int item;
  } presses[] = {
      {Qt::Key_T, u"t", 0},  {Qt::Key_U, u"u", 2},  {Qt::Key_D, u"d", 3},
      {Qt::Key_I, u"i", 4},  {Qt::Key_F, u"f", 7},  {0x0415, u"е", 0},  // the T key under the Russian layout
      {Qt::Key_Q, u"q", -1}, {Qt::Key_F8, u"", -1}, {Qt::Key_Escape, u"", -1},
  };
  // first is the number of the window's first markup item, added to the key's own number: with 6,
  // Ctrl+F gives 6 + 7 = 13 in menu 5.
  for (int first : {0, 6}) {
    for (const auto &p : presses) {
      const QKeyEvent e(QEvent::KeyPress, p.key, Qt::ControlModifier, QString::fromUtf16(p.text));
      EXPECT_EQ(MarkupKeys::MenuItem(e), p.item) << p.key;
      commands.presses.clear();
      // The result tells whether the key was used, so it is true just for keys that have an item.
      EXPECT_EQ(MarkupKeys::WindowKey(e, window, *bar, 5, first, true), p.item >= 0) << p.key;
      const QList<QPair<int, int>> pressed = p.item >= 0 ? QList<QPair<int, int>>{{5, first + p.item}} : QList<QPair<int, int>>{};
      EXPECT_EQ(commands.presses, pressed) << first << " " << p.key;
      commands.presses.clear();
      // With the last argument false even Ctrl+T is reported as not used, and nothing reaches the
      // dispatcher.
      EXPECT_FALSE(MarkupKeys::WindowKey(e, window, *bar, 5, first, false)) << "markup off: " << p.key;
      EXPECT_TRUE(commands.presses.isEmpty()) << p.key;
    }
  }
  const QKeyEvent plain(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
  EXPECT_EQ(MarkupKeys::MenuItem(plain), -1) << "a letter without Ctrl is text";
  EXPECT_FALSE(MarkupKeys::WindowKey(plain, window, *bar, 5, 0, true));
  EXPECT_TRUE(commands.presses.isEmpty());
}
