// Option files saved and loaded, the grade comments file, the options writer and the
// parameters of a confirmed test becoming the defaults of new tests.
#include <gtest/gtest.h>
#include <random>

#include "FaultPoints.h"
#include "RecordingEditor.h"
#include "RecordingTargets.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "model/SaveOptM.h"
#include "model/SaveParamM.h"
#include "model/SettingsKeys.h"
#include "platform/Cp1251.h"

namespace {
QString Stored(const char *key) { return SettingsKeys::Get(QLatin1String(key)); }

// The options of tests/fixtures/model2/options.opt.
void SetFixtureOptions() {
  ModelState &m = Model();
  m.ShowCommentOcenkiDefault = 1;
  m.KolKommentDefault = 2;
  m.KommentOcenokDefault = {"Плохо", "Хорошо", "Отлично <b>!</b>"};
  m.BezOtveta = 1;
  SettingsKeys::Save("PlayWav", "2");
  m.PlayWav = 2;
  m.NameFileWav = {"/school/Brivel/Help/konec.mp3", "", "/home/t/Звуки/3.mp3", "", ""};
  Shell().TypDialog = 1;
  m.NoShowKritOcenok = 1;
  m.KolOcenokDefault = 3;
  m.ProcentOcenokDefault = {0, 40, 60, 85};
  SettingsKeys::Save("FileShowAllTest", "1");
  SettingsKeys::Save("NmJazik", "0");
  m.NoShowTarelka = 1;
}

// Other values for every option of the fixture.
void SetOtherOptions() {
  ModelState &m = Model();
  m.ShowCommentOcenkiDefault = 0;
  m.KolKommentDefault = 4;
  m.KommentOcenokDefault = {"a", "b", "c", "d", "e"};
  m.BezOtveta = 0;
  m.PlayWav = 0;
  m.NameFileWav = {"x", "x", "x", "x", "x"};
  Shell().TypDialog = 0;
  m.NoShowKritOcenok = 0;
  m.KolOcenokDefault = 1;
  m.ProcentOcenokDefault = {0, 50};
  m.NoShowTarelka = 0;
  SettingsKeys::Save("FileShowAllTest", "0");
  SettingsKeys::Save("NmJazik", "1");
  SettingsKeys::Save("NoShowTarelka", "0");
}

void ExpectFixtureOptions() {
  const ModelState &m = Model();
  EXPECT_EQ(m.ShowCommentOcenkiDefault, 1);
  EXPECT_EQ(m.KolKommentDefault, 2);
  EXPECT_EQ(m.KommentOcenokDefault, (QStringList{"Плохо", "Хорошо", "Отлично <b>!</b>"}));
  EXPECT_EQ(m.BezOtveta, 1);
  EXPECT_EQ(m.PlayWav, 2);
  EXPECT_EQ(m.NameFileWav, (std::array<QString, 5>{"/school/Brivel/Help/konec.mp3", "", "/home/t/Звуки/3.mp3", "", ""}));
  EXPECT_EQ(Shell().TypDialog, 1);
  EXPECT_EQ(m.NoShowKritOcenok, 1);
  EXPECT_EQ(m.KolOcenokDefault, 3);
  EXPECT_EQ(m.ProcentOcenokDefault, (std::vector<int>{0, 40, 60, 85}));
  EXPECT_EQ(m.NoShowTarelka, 1);
  EXPECT_EQ(Stored("FileShowAllTest"), "1");
  EXPECT_EQ(Stored("NmJazik"), "0");
  EXPECT_EQ(Stored("NoShowTarelka"), "1");
}

class Options : public ::testing::Test {
 protected:
  void SetUp() override { Shell().AppPath = folder.Path(); }
  TempFolder folder;
  RecordingWindows windows;
};
}  // namespace

TEST_F(Options, SavedFileMatchesTheGoldenFileByteForByte) {
  SetFixtureOptions();
  windows.dialogPaths = {folder.File("klass")};
  SaveOptM::SaveOptFile();
  ASSERT_EQ(windows.dialogCalls.size(), 1);
  EXPECT_EQ(windows.dialogCalls[0].save, 1);
  EXPECT_TRUE(windows.dialogCalls[0].filter.isEmpty());
  EXPECT_EQ(ReadBytes(folder.File("klass.opt")), ReadBytes(Fixture("model2/options.opt")));
  EXPECT_TRUE(windows.messages.isEmpty());
}

