// Option files saved and loaded, the grade comments file, the options writer and the
// parameters of a confirmed test becoming the defaults of new tests.
#include <QMap>
#include <QSettings>
#include <gtest/gtest.h>
#include <optional>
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
// The raw text is returned, so the tests can tell " 2" from "2".
QString Stored(const char *key) { return SettingsKeys::Get(QLatin1String(key)); }

// The options of tests/fixtures/model2/options.opt.
void SetFixtureOptions() {
  ModelState &m = Model();
  m.ShowCommentOcenkiDefault = 1;
  // The index of the last comment, so 2 stands for three comments.
  m.KolKommentDefault = 2;
  m.KommentOcenokDefault = {"Плохо", "Хорошо", "Отлично <b>!</b>"};
  m.BezOtveta = 1;
  // The sound mode is kept as text in the store and as a number in the model, and both are set so
  // that they agree.
  SettingsKeys::Save("PlayWav", "2");
  m.PlayWav = 2;
  // The empty names between the filled ones show that each sound keeps its own slot.
  m.NameFileWav = {"/school/Brivel/Help/konec.mp3", "", "/home/t/Звуки/3.mp3", "", ""};
  Shell().TypDialog = 1;
  m.NoShowKritOcenok = 1;
  m.KolOcenokDefault = 3;
  // Element 0 is a filler, and KolOcenokDefault 3 counts the thresholds 40, 60 and 85.
  m.ProcentOcenokDefault = {0, 40, 60, 85};
  SettingsKeys::Save("FileShowAllTest", "1");
  SettingsKeys::Save("NmJazik", "0");
  m.NoShowTarelka = 1;
}

// Other values for every option of the fixture.
void SetOtherOptions() {
  // Each value differs from the fixture's, so a test can tell an option that was loaded from one
  // that was left alone. A new option needs a different value in both functions.
  ModelState &m = Model();
  m.ShowCommentOcenkiDefault = 0;
  m.KolKommentDefault = 4;
  m.KommentOcenokDefault = {"a", "b", "c", "d", "e"};
  m.BezOtveta = 0;
  m.PlayWav = 1;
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

// NoShowTarelka is checked in the model and in the store, because loading a file has to write
// both. FileShowAllTest and the language are checked in the store alone.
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
  // The fixture's members are built before SetUp runs, so the temporary folder already exists.
  // With AppPath set to it, Install/Brivel.ini is looked for there and not in a program folder.
  void SetUp() override { Shell().AppPath = folder.Path(); }
  TempFolder folder;
  RecordingWindows windows;
};
}  // namespace

TEST_F(Options, SavedFileMatchesTheGoldenFileByteForByte) {
  SetFixtureOptions();
  // The name has no extension on purpose: the file must appear as "klass.opt".
  windows.dialogPaths = {folder.File("klass")};
  SaveOptM::SaveOptFile();
  // The size is asserted first because the next lines index the list.
  ASSERT_EQ(windows.dialogCalls.size(), 1);
  EXPECT_EQ(windows.dialogCalls[0].save, 1);
  EXPECT_TRUE(windows.dialogCalls[0].filter.isEmpty());
  EXPECT_EQ(ReadBytes(folder.File("klass.opt")), ReadBytes(Fixture("model2/options.opt")));
  EXPECT_TRUE(windows.messages.isEmpty());
}

TEST_F(Options, RoundTripRestoresEveryValue) {
  SetFixtureOptions();
  // One answer is for the save dialog and one for the open dialog, both without the extension, so
  // saving and loading must complete the name in the same way.
  windows.dialogPaths = {folder.File("a.b/klass"), folder.File("a.b/klass")};
  // Writing the placeholder makes the folder "a.b", which the save needs.
  ASSERT_TRUE(WriteBytes(folder.File("a.b/placeholder"), ""));
  SaveOptM::SaveOptFile();
  ASSERT_TRUE(ReadBytes(folder.File("a.b/klass.opt")).startsWith("[brivel_options]")) << "a dot in a folder is no extension";
  // Without this step the model would still hold the fixture values, and the test would pass even
  // if loading did nothing.
  SetOtherOptions();
  SaveOptM::OpenOptFile();
  ExpectFixtureOptions();
  EXPECT_TRUE(windows.messages.isEmpty());
}

