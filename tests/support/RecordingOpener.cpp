// Records what the program hands to the desktop's opener (documents and web addresses)
// instead of opening it, while the object lives.
#include "RecordingOpener.h"

#include <QDesktopServices>

namespace {
const char *const kSchemes[] = {"file", "http", "https", "mailto"};
}

RecordingOpener::RecordingOpener() {
  for (const char *s : kSchemes) QDesktopServices::setUrlHandler(QString::fromLatin1(s), this, "Open");
}

RecordingOpener::~RecordingOpener() {
  for (const char *s : kSchemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
}
