// The outcome texts editor of a psychological test: one outcome text at a time and, for a
// test that adds up points, its threshold, edited on copies that only Accept writes back.
#include "params/frmEditRez.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "app/CommandPorts.h"
#include "app/EditorWindow.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/MenuCommands.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/MarkupKeys.h"
#include "controls/SkinArt.h"
#include "controls/usrKnopka.h"
#include "controls/usrMenu.h"
#include "controls/usrWeb.h"
#include "engine/PoiskPlayeraM.h"
#include "model/BR_DobavitM.h"
#include "model/BR_UdalitM.h"
#include "model/ZamenaBukvM.h"
#include "params/ParamControls.h"
#include "params/frmSbornik.h"
#include "platform/EventQueue.h"
#include "platform/NumberText.h"

namespace {

// Edits the outcomes of a psychological test in a window that blocks its owner. Load copies texts
// and thresholds into two lists indexed from 1 like the test's own; typing changes the copies and
// kOK_Click writes them back. current_ is the outcome in the boxes, 0 for none, and loading_ marks
// changes made by code, which must not reach the copies. Prosmotr swaps the text box for a page
// view, and menu items, tools and keys follow preview_. QueryUnload stops the routing of inserted
// text to this window before it is deleted.
const QString kForm = QStringLiteral("frmEditRez");
const QString kBox = QStringLiteral("frmEditRez.txtText");
constexpr int kMenu = 5;
constexpr int kPreviewTool = 3;

// The owner is found by its object name. Without such a window the result is null and the editor
// opens with no owner.
QWidget *MainWindow() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("frmForma")) return w;
  return nullptr;
}

using EventQueue::Yield;

// The cells of the main toolbar's strip that the tools show: cut, copy, paste and the
// preview, each normal, pressed and (the first three) greyed.
int ToolCell(int tool, int look) {
  // Offsets in pixels along the strip, where the pressed picture follows 26 after the normal one:
  // copy is at 260 and, pressed, at 286. The preview has no greyed picture, so both tables give
  // 416 for it.
  static const int normal[] = {52 * 4, 52 * 5, 52 * 6, 52 * 8};
  static const int greyed[] = {624 + 26 * 2, 624 + 26 * 3, 624 + 26 * 4, 52 * 8};
  if (look == 2) return greyed[tool];
  return normal[tool] + (look == 1 ? 26 : 0);
}

class Commands : public ParamsWindows {
 public:
  void CollectionDialog() override { frmSbornik::ShowDialog(); }
  // With no editor open Current gives null, and this command and the next do nothing.
  void OutcomePreview() override {
    if (frmEditRez *w = frmEditRez::Current()) w->Prosmotr(-1);
  }
  void CloseOutcomeEditor() override {
    if (frmEditRez *w = frmEditRez::Current()) w->RequestClose();
  }
};

}  // namespace

// While the editor lives, text meant for its box reaches it; everything else goes on to
// the editor window it stands in front of.
class frmEditRez::Boxes : public EditorWindowInFront {
 public:
  explicit Boxes(frmEditRez &form) : form_(form) {}

  // Only this window's menu can be open while it is shown.
  int PopupMenu() const override { return kMenu; }
  void InsertAtCaret(const QString &box, const QString &text) override {
    // Nothing to step back over, so the caret ends after the text.
    if (box == kBox) form_.InsertSnippet(text, 0);
    else Next().InsertAtCaret(box, text);
  }
  void InsertSnippet(const QString &box, const QString &text, int back) override {
    if (box == kBox) form_.InsertSnippet(text, back);
    else Next().InsertSnippet(box, text, back);
  }
  QString SelectedText(const QString &box) const override {
    if (box != kBox) return Next().SelectedText(box);
    // Qt marks line breaks inside a selection with the paragraph separator; callers get plain line
    // feeds.
    return form_.txtText()->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
  }

 private:
  frmEditRez &form_;
};

void frmEditRez::Install() {
  // The port receives a pointer, so the object is static and outlives this call.
  static Commands commands;
  Port<ParamsWindows>::Install(&commands);
}

void frmEditRez::Open() {
  // A second call brings the open window forward and leaves its unsaved copies as they are.
  if (frmEditRez *open = Current()) {
    open->raise();
    open->activateWindow();
    return;
  }
  auto *w = new frmEditRez(MainWindow());
  // Modal to its owner only: the main window takes no input while the editor is open.
  w->setWindowModality(Qt::WindowModal);
  w->show();
  w->raise();
  w->activateWindow();
  // Runs on the visible window, since it ends by giving the text box the focus.
  w->Load();
}

