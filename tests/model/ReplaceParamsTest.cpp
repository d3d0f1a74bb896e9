// Carrying the open test's parameters over to test files written by the test writer: the
// rewritten file byte for byte, the files that are refused and keep their bytes, a failed
// write, and reading a rewritten file back.
#include <functional>
#include <gtest/gtest.h>

#include "FaultPoints.h"
#include "HandFile.h"
#include "ModelTestSupport.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "model/OpenTestM.h"
#include "model/ReplaceParamsM.h"
#include "model/SaveTestM.h"
#include "platform/AtomicFile.h"
#include "platform/NumberText.h"

namespace {
// Builds one question. CountOtvetov becomes the last answer index, so two answers give 1. Flags go
// by answer index, and an empty list leaves the question without marks, as the ordering question
// below needs.
clsTest Q(const QString &text, int kind, const QStringList &answers, const QList<int> &flags, int bally = 0) {
  clsTest q;
  q.Vopros = text;
  q.PerestanovkaOtvetov = kind;
  q.CountOtvetov = static_cast<int>(answers.size()) - 1;
  for (int i = 0; i < answers.size(); ++i) q.AddOtvety(i, answers[i]);
  for (int i = 0; i < flags.size(); ++i) q.AddNomeraOtvetov(i, flags[i]);
  q.Bally = bally;
  return q;
}

// A point-graded training file with an access password, a grade comment and one help.
OpenTest Source() {
  OpenTest s;
  s.NamePredmet = QStringLiteral("Химия");
  s.NameTest = QStringLiteral("Кислоты");
  s.Minuty = 10;
  s.Parol = QStringLiteral("edit");
  s.ParolDostupa = QStringLiteral("go");
  s.KolOcenok = 1;
  // Grades count from 1: slot 0 is a filler and the single grade starts at 50.
  s.ProcentOcenok = {0, 50};
  s.ShowCommentOcenki = 1;
  // Like CountOtvetov this is a last index, so 0 stands for one comment.
  s.KolKomment = 0;
  s.KommentOcenok = {QStringLiteral("old comment")};
  s.TipOcenok = 2;
  // Slot 0 stays an empty question, so the two pushed below become questions 1 and 2.
  s.Voprosy.resize(1);
  s.Voprosy.push_back(Q(QStringLiteral("Формула воды?"), 0, {QStringLiteral("H2O"), QStringLiteral("CO2")}, {1, 0}, 3));
  s.Voprosy.push_back(Q(QStringLiteral("По порядку"), 1, {QStringLiteral("x"), QStringLiteral("y")}, {}, 4));
  s.Voprosy[2].Help = QStringLiteral("hint");
  s.KolVoprosov = 2;
  return s;
}

// The open test whose parameters are carried over.
OpenTest Open() {
  OpenTest o;
  o.Chasy = 1;
  o.Minuty = 30;
  // Must equal the password in Source(), or the file is refused and most tests here lose their
  // starting point.
  o.Parol = QStringLiteral("edit");
  o.PrinyatPervyjOtvet = 1;
  o.PeresdachaTesta = 1;
  o.Indikator = 1;
  o.KolOcenok = 2;
  o.ProcentOcenok = {0, 40, 80};
  o.PodschetProcentov = 1;
  o.TestSdan = 60;
  o.ShowCommentOcenki = 1;
  o.KolKomment = 1;
  o.KommentOcenok = {QStringLiteral("слабо"), QStringLiteral("хорошо")};
  o.ShowHelp = 1;
  o.SostavitelTesta = QStringLiteral("Учитель");
  o.TipOcenok = 2;
  o.ShowBally = 1;
  return o;
}

// FixKey runs before every writing, so that repeated calls can be compared. The case cut in half
// relies on this, taking the length from one call and the bytes from another.
QByteArray Written(const OpenTest &t) {
  FixKey();
  return SaveTestM::TestFileContent(t);
}

QList<QByteArray> LinesOf(const QByteArray &bytes) { return TextFile::Lines(bytes); }

// A test file on disk, written by the test writer, and the open test carried over to it.
class ReplaceParamsOnDisk : public ::testing::Test {
 protected:
  // A failed ASSERT leaves only this helper, not the test that called it. The open test is set
  // last, since ReplaceParamsInFile takes the new parameters from it.
  void Put(const OpenTest &source) {
    before = Written(source);
    ASSERT_TRUE(WriteBytes(path, before));
    TheTest() = Open();
  }
  TempFolder dir;
  RecordingWindows windows;
  // Initialised from dir, so it has to be declared after it.
  const QString path = dir.File(QStringLiteral("t.brv"));
  QByteArray before;
};
}  // namespace

