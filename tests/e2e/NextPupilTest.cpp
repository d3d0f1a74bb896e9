// Pupils one after the other at one computer: after a run's window has closed, the page it
// was opened from takes the next pupil through the password, the surname, the ticket and
// the mode as the first pupil, and every result is recorded.
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

#include "Classroom.h"
#include "PupilRun.h"
#include "common/ResultRows.h"

using namespace PupilRun;

namespace {

const QStringList kSurnames = {QStringLiteral("Антонова"), QStringLiteral("Борисов"), QStringLiteral("Власова")};

// The pseudo-links of the main window's page, "bile2" or "test".
QStringList MainLinks(Classroom &room) {
  QStringList codes;
  static const QRegularExpression href(QStringLiteral("href=[\"']http://www\\.([a-z]{4}\\d*)[\"']"));
  for (const QRegularExpressionMatch &m : href.globalMatch(room.MainPage())) codes << m.captured(1);
  return codes;
}

::testing::AssertionResult MainPageOffers(Classroom &room, const QString &code) {
  return room.Wait([&] { return MainLinks(room).contains(code); }, 60, [&] { return MainLinks(room).join(u' '); });
}

// The run's question answered, its end page, and the testing window closed from its menu
// as the pupil closes it; the result recorded under the pupil's surname.
::testing::AssertionResult FinishAndClose(Classroom &room, Pupil &pupil) {
  if (auto wait = room.WaitPage(true, QuestionPage); !wait) return wait << " no question";
  if (QString error = pupil.AnswerRightly(); !error.isEmpty()) return ::testing::AssertionFailure() << error.toStdString();
  if (auto wait = room.WaitPage(true, EndPage); !wait) return wait << " no end page";
  if (auto recorded = room.Wait([&] { return HasRowOf(RowsOnDisk(room), pupil.surname); }); !recorded)
    return recorded << " no row of " << pupil.surname.toStdString();
  if (auto chosen = Choose(room, QStringLiteral("Меню"), QStringLiteral("Закрыть")); !chosen) return chosen;
  if (auto wait = room.WaitModal(QStringLiteral("frmMsgBox")); !wait) return wait;
  if (room.State(QStringLiteral("message")) != QStringLiteral("Закрыть результаты тестирование?"))
    return ::testing::AssertionFailure() << "asked " << room.State(QStringLiteral("message")).toStdString();
  room.Drive(QStringLiteral("click Да"));
  return room.Wait([&] { return !room.State(QStringLiteral("windows")).split(u',').contains(QStringLiteral("frmTest")); });
}

// Each pupil's row, read back from the class file, carries the percent of a run answered
// rightly.
void EveryPupilIsRecorded(Classroom &room) {
  const QStringList rows = RowsOnDisk(room);
  EXPECT_EQ(rows.size(), kSurnames.size()) << rows.join(u'\n').toStdString();
  for (const QString &surname : kSurnames) {
    SCOPED_TRACE(surname.toStdString());
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const QString &r) { return ResultRows::HasSurname(r, surname); });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->split(ResultRows::Cell()).value(2), QStringLiteral("100")) << row->toStdString();
  }
}

}  // namespace

TEST(NextPupil, EachPupilChoosesATicketNotTakenBefore) {
  Classroom room;
  // Five tickets of one question each, chosen by the pupil.
  ASSERT_TRUE(PrepareClass(room, [](OpenTest &t) {
    t.KWpr = -5;
    t.VyborBileta = 1;
  }));
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  for (int i = 0; i < kSurnames.size(); ++i) {
    SCOPED_TRACE(i);
    Pupil pupil{room};
    pupil.surname = kSurnames[i];
    const QString ticket = QStringLiteral("bile") + QString::number(i + 1);
    if (i == 0) {
      ASSERT_TRUE(room.Click(false, QStringLiteral("pusk0")));
      const QString admitted = pupil.Admit();
      ASSERT_TRUE(admitted.isEmpty()) << admitted.toStdString();
    }
    // The ticket page offers the tickets not taken yet, and goes back to the start page.
    ASSERT_TRUE(MainPageOffers(room, ticket));
    for (int taken = 1; taken <= i; ++taken)
      EXPECT_FALSE(MainLinks(room).contains(QStringLiteral("bile") + QString::number(taken)));
    EXPECT_TRUE(MainLinks(room).contains(QStringLiteral("part")));
    ASSERT_TRUE(room.Click(false, ticket));
    // The pupil who comes to the page a run left gives a surname of his own first.
    if (i > 0) {
      const QString admitted = pupil.Admit(false);
      ASSERT_TRUE(admitted.isEmpty()) << admitted.toStdString();
    }
    ASSERT_TRUE(FinishAndClose(room, pupil));
  }
  EveryPupilIsRecorded(room);
}

TEST(NextPupil, EachPupilChoosesTheModeOrGoesBackToTheStartPage) {
  Classroom room;
  // One question a run, the mode chosen by the pupil.
  ASSERT_TRUE(PrepareClass(room, [](OpenTest &t) {
    t.KWpr = 1;
    t.RegimObuchenia = 2;
  }));
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  for (int i = 0; i < kSurnames.size(); ++i) {
    SCOPED_TRACE(i);
    Pupil pupil{room};
    pupil.surname = kSurnames[i];
    bool admitted = false;
    if (i != 2) {
      // The first pupil from the start page; the second back from the mode page to it.
      if (i == 1) {
        ASSERT_TRUE(MainPageOffers(room, QStringLiteral("part")));
        ASSERT_TRUE(room.Click(false, QStringLiteral("part")));
      }
      ASSERT_TRUE(MainPageOffers(room, QStringLiteral("pusk0")));
      ASSERT_TRUE(room.Click(false, QStringLiteral("pusk0")));
      const QString error = pupil.Admit(i == 0);
      ASSERT_TRUE(error.isEmpty()) << error.toStdString();
      admitted = true;
    }
    ASSERT_TRUE(MainPageOffers(room, QStringLiteral("test")));
    for (const char *code : {"uche", "izuc", "part"}) EXPECT_TRUE(MainLinks(room).contains(QLatin1String(code)));
    ASSERT_TRUE(room.Click(false, QStringLiteral("test")));
    if (!admitted) {
      const QString error = pupil.Admit(false);
      ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    ASSERT_TRUE(FinishAndClose(room, pupil));
  }
  EveryPupilIsRecorded(room);
}

TEST(NextPupil, EachPupilOfATestThatMustBeSavedGivesPasswordAndSurname) {
  Classroom room;
  // The teacher lets every pupil in with the password.
  ASSERT_TRUE(PrepareClass(room, [](OpenTest &t) {
    t.KWpr = 1;
    t.PeresdachaTesta = 1;
  }));
  ASSERT_TRUE(room.StartBrivel({TestFile(room)}));
  for (int i = 0; i < kSurnames.size(); ++i) {
    SCOPED_TRACE(i);
    Pupil pupil{room};
    pupil.surname = kSurnames[i];
    ASSERT_TRUE(MainPageOffers(room, QStringLiteral("pusk0")));
    const QString begun = pupil.Begin();
    ASSERT_TRUE(begun.isEmpty()) << begun.toStdString();
    ASSERT_TRUE(FinishAndClose(room, pupil));
  }
  EveryPupilIsRecorded(room);
}
