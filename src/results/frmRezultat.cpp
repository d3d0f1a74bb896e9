// The results viewer window: a results table, a new table, the wrong answers of a run, the
// pupil's answer sheet, the printable or the whole test, with the results menu.
#include "results/frmRezultat.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>

#include "app/CommandPorts.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/MenuCommands.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/PageView.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/ScreenFit.h"
#include "controls/SkinArt.h"
#include "controls/usrMenu.h"
#include "controls/usrWeb.h"
#include "results/ResultsViewerPages.h"
#include "results/SaveExcelM.h"
#include "results/SaveInHTMLM.h"
#include "results/SaveRezultatM.h"
#include "results/ShowNevernyeOtvetyM.h"
#include "results/ShowTablicaRezM.h"
#include "results/frmAddRez.h"
#include "results/frmChangeRezultat.h"
#include "results/frmProydenyeTesty.h"

namespace {

// The window can also be destroyed by its owner, and the QPointer then becomes null by itself.
QPointer<frmRezultat> g_viewer;

// Searches hidden windows too and gives the first match, or null when no top-level window has the
// name.
QWidget *TopLevel(const QString &name) {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == name) return w;
  return nullptr;
}

// The record belongs to the shell and outlives the viewer, so Load sets its flags afresh at each
// opening.
MenuRecord &Record() { return Shell().MenuBar[8]; }

// Whether the viewer opens in `mode` with copying allowed. Only the file just opened with
// its password, or one without a password, unlocks a table: in the other modes the flag
// belongs to whichever file was read last.
bool CopyingAtLoad(int mode) {
  const ResultsState &r = Results();
  // In mode -1, a file with a password and RezNoOpenBezPW of 0 gives false; the same file with an
  // empty password gives true. Mode -2 and the wrong-answer modes always start locked.
  return mode == -3 || mode == -5 || mode == -6 || (mode == -1 && (r.RezNoOpenBezPW == 1 || r.RezParol.isEmpty()));
}

// The modes opened from the testing window, which gets the focus back on close.
bool FromTestingWindow(int mode) { return mode >= 0 || mode == -6; }

class Commands : public ViewerWindows {
 public:
  void HeaderDialog() override { frmChangeRezultat::ShowDialog(); }
  void ShowViewer() override { frmRezultat::Open(QString()); }
  void PassedTestsDialog() override { frmProydenyeTesty::ShowDialog(); }
  void MergeDialog() override { frmAddRez::ShowDialog(); }
  void SaveInHTML() override { SaveInHTMLM::SaveInHTML(); }
  void SaveExcelDialog() override { SaveExcelM::SaveExcelDialog(); }
  // A command that comes while no viewer is open does nothing; the same holds for CloseViewer.
  void MenuEnabled() override {
    if (frmRezultat *w = frmRezultat::Current()) w->MenuEnabled();
  }
  void CloseViewer() override {
    if (frmRezultat *w = frmRezultat::Current()) w->RequestClose();
  }
};

}  // namespace

void frmRezultat::Install() {
  static Commands commands;
  Port<ViewerWindows>::Install(&commands);
}

frmRezultat *frmRezultat::Current() { return g_viewer; }

void frmRezultat::Open(const QString &ownerForm) {
  if (g_viewer) g_viewer->RequestClose();
  QWidget *owner = TopLevel(ownerForm.isEmpty() ? QStringLiteral("frmForma") : ownerForm);
  // An unknown owner name falls back to the main window.
  if (!owner) owner = TopLevel(QStringLiteral("frmForma"));
  auto *w = new frmRezultat(owner);
  // Stored before Load, so code that Load calls already finds this window through Current(). Load
  // in turn runs before show, so the window appears with its mode, menu and size settled.
  g_viewer = w;
  // Modal to its owner only: the window below takes no input while the viewer is open.
  w->setWindowModality(Qt::WindowModal);
  w->Load();
  w->show();
  w->raise();
  w->activateWindow();
  w->web_->setFocus();
}