TEST_F(Options, RoundTripRestoresEveryValue) {
  SetFixtureOptions();
  windows.dialogPaths = {folder.File("a.b/klass"), folder.File("a.b/klass")};
  ASSERT_TRUE(WriteBytes(folder.File("a.b/placeholder"), ""));
  SaveOptM::SaveOptFile();
  ASSERT_TRUE(ReadBytes(folder.File("a.b/klass.opt")).startsWith("[brivel_options]")) << "a dot in a folder is no extension";
  SetOtherOptions();
  SaveOptM::OpenOptFile();
  ExpectFixtureOptions();
  EXPECT_TRUE(windows.messages.isEmpty());
}

TEST_F(Options, LoadingKeepsTheRunningLanguageAndBoundsTheStoredOne) {
  QByteArray content = ReadBytes(Fixture("model2/options.opt"));
  content.replace("\r\n1\r\n0\r\n 1 \r\n", "\r\n1\r\n7\r\n 1 \r\n");
  ASSERT_TRUE(WriteBytes(folder.File("lang.opt"), content));
  Shell().NmJazik = 1;
  windows.dialogPaths = {folder.File("lang.opt")};
  SaveOptM::OpenOptFile();
  EXPECT_EQ(Stored("NmJazik"), "0");
  EXPECT_EQ(Shell().NmJazik, 1);
}

TEST_F(Options, LoadingThreeCommentsOverFiveLeavesExactlyThree) {
  SetOtherOptions();
  windows.dialogPaths = {Fixture("model2/options.opt")};
  SaveOptM::OpenOptFile();
  EXPECT_EQ(Model().KolKommentDefault, 2);
  EXPECT_EQ(Model().KommentOcenokDefault.size(), 3);
}

