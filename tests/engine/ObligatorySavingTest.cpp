// A test that must save the pupil's result: the notice and the surname before the start,
// the result recorded at the end, and a dash for a pupil who closes the window early.
#include <algorithm>
#include <gtest/gtest.h>

#include "RunRoom.h"
#include "app/EngineState.h"
#include "app/LinkTargets.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultsFile.h"
#include "engine/TestingWindow.h"
#include "platform/Clock.h"

namespace {

// The pupil chooses the results file in the file browser and types the surname.
class SurnameGiven {
 public:
  // Puts handlers on the room's file browser and input dialog. FormMode tells them what is wanted,
  // -1 for the results file and -2 for the surname, and setting it to 0 reports success. The file
  // handler captures this object, so the object must live for as long as the room may open a file
  // browser.
  SurnameGiven(RunRoom &room, const QString &file) {
    room.windows.onFileBrowser = [this, file] {
      ++asked;
      if (give && Shell().FormMode == -1) {
        Results().NameFileSaveRez = file;
        Shell().FormMode = 0;
      }
    };
    room.windows.onInputDialog = [] {
      if (Shell().FormMode == -2) {
        Results().FIOUchenika = QStringLiteral("Петров");
        Shell().FormMode = 0;
      }
    };
  }
  // Counts every opening of the file browser, including those where no file is given.
  int asked = 0;
  // When false, the handler leaves FormMode at -1, which is how a pupil who gives up looks to the
  // start of the test.
  bool give = true;
};

QString EmptyResultsFile(RunRoom &room) {
  // Writes a results file that carries the name of the current test and has no rows, so the rows
  // found later are exactly those the runs added. The name has to be set in TheTest() beforehand
  // if a test wants its own.
  ResultsFileContent content;
  content.RezNameTest = TheTest().NameTest;
  const QString path = room.folder.File(QStringLiteral("class.rez"));
  EXPECT_EQ(ResultsFile::Write(path, content), 0);
  return path;
}

QStringList RowsOf(const QString &path) {
  // Reads the file back from disk, so the checks see what was really saved and not what is still
  // in memory.
  ResultsFileContent content;
  EXPECT_EQ(ResultsFile::Read(path, 0, content), 0);
  return content.Rows;
}

TEST(ObligatorySaving, ClosingMidRunRecordsADash) {
  RunRoom room;
  TheTest().ObSaveRez = 1;
  room.AddChoice(3, {0});
  room.AddChoice(3, {0});
  const QString file = EmptyResultsFile(room);
  SurnameGiven surname(room, file);
  room.Start();
  ASSERT_EQ(surname.asked, 1);
  EXPECT_TRUE(room.windows.messages.first().text.startsWith(QStringLiteral("Откройте файл с результатами (*.rez)")));
  ASSERT_EQ(room.PageId(), 2);
  // One of the two questions is answered, so the run is under way but not finished when the window
  // closes.
  room.AnswerRightly();
  room.windows.answers = {6};
  room.Window().CloseMe();
  ASSERT_EQ(TestingWindow::Current(), nullptr);
  const QStringList rows = RowsOf(file);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Петров<")));
  // The right answer already given must not earn a mark or a percentage; both show a dash.
  EXPECT_EQ(Results().OcenkaText, QStringLiteral("-"));
  EXPECT_EQ(Results().ProcentText, QStringLiteral("-"));
  EXPECT_EQ(Results().VremyaText, QStringLiteral("09:05:03"));
}

TEST(ObligatorySaving, TheEndRecordsOnceAndClosingAfterwardsRecordsNothing) {
  RunRoom room;
  TheTest().ObSaveRez = 1;
  TheTest().PrinyatPervyjOtvet = 1;
  room.AddChoice(3, {0});
  const QString file = EmptyResultsFile(room);
  SurnameGiven surname(room, file);
  room.Start();
  room.AnswerRightly();
  // The only question is answered, so the run has reached its end page and the row must already be
  // in the file before anything is closed.
  ASSERT_EQ(room.PageId(), 999);
  ASSERT_EQ(RowsOf(file).size(), 1);
  // Showing the end page again records nothing more.
  Port<LinkTargets>::Get().RefreshEndPage();
  EXPECT_EQ(room.PageId(), 999);
  EXPECT_EQ(RowsOf(file).size(), 1);
  EXPECT_TRUE(room.windows.messages.size() == 1) << "no message about a surname already recorded";
  room.windows.answers = {6};
  room.Window().CloseMe();
  EXPECT_EQ(room.windows.messages.last().text, QStringLiteral("Закрыть результаты тестирование?"));
  // Closing from the end page must not add a row with dashes after the real result.
  EXPECT_EQ(RowsOf(file).size(), 1);
}

TEST(ObligatorySaving, NoSurnameNoStart) {
  RunRoom room;
  TheTest().ObSaveRez = 1;
  room.AddChoice(3, {0});
  SurnameGiven surname(room, EmptyResultsFile(room));
  surname.give = false;
  // A name left over from earlier, there to show that a start that is given up clears the list.
  Results().lstAlfavit = QStringList{QStringLiteral("Иванов</td>")};
  room.Start();
  EXPECT_EQ(TestingWindow::Current(), nullptr);
  EXPECT_TRUE(Results().lstAlfavit.isEmpty());
  EXPECT_EQ(Engine().TekStranica, 1);
}

TEST(ObligatorySaving, AccessPasswordAskedOnceUnlessRetakesNeedTheTeacher) {
  for (int retake : {0, 1}) {
    RunRoom room;
    TheTest().ParolDostupa = QStringLiteral("тайна");
    TheTest().PeresdachaTesta = retake;
    room.AddChoice(3, {0});
    room.windows.onInputDialog = [] {
      // Moving FormMode from -1 to -2 is how this dialog reports an accepted password.
      if (Shell().FormMode == -1) Shell().FormMode = -2;
    };
    room.Start();
    ASSERT_NE(TestingWindow::Current(), nullptr);
    room.windows.answers = {6};
    room.Window().CloseMe();
    room.Start();
    // The test is started twice, with the window closed in between. With retake 1 each start asks,
    // giving 2 dialogs; with 0 the first password covers both.
    EXPECT_EQ(room.windows.inputDialogs, retake == 1 ? 2 : 1) << "retake " << retake;
    // A cancelled password leaves the start page as it was.
    room.windows.answers = {6};
    room.Window().CloseMe();
    // Without a handler the dialog closes with FormMode untouched, which counts as cancelled.
    room.windows.onInputDialog = nullptr;
    // Forces the question in both passes; with 0 the password given earlier would still hold and
    // no dialog would open to be cancelled.
    TheTest().PeresdachaTesta = 1;
    room.Start();
    EXPECT_EQ(TestingWindow::Current(), nullptr);
  }
}

}  // namespace

