// The results page of one tab: the header of its results file, a table of its rows with
// those received while the tab is open highlighted, and the teacher's signature lines.
#pragma once
#include <QString>
#include <QStringList>

namespace server {
class clsSaveRezultat;
}

namespace server::NewRezultatM {
// The page of `file` with `rows` in list order; rows found in `received` are highlighted.
QString Page(const clsSaveRezultat &file, const QStringList &rows, const QStringList &received, int nmJazik);
// Within a burst of rows a page is rebuilt at most once in this time, always after its
// last row.
constexpr int kPageDelayMs = 250;
// Builds the page of results file k and loads it into tab t.
void NewRezultat(int t, int k);
// The page of tab t is to show the rows of results file k: it is rebuilt when tmrPage
// fires, together with every other page waiting.
void NewRezultatSoon(int t, int k);
// Rebuilds every page that waits; what tmrPage does.
void NewRezultatDue();
}
