// Lists the pupils of a class in the open results: each surname of a plain text file
// (Windows-1251 or UTF-8, one a line) that has no row yet becomes a placeholder row.
#include "results/AddFamiliiDialogM.h"

#include <QSet>
#include <QStringDecoder>

#include "app/ModalWindows.h"
#include "app/ResultsState.h"
#include "app/ResultsViewer.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "model/PoiskTochkiM.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/FileError.h"

namespace {
// A list of a class is small; a file far larger is not one.
constexpr qint64 kSurnameListCap = 4ll * 1024 * 1024;

QString Decode(const QByteArray &line, bool utf8) { return utf8 ? QString::fromUtf8(line) : Cp1251::Decode(line); }
}  // namespace

namespace AddFamiliiDialogM {

void AddFamiliiDialog() {
  QString path = Port<ModalWindows>::Get().OpenSaveDialog(0, QString(),
                                                          QStringLiteral("Notepad (*.txt)") + QChar(0) + QStringLiteral("*.txt"));
  if (path.isEmpty()) return;
  if (PoiskTochkiM::PoiskTochki(path) == 0) path += QStringLiteral(".txt");
  QByteArray bytes;
  if (const int err = TextFile::Read(path, &bytes, kSurnameListCap)) {
    ShowMsgBoxM::ShowMsgBox(FileError::ReadKey(err), path);
    return;
  }
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QStringDecoder probe(QStringDecoder::Utf8);
  const QString asUtf8 = probe(bytes);
  const bool utf8 = !probe.hasError();

  ResultsState &s = Results();
  QSet<QString> listed;
  for (const QString &row : s.lstAlfavit) listed.insert(ResultRows::SurnameKey(ResultRows::Surname(row)));
  int added = 0;
  bool full = false;
  for (const QByteArray &line : TextFile::Lines(bytes)) {
    const QString surname = Decode(line, utf8).trimmed();
    // A surname is the text before the first "<": markup cannot be one.
    if (surname.isEmpty() || surname.contains(u'<') || surname.contains(u'>')) continue;
    if (listed.contains(ResultRows::SurnameKey(surname))) continue;
    if (s.lstAlfavit.size() >= ResultsFile::kMaxRows) {
      full = true;
      break;
    }
    ResultRows::Insert(s.lstAlfavit, ResultRows::Placeholder(surname, s.RezTypTesta, s.RezTipOcenok));
    listed.insert(ResultRows::SurnameKey(surname));
    ++added;
  }
  if (full) ShowMsgBoxM::ShowMsgBox(QStringLiteral("SurnamesNotAllAdded"), path);
  if (added == 0) return;
  s.ViewerUnsaved = true;
  Port<ResultsViewer>::Get().ShowRezultat();
}

}  // namespace AddFamiliiDialogM
