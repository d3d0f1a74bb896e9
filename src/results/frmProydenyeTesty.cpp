// The passed-tests browser: the tests that left answer sheets in the "Data" folder, the
// pupils of the chosen test, and a pupil's sheet shown once its results password is given.
#include "results/frmProydenyeTesty.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultsFile.h"
#include "controls/CaptionButton.h"
#include "controls/FileRows.h"
#include "controls/FormCaptionM.h"
#include "controls/ScreenFit.h"
#include "controls/usrKnopka.h"
#include "controls/usrWeb.h"
#include "platform/FileError.h"
#include "results/AutoSaveRezM.h"
#include "results/SaveInHTMLM.h"

namespace {
// Set at the end of the constructor and cleared by the destructor, so Current() never gives a
// half-built browser.
frmProydenyeTesty *g_openProydenyeTesty = nullptr;
}

frmProydenyeTesty::frmProydenyeTesty() : SkinnedWindow(nullptr, Qt::Dialog) {
  setObjectName(QStringLiteral("frmProydenyeTesty"));
  ShellState &s = Shell();
  const LanguageTexts &t = Txt();
  s.ActiveFormName = QStringLiteral("frmProydenyeTesty");
  Results().PassedTestsHtml.clear();
  CloseBox()->setToolTip(t.frmForma.picClose);
  CloseBox()->setFocusPolicy(Qt::NoFocus);
  caption_ = s.MenuBar[0].Caption[8];

  kSaveInHTML_ = new usrKnopka(this);
  kSaveInHTML_->setGeometry(8, 40, 185, 34);
  kSaveInHTML_->SetCaption(s.MenuBar[8].Caption[6]);
  kSaveInHTML_->SetEnabled(false);
  lblNameTest_ = new QLabel(t.TxtNazvanieTesta, this);
  lblNameTest_->setGeometry(4, 80, 193, 16);
  lstNameTest_ = new QListWidget(this);
  lstNameTest_->setGeometry(4, 96, 193, 164);
  lstNameTest_->setSortingEnabled(true);
  lblFIO_ = new QLabel(t.TxtFamiliyaTestiruemogo, this);
  lblFIO_->setGeometry(4, 264, 193, 16);
  lstFIO_ = new QListWidget(this);
  lstFIO_->setGeometry(4, 280, 193, 100);
  lstFIO_->setSortingEnabled(true);
  lstFIO_->installEventFilter(this);
  lblFile_ = new QLabel(this);
  lblFile_->setGeometry(4, 400, 193, 16);
  web_ = new usrMyWeb(this);
  web_->setGeometry(204, 40, 100, 100);

  connect(lstNameTest_, &QListWidget::itemSelectionChanged, this, [this] { lstNameTest_Click(); });
  connect(lstFIO_, &QListWidget::itemSelectionChanged, this, [this] { lstFIO_Click(); });
  connect(lstFIO_, &QListWidget::itemDoubleClicked, this, [this] { lstFIO_DblClick(); });
  connect(kSaveInHTML_, &usrKnopka::Click, this, [] { SaveInHTMLM::SaveInHTML(); });

  // Sheets are grouped by the test name stored inside them, not by file name. Three files of tests
  // A, B and A give two entries in tests_, the first holding two pupils.
  dataFolder_ = s.AppPath + QStringLiteral("Data") + s.PathSep;
  for (const QString &file : FileListing::FilesWithExtension(dataFolder_, QStringLiteral(".rzt"))) {
    AnswersFileContent sheet;
    // Files that are not whole answer sheets are left out.
    if (AutoSaveRezM::Read(dataFolder_ + file, &sheet) != 0 || !sheet.Complete) continue;
    int i = FindTest(sheet.NameTest);
    if (i < 0) {
      clsProydenyeTesty test;
      test.NameTest = sheet.NameTest;
      tests_.push_back(test);
      i = static_cast<int>(tests_.size()) - 1;
    }
    tests_[static_cast<size_t>(i)].Add(sheet.FIO, file);
  }
  // The list sorts itself, so a row's number is not an index into tests_; the click handler goes
  // back by name through FindTest.
  for (const clsProydenyeTesty &test : tests_) lstNameTest_->addItem(test.NameTest);
  g_openProydenyeTesty = this;
}

frmProydenyeTesty::~frmProydenyeTesty() {
  if (g_openProydenyeTesty == this) g_openProydenyeTesty = nullptr;
}

void frmProydenyeTesty::ShowDialog() {
  // The browser lives on the stack for as long as ShowModal runs; leaving this function destroys
  // it and clears the current pointer.
  frmProydenyeTesty browser;
  // The screen's available area before it is shown, kept when the screen changes: a
  // window manager may ignore the state of a frameless window, a bare X server has none.
  // Maximised before it is shown, as a window shown already would not become modal.
  ScreenFit::FitMaximized(&browser);
  browser.ShowModal();
}

frmProydenyeTesty *frmProydenyeTesty::Current() { return g_openProydenyeTesty; }

