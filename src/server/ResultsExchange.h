// The file work of one message of the results exchange: find the results file it names,
// merge its row into the file, refresh the file's tab and give the answer.
#pragma once
#include <QByteArray>
#include <QString>

#include "common/ResultRows.h"

namespace server::ResultsExchange {
// The answer to `message` ("SaveRez|" + path + "|" + row): "OK|", "OpenFileErr|" or
// "SaveFileErr|" + the path as sent + "|" + the error number; empty for any other
// message, which changes nothing.
// A "SaveRez" message whose row is not whole (ResultRows::IsWholeRow) is refused with
// "SaveFileErr|" + path + "|" + kRowNotWhole, a row for a full file with kFull, and
// nothing is recorded.
QByteArray Handle(const QByteArray &message);
// The error number of a refused row: the row was cut short or is not a result row.
constexpr int kRowNotWhole = ResultRows::kNotWhole;
// The error number of a row for a file that already holds the most rows a file holds.
constexpr int kFull = ResultRows::kFull;
// Whether `message`, received so far, can be handled: it is not a "SaveRez" message, or
// its row is whole, or it holds what no row may hold. Otherwise more is to come.
bool Ends(const QByteArray &message);
// Whether `message` begins with the "SaveRez" command.
bool IsSaveRez(const QByteArray &message);
// The text before the first "|" of `buffer`, which then keeps only what follows it;
// without a "|" an empty text, and the buffer stays.
QString NextField(QString &buffer);
}