TEST_F(Options, LoadingKeepsTheRunningLanguageAndBoundsTheStoredOne) {
  QByteArray content = ReadBytes(Fixture("model2/options.opt"));
  // The pattern covers the last three lines of the file, so only the language line between its two
  // neighbours changes from 0 to 7.
  content.replace("\r\n1\r\n0\r\n 1 \r\n", "\r\n1\r\n7\r\n 1 \r\n");
  ASSERT_TRUE(WriteBytes(folder.File("lang.opt"), content));
  Shell().NmJazik = 1;
  windows.dialogPaths = {folder.File("lang.opt")};
  SaveOptM::OpenOptFile();
  EXPECT_EQ(Stored("NmJazik"), "0");
  // A loaded language is stored for later, and the language in use must not change in the middle
  // of a run.
  EXPECT_EQ(Shell().NmJazik, 1);
}

TEST_F(Options, LoadingThreeCommentsOverFiveLeavesExactlyThree) {
  // Five comments are in place beforehand, so comments left past the third would show in the size.
  SetOtherOptions();
  windows.dialogPaths = {Fixture("model2/options.opt")};
  SaveOptM::OpenOptFile();
  EXPECT_EQ(Model().KolKommentDefault, 2);
  EXPECT_EQ(Model().KommentOcenokDefault.size(), 3);
}

// The settings store's values, key by key.
QMap<QString, QString> StoreValues() {
  // The scope and the two names must lead to the store SettingsKeys uses. The cases below check
  // this by asserting that the language saved there is found.
  QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brivel"), QStringLiteral("Brivel"));
  // Inside the group the keys come without the "INI/" prefix, so they can be compared by the names
  // SettingsKeys takes.
  s.beginGroup(QStringLiteral("INI"));
  QMap<QString, QString> values;
  for (const QString &key : s.allKeys()) values.insert(key, s.value(key).toString());
  return values;
}

