// Tests a teacher could have written, built in memory and saved through the program's own
// test-file writer: one question of every kind, a time limit, grades and help texts.
#include "ClassTests.h"

#include "model/SaveTestM.h"

namespace ClassTests {

namespace {
// A question of `kind` with `answers`; for choice questions `right` marks the right ones.
void SetQuestion(OpenTest &t, int n, const QString &text, int kind, const QStringList &answers, const QList<int> &right = {}) {
  clsTest &q = t.Vopros(n);
  q.Vopros = text;
  q.PerestanovkaOtvetov = kind;
  q.CountOtvetov = static_cast<int>(answers.size()) - 1;
  for (int i = 0; i < answers.size(); ++i) {
    q.AddOtvety(i, answers[i]);
    q.AddNomeraOtvetov(i, right.contains(i) ? 1 : 0);
  }
}
}  // namespace

OpenTest Mixed() {
  OpenTest t;
  t.NamePredmet = QStringLiteral("Разное");
  t.NameTest = QStringLiteral("Проверочная работа");
  t.Chasy = 0;
  t.Minuty = 5;
  t.KolVoprosov = 5;
  t.ResizeQuestions(5);
  t.TypTesta = 0;
  t.KWpr = 0;
  t.PrinyatPervyjOtvet = 1;
  t.Indikator = 1;
  t.ObSaveRez = 0;
  t.KolOcenok = 3;
  t.ProcentOcenok = {0, 40, 60, 80};
  t.TestSdan = 40;
  t.RegimObuchenia = 0;
  t.ShowHelp = 1;
  t.SostavitelTesta = QStringLiteral("Учитель");
  SetQuestion(t, 1, QStringLiteral("Столица Франции?"), 0,
              {QStringLiteral("Лион"), QStringLiteral("Париж"), QStringLiteral("Марсель"), QStringLiteral("Ницца")}, {1});
  t.Vopros(1).Help = QStringLiteral("Город на Сене.");
  SetQuestion(t, 2, QStringLiteral("Какие числа чётные?"), 0,
              {QStringLiteral("двойка"), QStringLiteral("тройка"), QStringLiteral("четвёрка"), QStringLiteral("пятёрка")},
              {0, 2});
  SetQuestion(t, 3, QStringLiteral("Кто говорит «мяу»?"), 0, {QStringLiteral("кот")}, {0});
  SetQuestion(t, 4, QStringLiteral("Расставьте по порядку."), 1,
              {QStringLiteral("утро"), QStringLiteral("день"), QStringLiteral("вечер")});
  SetQuestion(t, 5, QStringLiteral("Сопоставьте цифры и слова."), 2,
              {QStringLiteral("1==один"), QStringLiteral("2==два"), QStringLiteral("3==три")});
  return t;
}

int Save(const OpenTest &test, const QString &path) { return SaveTestM::WriteTestFile(path, SaveTestM::TestFileContent(test)); }

}  // namespace ClassTests
