// The main window as the test editor: the question box, the answer rows with their
// markers and points, the help row, the kind, points, ticket and question selectors.
#include "editor/frmFormaEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QWindow>

#include "app/CommandPorts.h"
#include "app/EditorState.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"
#include "controls/NumberList.h"
#include "controls/SkinArt.h"
#include "controls/SurfaceWidget.h"
#include "controls/usrMenu.h"
#include "controls/usrWeb.h"
#include "editor/ChangeVoprosM.h"
#include "editor/EditorRowKeys.h"
#include "editor/SelEditVoprosM.h"
#include "editor/frmBally.h"
#include "engine/DaleeM.h"
#include "engine/NazadDalee.h"
#include "engine/PerestanovkaOtvetovM.h"
#include "engine/PictureBox.h"
#include "engine/PictureTextM.h"
#include "engine/frmTest.h"
#include "model/BR_DobavitM.h"
#include "model/BR_UdalitM.h"
#include "platform/AppTimer.h"
#include "platform/EventQueue.h"
#include "platform/WebView.h"
#include "results/Show1WoprosSOtvM.h"

namespace {
constexpr quint32 kRowColour = 0xC0C0FF;
constexpr quint32 kEditedColour = 0xC0FFC0;
constexpr int kRowHeight = 21;
// The height of the line of WrOt and the kind list.
constexpr int kKindLine = 26;
// The main window's frame, inside its edge.
constexpr int kFrame = 2;
// The most characters of a question the box holds and stays quick to type in.
constexpr qsizetype kQuestionBoxMax = 262144;

using EventQueue::Yield;

QFont RowFont() { return SkinFont::Sans(13, false); }

// The two marker cells of picVerOtvety: a red ball (not correct) and a green one.
const QImage &Markers() {
  static const QImage markers = [] {
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(QColor(0xFF, 0xC0, 0xC0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor faces[2] = {QColor(0xD0, 0x20, 0x20), QColor(0x20, 0xA0, 0x30)};
    for (int i = 0; i < 2; ++i) {
      QRadialGradient g(20 * i + 8, 7, 9);
      g.setColorAt(0, Qt::white);
      g.setColorAt(1, faces[i]);
      p.setBrush(g);
      p.setPen(faces[i].darker(140));
      p.drawEllipse(QRectF(20 * i + 2.5, 2.5, 15, 15));
    }
    return img;
  }();
  return markers;
}

// The Back and Next faces of picNazadDalee2: a white arrow on a red button face.
const QImage &NavFaces() {
  static const QImage faces = [] {
    QImage img(41, 56, QImage::Format_RGB32);
    img.fill(QColor(0xC0, 0x30, 0x30));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPointF back[3] = {{12, 14}, {28, 6}, {28, 22}};
    const QPointF next[3] = {{29, 42}, {13, 34}, {13, 50}};
    p.drawPolygon(back, 3);
    p.drawPolygon(next, 3);
    return img;
  }();
  return faces;
}

QString LabelOf(int n) {
  if (TheTest().TypTesta == TestType::PsychologicalLetters) return QString(QChar(64 + n)) + QStringLiteral(") ");
  return QString::number(n) + QStringLiteral(") ");
}

// The caption and the number, a non-negative one after a blank: "Баллы 5", "Баллы-3".
QString PointsText(int value) {
  return Txt().frmForma.lblBally + (value >= 0 ? QStringLiteral(" ") : QString()) + QString::number(value);
}

// The beginning of `text` that a row `width` pixels wide can show: no character is
// narrower than a pixel, and laying out the rest of a long text would hold the window up.
QString RowPart(const QString &text, int width) { return text.left(qMax(0, width)); }

clsTest &Shown() { return TheTest().Vopros(TheTest().NomerVoprosa); }

frmFormaEditor *g_editor = nullptr;

const QString kMainBox = QStringLiteral("frmForma.Txt");
}  // namespace

frmFormaEditor *frmFormaEditor::Current() { return g_editor; }

frmFormaEditor::frmFormaEditor(QWidget *mainWindow, const MainWindowParts &parts) : QWidget(mainWindow), parts_(parts) {
  setObjectName(QStringLiteral("frmFormaEditor"));
  const MainWindowTexts &t = Txt().frmForma;
  auto label = [this](const QString &name, const QString &text) {
    auto *l = new QLabel(text, this);
    l->setObjectName(name);
    l->adjustSize();
    return l;
  };
  auto list = [this](const QString &name) {
    auto *c = new QComboBox(this);
    c->setObjectName(name);
    return c;
  };
  lblNmBilet_ = label(QStringLiteral("lblNmBilet"), t.lblNmBilet);
  // Where the question label stands without tickets, on its line.
  lblNmBilet_->move(8, 6);
  selNmBilet_ = list(QStringLiteral("SelNmBilet"));
  lblNmWpr_ = label(QStringLiteral("lblNmWpr"), t.lblNmWpr);
  selNmWpr_ = list(QStringLiteral("SelNmWpr"));
  for (QComboBox *numbers : {selNmBilet_, selNmWpr_}) {
    NumberList::Fit(*numbers);
    numbers->resize(numbers->width(), numbers->sizeHint().height());
  }
  lblBally_ = label(QStringLiteral("lblBally"), t.lblBally);
  selBally_ = list(QStringLiteral("selBally"));
  selBally_->setEditable(true);
  for (int i = 1; i <= 10; ++i) selBally_->addItem(QString::number(i));
  // Typed or pasted, the points are digits only, at most nine of them.
  selBally_->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), selBally_));
  selBally_->installEventFilter(this);
  selTypVoprosa_ = list(QStringLiteral("selTypVoprosa"));
  for (int i = 0; i < 2; ++i) {
    picNazadDalee_[i] = new SurfaceWidget(this);
    picNazadDalee_[i]->setObjectName(QStringLiteral("picNazadDalee%1").arg(i));
    picNazadDalee_[i]->resize(41, 28);
    picNazadDalee_[i]->installEventFilter(this);
  }
  txt0_ = new PlainTextBox(this);
  txt0_->SetMaxTotal(kQuestionBoxMax);
  txt0_->setObjectName(QStringLiteral("Txt0"));
  txt0_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txt0_->installEventFilter(this);
  wrOt_ = label(QStringLiteral("WrOt"), t.WrOt);
  picOtvety_ = new SurfaceWidget(this);
  picOtvety_->setObjectName(QStringLiteral("picOtvety"));
  picOtvety_->SetBackground(kRowColour);
  picOtvety_->resize(409, 213);
  picOtvety_->installEventFilter(this);
  picBally_ = new SurfaceWidget(picOtvety_);
  picBally_->setObjectName(QStringLiteral("picBally"));
  picBally_->SetBackground(Bgr::kWhite);
  picBally_->setGeometry(309, 0, 100, 213);
  lblHelp_ = label(QStringLiteral("lblHelp"), t.lblHelp);
  picHelp_ = new SurfaceWidget(this);
  picHelp_->setObjectName(QStringLiteral("picHelp"));
  picHelp_->SetBackground(kRowColour);
  picHelp_->resize(417, 20);
  picHelp_->installEventFilter(this);
  inf_ = label(QStringLiteral("INF"), Txt().TxtVvodOtveta);
  txt1_ = new LineTextBox(this);
  txt1_->setObjectName(QStringLiteral("Txt1"));
  txt1_->installEventFilter(this);
  inf_->hide();
  txt1_->hide();
  chooser_ = new SurfaceWidget(this);
  chooser_->setObjectName(QStringLiteral("usrVyborVoprosa"));
  chooser_->resize(24, 24);
  DrawChooser(false);
  // The question list opens 100 ms after a release on the button, once its face is back.
  tmrKnopka_ = new AppTimer(
      QStringLiteral("frmForma.usrVyborVoprosa"), 100, true,
      [] {
        Shell().FormMode = 0;
        Port<EditorCommands>::Get().QuestionListDialog();
      },
      this);
  chooser_->installEventFilter(this);
  chooser_->hide();
  picBally_->installEventFilter(this);
  // The time limit and the learning badge sit in the main window's row of the results
  // button, outside the editor, so that the start page shows them too.
  timerFace_ = std::make_unique<PictureBox>(89, 28, QColor(212, 208, 200));
  timerFace_->Font = SkinFont::Serif(21, true);
  picTimer_ = new PicturePane(mainWindow);
  picTimer_->setObjectName(QStringLiteral("picTimer"));
  picTimer_->setGeometry(444, 56, 89, 28);
  picTimer_->hide();
  picObuchenie_ = new PicturePane(mainWindow);
  picObuchenie_->setObjectName(QStringLiteral("picObuchenie"));
  picObuchenie_->setGeometry(540, 56, 45, 28);
  picObuchenie_->SetImage(LearningBadgeFace());
  picObuchenie_->hide();
  // Windows closing over the main window, and the window itself taking the focus.
  mainWindow->installEventFilter(this);
  g_editor = this;

  // A window manager may focus the main window before the platform has let the closed
  // window's focus go; the platform then reports no window focused a moment later, and the
  // main window asks again.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
    if (!focusLossAwaited_ || focused == window()->windowHandle()) return;
    focusLossAwaited_ = false;
    if (!focused) FocusBack();
  });
  connect(txt0_, &QPlainTextEdit::textChanged, this, [this] { QuestionTextChanged(); });
  connect(txt1_, &QLineEdit::textChanged, this, [this] { AnswerTextChanged(); });
  connect(selTypVoprosa_, &QComboBox::activated, this, [this] { KindChosen(); });
  connect(selBally_, &QComboBox::currentTextChanged, this, [this] { PointsChanged(); });
  connect(selNmWpr_, &QComboBox::activated, this, [this] { QuestionChosen(); });
  connect(selNmBilet_, &QComboBox::activated, this, [this] { TicketChosen(); });
  for (int i = 0; i < 2; ++i) DrawNavButton(i, false);
  Retext();
  hide();
}

