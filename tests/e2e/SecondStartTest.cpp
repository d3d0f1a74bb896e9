// Starting the program twice from one program folder: the first start writes the skin
// pictures and their record, the second finds them in order and writes nothing.
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "Classroom.h"
#include "TestSupport.h"

namespace {
// Every file and folder of the tree with its checksum, size and time of change.
QStringList Tree(const QString &folder) {
  QStringList entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info = it.fileInfo();
    QString entry = path.mid(folder.size()) + u' ' + QString::number(info.lastModified().toMSecsSinceEpoch());
    if (info.isFile())
      entry += u' ' + QString::fromLatin1(QCryptographicHash::hash(ReadBytes(path), QCryptographicHash::Sha1).toHex());
    entries << entry;
  }
  entries.sort();
  return entries;
}
}  // namespace

TEST(SecondStart, WritesNothingIntoTheProgramFolder) {
  Classroom room;
  ASSERT_TRUE(room.StartBrivel({}));
  room.KillBrivel();
  const QStringList first = Tree(room.Folder());
  ASSERT_TRUE(first.filter(QStringLiteral("Help/Style/ChangeFile.dat")).size() == 1) << "the first start wrote the record";
  ASSERT_TRUE(room.StartBrivel({}));
  room.KillBrivel();
  EXPECT_EQ(Tree(room.Folder()), first);
}
