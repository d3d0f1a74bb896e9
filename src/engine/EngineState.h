// Program-wide state of the testing engine: what the program is doing with the open
// test, which page is on screen and which question is shown.
#pragma once

struct EngineState {
  int RegimProgi = 0;     // 0 no test, 1 testing, 2 editor, 3 start page, -2 finished
  int TekStranica = -1;   // the page on screen
  int TekVopros = 0;      // the question shown on the question page
  int KolZadannyh = 0;    // questions of the current run
  int TekRegim = 0;       // 0 exam, 1 learning, 3 study
  int FontSize = 0;       // text size 0 to 4
  int NomerBileta = 0;    // the ticket chosen for the run, -1 none yet
};

// The one instance of the engine's state.
EngineState &Engine();
