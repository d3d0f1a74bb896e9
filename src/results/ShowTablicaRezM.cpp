// The results table page: the open results file's header, one numbered line per row of
// the results list and the teacher's footer, shown in the results viewer.
#include "results/ShowTablicaRezM.h"

#include "app/LanguageTexts.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/ResultsState.h"
#include "common/ResultRows.h"

namespace ShowTablicaRezM {

// Builds the whole page as one string from the results held in memory and hands it to the viewer.
// TablicaRezHtml only reads that state, while ShowTablicaRez also records which page the viewer
// shows. Nothing refreshes the page by itself, so code that changes the results has to call
// ShowTablicaRez again.
QString TablicaRezHtml() {
  const ResultsState &r = Results();
  const LanguageTexts &t = Txt();
  const QString cell = ResultRows::Cell();
  QString page = PageSkeleton::Prologue();
  page += QStringLiteral(
      "<style type='text/css'>  .tabnametest {font-family:Times New Roman; FONT-SIZE:28px; } .tabtext{font-family:Times "
      "New Roman; FONT-SIZE:20px;} ");
  page += QStringLiteral(
      ".lnk{color:blue; font-size:20px; font-family:Times New Roman; text-decoration:none; } a:hover{color:red}</style>");
  page += QStringLiteral(
      "</head><body topmargin=0  leftmargin=5 rightmargin=5><br><center><table><td align='center' class='tabtext'>");
  page += r.RezNameShkoly + QStringLiteral("<br>") + t.TxtRezultatyTestirovaniya + u' ' + r.RezNomerKlassa + u' ' +
          r.RezNameKlassa + QStringLiteral("</td></table>");
  page += QStringLiteral("<table border='0'><td align='center' class='tabnametest'>") + r.RezNameTest +
          QStringLiteral("</td></table>");
  // The grey table background shows between the white row cells and so draws the grid lines.
  page += QStringLiteral("<table border='0' width='90%' bgcolor='#C0C0C0'><tr class='tabtext' bgcolor='#E5E5E5'><td>№</td><td>") +
          t.TxtFamiliyaTestiruemogo + cell;
  // The heading must have as many cells as the rows: a grade and a percent cell, or a single one
  // for points.
  if (ResultRows::HasPercentCell(r.RezTypTesta, r.RezTipOcenok)) {
    // Without grades only the heading text is left out; its cell stays, so the percent column
    // keeps its place.
    if (r.RezBezOcenok == 0) page += t.TxtOcenka;
    page += cell + u'%';
  } else {
    page += t.frmForma.lblBally;
  }
  page += cell + t.TxtData + QStringLiteral(" / ") + t.frmForma.picTimer + QStringLiteral("</td></tr>");
  int k = 0;
  // Rows come in list order and get their number here, so it is a position in the table and not
  // part of the stored row.
  for (const QString &row : r.lstAlfavit) {
    ++k;
    page += QStringLiteral("<tr class='tabtext' bgcolor='white'><td> ") + QString::number(k) + QStringLiteral("</td><td>") +
            ResultRows::ShownRow(row) + QStringLiteral("</td></tr>");
  }
  page += QStringLiteral("</table><br><table border='0' width='90%'><td class='tabtext'>") + t.TxtPrepodavatel +
          QStringLiteral(" <u>") + r.RezFioUchitelya + QStringLiteral("</u>&nbsp;&nbsp;&nbsp;") + t.TxtPodpis +
          QStringLiteral(": __________<br>") + t.TxtData +
          QStringLiteral(
              ": __________</td></table></center><table border='0'><td><font size=6><br></font></td></table></body></html>");
  return page;
}

void ShowTablicaRez() {
  ResultsState &r = Results();
  // The page is kept in ViewerHtml first and the view is loaded from that copy, so the two agree.
  r.ViewerHtml = TablicaRezHtml();
  r.ViewerPageShown = ViewerPage::Table;
  PageViews::Of(QStringLiteral("frmRezultat")).LoadHtml(r.ViewerHtml);
}

}  // namespace ShowTablicaRezM