frmFormaEditor::~frmFormaEditor() {
  if (g_editor == this) g_editor = nullptr;
}

void frmFormaEditor::LayOut(const QRect &area) {
  area_ = area;
  // The pane reaches to the main window's frame, as the kind list does.
  const QWidget *main = parentWidget();
  setGeometry(area.x(), area.y(), main ? qMax(area.width(), main->width() - kFrame - area.x()) : area.width(), area.height());
  const int w = area.width();
  const int top = 30;
  picNazadDalee_[0]->move(w - 90, 0);
  picNazadDalee_[1]->move(w - 45, 0);
  const int answersTop = qMax(top + 80, area.height() - picOtvety_->height() - 80);
  // The line of WrOt and the kind list, above the answer rows.
  kindTop_ = answersTop - kKindLine;
  txt0_->setGeometry(0, top, w, kindTop_ - 2 - top);
  PlaceKindLine();
  picOtvety_->move(0, answersTop);
  lblHelp_->move(0, answersTop + picOtvety_->height() + 4);
  picHelp_->move(0, answersTop + picOtvety_->height() + 22);
  inf_->move(430, answersTop);
  txt1_->setGeometry(430, answersTop + 18, qMax(200, w - 430), 24);
  if (previewOn_ && parts_.web) parts_.web->setGeometry(area.x(), area.y() + top, w, txt0_->height());
}

