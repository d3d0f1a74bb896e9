// A test survives its file: every value of every type is written and read back, the
// layout is frozen byte for byte, and damaged files or failed writes lose nothing.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <gtest/gtest.h>

#include "FaultPoints.h"
#include "HandFile.h"
#include "ModelTestSupport.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/PageSkeleton.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "model/OpenTestM.h"
#include "model/ProverkaTestaM.h"
#include "model/SaveTestM.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"

namespace {
// The pair typ and points is what SampleTest builds the test from. The name serves both as the
// trace text and as the base name of the golden file, so renaming a sample means renaming its
// fixture too.
struct Sample {
  const char *name;
  int typ;
  bool points;
};
const Sample kSamples[] = {
    {"training_points", 0, true}, {"training_letters", 0, false}, {"point_sums", 1, false},
    {"collection", 2, false},     {"letters", 3, false},
};

// Writes the two members of the sample collection into `folder`.
void WriteMembers(const TempFolder &folder) {
  // Each member is made the open test and then saved, so whatever was open before is replaced.
  // Callers therefore have to open their own test after this call, not before it.
  OpenTest a = NumberedTest(3, QStringLiteral("A"));
  OpenTest b = NumberedTest(2, QStringLiteral("B"));
  MakeOpen(a);
  ASSERT_EQ(SaveTestM::SaveTest(folder.File(QStringLiteral("a.brv"))), 0);
  MakeOpen(b);
  ASSERT_EQ(SaveTestM::SaveTest(folder.File(QStringLiteral("b.brv"))), 0);
}

// Each line keeps its CR, and the LF at the end of the file yields one more, empty element. Users
// of the list chop or drop these themselves.
QList<QByteArray> LfLines(const QByteArray &bytes) { return bytes.split('\n'); }
}  // namespace

TEST(TestFile, EveryValueOfEveryTypeComesBack) {
  RecordingWindows windows;
  RecordingScreens screens;
  for (const Sample &s : kSamples) {
    SCOPED_TRACE(s.name);
    TempFolder folder;
    // The members must lie beside the collection when it is opened, since its questions come from
    // them. Saving alone works without them, as the golden test shows.
    if (s.typ == 2) WriteMembers(folder);
    const OpenTest sample = SampleTest(s.typ, s.points);
    MakeOpen(sample);
    const QString path = folder.File(QStringLiteral("test.brv"));
    ASSERT_EQ(SaveTestM::SaveTest(path), 0);
    EXPECT_EQ(TheTest().NameFileTest, path);
    EXPECT_EQ(TheTest().TestFolder, folder.Path());
    EXPECT_EQ(TheTest().CaptionTest, QStringLiteral("Свет и тень - [test.brv] - "));

    // The open test is emptied so that each value compared afterwards must have come from the file
    // and not from memory.
    TheTest() = OpenTest();
    ASSERT_EQ(OpenTestM::OpenTest(path), 0);
    ExpectSameFileValues(sample, TheTest());
    EXPECT_TRUE(windows.messages.isEmpty());
    if (s.typ == 2) {
      ASSERT_EQ(TheTest().KolVoprosov, 4);
      for (int q = 1; q <= 4; ++q) EXPECT_TRUE(TheTest().Voprosy[q].Vopros.startsWith(u'Q')) << q;
    }
  }
}

// The key normally changes the scrambled lines, so it is pinned after the sample is opened and
// before it is saved; only then can the bytes be compared. With BRIVEL_UPDATE_GOLDEN set, the
// golden file is rewritten from this save before it is read, so such a run records the layout
// instead of checking it.
TEST(TestFile, GoldenFilesStayByteForByte) {
  RecordingWindows windows;
  for (const Sample &s : kSamples) {
    SCOPED_TRACE(s.name);
    TempFolder folder;
    MakeOpen(SampleTest(s.typ, s.points));
    FixKey();
    const QString path = folder.File(QStringLiteral("golden.brv"));
    ASSERT_EQ(SaveTestM::SaveTest(path), 0);
    const QString golden = Fixture(QStringLiteral("model/%1.brv").arg(QString::fromLatin1(s.name)));
    if (qEnvironmentVariableIsSet("BRIVEL_UPDATE_GOLDEN")) WriteBytes(golden, ReadBytes(path));
    const QByteArray expected = ReadBytes(golden);
    ASSERT_FALSE(expected.isEmpty()) << golden.toStdString();
    EXPECT_EQ(ReadBytes(path), expected);
  }
}

