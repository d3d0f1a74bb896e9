// Program-wide state of the testing engine: what the program is doing with the open
// test, which page is on screen and which question is shown.
#pragma once
#include <QString>
#include <vector>

// One clickable cell or row of the exam sheet, in pixels of the sheet's picture.
struct SheetCell {
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;
};

// What the program is doing with the open test (RegimProgi).
namespace ProgramState {
constexpr int NoTest = 0;
constexpr int Testing = 1;
constexpr int Editor = 2;
constexpr int StartPage = 3;  // a test is open at its start page
constexpr int Finished = -2;  // the run has ended
}  // namespace ProgramState

struct EngineState {
  int RegimProgi = ProgramState::NoTest;
  int TekStranica = -1;  // the page on screen
  int TekVopros = 0;     // the question shown on the question page
  int KolZadannyh = 0;   // questions of the current run
  int TekRegim = 0;      // 0 exam, 1 learning, 3 study
  int FontSize = 0;      // text size 0 to 4

  // The run.
  int EgeRegim = 0;                 // 1 the run uses the exam sheet
  bool PupilAdmitted = false;       // the start under way has taken the password and the surname
  int NomerBileta = 0;              // the ticket, from 0; -1 the computer draws it
  std::vector<int> SpisokVoprosov;  // question numbers by position of the run, from 1
  QString TekushchijOtvet;          // the answer being built for an ordering, matching or typed question
  std::vector<int> DannyeOtvety;    // given-answer flags of a choice question, by answer number
  int TypVvodaOtv = 0;              // 1 answers are typed on the key panel

  // The working text of the letter coding and the media expansion.
  QString TextZamena;
  // The head of the question pages and the size of their check pictures.
  QString QuestionPageHead;
  QString CheckImgSizeAttrs;

  // Counters and texts of the run.
  int KolOtvechennyh = 0;     // answered positions
  int IndexSluchainosti = 0;  // randomness index, 1 to 999999
  QString ParolVveden;        // access password last accepted
  float ProcentNaVopros = 0;  // 100 / KolZadannyh
  QString IndikatorText;      // caption of the indicator

  // Time left of a run with a time limit.
  int OstalosChasov = 0;
  int OstalosMinut = 0;
  int OstalosSekund = 0;

  // The exam sheet.
  int KolKletokChastA = 0;           // cells per part A column, at least 5
  int KolChastB = 0;                 // part B questions
  int EGEKolKletok = 0;              // upper index of EGEKletki
  std::vector<SheetCell> EGEKletki;  // indices 1 to EGEKolKletok
};

// The one instance of the engine's state.
EngineState &Engine();
