// The answer sheet file (.rzt): the pupil's answer sheet kept in the program folder's
// "Data" folder under the first free ten-digit number, scrambled with a seed of its own.
#pragma once
#include <QString>

#include "common/TextScrambler.h"

// What an answer sheet file holds.
struct AnswersFileContent {
  QString NameTest;      // the test name of the results file
  QString FIO;           // the pupil
  int Seed = 0;          // the scrambler's seed, at least 1
  QString Parol;         // the results file's password
  QString Sheet;         // the answer sheet page, one line of HTML
  bool Complete = true;  // the file held all six lines
};

namespace AutoSaveRezM {
// Keeps `answerSheet` (the page EndTestShowWoprOtvM.ShowWoprOtv builds) with RezNameTest,
// FIOUchenika and RezParol in the next free file of the "Data" folder, created when
// needed; returns the empty text. In network mode nothing is written and the result is
// the file's path, "|" and its content. RezParol is empty afterwards. A file that cannot
// be written is left out without a word: the results file still records the result.
QString AutoSaveRez(const QString &answerSheet);

// The scrambler of the answer sheet file with that seed.
TextScrambler MakeScrambleTable(int seed);
// Code by code through the table; a code below the scrambled range becomes 0.
QByteArray ScrambleString(const TextScrambler &table, const QString &text);

// The content of the file `content` for `sheet`.
QByteArray Serialize(const AnswersFileContent &sheet);
// Reads an answer sheet file; returns 0, the file error number, or ResultsFile::kBadHeader
// for a file that is not one.
int Read(const QString &path, AnswersFileContent *sheet);
}