void frmFormaEditor::PlaceKindLine() {
  wrOt_->move(0, kindTop_ + (kKindLine - wrOt_->height()) / 2);
  const QWidget *main = parentWidget();
  if (!main) return;
  // As the language tables place it, in the main window's measures: Left = WrOt.Width + 8,
  // Width = the inner width - Left - 12, then Left = WrOt.Width + 16. WrOt stands at the
  // window's x 8, so WrOt.Width + 16 is 8 pixels past its right end.
  const int left = x() + wrOt_->x() + wrOt_->width() + 8;
  const int width = main->width() - (left - 8) - 12;
  selTypVoprosa_->setGeometry(left - x(), kindTop_ + 1, qMax(0, width), kKindLine - 2);
}

void frmFormaEditor::LeaveEditor() {
  Editor().CurOtvet = EditedRow::None;
  previewOn_ = false;
  hide();
  picTimer_->hide();
  picObuchenie_->hide();
}

void frmFormaEditor::ApplyLayout(const EditorLayout &l) {
  if (parts_.web) {
    parts_.web->ClearWeb();
    parts_.web->hide();
  }
  previewOn_ = false;
  Retext();
  show();
  raise();
  // The dialog that put the test into the editor has gone: the main window takes the keys.
  if (!QApplication::activeWindow() && window()->isVisible()) window()->activateWindow();
  // Shown in the editor always, also after a preview that a new or opened test ended.
  for (QWidget *w : {static_cast<QWidget *>(txt0_), static_cast<QWidget *>(lblHelp_), static_cast<QWidget *>(picHelp_)})
    w->show();
  inf_->hide();
  txt1_->hide();
  picOtvety_->resize(409, l.answersBoxHeight);
  picBally_->setVisible(l.pointsColumnVisible);
  picBally_->resize(100, l.answersBoxHeight);
  selTypVoprosa_->setVisible(l.answerKindSelectorVisible);
  pointsVisible_ = l.pointsSelectorsVisible;
  chooser_->setVisible(l.questionChooserVisible);
  lblBally_->setVisible(pointsVisible_);
  selBally_->setVisible(pointsVisible_);
  if (l.timerVisible) DrawTimerText(l.timerText);
  ShowTimerPicture(l.timerVisible);
  if (parts_.menu) {
    parts_.menu->SetItemEnabled(1, true);
    parts_.menu->SetItemEnabled(2, true);
  }
  LayOut(area_.isEmpty() ? geometry() : area_);
}

void frmFormaEditor::DrawToolBar() {
  for (int k = 0; k < parts_.toolButtons.size(); ++k) {
    SurfaceWidget *b = parts_.toolButtons[k];
    if (k <= 8) b->Draw().Copy(SkinArt::ToolbarStrip(), QRect(52 * k, 0, 26, 22), QPoint(0, 0));
    b->setEnabled(true);
  }
}

int frmFormaEditor::X0() const { return TheTest().TypTesta == TestType::Training ? 23 : 0; }

