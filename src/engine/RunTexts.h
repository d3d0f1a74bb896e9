// Texts of the run: those the language tables do not hold, picked by the interface
// language, and texts of the test as the pages show them.
#pragma once
#include <QString>

namespace RunTexts {
// Russian or English by NmJazik.
QString Pick(const char *ru, const char *en);
// A text of the test as pages show it: in Morse or semaphore pictures when the test
// asks for them.
QString Coded(const QString &text);
// The same with its media tags turned into players, autostart "-1" or "0".
QString CodedWithMedia(const QString &text, const QString &autoStart);
}