// A file is read line by line: a value out of its range or not of its kind leaves only its
// own setting as it was, a block the file ends in takes the lines it has, what the file
// lacks keeps what it held; the settings store changes in the keys taken and no other.
TEST_F(Options, AFileIsReadLineByLineAndABadValueLeavesOnlyItsSetting) {
  const QByteArray golden = ReadBytes(Fixture("model2/options.opt"));
  QList<QByteArray> lines = golden.split('\n');
  // The file ends in a line end, so split gives an empty last piece. It is removed to leave
  // exactly the 28 lines, each still carrying its "\r".
  ASSERT_EQ(lines.takeLast(), QByteArray());
  ASSERT_EQ(lines.size(), 28);
  // The golden file with lines `first` to `last` (1-based) replaced by `with`.
  auto edited = [&](int first, int last, const QList<QByteArray> &with) {
    QList<QByteArray> l = lines;
    l.remove(first - 1, last - first + 1);
    for (qsizetype i = 0; i < with.size(); ++i) l.insert(first - 1 + i, with[i] + '\r');
    return l.join('\n') + '\n';
  };
  auto line = [&](int n, const QByteArray &with) { return edited(n, n, {with}); };
  auto upTo = [&](int n) { return lines.mid(0, n).join('\n') + '\n'; };
  // The fixed seed gives the same 600 bytes in each run, so a failure can be repeated. Line ends
  // may occur among them, and still no setting may be taken.
  std::mt19937 gen(36);
  QByteArray noise = "[brivel_options]\r\n";
  for (int i = 0; i < 600; ++i) noise += static_cast<char>(gen());

  // The settings a file gives; the others keep the values of SetOtherOptions.
  enum Taken : unsigned {
    // One bit for each setting that can be taken or left by itself. Cases are written as kAll
    // without the bits of the settings that a bad line spoils.
    kShow = 1u << 0,
    kComments = 1u << 1,
    kBez = 1u << 2,
    kPlay = 1u << 3,
    kWav0 = 1u << 4,  // the five sounds, kWav0 << i
    // The five sounds take bits 4 to 8, so the next free one is 9.
    kTyp = 1u << 9,
    kKrit = 1u << 10,
    kThresholds = 1u << 11,
    kShowAll = 1u << 12,
    kLanguage = 1u << 13,
    kTarelka = 1u << 14,
    // Bits 0 to 14 set. A new setting needs its own bit and a larger shift here.
    kAll = (1u << 15) - 1,
    kNothing = 0,
  };
  const QStringList fixtureComments = {"Плохо", "Хорошо", "Отлично <b>!</b>"};
  const std::vector<int> fixtureThresholds = {0, 40, 60, 85};
  const std::array<QString, 5> fixtureSounds = {"/school/Brivel/Help/konec.mp3", "", "/home/t/Звуки/3.mp3", "", ""};
  struct Case {
    const char *name;
    QByteArray content;
    // The expectation in full: a set bit means the file's value, a clear bit the value of
    // SetOtherOptions.
    unsigned taken;
    // What a taken block, sound mode or stored text gives, when not the fixture's.
    std::optional<QStringList> comments = std::nullopt;
    // nullopt stands for the fixture's list, which keeps it apart from an empty list, a result
    // some cases expect.
    std::optional<std::vector<int>> thresholds = std::nullopt;
    int playWav = 2;
    QString showAll = "1";
  };
  const QByteArray kEsc = "\x1b";
  const Case cases[] = {
      {"intact", golden, kAll},
      {"one line short", upTo(27), kAll & ~kTarelka},
      {"the last line without its line end", golden.chopped(2), kAll},
      {"one line more", golden + " 7 \r\n", kAll},
      {"lines of any kind after the last", golden + "garbage\r\n\x01\r\n", kAll},
      {"only the header", "[brivel_options]\r\n", kNothing},
      {"ignored lines hold something", edited(18, 18, {"x"}).replace("\r\n 0 \r\n 1 \r\n", "\r\nx\r\n 1 \r\n"), kAll},
      {"no comments", edited(4, 7, {" 0 "}), kAll, QStringList{}},
      {"no grades", edited(21, 25, {"-1 "}), kAll, std::nullopt, std::vector<int>{}},
      {"a sound mode never stored", line(11, ""), kAll, std::nullopt, std::nullopt, 0},
      {"FileShowAllTest never stored", line(26, ""), kAll, std::nullopt, std::nullopt, 2, ""},
      {"FileShowAllTest with blanks", line(26, " 0 "), kAll, std::nullopt, std::nullopt, 2, "0"},
      {"empty comments", edited(5, 7, {"", "", ""}), kAll, QStringList{"", "", ""}},
      // A block the file ends in.
      {"ends after the comment count", upTo(4), kShow},
      {"ends inside the comments", upTo(5), kShow | kComments, QStringList{"Плохо"}},
      {"ends after the comments", upTo(7), kShow | kComments},
      {"ends inside the thresholds", upTo(23), kAll & ~(kShowAll | kLanguage | kTarelka), std::nullopt, std::vector<int>{0, 40}},
      // One bad value in each kind of line.
      {"comments shown 5", line(3, " 5 "), kAll & ~kShow},
      {"BezOtveta 2", line(10, " 2 "), kAll & ~kBez},
      {"a word where BezOtveta stands", line(10, "да"), kAll & ~kBez},
      {"sound mode 5", line(11, "5"), kAll & ~kPlay},
      {"a control character in a sound path", line(12, QByteArray("/school/Brivel/Help/ko\x01nec.mp3", 30)), kAll & ~kWav0},
      {"a tab in a sound path", line(12, "/school/Brivel/Help/\tkonec.mp3"), kAll & ~kWav0},
      {"a word where TypDialog stands", line(17, "yes"), kAll & ~kTyp},
      {"NoShowKritOcenok 2", line(19, " 2 "), kAll & ~kKrit},
      {"a threshold over 100", line(25, " 185 "), kAll & ~kThresholds},
      {"a threshold that is no number", line(23, " 4x0 "), kAll & ~kThresholds},
      {"a word where the language stands", line(27, "ru"), kAll & ~kLanguage},
      {"garbage in the last line", line(28, "yes"), kAll & ~kTarelka},
      {"NoShowTarelka 2", line(28, " 2 "), kAll & ~kTarelka},
      {"a threshold below 0", line(22, "-1 "), kAll & ~kThresholds},
      {"FileShowAllTest 50", line(26, " 50 "), kAll & ~kShowAll},
      {"FileShowAllTest -1", line(26, "-1"), kAll & ~kShowAll},
      {"a word where FileShowAllTest stands", line(26, "B:\\show"), kAll & ~kShowAll},
      // A control character in each text line.
      {"a control character in a comment", line(6, "Хор" + kEsc + "[31mошо"), kAll & ~kComments},
      {"a tab in a comment", line(7, "Отлично\t<b>!</b>"), kAll & ~kComments},
      {"a control character in the sound mode", line(11, "2" + kEsc), kAll & ~kPlay},
      {"a tab before the sound mode", line(11, "\t2"), kAll & ~kPlay},
      {"a control character in the third sound", line(14, "/home/t/\a3.mp3"), kAll & ~(kWav0 << 2)},
      {"a control character in the last sound", line(16, QByteArray("\0", 1)), kAll & ~(kWav0 << 4)},
      {"control characters in FileShowAllTest", line(26, "B:\\sh\aow" + kEsc + "[31m"), kAll & ~kShowAll},
      {"a control character after FileShowAllTest", line(26, "1\a"), kAll & ~kShowAll},
      {"a control character in the language", line(27, "0" + kEsc), kAll & ~kLanguage},
      // A comment count that does not fit the lines it counts: the comments stay, the lines
      // after them are found.
      {"a comment count of 3 over two comments", edited(4, 7, {" 3 ", "Плохо", "Хорошо"}), kAll & ~kComments},
      {"a comment count that overstates by many", line(4, " 20 "), kAll & ~kComments},
      {"a comment count that understates", line(4, " 2 "), kAll & ~kComments},
      {"a comment count of 0 over three comments", line(4, " 0 "), kAll & ~kComments},
      {"a comment count of 1 over none", edited(4, 7, {" 1 "}), kAll & ~kComments},
      {"an overstating count over empty comments", edited(4, 7, {" 3 ", "", ""}), kAll & ~kComments},
      // A count that is no count: its block stays, the lines after it are found.
      {"huge comment count", line(4, " 1000000 "), kAll & ~kComments},
      {"negative comment count", line(4, "-2 "), kAll & ~kComments},
      {"a comment count that is no number", line(4, "три"), kAll & ~kComments},
      {"a comment count that is no number, and BezOtveta either", edited(4, 10, {"три", "Плохо", "", "", "да"}), kShow},
      {"huge threshold count", line(21, " 99 "), kAll & ~kThresholds},
      {"a threshold count that is no number", line(21, "x"), kAll & ~kThresholds},
      {"random bytes after the header", noise, kNothing},
  };
  // After a bad count the reader has to find the following lines by itself. With " 20 " over three
  // comments only the comments are lost, and BezOtveta and the rest are still taken.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same values, so what one case loaded cannot pass for the result of
    // the next.
    SetOtherOptions();
    // The snapshot is taken after the reset and before the load, so it is what the store must
    // still hold apart from the keys taken.
    QMap<QString, QString> store = StoreValues();
    ASSERT_EQ(store.value("NmJazik"), "1");
    windows.messages.clear();
    ASSERT_TRUE(WriteBytes(folder.File("options.opt"), c.content));
    windows.dialogPaths = {folder.File("options.opt")};
    SaveOptM::OpenOptFile();
    // Bad values are passed over without a message.
    EXPECT_TRUE(windows.messages.isEmpty()) << "only a file that cannot be opened or is no options file is refused";

    const auto taken = [&](unsigned setting) { return (c.taken & setting) != 0; };
    const ModelState &m = Model();
    EXPECT_EQ(m.ShowCommentOcenkiDefault, taken(kShow) ? 1 : 0);
    // A block is taken or left whole. A file that ends after its first comment gives a list of one
    // and no mixture with the old five.
    const QStringList comments = taken(kComments) ? c.comments.value_or(fixtureComments) : QStringList{"a", "b", "c", "d", "e"};
    // The last index again, so no comments give -1.
    EXPECT_EQ(m.KolKommentDefault, comments.size() - 1);
    // With no comments the list still holds one empty string, so element 0 exists.
    EXPECT_EQ(m.KommentOcenokDefault, comments.isEmpty() ? QStringList{QString()} : comments);
    EXPECT_EQ(m.BezOtveta, taken(kBez) ? 1 : 0);
    EXPECT_EQ(m.PlayWav, taken(kPlay) ? c.playWav : 1);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(m.NameFileWav[i], taken(kWav0 << i) ? fixtureSounds[i] : "x") << "sound " << i;
    EXPECT_EQ(Shell().TypDialog, taken(kTyp) ? 1 : 0);
    EXPECT_EQ(m.NoShowKritOcenok, taken(kKrit) ? 1 : 0);
    const std::vector<int> thresholds = taken(kThresholds) ? c.thresholds.value_or(fixtureThresholds) : std::vector<int>{0, 50};
    EXPECT_EQ(m.ProcentOcenokDefault, thresholds);
    // Element 0 is not counted: {0, 50} gives 1, and an empty list gives -1.
    EXPECT_EQ(m.KolOcenokDefault, static_cast<int>(thresholds.size()) - 1);
    EXPECT_EQ(m.NoShowTarelka, taken(kTarelka) ? 1 : 0);

    // The store: the three keys a file writes there when it gives them, every other key
    // as it was.
    if (taken(kShowAll)) store["FileShowAllTest"] = c.showAll;
    // The text is stored trimmed, so " 0 " becomes "0", and an empty line stores an empty value.
    if (taken(kLanguage)) store["NmJazik"] = "0";
    if (taken(kTarelka)) store["NoShowTarelka"] = "1";
    // Whole maps are compared, so a key that loading added, removed or changed by mistake is found
    // too. The sound mode, for example, goes to the model and not to the store.
    EXPECT_EQ(StoreValues(), store);
  }
}

