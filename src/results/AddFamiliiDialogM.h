// Lists the pupils of a class in the open results: each surname of a plain text file
// (Windows-1251 or UTF-8, one a line) that has no row yet becomes a placeholder row.
#pragma once

namespace AddFamiliiDialogM {
// Asks for the text file and adds its new surnames; the results file is written by Save.
void AddFamiliiDialog();
}
