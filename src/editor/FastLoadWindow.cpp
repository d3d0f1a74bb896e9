// What the two fast-load windows share: the menu bar with the fast-load menu, the start
// question list, the text box with its markup keys and edit context menu, Accept and Close,
// and every way of closing, which gives the main window back.
#include "editor/FastLoadWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStringListModel>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "app/CommandPorts.h"
#include "app/LanguageTexts.h"
#include "app/MenuCommands.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/MarkupKeys.h"
#include "controls/NumberList.h"
#include "controls/frmMenu.h"
#include "controls/usrKnopka.h"
#include "controls/usrMenu.h"
#include "model/TagsM.h"
#include "platform/Canvas.h"
#include "platform/EventQueue.h"
#include "platform/NumberText.h"

namespace {

constexpr int kMenu = 6;
// The outcome editor's markup items stand in this menu from item 6 on.
constexpr int kFirstMarkupItem = 6;
constexpr int kContextMenu = 7;
// The start-number list is this wide at least, wider for longer numbers.
constexpr int kNumberListWidth = 65;

// The open fast-load window, or null. QueryUnload clears it before the object is deleted, so
// Current() does not return a window that is closing down.
QPointer<FastLoadWindow> g_window;

QWidget *MainWindow() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("frmForma")) return w;
  return nullptr;
}

using EventQueue::Yield;

// Text from outside with its line ends as the box keeps them.
QString BoxLines(QString text) {
  // The pair must go first: replacing lone CRs first would turn one CR LF into two line ends.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

}  // namespace

// While the window lives, text meant for its box and the import's questions reach it;
// everything else goes on to the editor window it stands in front of.
class FastLoadWindow::Boxes : public EditorWindowInFront {
 public:
  explicit Boxes(FastLoadWindow &form) : form_(form) {}

  FastLoadFields FastLoadWindowFields() const override { return form_.Fields(); }
  // Closing deletes this object: nothing may follow the call.
  void CloseFastLoadWindow() override { form_.RequestClose(); }
  // Only this window's menus can be open while it is shown.
  int PopupMenu() const override { return kMenu; }
  void InsertAtCaret(const QString &box, const QString &text) override {
    if (box == form_.BoxName()) form_.Insert(text);
    else Next().InsertAtCaret(box, text);
  }
  void InsertSnippet(const QString &box, const QString &text, int back) override {
    if (box == form_.BoxName()) form_.Insert(text, back);
    else Next().InsertSnippet(box, text, back);
  }
  void InsertSelected(const QString &box, const QString &text) override {
    if (box == form_.BoxName()) form_.Insert(text, 0, true);
    else Next().InsertSelected(box, text);
  }
  QString SelectedText(const QString &box) const override {
    return box == form_.BoxName() ? form_.SelectedText() : Next().SelectedText(box);
  }

 private:
  FastLoadWindow &form_;
};

FastLoadWindow *FastLoadWindow::Current() { return g_window; }

void FastLoadWindow::Open(FastLoadWindow *w) {
  // Set before show(), so that code run by the show and activation events already finds the window
  // through Current().
  g_window = w;
  // Modal to its owner only: the main window takes no input while this one is open.
  w->setWindowModality(Qt::WindowModal);
  w->show();
  w->raise();
  w->activateWindow();
  w->txtText_->setFocus();
}

