// Finds the dot that starts a file name's extension: the last "." after the last path
// separator, so a dot in a folder name never counts.
#include "model/PoiskTochkiM.h"

#include "app/ShellState.h"

namespace PoiskTochkiM {

int PoiskTochki(const QString &name) {
  const QString &sep = Shell().PathSep;
  for (qsizetype i = name.size() - 1; i >= 0; --i) {
    if (!sep.isEmpty() && name.at(i) == sep.at(0)) return 0;
    if (name.at(i) == u'.') return static_cast<int>(i + 1);
  }
  return 0;
}

}  // namespace PoiskTochkiM
