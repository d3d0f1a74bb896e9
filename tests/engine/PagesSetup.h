// Shared set-up of the page tests: skin folder "/s/", test folder "/t/", the language
// switched, and the page skeleton pieces as the pages write them.
#pragma once
#include <QString>

// Sets the folders, switches to `lang` and sets the text size.
void SetUpPages(int lang, int fontSize = 0);
// "file:///s/" and "file:///t/".
QString StyleBase();
QString TestBase();
// The prologue of every page.
QString Prologue();