// Values the program may hold that an options file cannot: each is written as the program
// takes it, and loading the file back takes every one of them.
TEST_F(Options, WhatTheReaderWouldRefuseIsWrittenAsTheProgramTakesIt) {
  // Each value here is out of range or holds control characters. Writing them unchanged would make
  // a file whose lines the reader skips.
  ModelState &m = Model();
  m.ShowCommentOcenkiDefault = 5;
  // The last index for the 30 comments added below, more than kMaxGrades allows.
  m.KolKommentDefault = 29;
  m.KommentOcenokDefault.clear();
  for (int i = 0; i < 30; ++i) m.KommentOcenokDefault << QString("Оценка\t%1\x1b[31m").arg(i);
  m.BezOtveta = -1;
  SettingsKeys::Save("PlayWav", "7");
  m.NameFileWav = {"/home/t/a\a.mp3", "", "", "", "/home/t/5.mp3"};
  Shell().TypDialog = -4;
  m.NoShowKritOcenok = 3;
  m.KolOcenokDefault = 2;
  m.ProcentOcenokDefault = {-5, 50, 150};
  SettingsKeys::Save("FileShowAllTest", "B:\\sh\aow\x1b[31m");
  SettingsKeys::Save("NmJazik", "7");
  m.NoShowTarelka = -2;
  windows.dialogPaths = {folder.File("odd.opt"), folder.File("odd.opt")};
  SaveOptM::SaveOptFile();

  SetOtherOptions();
  // SetOtherOptions leaves both of these at 0, which is also what the file should give. Setting
  // them to 1 makes the load visible.
  m.ShowCommentOcenkiDefault = 1;
  SettingsKeys::Save("FileShowAllTest", "1");
  SaveOptM::OpenOptFile();
  EXPECT_TRUE(windows.messages.isEmpty());
  EXPECT_EQ(m.ShowCommentOcenkiDefault, 0) << "comments are shown only for 1";
  // The size is asserted before element 25 is read.
  ASSERT_EQ(m.KommentOcenokDefault.size(), SettingsKeys::kMaxGrades) << "no grade table has more grades to comment on";
  EXPECT_EQ(m.KolKommentDefault, SettingsKeys::kMaxGrades - 1);
  // Each control character becomes a blank: the tab before 25 and the escape before "[31m". The
  // printable rest stays.
  EXPECT_EQ(m.KommentOcenokDefault[25], "Оценка 25 [31m");
  EXPECT_EQ(m.BezOtveta, 1) << "the question page tells only 0 from any other number";
  EXPECT_EQ(m.PlayWav, 0) << "a sound mode out of range plays no sound";
  EXPECT_EQ(m.NameFileWav, (std::array<QString, 5>{"/home/t/a .mp3", "", "", "", "/home/t/5.mp3"}));
  // TypDialog takes negative numbers too, so -4 comes back unchanged, unlike the settings around
  // it.
  EXPECT_EQ(Shell().TypDialog, -4);
  EXPECT_EQ(m.NoShowKritOcenok, 1);
  // Each threshold is moved to the nearer end of 0 to 100: -5 becomes 0, 150 becomes 100, and 50
  // stays.
  EXPECT_EQ(m.ProcentOcenokDefault, (std::vector<int>{0, 50, 100}));
  EXPECT_EQ(m.KolOcenokDefault, 2);
  // Text that is no number is written as 0, and so is language 7 in the next line. NoShowTarelka
  // -2 counts as set and becomes 1.
  EXPECT_EQ(Stored("FileShowAllTest"), "0");
  EXPECT_EQ(Stored("NmJazik"), "0");
  EXPECT_EQ(Stored("NoShowTarelka"), "1");
}

