// The grade threshold editor and the grade comments editor over a real grades page:
// strict rise, the 26-grade bound, letters shifting, comments kept across removals.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "model/OpenTestM.h"
#include "model/SaveTestM.h"
#include "params/Param3.h"
#include "params/ParamHost.h"
#include "params/frmOcenka.h"
#include "params/frmOcenkaKoment.h"

namespace {

// Keeps the last page number it was given, which is enough for a Param3 to be built and loaded
// without the window around it.
struct Host : ParamHost {
  void ShowParam(int n) override { page = n; }
  int Stranica() const override { return page; }
  int page = 2;
};

// Each test gets a freshly loaded grades page over known defaults: three digit grades at 0, 40 and
// 80 %. The editors are built from this page and hand their result back to it, so a test can
// compare three places: the editor's list, the page's list and the defaults in Model().
class GradeEditors : public ::testing::Test {
 protected:
  void SetUp() override {
    LaguageRuM::LaguageRu();
    Shell().FormMode = ParamDialogMode::NewTest;
    ModelState &m = Model();
    m.TipOcenokDefault = GradeType::Digits;
    // This is the highest index, not the number of grades: 2 goes with three thresholds here, and
    // 3 with four once a grade is added below.
    m.KolOcenokDefault = 2;
    m.ProcentOcenokDefault = {0, 40, 80};
    // The defaults have to be in place before the page is built and loaded, because the expected
    // lines come from them.
    page = std::make_unique<Param3>(host, nullptr);
    page->Load();
  }
  QStringList Lines(QListWidget *list) const {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }
  RecordingWindows windows;
  Host host;
  // Declared after host, so it is destroyed first and never outlives the reference it was given.
  std::unique_ptr<Param3> page;
};

}  // namespace

// Typing changes only the editor's own line. The order of the thresholds is checked when OK is
// clicked, and a refused OK leaves the page and the defaults as they were.
TEST_F(GradeEditors, ThresholdsMustRiseStrictlyAndReachThePageOnlyOnOK) {
  frmOcenka ed(*page);
  EXPECT_EQ(Lines(ed.lstOcenka()), (QStringList{"Оценка 1 => 0%", "Оценка 2 => 40%", "Оценка 3 => 80%"}));
  ed.lstOcenka()->setCurrentRow(0);
  EXPECT_TRUE(ed.txtOcenka()->isHidden()) << "the lowest grade has no percentage to edit";
  ed.lstOcenka()->setCurrentRow(2);
  EXPECT_EQ(ed.Label1()->text(), QStringLiteral("Оценка 3"));
  ed.txtOcenka()->setText(QStringLiteral("101"));
  EXPECT_EQ(ed.lstOcenka()->item(2)->text(), QStringLiteral("Оценка 3 => 80%")) << "above 100 changes nothing";
  // 40 equals the threshold of the grade before it. It is in range, so the line takes it; only OK
  // objects, because 0, 40, 40 does not rise strictly.
  ed.txtOcenka()->setText(QStringLiteral("40"));
  EXPECT_EQ(ed.lstOcenka()->item(2)->text(), QStringLiteral("Оценка 3 => 40%"));
  ed.kOK_Click();
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, QStringLiteral("Проценты идут не по возрастанию."));
  EXPECT_EQ(ed.lstOcenka()->currentRow(), 2);
  EXPECT_EQ(Model().ProcentOcenokDefault, (std::vector<int>{0, 40, 80})) << "nothing reaches the page before OK";

  // A new grade comes with 0 % and fails until raised.
  ed.txtOcenka()->setText(QStringLiteral("60"));
  // The list is now 0, 40, 60, 0, so the next OK adds a second message. Raising the last grade to
  // 90 cures it, and the message count then stays at 2.
  ed.kPlus_Click();
  ed.kOK_Click();
  EXPECT_EQ(windows.messages.size(), 2);
  ed.lstOcenka()->setCurrentRow(3);
  ed.txtOcenka()->setText(QStringLiteral("90"));
  ed.kOK_Click();
  EXPECT_EQ(windows.messages.size(), 2);
  EXPECT_EQ(Model().KolOcenokDefault, 3);
  EXPECT_EQ(Model().ProcentOcenokDefault, (std::vector<int>{0, 40, 60, 90}));
  EXPECT_EQ(Lines(page->lstOcenka()).last(), QStringLiteral("Оценка 4 => 90%"));
}