// The golden points test, line by line as the layout lays it out: T plain, N number
// lines, S scrambled under the key of line 10.
TEST(TestFile, GoldenTrainingFileHoldsTheLayout) {
  // The kind says how a line is compared: 'T' as it stands, 'S' after unscrambling, and 'K' not at
  // all, because it is the key itself.
  struct Line {
    char kind;
    const char *text;
  };
  // A number is written with a blank or a minus in front and a blank behind; the question numbers
  // of the help texts lack the last blank. Counts of answers and comments hold the last index: " 2
  // " stands before three answers. After the answers comes the question type, then one value per
  // answer for type 0 alone, so question 1 ends with 0, 1, 0, 1. The points line holds seven
  // points two characters wide, 14 in all, and the width 2 stands on the line before it.
  const Line expected[] = {
      {'T', "[brivel5]"},
      {'T', "Физика"},
      {'T', "Свет и тень"},
      {'T', " 1 "},
      {'T', " 5 "},
      {'T', " 7 "},
      {'T', "-7 "},
      {'T', " 0 "},
      {'T', " 2 "},
      {'K', ""},
      {'S', "abcдв"},
      {'T', " 2 "},
      {'T', " 1 "},
      // question 1: three answers, two right
      {'S', "Какие цвета <b>тёплые</b>?"},
      {'T', " 2 "},
      {'S', "красный"},
      {'S', "синий"},
      {'S', "жёлтый"},
      {'T', " 0 "},
      {'T', " 1 "},
      {'T', " 0 "},
      {'T', " 1 "},
      // question 2: one answer with its value line
      {'S', "Столица Франции"},
      {'T', " 0 "},
      {'S', "Париж"},
      {'T', " 0 "},
      {'T', " 1 "},
      // questions 3 and 4: ordering and matching write no values
      {'S', "По порядку"},
      {'T', " 1 "},
      {'S', "один"},
      {'S', "два"},
      {'T', " 1 "},
      {'S', "Пары"},
      {'T', " 1 "},
      {'S', "Россия==Москва"},
      {'S', "Франция==Париж"},
      {'T', " 2 "},
      {'S', "Знак € и &amp;"},
      {'T', " 1 "},
      {'S', "x"},
      {'S', "y"},
      {'T', " 0 "},
      {'T', " 0 "},
      {'T', " 1 "},
      {'S', "Десять ответов"},
      {'T', " 9 "},
      {'S', "0"},
      {'S', "1"},
      {'S', "2"},
      {'S', "3"},
      {'S', "4"},
      {'S', "5"},
      {'S', "6"},
      {'S', "7"},
      {'S', "8"},
      {'S', "9"},
      {'T', " 0 "},
      {'T', " 0 "},
      {'T', " 0 "},
      {'T', " 0 "},
      {'T', " 0 "},
      {'T', " 0 "},
      {'T', " 0 "},
      {'T', " 0 "},
      {'T', " 0 "},
      {'T', " 0 "},
      {'T', " 1 "},
      {'S', "Последний"},
      {'T', " 1 "},
      {'S', "да"},
      {'S', "нет"},
      {'T', " 0 "},
      {'T', " 1 "},
      {'T', " 0 "},
      // common tail and grade block
      {'T', " 1 "},
      {'T', "0"},
      {'T', " 1 "},
      {'T', " 1 "},
      {'T', " 1 "},
      {'T', " 3 "},
      {'T', " 40 "},
      {'T', " 60 "},
      {'T', " 80 "},
      {'T', " 1 "},
      {'T', " 50 "},
      {'T', " 2 "},
      {'T', " 1 "},
      {'T', " 3 "},
      {'S', "плохо"},
      {'S', ""},
      {'S', "хорошо"},
      {'S', "отлично"},
      // rest of the tail with help on questions 2 and 7
      {'T', " 1 "},
      {'T', " 0 "},
      {'T', " 2 "},
      {'T', " 2 "},
      {'T', " 2"},
      {'S', "Подсказка <i>два</i>"},
      {'T', " 7"},
      {'S', "Help seven"},
      {'T', " 1 "},
      {'T', " 0 "},
      {'S', "И. Петрова"},
      {'T', " 2 "},
      {'T', " 1 "},
      // points 5, 12, 0, 3, 7, 1, 9 at two digits each
      {'T', " 1 "},
      {'T', " 2 "},
      {'S', "05120003070109"},
  };
  const QByteArray bytes = ReadBytes(Fixture(QStringLiteral("model/training_points.brv")));
  // The file ends with CR LF, so splitting at LF leaves an empty last element. It is checked and
  // removed, and then each remaining line must end in CR.
  QList<QByteArray> lines = bytes.split('\n');
  ASSERT_TRUE(lines.last().isEmpty());
  lines.removeLast();
  for (QByteArray &l : lines) {
    ASSERT_TRUE(l.endsWith('\r'));
    l.chop(1);
  }
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(std::size(expected)));
  const int key = lines[9].trimmed().toInt();
  EXPECT_GE(key, 1);
  EXPECT_EQ(lines[9], ' ' + QByteArray::number(key) + ' ');
  TextScrambler table;
  table.Build(static_cast<float>(-key));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Line &e = expected[i];
    if (e.kind == 'K') continue;
    // Unscrambling works on the bytes of the file, so it has to come before the text is decoded
    // from the code page.
    const QByteArray plain = e.kind == 'S' ? table.Unscramble(lines[i]) : lines[i];
    EXPECT_EQ(Cp1251::Decode(plain), QString::fromUtf8(e.text)) << "line " << i + 1;
    // An empty text stays empty when scrambled, as the second grade comment does, so only lines
    // with content must differ from their plain form.
    if (e.kind == 'S' && !plain.isEmpty()) {
      EXPECT_NE(lines[i], plain) << "line " << i + 1 << " is not scrambled";
    }
  }
}

