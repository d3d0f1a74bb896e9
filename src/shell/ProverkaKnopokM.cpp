// The check of the skin pictures at start-up: when the record in the skin folder does
// not match the pictures there, they are all written anew.
#include "shell/ProverkaKnopokM.h"

#include <QDir>

#include "app/ShellState.h"
#include "shell/SkinImages.h"
#include "shell/frmNewKnopki.h"

namespace ProverkaKnopokM {

void ProverkaKnopok() {
  const QString folder = Shell().StylePath;
  if (SkinCacheFile::Matches(folder)) return;
  QDir().mkpath(folder);
  frmNewKnopki window;
  window.ShowModal();
}

}  // namespace ProverkaKnopokM