// Builds the controls without their texts; LoadCommon supplies the captions, the menu and the
// start numbers. The two positions let each kind of window place its text box and buttons.
FastLoadWindow::FastLoadWindow(QWidget *owner, const QString &formName, int ownerKind, int height, int boxTop, int buttonsTop)
    : SkinnedWindow(owner ? owner : MainWindow(), Qt::Dialog), ownerKind_(ownerKind) {
  setObjectName(formName);
  // QueryUnload deletes the window itself through deleteLater(), so Qt must not delete it on close
  // as well.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFixedSize(687, height);
  SetBackground(0xC8D0D4);
  // Centring uses rect(), so it has to follow setFixedSize.
  if (QScreen *screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  CloseBox()->setFocusPolicy(Qt::NoFocus);

  usrMenu_ = new usrMenu(this);
  usrMenu_->move(3, 34);
  usrMenu_->setFocusPolicy(Qt::NoFocus);

  const QFont labels = SkinFont::Sans(13, true);
  label2_ = new QLabel(this);
  label2_->setFont(labels);
  label2_->move(8, 56);
  selNomer_ = new QComboBox(this);
  selNomer_->setObjectName(QStringLiteral("SelNomer"));
  selNomer_->setFont(labels);
  selNomer_->setGeometry(240, 52, kNumberListWidth, 24);
  label1_ = new QLabel(this);
  label1_->setFont(labels);
  label1_->move(8, boxTop - 16);

  txtText_ = new PlainTextBox(this);
  txtText_->setObjectName(QStringLiteral("txtText"));
  txtText_->setFont(SkinFont::Serif(19, true));
  txtText_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A right click opens the program's own edit menu.
  txtText_->setContextMenuPolicy(Qt::NoContextMenu);
  txtText_->setGeometry(8, boxTop, 669, 332);
  // Key presses arrive at the box itself but mouse events at its viewport, so both need the
  // filter.
  txtText_->installEventFilter(this);
  txtText_->viewport()->installEventFilter(this);
  selNomer_->installEventFilter(this);

  kOK_ = new usrKnopka(this);
  kOK_->setObjectName(QStringLiteral("kOK"));
  kOK_->setGeometry(240, buttonsTop, 97, 34);
  kNO_ = new usrKnopka(this);
  kNO_->setObjectName(QStringLiteral("kNO"));
  kNO_->setGeometry(344, buttonsTop, 97, 34);
  connect(kOK_, &usrKnopka::Click, this, [this] { kOK_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { RequestClose(); });
  boxes_ = new Boxes(*this);
}

FastLoadWindow::~FastLoadWindow() {
  // Already null after QueryUnload, which makes this a no-op; it matters when the window is
  // destroyed without having been closed that way.
  delete boxes_;
  if (g_window == this) g_window = nullptr;
}

void FastLoadWindow::LoadCommon(int titleItem, int start) {
  ShellState &s = Shell();
  const LanguageTexts &t = Txt();
  s.ActiveFormName = objectName();
  // Without this reset, a QueryUnload after an earlier close would return at once and skip the
  // clean-up.
  closing_ = false;
  title_ = s.MenuBar[1].Caption[static_cast<size_t>(titleItem)];
  FormCaptionM::FormCaption(*this, title_);
  // The bar gets items 0 and 1, but only item 0 receives a caption; item 1 keeps no width and
  // cannot be hit by the mouse.
  usrMenu_->NewKolMenu(ownerKind_, 1);
  usrMenu_->SetCaption(0, t.frmForma.usrMenu[2]);
  usrMenu_->SetItemEnabled(0, true);

  label2_->setText(t.TxtNachatS);
  // The label must have its final width before the list is placed 16 pixels past it.
  label2_->adjustSize();
  selNomer_->move(label2_->width() + 16, 52);
  // A test without questions still offers number 1, which also keeps the clamp below valid.
  const int count = std::max(1, TheTest().KolVoprosov);
  QStringList numbers;
  numbers.reserve(count);
  for (int n = 1; n <= count; ++n) numbers << QString::number(n);
  // A plain list model: a test of thousands of questions fills it at once.
  selNomer_->setModel(new QStringListModel(numbers, selNomer_));
  NumberList::Fit(*selNomer_, kNumberListWidth);
  // The list index is one less than the number: start 12 in a test of 10 questions is clamped to
  // 10 and selects index 9.
  selNomer_->setCurrentIndex(std::clamp(start, 1, count) - 1);

  kOK_->SetCaption(t.TxtPrinyat);
  kNO_->SetCaption(t.frmForma.picClose);
  CloseBox()->setToolTip(t.frmForma.picClose);
}

QString FastLoadWindow::Text() const {
  // The raw text keeps non-breaking spaces, which the plain text would turn into blanks.
  QString text = txtText_->document()->toRawText();
  // Paragraph and line separators both become LF first, so that the last replacement gives exactly
  // one CR LF for either. This reverses what BoxLines does on the way in.
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return text;
}

// Replaces the selection, if there is one. Afterwards the caret stands at the end of the new text,
// or `back` characters before it, or the new text is selected; `select` wins over `back`. When
// MayInsert refuses, the box stays untouched.
void FastLoadWindow::Insert(const QString &text, int back, bool select) {
  const QString lines = BoxLines(text);
  if (!txtText_->MayInsert(lines)) return;
  txtText_->insertPlainText(lines);
  QTextCursor c = txtText_->textCursor();
  // Counts the converted text: "a", CR LF, "b" is four characters outside but three in the box, so
  // the original length would select too far.
  if (select) c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, static_cast<int>(lines.size()));
  else if (back > 0) c.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, back);
  txtText_->setTextCursor(c);
  txtText_->setFocus();
}