TEST(TestFile, TwoSavesDifferOnlyInKeyAndScrambledLines) {
  TempFolder folder;
  MakeOpen(SampleTest(0, true));
  FixKey(100.5f);
  ASSERT_EQ(SaveTestM::SaveTest(folder.File(QStringLiteral("one.brv"))), 0);
  // SaveKey belongs to the last save, so it is copied before the second save overwrites it.
  const int key1 = Model().SaveKey;
  FixKey(200.75f);
  ASSERT_EQ(SaveTestM::SaveTest(folder.File(QStringLiteral("two.brv"))), 0);
  const int key2 = Model().SaveKey;
  ASSERT_NE(key1, key2);
  TextScrambler t1, t2;
  t1.Build(static_cast<float>(-key1));
  t2.Build(static_cast<float>(-key2));
  const QList<QByteArray> a = LfLines(ReadBytes(folder.File(QStringLiteral("one.brv"))));
  const QList<QByteArray> b = LfLines(ReadBytes(folder.File(QStringLiteral("two.brv"))));
  ASSERT_EQ(a.size(), b.size());
  int differing = 0;
  // Equal lines are plain or empty ones. Of the lines that differ, index 9 is the key; each other
  // one must give the same text once unscrambled with its own table. The CR is cut off first
  // because it is written outside the scrambling.
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    ++differing;
    if (i == 9) continue;
    QByteArray x = a[i], y = b[i];
    x.chop(1);
    y.chop(1);
    EXPECT_EQ(t1.Unscramble(x), t2.Unscramble(y)) << "line " << i + 1;
  }
  // Keeps the loop from passing without comparing anything. This sample has 37 scrambled lines
  // with content plus the key line, so the bound leaves some room for lines that happen to come
  // out alike.
  EXPECT_GT(differing, 30);
}

// A character missing from the code page is written as a numeric reference and is still a
// reference when read back; it does not turn into the character again. A tab comes back as a zero
// character.
TEST(TestFile, TextsOutsideTheCodePageAndControlCharacters) {
  TempFolder folder;
  OpenTest t = NumberedTest(1);
  t.Voprosy[1].Vopros = QStringLiteral("Галочка ✓ и\tтаб");
  t.ParolDostupa = QStringLiteral("✓");  // a reference of eight bytes
  t.Parol = QStringLiteral("ключ");
  MakeOpen(t);
  ASSERT_EQ(SaveTestM::SaveTest(folder.File(QStringLiteral("t.brv"))), 0);
  const QList<QByteArray> lines = LfLines(ReadBytes(folder.File(QStringLiteral("t.brv"))));
  EXPECT_EQ(lines[11], QByteArray(" 8 \r"));
  ASSERT_EQ(OpenTestM::OpenTest(folder.File(QStringLiteral("t.brv"))), 0);
  EXPECT_EQ(TheTest().Voprosy[1].Vopros, QStringLiteral("Галочка &#10003; и") + QChar(0) + QStringLiteral("таб"));
  EXPECT_EQ(TheTest().Parol, QStringLiteral("ключ"));
  EXPECT_EQ(TheTest().ParolDostupa, QStringLiteral("&#10003;"));
}

// The comparison with the test's own name is case-sensitive, so "other.brv" and "Other.brv" count
// as two files and the question is asked. Answer 7 refuses: the result is -1, and both the file
// and the test's name stay as they were. Answer 6 replaces the file.
TEST(SaveTest, AsksBeforeReplacingAnotherFileAndNoKeepsIt) {
  RecordingWindows windows;
  TempFolder folder;
  const QString other = folder.File(QStringLiteral("Other.brv"));
  ASSERT_TRUE(WriteBytes(other, "old"));
  MakeOpen(NumberedTest(2));
  TheTest().NameFileTest = folder.File(QStringLiteral("other.brv"));  // differs in letter case only
  windows.answers = {7};
  EXPECT_EQ(SaveTestM::SaveTest(other), -1);
  EXPECT_EQ(ReadBytes(other), QByteArray("old"));
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, QStringLiteral("Файл «") + other + QStringLiteral("» уже существует.\r\nЗаменить его?"));
  EXPECT_EQ(TheTest().NameFileTest, folder.File(QStringLiteral("other.brv")));

  windows.answers = {6};
  EXPECT_EQ(SaveTestM::SaveTest(other), 0);
  EXPECT_TRUE(ReadBytes(other).startsWith("[brivel4]\r\n"));
  EXPECT_EQ(TheTest().NameFileTest, other);
  // Under its own name it never asks.
  EXPECT_EQ(SaveTestM::SaveTest(other), 0);
  // Two questions in all, one refused and one accepted. The accepted save made this path the
  // test's own name, so the third save did not ask.
  EXPECT_EQ(windows.messages.size(), 2);
}

TEST(SaveTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  RecordingWindows windows;
  RecordingScreens screens;
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("kept.brv"));
  ASSERT_TRUE(WriteBytes(path, "old content"));
  // The callback is run with a fault at one step of the write after another. It opens the test
  // afresh each time and gives it this very path, so no question about replacing is asked and the
  // single message must be the one about the failure. The planted TestFolder shows that a failed
  // save does not take over the new folder.
  FaultPoints::ExpectEveryStepKeepsTheOldFile(path, [&](const FaultPoints::Point &p) {
    windows.messages.clear();
    MakeOpen(NumberedTest(3));
    TheTest().NameFileTest = path;
    TheTest().TestFolder = QStringLiteral("/somewhere/");
    const bool failed = SaveTestM::SaveTest(path) != 0;
    EXPECT_EQ(windows.messages.size(), 1);
    // The check before this one does not stop the callback, because the ASSERT macros return
    // nothing and cannot be used in a function that returns bool. value(0) gives an empty message
    // for an empty list, where an index would fail.
    EXPECT_EQ(windows.messages.value(0).text, FaultPoints::SaveMessage(path, p.number));
    EXPECT_EQ(TheTest().TestFolder, QStringLiteral("/somewhere/"));
    return failed;
  });
  EXPECT_EQ(ReadBytes(path), QByteArray("old content"));
  // Hidden files are listed too, so a temporary file with a leading dot would also be counted.
  EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
  // A folder in place of the file.
  windows.messages.clear();
  // A folder under that name counts as an existing file, so the question about replacing comes
  // first and needs the answer 6. Only then does the write fail, which makes two messages and the
  // code 75.
  windows.answers = {6};
  const QString dir = folder.File(QStringLiteral("dir.brv"));
  ASSERT_TRUE(QDir().mkpath(dir));
  EXPECT_EQ(SaveTestM::SaveTest(dir), 75);
  ASSERT_EQ(windows.messages.size(), 2);
  EXPECT_EQ(windows.messages[1].text, QStringLiteral("Файл «") + dir + QStringLiteral("» защищён от записи."));
  EXPECT_TRUE(QFileInfo(dir).isDir());
  EXPECT_TRUE(Engine().QuestionPageHead.isEmpty()) << "no page head for a file not written";
}

