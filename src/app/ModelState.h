// The open test (its parameters and questions) and the other program-wide state of the
// test model: defaults of new tests and the start-up folders.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "app/clsTest.h"
#include "common/TextScrambler.h"

// The kinds of test (TypTesta), as test and results files store them.
namespace TestType {
constexpr int Training = 0;
constexpr int PsychologicalPoints = 1;   // the answers add up points
constexpr int Collection = 2;            // training questions drawn from member tests
constexpr int PsychologicalLetters = 3;  // the answers add up letters
// A training test or a collection: graded, with right and wrong answers.
constexpr bool IsTraining(int type) { return type == Training || type == Collection; }
// A psychological test: it ends on the outcome text its answers add up to.
constexpr bool IsPsychological(int type) { return type == PsychologicalPoints || type == PsychologicalLetters; }
}  // namespace TestType

// How a training test grades (TipOcenok, RezTipOcenok), as test and results files store it.
namespace GradeType {
constexpr int Digits = 0;   // 5, 4, 3 ...
constexpr int Letters = 1;  // A, B, C ...
constexpr int Points = 2;   // points per question
}  // namespace GradeType

// A psychological outcome: its text and its points threshold.
struct Rezultat {
  QString Text;
  int Bally = 0;
};

// The parameters and questions of the one test in memory.
struct OpenTest {
  QString NamePredmet;
  QString NameTest;
  int Chasy = 0;
  int Minuty = 0;
  int KolVoprosov = 0;
  int KWpr = 0;
  int KolVoprosovZadat = 0;
  int TypTesta = TestType::Training;
  int TypShkoly = 0;
  QString Parol;
  QString ParolDostupa;
  int VoprosyNaugad = 0;
  int ChIndex = 0;
  int KWprIzFila = 0;
  int SbornikKolFiles = 0;
  QStringList SbornikFiles;  // indices 0 to SbornikKolFiles, 0 unused
  int PrinyatPervyjOtvet = 0;
  int PrinyatPervyjOtvetRun = 0;
  int PeresdachaTesta = 0;
  int ObSaveRez = 0;
  int Indikator = 0;
  int KolOcenok = -1;
  std::vector<int> ProcentOcenok;  // indices 0 to KolOcenok
  int PodschetProcentov = 0;
  int TestSdan = 0;
  int RegimObuchenia = 0;
  int ShowCommentOcenki = 0;
  int KolKomment = -1;
  QStringList KommentOcenok;  // indices 0 to KolKomment
  int KolRezultatov = 0;
  std::vector<Rezultat> Rezultaty;  // indices 0 to KolRezultatov, 0 unused
  int BezOcenok = 0;
  int VyborBileta = 0;
  int ShowHelp = 0;
  int NoShowRez = 0;
  QString SostavitelTesta;
  int TipOcenok = GradeType::Digits;
  int ShowBally = 0;
  int KodirovkaTexta = 0;

  // Questions 1 to KolVoprosov; index 0 is never used.
  std::vector<clsTest> Voprosy;

  // State of the open test.
  QString NameFileTest;
  QString TestFolder;
  QString CaptionTest;
  int KodOshibki = 0;
  int NomerVoprosa = 0;
  std::vector<int> BiletyVzyaty;    // indices 0 to the ticket count
  std::vector<int> VzyatyeVoprosy;  // indices 0 to KolVoprosov

  // Question n (1 to KolVoprosov), its slot created empty when the array is too short;
  // any other n gives a scratch question that belongs to no slot.
  clsTest &Vopros(int n) {
    if (n >= 1 && n <= KolVoprosov && static_cast<size_t>(n) < Voprosy.size()) return Voprosy[static_cast<size_t>(n)];
    return VoprosOutside(n);
  }
  // Resizes Voprosy to hold questions 1 to `count`, keeping existing ones.
  void ResizeQuestions(int count);
  // Enlarges Voprosy to hold questions 1 to `count` at least; questions past the count
  // stay, so a total lowered and raised again gets them back whole.
  void EnlargeQuestions(int count);
  // A copy of everything but the questions, which are set aside meanwhile, not copied.
  OpenTest WithoutQuestions();
  // Gives the grading that only a training test's file carries (grades, pass mark, modes,
  // points) the values of a fresh test: what a psychological test holds of it.
  void ClearGrading();
  // The grading kind as the test's file reads back: a psychological file carries none.
  int StoredGrading() const { return TestType::IsTraining(TypTesta) ? TipOcenok : GradeType::Digits; }

 private:
  // Vopros(n) for an n without a slot yet or out of range.
  clsTest &VoprosOutside(int n);
};

struct ModelState {
  OpenTest Test;
  // The open test holds changes that its file does not: set by every change, cleared by
  // opening and saving.
  bool TestModified = false;

  // Defaults of new tests.
  int TypShkolyDefault = 0;
  int VyborBiletaDefault = 0;
  QString SostavitelTestaDefault;
  int ChasyDefault = 0;
  int MinutyDefault = 0;
  int VoprosyNaugadDefault = 0;
  int ShowHelpDefault = 0;
  int NoShowRezDefault = 0;
  int KodirovkaTextaDefault = 0;
  int TipOcenokDefault = GradeType::Digits;
  int ShowBallyDefault = 0;
  int BezOcenokDefault = 0;
  int RegimObucheniaDefault = 0;
  int TestSdanDefault = 0;
  int PodschetProcentovDefault = 0;
  int PrinyatPervyjOtvetDefault = 0;
  int IndikatorDefault = 0;
  // The working grade set and comment set.
  int KolOcenokDefault = -1;
  std::vector<int> ProcentOcenokDefault;  // indices 0 to KolOcenokDefault
  int ShowCommentOcenkiDefault = 0;
  int KolKommentDefault = -1;
  QStringList KommentOcenokDefault;  // indices 0 to KolKommentDefault

  // Files and start-up folders.
  QString NameFileTestLast;
  QString DesktopPath;
  QString MyDocumentsPath;

  // The scramble tables of the test-file writer and reader, and the writer's last key.
  TextScrambler SaveTable;
  int SaveKey = 0;
  TextScrambler OpenTable;

  // Options and modes read from the settings store at start-up.
  int PlayWav = 0;
  std::array<QString, 5> NameFileWav;
  int NoShowKritOcenok = 0;
  int NoShowTarelka = 0;
  int BezOtveta = 0;
  std::array<int, 3> TypFound{};
  int KolFound = -1;

  // Display coding of texts as letter pictures: picture number by Windows-1251 code.
  std::array<int, 256> TablicaBukv{};
};

// The one instance of the test model's state.
ModelState &Model();
// Shorthand for Model().Test.
OpenTest &TheTest();