frmRezultat::frmRezultat(QWidget *owner) : SkinnedWindow(owner, Qt::Window) {
  port_.emplace(this);
  setObjectName(QStringLiteral("frmRezultat"));
  // QueryUnload deletes the window itself through deleteLater, so Qt must not delete it on close
  // as well.
  setAttribute(Qt::WA_DeleteOnClose, false);
  SetBackground(0xC8D0D4);
  SetCaptionFont(SkinFont::Serif(21, true));
  CloseBox()->setToolTip(Txt().frmForma.picClose);
  CloseBox()->setFocusPolicy(Qt::NoFocus);

  menu_ = new usrMenu(this);
  menu_->setGeometry(3, 34, 49, 18);
  menu_->setFocusPolicy(Qt::NoFocus);
  menu_->NewKolMenu(4, 0);
  menu_->SetCaption(0, Txt().frmForma.usrMenu[0]);
  menu_->SetItemEnabled(0, true);

  lblNmWpr_ = new QLabel(Shell().NmJazik == 0 ? QStringLiteral("Вопрос №") : QStringLiteral("Question №"), this);
  lblNmWpr_->setGeometry(8, 58, 80, 24);
  lblNmWpr_->hide();
  selNmWpr_ = new QComboBox(this);
  selNmWpr_->setGeometry(lblNmWpr_->x() + lblNmWpr_->width() + 4, 58, 80, 24);
  selNmWpr_->hide();

  // The viewer opens and closes often, on large tables: its engine page stays warm between openings.
  web_ = new usrMyWeb(this, true);
  web_->setGeometry(8, 54, 100, 100);
  // Registered under the form's name; QueryUnload takes the entry out before the page is destroyed
  // with the window.
  PageViews::Set(QStringLiteral("frmRezultat"), web_);
}

// The order matters: the mode is taken first, then the menu flags and shared results state are
// reset, and only then does the mode's page load. A page loaded earlier would have its changes to
// that state overwritten.
void frmRezultat::Load() {
  ShellState &s = Shell();
  ResultsState &r = Results();
  // Copied once, as dialogs change FormMode while the viewer is open; caption, layout and closing
  // all go by this copy.
  nRaznoe = s.FormMode;
  s.ActiveFormName = QStringLiteral("frmRezultat");
  if (QWidget *main = TopLevel(QStringLiteral("frmForma"))) setGeometry(main->geometry());
  else resize(800, 600);
  // The main window follows its screen; the viewer follows the main window.
  ScreenFit::Follow(this, [this](const QRect &) {
    if (QWidget *main = TopLevel(QStringLiteral("frmForma"))) setGeometry(main->geometry());
  });
  MenuRecord &record = Record();
  record.Enabled[0] = true;
  for (int i = 1; i <= 8; ++i) record.Enabled[static_cast<size_t>(i)] = false;
  // A new table holds no file's rows, whatever file was open before.
  r.lstNameFile.clear();
  // The list was just emptied, so it now holds the open file alone, or nothing in mode -3.
  if (nRaznoe != -3) NoteFileInTable(r.NameFileRez);
  r.ViewerPageShown = ViewerPage::Other;
  // A new table's accepted header is in no file yet.
  r.ViewerUnsaved = nRaznoe == ResultsViewerMode::NewResultsFile;
  // A page that may be copied is selectable from its first load on.
  if (CopyingAtLoad(nRaznoe)) web_->SetSelCopyText(true);
  // Negative modes are whole pages: -1 and -3 are tables, -2, -5 and -6 come from
  // ResultsViewerPages. From 0 up the mode shows wrong answers, and a value above 0 is the
  // question to select first.
  switch (nRaznoe) {
    case -1: ShowTablicaRezM::ShowTablicaRez(); break;
    case -2:
      ResultsViewerPages::Load(-2);
      record.Enabled[0] = false;
      break;
    case -3:
      // Cleared before the table is built, so nothing of an earlier file shows in it. With no file
      // to supply a test type, the loaded test's type is used.
      r.NameFileRez.clear();
      r.DamagedFiles.clear();
      r.RezTypTesta = TheTest().TypTesta;
      ShowTablicaRezM::ShowTablicaRez();
      MenuEnabled();
      break;
    case -5:
    case -6:
      ResultsViewerPages::Load(nRaznoe);
      record.Enabled[0] = false;
      // Item 6 is the only one enabled here; the table commands stay off.
      record.Enabled[6] = true;
      web_->SetSelCopyText(true);
      break;
    default:
      if (nRaznoe >= 0) {
        record.Enabled[0] = false;
        FillWrongAnswers();
      }
      break;
  }
  r.ResultsViewOpen = 1;
  // A table still locked is left with item 0 alone, until a later MenuEnabled call swaps it for
  // the other items.
  if (nRaznoe == -1 && CopyingAtLoad(nRaznoe)) MenuEnabled();
}

