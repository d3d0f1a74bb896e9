// The installer's window from the language choice to Close: its screens and layout, the
// checks and their windows, and the ways it ends.
#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "InstallHome.h"
#include "common/frmMsgBox.h"
#include "common/usrCheck.h"
#include "common/usrKnopka.h"
#include "install/FoundFileM.h"
#include "install/frmForma.h"
#include "install/frmOtchet.h"
#include "platform/AppTimer.h"

using namespace install;

namespace {
// A press and release on the button, and its delayed click with the window's own delay.
void Click(usrKnopka *b) {
  // The mouse click only arms the delay. The timers are then fired by name instead of waited for:
  // first the button's own, then the window's, which bears the same name and exists only after the
  // first has run. ASSERT_TRUE returns from the function it stands in, so a failure here leaves
  // the helper and not the test that called it.
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 15));
  ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("tmrKnopka"))) << "the button's click";
  ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("tmrKnopka"))) << "the window's step";
}

// Runs `act` on the modal window once it is shown; the flow yields to timers before it
// shows one, so this waits for it.
void WhenModal(std::function<void(QWidget *)> act) {
  // On the heap, because it must go on polling after this function returns, while the caller is
  // inside the nested event loop of the modal window. If no modal window appears, `act` does not
  // run. Callers pass lambdas that capture their locals by reference, so the window has to come up
  // before the test returns.
  auto *poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget *w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    // Stopped before `act`, which may process events itself; a further tick would otherwise run it
    // a second time.
    poll->stop();
    poll->deleteLater();
    act(w);
  });
  poll->start();
}
}  // namespace

TEST(InstallWindow, TheLanguageScreenHasThePartsLayout) {
  InstallHome home;
  frmForma f;
  f.show();
  EXPECT_EQ(f.size(), QSize(455, 168));
  EXPECT_EQ(f.Knopka(0)->geometry(), QRect(168, 56, 137, 34));
  EXPECT_EQ(f.Knopka(1)->geometry(), QRect(168, 112, 137, 34));
  // The third button takes the same place as the second, so the two must not be visible together;
  // here it is still hidden.
  EXPECT_EQ(f.Knopka(2)->geometry(), QRect(168, 112, 137, 34));
  EXPECT_FALSE(f.Knopka(2)->isVisible());
  EXPECT_EQ(f.chYarlyk()->geometry(), QRect(40, 56, 377, 33));
  EXPECT_FALSE(f.chYarlyk()->isVisible());
  EXPECT_EQ(f.Caption(), QStringLiteral("Выбор языка"));
  EXPECT_EQ(f.Knopka(0)->Caption(), QStringLiteral("Русский"));
  EXPECT_EQ(f.Knopka(1)->Caption(), QStringLiteral("English"));
}

TEST(InstallWindow, EnglishRunsTheChecksAndCloseInstalls) {
  InstallHome home;
  frmForma f;
  f.show();
  Click(f.Knopka(1));
  EXPECT_EQ(f.Caption(), QStringLiteral("Installing"));
  EXPECT_EQ(f.ProgressText(), QStringLiteral("Is to install the program..."));
  EXPECT_FALSE(f.Knopka(0)->isVisible());
  EXPECT_FALSE(f.Knopka(2)->isVisible());
  // The step after the language choice waits on its own timer, which leaves the progress text
  // above to be seen. Firing it runs the checks to their end before the next line.
  ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("tmrStep2")));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "all libraries load: no report";
  EXPECT_EQ(f.ProgressText(), QString());
  EXPECT_TRUE(f.chYarlyk()->isVisible());
  EXPECT_EQ(f.chYarlyk()->Value(), 1);
  EXPECT_EQ(f.chYarlyk()->Caption(), QStringLiteral("Create a shortcut on your desktop"));
  EXPECT_TRUE(f.Knopka(2)->isVisible());
  EXPECT_EQ(f.Knopka(2)->Caption(), QStringLiteral("Close"));
  // Up to this point nothing has been started; that belongs to the step behind Close.
  EXPECT_TRUE(home.started.isEmpty());
  // The spy must be connected before the click, since Done is emitted during it.
  QSignalSpy done(&f, &frmForma::Done);
  Click(f.Knopka(2));
  EXPECT_EQ(done.count(), 1);
  EXPECT_FALSE(f.isVisible());
  // The second language button stores 1, and the launcher's file name below follows that choice.
  EXPECT_EQ(home.Setting(QStringLiteral("NmJazik")), QStringLiteral("1"));
  EXPECT_TRUE(QFileInfo(home.Desktop() + QStringLiteral("/Brivel.desktop")).isExecutable());
  ASSERT_EQ(home.started.size(), 1);
  EXPECT_EQ(home.started[0].first, home.AppPath() + QStringLiteral("Brivel"));
}