void frmFormaEditor::LoadQuestionIntoEditor() {
  OpenTest &t = TheTest();
  EditorState &e = Editor();
  clsTest &q = Shown();
  if (t.TipOcenok == GradeType::Points) {
    e.NoTxtChange = 1;
    selBally_->setEditText(QString::number(q.Bally));
    e.NoTxtChange = 0;
  }
  FocusQuestionBox();
  LeaveRowEditing();
  const QString text = QString(BR_UdalitM::RemoveBr(q.Vopros)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // A text the box could not lay out quickly stays in the question untouched: the box
  // shows nothing and takes no edits.
  const bool fits = PlainTextBox::Fits(text, kQuestionBoxMax);
  e.NoTxtChange = 1;
  txt0_->setReadOnly(!fits);
  txt0_->setPlainText(fits ? text : QString());
  txt0_->setPlaceholderText(fits ? QString() : PlainTextBox::TooLongText(text.size(), kQuestionBoxMax));
  e.NoTxtChange = 0;
  if (!fits) MsgBox::Show(txt0_->placeholderText(), 1);
  DrawHelpRow(kRowColour);
  Canvas c = picOtvety_->Draw();
  c.Clear(kRowColour);
  const int x0 = X0();
  if (t.TypTesta == TestType::Training) c.Line(22, 0, 22, 209, 0);
  if (t.TypTesta == TestType::PsychologicalPoints) ClearPointsColumn();
  const int last = t.TypTesta == TestType::PsychologicalLetters ? qBound(0, t.KolRezultatov, 10) - 1 : 9;
  int n = 0;
  for (int i = 0; i <= 9; ++i) {
    EditorRow &row = e.Otvety[static_cast<size_t>(i)];
    row.Text = i <= last ? q.ListOtvety(i) : QString();
    row.Verno = q.ListNomeraOtvetov(i);
    if (i > last) continue;
    const int y = kRowHeight * i;
    if (!row.Text.isEmpty()) c.Print(x0 + 2, y, LabelOf(++n) + RowPart(row.Text, picOtvety_->width()), RowFont(), 0);
    if (t.TypTesta == TestType::PsychologicalPoints) PrintPointsRow(i, PointsText(row.Verno));
    c.Line(0, y + 20, picOtvety_->width(), y + 20, 0);
  }
  if (t.TypTesta == TestType::Training) {
    const int kind = qBound(0, q.PerestanovkaOtvetov, 2);
    selTypVoprosa_->setCurrentIndex(kind);
    SelVerOtvet(kind == KindNumber::Choice);
  }
  SetMainNavButton(1, selNmWpr_->currentIndex() < selNmWpr_->count() - 1);
  SetMainNavButton(0, true);
  if (previewOn_) ProsmotrVoprosa(1);
}

void frmFormaEditor::PrintPointsRow(int i, const QString &text) {
  const int y = kRowHeight * i;
  Canvas b = picBally_->Draw();
  b.Print(2, y, text, RowFont(), 0);
  b.Line(0, y, 100, y, 0);
  pointsRows_[static_cast<size_t>(i)] = text;
}

void frmFormaEditor::ClearPointsColumn() {
  picBally_->Draw().Clear(Bgr::kWhite);
  pointsRows_.fill(QString());
}

void frmFormaEditor::ScoresDialog() {
  // The column shows the caption, a blank and each box's text as typed.
  frmBally::ShowDialog([this](const QStringList &boxes) {
    ClearPointsColumn();
    for (int i = 0; i < 10; ++i) PrintPointsRow(i, Txt().frmForma.lblBally + u' ' + boxes.value(i));
  });
  FocusBack();
}

void frmFormaEditor::SetToolButton(int k, bool enabled) {
  if (k >= parts_.toolButtons.size()) return;
  SurfaceWidget *b = parts_.toolButtons[k];
  b->Draw().Copy(SkinArt::ToolbarStrip(), QRect(enabled ? 52 * k : 624 + 26 * (k - 2), 0, 26, 22), QPoint(0, 0));
  b->setEnabled(enabled);
}

void frmFormaEditor::ProsmotrVoprosa(int refresh) {
  const int saved = Editor().CurOtvet;
  const bool on = refresh != 0 ? true : !previewOn_;
  if (refresh == 0) {
    const bool edit = !on;
    previewOn_ = on;
    // The page takes the keys before any box goes: a hidden box would keep them, and the
    // focus passed on to the points box would end the editing of the row.
    if (on && parts_.web) {
      parts_.web->show();
      parts_.web->raise();
      FocusPage();
    }
    if (ShowSelBiletWprM::ShowsTickets()) {
      selNmBilet_->setVisible(edit);
      lblNmBilet_->setVisible(edit);
    }
    selNmWpr_->setVisible(edit);
    lblNmWpr_->setVisible(edit);
    // Training tests only: for the others the kind list stays hidden as it was.
    if (TheTest().TypTesta == TestType::Training) selTypVoprosa_->setVisible(edit);
    txt0_->setVisible(edit);
    lblHelp_->setVisible(edit);
    picHelp_->setVisible(edit);
    inf_->setVisible(edit && saved >= 0);
    txt1_->setVisible(edit && saved >= 0);
    if (pointsVisible_) {
      lblBally_->setVisible(edit);
      selBally_->setVisible(edit);
    }
    if (parts_.menu) {
      parts_.menu->SetItemEnabled(1, edit);
      parts_.menu->SetItemEnabled(2, edit);
    }
    // Back in the editor, the edited box takes the keys before the page goes, so that they
    // pass to no other control on the way.
    if (edit) FocusEditedBox(saved);
    if (!on && parts_.web) parts_.web->hide();
    LayOut(area_.isEmpty() ? geometry() : area_);
  }
  Yield();
  if (on) {
    OpenTest &t = TheTest();
    PerestanovkaOtvetovM::ShuffleAnswers(t.NomerVoprosa);
    Engine().TekVopros = t.NomerVoprosa;
    Show1WoprosSOtvM::Show1WoprosSOtv();
    for (int k = 4; k <= 7; ++k) SetToolButton(k, false);
    return;
  }
  if (parts_.web) parts_.web->ClearWeb();
  for (int k = 4; k <= 7; ++k) SetToolButton(k, true);
  if (saved < EditedRow::Question) return;
  Yield();
  Editor().CurOtvet = saved;
  if (saved != EditedRow::Question) DrawAnswersInEditor(kEditedColour);
  FocusEditedBox(saved);
}

void frmFormaEditor::FocusEditedBox(int row) {
  if (row == EditedRow::Question) txt0_->setFocus();
  else if (row >= 0) txt1_->setFocus();
  else FocusEditor();
}

void frmFormaEditor::FocusPage() {
  if (parts_.web) parts_.web->Browser()->setFocus();
}

void frmFormaEditor::FocusQuestionBox() {
  if (!txt0_->isHidden()) {
    txt0_->setFocus();
    return;
  }
  // During the preview the box is hidden: the page takes the keys, and the row editing
  // ends as the box's focus would end it.
  FocusPage();
  LeaveRowEditing();
}

void frmFormaEditor::Retext() {
  const MainWindowTexts &t = Txt().frmForma;
  const std::pair<QLabel *, QString> labels[] = {
      {lblNmBilet_, t.lblNmBilet}, {lblNmWpr_, t.lblNmWpr}, {lblBally_, t.lblBally}, {wrOt_, t.WrOt}, {lblHelp_, t.lblHelp}};
  for (const auto &[label, text] : labels) {
    label->setText(text);
    label->adjustSize();
  }
  const int kind = selTypVoprosa_->currentIndex();
  selTypVoprosa_->clear();
  for (const QString &k : t.selTypVoprosa) selTypVoprosa_->addItem(k);
  selTypVoprosa_->setCurrentIndex(kind);
  PlaceKindLine();
  for (int i = 0; i < 2; ++i) picNazadDalee_[i]->setToolTip(t.picNazadDalee[static_cast<size_t>(i)]);
  picTimer_->setToolTip(t.picTimer);
  picObuchenie_->setToolTip(t.picObuchenie);
  chooser_->setToolTip(t.usrVyborVoprosa);
}

void frmFormaEditor::LayoutEditorLabels() {
  ShowSelBiletWprM::PlaceSelectors();
  const int r = Editor().CurOtvet;
  if (r >= 0 && r <= EditedRow::LastAnswer) inf_->setText(Txt().TxtVvodOtveta);
  else if (r == EditedRow::Help) inf_->setText(Txt().TxtVvodHelp);
  inf_->adjustSize();
  if (parts_.web && previewOn_) ProsmotrVoprosa(1);
}

void frmFormaEditor::DrawHelpRow(quint32 colour) {
  picHelp_->SetBackground(colour);
  Canvas h = picHelp_->Draw();
  h.Clear(colour);
  h.Print(0, 0, RowPart(Shown().Help, picHelp_->width()), RowFont(), 0);
}

void frmFormaEditor::DrawAnswersInEditor(quint32 colour) {
  const int r = Editor().CurOtvet;
  if (r == EditedRow::Help) {
    DrawHelpRow(colour);
    return;
  }
  if (r < 0 || r > EditedRow::LastAnswer) return;
  const auto &rows = Editor().Otvety;
  int n = 0;
  for (int i = 0; i <= r; ++i)
    if (!rows[static_cast<size_t>(i)].Text.isEmpty()) ++n;
  const int y = kRowHeight * r;
  const int x0 = X0();
  Canvas c = picOtvety_->Draw();
  c.FillBox(x0, y, picOtvety_->width(), y + 19, colour);
  if (!rows[static_cast<size_t>(r)].Text.isEmpty())
    c.Print(x0 + 2, y, LabelOf(n) + RowPart(rows[static_cast<size_t>(r)].Text, picOtvety_->width()), RowFont(), 0);
}

void frmFormaEditor::SelVerOtvet(bool show) {
  Canvas c = picOtvety_->Draw();
  for (int i = 0; i < 10; ++i) {
    const int y = kRowHeight * i;
    if (!show) c.FillBox(0, y, 21, y + 19, kRowColour);
    else c.Copy(Markers(), QRect(Editor().Otvety[static_cast<size_t>(i)].Verno > 0 ? 20 : 0, 0, 20, 20), QPoint(0, y));
  }
}

void frmFormaEditor::DrawChooser(bool pressed) {
  Canvas c = chooser_->Draw();
  c.Clear(Bgr::kFace);
  // Pressed, the lines sit 1 pixel lower right inside a sunken frame.
  const int d = pressed ? 1 : 0;
  c.Box(0, 0, 23, 23, 0x808080);
  if (pressed) {
    c.Line(1, 1, 22, 1, Bgr::kBlack);
    c.Line(1, 1, 1, 22, Bgr::kBlack);
  }
  for (int i = 0; i < 3; ++i) c.Line(6 + d, 7 + 5 * i + d, 18 + d, 7 + 5 * i + d, 0);
}

void frmFormaEditor::DrawNavButton(int i, bool pressed) {
  Canvas c = picNazadDalee_[i]->Draw();
  if (!pressed) {
    c.Copy(NavFaces(), QRect(0, 28 * i, 41, 28), QPoint(0, 0));
    return;
  }
  c.Clear(0xDADADA);
  c.Copy(NavFaces(), QRect(0, 28 * i, 39, 26), QPoint(2, 2));
  c.Line(0, 0, 40, 0, 0x808080);
  c.Line(0, 0, 0, 27, 0x808080);
  c.Line(40, 0, 40, 27, Bgr::kWhite);
  c.Line(0, 27, 40, 27, Bgr::kWhite);
}

void frmFormaEditor::LeaveRowEditing() {
  EditorState &e = Editor();
  if (e.CurOtvet > EditedRow::Question) DrawAnswersInEditor(kRowColour);
  e.CurOtvet = EditedRow::Question;
  inf_->hide();
  txt1_->hide();
}

void frmFormaEditor::SelectRow(int r) {
  EditorState &e = Editor();
  if (e.CurOtvet > EditedRow::Question) DrawAnswersInEditor(kRowColour);
  e.CurOtvet = r;
  inf_->show();
  Yield();
  DrawAnswersInEditor(kEditedColour);
  inf_->setText(Txt().TxtVvodOtveta);
  inf_->adjustSize();
  txt1_->show();
  txt1_->setFocus();
  LoadAnswerBox(e.Otvety[static_cast<size_t>(r)].Text);
}

void frmFormaEditor::SelectHelpRow() {
  EditorState &e = Editor();
  if (e.CurOtvet == EditedRow::Help) return;
  if (e.CurOtvet > EditedRow::Question) DrawAnswersInEditor(kRowColour);
  e.CurOtvet = EditedRow::Help;
  inf_->show();
  txt1_->show();
  Yield();
  DrawAnswersInEditor(kEditedColour);
  inf_->setText(Txt().TxtVvodHelp);
  inf_->adjustSize();
  txt1_->setFocus();
  LoadAnswerBox(Shown().Help);
}

void frmFormaEditor::LoadAnswerBox(const QString &text) {
  // A text longer than the box holds stays in the question untouched: the box shows
  // nothing, takes no edits and says why.
  const bool fits = text.size() <= LineTextBox::kMaxLength;
  EditorState &e = Editor();
  e.NoTxtChange = 1;
  txt1_->setReadOnly(!fits);
  txt1_->setText(fits ? text : QString());
  txt1_->setPlaceholderText(fits ? QString() : LineTextBox::TooLongText(text.size()));
  e.NoTxtChange = 0;
  if (!fits) MsgBox::Show(txt1_->placeholderText(), 1);
}

bool frmFormaEditor::AnswerBoxTakes(const QString &text) { return !txt1_->isReadOnly() && txt1_->MayInsert(text); }

void frmFormaEditor::AnswerRowsReleased(const QPoint &at) {
  EditorState &e = Editor();
  const int r = at.y() / kRowHeight;
  const int pressed = e.PressedItem;
  e.PressedItem = 0;
  if (r < 0 || r > 9 || pressed != -1 - r) return;
  const OpenTest &t = TheTest();
  if (r == e.CurOtvet && at.x() > 22) return;
  if (at.x() < 22 && t.TypTesta == TestType::Training && selTypVoprosa_->currentIndex() == KindNumber::Choice) {
    EditorRow &row = e.Otvety[static_cast<size_t>(r)];
    row.Verno = row.Verno > 0 ? 0 : 1;
    SelVerOtvet(true);
    ChangeVoprosM::ApplyEditedAnswers(ChangeVoprosM::MarkersOnly);
    return;
  }
  if (t.TypTesta == TestType::PsychologicalLetters && r + 1 > t.KolRezultatov) return;
  SelectRow(r);
}

void frmFormaEditor::QuestionTextChanged() {
  EditorState &e = Editor();
  if (e.NoTxtChange == 0 && e.CurOtvet == EditedRow::Question && !txt0_->isReadOnly()) {
    Shown().Vopros = BR_DobavitM::AddBr(txt0_->toPlainText());
    Model().TestModified = true;
  }
  e.NoTxtChange = 0;
}

void frmFormaEditor::AnswerTextChanged() {
  EditorState &e = Editor();
  if (e.NoTxtChange == 0 && !txt1_->isReadOnly()) {
    if (e.CurOtvet >= 0 && e.CurOtvet <= EditedRow::LastAnswer) {
      e.Otvety[static_cast<size_t>(e.CurOtvet)].Text = txt1_->text();
      DrawAnswersInEditor(kEditedColour);
      ChangeVoprosM::ApplyEditedAnswers(ChangeVoprosM::TextsAndMarkers);
    } else if (e.CurOtvet == EditedRow::Help) {
      Shown().Help = txt1_->text();
      Model().TestModified = true;
      DrawAnswersInEditor(kEditedColour);
    }
  }
  e.NoTxtChange = 0;
}

void frmFormaEditor::KindChosen() {
  if (!selTypVoprosa_->isVisible() || TheTest().TypTesta != TestType::Training) return;
  const int k = selTypVoprosa_->currentIndex();
  if (k == -1) return;
  Shown().PerestanovkaOtvetov = k;
  SelVerOtvet(k == KindNumber::Choice);
  ChangeVoprosM::ApplyEditedAnswers(ChangeVoprosM::MarkersOnly);
}

void frmFormaEditor::PointsChanged() {
  if (Editor().NoTxtChange != 0 || !pointsVisible_) return;
  Shown().Bally = selBally_->currentText().toInt();
  Model().TestModified = true;
}

void frmFormaEditor::QuestionChosen() {
  if (Editor().NoSelWpr == 1) return;
  const int j = selNmWpr_->currentIndex();
  if (j < 0) return;
  const int per = SelEditVoprosM::QuestionsPerTicket();
  TheTest().NomerVoprosa = per > 0 ? per * Engine().NomerBileta + j + 1 : j + 1;
  LoadQuestionIntoEditor();
}

void frmFormaEditor::TicketChosen() {
  if (Editor().NoSelWpr == 1 || selNmWpr_->currentIndex() < 0) return;
  Engine().NomerBileta = selNmBilet_->currentIndex();
  selNmWpr_->setCurrentIndex(0);
  QuestionChosen();
}

void frmFormaEditor::MoveByKey(bool up) {
  const int target = EditorRowKeys::RowAfterKey(Editor().CurOtvet, up);
  if (target == EditedRow::Question) FocusQuestionBox();
  else if (target == EditedRow::Help) SelectHelpRow();
  else SelectRow(target);
}

bool frmFormaEditor::eventFilter(QObject *watched, QEvent *event) {
  EditorState &e = Editor();
  const QEvent::Type type = event->type();
  if (watched == parentWidget()) {
    // A window of the main window that closed over the editor is gone once it is deleted:
    // asked only now, the window manager gives the main window the keys after it has
    // dealt with the closed window.
    if (type == QEvent::ChildRemoved && isVisible() && !QApplication::activeWindow()) {
      AwaitFocusLoss();
      QMetaObject::invokeMethod(
          this, [this] { FocusBack(); }, Qt::QueuedConnection);
    } else if (type == QEvent::FocusIn && isVisible()) FocusEditor();
    return QWidget::eventFilter(watched, event);
  }
  if (watched == selBally_ && type == QEvent::FocusIn) LeaveRowEditing();
  if (watched == txt0_ || watched == txt1_) {
    if (type == QEvent::FocusIn) {
      e.CurTxt = watched == txt0_ ? 0 : 1;
      if (watched == txt0_) LeaveRowEditing();
      e.TxtHasFocus = 1;
    } else if (type == QEvent::FocusOut) {
      e.TxtHasFocus = 0;
    } else if (type == QEvent::KeyPress) {
      auto *k = static_cast<QKeyEvent *>(event);
      const bool ctrlAlone =
          (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
      if (ctrlAlone && (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        InsertAtCaret(QStringLiteral("frmForma.Txt"),
                      k->key() == Qt::Key_Space ? QStringLiteral("&nbsp;") : QStringLiteral("<br>"));
        return true;
      }
      if (watched == txt1_ && !ctrlAlone && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
        MoveByKey(k->key() == Qt::Key_Up);
        return true;
      }
    }
    return QWidget::eventFilter(watched, event);
  }
  // The rest acts on presses and releases of the mouse only.
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return QWidget::eventFilter(watched, event);
  auto *m = static_cast<QMouseEvent *>(event);
  if (watched == picOtvety_) {
    if (type == QEvent::MouseButtonPress) {
      const int r = qRound(m->position().y()) / kRowHeight;
      e.PressedItem = r <= 9 ? -1 - r : 0;
    } else if (type == QEvent::MouseButtonRelease) {
      AnswerRowsReleased(m->position().toPoint());
    }
  } else if (watched == picBally_ && type == QEvent::MouseButtonRelease) {
    const double y = m->position().y();
    if (y >= 0) {
      const int row = qRound(y) / kRowHeight;
      Shell().FormMode = row;
      if (row < 10) ScoresDialog();
    }
    return true;
  } else if (watched == chooser_) {
    if (type == QEvent::MouseButtonPress) {
      // A press while the list is about to open changes nothing.
      if (!tmrKnopka_->IsActive()) {
        chooserPressed_ = true;
        DrawChooser(true);
      }
    } else {
      const bool pressed = chooserPressed_;
      chooserPressed_ = false;
      DrawChooser(false);
      const QPointF p = m->position();
      if (pressed && chooser_->rect().contains(p.toPoint())) tmrKnopka_->Start();
    }
  } else if (watched == picHelp_ && type == QEvent::MouseButtonRelease) {
    SelectHelpRow();
  } else if (watched == picNazadDalee_[0] || watched == picNazadDalee_[1]) {
    const int i = watched == picNazadDalee_[1] ? 1 : 0;
    if (type == QEvent::MouseButtonPress) {
      e.PressedNav = i;
      DrawNavButton(i, true);
    } else if (type == QEvent::MouseButtonRelease) {
      DrawNavButton(i, false);
      const QPointF p = m->position();
      const bool inside = p.x() > -1 && p.x() < 42 && p.y() > -1 && p.y() < 29;
      if (e.PressedNav == i && inside) {
        if (i == 1) DaleeM::NextPressed();
        else NazadDalee::BackPressed();
      }
      e.PressedNav = -1;
    }
  }
  return QWidget::eventFilter(watched, event);
}

int frmFormaEditor::QuestionListCount() const { return selNmWpr_->count(); }

int frmFormaEditor::PopupMenu() const { return Shell().PopupMenu; }

void frmFormaEditor::ShowQuestionChooser(bool visible) {
  chooser_->move(selNmWpr_->x() + selNmWpr_->width() + 4, 2);
  chooser_->setVisible(visible);
}

QLineEdit *frmFormaEditor::BoxFor(const QString &box) const {
  return box == kMainBox && Editor().CurTxt == 1 && txt1_->isVisible() ? txt1_ : nullptr;
}

QString frmFormaEditor::SelectedText(const QString &box) const {
  if (box != kMainBox) return QString();
  if (QLineEdit *l = BoxFor(box)) return l->selectedText();
  return txt0_->textCursor().selectedText().replace(QChar(0x2029), u'\n');
}

void frmFormaEditor::InsertSelected(const QString &box, const QString &text) {
  if (box != kMainBox || !Insert(text)) return;
  if (QLineEdit *l = BoxFor(box)) {
    l->setSelection(l->cursorPosition() - text.size(), text.size());
    l->setFocus();
  } else {
    QTextCursor c = txt0_->textCursor();
    c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, text.size());
    txt0_->setTextCursor(c);
    txt0_->setFocus();
  }
}

bool frmFormaEditor::Insert(const QString &text) {
  if (Editor().CurTxt == 1 && txt1_->isVisible()) {
    if (!AnswerBoxTakes(text)) return false;
    txt1_->insert(text);
  } else {
    if (txt0_->isReadOnly() || !txt0_->MayInsert(text)) return false;
    txt0_->insertPlainText(text);
  }
  return true;
}

void frmFormaEditor::InsertAtCaret(const QString &box, const QString &text) {
  if (box == kMainBox) Insert(text);
}

void frmFormaEditor::InsertSnippet(const QString &box, const QString &text, int back) {
  if (box != kMainBox) return;
  // A refused snippet leaves the caret where it was.
  const bool inserted = Insert(text);
  if (Editor().CurTxt == 1 && txt1_->isVisible()) {
    if (inserted) txt1_->setCursorPosition(txt1_->cursorPosition() - back);
    txt1_->setFocus();
  } else {
    if (inserted) {
      QTextCursor c = txt0_->textCursor();
      c.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, back);
      txt0_->setTextCursor(c);
    }
    txt0_->setFocus();
  }
}

int frmFormaEditor::LabelLeft(Which w) { return Label(w)->x(); }
int frmFormaEditor::LabelWidth(Which w) { return Label(w)->width(); }
void frmFormaEditor::SetLabelLeft(Which w, int x) {
  Label(w)->move(x, 6);
  PlacePoints();
}
void frmFormaEditor::ShowLabel(Which w, bool on) { Label(w)->setVisible(on); }
void frmFormaEditor::ClearList(Which w) {
  List(w)->clear();
  NumberList::Fit(*List(w));
}
void frmFormaEditor::AddToList(Which w, const QString &item) {
  List(w)->addItem(item);
  NumberList::Fit(*List(w));
}
void frmFormaEditor::ShowList(Which w, bool on) { List(w)->setVisible(on); }
int frmFormaEditor::ListLeft(Which w) { return List(w)->x(); }
int frmFormaEditor::ListWidth(Which w) { return List(w)->width(); }
void frmFormaEditor::SetListLeft(Which w, int x) {
  List(w)->move(x, 2);
  PlacePoints();
}

void frmFormaEditor::SelectInList(Which w, int index) {
  QComboBox *l = List(w);
  l->setCurrentIndex(index);
  if (w == Question) QuestionChosen();
  else TicketChosen();
}

int frmFormaEditor::SelectedInList(Which w) { return List(w)->currentIndex(); }

void frmFormaEditor::PlacePoints() {
  chooser_->move(selNmWpr_->x() + selNmWpr_->width() + 4, 2);
  // Past the question-list button too, where a list of long numbers brings it near.
  lblBally_->move(qMax(selNmWpr_->x() + 97, chooser_->x() + chooser_->width() + 8), 6);
  selBally_->move(lblBally_->x() + lblBally_->width() + 8, 2);
}

void frmFormaEditor::ShowTimerPicture(bool visible) { picTimer_->setVisible(visible); }
void frmFormaEditor::ShowLearningPicture(bool visible) { picObuchenie_->setVisible(visible); }

void frmFormaEditor::DrawTimerText(const QString &text) {
  timerFace_->ForeColor = Qt::black;
  PictureTextM::PictureText(*timerFace_, text);
  picTimer_->SetImage(timerFace_->Image());
}

void frmFormaEditor::ShowPointsBox(bool visible, int points) {
  pointsVisible_ = visible;
  if (visible) {
    EditorState &e = Editor();
    e.NoTxtChange = 1;
    selBally_->setEditText(QString::number(points));
    e.NoTxtChange = 0;
  }
  PlacePoints();
  lblBally_->setVisible(visible);
  selBally_->setVisible(visible);
}

// The fast-load window stands in front of this one while it is open and answers these;
// with none open there is nothing to read or close.
FastLoadFields frmFormaEditor::FastLoadWindowFields() const { return {}; }
void frmFormaEditor::CloseFastLoadWindow() {}

void frmFormaEditor::QuestionsAppended(int firstNew, bool ticketsDropped) {
  const int count = TheTest().KolVoprosov;
  EditorState &e = Editor();
  if (ticketsDropped) {
    ShowSelBiletWprM::ShowSelBiletWpr();
  } else {
    e.NoSelWpr = 1;
    for (int q = qMax(firstNew, selNmWpr_->count() + 1); q <= count; ++q) AddToList(Question, QString::number(q));
    e.NoSelWpr = 0;
  }
  ShowQuestionChooser(count >= 2);
  SetMainNavButton(1, selNmWpr_->currentIndex() < selNmWpr_->count() - 1);
}

void frmFormaEditor::SetMainWindowEnabled(bool enabled) { parentWidget()->setEnabled(enabled); }

void frmFormaEditor::SetMainNavButton(int index, bool enabled) {
  if (index < 0 || index > 1) return;
  picNazadDalee_[index]->setEnabled(enabled);
}

void frmFormaEditor::SetMainListButtonVisible(bool visible) { chooser_->setVisible(visible); }

void frmFormaEditor::ClipboardCommand(int k) {
  if (Editor().SaveFocus == 0) return;
  QClipboard *clip = QGuiApplication::clipboard();
  const bool answerBox = Editor().CurTxt == 1 && txt1_->isVisible();
  const QString s = answerBox ? txt1_->selectedText() : txt0_->textCursor().selectedText().replace(QChar(0x2029), u'\n');
  if (k == 4 || k == 5) {
    if (s.isEmpty()) return;
    if (k == 4) {
      if (answerBox) txt1_->del();
      else txt0_->textCursor().removeSelectedText();
    }
    clip->clear();
    clip->setText(s);
  } else if (k == 6) {
    const QMimeData *data = clip->mimeData();
    if (!data || !data->hasText()) return;
    InsertAtCaret(QStringLiteral("frmForma.Txt"), data->text());
  }
}

void frmFormaEditor::FocusEditor() {
  QWidget *box = Editor().CurTxt == 1 ? static_cast<QWidget *>(txt1_) : txt0_;
  if (isVisible() && box->isVisible()) box->setFocus();
  else if (parts_.web && parts_.web->isVisible()) FocusPage();
}

void frmFormaEditor::AwaitFocusLoss() {
  focusLossAwaited_ = true;
  // Long after the platform would report it; a later loss is the user's doing.
  QTimer::singleShot(1000, this, [this] { focusLossAwaited_ = false; });
}

void frmFormaEditor::FocusBack() {
  if (!window()->isVisible()) return;
  window()->activateWindow();
  FocusEditor();
}