// The match is exact, including case; -1 means that no such test is listed yet.
int frmProydenyeTesty::FindTest(const QString &name) const {
  for (size_t i = 0; i < tests_.size(); ++i)
    if (tests_[i].NameTest == name) return static_cast<int>(i);
  return -1;
}

void frmProydenyeTesty::SetCaption(const QString &caption) {
  // The caption is kept because resizeEvent wipes the background and has to draw it again.
  caption_ = caption;
  FormCaptionM::FormCaption(*this, caption_);
}

void frmProydenyeTesty::lstNameTest_Click() {
  QListWidgetItem *item = lstNameTest_->currentItem();
  // The selection signal also comes when a selection is removed, which must not refill the lists.
  if (!item || !item->isSelected()) return;
  current_ = FindTest(item->text());
  lstFIO_->clear();
  // Cleared after the pupil list, so the label cannot keep a file of the test chosen before.
  // Opening a sheet relies on this label being empty while no pupil is chosen.
  lblFile_->clear();
  if (current_ < 0) return;
  const clsProydenyeTesty &test = tests_[static_cast<size_t>(current_)];
  // KolFIO is the last index, not a count: a value of 2 adds rows 0, 1 and 2.
  for (int i = 0; i <= test.KolFIO; ++i) lstFIO_->addItem(test.ListFIO(i));
}

void frmProydenyeTesty::lstFIO_Click() {
  QListWidgetItem *item = lstFIO_->currentItem();
  if (!item || !item->isSelected() || current_ < 0) return;
  const clsProydenyeTesty &test = tests_[static_cast<size_t>(current_)];
  // The pupil list is sorted as well, so the file is found by surname and not by row.
  lblFile_->setText(test.ListFile(test.FoundFIO(item->text())));
}

void frmProydenyeTesty::lstFIO_DblClick() {
  QListWidgetItem *item = lstFIO_->currentItem();
  if (!item || !item->isSelected() || lblFile_->text().isEmpty()) return;
  const QString file = lblFile_->text();
  AnswersFileContent sheet;
  // The sheet is read again at each opening, since its file may have changed or gone after the
  // browser listed it. A failure shows a message and leaves the page, caption and password set as
  // they were.
  if (const int err = AutoSaveRezM::Read(dataFolder_ + file, &sheet)) {
    ShowMsgBoxM::ShowMsgBox(FileError::ReadKey(err), file);
    return;
  }
  // A password given opens the sheets kept with it; another one is asked for.
  if (!granted_.contains(sheet.Parol)) {
    ResultsState &r = Results();
    ShellState &s = Shell();
    // RezParol is lent to the password dialog with this sheet's value and put back before the
    // result is looked at, so a refusal cannot leave the wrong password behind. FormMode unchanged
    // by the dialog means that the password was not given.
    const QString kept = r.RezParol;
    r.RezParol = sheet.Parol;
    s.FormMode = InputDialogMode::SheetPassword;
    Port<ModalWindows>::Get().InputDialog();
    r.RezParol = kept;
    if (s.FormMode == InputDialogMode::SheetPassword) return;
    granted_.insert(sheet.Parol);
  }
  Results().PassedTestsHtml = sheet.Sheet;
  // Selectable from its first load on.
  web_->SetSelCopyText(true);
  web_->LoadHtml(sheet.Sheet);
  kSaveInHTML_->SetEnabled(true);
  // Built from the menu text each time and not from caption_, so file names do not pile up as
  // sheets are opened one after another.
  SetCaption(Shell().MenuBar[0].Caption[8] + QStringLiteral(" - ") + file);
}

// Enter acts on its release, and only after the list has seen a key press. The release of an Enter
// pressed in another window, such as a message just closed, therefore opens nothing. The flag is
// dropped before the sheet opens, because that can run a dialog with its own events.
bool frmProydenyeTesty::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstFIO_) {
    if (event->type() == QEvent::KeyPress) keyDown_ = true;
    if (event->type() == QEvent::KeyRelease) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      const bool wasDown = keyDown_;
      keyDown_ = false;
      if (wasDown && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        lstFIO_DblClick();
        return true;
      }
    }
  }
  return SkinnedWindow::eventFilter(watched, event);
}

void frmProydenyeTesty::resizeEvent(QResizeEvent *e) {
  SkinnedWindow::resizeEvent(e);
  // A minimised window has no useful size, and a closing one needs no layout.
  if (isMinimized() || closing_) return;
  Draw().Clear(Background());
  FormCaptionM::FormCaption(*this, caption_);
  PlaceCaptionBoxes();
  // At 1024 x 768 the pupil list is 468 high and ends at 748, where the file label starts, and the
  // page is 812 x 720. The lower limits keep a very small window from giving zero or negative
  // sizes.
  lstFIO_->setGeometry(4, 280, 193, qMax(height() - 300, 20));
  lblFile_->move(4, height() - 20);
  web_->setGeometry(204, 40, qMax(width() - 212, 1), qMax(height() - 48, 1));
}

bool frmProydenyeTesty::QueryUnload() {
  // Set first, so that a resize arriving during the close is ignored.
  closing_ = true;
  Shell().ActiveFormName.clear();
  return true;
}