TEST(ObligatorySaving, APsychologicalRowCarriesTheTimeItsRunEnded) {
  for (int kind : {1, 3}) {
    RunRoom room;
    TheTest().TypTesta = kind;
    TheTest().ObSaveRez = 1;
    TheTest().PrinyatPervyjOtvet = 1;
    room.AddScored({1, 2});
    const QString file = EmptyResultsFile(room);
    SurnameGiven surname(room, file);
    // Two runs of one session, the first left behind a time of its own.
    struct Run {
      float seconds;
      const char *shown;
      const char16_t *surname;
    };
    // The times are seconds since midnight: 40000 = 11 * 3600 + 6 * 60 + 40, with the half second
    // dropped, and 45296 = 12 * 3600 + 34 * 60 + 56.
    for (const Run &run : {Run{40000.5f, "11:06:40", u"Петров"}, Run{45296.0f, "12:34:56", u"Сидоров"}}) {
      const float seconds = run.seconds;
      const char *shown = run.shown;
      // Replaces only the surname dialog of SurnameGiven, so that each run has its own pupil; the
      // file browser handler stays, and both runs write to the same file.
      room.windows.onInputDialog = [&run] {
        if (Shell().FormMode == -2) {
          Results().FIOUchenika = QString::fromUtf16(run.surname);
          Shell().FormMode = 0;
        }
      };
      // A stale time that would show up in the row if it were written before the time of this run
      // had been taken.
      Results().VremyaText = QStringLiteral("01:02:03");
      room.Start();
      // The clock is set after the start, so the expected time can only come from a reading made
      // later in the run.
      Clock::FixForTesting(seconds);
      ASSERT_EQ(room.PageId(), 2) << kind;
      room.Click(QStringLiteral("otve0"));
      room.Click(QStringLiteral("prio"));
      // Some runs pass through page 54 before the end page and need one more click; the others are
      // already there.
      if (room.PageId() == 54) room.Click(QStringLiteral("rezu"));
      ASSERT_EQ(room.PageId(), 999) << kind;
      const QStringList rows = RowsOf(file);
      const QString cell = QStringLiteral(" / ") + QLatin1String(shown);
      // In the second run the file also holds the first pupil's row, so the row is found by its
      // closing time cell and not by its position. Exactly one must match.
      EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const QString &r) { return r.endsWith(cell); }), 1)
          << kind << ": " << rows.join(u'\n').toStdString();
      room.windows.answers = {6};
      room.Window().CloseMe();
      // Empties the list of names so that the second run does not start with the first pupil's
      // name.
      Results().lstAlfavit.clear();
    }
  }
}
