// The home page of the main window: the link to the institutions page, the motto, the
// open-test, new-test and charity buttons and the splash picture.
#pragma once
#include <QString>

namespace ShowZastavkaM {
// The outside address of the charity button.
extern const QString kCharityAddress;
// Builds page 13 into the main window's view.
void ShowZastavka();
}