// A file is taken as far as it goes and what it lacks keeps what it held; a value out of
// its range or form refuses the whole file, and nothing of it reaches the settings.
TEST_F(Options, AFileIsTakenAsFarAsItGoesAndAWrongValueRefusesItWhole) {
  const QByteArray golden = ReadBytes(Fixture("model2/options.opt"));
  const QByteArray cp = Cp1251::Encode(QStringLiteral("Отлично <b>!</b>\r\n"));
  std::mt19937 gen(36);
  QByteArray noise = "[brivel_options]\r\n";
  for (int i = 0; i < 600; ++i) noise += static_cast<char>(gen());
  // Which parts of the fixture's options a file gives; the rest keep the other values.
  enum Taken { kNothing = 0, kShow = 1, kComments = 2, kUpToThresholds = 4, kThresholds = 8, kLast = 16 };
  constexpr int kAll = kShow | kComments | kUpToThresholds | kThresholds | kLast;
  struct Case {
    const char *name;
    QByteArray content;
    int taken;
    bool refused;
  } cases[] = {
      {"intact", golden, kAll, false},
      {"one line short", golden.left(golden.lastIndexOf(" 1 \r\n")), kAll & ~kLast, false},
      {"the last line without its line end", golden.chopped(2), kAll, false},
      {"one line more", golden + " 7 \r\n", kAll, false},
      {"lines of any kind after the last", golden + "garbage\r\n\x01\r\n", kAll, false},
      {"only the header", "[brivel_options]\r\n", kNothing, false},
      {"ends inside the comments", golden.left(golden.indexOf(cp)), kShow, false},
      {"ends after the comments", golden.left(golden.indexOf(cp) + cp.size()), kShow | kComments, false},
      {"ends inside the thresholds", golden.left(golden.indexOf("\r\n 60 \r\n") + 2), kAll & ~kThresholds & ~kLast, false},
      {"threshold over 100", QByteArray(golden).replace("\r\n 85 \r\n", "\r\n 185 \r\n"), kNothing, true},
      {"sound mode out of range", QByteArray(golden).replace("\r\n2\r\n/s", "\r\n5\r\n/s"), kNothing, true},
      {"huge comment count", QByteArray(golden).replace("\r\n 3 \r\n", "\r\n 1000000 \r\n"), kNothing, true},
      {"negative comment count", QByteArray(golden).replace("\r\n 3 \r\n", "\r\n-2 \r\n"), kNothing, true},
      {"huge threshold count", QByteArray(golden).replace("\r\n 3 \r\n 0 \r\n", "\r\n 99 \r\n 0 \r\n"), kNothing, true},
      {"a number that is no number", QByteArray(golden).replace("\r\n 40 \r\n", "\r\n 4x0 \r\n"), kNothing, true},
      {"garbage in the last line", golden.left(golden.lastIndexOf(" 1 \r\n")) + "yes\r\n", kNothing, true},
      {"a control character in a text", QByteArray(golden).replace("konec", QByteArray("ko\x01nec", 7)), kNothing, true},
      {"random bytes after the header", noise, kNothing, true},
  };
  const QString store = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Brivel/Brivel.ini");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetOtherOptions();
    const QByteArray storeBefore = ReadBytes(store);
    ASSERT_FALSE(storeBefore.isEmpty());
    windows.messages.clear();
    ASSERT_TRUE(WriteBytes(folder.File("options.opt"), c.content));
    windows.dialogPaths = {folder.File("options.opt")};
    SaveOptM::OpenOptFile();
    if (c.refused) {
      ASSERT_EQ(windows.messages.size(), 1);
      EXPECT_EQ(windows.messages[0].text,
                "Файл настроек «" + folder.File("options.opt") +
                    "» повреждён: в нём есть значения вне допустимых пределов или не того вида. Настройки не изменены.");
      EXPECT_EQ(ReadBytes(store), storeBefore) << "the settings store byte for byte as before";
    } else {
      EXPECT_TRUE(windows.messages.isEmpty());
    }
    const ModelState &m = Model();
    const auto taken = [&](int part) { return (c.taken & part) != 0; };
    EXPECT_EQ(m.ShowCommentOcenkiDefault, taken(kShow) ? 1 : 0);
    EXPECT_EQ(m.KommentOcenokDefault.size(), taken(kComments) ? 3 : 5);
    EXPECT_EQ(m.KolKommentDefault, taken(kComments) ? 2 : 4);
    EXPECT_EQ(m.BezOtveta, taken(kUpToThresholds) ? 1 : 0);
    EXPECT_EQ(m.PlayWav, taken(kUpToThresholds) ? 2 : 0);
    EXPECT_EQ(m.NameFileWav[0], taken(kUpToThresholds) ? "/school/Brivel/Help/konec.mp3" : "x");
    EXPECT_EQ(m.NameFileWav[4], taken(kUpToThresholds) ? "" : "x");
    EXPECT_EQ(Shell().TypDialog, taken(kUpToThresholds) ? 1 : 0);
    EXPECT_EQ(m.NoShowKritOcenok, taken(kUpToThresholds) ? 1 : 0);
    EXPECT_EQ(m.ProcentOcenokDefault, taken(kThresholds) ? (std::vector<int>{0, 40, 60, 85}) : (std::vector<int>{0, 50}));
    EXPECT_EQ(m.KolOcenokDefault, taken(kThresholds) ? 3 : 1);
    EXPECT_EQ(Stored("FileShowAllTest"), taken(kThresholds) ? "1" : "0");
    EXPECT_EQ(Stored("NmJazik"), taken(kThresholds) ? "0" : "1");
    EXPECT_EQ(m.NoShowTarelka, taken(kLast) ? 1 : 0);
    EXPECT_EQ(Stored("NoShowTarelka"), taken(kLast) ? "1" : "0");
  }
}

TEST_F(Options, LoadFailuresShowTheirKeyedMessages) {
  ASSERT_TRUE(WriteBytes(folder.File("test.brv"), "[brivel4]\r\nФизика\r\n"));
  SetOtherOptions();
  windows.dialogPaths = {folder.File("missing"), folder.File("test.brv"), QString()};
  SaveOptM::OpenOptFile();
  SaveOptM::OpenOptFile();
  SaveOptM::OpenOptFile();
  ASSERT_EQ(windows.messages.size(), 2);
  EXPECT_EQ(windows.messages[0].text, "Файл «" + folder.File("missing.opt") + "» не найден.");
  EXPECT_EQ(windows.messages[1].text, "Файл «" + folder.File("test.brv") + "» не подходит или программа устарела.");
  EXPECT_EQ(Model().KolKommentDefault, 4);
}

