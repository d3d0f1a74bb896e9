// Save writes a saved test at once; Save as proposes a name, adds ".brv" when the chosen
// name has no extension, and a cancelled dialog writes nothing.
#include <QFileInfo>
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "model/SaveTestDialogM.h"

TEST(SaveTestDialog, ProposedNames) {
  const struct {
    const char *title;
    const char *proposed;
  } cases[] = {{"Algebra 7", "Algebra 7"}, {"Time: 10", ""}, {"a|b", ""},       {"x/y", ""}, {"q?", ""}, {"<b>", ""},
               {"back\\slash", ""},        {"star*", ""},    {"say \"hi\"", ""}};
  for (const auto &c : cases) {
    TheTest().NameTest = QString::fromLatin1(c.title);
    EXPECT_EQ(SaveTestDialogM::ProposedName(), QString::fromLatin1(c.proposed)) << c.title;
  }
  TheTest().NameFileTest = QStringLiteral("/tests/old.d/Physics.brv");
  EXPECT_EQ(SaveTestDialogM::ProposedName(), QStringLiteral("Physics.brv"));
}

TEST(SaveTestDialog, SaveAsAddsTheExtensionOnlyWhenMissing) {
  RecordingWindows windows;
  TempFolder folder;
  MakeOpen(NumberedTest(2, QStringLiteral("Quiz")));
  const QString dotted = folder.File(QStringLiteral("term.2/"));
  windows.dialogPaths = {dotted + QStringLiteral("first"), dotted + QStringLiteral("second.txt"), QString()};
  SaveTestDialogM::Save();  // never saved: Save falls back to Save as
  ASSERT_EQ(windows.dialogCalls.size(), 1);
  EXPECT_EQ(windows.dialogCalls[0].save, 1);
  EXPECT_EQ(windows.dialogCalls[0].name, QStringLiteral("Quiz"));
  EXPECT_EQ(windows.dialogCalls[0].filter, QStringLiteral("Tests (*.brv)") + QChar(0) + QStringLiteral("*.brv"));
  EXPECT_FALSE(QFileInfo::exists(dotted + QStringLiteral("first")));  // the folder does not exist yet
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_TRUE(windows.messages[0].text.contains(QStringLiteral("first.brv")));

  ASSERT_TRUE(QDir().mkpath(dotted));
  windows.dialogPaths = {dotted + QStringLiteral("first"), dotted + QStringLiteral("second.txt"), QString()};
  SaveTestDialogM::SaveAs();
  EXPECT_TRUE(QFileInfo::exists(dotted + QStringLiteral("first.brv")));
  EXPECT_EQ(TheTest().NameFileTest, dotted + QStringLiteral("first.brv"));
  SaveTestDialogM::SaveAs();
  EXPECT_TRUE(QFileInfo::exists(dotted + QStringLiteral("second.txt")));
  EXPECT_EQ(windows.dialogCalls.last().name, QStringLiteral("first.brv"));
  const QString before = TheTest().NameFileTest;
  SaveTestDialogM::SaveAs();  // cancelled
  EXPECT_EQ(TheTest().NameFileTest, before);

  // A saved test is written at once, without a dialog or a question.
  const qsizetype dialogs = windows.dialogCalls.size();
  const qsizetype messages = windows.messages.size();
  ASSERT_TRUE(WriteBytes(before, "stale"));
  SaveTestDialogM::Save();
  EXPECT_EQ(windows.dialogCalls.size(), dialogs);
  EXPECT_EQ(windows.messages.size(), messages);
  EXPECT_TRUE(ReadBytes(before).startsWith("[brivel4]"));
}