TEST(SaveTest, EnglishMessageOnFailure) {
  RecordingWindows windows;
  Shell().NmJazik = 1;
  TempFolder folder;
  MakeOpen(NumberedTest(1));
  // A full disk is reported as code 61. The path does not exist yet, so no question comes first
  // and the only message is the one about the failure.
  AtomicFile::InjectFault(AtomicFile::Step::Write, ENOSPC);
  const QString path = folder.File(QStringLiteral("x.brv"));
  EXPECT_EQ(SaveTestM::SaveTest(path), 61);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, QStringLiteral("File «") + path + QStringLiteral("» to save not probably."));
  EXPECT_FALSE(QFileInfo::exists(path));
}

// The widest point, minus sign included, sets the width for all of them. The points {100, 7, 3}
// need three places and give "100007003"; {-5, 12, 0} need two, so -5 fills its field and the line
// is "-51200".
TEST(SaveTest, PointsWidthFollowsTheLargestAndNegativesReadBack) {
  struct Case {
    QList<int> bally;
    const char *text;
  };
  const Case cases[] = {
      {{5, 12, 0}, "051200"}, {{0, 0, 0}, "000"}, {{100, 7, 3}, "100007003"}, {{-15, 3, 2}, "-15003002"}, {{-5, 12, 0}, "-51200"},
  };
  TempFolder folder;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    OpenTest t = NumberedTest(3);
    // Grade type 2 is what makes the save write a points line and the marker "[brivel5]"; a
    // numbered test without it is saved as "[brivel4]".
    t.TipOcenok = 2;
    for (int q = 1; q <= 3; ++q) t.Voprosy[q].Bally = c.bally[q - 1];
    MakeOpen(t);
    const QString path = folder.File(QStringLiteral("p.brv"));
    TheTest().NameFileTest = path;
    ASSERT_EQ(SaveTestM::SaveTest(path), 0);
    // The last element is the empty rest after the final LF. Once it is dropped, the last line is
    // the points line, and SaveTable still holds the table of the save just made.
    QList<QByteArray> lines = LfLines(ReadBytes(path));
    lines.removeLast();
    QByteArray points = lines.last();
    points.chop(1);
    EXPECT_EQ(Model().SaveTable.Unscramble(points), QByteArray(c.text));
    EXPECT_EQ(lines[0], QByteArray("[brivel5]\r"));
    ASSERT_EQ(OpenTestM::OpenTest(path), 0);
    for (int q = 1; q <= 3; ++q) EXPECT_EQ(TheTest().Voprosy[q].Bally, c.bally[q - 1]) << q;
  }
}

TEST(OpenTest, ShowsLoadingThenStartPageOrNotReady) {
  RecordingWindows windows;
  RecordingScreens screens;
  TempFolder folder;
  OpenTest t = SampleTest(0, false);
  MakeOpen(t);
  const QString path = folder.File(QStringLiteral("ready.brv"));
  ASSERT_EQ(SaveTestM::SaveTest(path), 0);
  // Opening and saving the sample may already have recorded steps, so the list is cleared. The
  // mode, the letter row and the menu flags are then set to values that opening has to change, so
  // each check below shows work done by OpenTest.
  screens.calls.clear();
  Engine().TekRegim = 1;
  Results().lstAlfavit = {QStringLiteral("row")};
  MenuRecord &file = Shell().MenuBar[0];
  file.Enabled.fill(true);
  file.Enabled[2] = false;
  ASSERT_EQ(OpenTestM::OpenTest(path), 0);
  EXPECT_TRUE(Results().lstAlfavit.isEmpty());
  for (int item : {3, 4, 10, 11}) EXPECT_FALSE(file.Enabled[item]) << item;
  EXPECT_TRUE(file.Enabled[2]);
  // The order matters to the user: the editor is left first, the loading page is shown before the
  // caption, and the start page comes last, after the test data have been handed to the screens.
  const QStringList expected = {QStringLiteral("leave editor"),
                                QStringLiteral("page 58 Загрузка теста..."),
                                QStringLiteral("caption Свет и тень - [ready.brv] - "),
                                QStringLiteral("opened [01:05:00] 1"),
                                QStringLiteral("letters 1"),
                                QStringLiteral("start")};
  EXPECT_EQ(screens.calls, expected);
  EXPECT_EQ(screens.yields, 3);
  EXPECT_TRUE(Engine().QuestionPageHead.contains(QStringLiteral("<base href='") + PageSkeleton::FolderUrl(folder.Path())));
  // The file browser is closed only with the program's own dialogs. The second opening below sets
  // TypDialog to 1, and the count stays at 1.
  EXPECT_EQ(windows.fileBrowserCloses, 1);
  EXPECT_EQ(Engine().RegimProgi, 3);
  EXPECT_EQ(Engine().NomerBileta, -1);
  EXPECT_EQ(Shell().DialogFolder, folder.Path());
  // A negative KWpr gives a number of tickets. The sample divides its 7 questions among 7 tickets,
  // which leaves 1 question per ticket, and the list of taken tickets has one slot more than there
  // are tickets.
  EXPECT_EQ(TheTest().BiletyVzyaty.size(), 8u);
  EXPECT_EQ(TheTest().KolVoprosovZadat, 1);

  // An empty question makes it not ready; a collection says so in its own words.
  t.Voprosy[3].Vopros.clear();
  MakeOpen(t);
  TheTest().NameFileTest = path;
  ASSERT_EQ(SaveTestM::SaveTest(path), 0);
  screens.calls.clear();
  Shell().TypDialog = 1;
  ASSERT_EQ(OpenTestM::OpenTest(path), 0);
  EXPECT_EQ(screens.calls.last(), QStringLiteral("page 57 Тест не готов. Нажмите в меню пункт «Изменить»"));
  EXPECT_EQ(windows.fileBrowserCloses, 1) << "the standard dialogs leave no browser to close";
  EXPECT_EQ(TheTest().KodOshibki, 1);
  EXPECT_EQ(TheTest().NomerVoprosa, 3);
}