TEST_F(Options, SaveFailureShowsItsMessageAndKeepsTheOldFile) {
  SetFixtureOptions();
  ASSERT_TRUE(WriteBytes(folder.File("old.opt"), "old"));
  FaultPoints::ExpectEveryStepKeepsTheOldFile(folder.File("old.opt"), [&](const FaultPoints::Point &p) {
    windows.messages.clear();
    windows.dialogPaths = {folder.File("old.opt")};
    SaveOptM::SaveOptFile();
    EXPECT_EQ(windows.messages.size(), 1);
    return windows.messages.value(0).text == FaultPoints::SaveMessage(folder.File("old.opt"), p.number);
  });
  EXPECT_EQ(ReadBytes(folder.File("old.opt")), "old");
}

TEST_F(Options, AGradeCommentsFileThatCannotBeWrittenStaysAsItWasQuietly) {
  SetFixtureOptions();
  ASSERT_TRUE(WriteBytes(folder.File("Install/Brivel.ini"), "old"));
  FaultPoints::ExpectEveryStepKeepsTheOldFile(folder.File("Install/Brivel.ini"), [&](const FaultPoints::Point &) {
    SaveOptM::SaveOpt(2);
    return windows.messages.isEmpty();
  });
}

TEST_F(Options, OptionsDialogStoresTheSettingsAndTheGradeComments) {
  RecordingTargets targets;
  SetFixtureOptions();
  Engine().TekStranica = 5;
  SaveOptM::SaveOpt(-1);
  EXPECT_EQ(targets.calls, QStringList{"Show1WoprosSOtv"}) << "the page on view is rendered again";
  EXPECT_EQ(Stored("BezOtveta"), "-1");
  SaveOptM::SaveOpt(2);
  EXPECT_EQ(Stored("BezOtveta"), " 2");
  EXPECT_EQ(Stored("PlayWav"), "2");
  EXPECT_EQ(Stored("NameFileWav2"), "/home/t/Звуки/3.mp3");
  EXPECT_EQ(Stored("TypDialog"), "1");
  EXPECT_EQ(Stored("NoShowKritOcenok"), "1");
  EXPECT_EQ(Stored("NoShowTarelka"), "1");
  EXPECT_EQ(ReadBytes(folder.File("Install/Brivel.ini")), QByteArray());
  ASSERT_TRUE(WriteBytes(folder.File("Install/Brivel.ini"), "old"));
  SaveOptM::SaveOpt(2);
  EXPECT_EQ(ReadBytes(folder.File("Install/Brivel.ini")),
            Cp1251::Encode("[brivel4]\r\n 0 \r\n 1 \r\n 3 \r\nПлохо\r\nХорошо\r\nОтлично <b>!</b>\r\n"));

  // The comments file read back gives the same comments.
  SetOtherOptions();
  SaveOptM::ReadKommentIni();
  EXPECT_EQ(Model().KommentOcenokDefault, (QStringList{"Плохо", "Хорошо", "Отлично <b>!</b>"}));
}

TEST_F(Options, NetworkModeWritesTheSettingsButNotTheGradeComments) {
  ASSERT_TRUE(WriteBytes(folder.File("Install/Brivel.ini"), "old"));
  Shell().NetworkRun = 1;
  SetFixtureOptions();
  SaveOptM::SaveOpt(1);
  EXPECT_EQ(Stored("BezOtveta"), " 1");
  EXPECT_EQ(ReadBytes(folder.File("Install/Brivel.ini")), "old");
}

TEST_F(Options, BezOtvetaRebuildsTheQuestionPageButNotTheEndPage) {
  RecordingTargets targets;
  Engine().TekStranica = 999;
  SaveOptM::SaveOpt(1);
  EXPECT_TRUE(targets.calls.isEmpty());
  Engine().TekStranica = 2;
  SaveOptM::SaveOpt(0);
  EXPECT_EQ(targets.calls, QStringList{"ShowVopros"});
}

