// The fast-load import of a psychological test: questions with answers and, for a test
// of point sums, their scores; with markers or as blocks of a fixed number of answers.
#include "model/LoadVopros2m.h"

#include "app/EditorWindow.h"
#include "model/FastLoadImport.h"
#include "app/ModelState.h"

namespace LoadVopros2m {

void LoadVopros2() {
  const FastLoadFields fields = Port<EditorWindow>::Get().FastLoadWindowFields();
  Port<EditorWindow>::Get().CloseFastLoadWindow();
  const OpenTest &t = TheTest();
  FastLoadImport::Grammar g;
  g.training = false;
  g.markers = fields.chBezReshotki != 1;
  g.scoreLines = g.markers && t.TypTesta == TestType::PsychologicalPoints;
  // Answer i stands for the letter of outcome i + 1.
  if (t.TypTesta == TestType::PsychologicalLetters) g.maxAnswers = t.KolRezultatov;
  g.answersPerQuestion = fields.selKolOtv;
  FastLoadImport::Import(fields.txtText, fields.SelNomer, g);
  FastLoadImport::Finish(false);
}

}  // namespace LoadVopros2m
