// The whole test as the results viewer shows it: every question with its answers,
// ticket by ticket, numbered within its ticket.
#pragma once
#include <QString>

namespace ShowAllTestM {
// The page; the answers of every question shown get a new display order.
QString ShowAllTest();
}
