// Surname entry before a test through the real windows: the results file chosen in the
// file browser, then the pick list of listed pupils or the one-line input dialog.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "controls/usrKnopka.h"
#include "editor/frmVvod.h"
#include "platform/AppTimer.h"
#include "results/VvodFIOm.h"
#include "results/frmFIOList.h"
#include "shell/frmOpen.h"

namespace {

void Type(QWidget *w, const QString &s) {
  for (const QChar c : s) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Runs `step` once the event loop of the next modal window is running.
void WhenShown(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

class SurnameWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    LaguageRuM::LaguageRu();
    Shell().AppPath = dir.Path();
    TheTest().NameTest = QStringLiteral("Контрольная");
    windows.answer = 6;
  }
  void WriteResults(const QStringList &rows) {
    ResultsFileContent c;
    c.RezNameTest = TheTest().NameTest;
    c.RezNameKlassa = QStringLiteral("7а");
    c.Rows = rows;
    ASSERT_EQ(ResultsFile::Write(dir.File(QStringLiteral("7а.rez")), c), 0);
  }
  // The browser: the one results file of the folder, chosen with the keys.
  void ChooseTheFile() {
    frmOpen *b = frmOpen::Current();
    ASSERT_NE(b, nullptr);
    QTest::keyClick(b->ListPicture(), Qt::Key_End);
    QTest::keyClick(b->ListPicture(), Qt::Key_Return);
  }
  TempFolder dir;
  // The program's windows, with message boxes recorded instead of shown.
  RecordingWindows windows{RecordingWindows::Dialogs::Real};
};

}  // namespace

TEST_F(SurnameWindows, ListedPupilsArePickedFromTheList) {
  WriteResults({ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0), ResultRows::Placeholder(QStringLiteral("Сидоров"), 0, 0),
                QStringLiteral("Иванов</b></td><td align='center'><b>5")});
  Shell().DialogFolder = dir.Path();
  QStringList listed;
  bool refusedRecorded = false;
  WhenShown([&] {
    ChooseTheFile();
    WhenShown([&] {
      frmFIOList *f = frmFIOList::Current();
      ASSERT_NE(f, nullptr);
      for (int i = 0; i < f->lstFIO()->count(); ++i) listed << f->lstFIO()->item(i)->text();
      EXPECT_FALSE(f->kOK()->Enabled());
      // Up with nothing selected changes nothing; Down takes the first surname.
      QTest::keyClick(f->txtFIO(), Qt::Key_Up);
      EXPECT_TRUE(f->txtFIO()->text().isEmpty());
      QTest::keyClick(f->txtFIO(), Qt::Key_Down);
      EXPECT_EQ(f->txtFIO()->text(), QStringLiteral("Петров"));
      QTest::keyClick(f->txtFIO(), Qt::Key_Down);
      QTest::keyClick(f->txtFIO(), Qt::Key_Down);
      EXPECT_EQ(f->txtFIO()->text(), QStringLiteral("Сидоров")) << "the last stays selected";
      // A pupil who has a result already is refused with the search's message.
      f->txtFIO()->selectAll();
      Type(f->txtFIO(), QStringLiteral("иванов"));
      QTest::keyClick(f->txtFIO(), Qt::Key_Return);
      refusedRecorded = !f->IsUnloaded() && windows.messages.size() == 1;
      f->txtFIO()->selectAll();
      Type(f->txtFIO(), QStringLiteral("Сид<b>"));
      QTest::keyClick(f->txtFIO(), Qt::Key_Return);
      EXPECT_EQ(f->txtFIO()->selectedText(), QStringLiteral("<"));
      QTest::keyClick(f->txtFIO(), Qt::Key_Up);
      EXPECT_EQ(f->txtFIO()->text(), QStringLiteral("Петров"));
      QTest::keyClick(f->txtFIO(), Qt::Key_Down);
      EXPECT_EQ(f->txtFIO()->text(), QStringLiteral("Сидоров"));
      QTest::keyClick(f->txtFIO(), Qt::Key_Return);
    });
  });
  EXPECT_TRUE(VvodFIOm::VvodFIO());
  EXPECT_EQ(listed, (QStringList{QStringLiteral("Петров"), QStringLiteral("Сидоров")}));
  EXPECT_TRUE(refusedRecorded);
  EXPECT_EQ(Results().NameFileSaveRez, dir.File(QStringLiteral("7а.rez")));
  EXPECT_EQ(Results().FIOUchenika, QStringLiteral("Сидоров"));
  EXPECT_EQ(frmFIOList::Current(), nullptr);
}

TEST_F(SurnameWindows, WithoutListedPupilsTheSurnameIsTypedAndEscCancels) {
  WriteResults({QStringLiteral("Иванов</b></td><td align='center'><b>5")});
  Shell().DialogFolder = dir.Path();
  WhenShown([&] {
    ChooseTheFile();
    WhenShown([] {
      frmVvod *d = frmVvod::Current();
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->Mode(), -2);
      QTest::keyClick(d->TPW(), Qt::Key_Escape);
    });
  });
  EXPECT_FALSE(VvodFIOm::VvodFIO()) << "Esc in the surname dialog cancels the start";
  EXPECT_EQ(Shell().FormMode, -2);

  // The browser closed by Esc cancels as well, before any file is read.
  WhenShown([] {
    frmOpen *b = frmOpen::Current();
    ASSERT_NE(b, nullptr);
    QTest::keyClick(b->ListPicture(), Qt::Key_Escape);
  });
  EXPECT_FALSE(VvodFIOm::VvodFIO());
  EXPECT_EQ(Shell().FormMode, -1);

  // A blank surname is refused, a new one taken.
  WhenShown([&] {
    ChooseTheFile();
    WhenShown([] {
      frmVvod *d = frmVvod::Current();
      ASSERT_NE(d, nullptr);
      Type(d->TPW(), QStringLiteral("   "));
      QTest::keyClick(d->TPW(), Qt::Key_Return);
      EXPECT_FALSE(d->IsUnloaded());
      d->TPW()->selectAll();
      Type(d->TPW(), QStringLiteral("Смирнова"));
      QTest::keyClick(d->TPW(), Qt::Key_Return);
    });
  });
  EXPECT_TRUE(VvodFIOm::VvodFIO());
  EXPECT_EQ(Results().FIOUchenika, QStringLiteral("Смирнова"));
}
