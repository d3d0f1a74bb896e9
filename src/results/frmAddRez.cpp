// The merge dialog: the other results files of the open file's folder that belong to the
// same class, test, test type and grading kind and are not part of the table yet, appended
// to it on Accept.
#include "results/frmAddRez.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSet>
#include <algorithm>

#include "app/LanguageTexts.h"
#include "app/MsgBox.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultRows.h"
#include "common/ResultsFile.h"
#include "controls/CaptionButton.h"
#include "controls/FileRows.h"
#include "controls/FormCaptionM.h"
#include "controls/SkinArt.h"
#include "controls/usrKnopka.h"
#include "platform/Cp1251.h"
#include "platform/NumberText.h"
#include "platform/Plural.h"
#include "results/OpenRezultatM.h"
#include "results/ShowTablicaRezM.h"

namespace {

// What a row is under SameRow: its surname as one pupil, and every cell after it.
QString RowKey(const QString &row) {
  const QString surname = ResultRows::Surname(row);
  return ResultRows::SurnameKey(surname) + QChar(0) + row.mid(surname.size());
}
// A header line longer than this is no line of a results file's header.
constexpr qint64 kMaxHeaderLine = 4096;

// The first `count` lines of `path` without their line ends; fewer when the file is shorter.
QList<QByteArray> HeaderLines(const QString &path, int count) {
  QList<QByteArray> lines;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return lines;
  while (lines.size() < count && !file.atEnd()) {
    QByteArray line = file.readLine(kMaxHeaderLine);
    if (!line.endsWith('\n') && !file.atEnd()) return {};
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    lines << line;
  }
  return lines;
}

}  // namespace

QStringList frmAddRez::Candidates(const QString &folder, const MergeKey &key) {
  QDir dir(folder);
  QStringList names = dir.entryList({QStringLiteral("*.rez")}, QDir::Files | QDir::Readable, QDir::NoSort);
  FileListing::SortAsListed(names);
  QStringList found;
  for (const QString &name : names) {
    const QString path = dir.filePath(name);
    if (FileInTable(path)) continue;
    const QList<QByteArray> lines = HeaderLines(path, 7);
    if (lines.size() < 7 || lines[0] != "[brivel_rezultat3]") continue;
    if (NumberText::LeadingInt(lines[1]) != key.typTesta) continue;
    if (Cp1251::Decode(lines[3]) != key.classNumber || Cp1251::Decode(lines[6]) != key.testName) continue;
    // The grading kind follows the rows: points, digit and letter grades never mix.
    ResultsFileContent content;
    if (ResultsFile::Read(path, ResultsFile::kModeOpen, content) != 0) continue;
    if (content.RezTipOcenok != key.tipOcenok) continue;
    found << name;
  }
  return found;
}

bool frmAddRez::Merge(const QString &path) {
  ResultsState &r = Results();
  ResultsFileContent added = r.FileContent();
  added.Rows.clear();
  added.Blocks.clear();
  if (OpenRezultatM::ReadRezultat(path, 3, added) != 0) return false;
  // The file changed its kind since it was offered.
  if (added.RezTipOcenok != r.RezTipOcenok) return false;
  // A file merged and saved before, in this viewer or an earlier one, adds nothing twice.
  QSet<QString> held;
  held.reserve(r.lstAlfavit.size() + added.Rows.size());
  for (const QString &row : r.lstAlfavit) held.insert(RowKey(row));
  QStringList fresh;
  for (const QString &row : added.Rows) {
    const qsizetype before = held.size();
    held.insert(RowKey(row));
    if (held.size() > before) fresh << row;
  }
  if (r.lstAlfavit.size() + fresh.size() > ResultsFile::kMaxRows) {
    MsgBox::Show(
        Plural::Fill(Shell().NmJazik == 0 ? u"Файл «%1» не добавлен: в таблице стало бы больше 32767 {строки|строк|строк}."
                                          : u"The file «%1» was not added: the table would hold more than 32767 {row|rows}.",
                     {path}),
        1);
    return false;
  }
  for (const QString &row : fresh) ResultRows::Insert(r.lstAlfavit, row);
  bool changed = !fresh.isEmpty();
  for (clsProvTextOtveta &block : added.Blocks)
    if (std::find(r.RezProvText.begin(), r.RezProvText.end(), block) == r.RezProvText.end()) {
      r.RezProvText.push_back(std::move(block));
      changed = true;
    }
  // A merged file never lifts the protection or the hiding of results of the open one.
  const int noShowRez = qMax(r.RezNoShowRez, added.RezNoShowRez);
  const int noOpenBezPW = qMax(r.RezNoOpenBezPW, added.RezNoOpenBezPW);
  changed = changed || r.RezBezOcenok != added.RezBezOcenok || r.RezTestSdan != added.RezTestSdan ||
            r.RezNoShowRez != noShowRez || r.RezNoOpenBezPW != noOpenBezPW;
  r.RezBezOcenok = added.RezBezOcenok;
  r.RezTestSdan = added.RezTestSdan;
  r.RezNoShowRez = noShowRez;
  r.RezNoOpenBezPW = noOpenBezPW;
  // Only what the merge changed is left for a save.
  if (changed) r.ViewerUnsaved = true;
  return true;
}

bool frmAddRez::SameRow(const QString &a, const QString &b) { return RowKey(a) == RowKey(b); }

frmAddRez::frmAddRez() {
  setObjectName(QStringLiteral("frmAddRez"));
  const LanguageTexts &t = Txt();
  const ResultsState &r = Results();
  setFixedSize(433, 350);
  CentreOnScreen();
  FormCaptionM::FormCaption(*this, t.TxtDobavitRezultaty);
  CloseBox()->setToolTip(t.frmForma.picClose);

  const qsizetype sep = r.NameFileRez.lastIndexOf(Shell().PathSep);
  folder_ = sep >= 0 ? r.NameFileRez.left(sep + 1) : QString();
  list_ = new QListWidget(this);
  list_->setGeometry(8, 40, 417, 268);
  list_->setFont(SkinFont::Sans(16, true));
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  if (!folder_.isEmpty()) list_->addItems(Candidates(folder_, {r.RezNomerKlassa, r.RezNameTest, r.RezTypTesta, r.RezTipOcenok}));
  list_->selectAll();

  std::tie(kOK_, kNO_) = AcceptAndClose(120, 312, [this] { kOK_Click(); });
  kOK_->SetEnabled(list_->count() > 0);
}

void frmAddRez::ShowDialog() {
  frmAddRez dialog;
  dialog.ShowModal();
}

void frmAddRez::kOK_Click() {
  if (IsUnloaded() || !kOK_->Enabled()) return;
  kOK_->SetEnabled(false);
  for (int i = 0; i < list_->count(); ++i) {
    QListWidgetItem *item = list_->item(i);
    if (!item->isSelected()) continue;
    const QString path = folder_ + item->text();
    // A file already in the table (merged through another name) is not read twice.
    if (!FileInTable(path) && Merge(path)) {
      merged_ << item->text();
      NoteFileInTable(path);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  hide();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  ShowTablicaRezM::ShowTablicaRez();
  Close();
}