TEST_F(Options, LoadFailuresShowTheirKeyedMessages) {
  ASSERT_TRUE(WriteBytes(folder.File("test.brv"), "[brivel4]\r\nФизика\r\n"));
  SetOtherOptions();
  // Three answers for three calls: a file that does not exist, a test file with the wrong header,
  // and a cancelled dialog. The last gives no message, so two are expected.
  windows.dialogPaths = {folder.File("missing"), folder.File("test.brv"), QString()};
  SaveOptM::OpenOptFile();
  SaveOptM::OpenOptFile();
  SaveOptM::OpenOptFile();
  ASSERT_EQ(windows.messages.size(), 2);
  // The message names the completed path with ".opt", while "test.brv" below keeps the extension
  // it has.
  EXPECT_EQ(windows.messages[0].text, "Файл «" + folder.File("missing.opt") + "» не найден.");
  EXPECT_EQ(windows.messages[1].text, "Файл «" + folder.File("test.brv") + "» не подходит или программа устарела.");
  // A refused file leaves the options as they were.
  EXPECT_EQ(Model().KolKommentDefault, 4);
}

TEST_F(Options, SaveFailureShowsItsMessageAndKeepsTheOldFile) {
  SetFixtureOptions();
  ASSERT_TRUE(WriteBytes(folder.File("old.opt"), "old"));
  // The helper makes the save fail at one step after another. The function given to it runs the
  // save and returns whether the message fits that step.
  FaultPoints::ExpectEveryStepKeepsTheOldFile(folder.File("old.opt"), [&](const FaultPoints::Point &p) {
    windows.messages.clear();
    // The dialog answer is set again because each step starts a new save.
    windows.dialogPaths = {folder.File("old.opt")};
    SaveOptM::SaveOptFile();
    EXPECT_EQ(windows.messages.size(), 1);
    // value(0) gives an empty message if none was shown, so a missing message fails the comparison
    // instead of reading past the list.
    return windows.messages.value(0).text == FaultPoints::SaveMessage(folder.File("old.opt"), p.number);
  });
  EXPECT_EQ(ReadBytes(folder.File("old.opt")), "old");
}

