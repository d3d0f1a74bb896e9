// Files: error numbers and keys, the atomic writer with its failures, line splitting and
// the case-insensitive lookup of files written on Windows.
#include <gtest/gtest.h>

#include <QDir>
#include <cerrno>

#include "FaultPoints.h"
#include "TestSupport.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"
#include "platform/PathLookup.h"

TEST(FileError, NumbersAndKeys) {
  EXPECT_EQ(FileError::FromErrno(ENOENT), 53);
  EXPECT_EQ(FileError::FromErrno(EACCES), 75);
  EXPECT_EQ(FileError::FromErrno(EROFS), 75);
  EXPECT_EQ(FileError::FromErrno(ENOSPC), 61);
  EXPECT_EQ(FileError::FromErrno(EIO), 57);
  EXPECT_EQ(FileError::ReadKey(53), QStringLiteral("FileNotFound"));
  EXPECT_EQ(FileError::ReadKey(75), QStringLiteral("FileNoOpen"));
  EXPECT_EQ(FileError::WriteKey(75), QStringLiteral("FileZashita"));
  EXPECT_EQ(FileError::WriteKey(61), QStringLiteral("FileNoSave"));
}

TEST(AtomicFile, WritesAndReplaces) {
  TempFolder dir;
  QString path = dir.File(QStringLiteral("a.txt"));
  ASSERT_EQ(AtomicFile::Write(path, "old"), 0);
  ASSERT_EQ(AtomicFile::Write(path, "new content"), 0);
  EXPECT_EQ(ReadBytes(path), QByteArray("new content"));
  EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
  const QByteArray big(300000, 'x');
  ASSERT_EQ(AtomicFile::Write(path, {QByteArrayView("head|"), QByteArrayView(), QByteArrayView(big), QByteArrayView("|tail")}), 0);
  EXPECT_EQ(ReadBytes(path), "head|" + big + "|tail");
}

TEST(AtomicFile, EveryFailedStepKeepsTheOldFile) {
  TempFolder dir;
  const QString path = dir.File(QStringLiteral("a.txt"));
  ASSERT_TRUE(WriteBytes(path, "old"));
  FaultPoints::ExpectEveryStepKeepsTheOldFile(path, [&](const FaultPoints::Point &p) {
    return AtomicFile::Write(path, "new") == p.number;
  });
  EXPECT_EQ(ReadBytes(path), QByteArray("old"));
  EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(AtomicFile, RefusesFolderAndMissingFolder) {
  TempFolder dir;
  QDir(dir.Path()).mkdir(QStringLiteral("sub"));
  EXPECT_EQ(AtomicFile::Write(dir.File(QStringLiteral("sub")), "x"), 75);
  EXPECT_EQ(AtomicFile::Write(dir.File(QStringLiteral("none/a.txt")), "x"), 53);
}

TEST(TextFile, ReadsAndSplitsEveryLineEnd) {
  TempFolder dir;
  QByteArray none;
  EXPECT_EQ(TextFile::Read(dir.File(QStringLiteral("missing")), &none), 53);
  QString path = dir.File(QStringLiteral("t.txt"));
  ASSERT_TRUE(WriteBytes(path, QByteArray("a\r\nb\nc\rd\r\n\r\ne")));
  QByteArray content;
  ASSERT_EQ(TextFile::Read(path, &content), 0);
  EXPECT_EQ(TextFile::Lines(content), (QList<QByteArray>{"a", "b", "c", "d", "", "e"}));
  EXPECT_TRUE(TextFile::Lines(QByteArray()).isEmpty());
  EXPECT_EQ(TextFile::Lines(QByteArray("x\r\n")), QList<QByteArray>{"x"});
  EXPECT_EQ(TextFile::Read(path, &content, 4), 57) << "a file above the cap is refused";
}

TEST(LineWriter, WritesLinesWithCrLf) {
  LineWriter w;
  w.Text(QStringLiteral("Тест"));
  w.Number(7);
  w.Raw(QByteArray("\0x", 2));
  EXPECT_EQ(w.Data(), QByteArray("\xD2\xE5\xF1\xF2\r\n 7 \r\n\0x\r\n", 15));
}

TEST(PathLookup, FindsFilesWithoutRegardToCase) {
  TempFolder dir;
  ASSERT_TRUE(WriteBytes(dir.File(QStringLiteral("Tests/Member.BRV")), "x"));
  EXPECT_EQ(PathLookup::Resolve(dir.File(QStringLiteral("tests/member.brv"))), dir.File(QStringLiteral("Tests/Member.BRV")));
  EXPECT_EQ(PathLookup::Resolve(dir.File(QStringLiteral("tests\\MEMBER.brv"))), dir.File(QStringLiteral("Tests/Member.BRV")));
  EXPECT_EQ(PathLookup::Resolve(dir.File(QStringLiteral("none.brv"))), dir.File(QStringLiteral("none.brv")));
}
