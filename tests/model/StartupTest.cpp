// The second start-up phase: defaults of an empty settings store, the range checks of the
// key table, the grade thresholds, the command line and the server address in network mode.
#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "RecordingScreens.h"
#include "RecordingStartup.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "model/MainM.h"
#include "model/SettingsKeys.h"
#include "platform/Cp1251.h"

namespace {
// Goes through the same SettingsKeys::Save that the program's store uses, so a test plants a raw
// string and the reading side has to judge it. The key is plain Latin-1, while the value may hold
// Cyrillic text.
void Set(const char *key, const QString &value) { SettingsKeys::Save(QLatin1String(key), value); }

class Startup : public ::testing::Test {
 protected:
  // AppPath points into the temporary folder, so the "Install/Brivel.ini" and
  // "Server/IP_adres.ini" a test writes there are the ones Main reads. LastIndex is set to 5 for
  // each menu, which gives the start-up a known range of items, 0 to 5, to switch on or off.
  void SetUp() override {
    Shell().AppPath = folder.Path();
    for (MenuRecord &r : Shell().MenuBar) r.LastIndex = 5;
  }
  TempFolder folder;
  RecordingWindows windows;
  RecordingStartup steps;
  RecordingScreens screens{RecordingScreens::Pages};
};
}  // namespace

