// Writes a small file of one text line, replacing it, as the server's address file.
#include "server/SaveNewFileM.h"

#include "platform/AtomicFile.h"

namespace server::SaveNewFileM {

int SaveNewFile(const QString &path, const QString &text) {
  LineWriter w;
  w.Text(text);
  return AtomicFile::Write(path, w.Data());
}

}  // namespace server::SaveNewFileM
