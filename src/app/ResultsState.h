// Program-wide state of the results: the open results file (header, rows, typed answers
// waiting for a mark), the file that receives the run's result and the run's outcome.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "common/ResultsFile.h"
#include "common/clsProvTextOtveta.h"

// The choices of the print-options dialog for the printable test.
struct PrintOptions {
  int Naugad = 0;          // 1: the questions in random order
  int TolkoPravOtvet = 0;  // 1: with the correct answers only
  int Regim = 0;           // 0 all questions, 1 KolVoprosov from a start number, 2 one ticket
  int KolVoprosov = 0;
  int NachatS = 0;      // questions skipped before the first printed one
  int NomerBileta = 0;  // the ticket, from 0
};

// What the results viewer shows, for the links that act only on their own page.
namespace ViewerPage {
constexpr int Other = 0;
constexpr int Table = 1;      // the results table: its check links
constexpr int CheckPage = 2;  // a typed answer to mark: right, wrong, back
}  // namespace ViewerPage

struct ResultsState {
  // The open results file.
  int RezTypTesta = 0;
  QString RezNameShkoly;
  QString RezNomerKlassa;
  QString RezNameKlassa;
  QString RezFioUchitelya;
  QString RezNameTest;
  QString RezParol;
  int RezBezOcenok = 0;
  int RezNoShowRez = 0;
  int RezTipOcenok = 0;
  int RezNoOpenBezPW = 0;
  int RezTestSdan = 0;
  int RezVersion = 3;      // the header of the file last read
  QStringList lstAlfavit;  // frmForma.lstAlfavit: the rows, sorted by ResultRows::Compare
  // Typed answers waiting for a mark: record i (1 to RezProvTextKol()) is RezProvText[i - 1].
  std::vector<clsProvTextOtveta> RezProvText;
  int RezProvTextKol() const { return static_cast<int>(RezProvText.size()); }

  QString NameFileRez;  // the file shown in the viewer or last saved by save-as
  // frmRezultat.lstNameFile: the results files whose rows the viewer's table holds, as
  // canonical paths (the file opened or saved as, and every file merged into it).
  QStringList lstNameFile;
  // The results files read as damaged into the table, as canonical paths: saving over one
  // first keeps it beside, as it is.
  QStringList DamagedFiles;
  QString NameFileSaveRez;  // the file that receives the run's result
  int ResultsViewOpen = 0;

  // The pupil and the outcome of the last training run.
  QString FIOUchenika;
  QString RecordedFIO;               // the surname under which this run's row was recorded
  clsProvTextOtveta ProvTextOtveta;  // the pupil's typed answers still to be marked
  float ProcentUspeha = 0;
  QString ProcentText;
  QString OcenkaText;
  QString VremyaText;
  std::vector<int> NevernyeOtvety = {0};  // 0: the count; p: 1 when run position p is listed
  int FullyRightCount = 0;                // questions answered fully right
  int PartlyRightCount = 0;               // questions answered partly right (percent by each answer)
  bool TestPassed = false;                // the pass mark TestSdan reached, when the test has one
  bool OutcomeNotFinal = false;           // typed answers to mark could change the grade or verdict, and reach the file
  QString SendBuffer;

  // The results viewer: the HTML of the page it shows (frmRezultat.txtHTML), and the
  // options of the printable test.
  QString ViewerHtml;
  PrintOptions PrintParam;
  int ViewerPageShown = ViewerPage::Other;
  QString PassedTestsHtml;  // the sheet that the passed-tests browser shows (its txtHTML)
  // The table holds merges, marks, header edits or surnames that no save has written yet.
  bool ViewerUnsaved = false;

  // The teacher's marking of one pupil's typed answers, kept from one click to the next:
  // the record (from 1), the answer shown (from 1), the percent (points) and right count.
  int ProvNomerUchenika = 0;
  int ProvNomerOtveta = 0;
  float ProvProcentUspeha = 0;
  int ProvKolVernyhOtvetov = 0;

  // The open file as plain data, and back: the reader and writer work on that.
  ResultsFileContent FileContent() const;
  ResultsFileContent TakeFileContent();
  void PutFileContent(ResultsFileContent &&content);
};

// The one instance of the results state.
ResultsState &Results();
// Adds the results file `path` to lstNameFile; a file that does not exist is not added.
void NoteFileInTable(const QString &path);
// Whether the file `path` is the one NameFileRez names or its rows are in the table already.
bool FileInTable(const QString &path);
// Adds the results file `path`, just read as damaged, to DamagedFiles.
void NoteDamagedFile(const QString &path);
// Whether the file `path` was read as damaged into the table and not yet saved over.
bool ReadAsDamaged(const QString &path);
// Takes the file `path` out of DamagedFiles, once it was saved over.
void ForgetDamagedFile(const QString &path);
