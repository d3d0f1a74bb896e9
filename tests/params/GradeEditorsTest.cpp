// The grade threshold editor and the grade comments editor over a real grades page:
// strict rise, the 26-grade bound, letters shifting, comments kept across removals.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "params/Param3.h"
#include "params/ParamHost.h"
#include "params/frmOcenka.h"
#include "params/frmOcenkaKoment.h"

namespace {

struct Host : ParamHost {
  void ShowParam(int n) override { page = n; }
  int Stranica() const override { return page; }
  int page = 2;
};

class GradeEditors : public ::testing::Test {
 protected:
  void SetUp() override {
    LaguageRuM::LaguageRu();
    Shell().FormMode = ParamDialogMode::NewTest;
    ModelState &m = Model();
    m.TipOcenokDefault = GradeType::Digits;
    m.KolOcenokDefault = 2;
    m.ProcentOcenokDefault = {0, 40, 80};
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
  std::unique_ptr<Param3> page;
};

}  // namespace

TEST_F(GradeEditors, ThresholdsMustRiseStrictlyAndReachThePageOnlyOnOK) {
  frmOcenka ed(*page);
  EXPECT_EQ(Lines(ed.lstOcenka()), (QStringList{"Оценка 1 => 0%", "Оценка 2 => 40%", "Оценка 3 => 80%"}));
  ed.lstOcenka()->setCurrentRow(0);
  EXPECT_TRUE(ed.txtOcenka()->isHidden()) << "the lowest grade has no percentage to edit";
  ed.lstOcenka()->setCurrentRow(2);
  EXPECT_EQ(ed.Label1()->text(), QStringLiteral("Оценка 3"));
  ed.txtOcenka()->setText(QStringLiteral("101"));
  EXPECT_EQ(ed.lstOcenka()->item(2)->text(), QStringLiteral("Оценка 3 => 80%")) << "above 100 changes nothing";
  ed.txtOcenka()->setText(QStringLiteral("40"));
  EXPECT_EQ(ed.lstOcenka()->item(2)->text(), QStringLiteral("Оценка 3 => 40%"));
  ed.kOK_Click();
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, QStringLiteral("Проценты идут не по возрастанию."));
  EXPECT_EQ(ed.lstOcenka()->currentRow(), 2);
  EXPECT_EQ(Model().ProcentOcenokDefault, (std::vector<int>{0, 40, 80})) << "nothing reaches the page before OK";

  // A new grade comes with 0 % and fails until raised.
  ed.txtOcenka()->setText(QStringLiteral("60"));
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
  EXPECT_EQ(ed.lstOcenka()->count(), 26);
  EXPECT_EQ(ed.lstOcenka()->item(0)->text(), QStringLiteral("Оценка Z => 0%"));
  ed.kMinus_Click();
  EXPECT_TRUE(ed.kPlus()->Enabled());
  while (ed.kMinus()->Enabled()) ed.kMinus_Click();
  EXPECT_EQ(ed.lstOcenka()->count(), 0);
  EXPECT_FALSE(ed.kOK()->Enabled());
  ed.kPlus_Click();
  EXPECT_TRUE(ed.kOK()->Enabled());
  EXPECT_TRUE(ed.kMinus()->Enabled());
}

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
  EXPECT_EQ(page->lstOcenka()->item(1)->text(), QStringLiteral("Оценка 2 => 40% отлично"));
  EXPECT_EQ(page->lstOcenka()->item(2)->text(), QStringLiteral("Оценка 3 => 80%"));
}
