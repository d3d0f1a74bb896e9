// The options dialog and the about box as a teacher meets them: what they show, what OK,
// Cancel, browse and the help box do, and the menu commands that open them.
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "ProgramMenus.h"
#include "RecordingOpener.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "controls/usrWeb.h"
#include "model/SettingsKeys.h"
#include "platform/WebView.h"
#include "shell/MyMenuPressM.h"
#include "shell/frmOprog.h"
#include "shell/frmOptions.h"

namespace {
// Each options test begins with the same known globals, builds a dialog from them, works its
// controls and then compares the globals and the stored settings with what was expected. A dialog
// reads the globals as it opens, so a test that needs other values sets them first and builds a
// new dialog. The ten keys here let one list comparison cover the stored side. RecordingWindows
// stands in for the file dialogs and the browser, handing out queued paths and keeping count. The
// about box test runs without the fixture and sets its own language.
const QStringList kOptionKeys = {QStringLiteral("BezOtveta"),        QStringLiteral("PlayWav"),
                                 QStringLiteral("NameFileWav0"),     QStringLiteral("NameFileWav1"),
                                 QStringLiteral("NameFileWav2"),     QStringLiteral("NameFileWav3"),
                                 QStringLiteral("NameFileWav4"),     QStringLiteral("TypDialog"),
                                 QStringLiteral("NoShowKritOcenok"), QStringLiteral("NoShowTarelka")};

// Sends a whole click at (5, 5) to the small boxes: browse, help and close. OK and Cancel are
// driven by emitting their Click signal instead.
void Release(QWidget *box) {
  QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(5, 5));
}

// Lines follow the order of kOptionKeys, so a snapshot can be compared with a literal list or with
// an earlier snapshot; reordering the keys means reordering the expected list too.
QStringList StoredOptions() {
  QStringList out;
  for (const QString &k : kOptionKeys) out << k + u'=' + SettingsKeys::Get(k);
  return out;
}

class OptionsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    LaguageRuM::LaguageRu();
    // The loaded texts and the language number are set separately. A test that switches captions
    // has to load the texts, while the help page follows the number alone.
    Shell().NmJazik = 0;
    Shell().AppPath = dir.Path();
    ModelState &m = Model();
    // Sound type 2 shows all five file rows, which the tests that press a browse button rely on.
    m.PlayWav = 2;
    // The row number is part of each name, so a name shown or stored in the wrong row fails the
    // comparison.
    for (int k = 0; k < 5; ++k) m.NameFileWav[static_cast<size_t>(k)] = QStringLiteral("/s/grade%1.wav").arg(k);
    Shell().TypDialog = 1;
    m.NoShowKritOcenok = 1;
    m.NoShowTarelka = 0;
    m.BezOtveta = 1;
  }
  TempFolder dir;
  RecordingWindows windows;
};
}  // namespace

TEST_F(OptionsDialog, ShowsTheGlobalsInRussian) {
  frmOptions w;
  w.show();
  EXPECT_EQ(w.Caption(), QStringLiteral("Опции"));
  EXPECT_EQ(w.kOK()->Caption(), QStringLiteral("Принять"));
  EXPECT_EQ(w.kNO()->Caption(), QStringLiteral("Закрыть"));
  EXPECT_EQ(w.picHelp()->toolTip(), QStringLiteral("Вызов справки"));
  EXPECT_EQ(w.Label1()->text(), QStringLiteral("Издать звук после прохождения учебного теста:"));
  EXPECT_EQ(w.chDialog()->Caption(), QStringLiteral("Стандартное открытие файлов"));
  EXPECT_EQ(w.chDialog()->Value(), 1);
  EXPECT_EQ(w.chNoShowKritOcenok()->Value(), 1);
  EXPECT_EQ(w.chNoShowTarelka()->Value(), 0);
  EXPECT_EQ(w.lstTypSound()->currentIndex(), 2);
  EXPECT_EQ(w.lstTypSound()->itemText(2), QStringLiteral("Отдельный звук для каждой оценки"));
  EXPECT_EQ(w.selBezOtveta()->itemText(0), QStringLiteral("Вопрос №1; Без ответа N"));
  EXPECT_EQ(w.selBezOtveta()->itemText(1), QStringLiteral("Вопрос №1; Осталось выполнить N-1"));
  EXPECT_EQ(w.selBezOtveta()->currentIndex(), 1);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(w.txtNameWav(k)->text(), QStringLiteral("/s/grade%1.wav").arg(k));
}

TEST_F(OptionsDialog, EnglishTexts) {
  // Replaces the Russian texts from SetUp, and has to come before the dialog is built, as the
  // captions are taken then.
  LaguageEnM::LaguageEn();
  Shell().NmJazik = 1;
  frmOptions w;
  EXPECT_EQ(w.Caption(), QStringLiteral("Options"));
  EXPECT_EQ(w.kOK()->Caption(), QStringLiteral("Accept"));
  EXPECT_EQ(w.chNoShowTarelka()->Caption(), QStringLiteral("Do not show: a plate of cake and a candle"));
  EXPECT_EQ(w.lstTypSound()->itemText(0), QStringLiteral("Not play a sound"));
  EXPECT_EQ(w.selBezOtveta()->itemText(0), QStringLiteral("Question №1; Without the answer N"));
}

