// The server's window with its real pages: a row shows in its tab's page, the tray menu
// and its commands, and the message box; on a desktop without a notification area the
// window stays where the user can reach it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "ServerTestSupport.h"
#include "TextInk.h"
#include "common/FramePainting.h"
#include "common/ResultRows.h"
#include "common/frmMsgBox.h"
#include "common/usrKnopka.h"
#include "platform/AppTimer.h"
#include "server/MainM.h"
#include "server/NewJazykM.h"
#include "server/ResultsExchange.h"
#include "server/ServerState.h"
#include "server/Tray.h"
#include "server/UnloadProgaM.h"
#include "server/frmForma.h"
#include "server/frmMenu.h"
#include "server/frmMsgBox.h"
#include "server/usrMyWeb.h"
#include "server/usrPanel.h"

using namespace servertest;
using server::Srv;

namespace {
// The text the page shows once it has loaded. A reply to an earlier request may come
// after this returns: it writes into a text of its own, never into this stack frame.
QString PageText(server::usrMyWeb *view) {
  auto reply = std::make_shared<std::optional<QString>>();
  QDeadlineTimer bound(30000);
  while (!*reply && !bound.hasExpired()) {
    // Asked again about every 200 ms until one reply comes. The reply arrives through the event
    // loop, so events have to be processed meanwhile. An empty page also counts as a reply, which
    // is why the text is optional.
    view->page()->toPlainText([reply](const QString &t) { *reply = t; });
    QDeadlineTimer step(200);
    while (!*reply && !step.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return reply->value_or(QString());
}

// The markup of the page as the engine holds it.
QString PageHtml(server::usrMyWeb *view) {
  auto reply = std::make_shared<std::optional<QString>>();
  // Asked once, without a repeat, so call it when the page is known to have loaded, for example
  // after WaitForText.
  view->page()->toHtml([reply](const QString &t) { *reply = t; });
  QDeadlineTimer bound(30000);
  while (!*reply && !bound.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return reply->value_or(QString());
}

// Returns the last text read even when `needle` did not appear, so the caller has to check it and
// can print it on a failure.
QString WaitForText(server::usrMyWeb *view, const QString &needle) {
  QString text;
  QDeadlineTimer bound(30000);
  do {
    text = PageText(view);
  } while (!text.contains(needle) && !bound.hasExpired());
  return text;
}
}  // namespace

TEST(ServerWindow, ARowShowsInTheTabOfItsFile) {
  ProgramTree tree;
  tree.AddResults(QStringLiteral("6a.rez"), ClassFile());
  // The variable that ServerProcess passes to the server; here the window runs inside the test, so
  // it is set in this process, before Form_Load.
  qputenv("BRIVEL_SERVER_PORT", QByteArray::number(FreePort()));
  Srv().AppPath = tree.ServerFolder();
  // The server's state is shared by all tests of the program, so tabs left by an earlier one are
  // cleared first.
  server::MainM::ResetPanels();
  server::frmForma window;
  ASSERT_TRUE(window.Form_Load());
  window.Place(QRect(0, 0, 1024, 768));
  server::NewJazykM::NewJazyk();
  window.show();
  // Place leaves a little of the given area free: 2 px of the width and 6 px of the height.
  EXPECT_EQ(window.geometry(), QRect(0, 0, 1022, 762));

  ASSERT_EQ(server::ResultsExchange::Handle(SaveRez(QStringLiteral("6a.rez"), Row(QStringLiteral("Белов")))), QByteArray("OK|"));
  ASSERT_NE(window.Panel(1), nullptr);
  // The name of the test from the file, then the path as the message gave it.
  EXPECT_EQ(window.Panel(1)->Text(), QStringLiteral("Дроби -[6a.rez]"));
  const QString first = WaitForText(window.Page(1), QStringLiteral("Белов"));
  EXPECT_TRUE(first.contains(QStringLiteral("Белов")) && first.contains(QStringLiteral("Результаты тестирования")))
      << first.toStdString();
  ASSERT_EQ(server::ResultsExchange::Handle(SaveRez(QStringLiteral("6a.rez"), Row(QStringLiteral("Панова")))), QByteArray("OK|"));
  // The open page takes up the new row when tmrPage fires; firing it by name saves the wait.
  ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("tmrPage")));
  const QString second = WaitForText(window.Page(1), QStringLiteral("Панова"));
  // Both names are needed: the refreshed page has to show the new row and keep the first.
  EXPECT_TRUE(second.contains(QStringLiteral("Панова")) && second.contains(QStringLiteral("Белов"))) << second.toStdString();
  // A second row for the same file uses its tab and opens no other.
  EXPECT_EQ(window.Panel(2), nullptr);
  EXPECT_TRUE(WaitForText(window.Page(0), QStringLiteral("English")).contains(QStringLiteral("Сервер")));
}

TEST(ServerWindow, MarkupInARowIsShownAsTextAndRefusedOverTheNetwork) {
  ProgramTree tree;
  ResultsFileContent c = ClassFile();
  const QString markup = QStringLiteral("Злов<h1>Крупно</h1><img src='http://127.0.0.1:1/x.png'>");
  // Put straight into the file, because the same kind of text is refused when it comes in a
  // message, as the next check shows.
  c.Rows.append(markup);
  tree.AddResults(QStringLiteral("6a.rez"), c);
  qputenv("BRIVEL_SERVER_PORT", QByteArray::number(FreePort()));
  Srv().AppPath = tree.ServerFolder();
  server::MainM::ResetPanels();
  server::frmForma window;
  ASSERT_TRUE(window.Form_Load());
  server::NewJazykM::NewJazyk();
  window.show();

  const QString cell = ResultRows::Cell();
  // Markup in the grade cell: the row is refused as a whole and the answer carries the number 62.
  EXPECT_EQ(server::ResultsExchange::Handle(
                SaveRez(QStringLiteral("6a.rez"), QStringLiteral("Белов") + cell + QStringLiteral("<h1>5</h1>") + cell +
                                                      QStringLiteral("80") + cell + QStringLiteral("15.12.2026 / 10:00:00"))),
            QByteArray("SaveFileErr|6a.rez|62"));
  // The refusal leaves the file usable: a plain row from the same pupil is saved and opens the tab
  // that shows the earlier row.
  ASSERT_EQ(server::ResultsExchange::Handle(SaveRez(QStringLiteral("6a.rez"), Row(QStringLiteral("Белов")))), QByteArray("OK|"));
  const QString text = WaitForText(window.Page(1), QStringLiteral("Белов"));
  EXPECT_TRUE(text.contains(markup)) << "the row already in the file shows as the text it is: " << text.toStdString();
  // The visible text shows that the tags can be read; the markup shows that they were escaped and
  // made no heading or image element. The page has loaded by now, as PageHtml needs.
  const QString html = PageHtml(window.Page(1));
  EXPECT_TRUE(html.contains(QStringLiteral("Злов&lt;h1&gt;Крупно&lt;/h1&gt;"))) << html.toStdString();
  EXPECT_FALSE(html.contains(QStringLiteral("<h1>"))) << html.toStdString();
  EXPECT_FALSE(html.contains(QStringLiteral("<img"))) << html.toStdString();
}

TEST(ServerWindow, TrayMenuOffersWhatTheWindowStateAllows) {
  // No such folder is needed: the menu is built from the state and the texts alone.
  Srv().AppPath = QStringLiteral("/nowhere/Server/");
  server::MainM::ResetPanels();
  server::NewJazykM::NewJazyk();
  // Entry 0 is Hide and entry 1 is Show, the state of a window that is visible.
  Srv().TrayMenu.Enabled[0] = true;
  Srv().TrayMenu.Enabled[1] = false;
  server::frmMenu menu;
  menu.Start();
  ASSERT_EQ(menu.Selectable().size(), 2u);
  EXPECT_EQ(menu.Selectable()[0].top, 3);
  // A disabled entry and the separator cannot be chosen but still take up room, hence the 55 px
  // between the two tops.
  EXPECT_EQ(menu.Selectable()[1].top, 58) << "Exit below the disabled Show and the separator";
  QSignalSpy chosen(&menu, &server::frmMenu::Chosen);
  QTest::keyClick(&menu, Qt::Key_Up);
  EXPECT_EQ(menu.Highlighted(), 1) << "Up from the first wraps to the last";
  QTest::keyClick(&menu, Qt::Key_Return);
  ASSERT_EQ(chosen.count(), 1);
  // The signal carries the command's number, 3, and not the position 1 in the list of selectable
  // entries.
  EXPECT_EQ(chosen.at(0).at(0).toInt(), 3);
}

TEST(ServerWindow, WithoutANotificationAreaTheWindowIsNeverHiddenAway) {
  // The rest has a meaning only without a notification area, so the test stops here if there is
  // one.
  ASSERT_FALSE(server::Tray::Present()) << "the offscreen desktop has no notification area";
  Srv().AppPath = QStringLiteral("/nowhere/Server/");
  server::MainM::ResetPanels();
  server::frmForma window;
  window.show();
  // The command that would hide the window; here it has to leave it visible, since no tray icon
  // could bring it back.
  window.MyMenuPress(1);
  EXPECT_FALSE(Srv().TrayMenu.Enabled[0]) << "no Hide without a way back";
  EXPECT_TRUE(window.isVisible());
  server::Tray::TrayAdd(QString(80, u'т'));
  // The tip of 80 characters is cut to 63, and it is kept even though there is no icon to show it.
  EXPECT_EQ(server::Tray::CurrentTip().size(), 63);
}

TEST(ServerWindow, MessageBoxButtonsAnswer) {
  Srv().NmJazik = 1;
  Srv().MsgBoxText = QStringLiteral("Keep the results?");
  // This field goes both ways: it holds the kind of box before the constructor runs and the answer
  // after a click, so it is set anew for each box.
  Srv().MsgBoxType = 3;
  server::frmMsgBox box;
  EXPECT_EQ(box.Title(), QStringLiteral("Request"));
  ASSERT_EQ(box.Buttons().size(), 3u);
  EXPECT_EQ(box.Buttons()[0]->geometry(), QRect(49, 70, 98, 34));
  EXPECT_EQ(box.Buttons()[2]->Caption(), QStringLiteral("Cancel"));
  box.show();
  QTest::mouseClick(box.Buttons()[1], Qt::LeftButton, {}, QPoint(20, 15));
  // The click does not answer by itself: the answer is stored when tmrKnopka fires, and firing it
  // by name saves the wait.
  EXPECT_TRUE(AppTimer::FireByName(QStringLiteral("tmrKnopka")));
  EXPECT_EQ(Srv().MsgBoxType, 7);

  Srv().NmJazik = 0;
  Srv().MsgBoxText = QStringLiteral("Первое.\r\n\r\nВторое.");
  Srv().MsgBoxType = 1;
  server::frmMsgBox message;
  EXPECT_EQ(message.Title(), QStringLiteral("Сообщение"));
  // Split at the line ends, with the empty line kept as a line of its own.
  EXPECT_EQ(message.Lines(), (QStringList{QStringLiteral("Первое."), QString(), QStringLiteral("Второе.")}));
  // A box of one line is 122 px high and each further line adds 20, so three lines give 162.
  EXPECT_EQ(message.height(), 122 + 40);
  EXPECT_EQ(message.Buttons()[0]->Caption(), QStringLiteral("Закрыть"));
}

// The one-line refusal of a second start, in both languages, and the installer's message
// that shares the painting: grabbed, the descenders of the last line are whole, below the
// edge where a rectangle of the line spacing would cut them, and clear of the button.
TEST(ServerWindow, MessagesAreDrawnWithTheirDescendersWhole) {
  struct Case {
    const char *what;
    int nmJazik;
    QString text;
  } cases[] = {
      {"server, Russian", 0, QStringLiteral("Эта программа уже запущена.")},
      {"server, English", 1, QStringLiteral("This program is already running.")},
      {"installer, Russian", 0, QString()},
      {"installer, English", 1, QString()},
  };
  const QFont font = install::MessageFont();
  const QFontMetrics fm(font);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Held as a plain dialog, so both kinds of box share the checks below; their lines and button
    // are read while the pointer still has its own type.
    std::unique_ptr<QDialog> box;
    QStringList lines;
    int buttonTop = 0;
    if (!c.text.isEmpty()) {
      // The box takes its language, text and kind from the shared state, so these are set before
      // it is created.
      Srv().NmJazik = c.nmJazik;
      Srv().MsgBoxText = c.text;
      Srv().MsgBoxType = 1;
      auto *server = new server::frmMsgBox;
      lines = server->Lines();
      buttonTop = server->Buttons().front()->y();
      box.reset(server);
      EXPECT_EQ(lines.size(), 1);
    } else {
      auto *installer = new install::frmMsgBox(c.nmJazik, QStringLiteral("/opt/brivel/"), nullptr);
      lines = installer->Lines();
      buttonTop = installer->Knopka()->y();
      box.reset(installer);
    }
    // Stops here on an empty list, because back() below needs a last line.
    ASSERT_FALSE(lines.isEmpty());
    box->show();
    QApplication::processEvents();
    const QImage shot = box->grab().toImage();
    // The first line starts at 40 and each further one 20 px lower, so the top of the third would
    // be at 80.
    const int lastTop = 40 + 20 * (static_cast<int>(lines.size()) - 1);
    // Leaves out 3 px on each side, the part above row 36 and everything from the button down, so
    // the lowest dark pixel found belongs to the text.
    const int lowest = TextInk::LowestDarkRow(shot, QRect(3, 36, shot.width() - 6, buttonTop - 36));
    EXPECT_EQ(lowest, lastTop + TextInk::DepthOfInk(lines.back(), font)) << "as deep as the font draws the line";
    EXPECT_GT(lowest, lastTop + 19) << "past the edge of a rectangle 20 px high";
    EXPECT_LT(lowest, lastTop + fm.height()) << "within the line's character cell";
  }
}

