// Results files a class could have: with grades and a typed answer to mark, with points
// per question, and the rows they hold.
#include "ResultsSamples.h"

#include "common/ResultRows.h"

namespace Samples {

// Each row is one string: surname, then a separator from ResultRows::Cell() before each further
// cell, here grade, percentage and time. A link to check answers sits inside the grade cell, so it
// adds no cell. The order is alphabetical with case ignored and Ё beside Е; a sort by code points
// would put Ёлкина first and иванова last.
QStringList Rows() {
  const QString cell = ResultRows::Cell();
  return {
      QStringLiteral("Антонов") + cell + QStringLiteral(" 4") + cell + QStringLiteral("66,5") + cell +
          QStringLiteral("14.12.2026 / 10:11:12"),
      QStringLiteral("Ёлкина") + cell +
          QStringLiteral(" 3 <a class='lnk' href='http://www.prov168235234232237224'>Проверить ответ(ы)</a>") + cell +
          QStringLiteral("50") + cell + QStringLiteral("14.12.2026 / 10:20:00"),
      QStringLiteral("иванова") + cell + QStringLiteral(" 5") + cell + QStringLiteral("100") + cell +
          QStringLiteral("15.12.2026 / 09:00:01"),
      ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0),
  };
}

// Version is left at its default here. PointsFile starts from this content, so a value changed
// here also reaches that sample unless it is overwritten there.
ResultsFileContent GradedFile() {
  ResultsFileContent c;
  c.RezTypTesta = 0;
  c.RezNameShkoly = QStringLiteral("Школа №5");
  c.RezNomerKlassa = QStringLiteral("7");
  c.RezNameKlassa = QStringLiteral("класс");
  c.RezFioUchitelya = QStringLiteral("Петрова А.И.");
  c.RezNameTest = QStringLiteral("Тест");
  c.RezParol = QStringLiteral("qwe");
  c.Rows = Rows();
  c.RezBezOcenok = 0;
  c.RezNoShowRez = 1;
  c.RezTipOcenok = 0;
  clsProvTextOtveta b;
  b.xFIOUchenika = QStringLiteral("Ёлкина");
  b.KolVoprosov = 2;
  b.xTestSdan = 60;
  b.xKSelWpr = 4;
  b.ProcentUspeha = 62.5f;
  b.KolVernyhOtvetov = 2;
  b.xKolOcenok = 2;
  b.Start();
  // xKolOcenok is the highest threshold index, not the count: 2 goes with the three thresholds 0,
  // 1 and 2.
  b.AddProcentOcenok(0, 0);
  b.AddProcentOcenok(1, 50);
  b.AddProcentOcenok(2, 75);
  b.AddVopros(1, QStringLiteral("Столица Франции?"));
  b.AddTextovyjOtvet(1, QStringLiteral("Париж"));
  b.AddOtvetUchenika(1, QStringLiteral("париж"));
  b.AddVopros(2, QStringLiteral("2<sup>3</sup> = ?"));
  // Alternatives are parted by <br>, each after ИЛИ. In both questions the pupil's answer differs
  // from a listed one only in letter case.
  b.AddTextovyjOtvet(2, QStringLiteral("ИЛИ 8<br>ИЛИ восемь"));
  b.AddOtvetUchenika(2, QStringLiteral("Восемь"));
  c.Blocks.push_back(b);
  c.RezNoOpenBezPW = 1;
  c.RezTestSdan = 60;
  return c;
}

ResultsFileContent PointsFile() {
  ResultsFileContent c = GradedFile();
  c.Version = 4;
  c.RezParol.clear();
  c.RezBezOcenok = 1;
  c.RezNoShowRez = 0;
  c.RezTipOcenok = 2;
  // A row graded by points has one cell fewer than those in Rows(): surname, points with the link,
  // time. Its 7 is repeated in the block's ProcentUspeha below.
  c.Rows = {ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0),
            QStringLiteral("Сидоров") + ResultRows::Cell() +
                QStringLiteral("7 <a class='lnk' href='http://www.prov209232228238240238226'>Проверить ответ(ы)</a>") +
                ResultRows::Cell() + QStringLiteral("14.12.2026 / 11:00:00")};
  // A reference into c.Blocks: the push_back further down may move the elements, so b must not be
  // used after it.
  clsProvTextOtveta &b = c.Blocks[0];
  b.xFIOUchenika = QStringLiteral("Сидоров");
  b.xTestSdan = 0;
  b.ProcentUspeha = 7;
  b.KolVernyhOtvetov = 0;
  // With -1 there are no thresholds, and the loop over them in Describe does not run.
  b.xKolOcenok = -1;
  // A copy, not a reference, so the loop reads the old texts from an object apart from the one
  // being refilled.
  const clsProvTextOtveta texts = b;
  b.Start();
  for (int i = 1; i <= 2; ++i) {
    b.AddVopros(i, texts.ListVopros(i));
    b.AddTextovyjOtvet(i, texts.ListTextovyjOtvet(i));
    b.AddOtvetUchenika(i, texts.ListOtvetUchenika(i));
    b.AddBally(i, i == 1 ? 3 : 5);
  }
  // Keeps the texts and the points 3 and 5; only the surname and the mark differ. Марков has no
  // row in c.Rows.
  clsProvTextOtveta marked = b;
  marked.xFIOUchenika = QStringLiteral("Марков");
  marked.Provereno = true;
  c.Blocks.push_back(marked);
  c.RezNoOpenBezPW = 0;
  c.RezTestSdan = 0;
  return c;
}

// Puts each value or labelled group on its own line in a fixed order, so a difference between two
// contents shows up at the line where it occurs.
QString Describe(const ResultsFileContent &c) {
  QStringList out;
  out << QStringLiteral("v%1 type %2").arg(c.Version).arg(c.RezTypTesta) << c.RezNameShkoly << c.RezNomerKlassa << c.RezNameKlassa
      << c.RezFioUchitelya << c.RezNameTest << QStringLiteral("pw ") + c.RezParol;
  out << c.Rows;
  out << QStringLiteral("settings %1 %2 %3").arg(c.RezBezOcenok).arg(c.RezNoShowRez).arg(c.RezTipOcenok);
  for (const clsProvTextOtveta &b : c.Blocks) {
    out << QStringLiteral("block %1 K%2 pass%3 run%4 pct%5 right%6 G%7 marked%8")
               .arg(b.xFIOUchenika)
               .arg(b.KolVoprosov)
               .arg(b.xTestSdan)
               .arg(b.xKSelWpr)
               .arg(static_cast<double>(b.ProcentUspeha))
               .arg(b.KolVernyhOtvetov)
               .arg(b.xKolOcenok)
               .arg(b.Provereno);
    // The upper bound is included: G2 gives three lines, 0, 50 and 75 for GradedFile.
    for (int g = 0; g <= b.xKolOcenok; ++g) out << QStringLiteral("threshold %1").arg(b.ListProcentOcenok(g));
    // Questions count from 1, unlike thresholds, and the points are printed even for a block that
    // was given none.
    for (int i = 1; i <= b.KolVoprosov; ++i)
      out << b.ListVopros(i) << b.ListTextovyjOtvet(i) << b.ListOtvetUchenika(i) << QString::number(b.ListBally(i));
  }
  out << QStringLiteral("last %1 %2").arg(c.RezNoOpenBezPW).arg(c.RezTestSdan);
  return out.join(u'\n');
}

}  // namespace Samples
