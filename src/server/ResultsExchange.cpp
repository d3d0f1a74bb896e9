// The file work of one message of the results exchange: find the results file it names,
// merge its row into the file, refresh the file's tab and give the answer.
#include "server/ResultsExchange.h"

#include <sys/stat.h>

#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "platform/Cp1251.h"
#include "server/FoundFIOm.h"
#include "server/NewPanelM.h"
#include "server/ResultsPath.h"
#include "server/ServerState.h"
#include "server/clsSaveRezultat.h"
#include "server/usrWinSock.h"

namespace server::ResultsExchange {

namespace {
QByteArray Answer(const char *head, const QString &path, int e) {
  return Cp1251::Encode(QString::fromLatin1(head) + u'|' + path + u'|' + QString::number(e));
}

// The entry of the path as sent, or 0.
int Entry(const QString &path) {
  ServerState &s = Srv();
  for (int k = 1; k <= s.RezFileCount; ++k)
    if (s.RezFiles[k]->NmFile == path) return k;
  return 0;
}

// Registers a file that could be read under a new index.
int NewEntry(std::unique_ptr<clsSaveRezultat> file, std::unique_ptr<usrWinSock> rows) {
  ServerState &s = Srv();
  if (s.RezFiles.empty()) {
    s.RezFiles.emplace_back();
    s.RowLists.emplace_back();
  }
  s.RezFileCount += 1;
  rows->MeIndex = s.RezFileCount;
  s.RezFiles.push_back(std::move(file));
  s.RowLists.push_back(std::move(rows));
  return s.RezFileCount;
}
}  // namespace

QString NextField(QString &buffer) {
  qsizetype bar = buffer.indexOf(u'|');
  if (bar < 0) return QString();
  QString field = buffer.left(bar);
  buffer.remove(0, bar + 1);
  return field;
}

bool IsSaveRez(const QByteArray &message) { return message.startsWith("SaveRez|"); }

bool Ends(const QByteArray &message) {
  static const QByteArray command("SaveRez|");
  // The command itself may still be on its way.
  if (command.startsWith(message)) return false;
  if (!IsSaveRez(message)) return true;
  // No row holds a control character: such a message is refused as it stands.
  for (char c : message)
    if (static_cast<unsigned char>(c) < 32) return true;
  QString buffer = Cp1251::Decode(message.mid(command.size()));
  const qsizetype bar = buffer.indexOf(u'|');
  return bar >= 0 && ResultRows::IsWholeRow(buffer.mid(bar + 1));
}

QByteArray Handle(const QByteArray &message) {
  QString buffer = Cp1251::Decode(message);
  if (NextField(buffer) != QStringLiteral("SaveRez")) return {};
  const QString path = NextField(buffer);
  const QString row = buffer;
  // A row cut short or not a result row is never recorded.
  if (!ResultRows::IsWholeRow(row)) return Answer("SaveFileErr", path, kRowNotWhole);

  ServerState &s = Srv();
  int k = Entry(path);
  QString file;
  struct stat found {};
  // The file as this server last wrote it is known to be a results file.
  const auto written = [&](const QString &real, const struct stat &st) {
    return k != 0 && s.RezFiles[k]->Wrote(real, clsSaveRezultat::StampOf(st));
  };
  if (int e = ResultsPath::Resolve(ProgramFolder(), path, &file, &found, written)) return Answer("OpenFileErr", path, e);
  const clsSaveRezultat::FileStamp stamp = clsSaveRezultat::StampOf(found);

  if (k == 0) {
    auto entry = std::make_unique<clsSaveRezultat>();
    auto rows = std::make_unique<usrWinSock>();
    entry->NmFile = path;
    entry->NmFile2 = file;
    if (int e = entry->OpenRezultat(*rows, &stamp)) return Answer("OpenFileErr", path, e);
    k = NewEntry(std::move(entry), std::move(rows));
  } else {
    s.RezFiles[k]->NmFile2 = file;
    if (int e = s.RezFiles[k]->OpenRezultat(*s.RowLists[k], &stamp)) return Answer("OpenFileErr", path, e);
  }
  clsSaveRezultat &entry = *s.RezFiles[k];
  usrWinSock &list = *s.RowLists[k];
  // A placeholder has as many dash cells as its file's rows have cells: fewer were cut off.
  if (ResultRows::IsPlaceholder(row) &&
      row != ResultRows::Placeholder(ResultRows::Surname(row), entry.RezTypTesta, entry.RezTipOcenok))
    return Answer("SaveFileErr", path, kRowNotWhole);
  const FoundFIOm::Dropped dropped = FoundFIOm::FoundFIO(k, row);
  // The reader takes no more rows than this: one more would make the file damaged.
  if (list.ListRezCount() >= ResultsFile::kMaxRows) {
    if (dropped.index >= 0) list.RestoreRez(dropped.index, dropped.row);
    return Answer("SaveFileErr", path, kFull);
  }
  const int added = list.AddRez(row);
  if (int e = entry.SaveRez(list, static_cast<int>(found.st_mode & 07777))) {
    // The list shows what the file holds, never a row that was not saved.
    list.DeleteFIO(added);
    if (dropped.index >= 0) list.RestoreRez(dropped.index, dropped.row);
    return Answer("SaveFileErr", path, e);
  }
  NewPanelM::NewPanel(k, row);
  return QByteArrayLiteral("OK|");
}

}  // namespace server::ResultsExchange
