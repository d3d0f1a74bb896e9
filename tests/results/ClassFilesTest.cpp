// The tests' own writer and reader of class files against the program's on intact files:
// the same scrambler, the same bytes written, the same fields read. What the damaged-file
// tests conclude from the tests' own reading holds only while these agree.
#include <gtest/gtest.h>

#include "ClassFiles.h"
#include "SampleClassFiles.h"
#include "common/ResultsFile.h"
#include "platform/Cp1251.h"

// A namespace of its own: the names taken from ClassFiles would reach the test files built
// after this one in its batch.
namespace class_files_test {
using namespace ClassFiles;

TEST(ClassFiles, TheScramblerIsTheProgramsForEveryTestName) {
  QByteArray every(256, Qt::Uninitialized);
  for (int c = 0; c < 256; ++c) every[c] = static_cast<char>(c);
  for (const QString &name :
       {QString(), QStringLiteral("Физика"), QStringLiteral("Химия 10"), QStringLiteral("Ё").repeated(300)}) {
    const QByteArray key = Cp1251::Encode(name);
    const TextScrambler program = ResultsFile::MakeScrambleTable(key);
    const Scrambler ours(key);
    EXPECT_EQ(ours.Scramble(every), program.Scramble(every)) << name.toStdString();
    EXPECT_EQ(ours.Unscramble(every), program.Unscramble(every)) << name.toStdString();
  }
}

TEST(ClassFiles, BothWritersWriteTheSameBytesAndBothReadersTheSameFields) {
  ClassFile serverLayout = SampleClassFiles::Points(40);
  serverLayout.lastNumbers = false;
  serverLayout.protection = serverLayout.passMark = 0;
  for (const ClassFile &f : {SampleClassFiles::Graded(), SampleClassFiles::Points(40), serverLayout}) {
    SCOPED_TRACE(Described(f));
    const QByteArray bytes = Bytes(f);
    ResultsFileContent read;
    ResultsReadReport report;
    ASSERT_EQ(ResultsFile::Parse(bytes, ResultsFile::kModeOpen, read, &report), 0);
    EXPECT_FALSE(report.Damaged);
    ClassFile program;
    program.version = read.Version;
    program.typTesta = read.RezTypTesta;
    program.school = read.RezNameShkoly;
    program.classNumber = read.RezNomerKlassa;
    program.classKind = read.RezNameKlassa;
    program.teacher = read.RezFioUchitelya;
    program.testName = read.RezNameTest;
    program.password = read.RezParol;
    program.rows = read.Rows;
    program.bezOcenok = read.RezBezOcenok;
    program.noShowRez = read.RezNoShowRez;
    program.tipOcenok = read.RezTipOcenok;
    for (const clsProvTextOtveta &r : read.Blocks) program.blocks << FromRecord(r, read.RezTipOcenok == 2);
    program.lastNumbers = f.lastNumbers;
    program.protection = read.RezNoOpenBezPW;
    program.passMark = read.RezTestSdan;
    ClassFile expected = f;
    expected.version = Decode(bytes).file.version;
    EXPECT_EQ(program, expected);

    // The program's writer, with a comma for the decimal point as the tests write it.
    const QByteArray written = ResultsFile::Serialize(read, u',');
    if (f.lastNumbers) {
      EXPECT_TRUE(written == bytes) << "the writers differ";
    }
    const Decoded back = Decode(written);
    EXPECT_TRUE(back.fault.isEmpty()) << Told(back);
    expected.lastNumbers = true;
    EXPECT_EQ(back.file, expected);
  }
}

}  // namespace class_files_test