TEST(InstallWindow, EscOnTheLanguageScreenInstallsInRussianWithoutALauncher) {
  InstallHome home;
  frmForma f;
  f.show();
  // The release of the key is what counts, and it ends the window at once, with no timer to fire.
  // No language was chosen, so the setting keeps 0, which is Russian.
  QTest::keyRelease(f.Knopka(0), Qt::Key_Escape);
  EXPECT_TRUE(f.Ended());
  EXPECT_EQ(home.Setting(QStringLiteral("NmJazik")), QStringLiteral("0"));
  EXPECT_TRUE(ReadBytes(home.DataHome() + QStringLiteral("/mime/packages/brivel.xml"))
                  .contains(QStringLiteral("<comment>Бривель</comment>").toUtf8()));
  EXPECT_TRUE(QDir(home.Desktop()).isEmpty());
  EXPECT_EQ(home.started.size(), 1);
}

TEST(InstallWindow, UntickingTheBoxOrClosingByTheBoxMakesNoLauncherWhenUnticked) {
  InstallHome home;
  frmForma f;
  f.show();
  Click(f.Knopka(0));
  EXPECT_EQ(f.ProgressText(), QStringLiteral("Идёт установка программы..."));
  ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("tmrStep2")));
  // The box changes on the click itself, from 1 to 0, without the delay that the buttons have.
  QTest::mouseClick(f.chYarlyk(), Qt::LeftButton, {}, QPoint(10, 15));
  EXPECT_EQ(f.chYarlyk()->Value(), 0);
  const QPoint box = CloseBoxOf(f.width()).center();
  QTest::mousePress(&f, Qt::LeftButton, {}, box);
  // The point lies inside the window but away from the close box, so a press alone must not end
  // the installation.
  QTest::mouseRelease(&f, Qt::LeftButton, {}, QPoint(5, 150));
  EXPECT_FALSE(f.Ended()) << "released off the close box";
  QTest::mousePress(&f, Qt::LeftButton, {}, box);
  QTest::mouseRelease(&f, Qt::LeftButton, {}, box);
  EXPECT_TRUE(f.Ended());
  EXPECT_EQ(home.Setting(QStringLiteral("NmJazik")), QStringLiteral("0"));
  EXPECT_TRUE(QDir(home.Desktop()).isEmpty());
  EXPECT_EQ(home.started.size(), 1);
}

TEST(InstallWindow, MissingLibrariesAreReportedAndTheInstallationGoesOn) {
  InstallHome home;
  ASSERT_GE(FoundFileM::LstDll().size(), 2);
  // Given in reverse, so that the expected order below can come only from the list of libraries.
  home.missing = {FoundFileM::LstDll()[1], FoundFileM::LstDll()[0]};
  frmForma f;
  f.show();
  Click(f.Knopka(1));
  QStringList shown;
  // Set up before the timer is fired, because that call does not return until the report has been
  // closed.
  WhenModal([&](QWidget *w) {
    auto *report = qobject_cast<frmOtchet *>(w);
    ASSERT_NE(report, nullptr);
    // Copied while the report is open, which proves that the names were gathered before it was
    // shown.
    shown = Globals().MissingFiles;
    QTest::keyRelease(report->picText(), Qt::Key_Escape);
  });
  ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("tmrStep2")));
  EXPECT_EQ(shown, (QStringList{FoundFileM::LstDll()[0], FoundFileM::LstDll()[1]})) << "in the list's order";
  // The count is the index of the last name, so two missing files give 1 and none gives -1.
  EXPECT_EQ(Globals().MissingCount, 1);
  EXPECT_TRUE(f.Knopka(2)->isVisible());
  EXPECT_FALSE(f.Ended());
}

TEST(InstallWindow, AnotherScreenScaleShowsTheMessageOpensItsHelpAndWritesNothing) {
  InstallHome home;
  // An inch has 1440 twips: the usual 15 per pixel means 96 pixels an inch, while 12 means 120 and
  // is refused.
  home.twipsPerPixel = 12;
  frmForma f;
  f.show();
  Click(f.Knopka(1));
  WhenModal([&](QWidget *w) {
    auto *box = qobject_cast<frmMsgBox *>(w);
    ASSERT_NE(box, nullptr);
    // The message is wrapped into lines. Joining them with nothing between must give the whole
    // sentence back, so the breaks may not lose a space.
    EXPECT_EQ(box->Lines().join(QString()), QStringLiteral("Set the scale of the screen: 96 pixels/inch."));
    QTest::mouseClick(box->Knopka(), Qt::LeftButton, {}, QPoint(20, 15));
    // A single firing is enough here: the message box acts on the button's own delay, without the
    // further step that Click expects.
    AppTimer::FireByName(QStringLiteral("tmrKnopka"));
  });
  ASSERT_TRUE(AppTimer::FireByName(QStringLiteral("tmrStep2")));
  EXPECT_TRUE(f.Ended());
  EXPECT_EQ(home.opened, QStringList{home.AppPath() + QStringLiteral("Help/Russian/Установка масштаба экрана.htm")});
  // Refusing the scale comes before the writing steps, so neither settings nor any other per-user
  // file may exist.
  EXPECT_FALSE(home.SettingsWritten());
  EXPECT_TRUE(home.Snapshot().isEmpty());
  EXPECT_TRUE(home.started.isEmpty());
}