TEST_F(GradeEditors, TwentySixGradesAtMostAndLettersShift) {
  page->selTipOcenok()->setCurrentIndex(GradeType::Letters);
  frmOcenka ed(*page);
  EXPECT_EQ(ed.lstOcenka()->item(0)->text(), QStringLiteral("Оценка C => 0%"));
  ed.kPlus_Click();
  EXPECT_EQ(ed.lstOcenka()->item(0)->text(), QStringLiteral("Оценка D => 0%"));
  EXPECT_EQ(ed.lstOcenka()->item(3)->text(), QStringLiteral("Оценка A => 0%"));
  while (ed.kPlus()->Enabled()) ed.kPlus_Click();
  // The loop above ends only because the plus button goes off at the bound; without that it would
  // run forever.
  EXPECT_EQ(ed.lstOcenka()->count(), 26);
  EXPECT_EQ(ed.lstOcenka()->item(0)->text(), QStringLiteral("Оценка Z => 0%"));
  ed.kMinus_Click();
  EXPECT_TRUE(ed.kPlus()->Enabled());
  while (ed.kMinus()->Enabled()) ed.kMinus_Click();
  // Every grade can be removed, but an empty list cannot be accepted. One added grade brings both
  // OK and minus back.
  EXPECT_EQ(ed.lstOcenka()->count(), 0);
  EXPECT_FALSE(ed.kOK()->Enabled());
  ed.kPlus_Click();
  EXPECT_TRUE(ed.kOK()->Enabled());
  EXPECT_TRUE(ed.kMinus()->Enabled());
}

// Shown and active, with the list taking the focus, both editors open with no line chosen:
// the label as it starts and the box hidden.
TEST_F(GradeEditors, BothEditorsOpenWithNoLineChosen) {
  // Again the highest index: 1 stands for two comments.
  Model().KolKommentDefault = 1;
  Model().KommentOcenokDefault = {QStringLiteral("слабо"), QStringLiteral("хорошо")};
  // An ASSERT in here leaves only the lambda, not the test. The focus is asserted first because it
  // is the condition being tried: a Qt list may make its first item current when it gains focus,
  // and that must not count as choosing a line.
  const auto expectFirstState = [](GradeListEditor &ed, QListWidget *list, QLineEdit *box, const QString &label) {
    ed.show();
    ed.activateWindow();
    list->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(list->hasFocus());
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(ed.Label1()->text(), label);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    ed.hide();
  };
  frmOcenkaKoment comments(*page);
  expectFirstState(comments, comments.listComOcenka(), comments.txtComment(), QString());
  frmOcenka thresholds(*page);
  expectFirstState(thresholds, thresholds.lstOcenka(), thresholds.txtOcenka(), QStringLiteral("Оценка"));

  // A line chosen by the keyboard shows its comment: the first arrow key chooses the first
  // line, the next one the line below.
  comments.show();
  comments.activateWindow();
  comments.listComOcenka()->setFocus();
  QTest::keyClick(comments.listComOcenka(), Qt::Key_Down);
  EXPECT_FALSE(comments.txtComment()->isHidden());
  EXPECT_EQ(comments.Label1()->text(), QStringLiteral("Оценка 1"));
  EXPECT_EQ(comments.txtComment()->text(), QStringLiteral("слабо"));
  QTest::keyClick(comments.listComOcenka(), Qt::Key_Down);
  EXPECT_EQ(comments.Label1()->text(), QStringLiteral("Оценка 2"));
  EXPECT_EQ(comments.txtComment()->text(), QStringLiteral("хорошо"));
}

