// Today's date in the form the result rows and the answer-sheet page show it.
#pragma once
#include <QDate>
#include <QString>

namespace AddDataM {
// Today as two-digit day, point, two-digit month, point, four-digit year.
QString AddData();
// The same for `date`.
QString AddDataOf(const QDate &date);
}