frmEditRez::frmEditRez(QWidget *owner) : SingleDialog(owner) {
  setObjectName(kForm);
  // QueryUnload schedules the deletion itself, so closing must not delete the window as well.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFixedSize(786, 551);
  SetBackground(0xC8D0D4);
  CentreOnScreen();

  usrMenu_ = new usrMenu(this);
  usrMenu_->move(3, 34);
  // Neither the menu nor the tools take the focus, so the caret and the selection stay with the
  // text while they are used.
  usrMenu_->setFocusPolicy(Qt::NoFocus);

  lblRezultat_ = ParamControls::Label(this, 8, 60, 10);
  selNomer_ = ParamControls::DropDown(this, 0, 56, 90);
  lblSummaBallov_ = ParamControls::Label(this, 0, 60, 10);
  lblSummaBallov_->hide();
  txtSummaBallov_ = ParamControls::TextBox(this, 0, 54, 100);
  // Nine digits always fit the threshold's whole number.
  txtSummaBallov_->setMaxLength(9);
  txtSummaBallov_->hide();

  picToolBox_ = new SurfaceWidget(this);
  // Four tools of 26 pixels at a step of 28 after a margin of 4: the last starts at 88 and ends at
  // 114.
  picToolBox_->setGeometry(656, 56, 28 * 3 + 4 + 26, 22);
  picToolBox_->SetBackground(0xC8D0D4);
  picToolBox_->setFocusPolicy(Qt::NoFocus);
  for (int i = 0; i <= kPreviewTool; ++i) {
    auto *tool = new SurfaceWidget(picToolBox_);
    tool->setGeometry(28 * i + 4, 0, 26, 22);
    tool->setFocusPolicy(Qt::NoFocus);
    tool->installEventFilter(this);
    picToolK_ << tool;
  }

  txtText_ = new QPlainTextEdit(this);
  txtText_->setFont(SkinFont::Serif(19, true));
  txtText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtText_->setGeometry(8, 88, width() - 16, 412);
  usrMyWeb1_ = new usrMyWeb(this);
  // The page view lies exactly over the text box; Prosmotr shows one and hides the other.
  usrMyWeb1_->setGeometry(8, 88, width() - 16, 412);
  usrMyWeb1_->hide();
  PageViews::Set(kForm, usrMyWeb1_);

  std::tie(kOK_, kNO_) = AcceptAndClose(292, 508, [this] { kOK_Click(); });

  selNomer_->setObjectName(QStringLiteral("SelNomer"));
  txtSummaBallov_->setObjectName(QStringLiteral("txtSummaBallov"));
  txtText_->setObjectName(QStringLiteral("txtText"));
  // The window sees the keys before its controls.
  for (QWidget *w : std::initializer_list<QWidget *>{txtText_, txtSummaBallov_, selNomer_}) w->installEventFilter(this);

  connect(selNomer_, &QComboBox::currentIndexChanged, this, [this](int index) { SelNomer_Click(index); });
  connect(txtText_, &QPlainTextEdit::textChanged, this, [this] {
    // Text set by code is not copied back: ShowCopies turns CR LF into LF for the box, and storing
    // that would alter an outcome the user never touched.
    if (!loading_ && current_ >= 1) texts_[static_cast<size_t>(current_)] = txtText_->toPlainText();
  });
  connect(txtSummaBallov_, &QLineEdit::textChanged, this, [this](const QString &text) {
    if (!loading_ && current_ >= 1) thresholds_[static_cast<size_t>(current_)] = NumberText::LeadingInt(text);
  });
  // Created last, because from here on inserted text may arrive and needs the finished text box.
  boxes_ = new Boxes(*this);
}

frmEditRez::~frmEditRez() {
  // Already null when QueryUnload has run, and deleting null does nothing.
  delete boxes_;
  // The child controls are destroyed after this body, so the registry lets go of the page view
  // while it still exists.
  PageViews::Set(kForm, nullptr);
}