TEST_F(Options, NoDefaultCommentsWriteACountOfZero) {
  Model().KolKommentDefault = -1;
  Model().KommentOcenokDefault = {QString()};
  SaveOptM::SaveKommentIni();
  EXPECT_EQ(ReadBytes(folder.File("Install/Brivel.ini")), QByteArray());
  ASSERT_TRUE(WriteBytes(folder.File("Install/x"), ""));
  SaveOptM::SaveKommentIni();
  EXPECT_EQ(ReadBytes(folder.File("Install/Brivel.ini")), "[brivel4]\r\n 0 \r\n 0 \r\n 0 \r\n");
}

TEST(SaveParam, ConfirmedParametersBecomeTheStoredDefaults) {
  RecordingEditor editor;
  OpenTest &t = TheTest();
  t.CaptionTest = "Физика - [a.brv] - ";
  t.KolOcenok = 4;
  t.ProcentOcenok = {0, 5, 50, 70, 100};
  t.RegimObuchenia = 1;
  t.BezOcenok = 0;
  t.VoprosyNaugad = 1;
  t.TestSdan = 60;
  t.PrinyatPervyjOtvet = 1;
  t.Indikator = 1;
  t.PodschetProcentov = 1;
  t.KodirovkaTexta = 2;
  t.Chasy = 1;
  t.Minuty = 30;
  t.TypShkoly = 2;
  t.VyborBileta = 1;
  t.NoShowRez = 1;
  t.ShowHelp = 1;
  t.SostavitelTesta = "Иванова А. П.";
  Model().TipOcenokDefault = 1;
  Model().ShowCommentOcenkiDefault = 1;
  SaveParamM::SaveParam();

  EXPECT_EQ(editor.calls, (QStringList{"ShowTimerPicture 1", "ShowLearningPicture 1"}));
  EXPECT_EQ(Stored("INI"), "[brivel4]");
  EXPECT_EQ(Stored("ProcentOcenok"), "  5 50 70100");
  struct Expected {
    const char *key;
    const char *value;
  } stored[] = {
      {"BezOcenok", "0"},      {"RegimObuchenia", "1"},    {"VoprosyNaugad", "1"}, {"PrinyatPervyjOtvet", "1"},
      {"TestSdan", "60"},      {"ShowCommentOcenki", "1"}, {"TipOcenok", "1"},     {"Indikator", "1"},
      {"KodirovkaTexta", "2"}, {"PodschetProcentov", "1"}, {"xChasy", "1"},        {"xMinuty", "30"},
      {"TypShkolyINI", "2"},   {"VyborBileta", "1"},       {"ShowHelp", "1"},      {"NoShowRez", "1"},
  };
  for (const Expected &e : stored) EXPECT_EQ(Stored(e.key), QLatin1String(e.value)) << e.key;
  EXPECT_EQ(Stored("SostavitelTesta"), "Иванова А. П.");

  // What was stored is what the next start-up reads.
  ModelState fresh;
  Model() = fresh;
  SettingsKeys::ReadStep(7);
  SettingsKeys::ReadGradeThresholds();
  EXPECT_EQ(Model().ProcentOcenokDefault, (std::vector<int>{0, 5, 50, 70, 100}));
  EXPECT_EQ(Model().KodirovkaTextaDefault, 2);
  EXPECT_EQ(Model().MinutyDefault, 30);
  EXPECT_EQ(Model().TypShkolyDefault, 2);
  EXPECT_EQ(Model().SostavitelTestaDefault, "Иванова А. П.");
}

TEST(SaveParam, PointsOrNoGradesKeepThePreviousThresholds) {
  for (auto [tip, bez] : {std::pair{2, 0}, std::pair{0, 1}}) {
    Model().KolOcenokDefault = 4;
    Model().ProcentOcenokDefault = {0, 30, 50, 70, 90};
    TheTest().TipOcenok = tip;
    TheTest().BezOcenok = bez;
    TheTest().KolOcenok = 1;
    TheTest().ProcentOcenok = {0, 60};
    SaveParamM::SaveParam();
    EXPECT_EQ(Model().KolOcenokDefault, 4);
    EXPECT_EQ(Stored("ProcentOcenok"), " 30 50 70 90");
  }
}
