// Today's date in the form the result rows and the answer-sheet page show it.
#include "engine/AddDataM.h"

namespace AddDataM {

QString AddData() { return AddDataOf(QDate::currentDate()); }

QString AddDataOf(const QDate &date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace AddDataM
