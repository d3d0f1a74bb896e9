// The collection's first page: the members' folder, the member tests chosen among its
// training tests, questions per member, the count mode with tickets, and the author.
#include "params/ParamSbornik1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "controls/usrKnopka.h"
#include "model/AddInSbornikM.h"
#include "model/TestFileReader.h"
#include "params/ParamControls.h"
#include "params/SbornikVars.h"
#include "platform/Canvas.h"
#include "platform/Cp1251.h"
#include "platform/FileError.h"
#include "platform/NumberText.h"

using namespace ParamControls;

namespace {

// Offers the training tests of a folder as members of a collection, sets how many questions each
// gives, and checks these choices before handing them over. Load fills the controls from the
// defaults or from the open collection; NewPapka instead starts an empty list that AddFile then
// fills. Row 0 of the list is the "all" line, so loops over members start at row 1. Clicks and
// typing recompute the total, which Proverka reads back from its label. NewParametry copies the
// values without checking them, so they mean something only after Proverka returned 1.
const QString kKeyFolder = QStringLiteral("Выбор папки");
const QString kKeyFiles = QStringLiteral("Список файлов");
const QString kKeyPerFile = QStringLiteral("Количество вопросов из каждого файла:");

// The first `count` lines of a file, read in small blocks up to a bound, so that a long
// member is never read whole. Returns 0 or the error number of the opening.
int HeadLines(const QString &path, int count, QList<QByteArray> *lines) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    // Failures fall into two kinds: a path that does not exist, and all others, which are reported
    // as access denied.
    if (!f.exists()) return FileError::NotFound;
    return FileError::AccessDenied;
  }
  constexpr qint64 kBlock = 4096;
  constexpr qint64 kMaxHead = qint64{64} * 1024;
  QByteArray head;
  qsizetype newlines = 0;
  // Stops at enough line ends, at 64 KB or at the end of the file, whichever comes first. The size
  // is tested before a read, so the bound can be passed by less than one block.
  while (newlines < count && head.size() < kMaxHead) {
    const QByteArray block = f.read(kBlock);
    if (block.isEmpty()) break;
    newlines += block.count('\n');
    head += block;
  }
  qsizetype from = 0;
  // A last line without a line end still counts, while a line end at the very end adds no empty
  // line: "a", CR LF, "b" gives two lines, "a", LF gives one.
  while (lines->size() < count && from < head.size()) {
    qsizetype end = head.indexOf('\n', from);
    if (end < 0) end = head.size();
    QByteArray line = head.mid(from, end - from);
    if (line.endsWith('\r')) line.chop(1);
    lines->append(line);
    from = end + 1;
  }
  return 0;
}

bool IsTrainingTest(const QString &path) {
  QList<QByteArray> lines;
  if (HeadLines(path, 8, &lines) != 0 || lines.size() < 8) return false;
  return IsTestFileHeader(lines[0]) && ReadNumberLine(lines[7]) == 0;
}
}  // namespace