TEST(ReplaceParams, RewrittenFileEqualsTheHandBuiltFile) {
  const QByteArray file = Written(Source());
  const QList<QByteArray> old = LinesOf(file);
  HandFile hand(NumberText::LeadingInt(old[9]));
  for (int i = 0; i < 3; ++i) hand.Raw(old[i]);
  hand.Raw(" 1").Raw(" 30");
  for (int i = 5; i < 13; ++i) hand.Raw(old[i]);
  // The questions: texts and answers as they were, numbers in the form " 0".
  hand.Raw(old[13]).Raw(" 1").Raw(old[15]).Raw(old[16]).Raw(" 0").Raw(" 1").Raw(" 0");
  // An ordering question has no marks, so its block ends with the kind and takes five lines, where
  // question 1 takes seven.
  hand.Raw(old[20]).Raw(" 1").Raw(old[22]).Raw(old[23]).Raw(" 1");
  // The new tail, the comments under this file's own key.
  hand.Raw(" 1").Raw("0").Raw(" 1").Raw(" 0").Raw(" 1").Raw(" 2").Raw(" 40").Raw(" 80");
  // The 60 is the pass mark. The last 1 before the texts is the last comment index, so two
  // comments follow.
  hand.Raw(" 1").Raw(" 60").Raw(" 0").Raw(" 1").Raw(" 1").S(QStringLiteral("слабо")).S(QStringLiteral("хорошо"));
  hand.Raw(" 0").Raw(" 0").Raw(" 0");
  // The file's own help block, as its writer wrote it.
  hand.N(1).Raw(" 2").S(QStringLiteral("hint"));
  hand.Raw(" 1").Raw(" 0").S(QStringLiteral("Учитель")).Raw("2").Raw("0").Raw("1");
  // The file's own point scores.
  hand.Raw(old[old.size() - 2]).Raw(old[old.size() - 1]);
  // The closing empty line produces the doubled line break checked at the end.
  hand.Raw("");

  const ReplaceParamsM::Outcome o = ReplaceParamsM::ReplaceParams(file, Open());
  // Status 7 means that the parameters were carried over, 8 that the file was refused.
  EXPECT_EQ(o.status, 7);
  EXPECT_EQ(o.bytes, hand.Data());
  EXPECT_TRUE(o.bytes.endsWith("\r\n\r\n"));
}

TEST(ReplaceParams, FilesThatAreRefusedOrTaken) {
  struct Case {
    const char *what;
    std::function<QByteArray()> file;
    std::function<void(OpenTest &)> open;
    int status;
  };
  // Returns a maker and not the bytes, so a file is written only when its case runs. The change is
  // captured by value because it must outlive this call.
  auto with = [](std::function<void(OpenTest &)> change) {
    return [change] {
      OpenTest s = Source();
      change(s);
      return Written(s);
    };
  };
  auto replaceLine = [](int index, const QByteArray &line) {
    return [index, line] {
      QList<QByteArray> lines = LinesOf(Written(Source()));
      lines[index] = line;
      return lines.join("\r\n") + "\r\n";
    };
  };
  const auto same = [](OpenTest &) {};
  const QList<Case> cases = {
      {"the same edit password, with an access password", with([](OpenTest &) {}), same, 7},
      {"another test type", [] { return Written(SampleTest(1)); }, same, 8},
      {"another edit password", with([](OpenTest &s) { s.Parol = QStringLiteral("other"); }), same, 8},
      {"the open test's password is a prefix", with([](OpenTest &s) { s.Parol = QStringLiteral("editor"); }), same, 8},
      {"an empty edit password on both sides", with([](OpenTest &s) { s.Parol.clear(); }), [](OpenTest &o) { o.Parol.clear(); },
       7},
      {"cut in half", [] { return Written(Source()).left(Written(Source()).size() / 2); }, same, 8},
      {"cut before the point scores",
       [] {
         const QList<QByteArray> lines = LinesOf(Written(Source()));
         // Drops just the score of question 2. The score of question 1 is still there, so an
         // incomplete set is refused as well.
         return lines.mid(0, lines.size() - 1).join("\r\n") + "\r\n";
       },
       same, 8},
      {"cut in the header", [] { return QByteArray("[brivel4]\r\nS\r\nT\r\n 0 \r\n"); }, same, 8},
      {"an access-password length beyond line 11", replaceLine(11, " 99 "), same, 8},
      {"a negative access-password length", replaceLine(11, "-1 "), same, 8},
      {"no point scores while the open test grades by points", with([](OpenTest &s) { s.TipOcenok = 1; }), same, 8},
      {"no point scores, the open test grades otherwise", with([](OpenTest &s) { s.TipOcenok = 1; }),
       [](OpenTest &o) { o.TipOcenok = 1; }, 7},
  };
  TempFolder dir;
  RecordingWindows windows;
  const QString path = dir.File(QStringLiteral("t.brv"));
  for (const Case &c : cases) {
    // A fresh copy for each case keeps a change made by c.open out of the next one.
    OpenTest open = Open();
    c.open(open);
    const QByteArray file = c.file();
    const ReplaceParamsM::Outcome o = ReplaceParamsM::ReplaceParams(file, open);
    EXPECT_EQ(o.status, c.status) << c.what;
    if (o.status == 8) {
      EXPECT_TRUE(o.bytes.isEmpty()) << c.what;
    }
    // The same file on disk: rewritten with those bytes, or left as it was.
    ASSERT_TRUE(WriteBytes(path, file));
    // ReplaceParams gets the open test as an argument, but the file version reads the shared one,
    // so both must hold the same values for the results to agree.
    TheTest() = open;
    EXPECT_EQ(ReplaceParamsM::ReplaceParamsInFile(path), c.status) << c.what;
    EXPECT_EQ(ReadBytes(path), c.status == 7 ? o.bytes : file) << c.what;
  }
  EXPECT_TRUE(windows.messages.isEmpty());
}