TEST(OpenTest, ReadingRules) {
  RecordingWindows windows;
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("r.brv"));
  // The remembered grade set is planted because a file whose thresholds are all 0 is given these
  // values.
  Model().KolOcenokDefault = 4;
  Model().ProcentOcenokDefault = {0, 30, 50, 70, 90};

  // Asked count above the question count reads as all; thresholds of 0 take the defaults.
  HandFile a;
  // Twelve questions are asked for and two exist, so KWpr becomes 0 and both are used. In the
  // first question the value 3 is read as 1, a right answer; the second has a single answer and
  // keeps its 5.
  a.Head(2, 0, 12).Choice("Q1", {"a", "b"}, {3, 0}).Choice("Q2", {"only"}, {5}).TrainingTail({0, 0});
  ASSERT_TRUE(WriteBytes(path, a.Data()));
  ASSERT_EQ(OpenTestM::OpenTest(path), 0);
  // This is a reference to the open test, not a copy, so it follows each later OpenTest call.
  const OpenTest &t = TheTest();
  EXPECT_EQ(t.KWpr, 0);
  EXPECT_EQ(t.KolVoprosovZadat, 2);
  EXPECT_EQ(t.KolOcenok, 4);
  EXPECT_EQ(t.ProcentOcenok, (std::vector<int>{0, 30, 50, 70, 90}));
  EXPECT_EQ(t.Voprosy[1].ListNomeraOtvetov(0), 1);
  EXPECT_EQ(t.Voprosy[1].ListNomeraOtvetov(1), 0);
  EXPECT_EQ(t.Voprosy[1].CountVerOtvetov, 1);
  EXPECT_EQ(t.Voprosy[2].CountVerOtvetov, 1);
  EXPECT_EQ(t.Voprosy[2].TextovyjOtvet, QStringLiteral("only"));
  EXPECT_EQ(t.Voprosy[2].ListNomeraOtvetov(0), 5) << "a single answer keeps its value";

  // Tickets: -3 of 10 gives 3 per ticket.
  HandFile b;
  // Ten questions over three tickets divide without the remainder: 10 / 3 gives 3, and the list of
  // taken tickets has 3 + 1 slots.
  b.Head(10, 0, -3);
  for (int q = 1; q <= 10; ++q) b.Choice(QStringLiteral("Q%1").arg(q), {"a", "b"}, {1, 0});
  b.TrainingTail();
  ASSERT_TRUE(WriteBytes(path, b.Data()));
  ASSERT_EQ(OpenTestM::OpenTest(path), 0);
  EXPECT_EQ(TheTest().KWpr, -3);
  EXPECT_EQ(TheTest().KolVoprosovZadat, 3);
  EXPECT_EQ(TheTest().BiletyVzyaty.size(), 4u);

  // The indicator forces the first answer; hiding the result turns the indicator off.
  HandFile c;
  c.Head(1).Choice("Q", {"a", "b"}, {1, 0}).N(0).T("0").N(0).N(0).N(1).N(1).N(50).N(0).N(0).N(3).N(0);
  c.N(0).N(0).N(0).N(0).N(0).N(1).S("").N(0).N(0);
  ASSERT_TRUE(WriteBytes(path, c.Data()));
  ASSERT_EQ(OpenTestM::OpenTest(path), 0);
  // Both effects show at once: the first answer stays forced although the indicator itself ends up
  // off.
  EXPECT_EQ(TheTest().PrinyatPervyjOtvetRun, 1);
  EXPECT_EQ(TheTest().Indikator, 0);
  EXPECT_EQ(TheTest().NoShowRez, 1);
  EXPECT_EQ(TheTest().RegimObuchenia, 3);

  // A points line of the wrong length leaves every point 0.
  HandFile d;
  // Two questions at width 2 need four characters and the line has three. The readable start "05"
  // is not used for the first question either; both stay 0.
  d.Head(2, 0, 0, "[brivel5]").Choice("Q1", {"a", "b"}, {1, 0}).Choice("Q2", {"a", "b"}, {1, 0});
  d.N(0).T("0").N(0).N(0).N(0).N(1).N(50).N(0).N(0).N(0).N(0);
  d.N(0).N(0).N(0).N(0).N(0).N(0).S("").N(2).N(0).N(1).N(2).S("051");
  ASSERT_TRUE(WriteBytes(path, d.Data()));
  ASSERT_EQ(OpenTestM::OpenTest(path), 0);
  EXPECT_EQ(TheTest().TipOcenok, 2);
  EXPECT_EQ(TheTest().ShowBally, 1);
  EXPECT_EQ(TheTest().Voprosy[1].Bally, 0);
  EXPECT_EQ(TheTest().Voprosy[2].Bally, 0);
  EXPECT_TRUE(windows.messages.isEmpty());
}