ParamSbornik1::ParamSbornik1(SbornikHost &host, QWidget *parent) : QWidget(parent), host_(host) {
  setObjectName(QStringLiteral("ParamSbornik11"));
  Page(this, 357, 407);
  kSelPapka_ = Button(this, 0, 0, 201, 34);
  lblPapka_ = Label(this, 0, 36, 353);
  lstFile_ = new QListWidget(this);
  lstFile_->setGeometry(0, 52, 353, 184);
  lstFile_->setFont(SkinFont::Sans(13, true));
  // In this mode a plain click toggles its own row and leaves the others alone, so several members
  // can be chosen without a modifier key.
  lstFile_->setSelectionMode(QAbstractItemView::MultiSelection);
  lblWprIzFila_ = Label(this, 0, 244, 310);
  txtWprIzFila_ = DigitsBox(this, 312, 240, 41, 5);
  label2_ = Label(this, 0, 272, 224);
  lblVsegoVoprosov_ = Label(this, 224, 272, 129);
  selKWpr_ = DropDown(this, 0, 296, 289);
  txtKWpr_ = TextBox(this, 296, 296, 57);
  txtKWpr_->setMaxLength(5);
  selVyborBileta_ = DropDown(this, 0, 328, 353);
  lblSostavitel_ = Label(this, 0, 360, 353);
  txtSostavitel_ = TextBox(this, 0, 376, 353);
  lblVsegoVoprosov_->setText(QStringLiteral(" 0"));

  const std::pair<QWidget *, const char *> names[] = {{kSelPapka_, "kSelPapka"},
                                                      {lblPapka_, "lblPapka"},
                                                      {lstFile_, "lstFile"},
                                                      {txtWprIzFila_, "txtWprIzFila"},
                                                      {lblVsegoVoprosov_, "lblVsegoVoprosov"},
                                                      {selKWpr_, "selKWpr"},
                                                      {txtKWpr_, "txtKWpr"},
                                                      {selVyborBileta_, "selVyborBileta"},
                                                      {txtSostavitel_, "txtSostavitelTesta"}};
  for (const auto &[widget, name] : names) widget->setObjectName(QLatin1String(name));
  connect(kSelPapka_, &usrKnopka::Click, this, [this] { kSelPapka_Click(); });
  // A click brings the row, which the "all" line needs; the selection signal also covers choices
  // made by key or by code.
  connect(lstFile_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { lstFile_Click(lstFile_->row(item)); });
  connect(lstFile_, &QListWidget::itemSelectionChanged, this, [this] { Total(); });
  connect(txtWprIzFila_, &QLineEdit::textChanged, this, [this] { Total(); });
  connect(selKWpr_, &QComboBox::currentIndexChanged, this, [this] { selKWpr_Click(); });
}

bool ParamSbornik1::Offerable(const QString &name) {
  if (!AddInSbornikM::IsMemberName(name)) return false;
  // Walks whole code points, so a character outside the basic plane is looked up once and not as
  // two surrogates. One character without a byte refuses the name.
  for (char32_t c : name.toUcs4())
    if (Cp1251::ByteOf(c) < 0) return false;
  return true;
}

int ParamSbornik1::MemberQuestions(const QString &path, int *count) {
  QList<QByteArray> lines;
  // On an opening error *count stays untouched. A file with fewer than six lines, or with a
  // negative number there, gives 0 questions and still returns success.
  if (int error = HeadLines(path, 6, &lines)) return error;
  *count = lines.size() >= 6 ? qMax(0, ReadNumberLine(lines[5])) : 0;
  return 0;
}