// FontSize and TypFound are dirtied first, so the zeros checked after Main show that the start-up
// wrote them and did not just leave them alone. Counts of list entries use -1 for an empty list,
// because they hold the index of the last entry.
TEST_F(Startup, EmptySettingsStoreGivesTheDocumentedDefaults) {
  Engine().FontSize = 3;
  Model().TypFound = {1, 1, 1};
  MainM::Main();
  const ModelState &m = Model();
  EXPECT_EQ(m.KolOcenokDefault, 4);
  // Index 0 is a fixed 0 and the thresholds follow it, so a count of 4 goes with five entries.
  EXPECT_EQ(m.ProcentOcenokDefault, (std::vector<int>{0, 30, 50, 70, 90}));
  EXPECT_EQ(m.TypShkolyDefault, 3);
  EXPECT_EQ(Engine().FontSize, 0);
  EXPECT_EQ(Shell().TypShowFileINI, 0);
  EXPECT_EQ(Shell().DialogFolder, folder.Path());
  EXPECT_EQ(Engine().TypVvodaOtv, 0);
  EXPECT_EQ(m.TypFound, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(m.KolFound, -1);
  EXPECT_EQ(m.KolKommentDefault, -1);
  EXPECT_EQ(m.Test.KolKomment, -1);
  EXPECT_EQ(Engine().TekStranica, -1);
  for (int v : {m.BezOcenokDefault,      m.RegimObucheniaDefault,    m.VoprosyNaugadDefault, m.PrinyatPervyjOtvetDefault,
                m.TestSdanDefault,       m.ShowCommentOcenkiDefault, m.TipOcenokDefault,     m.IndikatorDefault,
                m.KodirovkaTextaDefault, m.PodschetProcentovDefault, m.ChasyDefault,         m.MinutyDefault,
                m.VyborBiletaDefault,    m.ShowHelpDefault,          m.NoShowRezDefault,     m.PlayWav,
                Shell().TypDialog,       m.NoShowKritOcenok,         m.NoShowTarelka,        m.BezOtveta})
    EXPECT_EQ(v, 0);
  EXPECT_TRUE(m.SostavitelTestaDefault.isEmpty());
  for (const QString &wav : m.NameFileWav) EXPECT_TRUE(wav.isEmpty());
  EXPECT_TRUE(m.NameFileTestLast.isEmpty());
  EXPECT_FALSE(Shell().MenuBar[0].Enabled[12]);

  EXPECT_EQ(m.DesktopPath, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + u'/');
  EXPECT_EQ(m.MyDocumentsPath, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/');

  // The exact list also fixes the order: the ProverkaKnopok step comes before the window is reset,
  // and the start note is hidden last.
  EXPECT_EQ(steps.calls, (QStringList{"ProverkaKnopok", "ResetWindowState", "ShowMainView", "HideStartNote"}));
  EXPECT_EQ(screens.pages, QStringList{"ShowHomePage"});
  // The font size picks the tick in two menus: item 7 + size in menu 3 and item size in menu 9.
  // Size 0 gives items 7 and 0 here; the stored size 4 in a later test gives items 11 and 4.
  EXPECT_EQ(Shell().MenuBar[3].Icon[7], 1);
  EXPECT_EQ(Shell().MenuBar[9].Icon[0], 1);
  // Menus 1 to 8 are enabled and the rest are not. The loop stops at item 5 because SetUp made
  // that the last item of each menu.
  for (int menu = 0; menu < kMenuCount; ++menu)
    for (int item = 0; item <= 5; ++item)
      EXPECT_EQ(Shell().MenuBar[menu].Enabled[item], menu >= 1 && menu <= 8) << menu << " " << item;
  EXPECT_TRUE(windows.messages.isEmpty());
}

// The rows show that keys are parsed in different ways. TypVvodaOtv accepts just the exact text
// "1", so " 1" and "1.0" give 0. TestSdan reads a leading number and rounds a half to the even
// neighbour: " 2.5" gives 2 and "3.5x" gives 4. TypFound2 turns "2" into 1. A value out of range
// takes the key's own default, which is 3 for TypShkolyINI and 0 for the other ranged keys here.
TEST_F(Startup, EveryKeyOutOfRangeFallsBackAsTheTableSays) {
  struct Case {
    const char *key;
    QString value;
    int expected;
    int *global;
  } cases[] = {
      {"KodirovkaTexta", "7", 0, &Model().KodirovkaTextaDefault},
      {"KodirovkaTexta", "-1", 0, &Model().KodirovkaTextaDefault},
      {"KodirovkaTexta", "2", 2, &Model().KodirovkaTextaDefault},
      {"TypShkolyINI", "-1", 3, &Model().TypShkolyDefault},
      {"TypShkolyINI", "6", 3, &Model().TypShkolyDefault},
      {"TypShkolyINI", "5", 5, &Model().TypShkolyDefault},
      {"FontSize", "5", 0, &Engine().FontSize},
      {"FontSize", "-1", 0, &Engine().FontSize},
      {"FontSize", "4", 4, &Engine().FontSize},
      {"TypShowFileINI", "2", 0, &Shell().TypShowFileINI},
      {"TypShowFileINI", "1", 1, &Shell().TypShowFileINI},
      {"NmJazik", "3", 0, &Shell().NmJazik},
      {"NmJazik", "1", 1, &Shell().NmJazik},
      {"TypVvodaOtv", " 1", 0, &Engine().TypVvodaOtv},
      {"TypVvodaOtv", "1.0", 0, &Engine().TypVvodaOtv},
      {"TypVvodaOtv", "1", 1, &Engine().TypVvodaOtv},
      {"TypFound0", "0", 0, &Model().TypFound[0]},
      {"TypFound1", "abc", 0, &Model().TypFound[1]},
      {"TypFound2", "2", 1, &Model().TypFound[2]},
      {"TestSdan", " 2.5", 2, &Model().TestSdanDefault},
      {"TestSdan", "3.5x", 4, &Model().TestSdanDefault},
      {"xChasy", "", 0, &Model().ChasyDefault},
      {"xMinuty", "45", 45, &Model().MinutyDefault},
      {"BezOtveta", " 2", 2, &Model().BezOtveta},
  };
  // The global is reset so that a value left by the row before cannot pass for this one. With
  // TypShkolyINI = "6", for example, the expected 3 has to come from the fallback.
  for (const Case &c : cases) {
    *c.global = 0;
    Set(c.key, c.value);
    SettingsKeys::Read(*SettingsKeys::Find(QLatin1String(c.key)));
    EXPECT_EQ(*c.global, c.expected) << c.key << " = \"" << c.value.toStdString() << '"';
  }

  // An empty dialog folder falls back to the program folder, here the temporary one. A stored
  // folder is taken as it stands, Cyrillic letters included.
  Set("Dialog", QString());
  SettingsKeys::Read(*SettingsKeys::Find("Dialog"));
  EXPECT_EQ(Shell().DialogFolder, folder.Path());
  Set("Dialog", QStringLiteral("/home/учитель/Тесты/"));
  SettingsKeys::Read(*SettingsKeys::Find("Dialog"));
  EXPECT_EQ(Shell().DialogFolder, QStringLiteral("/home/учитель/Тесты/"));
}

// Besides the globals, two menu effects are checked: the tick moves away from the default font
// size, and item 12 of menu 0 becomes enabled because a last test is stored. In the empty store
// that item stays disabled.
TEST_F(Startup, StoredValuesReachTheirGlobalsAndTheMenus) {
  Set("FontSize", "4");
  Set("NameFileTest", QStringLiteral("/home/t/Физика.brv"));
  Set("SostavitelTesta", QStringLiteral("Иванова А. П."));
  Set("NameFileWav0", QStringLiteral("/school/Brivel/Help/konec.mp3"));
  Set("PlayWav", "2");
  MainM::Main();
  EXPECT_EQ(Engine().FontSize, 4);
  EXPECT_EQ(Shell().MenuBar[3].Icon[11], 1);
  EXPECT_EQ(Shell().MenuBar[9].Icon[4], 1);
  EXPECT_EQ(Shell().MenuBar[3].Icon[7], 0);
  EXPECT_EQ(Model().NameFileTestLast, QStringLiteral("/home/t/Физика.brv"));
  EXPECT_TRUE(Shell().MenuBar[0].Enabled[12]);
  EXPECT_EQ(Model().SostavitelTestaDefault, QStringLiteral("Иванова А. П."));
  EXPECT_EQ(Model().NameFileWav[0], QStringLiteral("/school/Brivel/Help/konec.mp3"));
  EXPECT_EQ(Model().PlayWav, 2);
}

// The thresholds are stored without separators in fields three characters wide, so "  5100" reads
// as 5 and 100. A cut field at the end is dropped: " 20 40 6" gives 20 and 40. At least two
// thresholds are needed, zeros do not count, and the marker must match exactly, so a trailing
// blank already rejects the table. The " 40" row follows one that left {0, 20, 40}, so its result
// also shows that the defaults are put back.
TEST_F(Startup, GradeThresholdsComeFromTheStoreOnlyWhenUsable) {
  struct Case {
    const char *marker;
    const char *thresholds;
    std::vector<int> expected;
  } cases[] = {
      {"[brivel4]", " 30 50 70 90", {0, 30, 50, 70, 90}},
      {"[brivel4]", " 20 40 60 80 95", {0, 20, 40, 60, 80, 95}},
      {"[brivel4]", "  5100", {0, 5, 100}},
      {"[brivel4]", " 20 40 6", {0, 20, 40}},
      {"[brivel4]", " 40", {0, 30, 50, 70, 90}},
      {"[brivel4]", "  0  0", {0, 30, 50, 70, 90}},
      {"[brivel4]", "", {0, 30, 50, 70, 90}},
      {"", " 20 40 60 80 95", {0, 30, 50, 70, 90}},
      {"[brivel4] ", " 20 40 60 80 95", {0, 30, 50, 70, 90}},
  };
  for (const Case &c : cases) {
    Set("INI", QLatin1String(c.marker));
    Set("ProcentOcenok", QLatin1String(c.thresholds));
    SettingsKeys::ReadGradeThresholds();
    EXPECT_EQ(Model().ProcentOcenokDefault, c.expected) << c.marker << "|" << c.thresholds;
    EXPECT_EQ(Model().KolOcenokDefault, static_cast<int>(c.expected.size()) - 1);
  }
  // A stored table longer than the largest grade table is cut to 26 grades.
  Set("INI", "[brivel4]");
  // Forty fields of "  1" are stored. The count leaves out the fixed 0 at index 0, so 25
  // thresholds survive and make 26 entries together with it.
  Set("ProcentOcenok", QStringLiteral("  1").repeated(40));
  SettingsKeys::ReadGradeThresholds();
  EXPECT_EQ(Model().KolOcenokDefault, 25);
}

// A missing closing quote is tolerated. The path is dropped when the folder directly above the
// file ends in "style" in any letter case, so "MyStyle" and "MYSTYLE" are refused while "Styles"
// passes. The "tyle/a.brv" row covers a folder name shorter than the word being looked for.
TEST(CommandLine, QuotedBareAndStyleFolders) {
  struct Case {
    const char *line;
    const char *path;
  } cases[] = {
      {"\"/home/t/My tests/a.brv\"", "/home/t/My tests/a.brv"},
      {"/home/t/a.brv", "/home/t/a.brv"},
      {"\"/home/t/a.brv", "/home/t/a.brv"},
      {"a.brv", "a.brv"},
      {"/school/Brivel/Help/Style/a.brv", ""},
      {"/x/style/a.brv", ""},
      {"/x/MyStyle/a.brv", ""},
      {"/x/MYSTYLE/a.brv", ""},
      {"/x/Styles/a.brv", "/x/Styles/a.brv"},
      {"tyle/a.brv", "tyle/a.brv"},
      {"\"\"", ""},
      {"", ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(MainM::TestPathFromCommandLine(QString::fromUtf8(c.line)), QString::fromUtf8(c.path)) << c.line;
}

TEST_F(Startup, CommandLineTestIsOpenedOrTheHomePageShown) {
  const QString test = folder.File("My tests/Физика.brv");
  ASSERT_TRUE(WriteBytes(test, ReadBytes(Fixture("model/training_points.brv"))));
  // The folder name contains a blank, so the path is given in quotes; the quotes must be gone by
  // the time the name reaches NameFileTest.
  steps.commandLine = '"' + test + '"';
  MainM::Main();
  EXPECT_EQ(TheTest().NameFileTest, test);
  EXPECT_FALSE(screens.pages.contains("ShowHomePage")) << "an opened test shows its own page";
  EXPECT_TRUE(windows.messages.isEmpty());

  screens.pages.clear();
  steps.commandLine = folder.File("missing.brv");
  MainM::Main();
  EXPECT_TRUE(screens.pages.contains("ShowHomePage"));
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, "Файл «" + folder.File("missing.brv") + "» не найден.");

  // A test in a folder whose name ends in "style" is not opened at all.
  ASSERT_TRUE(WriteBytes(folder.File("MyStyle/a.brv"), ReadBytes(Fixture("model/training_points.brv"))));
  // The first run left its test open, so the name has to be cleared; otherwise the emptiness check
  // below would see the old name.
  TheTest().NameFileTest.clear();
  screens.pages.clear();
  steps.commandLine = folder.File("MyStyle/a.brv");
  MainM::Main();
  EXPECT_TRUE(TheTest().NameFileTest.isEmpty());
  EXPECT_EQ(screens.pages, QStringList{"ShowHomePage"});

  // A bare name is a file of the current folder.
  ASSERT_TRUE(QDir::setCurrent(folder.Path() + "My tests"));
  // TestPathFromCommandLine returns a bare name unchanged, so the full path expected here shows
  // that the current folder is put in front of it on the way to opening.
  steps.commandLine = QStringLiteral("Физика.brv");
  MainM::Main();
  EXPECT_EQ(TheTest().NameFileTest, test);
}

TEST_F(Startup, NetworkModeWithoutServerAddressEndsTheProgram) {
  Shell().NetworkRun = 1;
  const QString expected = "Откройте файл «" + folder.Path() + "Server/Server» на сервере.\r\n\r\nOpen the file «" +
                           folder.Path() + "Server/Server» on the server.";
  // A null array stands for a file that is not there, and the second content begins with an empty
  // line. Both count as no address, because just the first line is looked at; the address on the
  // second line does not help.
  for (QByteArray content : {QByteArray(), QByteArray("\r\n10.0.0.5\r\n")}) {
    const bool exists = !content.isNull();
    if (exists) {
      ASSERT_TRUE(WriteBytes(folder.File("Server/IP_adres.ini"), content));
    }
    windows.messages.clear();
    steps.calls.clear();
    MainM::Main();
    ASSERT_EQ(windows.messages.size(), 1) << exists;
    EXPECT_EQ(windows.messages[0].text, expected);
    EXPECT_EQ(windows.messages[0].kind, 1);
    // EndProgram is only recorded here and control comes back to Main, so the short list shows
    // that Main itself stops after asking for the end.
    EXPECT_EQ(steps.calls, (QStringList{"ProverkaKnopok", "EndProgram"})) << "nothing else of the start-up runs";
  }
  EXPECT_TRUE(screens.pages.isEmpty());
}

// The line end is cut off and the second address is left unread. With an address present the
// start-up goes on to the home page as usual.
TEST_F(Startup, NetworkModeTakesTheFirstLineAsServerAddress) {
  Shell().NetworkRun = 1;
  ASSERT_TRUE(WriteBytes(folder.File("Server/IP_adres.ini"), "192.168.1.5\r\n10.0.0.5\r\n"));
  MainM::Main();
  EXPECT_EQ(Shell().ServerIP, QStringLiteral("192.168.1.5"));
  EXPECT_TRUE(windows.messages.isEmpty());
  EXPECT_EQ(screens.pages, QStringList{"ShowHomePage"});
}

// The fourth line gives the number of comments, 3, and that many lines follow it.
// KolKommentDefault holds the last index, so it becomes 2. An empty comment keeps its place in the
// list, and the line after the third comment is not read.
TEST_F(Startup, DefaultGradeCommentsComeFromTheProgramFolder) {
  ASSERT_TRUE(WriteBytes(folder.File("Install/Brivel.ini"),
                         Cp1251::Encode("[brivel4]\r\n 0 \r\n 1 \r\n 3 \r\nПлохо\r\n\r\nОтлично\r\nignored\r\n")));
  MainM::Main();
  EXPECT_EQ(Model().KolKommentDefault, 2);
  EXPECT_EQ(Model().KommentOcenokDefault, (QStringList{"Плохо", "", "Отлично"}));
  EXPECT_EQ(Model().ShowCommentOcenkiDefault, 0) << "the setting, absent here, replaces the file's flag";

  // Each content breaks one rule: another marker, a count of 99, and a count of 3 with one comment
  // present. The good file read before left the count at 2, so -1 also proves that the older
  // comments are not kept.
  for (const QByteArray &foreign :
       {QByteArray("[brivel5]\r\n 0 \r\n 1 \r\n 1 \r\nx\r\n"), QByteArray("[brivel4]\r\n 0 \r\n 1 \r\n 99 \r\nx\r\n"),
        QByteArray("[brivel4]\r\n 0 \r\n 1 \r\n 3 \r\nx\r\n")}) {
    ASSERT_TRUE(WriteBytes(folder.File("Install/Brivel.ini"), foreign));
    MainM::Main();
    EXPECT_EQ(Model().KolKommentDefault, -1) << foreign.constData();
  }
}

// Runs against the real program folder instead of a temporary one, so an edit of the shipped file
// that changes its encoding, line ends or number of comments shows up here.
TEST(ShippedGradeComments, FiveCommentsInWindows1251) {
  Shell().AppPath = QStringLiteral(BRIVEL_APP_DIR "/");
  const QByteArray bytes = ReadBytes(Shell().AppPath + "Install/Brivel.ini");
  ASSERT_TRUE(bytes.startsWith("[brivel4]\r\n 0 \r\n"));
  // Equal counts mean that no LF stands without its CR.
  EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "CR LF line ends";
  RecordingStartup steps;
  MainM::Main();
  EXPECT_EQ(Model().KolKommentDefault, 4);
  EXPECT_EQ(Model().KommentOcenokDefault.size(), 5);
  for (const QString &comment : Model().KommentOcenokDefault) {
    EXPECT_FALSE(comment.isEmpty());
    // U+FFFD is the character a decoder puts in place of bytes it cannot read, so its absence
    // shows that the text was decoded in the right code page.
    EXPECT_FALSE(comment.contains(QChar(0xFFFD)));
  }
}