TEST_F(Options, AGradeCommentsFileThatCannotBeWrittenStaysAsItWasQuietly) {
  SetFixtureOptions();
  ASSERT_TRUE(WriteBytes(folder.File("Install/Brivel.ini"), "old"));
  FaultPoints::ExpectEveryStepKeepsTheOldFile(folder.File("Install/Brivel.ini"), [&](const FaultPoints::Point &) {
    // Unlike saving an options file, this write shows no message when it fails. The old comments
    // file must survive all the same.
    SaveOptM::SaveOpt(2);
    return windows.messages.isEmpty();
  });
}

TEST_F(Options, OptionsDialogStoresTheSettingsAndTheGradeComments) {
  RecordingTargets targets;
  SetFixtureOptions();
  // With a question on view, a negative setting renders it by Show1WoprosSOtv, whereas 0 uses
  // ShowVopros, as a later test shows.
  Engine().TekStranica = 5;
  SaveOptM::SaveOpt(-1);
  EXPECT_EQ(targets.calls, QStringList{"Show1WoprosSOtv"}) << "the page on view is rendered again";
  EXPECT_EQ(Stored("BezOtveta"), "-1");
  SaveOptM::SaveOpt(2);
  // A number that is not negative is stored with a blank in the place of the sign, so 2 reads " 2"
  // and -1 reads "-1".
  EXPECT_EQ(Stored("BezOtveta"), " 2");
  EXPECT_EQ(Stored("PlayWav"), "2");
  EXPECT_EQ(Stored("NameFileWav2"), "/home/t/Звуки/3.mp3");
  EXPECT_EQ(Stored("TypDialog"), "1");
  EXPECT_EQ(Stored("NoShowKritOcenok"), "1");
  EXPECT_EQ(Stored("NoShowTarelka"), "1");
  // The Install folder is not there yet. The save must not create it, and the settings are stored
  // all the same.
  EXPECT_EQ(ReadBytes(folder.File("Install/Brivel.ini")), QByteArray());
  // This creates the folder, so the same call now replaces the old content.
  ASSERT_TRUE(WriteBytes(folder.File("Install/Brivel.ini"), "old"));
  SaveOptM::SaveOpt(2);
  // The third number, 3, counts the comments that follow. This is a true count and not the last
  // index kept in the model.
  EXPECT_EQ(ReadBytes(folder.File("Install/Brivel.ini")),
            Cp1251::Encode("[brivel4]\r\n 0 \r\n 1 \r\n 3 \r\nПлохо\r\nХорошо\r\nОтлично <b>!</b>\r\n"));

  // The comments file read back gives the same comments.
  SetOtherOptions();
  // The model holds five other comments by now, so the three expected below can only come from the
  // file.
  SaveOptM::ReadKommentIni();
  EXPECT_EQ(Model().KommentOcenokDefault, (QStringList{"Плохо", "Хорошо", "Отлично <b>!</b>"}));
}

