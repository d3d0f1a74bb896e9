// The results table page: the open results file's header, one numbered line per row of
// the results list and the teacher's footer, shown in the results viewer.
#pragma once
#include <QString>

namespace ShowTablicaRezM {
// The page of the open results file.
QString TablicaRezHtml();
// Builds the page into the viewer's view and keeps it in ViewerHtml.
void ShowTablicaRez();
}
