// What the program's writer writes, its reader reads back intact, and so does the test's
// own layout reader: the no-grades and no-show values 0, 1, 2 and -1 under every grading,
// with and without blocks, with the last two numbers and in the server's layout without
// them; and values outside what a line holds, in every line of the writer.
#include <gtest/gtest.h>
#include <limits>

#include "ClassFiles.h"
#include "ResultsLayouts.h"
#include "ResultsSamples.h"
#include "common/ResultsFile.h"

// A namespace of its own: the names taken from ClassFiles would reach the test files built
// after this one in its batch.
namespace writer_round_trip_test {
using ClassFiles::Decode;
using ClassFiles::Decoded;
using ClassFiles::Told;

namespace {

// The content as the reader gives it back: every no-grades and no-show value but 0 means
// what 1 does and is written so; the server's layout holds no last two numbers.
ResultsFileContent AsRead(ResultsFileContent c, bool lastNumbers) {
  std::erase_if(c.Blocks, [](const clsProvTextOtveta &b) { return b.Provereno; });
  c.RezBezOcenok = c.RezBezOcenok != 0 ? 1 : 0;
  c.RezNoShowRez = c.RezNoShowRez != 0 ? 1 : 0;
  c.Version = c.RezTipOcenok == 2 && !c.Blocks.empty() ? 4 : 3;
  if (!lastNumbers) c.RezNoOpenBezPW = c.RezTestSdan = 0;
  return c;
}

// Reads `bytes` with the program's reader and the layout reader: intact in both, in every
// mode; returns what the open mode read.
ResultsFileContent ReadIntact(const QByteArray &bytes, bool lastNumbers) {
  const Decoded d = Decode(bytes);
  EXPECT_TRUE(d.fault.isEmpty()) << Told(d);
  EXPECT_EQ(d.file.lastNumbers, lastNumbers);
  for (int mode = ResultsFile::kModeVerify; mode <= ResultsFile::kModeAppend; ++mode) {
    ResultsFileContent m;
    ResultsReadReport quiet;
    EXPECT_EQ(ResultsFile::Parse(bytes, mode, m, &quiet), 0);
    EXPECT_FALSE(quiet.Damaged) << "mode " << mode;
  }
  ResultsFileContent read;
  ResultsReadReport report;
  EXPECT_EQ(ResultsFile::Parse(bytes, ResultsFile::kModeOpen, read, &report), 0);
  EXPECT_FALSE(report.Damaged);
  EXPECT_TRUE(report.RowsComplete);
  EXPECT_EQ(report.HasTrailer, lastNumbers);
  EXPECT_TRUE(report.ChangedSurnames.isEmpty() && report.UncheckedSurnames.isEmpty());
  // The layout reader's fields are the program reader's.
  EXPECT_EQ(d.file.bezOcenok, read.RezBezOcenok);
  EXPECT_EQ(d.file.noShowRez, read.RezNoShowRez);
  EXPECT_EQ(d.file.tipOcenok, read.RezTipOcenok);
  EXPECT_EQ(d.file.protection, read.RezNoOpenBezPW);
  EXPECT_EQ(d.file.passMark, read.RezTestSdan);
  EXPECT_EQ(d.file.rows, read.Rows);
  EXPECT_EQ(d.file.blocks.size(), static_cast<qsizetype>(read.Blocks.size()));
  for (size_t b = 0; b < read.Blocks.size() && b < static_cast<size_t>(d.file.blocks.size()); ++b)
    EXPECT_EQ(d.file.blocks[static_cast<qsizetype>(b)], ClassFiles::FromRecord(read.Blocks[b], read.RezTipOcenok == 2));
  return read;
}

}  // namespace

TEST(WriterRoundTrip, NoGradesAndNoShowOfAnyValueUnderEveryGradingReadBackIntact) {
  for (const int bez : {0, 1, 2, -1}) {
    for (const int noShow : {0, 1, 2, -1}) {
      for (const int tip : {0, 1, 2}) {
        for (const bool blocks : {false, true}) {
          for (const bool lastNumbers : {true, false}) {
            SCOPED_TRACE(testing::Message() << "no grades " << bez << ", no show " << noShow << ", grading " << tip
                                            << (blocks ? ", blocks" : ", no blocks")
                                            << (lastNumbers ? ", the last two numbers" : ", the server's layout"));
            ResultsFileContent c = tip == 2 ? Samples::PointsFile() : Samples::GradedFile();
            c.RezTipOcenok = tip;
            c.RezBezOcenok = bez;
            c.RezNoShowRez = noShow;
            c.RezNoOpenBezPW = 1;
            c.RezTestSdan = 55;
            if (!blocks) c.Blocks.clear();
            ASSERT_EQ(!c.Blocks.empty(), blocks);
            const QByteArray written = ResultsFile::Serialize(c, u',');
            const QByteArray bytes = lastNumbers ? written : ServerLayout(written);
            const ResultsFileContent read = ReadIntact(bytes, lastNumbers);
            EXPECT_EQ(Samples::Describe(read), Samples::Describe(AsRead(c, lastNumbers)));
            // Written again, it is the same file.
            if (lastNumbers) {
              EXPECT_EQ(ResultsFile::Serialize(read, u','), written);
            }
          }
        }
      }
    }
  }
}

// Values a line cannot hold, as a test edited by hand or a record out of its bounds may
// give them: each is written as the nearest the line holds, and the file reads intact.
TEST(WriterRoundTrip, ValuesOutsideWhatTheirLinesHoldAreWrittenAsTheReaderTakesThem) {
  for (const int tip : {0, 2, 3, -1}) {
    SCOPED_TRACE(testing::Message() << "grading " << tip);
    ResultsFileContent c = tip == 2 ? Samples::PointsFile() : Samples::GradedFile();
    c.RezTipOcenok = tip;
    c.RezNameShkoly = QStringLiteral("Школа\r\n№ 5");
    c.RezFioUchitelya = QStringLiteral(" 5 ");
    c.RezParol = QStringLiteral("два\r\nслова");
    c.RezNoOpenBezPW = 7;
    c.RezTestSdan = 250;
    std::erase_if(c.Blocks, [](const clsProvTextOtveta &b) { return b.Provereno; });
    ASSERT_FALSE(c.Blocks.empty());
    c.Blocks.push_back(c.Blocks[0]);
    c.Blocks[1].xFIOUchenika += QStringLiteral(" 2");
    clsProvTextOtveta &b = c.Blocks[0];
    b.xTestSdan = 150;
    b.xKSelWpr = -2;
    b.ProcentUspeha = std::numeric_limits<float>::infinity();
    b.KolVernyhOtvetov = -7;
    const int answers = b.KolVoprosov;
    b.xKolOcenok = 40;
    const clsProvTextOtveta kept = b;
    b.Start();
    for (int i = 1; i <= answers; ++i) {
      b.AddVopros(i, kept.ListVopros(i) + QStringLiteral("\r\nвторая строка"));
      b.AddTextovyjOtvet(i, kept.ListTextovyjOtvet(i));
      b.AddOtvetUchenika(i, QStringLiteral(" 1 "));
      b.AddBally(i, -4);
    }
    for (int g = 0; g <= b.xKolOcenok; ++g) b.AddProcentOcenok(g, 300 - g);
    c.Blocks[1].ProcentUspeha = std::numeric_limits<float>::quiet_NaN();
    c.Blocks[1].xKolOcenok = -5;
    c.Blocks[1].KolVoprosov = -3;
    for (const bool lastNumbers : {true, false}) {
      SCOPED_TRACE(lastNumbers ? "the last two numbers" : "the server's layout");
      const QByteArray written = ResultsFile::Serialize(c, u',');
      const QByteArray bytes = lastNumbers ? written : ServerLayout(written);
      const ResultsFileContent read = ReadIntact(bytes, lastNumbers);
      EXPECT_EQ(read.RezTipOcenok, tip >= 0 && tip <= 2 ? tip : 0);
      EXPECT_EQ(read.Rows, c.Rows);
      ASSERT_EQ(read.Blocks.size(), c.Blocks.size());
      EXPECT_EQ(read.Blocks[0].xTestSdan, 100);
      EXPECT_EQ(read.Blocks[0].xKSelWpr, 0);
      EXPECT_EQ(read.Blocks[0].ProcentUspeha, 0.0f);
      EXPECT_EQ(read.Blocks[0].KolVernyhOtvetov, -7);
      EXPECT_EQ(read.Blocks[0].KolVoprosov, answers);
      EXPECT_EQ(read.Blocks[0].ListOtvetUchenika(1), QStringLiteral(" 1 "));
      EXPECT_EQ(read.Blocks[0].ListBally(1), read.RezTipOcenok == 2 ? -4 : 0);
      EXPECT_EQ(read.Blocks[1].KolVoprosov, 0);
      EXPECT_EQ(read.Blocks[1].xKolOcenok, -1);
      if (lastNumbers) {
        EXPECT_EQ(read.RezNoOpenBezPW, 1);
        EXPECT_EQ(read.RezTestSdan, 100);
        // Written again, it is the same file.
        EXPECT_EQ(ResultsFile::Serialize(read, u','), written);
      }
    }
  }
}

}  // namespace writer_round_trip_test