// Two kinds of failure are told apart: 53 for a missing file and -1 for a first line that is not
// exactly a known marker. In both the home page is shown, the file browser stays open, and the
// test that was open keeps its values and its name.
TEST(OpenTest, FailuresShowTheirMessageAndKeepTheOpenTest) {
  struct Case {
    const char *what;
    QByteArray content;  // empty: no file
    int code;
    const char *tail;
  };
  const Case cases[] = {
      {"missing", QByteArray(), 53, "» не найден."},
      {"other program", "hello\r\n", -1, "» не подходит или программа устарела."},
      {"trailing blank", "[brivel4] \r\nS\r\n", -1, "» не подходит или программа устарела."},
      {"other case", "[Brivel4]\r\n", -1, "» не подходит или программа устарела."},
      {"empty file", "", -1, "» не подходит или программа устарела."},
  };
  RecordingWindows windows;
  RecordingScreens screens;
  TempFolder folder;
  const OpenTest before = SampleTest(0, true);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    MakeOpen(before);
    TheTest().NameFileTest = QStringLiteral("/tests/before.brv");
    windows.messages.clear();
    screens.calls.clear();
    const QString path = folder.File(QString::fromLatin1(c.what) + QStringLiteral(".brv"));
    // isNull tells the two empty contents apart: the null array of the "missing" row leaves the
    // file out, while the "" of the last row is not null and creates a file of no bytes.
    if (!c.content.isNull()) {
      ASSERT_TRUE(WriteBytes(path, c.content));
    }
    EXPECT_EQ(OpenTestM::OpenTest(path), c.code);
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0].text, QStringLiteral("Файл «") + path + QString::fromUtf8(c.tail));
    EXPECT_EQ(screens.calls.last(), QStringLiteral("home"));
    EXPECT_EQ(windows.fileBrowserCloses, 0);
    ExpectSameFileValues(before, TheTest());
    EXPECT_EQ(TheTest().NameFileTest, QStringLiteral("/tests/before.brv"));
  }
}

// LF only, CR only, and the three line ends mixed line by line (so a question's answers
// are apart by ends of different widths) read like the CR LF file; the answers read so
// can be changed one by one without touching the others.
TEST(OpenTest, EveryLineEndReadsLikeCrLf) {
  TempFolder folder;
  const OpenTest sample = SampleTest(0, true);
  MakeOpen(sample);
  const QString path = folder.File(QStringLiteral("ends.brv"));
  ASSERT_EQ(SaveTestM::SaveTest(path), 0);
  const QByteArray crlf = ReadBytes(path);
  const QList<QByteArray> lines = crlf.split('\n');
  const char *const ends[] = {"\r\n", "\n", "\r"};
  // Rounds 0 to 2 use one line end throughout. Round 3 takes them in turn by line number, so
  // neighbouring lines end in two bytes, then one, then one.
  for (int kind = 0; kind < 4; ++kind) {
    SCOPED_TRACE(kind);
    QByteArray bytes;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      QByteArray line = lines[i];
      if (line.endsWith('\r')) line.chop(1);
      bytes += line;
      // No end follows the last element, because it is the empty rest after the final LF; adding
      // one would lengthen the file by a line.
      if (i + 1 < lines.size()) bytes += ends[kind < 3 ? kind : i % 3];
    }
    ASSERT_TRUE(WriteBytes(path, bytes));
    TheTest() = OpenTest();
    ASSERT_EQ(OpenTestM::OpenTest(path), 0);
    ExpectSameFileValues(sample, TheTest());
    for (int q = 1; q <= sample.KolVoprosov; ++q) {
      // One object is a copy and the other refers to the question in the open test. Changing
      // answer 1 of the copy must leave its other nine slots equal to the original, whatever the
      // width of the line ends between the answers. The stored length has to follow the new text
      // as well.
      clsTest changed = TheTest().Vopros(q);
      const clsTest &was = TheTest().Vopros(q);
      changed.AddOtvety(1, QStringLiteral("changed"));
      for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(changed.ListOtvety(i), i == 1 ? QStringLiteral("changed") : was.ListOtvety(i)) << q << " " << i;
        EXPECT_EQ(changed.OtvetLength(i), changed.ListOtvety(i).size());
      }
    }
  }
}