// NevernyeOtvety is indexed by question number, so element 0 is skipped, and the loop stops at the
// shorter of the question count and the list. With {0, 1, 0, 1} and three questions the box gets
// "1", "3" and the entry for all. Mode 3 then selects "3", while mode 2 finds nothing and keeps
// the entry for all.
void frmRezultat::FillWrongAnswers() {
  lblNmWpr_->show();
  const std::vector<int> &listed = Results().NevernyeOtvety;
  const int count = Engine().KolZadannyh;
  for (int p = 1; p <= count && p < static_cast<int>(listed.size()); ++p)
    if (listed[static_cast<size_t>(p)] == 1) selNmWpr_->addItem(QString::number(p));
  if (selNmWpr_->count() < 2) {
    // With one question listed it is selected, with none the index is -1. Either way there is
    // nothing to choose, so the box is disabled and gets no entry for all.
    selNmWpr_->setCurrentIndex(selNmWpr_->count() - 1);
    selNmWpr_->setEnabled(false);
  } else {
    selNmWpr_->addItem(Txt().TxtVse);
    int at = selNmWpr_->count() - 1;
    if (nRaznoe > 0) {
      const int found = selNmWpr_->findText(QString::number(nRaznoe));
      if (found >= 0) at = found;
    }
    selNmWpr_->setCurrentIndex(at);
  }
  selNmWpr_->show();
  // Connected only after the box is filled, so filling it loads no pages; the direct call below
  // then loads the first one once.
  connect(selNmWpr_, &QComboBox::currentIndexChanged, this, [this] { SelNmWprClick(); });
  SelNmWprClick();
}

void frmRezultat::SelNmWprClick() {
  const int i = selNmWpr_->currentIndex();
  int n = 0;
  // The last row stays 0, which asks for all wrong answers. A single listed question is also the
  // last row, and all of them is then just that one.
  if (i >= 0 && i != selNmWpr_->count() - 1) n = selNmWpr_->itemText(i).toInt();
  ShowNevernyeOtvetyM::ShowWrongAnswersPage(n);
}

// Swaps item 0 for items 1 to 7 and makes the page selectable. Item 8 keeps the state that Load
// gave it.
void frmRezultat::MenuEnabled() {
  MenuRecord &record = Record();
  record.Enabled[0] = false;
  for (int i = 1; i <= 7; ++i) record.Enabled[static_cast<size_t>(i)] = true;
  web_->SetSelCopyText(true);
}

QString frmRezultat::CaptionText() const {
  const LanguageTexts &t = Txt();
  switch (nRaznoe) {
    case -1:
    // Only the part after the last slash is shown, so "a/b/c.rez" gives "[c.rez]". The name is
    // read at each call, so MiniNameRezultat picks up a file name that has changed.
    case -3: return t.TxtRezultatyTestirovaniya + QStringLiteral(" [") + Results().NameFileRez.section(u'/', -1) + u']';
    case -2: return Shell().MenuBar[1].Caption[15];
    case -5: return Shell().MenuBar[1].Caption[10];
    case -6: return t.TxtPokazatVseVoprosy;
    default: return nRaznoe >= 0 ? t.TxtNevernyeOtvety : QString();
  }
}

void frmRezultat::MiniNameRezultat() { FormCaptionM::FormCaption(*this, CaptionText()); }

