// The teacher's marking, its second step: a mark for the answer shown, and after the
// last one the pupil's result, pass word, grade and row computed again.
#include "results/ProverkaOtvetaUchenikaM.h"

#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "common/ResultRows.h"
#include "platform/NumberText.h"
#include "results/EndTest1M.h"
#include "results/PoiskOtvetaUchenikaM.h"
#include "results/ShowTablicaRezM.h"

namespace {

// The grade of the record's thresholds that `result` reaches, with its leading blank.
QString Grade(const clsProvTextOtveta &record, float result) {
  const ResultsState &r = Results();
  // Goes from the last threshold down and stops at the first that is not above the result, so the
  // thresholds must rise with the index. With 0, 50, 75, 90 (xKolOcenok 3) a result of 80 stops at
  // i = 2: grade 3 as a digit, B as a letter.
  for (int i = record.xKolOcenok; i >= 0; --i) {
    if (static_cast<double>(record.ListProcentOcenok(i)) > static_cast<double>(result)) continue;
    if (r.RezTipOcenok == GradeType::Digits) return NumberText::Signed(i + 1);
    if (r.RezTipOcenok == GradeType::Letters) return QStringLiteral(" ") + QChar(u'A' + (record.xKolOcenok - i));
    return QString();
  }
  // A result below every threshold gets no grade.
  return QString();
}

// The pupil's row: the one that holds this pupil's check link, else the first of the surname.
qsizetype RowOf(const QStringList &rows, const QString &surname) {
  // The closing quote belongs to the search text: without it the codes of "Ab" would also match
  // the link of "Abc".
  const QString link = QStringLiteral("http://www.prov") + ResultRows::LinkCodes(surname) + u'\'';
  qsizetype first = -1;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (!ResultRows::HasSurname(rows[i], surname)) continue;
    if (rows[i].contains(link)) return i;
    // Remembered only as a fallback; the search goes on, since a later row may hold the link.
    if (first < 0) first = i;
  }
  return first;
}

}  // namespace

namespace ProverkaOtvetaUchenikaM {

void MarkAnswer(bool right) {
  ResultsState &r = Results();
  if (r.ResultsViewOpen == 0 || r.ViewerPageShown != ViewerPage::CheckPage) return;
  if (r.ProvNomerUchenika < 1 || r.ProvNomerUchenika > r.RezProvTextKol()) return;
  // A reference, so that Provereno, set at the end, reaches the stored record.
  clsProvTextOtveta &record = r.RezProvText[static_cast<size_t>(r.ProvNomerUchenika - 1)];
  const bool points = r.RezTipOcenok == GradeType::Points;
  // A wrong answer adds nothing. A right one adds its own points, or an equal share of 100: with
  // xKSelWpr 20 that is 5 percent.
  if (right) {
    if (points)
      r.ProvProcentUspeha = static_cast<float>(static_cast<double>(r.ProvProcentUspeha) + record.ListBally(r.ProvNomerOtveta));
    else if (record.xKSelWpr > 0)
      r.ProvProcentUspeha = static_cast<float>(static_cast<double>(r.ProvProcentUspeha) + 100.0 / record.xKSelWpr);
    ++r.ProvKolVernyhOtvetov;
  }
  // While answers remain, only the running figures change; the row is rebuilt after the last one.
  if (r.ProvNomerOtveta < record.KolVoprosov) {
    ++r.ProvNomerOtveta;
    PoiskOtvetaUchenikaM::ShowCheckPage();
    return;
  }

  QString ocenka, procent;
  if (points) {
    ocenka = NumberText::Single(r.ProvProcentUspeha, NumberText::RegionalSeparator());
  } else {
    // Adding rounded shares such as 100/3 three times may miss 100 slightly. When all answers are
    // right the percent is set to exactly 100, so that a threshold of 100 is reached.
    if (r.ProvKolVernyhOtvetov == record.xKSelWpr) r.ProvProcentUspeha = 100;
    procent = EndTest1M::PercentText(r.ProvProcentUspeha);
  }
  // A pass mark of 0 or less means no pass word. A result equal to the mark passes.
  if (record.xTestSdan > 0) {
    const LanguageTexts &t = Txt();
    ocenka += u' ' + (static_cast<double>(r.ProvProcentUspeha) < record.xTestSdan ? t.TxtTestNeSdan : t.TxtTestSdan);
  }
  // The grade is put in front of the pass word. Under points Grade is empty, so the points stay
  // first.
  if (r.RezBezOcenok == 0) ocenka = Grade(record, r.ProvProcentUspeha) + ocenka;

  const qsizetype at = RowOf(r.lstAlfavit, record.xFIOUchenika);
  if (at >= 0) {
    // The old row is taken out before the new one goes in, so the pupil does not stand in the
    // table twice.
    const QString old = r.lstAlfavit.takeAt(at);
    // Whatever the old row has from its last closing cell tag on is carried over; the text before
    // it is replaced by the new cells.
    const qsizetype tail = old.lastIndexOf(QLatin1String("</td>"));
    QString row = record.xFIOUchenika + ResultRows::Cell() + ocenka;
    if (!points) row += ResultRows::Cell() + procent;
    if (tail >= 0) row += old.mid(tail);
    ResultRows::Insert(r.lstAlfavit, row);
  }
  record.Provereno = true;
  r.ViewerUnsaved = true;
  ShowTablicaRezM::ShowTablicaRez();
}

}  // namespace ProverkaOtvetaUchenikaM
