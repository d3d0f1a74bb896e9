// Reads the subject list of the interface language from the program folder into the
// subject box of a page, reporting a missing or unreadable list by its keyed message.
#include "params/OpenPredmetyM.h"

#include <QFile>

#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "platform/Cp1251.h"
#include "platform/FileError.h"

namespace OpenPredmetyM {

QString SubjectListPath() {
  const ShellState &s = Shell();
  return s.AppPath + (s.NmJazik == 0 ? QStringLiteral("Predmety.txt") : QStringLiteral("Subject.txt"));
}

int OpenPredmety(const std::function<void(const QString &)> &addPredmety) {
  const QString path = SubjectListPath();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    const int number = file.exists() ? FileError::AccessDenied : FileError::NotFound;
    ShowMsgBoxM::ShowMsgBox(FileError::ReadKey(number), path);
    return number;
  }
  // A subject list is a few hundred lines at most; a longer file is cut, never loaded whole.
  constexpr qint64 kMaxBytes = 1 << 20;
  const QByteArray bytes = file.read(kMaxBytes);
  for (QByteArray line : bytes.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (!line.isEmpty()) addPredmety(Cp1251::Decode(line));
  }
  return 0;
}

}  // namespace OpenPredmetyM
