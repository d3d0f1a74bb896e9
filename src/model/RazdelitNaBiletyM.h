// Splits the open test into ticket files: n complete test files, each holding one
// consecutive share of the questions, named after the test with the ticket number.
#pragma once
#include <QString>

namespace RazdelitNaBiletyM {
// Asks for the ticket count and writes the files; the open test stays as it was.
void RazdelitNaBilety();
// The path of ticket k of n for the test file `path`: the name without its extension,
// "_", k padded with zeros to the digits of n, ".brv".
QString TicketPath(const QString &path, int k, int n);
}
