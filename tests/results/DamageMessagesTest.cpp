// What the teacher is told on opening a damaged class file in the viewer: that it is damaged
// and how to save what was read, and then what was lost, each kind said once, and no more.
// Where every row and block was read (a row changed by hand, a row without its sum, a number
// after the last one) nothing is said to be lost.
#include <gtest/gtest.h>

#include "ClassFiles.h"
#include "SampleClassFiles.h"
#include "TestSupport.h"
#include "ViewerSteps.h"
#include "app/LanguageTexts.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultRows.h"
#include "platform/Cp1251.h"
#include "results/frmRezultat.h"

// A namespace of its own: the names taken from ClassFiles would reach the test files built
// after this one in its batch.
namespace damage_messages_test {
using namespace ClassFiles;
// Nearer than the names of the same spelling that other files of the batch have.
using ClassFiles::ClassFile;
using ClassFiles::Joined;

namespace {

using DamageMessages = ViewerSteps::ViewerCase;

QString Keyed(const char *key, const QString &name = QString()) { return ShowMsgBoxM::KeyedText(QString::fromLatin1(key), name); }

}  // namespace

TEST_F(DamageMessages, EachKindOfLossIsSaidAndNoLossWhereEveryRowAndBlockWasRead) {
  const ClassFile f = SampleClassFiles::Graded();
  const QString regraded = [&] {
    QString row = f.rows[4];
    row.replace(QStringLiteral("> 2<"), QStringLiteral("> 5<"));
    return row;
  }();
  ASSERT_NE(regraded, f.rows[4]);
  const QString changedName = ResultRows::Surname(f.rows[4]), uncheckedName = ResultRows::Surname(f.rows[2]);
  struct Case {
    const char *what;
    std::function<void(QList<QByteArray> &)> damage;
    QStringList keys;       // said after the damage, in order; empty: "RezFileDamaged" alone
    QStringList also = {};  // the messages after it
    const char *head = "RezFileDamaged";
  };
  const QList<Case> cases = {
      {"a grade changed by hand under its old sum",
       [&](QList<QByteArray> &l) { l[RowLine(4)] = ScrambledLine(f.testName, regraded); },
       {},
       {Txt().TxtRezultatBylIzmenen + QStringLiteral("\r\n") + changedName}},
      {"a row without its sum line", [](QList<QByteArray> &l) { l.removeAt(RowLine(2) + 1); }, {"RezRowsUnchecked"}},
      {"a number after the last one", [&](QList<QByteArray> &l) { l.insert(LastNumbersLine(f) + 2, " 1 "); }, {}},
      {"a row's line missing", [](QList<QByteArray> &l) { l.removeAt(RowLine(3)); }, {"RezResultsLost"}},
      {"a line missing inside a block", [&](QList<QByteArray> &l) { l.removeAt(AnswerLine(f, 1, 0, 1)); }, {"RezResultsLost"}},
      {"the pass mark line missing", [&](QList<QByteArray> &l) { l.removeAt(LastNumbersLine(f) + 1); }, {"RezPassMarkLost"}},
      {"the school line deleted", [](QList<QByteArray> &l) { l.removeAt(2); }, {"RezHeaderLost"}},
      {"a block lost and the pass mark with it",
       [&](QList<QByteArray> &l) { l = l.mid(0, AnswerLine(f, 2, 1, 0)); },
       {"RezResultsLost", "RezPassMarkLost"}},
      // The password read may be another line of the header, and every row stands.
      {"a line put before the row count",
       [](QList<QByteArray> &l) { l.insert(kCountLine, "x"); },
       {},
       {},
       "RezFileDamagedPassword"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QList<QByteArray> lines = Lines(f);
    c.damage(lines);
    ASSERT_TRUE(WriteBytes(path, Joined(lines)));
    ViewerSteps::TypePasswordWhenAsked(windows, f.password, &asked);
    windows.messages.clear();
    frmRezultat *viewer = ViewerSteps::OpenResult(windows, path);
    ASSERT_NE(viewer, nullptr);
    QString told = Keyed(c.head, path);
    for (const QString &key : c.keys) told += u' ' + Keyed(key.toLatin1().constData());
    if (c.keys.contains(QStringLiteral("RezRowsUnchecked"))) told += QStringLiteral("\r\n") + uncheckedName;
    EXPECT_EQ(ViewerSteps::Texts(windows.messages), QStringList{told} + c.also);
    // In the words the teacher reads.
    EXPECT_EQ(windows.messages.value(0).text.contains(QStringLiteral("Часть результатов прочитать не удалось")),
              c.keys.contains(QStringLiteral("RezResultsLost")));
    viewer->RequestClose();
    ASSERT_EQ(frmRezultat::Current(), nullptr);
  }
}

}  // namespace damage_messages_test