// Every cut of a real file, and files with hostile counts, indices and bytes, open
// without a crash and within bounds.
TEST(OpenTest, DamagedFilesNeverCrash) {
  RecordingWindows windows;
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("damaged.brv"));
  MakeOpen(SampleTest(0, true));
  ASSERT_EQ(SaveTestM::SaveTest(path), 0);
  const QByteArray good = ReadBytes(path);
  const QList<QByteArray> lines = good.split('\n');

  // Each cut keeps the first lines whole and drops the rest, so the file also lacks its last LF.
  // Opening must still succeed, with a slot for each announced question besides the unused slot 0.
  for (qsizetype cut = 1; cut < lines.size(); ++cut) {
    QByteArray part = lines.mid(0, cut).join('\n');
    ASSERT_TRUE(WriteBytes(path, part));
    ASSERT_EQ(OpenTestM::OpenTest(path), 0) << "cut after line " << cut;
    ASSERT_LE(TheTest().KolVoprosov + 1, static_cast<int>(TheTest().Voprosy.size()));
  }

  // Replaces line `n` (1-based) of the good file.
  auto with = [&](int n, const QByteArray &line) {
    QList<QByteArray> l = lines;
    l[n - 1] = line + '\r';
    return l.join('\n');
  };
  // The length is given because the text starts with a zero byte, and a plain C string would end
  // there.
  const QByteArray nul = QByteArray("\0\0x\0", 4);
  const QList<QByteArray> hostile = {
      with(4, "2147483647"),
      with(4, "-2147483648"),
      with(4, "100"),
      with(5, "2147483647"),
      with(5, "60"),
      with(5, "-1"),
      with(6, "2147483647"),
      with(6, "-5"),
      with(6, "99999999999999999999"),
      with(7, "-2147483648"),
      with(7, "-99"),
      with(8, "17"),
      with(10, "-2147483648"),
      with(10, "0"),
      with(12, "9999"),
      with(12, "-4"),
      with(14, nul),
      with(15, "2147483647"),
      with(15, "-2147483648"),
      with(15, "12"),
      with(22, "77"),
      with(80, "1000000000"),
      with(80, "-7"),
      with(88, "100"),
      with(88, "-3"),
      with(96, "2147483647"),
      with(97, "-2147483648"),
      with(99, "99999999999"),
      with(104, "9"),
      with(107, "2147483647"),
      with(107, "1073741824"),
      with(107, "-1"),
      with(108, nul),
      with(2, nul),
      with(11, nul),
  };
  for (qsizetype i = 0; i < hostile.size(); ++i) {
    ASSERT_TRUE(WriteBytes(path, hostile[i]));
    EXPECT_EQ(OpenTestM::OpenTest(path), 0) << "case " << i;
    // These are the bounds that other code relies on when it indexes the lists: questions and
    // thresholds have an entry 0 besides the counted ones, KolKomment is the last index with -1
    // for none, and the last answer index is at most 9.
    const OpenTest &t = TheTest();
    ASSERT_GE(t.KolVoprosov, 0);
    ASSERT_LE(t.KolVoprosov, 100000);
    ASSERT_TRUE(t.Chasy >= 0 && t.Minuty >= 0) << t.Chasy << ":" << t.Minuty;
    ASSERT_EQ(static_cast<size_t>(t.KolVoprosov) + 1, t.Voprosy.size());
    ASSERT_EQ(static_cast<size_t>(std::max(t.KolOcenok, 0)) + 1, t.ProcentOcenok.size());
    ASSERT_EQ(t.KolKomment + 1, t.KommentOcenok.size());
    ASSERT_LE(static_cast<size_t>(t.KolRezultatov) + 1, t.Rezultaty.size());
    for (int q = 1; q <= t.KolVoprosov; ++q) ASSERT_LE(t.Voprosy[q].CountOtvetov, 9);
  }
  // The last damaged file is opened once more, now on top of the state it has left behind.
  EXPECT_EQ(OpenTestM::OpenTest(path), 0);

  // A fixed seed repeats the same noise in each run, so a failure can be reproduced.
  QRandomGenerator random(42);
  for (int i = 0; i < 200; ++i) {
    QByteArray noise(static_cast<qsizetype>(random.bounded(4000)), Qt::Uninitialized);
    for (char &ch : noise) ch = static_cast<char>(random.bounded(256));
    // LF bytes are strewn 1 to 20 places apart, which breaks the noise into short lines. Every
    // second file also gets a proper marker, so the reader goes past its first check and meets the
    // noise as counts and texts.
    for (int j = 0; j < noise.size(); j += 1 + static_cast<int>(random.bounded(20))) noise[j] = '\n';
    ASSERT_TRUE(WriteBytes(path, (i % 2 ? QByteArray("[brivel5]\r\n") : QByteArray()) + noise));
    const int code = OpenTestM::OpenTest(path);
    EXPECT_TRUE(code == 0 || code == -1 || code == 53 || code == 75) << code;
  }
}

namespace {
// Records, with each message, how many window steps had happened before it.
class OrderedWindows : public RecordingWindows {
 public:
  // Holds a reference and not a copy, so the counts stay current. The recorder of the screens has
  // to outlive this object, which is why the test declares it first.
  explicit OrderedWindows(const RecordingScreens &screens) : screens_(screens) {}
  int MessageBox(const QString &text, int kind) override {
    // The count is taken before the message is passed on, so entry i belongs to message i and
    // tells how many steps came before it.
    stepsBefore.append(screens_.calls.size());
    return RecordingWindows::MessageBox(text, kind);
  }
  QList<qsizetype> stepsBefore;

 private:
  const RecordingScreens &screens_;
};
}  // namespace

