// The program options: storing them after the options dialog, the default grade comments
// file "Install/Brivel.ini", and option files that save and load the options, the default
// grade comments and the default grade thresholds.
#pragma once
#include <QString>

namespace SaveOptM {
// Takes the options dialog's `choice` as BezOtveta, renders the page on view again
// (unless the end page is shown), stores the options and, on a stand-alone computer,
// rewrites the grade comments file.
void SaveOpt(int choice);
// Writes the default grade comments to the grade comments file; a failure changes
// nothing and says nothing.
void SaveKommentIni();
// Reads the grade comments file into the default comments; a missing or foreign file
// leaves them as they are.
void ReadKommentIni();
// The grade comments file of the program folder.
QString KommentIniPath();
// Asks for a file name and saves the options file there (".opt" added when the name has
// no extension), every value as the program takes it and as OpenOptFile takes it back; a
// failure shows its keyed message.
void SaveOptFile();
// Asks for an options file and loads it line by line: a value out of its range or not of
// its kind (a text with a control character, a comment count that does not fit the lines
// it counts) leaves that one setting as it was, a block the file ends in takes the lines it
// has, what the file lacks keeps what it held. Only a file that cannot be read or whose
// first line is not the header is refused, with a message.
void OpenOptFile();
}
