// Program-wide state of the testing engine: what the program is doing with the open
// test, which page is on screen and which question is shown.
#pragma once
#include <QString>
#include <vector>

struct EngineState {
  int RegimProgi = 0;     // 0 no test, 1 testing, 2 editor, 3 start page, -2 finished
  int TekStranica = -1;   // the page on screen
  int TekVopros = 0;      // the question shown on the question page
  int KolZadannyh = 0;    // questions of the current run
  int TekRegim = 0;       // 0 exam, 1 learning, 3 study
  int FontSize = 0;       // text size 0 to 4

  // The run.
  int EgeRegim = 0;                 // 1 the run uses the exam sheet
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
};

// The one instance of the engine's state.
EngineState &Engine();