TEST(ReplaceParams, AFileLosesItsPointScoresWhenTheOpenTestDoesNotGradeByPoints) {
  OpenTest open = Open();
  open.TipOcenok = 1;
  open.ShowCommentOcenki = 0;
  const ReplaceParamsM::Outcome o = ReplaceParamsM::ReplaceParams(Written(Source()), open);
  // Stops here on a refusal, as the lines of an empty result can't be indexed below.
  ASSERT_EQ(o.status, 7);
  const QList<QByteArray> lines = LinesOf(o.bytes);
  EXPECT_EQ(lines[0], "[brivel5]");
  // ..., author, TipOcenok "1", KodirovkaTexta "0", then the final empty line.
  EXPECT_EQ(lines.mid(lines.size() - 3), (QList<QByteArray>{"1", "0", ""}));
}

TEST_F(ReplaceParamsOnDisk, RefusedFilesKeepTheirBytes) {
  OpenTest s = Source();
  s.Parol = QStringLiteral("other");
  Put(s);
  EXPECT_EQ(ReplaceParamsM::ReplaceParamsInFile(path), 8);
  EXPECT_EQ(ReadBytes(path), before);
  // A missing file gives the same status as a refused one, and the attempt must not create it.
  EXPECT_EQ(ReplaceParamsM::ReplaceParamsInFile(dir.File(QStringLiteral("missing.brv"))), 8);
  EXPECT_FALSE(QFileInfo::exists(dir.File(QStringLiteral("missing.brv"))));
  EXPECT_TRUE(windows.messages.isEmpty()) << "the outcome is shown on the row, not in a message";
}

TEST_F(ReplaceParamsOnDisk, AFailedWriteKeepsTheOldFile) {
  Put(Source());
  // The callback tells the helper whether the call reported 8, so a write that fails at any step
  // has to look like a refusal to the caller.
  FaultPoints::ExpectEveryStepKeepsTheOldFile(
      path, [&](const FaultPoints::Point &) { return ReplaceParamsM::ReplaceParamsInFile(path) == 8; });
  EXPECT_TRUE(windows.messages.isEmpty());
}

// Reads the file with the ordinary reader, where 0 means success, and checks both sides of the
// merge: times, grades, comments, author and pass mark come from the open test, while the name,
// questions, help and scores stay the file's own.
TEST_F(ReplaceParamsOnDisk, ARewrittenFileReadsBackWithTheNewParameters) {
  Put(Source());
  ASSERT_EQ(ReplaceParamsM::ReplaceParamsInFile(path), 7);
  OpenTest back;
  OpenTestM::ReadFailure failure;
  ASSERT_EQ(OpenTestM::ReadTestFile(ReadBytes(path), path, back, &failure), 0);
  EXPECT_EQ(back.NameTest, QStringLiteral("Кислоты"));
  EXPECT_EQ(back.Chasy, 1);
  EXPECT_EQ(back.Minuty, 30);
  // Open() sets no access password, so "go" can only have survived from the file.
  EXPECT_EQ(back.ParolDostupa, QStringLiteral("go"));
  EXPECT_EQ(back.KolOcenok, 2);
  EXPECT_EQ(back.KommentOcenok, (QStringList{QStringLiteral("слабо"), QStringLiteral("хорошо")}));
  EXPECT_EQ(back.SostavitelTesta, QStringLiteral("Учитель"));
  EXPECT_EQ(back.TestSdan, 60);
  ASSERT_EQ(back.KolVoprosov, 2);
  EXPECT_EQ(back.Voprosy[1].ListOtvety(0), QStringLiteral("H2O"));
  EXPECT_EQ(back.Voprosy[1].ListNomeraOtvetov(0), 1);
  EXPECT_EQ(back.Voprosy[2].Help, QStringLiteral("hint"));
  // The scores 3 and 4 come from Source(), as the open test has no questions to take them from.
  EXPECT_EQ(back.Voprosy[1].Bally, 3);
  EXPECT_EQ(back.Voprosy[2].Bally, 4);
}
