// The results table page: the open results file's header, one numbered line per row of
// the results list and the teacher's footer, shown in the results viewer.
#pragma once
#include <QString>

namespace ShowTablicaRezM {
// The page of the open results file.
QString TablicaRezHtml();
// Builds the page into the viewer's view and keeps it in ViewerHtml.
void ShowTablicaRez();
// The row as the table shows it: as stored when it fits the row grammar, else escaped,
// so markup from a forged file or peer cannot act on the teacher's page.
QString ShownRow(const QString &row);
}
