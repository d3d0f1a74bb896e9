// Class files damaged among their typed answers, opened and saved in the real viewer as
// the teacher does it: every block that stands comes through the save field for field and
// none is read shifted, the rows whose blocks were lost are settled by their check links,
// the last two numbers stay as they stood, and a file with a password stays protected.
#include <QTest>
#include <gtest/gtest.h>

#include "ClassFiles.h"
#include "PageClicker.h"
#include "ProgramMenus.h"
#include "RecordingWindows.h"
#include "ResultsLayouts.h"
#include "SampleClassFiles.h"
#include "TestSupport.h"
#include "ViewerSteps.h"
#include "app/LanguageTexts.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultRows.h"
#include "controls/usrWeb.h"
#include "platform/Cp1251.h"
#include "results/frmRezultat.h"

// A namespace of its own: the names taken from ClassFiles would reach the test files built
// after this one in its batch.
namespace damaged_blocks_test {
using namespace ClassFiles;

namespace {

struct Damage {
  const char *what;
  std::function<void(const ClassFile &, QList<QByteArray> &)> apply;
  QList<int> standing;  // the blocks that stand
  bool lastNumbersStand;
  QList<int> standingWithPoints = {};  // where they differ in a file graded by points
};

// The damages, each to the lines of `f`; the block meant is the second one unless said.
QList<Damage> Damages() {
  const QByteArray stray = Cp1251::Encode(QStringLiteral("посторонняя строка"));
  return {
      {"a line missing inside the second block's answers",
       [](const ClassFile &f, QList<QByteArray> &l) { l.removeAt(AnswerLine(f, 1, 1, 1)); },
       {0, 2},
       true},
      {"a line missing inside the second block's head",
       [](const ClassFile &f, QList<QByteArray> &l) { l.removeAt(BlockLine(f, 1) + kQuestionsLine); },
       {0, 2},
       true},
      {"a line missing inside the second block's thresholds",
       [](const ClassFile &f, QList<QByteArray> &l) { l.removeAt(BlockLine(f, 1) + kFirstThreshold + 1); },
       {0, 2},
       true},
      {"the second block's answer count no number",
       [](const ClassFile &f, QList<QByteArray> &l) { l[BlockLine(f, 1) + kAnswerCount] = "xx"; },
       {0, 2},
       true},
      {"the block count no number",
       [](const ClassFile &f, QList<QByteArray> &l) { l[BlockCountLine(f)] = "xx"; },
       {0, 1, 2},
       true},
      // A block followed by a line too many may as well hold one too many inside: under
      // points not where that line is a text, which cannot be its last answer's points.
      {"a stray line between the first and the second block",
       [stray](const ClassFile &f, QList<QByteArray> &l) { l.insert(BlockLine(f, 1), stray); },
       {1, 2},
       true,
       {0, 1, 2}},
      {"two damaged blocks: a line missing in the first, the third's answer count no number",
       [](const ClassFile &f, QList<QByteArray> &l) {
         l[BlockLine(f, 2) + kAnswerCount] = "xx";
         l.removeAt(AnswerLine(f, 0, 0, 2));
       },
       {1},
       true},
      {"a line missing inside the last block's answers, before the last two numbers",
       [](const ClassFile &f, QList<QByteArray> &l) { l.removeAt(AnswerLine(f, 2, 0, 1)); },
       {0, 1},
       true},
      {"the last block cut at the file's end",
       [](const ClassFile &f, QList<QByteArray> &l) { l = l.mid(0, AnswerLine(f, 2, 1, 0) + 1); },
       {0, 1},
       false},
  };
}

// The blocks of `f` that stand after damage `d`.
QList<int> Standing(const ClassFile &f, const Damage &d) {
  return f.tipOcenok == 2 && !d.standingWithPoints.isEmpty() ? d.standingWithPoints : d.standing;
}

class DamagedBlocks : public ViewerSteps::ViewerCase {
 protected:
  void SetUp() override {
    ViewerCase::SetUp();
    ViewerSteps::TypePasswordWhenAsked(windows, QStringLiteral("учитель7"), &asked);
  }