void frmEditRez::Load() {
  ShellState &s = Shell();
  const LanguageTexts &t = Txt();
  const OpenTest &test = TheTest();
  s.ActiveFormName = kForm;
  closing_ = false;
  FormCaptionM::FormCaption(*this, t.TxtRezultatyTestirovaniya);
  CloseBox()->setToolTip(t.frmForma.picClose);

  lblRezultat_->setText(t.frmForma.kRezultat + QStringLiteral(" №"));
  lblRezultat_->adjustSize();
  selNomer_->move(lblRezultat_->width() + 8, 56);

  // Outcomes past the end of the test's list are not there to edit.
  count_ = qBound(0, test.KolRezultatov, static_cast<int>(test.Rezultaty.size()) - 1);
  // One entry more than there are outcomes, because entry 0 stays unused and outcome i keeps index
  // i: 4 outcomes need 5 entries.
  texts_.assign(static_cast<size_t>(count_) + 1, QString());
  thresholds_.assign(static_cast<size_t>(count_) + 1, 0);
  if (test.TypTesta == TestType::PsychologicalPoints) {
    lblSummaBallov_->move(selNomer_->x() + 100, 60);
    lblSummaBallov_->setText(t.TxtSummaBallov + QStringLiteral(" <="));
    lblSummaBallov_->adjustSize();
    lblSummaBallov_->show();
    txtSummaBallov_->move(lblSummaBallov_->x() + lblSummaBallov_->width() + 4, 54);
    txtSummaBallov_->show();
  }
  {
    // The first item added becomes current; the block keeps SelNomer_Click from showing copies
    // that are not filled yet.
    const QSignalBlocker block(selNomer_);
    selNomer_->clear();
    for (int i = 1; i <= count_; ++i) {
      QString item = QString::number(i);
      // Outcome 2 takes the second letter. Past the last letter the piece is empty and the entry
      // shows its number alone.
      const QString letter = t.BukvyOtvetov.mid(i - 1, 1).toUpper();
      if (test.TypTesta == TestType::PsychologicalLetters && !letter.isEmpty()) item += QStringLiteral(" (") + letter + u')';
      selNomer_->addItem(item);
      texts_[static_cast<size_t>(i)] = BR_UdalitM::RemoveBr(test.Rezultaty[static_cast<size_t>(i)].Text);
      thresholds_[static_cast<size_t>(i)] = test.Rezultaty[static_cast<size_t>(i)].Bally;
    }
    selNomer_->setCurrentIndex(-1);
  }

  Yield();
  // FormMode holds the number of the outcome to open at. With four outcomes 7 opens the fourth and
  // 0 the first; the inner qMax keeps the upper bound from falling below the lower one when there
  // are none.
  const int first = qBound(1, s.FormMode, qMax(1, count_));
  if (count_ >= 1) selNomer_->setCurrentIndex(first - 1);
  // Done whether or not the list sent its signal: with no outcomes current_ becomes 0 and both
  // boxes are emptied.
  loading_ = true;
  current_ = count_ >= 1 ? first : 0;
  ShowCopies();
  loading_ = false;

  usrMenu_->NewKolMenu(2, 0);
  usrMenu_->SetCaption(0, t.frmForma.usrMenu[2]);
  usrMenu_->SetItemEnabled(0, true);
  // A window closed during its preview left the edit items off.
  for (int i = 0; i <= 7; ++i) s.MenuBar[kMenu].Enabled[static_cast<size_t>(i)] = true;

  for (int i = 0; i <= kPreviewTool; ++i) SetToolEnabled(i, true);
  for (int i = 0; i < 3; ++i) picToolK_[i]->setToolTip(t.frmForma.picToolK[4 + static_cast<size_t>(i)]);
  picToolK_[kPreviewTool]->setToolTip(s.MenuBar[kMenu].Caption[9]);
  FocusEdit();
}

