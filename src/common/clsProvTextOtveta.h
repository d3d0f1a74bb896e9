// One pupil's typed answers that wait for the teacher's mark, with what the marking needs
// to recompute the result: counts, percent, grade thresholds and, under points, points.
#pragma once
#include <QString>
#include <vector>

class clsProvTextOtveta {
 public:
  int KolVoprosov = 0;      // typed answers held
  int xKSelWpr = 0;         // questions of the pupil's run
  int xTestSdan = 0;        // pass threshold in percent, 0 = none
  float ProcentUspeha = 0;  // percent, or points under point grading
  int xKolOcenok = 0;       // upper index of the grade thresholds, -1 = none
  bool Provereno = false;   // the teacher has marked the record
  QString xFIOUchenika;
  int KolVernyhOtvetov = 0;

  // Makes room for answers 0..KolVoprosov and thresholds 0..xKolOcenok + 1, all empty,
  // and clears Provereno.
  void Start();
  // An index outside the room made by Start reads as empty or 0 and stores nothing.
  void AddVopros(int i, const QString &text);
  QString ListVopros(int i) const;
  void AddTextovyjOtvet(int i, const QString &text);
  QString ListTextovyjOtvet(int i) const;
  void AddOtvetUchenika(int i, const QString &text);
  QString ListOtvetUchenika(int i) const;
  void AddProcentOcenok(int i, int percent);
  int ListProcentOcenok(int i) const;
  void AddBally(int i, int points);
  int ListBally(int i) const;

  bool operator==(const clsProvTextOtveta &) const = default;

 private:
  std::vector<QString> Vopros_;
  std::vector<QString> TextovyjOtvet_;
  std::vector<QString> OtvetUchenika_;
  std::vector<int> ProcentOcenok_;
  std::vector<int> Bally_;
};
