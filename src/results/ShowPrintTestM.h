// The printable test: the chosen questions numbered from 1 with their answers inline,
// with or without the correct ones, in test order or at random.
#pragma once
#include <QString>

namespace ShowPrintTestM {
// The page for the print options PrintParam; the questions printed go to SpisokVoprosov
// and their answers get a new display order.
QString ShowPrintTest();
}
