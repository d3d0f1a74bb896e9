// The file work of one message of the results exchange: find the results file it names,
// merge its row into the file, refresh the file's tab and give the answer.
#pragma once
#include <QByteArray>
#include <QString>

namespace server::ResultsExchange {
// The answer to `message` ("SaveRez|" + path + "|" + row): "OK|", "OpenFileErr|" or
// "SaveFileErr|" + the path as sent + "|" + the error number; empty for any other
// message, which changes nothing.
QByteArray Handle(const QByteArray &message);
// The text before the first "|" of `buffer`, which then keeps only what follows it;
// without a "|" an empty text, and the buffer stays.
QString NextField(QString &buffer);
}