void ParamSbornik1::Load() {
  const LanguageTexts &t = Txt();
  const ModelState &m = Model();
  const OpenTest &test = m.Test;
  const bool ru = Russian();
  kSelPapka_->SetCaption(ru ? kKeyFolder : QStringLiteral("Selecting a folder"));
  lblWprIzFila_->setText(ru ? kKeyPerFile : QStringLiteral("The number of questions from each file:"));
  label2_->setText(t.TxtVsegoVoprosov);
  lblSostavitel_->setText(t.TxtSostavitelTesta);
  {
    // Replacing the entries changes the current index; the block keeps selKWpr_Click from running
    // meanwhile. Load calls it itself at the end.
    const QSignalBlocker block(selKWpr_);
    Fill(selKWpr_, {t.TxtVseVoprosy, t.TxtBudetZadano, t.TxtKolichestvoBiletov});
  }
  Fill(selVyborBileta_, {t.TxtSluchajnyjVybor, t.TxtVyborBiletaUchashchimsya, t.TxtVyborBiletaKompyuterom});

  if (Shell().FormMode == CollectionDialogMode::NewCollection) {
    selKWpr_->setCurrentIndex(kCountAll);
    // A stored number outside the three entries takes the nearest one: 7 becomes 2.
    selVyborBileta_->setCurrentIndex(qBound(0, m.VyborBiletaDefault, 2));
    txtWprIzFila_->clear();
    txtKWpr_->clear();
    txtSostavitel_->setText(m.SostavitelTestaDefault);
  } else {
    // Names are joined to xPath with nothing between, here and in Proverka, so the folder has to
    // end with a separator.
    xPath = test.TestFolder;
    lstFile_->clear();
    lstFile_->addItem(t.TxtVse);
    QDir dir(xPath);
    QStringList names = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names)
      if (name.endsWith(QLatin1String(".brv"), Qt::CaseInsensitive) && IsTrainingTest(xPath + name)) AddFile(name);
    // Member names start at index 1, and the second bound covers a count larger than the list. A
    // member with no row in the folder's list is passed over without a message.
    for (int i = 1; i <= test.SbornikKolFiles && i < test.SbornikFiles.size(); ++i) {
      for (int row = 1; row < lstFile_->count(); ++row) {
        if (lstFile_->item(row)->text().compare(test.SbornikFiles[i], Qt::CaseInsensitive) == 0) {
          lstFile_->item(row)->setSelected(true);
          break;
        }
      }
    }
    // The sign of KWpr carries the mode: 20 asks twenty questions, -5 makes five tickets, 0 asks
    // all. NewParametry writes the same coding.
    selKWpr_->setCurrentIndex(test.KWpr > 0 ? kCountSome : test.KWpr < 0 ? kCountTickets : kCountAll);
    // Widened first, because the smallest int has no positive counterpart in an int.
    if (test.KWpr != 0) txtKWpr_->setText(QString::number(qAbs(static_cast<qint64>(test.KWpr))));
    selVyborBileta_->setCurrentIndex(qBound(0, test.VyborBileta, 2));
    if (test.KWprIzFila > 0) txtWprIzFila_->setText(QString::number(test.KWprIzFila));
    txtSostavitel_->setText(test.SostavitelTesta);
  }
  // Called directly, since setCurrentIndex sends no signal when the index stays the same and the
  // visibility would then not be set.
  selKWpr_Click();
  Total();
}

void ParamSbornik1::kSelPapka_Click() { Port<ModalWindows>::Get().FileBrowser(); }

void ParamSbornik1::NewPapka() {
  const QString &folder = Shell().DialogFolder;
  lstFile_->clear();
  lstFile_->addItem(Txt().TxtVse);
  xPath = folder;
  QString name = folder;
  const QString sep = Shell().PathSep;
  // One closing separator is cut so that the last part is the folder's own name: "/a/tests/" shows
  // "tests". A root such as "/" leaves nothing, and the path itself is shown.
  if (name.endsWith(sep)) name.chop(sep.size());
  name = name.mid(name.lastIndexOf(sep) + 1);
  lblPapka_->setText(name.isEmpty() ? folder : name);
  Total();
}

// A name that is not offerable is dropped silently, so the list can come out shorter than the
// folder.
void ParamSbornik1::AddFile(const QString &name) {
  if (Offerable(name)) lstFile_->addItem(name);
}

int ParamSbornik1::Chosen() const {
  int n = 0;
  for (int row = 1; row < lstFile_->count(); ++row)
    if (lstFile_->item(row)->isSelected()) ++n;
  return n;
}

void ParamSbornik1::lstFile_Click(int row) {
  if (row == 0) {
    // The click has already toggled row 0, so its present state is the one the members take:
    // chosen selects them all, released clears them all.
    const bool all = lstFile_->item(0)->isSelected();
    // Without the block the total would be recomputed for each row changed; it is computed once
    // below.
    const QSignalBlocker block(lstFile_);
    for (int r = 1; r < lstFile_->count(); ++r) lstFile_->item(r)->setSelected(all);
    // Makes row 0 current without touching the selection just set.
    lstFile_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  }
  // Lets the list repaint first, while clicks and keys wait, so that no second click enters here.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  Total();
}

void ParamSbornik1::Total() {
  // Widened before multiplying: 99999 questions from each of 30000 members would not fit an int.
  const qint64 total = static_cast<qint64>(WholeValue(txtWprIzFila_)) * Chosen();
  lblVsegoVoprosov_->setText(u' ' + QString::number(total));
}

void ParamSbornik1::selKWpr_Click() {
  const int mode = selKWpr_->currentIndex();
  txtKWpr_->setVisible(mode == kCountSome || mode == kCountTickets);
  selVyborBileta_->setVisible(mode == kCountTickets);
}

