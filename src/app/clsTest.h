// One question of the open test: its texts, answers, kind and points, and the pupil's
// answer state during a run.
#pragma once
#include <QString>
#include <array>

class clsTest {
 public:
  QString OtvetUchenika;
  QString TextovyjOtvet;
  QString AlfavitOtveta;
  QString Vopros;
  QString Help;
  int CountOtvetov = 0;
  int CountVerOtvetov = 0;
  int VernyeOtvety = 0;
  int ObuchenieVoprosPeroyden = 0;
  int PerestanovkaOtvetov = 0;
  int OtvetDan = 0;
  int Bally = 0;

  // An index outside an array's range reads as 0 or empty and writes nothing.
  void ClearVerOtvety();
  int ListVerOtvety(int i) const;
  void AddVerOtvety(int i);
  void AddOtvety(int i, const QString &text);
  QString ListOtvety(int i) const;
  void AddIndexOtvetov(int i, int value);
  int ListIndexOtvetov(int i) const;
  void AddNomeraOtvetov(int i, int value);
  int ListNomeraOtvetov(int i) const;
  void AddNomeraDannyhOtvetov(int i, int value);
  int ListNomeraDannyhOtvetov(int i) const;
  void ClearNomeraDannyhOtvetov();
  void ClearNomeraOtvetov();
  void ClearOtvety();

 private:
  std::array<int, 10> VerOtvety{};
  std::array<QString, 10> Otvety;
  std::array<int, 20> IndexOtvetov{};
  std::array<int, 10> NomeraOtvetov{};
  std::array<int, 10> NomeraDannyhOtvetov{};
};

// A record of ten numbers that nothing in the program creates.
class clsIndexOtvetov {
 public:
  void AddIndexOtvetov(int i, int value);
  int ListIndexOtvetov(int i) const;

 private:
  std::array<int, 10> IndexOtvetov{};
};
