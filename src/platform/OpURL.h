// Opens a web address or a document with the program the desktop associates with it;
// never starts a program, whatever the page or test file asked for.
#pragma once
#include <QString>

namespace OpURL {
// Whether `target` may be opened: an http, https or mailto address, or an existing
// document: a regular file whose type, by name and content, is none that the desktop would
// run (a program, a script, a launcher or a package), wherever it lies.
bool MayOpen(const QString &target);
// Opens `target` when it may be opened; failures are ignored. True when it was handed on.
bool OpURL(const QString &target);
}