TEST_F(OptionsDialog, FileRowsFollowTheSoundType) {
  struct Case {
    int playWav;
    int shownIndex;
    // Whether the name field and the browse button of each row are visible.
    QList<bool> rows;
  };
  // Type 1 uses the first file only and type 2 all five. The last case, 7, has no entry in the
  // list and is treated as 0: first item chosen, no rows shown.
  const QList<Case> cases = {{0, 0, {false, false, false, false, false}},
                             {1, 1, {true, false, false, false, false}},
                             {2, 2, {true, true, true, true, true}},
                             {7, 0, {false, false, false, false, false}}};
  for (const Case &c : cases) {
    Model().PlayWav = c.playWav;
    frmOptions w;
    // Qt reports a child as visible only while its window is shown, so without this every row
    // would read false.
    w.show();
    EXPECT_EQ(w.lstTypSound()->currentIndex(), c.shownIndex) << c.playWav;
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(w.txtNameWav(k)->isVisible(), c.rows[k]) << c.playWav << " row " << k;
      EXPECT_EQ(w.kObzor(k)->isVisible(), c.rows[k]) << c.playWav << " row " << k;
    }
  }
  // Opening the dialog is enough to correct the global: OK is never pressed in this test.
  EXPECT_EQ(Model().PlayWav, 0) << "a stored 7 becomes 0";
  EXPECT_EQ(frmOptions().lstTypSound()->currentText(), QStringLiteral("Не издавать звук"));
}

TEST_F(OptionsDialog, OkStoresWhatTheDialogShowsAndKeepsHiddenFileNames) {
  frmOptions w;
  w.show();
  // Choosing no sound hides the file rows, yet their five names must still be stored below.
  w.lstTypSound()->setCurrentIndex(0);
  w.chDialog()->SetValue(0);
  w.chNoShowTarelka()->SetValue(1);
  w.selBezOtveta()->setCurrentIndex(0);
  Q_EMIT w.kOK()->Click();
  EXPECT_FALSE(w.isVisible());
  const ModelState &m = Model();
  EXPECT_EQ(m.PlayWav, 0);
  EXPECT_EQ(Shell().TypDialog, 0);
  EXPECT_EQ(m.NoShowTarelka, 1);
  EXPECT_EQ(m.BezOtveta, 0);
  // StoredOptions adds nothing after the equals sign, so the space in "BezOtveta= 0" belongs to
  // the stored value; the other numbers are stored without one. NoShowKritOcenok was not touched
  // and is written with its old 1.
  EXPECT_EQ(
      StoredOptions(),
      (QStringList{QStringLiteral("BezOtveta= 0"), QStringLiteral("PlayWav=0"), QStringLiteral("NameFileWav0=/s/grade0.wav"),
                   QStringLiteral("NameFileWav1=/s/grade1.wav"), QStringLiteral("NameFileWav2=/s/grade2.wav"),
                   QStringLiteral("NameFileWav3=/s/grade3.wav"), QStringLiteral("NameFileWav4=/s/grade4.wav"),
                   QStringLiteral("TypDialog=0"), QStringLiteral("NoShowKritOcenok=1"), QStringLiteral("NoShowTarelka=1")}));
}

TEST_F(OptionsDialog, CancelAndTheCloseBoxStoreNothing) {
  // One path for each pass of the loop, since each browse uses one up.
  windows.dialogPaths = {QStringLiteral("/new/pick.mp3"), QStringLiteral("/new/pick.mp3")};
  const QStringList before = StoredOptions();
  // Pass 0 leaves by Cancel, pass 1 by the close box.
  for (int way = 0; way < 2; ++way) {
    frmOptions w;
    w.show();
    // Puts a real edit into the dialog first; otherwise unchanged globals would prove nothing.
    Release(w.kObzor(0));
    EXPECT_EQ(w.txtNameWav(0)->text(), QStringLiteral("/new/pick.mp3"));
    w.chDialog()->SetValue(0);
    if (way == 0) Q_EMIT w.kNO()->Click();
    else Release(w.CloseBox());
    EXPECT_FALSE(w.isVisible()) << way;
    EXPECT_EQ(Model().NameFileWav[0], QStringLiteral("/s/grade0.wav")) << way;
    EXPECT_EQ(Shell().TypDialog, 1) << way;
    EXPECT_EQ(StoredOptions(), before) << way;
  }
}