  // Opens the damaged file, settles every check link, saves and closes; returns the saved
  // file as its lines give it.
  Decoded OpenSettleAndSave(const ClassFile &original, const QByteArray &bytes, const Damage &d) {
    for (const QString &k : ViewerSteps::KeptCopies(path)) EXPECT_TRUE(QFile::remove(dir.File(k)));
    EXPECT_TRUE(WriteBytes(path, bytes));
    windows.messages.clear();
    asked = 0;
    frmRezultat *viewer = ViewerSteps::OpenResult(windows, path);
    if (!viewer) {
      ADD_FAILURE() << "the viewer did not open";
      return {};
    }
    // The teacher is told once: a lost block and a lost pass mark are said, and nothing else.
    QString told = ShowMsgBoxM::KeyedText(QStringLiteral("RezFileDamaged"), path);
    if (Standing(original, d).size() < original.blocks.size())
      told += u' ' + ShowMsgBoxM::KeyedText(QStringLiteral("RezResultsLost"), QString());
    if (!d.lastNumbersStand) told += u' ' + ShowMsgBoxM::KeyedText(QStringLiteral("RezPassMarkLost"), QString());
    EXPECT_EQ(ViewerSteps::Texts(windows.messages), QStringList{told});
    EXPECT_EQ(asked, original.password.isEmpty() ? 0 : 1) << "a file with a password asks it";

    // Every check link: a block that stands opens its first answer, a lost one says so and goes.
    const PageView &view = PageViews::Of(QStringLiteral("frmRezultat"));
    for (int b = 0; b < original.blocks.size(); ++b) {
      const AnswerBlock &block = original.blocks[b];
      windows.messages.clear();
      if (!PageClicker::Click(view, QStringLiteral("prov") + ResultRows::LinkCodes(block.surname))) continue;
      if (Standing(original, d).contains(b)) {
        EXPECT_TRUE(windows.messages.isEmpty()) << block.surname.toStdString();
        EXPECT_TRUE(viewer->Web()->LastHtml().contains(block.answers[0].question)) << block.surname.toStdString();
        if (PageClicker::Has(view, QStringLiteral("rez3"))) PageClicker::Click(view, QStringLiteral("rez3"));
      } else {
        EXPECT_EQ(ViewerSteps::Texts(windows.messages), QStringList{QStringLiteral("Информация для проверки не найдена")})
            << block.surname.toStdString();
      }
    }

    // Saved: the damaged original beside it byte for byte.
    windows.messages.clear();
    QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
    const QStringList kept = ViewerSteps::KeptCopies(path);
    EXPECT_EQ(kept.size(), 1);
    EXPECT_EQ(ReadBytes(dir.File(kept.value(0))), bytes);
    EXPECT_EQ(ViewerSteps::Texts(windows.messages),
              QStringList{ShowMsgBoxM::KeyedText(QStringLiteral("RezDamagedKept"), path, {dir.File(kept.value(0))})});
    viewer->RequestClose();
    EXPECT_EQ(frmRezultat::Current(), nullptr) << "saved: closed without a question";
    return DecodeFile(path);
  }
};

// What the save of the damaged `original` must write: the blocks that stand, the rows of
// the lost ones without their check links, the last two numbers as they stood or, lost,
// the protection that a password gives and no pass mark.
ClassFile SavedAs(const ClassFile &original, const Damage &d) {
  ClassFile expected = original;
  expected.blocks.clear();
  for (int b = 0; b < original.blocks.size(); ++b) {
    const AnswerBlock &block = original.blocks[b];
    if (Standing(original, d).contains(b)) {
      expected.blocks << block;
      continue;
    }
    for (QString &row : expected.rows) row.remove(CheckLinkRu(block.surname));
  }
  expected.version = expected.tipOcenok == 2 && !expected.blocks.isEmpty() ? 4 : 3;
  if (!d.lastNumbersStand) {
    expected.protection = original.password.isEmpty() ? 0 : 1;
    expected.passMark = 0;
  }
  return expected;
}

}  // namespace

TEST_F(DamagedBlocks, EveryBlockThatStandsComesThroughTheSaveAndTheLostOnesAreSettled) {
  for (const ClassFile &original : {SampleClassFiles::Graded(), SampleClassFiles::Points()}) {
    for (const Damage &d : Damages()) {
      SCOPED_TRACE(testing::Message() << original.testName.toStdString() << ": " << d.what);
      QList<QByteArray> lines = Lines(original);
      d.apply(original, lines);
      const Decoded saved = OpenSettleAndSave(original, Joined(lines), d);
      EXPECT_TRUE(saved.fault.isEmpty()) << Told(saved);
      EXPECT_EQ(saved.linesAfter, 0);
      EXPECT_EQ(saved.file, SavedAs(original, d));
    }
  }
}

// A file with a password damaged at its end or through its grading line: its password is
// asked, it is saved protected with its pass mark where that was certain and else with
// none, said in the message, and under points its grading and its blocks stay.
TEST_F(DamagedBlocks, AFileWithAPasswordDamagedAtItsEndOrItsGradingIsSavedProtectedWithItsGradingAndBlocks) {
  ClassFile points = SampleClassFiles::Points();
  points.password = QStringLiteral("учитель7");
  points.protection = 1;
  points.passMark = 55;
  const auto insert = [](int (*line)(const ClassFile &), int by, QByteArray text) {
    return [line, by, text](const ClassFile &f, QList<QByteArray> &l) { l.insert(line(f) + by, text); };
  };
  const auto swap = [](int (*line)(const ClassFile &), int by) {
    return [line, by](const ClassFile &f, QList<QByteArray> &l) { l.swapItemsAt(line(f) + by, line(f) + by + 1); };
  };
  const auto last = [](const ClassFile &f) { return LastNumbersLine(f); };
  const auto settings = [](const ClassFile &f) { return SettingsLine(f); };
  // At the end: the same in both files, but that a points line may be followed by the
  // last block's last points, so that its block reads two ways.
  const QList<Damage> atTheEnd = {
      {"\" 0 \" between the last two numbers", insert(last, 1, " 0 "), {0, 1, 2}, false, {0, 1}},
      {"the last two numbers swapped", swap(last, 0), {0, 1, 2}, false},
      {"\" 1 \" after the last number", insert(last, 2, " 1 "), {0, 1, 2}, true},
  };
  // Through the grading line, which only the file graded by points has other than 0.
  const QList<Damage> grading = {
      {"the no-show and grading lines swapped", swap(settings, 1), {0, 1, 2}, true},
      {"the grading and block count lines swapped", swap(settings, 2), {0, 1, 2}, true},
      {"\" 1 \" after the no-show line", insert(settings, 2, " 1 "), {0, 1, 2}, true},
  };
  const std::pair<ClassFile, QList<Damage>> cases[] = {
      {SampleClassFiles::Graded(), atTheEnd}, {points, atTheEnd}, {points, grading}};
  for (const auto &[original, damages] : cases) {
    for (const Damage &d : damages) {
      SCOPED_TRACE(testing::Message() << original.testName.toStdString() << ": " << d.what);
      QList<QByteArray> lines = Lines(original);
      d.apply(original, lines);
      ASSERT_FALSE(Decode(Joined(lines)).fault.isEmpty());
      const Decoded saved = OpenSettleAndSave(original, Joined(lines), d);
      EXPECT_TRUE(saved.fault.isEmpty()) << Told(saved);
      EXPECT_EQ(saved.linesAfter, 0);
      EXPECT_EQ(saved.file, SavedAs(original, d));
      EXPECT_EQ(saved.file.protection, 1);
    }
  }
}

}  // namespace damaged_blocks_test