TEST_F(Options, NetworkModeWritesTheSettingsButNotTheGradeComments) {
  ASSERT_TRUE(WriteBytes(folder.File("Install/Brivel.ini"), "old"));
  // The settings still go to the user's own store, but the comments file in the program folder
  // stays as it is, though its folder exists.
  Shell().NetworkRun = 1;
  SetFixtureOptions();
  SaveOptM::SaveOpt(1);
  EXPECT_EQ(Stored("BezOtveta"), " 1");
  EXPECT_EQ(ReadBytes(folder.File("Install/Brivel.ini")), "old");
}

TEST_F(Options, BezOtvetaRebuildsTheQuestionPageButNotTheEndPage) {
  RecordingTargets targets;
  // 999 marks the end page, which does not depend on this setting and is not drawn again.
  Engine().TekStranica = 999;
  SaveOptM::SaveOpt(1);
  EXPECT_TRUE(targets.calls.isEmpty());
  Engine().TekStranica = 2;
  SaveOptM::SaveOpt(0);
  EXPECT_EQ(targets.calls, QStringList{"ShowVopros"});
}

TEST_F(Options, NoDefaultCommentsWriteACountOfZero) {
  // The state for no comments: last index -1 and one empty string in the list. Writing that string
  // as a comment would be wrong, so the file must end after its count.
  Model().KolKommentDefault = -1;
  Model().KommentOcenokDefault = {QString()};
  SaveOptM::SaveKommentIni();
  EXPECT_EQ(ReadBytes(folder.File("Install/Brivel.ini")), QByteArray());
  // The first save wrote nothing because the folder was absent. This file creates it, and the
  // second save succeeds.
  ASSERT_TRUE(WriteBytes(folder.File("Install/x"), ""));
  SaveOptM::SaveKommentIni();
  EXPECT_EQ(ReadBytes(folder.File("Install/Brivel.ini")), "[brivel4]\r\n 0 \r\n 0 \r\n 0 \r\n");
}