TEST(ServerWindow, TheHiddenStateOfTheLastRunIsReadAndWrittenBack) {
  ProgramTree tree;
  Srv().AppPath = tree.ServerFolder();
  const QString ini = tree.ServerFolder() + QStringLiteral("Server.ini");
  struct Case {
    QByteArray content;
    bool hidden;
  } cases[] = {{" 1 \r\n", true}, {"1", true}, {" 0 \r\n", false}, {"2\r\n", false}, {"да\r\n", false}, {"", false}};
  // Spaces around the digit and a missing line end make no difference, and whatever is not 1 means
  // shown, even an empty file. The flag is shared state, so the first false case after the true
  // ones also shows that a read clears it.
  for (const Case &c : cases) {
    ASSERT_TRUE(WriteBytes(ini, c.content));
    server::MainM::ReadServerIni();
    EXPECT_EQ(Srv().HiddenFlag, c.hidden) << c.content.toStdString();
  }
  // The last case left the file empty and the flag false, so the hidden state is set up again
  // before it is written back.
  ASSERT_TRUE(WriteBytes(ini, " 1 \r\n"));
  server::MainM::ReadServerIni();
  server::UnloadProgaM::UnloadProga();
  EXPECT_EQ(ReadBytes(ini), QByteArray(" 1 \r\n")) << "written back unchanged when the window was neither hidden nor shown";
}