// Callers set loading_ around this call, because filling the boxes fires the same signals as
// typing.
void frmEditRez::ShowCopies() {
  if (current_ < 1 || current_ > count_) {
    txtText_->clear();
    txtSummaBallov_->clear();
    return;
  }
  // The box shows a line break as one; CR LF would give it two.
  txtText_->setPlainText(QString(texts_[static_cast<size_t>(current_)]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  txtSummaBallov_->setText(QString::number(thresholds_[static_cast<size_t>(current_)]));
}

void frmEditRez::SelNomer_Click(int index) {
  const int chosen = index + 1;
  // An index of -1 gives 0 and is dropped here. Choosing the outcome already shown is dropped too,
  // so its caret does not jump.
  if (chosen < 1 || chosen > count_ || chosen == current_) return;
  current_ = chosen;
  loading_ = true;
  ShowCopies();
  loading_ = false;
  // Mode 0 rebuilds the page for the new outcome without leaving the preview.
  if (preview_) Prosmotr(0);
}

void frmEditRez::Prosmotr(int mode) {
  if (mode != 0) {
    // The state before the switch: true means the preview is being left, so the same value says
    // whether the edit items, the text box and the three edit tools come back.
    const bool v = preview_;
    auto &record = Shell().MenuBar[kMenu];
    for (int i = 0; i <= 7; ++i) record.Enabled[static_cast<size_t>(i)] = v;
    txtText_->setVisible(v);
    txtSummaBallov_->setVisible(v && TheTest().TypTesta == TestType::PsychologicalPoints);
    usrMyWeb1_->setVisible(!v);
    for (int i = 0; i < 3; ++i) SetToolEnabled(i, v);
    preview_ = !v;
    if (v) {
      usrMyWeb1_->LoadPusto();
      Yield();
      txtText_->setFocus();
      return;
    }
  }
  const OpenTest &test = TheTest();
  EngineState &e = Engine();
  const int size = PageSkeleton::QuestionFontPx(e.FontSize, 23);
  // The base address makes relative picture names in the outcome resolve to the test's folder.
  QString page = PageSkeleton::Prologue() + QStringLiteral("<base href='") + PageSkeleton::FolderUrl(test.TestFolder) +
                 QStringLiteral("'><style type='text/css'> .text{color:#004080; font-size:") + QString::number(size) +
                 QStringLiteral(
                     "px; font-family:Times New Roman; border:solid 3px white;} html, body {margin:0px; padding:0px;}"
                     "</style></head><body bgcolor='white'>"
                     "<table border='0' cellspacing='0' cellpadding='0' width='98%'><td class='text'>");
  // A preview has no sum of points to show.
  if (test.TypTesta == TestType::PsychologicalPoints) page += Txt().TxtSummaBallov + QStringLiteral(" ?<br>");
  // The edited copy is used, so the preview shows changes not yet accepted. It travels in the
  // engine's shared TextZamena: the calls below receive no text of their own, and the page takes
  // what the field holds after them, so this order has to stay.
  e.TextZamena = current_ >= 1 ? BR_DobavitM::AddBr(texts_[static_cast<size_t>(current_)]) : QString();
  if (test.KodirovkaTexta > 0) ZamenaBukvM::ZamenaBukv();
  PoiskPlayeraM::PoiskPlayera(QStringLiteral("-1"));
  page +=
      e.TextZamena + QStringLiteral("</td></table></center><table style='margin-top:50px; border:0px;'></table></body></html>");
  usrMyWeb1_->LoadHtml(page);
  usrMyWeb1_->setFocus();
}

void frmEditRez::kOK_Click() {
  OpenTest &test = TheTest();
  bool changed = false;
  for (int i = 1; i <= count_; ++i) {
    Rezultat &r = test.Rezultaty[static_cast<size_t>(i)];
    // Load passed the texts through RemoveBr, so they go through AddBr before they are compared
    // and stored.
    const QString text = BR_DobavitM::AddBr(texts_[static_cast<size_t>(i)]);
    const int bally = thresholds_[static_cast<size_t>(i)];
    // Compared before the old values are overwritten, and once true it stays true for the later
    // outcomes.
    changed = changed || r.Text != text || r.Bally != bally;
    r.Text = text;
    r.Bally = bally;
  }
  // The mark is only raised here: accepting without a change leaves an earlier mark as it was.
  if (changed) Model().TestModified = true;
  RequestClose();
}

void frmEditRez::InsertSnippet(const QString &text, int back) {
  // The text box is hidden during the preview, and an insertion would change it unseen.
  if (preview_) return;
  txtText_->insertPlainText(text);
  QTextCursor c = txtText_->textCursor();
  // Steps back into the inserted markup: "<b></b>" with 4 leaves the caret between the two tags.
  c.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, back);
  txtText_->setTextCursor(c);
  txtText_->setFocus();
}

void frmEditRez::ToolPressed(int tool) {
  QClipboard *clipboard = QGuiApplication::clipboard();
  QTextCursor c = txtText_->textCursor();
  switch (tool) {
    case 0:
    case 1:
      if (preview_) break;
      clipboard->clear();
      clipboard->setText(c.selection().toPlainText());
      if (tool == 0) {
        c.removeSelectedText();
        // The cursor is a copy, so the box learns its new position only when it is set back.
        txtText_->setTextCursor(c);
      }
      break;
    case 2:
      if (preview_) break;
      // A clipboard without text, such as one holding a picture, inserts nothing.
      if (const QMimeData *data = clipboard->mimeData(); data && data->hasText()) txtText_->insertPlainText(clipboard->text());
      break;
    case kPreviewTool: Prosmotr(-1); break;
    default: break;
  }
}

void frmEditRez::PaintTool(int i, int look) {
  picToolK_[i]->Draw().Copy(SkinArt::ToolbarStrip(), QRect(ToolCell(i, look), 0, 26, 22), QPoint(0, 0));
}

// Picture and state change together; eventFilter passes over a disabled tool, so a greyed one does
// not react.
void frmEditRez::SetToolEnabled(int i, bool on) {
  PaintTool(i, on ? 0 : 2);
  picToolK_[i]->setEnabled(on);
}

void frmEditRez::FocusEdit() {
  if (!preview_) txtText_->setFocus();
  else usrMyWeb1_->setFocus();
}

// Reached through eventFilter for the three edit controls and through keyPressEvent for the window
// itself. True means the key was used and goes no further.
bool frmEditRez::WindowKey(QKeyEvent *e) {
  if (e->key() == Qt::Key_F8 && !(e->modifiers() & Qt::ControlModifier)) {
    Prosmotr(-1);
    return true;
  }
  return MarkupKeys::WindowKey(*e, *this, *usrMenu_, kMenu, 0, !preview_);
}

bool frmEditRez::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (watched == txtText_ && (k->modifiers() & Qt::ControlModifier)) {
      const int key = k->key();
      if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The key itself is taken here, so no character follows the markup.
        txtText_->insertPlainText(key == Qt::Key_Space ? QStringLiteral("&nbsp;") : QStringLiteral("<br>"));
        return true;
      }
    }
    if (WindowKey(k)) return true;
  }
  // The cast gives null for the edit controls, and null is not in the list, so they come out as
  // -1.
  const qsizetype tool = picToolK_.indexOf(qobject_cast<SurfaceWidget *>(watched));
  if (tool >= 0 && picToolK_[tool]->isEnabled()) {
    const int i = static_cast<int>(tool);
    if (type == QEvent::MouseButtonPress) {
      PaintTool(i, 1);
      toolPressed_ = true;
      return true;
    }
    if (type == QEvent::MouseButtonRelease) {
      PaintTool(i, 0);
      const QPointF p = static_cast<QMouseEvent *>(event)->position();
      // A tool works only if the press began on a tool and the release falls inside it; dragging
      // off before letting go cancels the command.
      const bool inside = p.x() >= 0 && p.x() <= 25 && p.y() >= 0 && p.y() <= 25;
      const bool pressed = toolPressed_;
      toolPressed_ = false;
      if (pressed && inside) ToolPressed(i);
      // After the command, because the preview tool changes which of the two views should have the
      // focus.
      FocusEdit();
      return true;
    }
  }
  return SkinnedWindow::eventFilter(watched, event);
}

void frmEditRez::keyPressEvent(QKeyEvent *e) {
  if (WindowKey(e)) return;
  SkinnedWindow::keyPressEvent(e);
}

bool frmEditRez::QueryUnload() {
  // The yield below lets other events in, and a further close request then passes without
  // repeating the work.
  if (closing_) return true;
  closing_ = true;
  Shell().ActiveFormName.clear();
  hide();
  Yield();
  QWidget *owner = parentWidget();
  // Released now and not with the window, so that inserted text goes to the editor window again at
  // once. The null keeps the destructor from deleting it twice.
  delete boxes_;
  boxes_ = nullptr;
  if (owner) {
    owner->activateWindow();
    owner->setFocus();
  }
  // Deferred, because the close in progress still returns into this window's own methods.
  deleteLater();
  return true;
}

void frmEditRez::resizeEvent(QResizeEvent *e) {
  SkinnedWindow::resizeEvent(e);
  // A resize can arrive before the constructor has made the boxes or while the window is closing.
  // Otherwise only the widths follow the window, with 8 pixels free on each side.
  if (closing_ || isMinimized() || !txtText_) return;
  txtText_->resize(width() - 16, txtText_->height());
  usrMyWeb1_->resize(width() - 16, usrMyWeb1_->height());
}