QString FastLoadWindow::SelectedText() const {
  // Qt separates the paragraphs of a selection with U+2029, which other programs would not take
  // for a line end.
  return txtText_->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

bool FastLoadWindow::HasSelection() const { return txtText_->textCursor().hasSelection(); }

int FastLoadWindow::StartNumber() const { return NumberText::LeadingInt(selNomer_->currentText()); }

void FastLoadWindow::MenuPress(int item) {
  if (!HasMenuItem(item)) return;
  QClipboard *clipboard = QGuiApplication::clipboard();
  QTextCursor c = txtText_->textCursor();
  switch (item) {
    case 0:
    case 1:
      clipboard->clear();
      // The text is copied out before the removal below, which cut needs.
      clipboard->setText(SelectedText());
      if (item == 0) {
        c.removeSelectedText();
        // textCursor() returned a copy; setting it back puts the visible caret where the text was
        // removed.
        txtText_->setTextCursor(c);
      }
      txtText_->setFocus();
      break;
    case 2:
      // The clipboard may hold no data or something other than text; then nothing is pasted and
      // the selection survives.
      if (const QMimeData *data = clipboard->mimeData(); data && data->hasText()) Insert(clipboard->text());
      break;
    case 3:
      c.removeSelectedText();
      txtText_->setTextCursor(c);
      break;
    case 4:
      txtText_->selectAll();
      txtText_->setFocus();
      break;
    case 6: Insert(TagsM::Tags(4), 5); break;
    case 7:
      // Set before the dialog opens, so that it finds its mode when it starts.
      Shell().FormMode = InputDialogMode::TextToEncode;
      Port<ModalWindows>::Get().InputDialog();
      break;
    case 8: Insert(TagsM::Tags(0), 6); break;
    case 9: Insert(TagsM::Tags(1), 6); break;
    case 10:
    case 11:
    // Items 10, 11 and 12 become the arguments 1, 2 and 3.
    case 12: Port<EditorCommands>::Get().OpenImgVideoAudio(item - 9); break;
    case 13: Port<EditorCommands>::Get().InsertFileName(2); break;
    case 15: RequestClose(); break;
    default: break;
  }
}

bool FastLoadWindow::WindowKey(QKeyEvent *e) {
  return MarkupKeys::WindowKey(*e, *this, *usrMenu_, kMenu, kFirstMarkupItem, true);
}

void FastLoadWindow::OpenContextMenu(const QPoint &global) {
  ShellState &s = Shell();
  frmMenu *menu = frmMenu::Instance(true);
  s.PopupMenu = kContextMenu;
  const MenuRecord &record = s.MenuBar[kContextMenu];
  // HotKeyLeft is used as pixels, while Height is in twips: 1500 at 15 twips per pixel gives 100.
  // The lower bounds keep the size positive and the divisor above zero.
  menu->setGeometry(global.x(), global.y(), std::max(1, record.HotKeyLeft + 50),
                    std::max(1, record.Height / std::max(1, s.TwipsY)));
  menu->show();
  menu->Start();
}

bool FastLoadWindow::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress && (watched == txtText_ || watched == selNomer_)) {
    auto *k = static_cast<QKeyEvent *>(event);
    // Only these three modifiers are compared, so the keypad's Enter, which carries a keypad
    // modifier of its own, still matches.
    const bool ctrlAlone = (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if (watched == txtText_ && ctrlAlone) {
      const int key = k->key();
      if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The key itself is taken here, so no character follows the markup.
        Insert(key == Qt::Key_Space ? QStringLiteral("&nbsp;") : QStringLiteral("<br>"));
        return true;
      }
    }
    // Keys pressed in the box or the number list are offered to the menu first; only those it does
    // not take go on to the control.
    if (WindowKey(k)) return true;
  }
  if (watched == txtText_->viewport() && type == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    OpenContextMenu(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    return true;
  }
  return SkinnedWindow::eventFilter(watched, event);
}

void FastLoadWindow::keyPressEvent(QKeyEvent *e) {
  if (WindowKey(e)) return;
  SkinnedWindow::keyPressEvent(e);
}

bool FastLoadWindow::QueryUnload() {
  // Yield() below handles pending events, which may ask to close again; the second call ends here,
  // so the clean-up runs once.
  if (closing_) return true;
  closing_ = true;
  hide();
  Yield();
  Shell().ActiveFormName.clear();
  QWidget *owner = parentWidget();
  if (g_window == this) g_window = nullptr;
  // Removed before the owner comes to the front, so that editor calls made during its activation
  // no longer reach this closing window.
  delete boxes_;
  boxes_ = nullptr;
  if (owner) {
    // Enabled first, because a disabled window cannot take the activation that follows.
    owner->setEnabled(true);
    owner->raise();
    owner->activateWindow();
  }
  // Deferred, because the close may have been started by a button, menu or key handler of this
  // window that is still running.
  deleteLater();
  return true;
}
