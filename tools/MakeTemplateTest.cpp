// Writes the sample test "Test.brv" of the program folder through the program's own test
// writer: a short training test with one question of each kind and a help text.
#include <QCoreApplication>
#include <cstdio>

#include "app/ModelState.h"
#include "model/SaveTestM.h"
#include "platform/AtomicFile.h"

namespace {
// Builds one question; the values in right are zero-based positions in answers, so {1} with
// answers 3, 4, 5 marks 4.
clsTest Question(const QString &text, int kind, const QStringList &answers, const QList<int> &right,
                 const QString &help = QString()) {
  clsTest q;
  q.Vopros = text;
  q.PerestanovkaOtvetov = kind;
  // Holds the last answer index, not the number of answers: three answers give 2, and an empty
  // list would give -1.
  q.CountOtvetov = static_cast<int>(answers.size()) - 1;
  for (int i = 0; i < answers.size(); ++i) q.AddOtvety(i, answers[i]);
  for (int i : right) q.AddNomeraOtvetov(i, 1);
  q.Help = help;
  return q;
}
}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: MakeTemplateTest Test.brv\n");
    return 2;
  }
  OpenTest t;
  t.NamePredmet = QStringLiteral("Образец");
  t.NameTest = QStringLiteral("Образец учебного теста");
  t.SostavitelTesta = QStringLiteral("Команда «Бривель»");
  // Matches the last index of the five-entry percent list below, so the two must change together.
  t.KolOcenok = 4;
  t.ProcentOcenok = {0, 30, 50, 70, 90};
  // Fills slot 0 with a default question so that the real ones start at index 1.
  t.Voprosy.resize(1);
  t.Voprosy.push_back(Question(QStringLiteral("Сколько будет 2 + 2?"), 0,
                               {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}, {1},
                               QStringLiteral("Сложите два и два.")));
  t.Voprosy.push_back(Question(QStringLiteral("Какие из чисел чётные?"), 0,
                               {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("8")}, {0, 2}));
  // No answer is marked here; the list itself is already in the ascending order the question asks
  // for.
  t.Voprosy.push_back(Question(QStringLiteral("Расставьте числа по возрастанию."), 1,
                               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, {}));
  // Each answer carries both halves of a pair, joined by "==".
  t.Voprosy.push_back(Question(QStringLiteral("Подберите пары: число и его название."), 2,
                               {QStringLiteral("1==один"), QStringLiteral("2==два"), QStringLiteral("3==три")}, {}));
  // Leaves out slot 0: five elements give 4 questions.
  t.KolVoprosov = static_cast<int>(t.Voprosy.size()) - 1;
  return AtomicFile::Write(QString::fromLocal8Bit(argv[1]), SaveTestM::TestFileContent(t)) == 0 ? 0 : 1;
}