TEST(OpenTest, AFileCutShortSaysSoOnceBeforeItsPageAndNothingIsPassedWithoutQuestions) {
  RecordingScreens screens;
  OrderedWindows windows(screens);
  TempFolder folder;
  // Lines 1-13 parameters, 14-34 three questions of 7 lines, 35-38 the closing parameters,
  // 39-48 the grade table (thresholds on 41-44), then the rest.
  HandFile f;
  f.Head(3).Choice("Q1", {"a", "b"}, {1, 0}).Choice("Q2", {"c", "d"}, {0, 1}).Choice("Q3", {"e", "f"}, {1, 0}).TrainingTail();
  const QByteArray whole = f.Data();
  // Where line `n` (1-based) starts.
  const auto lineStart = [&](int n) {
    qsizetype at = 0;
    for (int i = 1; i < n; ++i) at = whole.indexOf('\n', at) + 1;
    return at;
  };
  const QString path = folder.File(QStringLiteral("cut.brv"));
  const QString damaged =
      QStringLiteral("Файл «") + path + QStringLiteral("» повреждён: он кончается раньше, чем записан тест. Проверьте тест.");
  const QString start = QStringLiteral("start");
  const QString notReady = QStringLiteral("page 57 Тест не готов. Нажмите в меню пункт «Изменить»");
  struct Case {
    const char *what;
    qsizetype bytes;
    bool message;
    QString page;
    int fault;  // KodOshibki
  } cases[] = {
      {"12 bytes", 12, true, notReady, 11},
      {"inside the parameters", lineStart(9), true, notReady, 1},
      {"inside the questions", lineStart(22) + 2, true, notReady, 2},
      {"inside the grade table", lineStart(43), true, start, 0},
      {"the last byte", whole.size() - 1, false, start, 0},
      {"intact", whole.size(), false, start, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteBytes(path, whole.left(c.bytes)));
    TheTest() = OpenTest();
    windows.messages.clear();
    windows.stepsBefore.clear();
    screens.calls.clear();
    ASSERT_EQ(OpenTestM::OpenTest(path), 0);
    EXPECT_EQ(screens.calls.last(), c.page);
    EXPECT_EQ(TheTest().KodOshibki, c.fault);
    if (!c.message) {
      EXPECT_TRUE(windows.messages.isEmpty());
      continue;
    }
    ASSERT_EQ(windows.messages.size(), 1) << "said once";
    EXPECT_EQ(windows.messages[0].text, damaged);
    // The page is the last recorded step, so one step less means that the message came directly
    // before it.
    EXPECT_EQ(windows.stepsBefore[0], screens.calls.size() - 1) << "before the start or not-ready page";
  }

  // In English, and the check of the editor names the missing questions.
  Shell().NmJazik = 1;
  ASSERT_TRUE(WriteBytes(path, whole.left(12)));
  TheTest() = OpenTest();
  windows.messages.clear();
  ASSERT_EQ(OpenTestM::OpenTest(path), 0);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text,
            QStringLiteral("File «") + path + QStringLiteral("» is damaged: it ends before the test does. Check the test."));
  EXPECT_EQ(TheTest().KolVoprosov, 0);
  // Fault 11 is what the loop above gets for a test without questions. The text follows the
  // language at the time of the call, so the same number gives the Russian sentence after the
  // switch back.
  EXPECT_EQ(ProverkaTestaM::OshibkaText(11), QStringLiteral("The test has no question"));
  Shell().NmJazik = 0;
  EXPECT_EQ(ProverkaTestaM::OshibkaText(11), QStringLiteral("В тесте нет ни одного вопроса"));
}

TEST(OpenTest, AFileEndingEarlyKeepsWhatItDoesNotReach) {
  TempFolder folder;
  // A full test is open beforehand. Its values show which fields survive a short file, such as
  // PeresdachaTesta, and which are reset before their line is due.
  OpenTest earlier = SampleTest(0, false);
  MakeOpen(earlier);
  // Two thresholds instead of the usual four, so the count checked below can only come from this
  // remembered set.
  Model().KolOcenokDefault = 2;
  Model().ProcentOcenokDefault = {0, 50, 75};
  const QString path = folder.File(QStringLiteral("short.brv"));
  HandFile f;
  // The head announces two questions and the file ends after the first. The second exists with an
  // empty text, which is why the check ends with fault 1.
  f.Head(2).Choice("Only question", {"a", "b"}, {1, 0});
  ASSERT_TRUE(WriteBytes(path, f.Data()));
  ASSERT_EQ(OpenTestM::OpenTest(path), 0);
  const OpenTest &t = TheTest();
  EXPECT_EQ(t.NameTest, QStringLiteral("Title"));
  EXPECT_EQ(t.KolVoprosov, 2);
  EXPECT_EQ(t.Voprosy[1].Vopros, QStringLiteral("Only question"));
  EXPECT_TRUE(t.Voprosy[2].Vopros.isEmpty());
  EXPECT_EQ(t.PeresdachaTesta, earlier.PeresdachaTesta) << "not reached: kept";
  EXPECT_EQ(t.KolOcenok, 2) << "no thresholds read: the remembered grade set";
  EXPECT_EQ(t.ChIndex, 0) << "reset before its read";
  EXPECT_EQ(t.ShowHelp, 0);
  EXPECT_TRUE(t.SostavitelTesta.isEmpty());
  EXPECT_EQ(t.TipOcenok, 0);
  EXPECT_EQ(t.Chasy, 0);
  EXPECT_EQ(t.NameFileTest, path);
  EXPECT_EQ(t.KodOshibki, 1);
}