void frmRezultat::ShowRezultat() { ShowTablicaRezM::ShowTablicaRez(); }

void frmRezultat::resizeEvent(QResizeEvent *e) {
  SkinnedWindow::resizeEvent(e);
  if (isMinimized() || closing_) return;
  Draw().Clear(Background());
  FormCaptionM::FormCaption(*this, CaptionText());
  PlaceCaptionBoxes();
  // The question row ends at y 82, so in the wrong-answer modes the page starts at 86 and not 54.
  // At a height of 600 it is 506 or 538 high, ending at 592 in both cases.
  const int offset = nRaznoe >= 0 ? 32 : 0;
  web_->setGeometry(8, 54 + offset, qMax(width() - 16, 1), qMax(height() - offset - 62, 1));
  // Pending events run at once, but user input is held back, so no click or key can start a
  // command in the middle of a resize.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmRezultat::RunIfEnabled(int item) {
  // Shortcuts obey the same flags as the menu; for a disabled item the key is consumed without
  // effect.
  if (Record().Enabled[static_cast<size_t>(item)]) Port<MenuCommands>::Get().MyMenuPress(8, item);
}

void frmRezultat::keyPressEvent(QKeyEvent *e) {
  // The keypad flag is masked out since the comparisons below are exact. Ctrl+Shift+S, for
  // example, does not count as Ctrl+S.
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::ControlModifier) {
    // Ctrl+D runs the properties item, beside which the menu shows it.
    switch (e->key()) {
      case Qt::Key_D: RunIfEnabled(2); return;
      case Qt::Key_S: RunIfEnabled(4); return;
      case Qt::Key_E: RunIfEnabled(7); return;
      default: break;
    }
  }
  if (e->key() == Qt::Key_F10 && mods == Qt::NoModifier) {
    menu_->SelectMenu(0);
    return;
  }
  // Esc with Ctrl or Alt is dropped here, so it cannot close the viewer.
  if (e->key() == Qt::Key_Escape && (mods & (Qt::ControlModifier | Qt::AltModifier))) return;
  SkinnedWindow::keyPressEvent(e);
}

void frmRezultat::EscapePressed() { RequestClose(); }

bool frmRezultat::AskSaveChanges() {
  // Only the two table modes hold rows that can be saved; the other pages close without a
  // question.
  if (!Results().ViewerUnsaved || (nRaznoe != -1 && nRaznoe != -3)) return true;
  const QString question = Shell().NmJazik == 0 ? QStringLiteral("Результаты изменены. Сохранить изменения?")
                                                : QStringLiteral("The results have been changed. Save the changes?");
  // Answer 6 saves and lets the close go on only if Save reports success, 7 closes without saving,
  // and any other answer keeps the viewer open.
  switch (MsgBox::Show(question, 3)) {
    case 6: return SaveRezultatM::Save();
    case 7: return true;
    default: return false;
  }
}

bool frmRezultat::QueryUnload() {
  ShellState &s = Shell();
  ResultsState &r = Results();
  // Asked before any state changes, so a refused close leaves the viewer fully working.
  if (!AskSaveChanges()) return false;
  r.ViewerPageShown = ViewerPage::Other;
  r.ResultsViewOpen = 0;
  r.DamagedFiles.clear();
  // Set before hide and the event processing below, so that a resize delivered there does not lay
  // out a window being closed.
  closing_ = true;
  hide();
  QWidget *owner = parentWidget();
  if (FromTestingWindow(nRaznoe)) {
    s.ActiveFormName = QStringLiteral("frmTest");
  } else {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    r.lstAlfavit.clear();
    s.ActiveFormName.clear();
  }
  r.lstAlfavit.clear();
  PageViews::Set(QStringLiteral("frmRezultat"), nullptr);
  port_.reset();
  // Cleared only while it still points here, so a newer viewer's pointer is left alone.
  if (g_viewer == this) g_viewer = nullptr;
  if (owner) owner->activateWindow();
  // Deletion is put off because this runs inside the window's own close handling, which still uses
  // the object after the return.
  deleteLater();
  return true;
}