// Follows the comment texts through removal, adding and OK. Two comments are set for three grades,
// so one grade has none.
TEST_F(GradeEditors, CommentsComeBackAfterRemovalAndReachThePageOnOK) {
  Model().KolKommentDefault = 1;
  Model().KommentOcenokDefault = {QStringLiteral("слабо"), QStringLiteral("хорошо")};
  page->chComOcenki()->SetValue(1);
  {
    frmOcenkaKoment ed(*page);
    EXPECT_EQ(Lines(ed.listComOcenka()), (QStringList{"Оценка1 слабо", "Оценка2 хорошо"}));
    ed.kMinus_Click();
    ed.kMinus_Click();
    EXPECT_FALSE(ed.kMinus()->Enabled());
    // Both texts still exist at this point. Adding the first line resizes the array to one entry,
    // which keeps the first text and drops the second, so the next added line is empty.
    ed.kPlus_Click();
    EXPECT_EQ(ed.txtComment()->text(), QStringLiteral("слабо")) << "removal keeps the text";
    ed.kPlus_Click();
    EXPECT_TRUE(ed.txtComment()->text().isEmpty()) << "adding cut the array: only the first line comes back";
    ed.txtComment()->setText(QStringLiteral("отлично"));
    EXPECT_EQ(ed.listComOcenka()->item(1)->text(), QStringLiteral("Оценка2 отлично"));
    EXPECT_EQ(Model().KommentOcenokDefault[1], QStringLiteral("хорошо")) << "closing without OK would discard it";
    ed.kOK_Click();
  }
  EXPECT_EQ(Model().KolKommentDefault, 1);
  // The page puts the comment after the percentage. The third grade has no comment, and its line
  // ends at the percentage.
  EXPECT_EQ(page->lstOcenka()->item(1)->text(), QStringLiteral("Оценка 2 => 40% отлично"));
  EXPECT_EQ(page->lstOcenka()->item(2)->text(), QStringLiteral("Оценка 3 => 80%"));
}

// "Комментарий к оценкам" starts ticked only with comments to show, a tick without any
// reaches neither the test nor the defaults, and a test file never says comments are shown
// without holding them.
TEST_F(GradeEditors, CommentsAreShownOnlyWhereThereAreSome) {
  ModelState &m = Model();
  // The fields are the stored show flag, the highest comment index (-1 for none) and the tick
  // expected after loading.
  struct Case {
    int shown, count, ticked;
  } cases[] = {{1, -1, 0}, {1, 1, 1}, {0, 1, 0}};
  for (const Case &c : cases) {
    m.ShowCommentOcenkiDefault = c.shown;
    m.KolKommentDefault = c.count;
    // Two texts are present in every case, so it is the count of -1, not an empty list, that keeps
    // the first case unticked.
    m.KommentOcenokDefault = {QStringLiteral("слабо"), QStringLiteral("хорошо")};
    page->Load();
    EXPECT_EQ(page->chComOcenki()->Value(), c.ticked) << c.shown << " " << c.count;
  }

  m.KolKommentDefault = -1;
  // Ticked by hand while there are no comments: NewParametry has to write 0 for both the test and
  // the defaults.
  page->chComOcenki()->SetValue(1);
  page->NewParametry();
  EXPECT_EQ(TheTest().ShowCommentOcenki, 0);
  EXPECT_EQ(m.ShowCommentOcenkiDefault, 0);

  OpenTest t;
  t.TypTesta = TestType::Training;
  t.KolOcenok = 1;
  t.ProcentOcenok = {0, 50};
  // The flag contradicts the count of -1 on purpose. After writing and reading back it must be 0;
  // with one comment, index 0, the same flag survives.
  t.ShowCommentOcenki = 1;
  t.KolKomment = -1;
  OpenTest read;
  ASSERT_EQ(OpenTestM::ReadTestFile(SaveTestM::TestFileContent(t), QString(), read, nullptr, {}, {}), 0);
  EXPECT_EQ(read.ShowCommentOcenki, 0);
  t.KolKomment = 0;
  t.KommentOcenok = {QStringLiteral("молодец")};
  ASSERT_EQ(OpenTestM::ReadTestFile(SaveTestM::TestFileContent(t), QString(), read, nullptr, {}, {}), 0);
  EXPECT_EQ(read.ShowCommentOcenki, 1);
  EXPECT_EQ(read.KommentOcenok, QStringList{QStringLiteral("молодец")});
}