TEST_F(OptionsDialog, BrowseAsksForASoundAndFillsItsRow) {
  // A single queued path: the first browse receives it, and the second finds none left and acts as
  // a cancelled dialog. The apostrophe and the space must reach the field unchanged.
  windows.dialogPaths = {QStringLiteral("/music/it's done.mp3")};
  frmOptions w;
  w.show();
  Release(w.kObzor(3));
  ASSERT_EQ(windows.dialogCalls.size(), 1);
  EXPECT_EQ(windows.dialogCalls[0].save, 0);
  // The label and its patterns are separated by a zero character, which is part of the comparison.
  EXPECT_EQ(windows.dialogCalls[0].filter, QStringLiteral("Sound (*.wav; *.mp3)") + QChar(0) + QStringLiteral("*.wav;*.mp3"));
  EXPECT_EQ(w.txtNameWav(3)->text(), QStringLiteral("/music/it's done.mp3"));
  Release(w.kObzor(2));
  EXPECT_EQ(w.txtNameWav(2)->text(), QStringLiteral("/s/grade2.wav")) << "a cancelled dialog keeps the row";
}

TEST_F(OptionsDialog, StandardOpeningSwitchesFileOpenBetweenTheDialogAndTheBrowser) {
  ProgramMenus::AfterStartUp();
  Shell().DialogFolder = dir.Path();
  // Going back to 0 at the end shows that the choice can be undone as well as made.
  for (const int standard : {0, 1, 0}) {
    frmOptions w;
    w.show();
    w.chDialog()->SetValue(standard);
    Q_EMIT w.kOK()->Click();
    // Both counts are taken after OK and just before the menu command, so the differences belong
    // to that command alone. With standard 1 they are 1 dialog and 0 browsers, with standard 0 the
    // reverse.
    const qsizetype dialogs = windows.dialogCalls.size();
    const int browsers = windows.fileBrowsers;
    MyMenuPressM::MyMenuPress(0, 1);
    EXPECT_EQ(windows.dialogCalls.size() - dialogs, standard) << standard;
    EXPECT_EQ(windows.fileBrowsers - browsers, 1 - standard) << standard;
  }
}

TEST_F(OptionsDialog, HelpBoxOpensTheSettingsPageOfTheLanguageAndStaysOpen) {
  // The pages of the built program folder.
  Shell().AppPath = QStringLiteral(BRIVEL_APP_DIR "/");
  for (int lang = 0; lang < 2; ++lang) {
    // Only the number changes here; the loaded texts stay Russian, and the page must still switch
    // folders.
    Shell().NmJazik = lang;
    const QString page = Shell().AppPath + QStringLiteral("Help/") +
                         (lang == 0 ? QStringLiteral("Russian") : QStringLiteral("English")) +
                         QStringLiteral("/Program settings.htm");
    // Checked before the click, so that an absent page fails with its path.
    ASSERT_TRUE(QFileInfo(page).isFile()) << page.toStdString();
    // A new recorder in each pass starts its list empty, which is why one opened page is expected
    // both times.
    RecordingOpener opener;
    frmOptions w;
    w.show();
    Release(w.picHelp());
    ASSERT_EQ(opener.opened.size(), 1) << lang;
    EXPECT_EQ(opener.opened[0].toLocalFile(), page);
    EXPECT_TRUE(w.isVisible());
  }
}

TEST(AboutBox, CaptionAndPageInBothLanguages) {
  RecordingWindows windows;
  struct Case {
    int lang;
    QString caption;
    QString heading;
  };
  for (const Case &c : {Case{0, QStringLiteral("О программе"), QStringLiteral("<h2 class='fnt'>О программе</h2>")},
                        Case{1, QStringLiteral("About program"), QStringLiteral("<h2 class='fnt'>About program</h2>")}}) {
    if (c.lang == 0) LaguageRuM::LaguageRu();
    else LaguageEnM::LaguageEn();
    Shell().NmJazik = c.lang;
    frmOprog w;
    w.show();
    EXPECT_EQ(w.Caption(), c.caption);
    // The page text is asked for by language number, apart from the window, so these checks do not
    // depend on how the window renders it.
    const QString page = frmOprog::txtHtml(c.lang);
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">")));
    EXPECT_TRUE(page.contains(c.heading));
    EXPECT_TRUE(page.contains(QStringLiteral("Команда «Бривель»")));
    // The expected version comes from the build's own macro and needs no edit here when it
    // changes.
    EXPECT_TRUE(page.contains(QStringLiteral(BRIVEL_VERSION_TEXT)));
    EXPECT_TRUE(page.contains(QStringLiteral("2026")));
    // No contact of any maker exists: the page names no address and links nowhere.
    EXPECT_FALSE(page.contains(QStringLiteral("href"), Qt::CaseInsensitive));
    EXPECT_FALSE(page.contains(u'@'));
    EXPECT_FALSE(page.contains(QStringLiteral("www")));
    EXPECT_EQ(w.CloseBox()->toolTip(), Txt().frmForma.picClose);
    Release(w.CloseBox());
    EXPECT_FALSE(w.isVisible());
  }
}