TEST(SaveParam, ConfirmedParametersBecomeTheStoredDefaults) {
  RecordingEditor editor;
  OpenTest &t = TheTest();
  t.CaptionTest = "Физика - [a.brv] - ";
  t.KolOcenok = 4;
  // Thresholds with one, two and three digits, to test the fixed width in which they are stored.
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
  // The kind of grades and the showing of comments are expected to be stored from these two
  // defaults, which is why they are set in the model.
  Model().TipOcenokDefault = 1;
  Model().ShowCommentOcenkiDefault = 1;
  SaveParamM::SaveParam();

  EXPECT_EQ(editor.calls, (QStringList{"ShowTimerPicture 1", "ShowLearningPicture 1"}));
  EXPECT_EQ(Stored("INI"), "[brivel4]");
  // Each threshold takes three characters, padded on the left: 5 is "  5" and 100 fills its place
  // without a gap. Element 0 is not stored. A reader cuts by width, because splitting at blanks
  // would join 70 and 100.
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
  // These numbers are stored without a leading blank, unlike BezOtveta in the options dialog.
  for (const Expected &e : stored) EXPECT_EQ(Stored(e.key), QLatin1String(e.value)) << e.key;
  EXPECT_EQ(Stored("SostavitelTesta"), "Иванова А. П.");

  // What was stored is what the next start-up reads.
  ModelState fresh;
  // The model is reset, so the values checked below can only have come from the store.
  Model() = fresh;
  SettingsKeys::ReadStep(7);
  SettingsKeys::ReadGradeThresholds();
  // The filler 0 is not in the stored text, so reading has to put it back in front.
  EXPECT_EQ(Model().ProcentOcenokDefault, (std::vector<int>{0, 5, 50, 70, 100}));
  EXPECT_EQ(Model().KodirovkaTextaDefault, 2);
  EXPECT_EQ(Model().MinutyDefault, 30);
  EXPECT_EQ(Model().TypShkolyDefault, 2);
  EXPECT_EQ(Model().SostavitelTestaDefault, "Иванова А. П.");
}

TEST(SaveParam, PointsOrNoGradesKeepThePreviousThresholds) {
  // The first pair is a test graded by points, the second a test without grades. In both, the
  // test's own threshold of 60 is no percentage scale to pass on.
  for (auto [tip, bez] : {std::pair{2, 0}, std::pair{0, 1}}) {
    // The defaults are set anew for each pair, so the second does not rest on the first.
    Model().KolOcenokDefault = 4;
    Model().ProcentOcenokDefault = {0, 30, 50, 70, 90};
    TheTest().TipOcenok = tip;
    TheTest().BezOcenok = bez;
    TheTest().KolOcenok = 1;
    TheTest().ProcentOcenok = {0, 60};
    SaveParamM::SaveParam();
    EXPECT_EQ(Model().KolOcenokDefault, 4);
    // The earlier thresholds are also the ones written to the store, in the same three-character
    // fields.
    EXPECT_EQ(Stored("ProcentOcenok"), " 30 50 70 90");
  }
}