int ParamSbornik1::Refuse(const QString &key) {
  // The page comes forward before the focus is set, because a control on a hidden page does not
  // get it at once.
  if (host_.Stranica() != 0) host_.ShowParam(0);
  FocusParam(key);
  return 0;
}

int ParamSbornik1::Proverka() {
  if (Chosen() == 0) return Refuse(kKeyFolder);
  // The smallest member; a member of 0 questions counts like any other.
  int smallest = 0;
  bool read = false;
  for (int row = 1; row < lstFile_->count(); ++row) {
    if (!lstFile_->item(row)->isSelected()) continue;
    const QString path = xPath + lstFile_->item(row)->text();
    int q = 0;
    if (int error = MemberQuestions(path, &q)) {
      ShowMsgBoxM::ShowMsgBox(FileError::ReadKey(error), path);
      return Refuse(kKeyFiles);
    }
    // The flag tells the first member from a real minimum of 0. Members of 30, 12 and 20 questions
    // give 12; an empty first member keeps the result at 0.
    if (!read || q < smallest) smallest = q;
    read = true;
  }
  const int perFile = WholeValue(txtWprIzFila_);
  // Tested against the smallest member, so that each chosen file can supply the count. Only this
  // refusal names the limit; a count of 0 just moves the focus.
  if (perFile > smallest) {
    MsgBox::Show((Russian() ? QStringLiteral("Максимальное количество вопросов из каждого файла:")
                            : QStringLiteral("The maximum number of questions from each file:")) +
                     u' ' + QString::number(smallest),
                 1);
    return Refuse(kKeyPerFile);
  }
  if (perFile <= 0) return Refuse(kKeyPerFile);
  const int mode = selKWpr_->currentIndex();
  if (mode == kCountAll) return 1;
  const int total = NumberText::LeadingInt(lblVsegoVoprosov_->text().trimmed());
  const int k = WholeValue(txtKWpr_);
  // The run needs at least k questions, and tickets must share them evenly: 60 questions make 5
  // tickets of 12, but 7 tickets are refused. Testing k first also keeps the remainder from
  // dividing by 0.
  if (k >= 1 && total >= k && (mode != kCountTickets || total % k == 0)) return 1;
  return Refuse(QStringLiteral("selKWpr"));
}

void ParamSbornik1::FocusParam(const QString &key) {
  QWidget *target = nullptr;
  // The first three controls answer to their Russian and English keys whatever the interface
  // language, since Proverka passes the Russian ones. An unknown key leaves the focus where it is.
  if (key == kKeyFolder || key == QLatin1String("Selecting a folder")) target = kSelPapka_;
  else if (key == kKeyFiles || key == QLatin1String("List of files")) target = lstFile_;
  else if (key == kKeyPerFile || key == QLatin1String("The number of questions from each file:")) target = txtWprIzFila_;
  else if (key == lblSostavitel_->text()) target = txtSostavitel_;
  else if (key == QLatin1String("selKWpr")) target = selKWpr_;
  if (target) target->setFocus();
}

void ParamSbornik1::NewParametry() {
  SbornikVars &v = host_.Vars();
  int chosen = 0;
  for (int row = 1; row < lstFile_->count(); ++row) {
    if (!lstFile_->item(row)->isSelected()) continue;
    // This appends, so the host's member list has to be empty beforehand, or a second save would
    // hold the members twice.
    host_.AddFile(lstFile_->item(row)->text());
    ++chosen;
  }
  const int mode = selKWpr_->currentIndex();
  const int k = WholeValue(txtKWpr_);
  v.sKWprShow = mode == kCountSome ? k : mode == kCountTickets ? -k : 0;
  // The way of choosing a ticket is kept only for tickets and is 0 otherwise; an index of -1 also
  // becomes 0.
  v.sVyborBileta = v.sKWprShow < 0 ? qMax(0, selVyborBileta_->currentIndex()) : 0;
  v.sKWprIzFila = WholeValue(txtWprIzFila_);
  v.sKolSelFile = chosen;
  v.sSostavitelTesta = txtSostavitel_->text();
}
