// The controls the parameter pages are made of, in the pages' fonts, and the typing
// rules of their boxes, which hold for pasted text as for typed text.
#include "params/ParamControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QRegularExpressionValidator>

#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/ChoiceListWidget.h"
#include "controls/EntryFilter.h"
#include "controls/SkinArt.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "platform/Canvas.h"
#include "platform/NumberText.h"

namespace ParamControls {

// Builds the pages' controls with common fonts and sizes, and holds the behaviour that pages with
// the same run options share. The creating functions make each control a child of the page or
// parent passed in, so Qt deletes it together with that widget. For the run options a page
// collects its controls in a RunFields, calls ConnectRunFields once after creating them, and calls
// LoadRunFields whenever a test or the defaults are to be shown.
void Page(QWidget *page, int width, int height) {
  page->setFixedSize(width, height);
  QPalette palette = page->palette();
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) palette.setColor(role, Bgr::Color(Bgr::kFace));
  page->setPalette(palette);
  // Without this a child widget does not paint the Window colour set above.
  page->setAutoFillBackground(true);
}

QLabel *Label(QWidget *page, int x, int y, int width) {
  auto *label = new QLabel(page);
  label->setFont(SkinFont::Sans(13, true));
  label->setGeometry(x, y, width, 20);
  return label;
}

QComboBox *DropDown(QWidget *page, int x, int y, int width, bool editable) {
  auto *list = new QComboBox(page);
  list->setFont(SkinFont::Sans(13, true));
  list->setGeometry(x, y, width, 24);
  list->setEditable(editable);
  return list;
}

QLineEdit *TextBox(QWidget *page, int x, int y, int width) {
  auto *box = new QLineEdit(page);
  box->setFont(SkinFont::Sans(16, true));
  box->setGeometry(x, y, width, 28);
  return box;
}

// The pattern also accepts an empty box, so callers that need a number must check for one. The
// validator is a child of the box and is deleted with it.
QLineEdit *DigitsBox(QWidget *page, int x, int y, int width, int maxLength) {
  QLineEdit *box = TextBox(page, x, y, width);
  box->setMaxLength(maxLength);
  box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
  return box;
}

namespace {
constexpr int kTimeBoxWidth = 29;
}

QLineEdit *TimeBox(QWidget *page, int x, int y) { return DigitsBox(page, x, y, kTimeBoxWidth, 2); }

void SetTimeBox(QLineEdit *box, int value) {
  // Zero and negative values appear as 00, while 5 appears as 5 without a leading zero.
  const QString text = value > 0 ? QString::number(value) : QStringLiteral("00");
  const QFontMetrics metrics = box->fontMetrics();
  // The box grows by what the text needs beyond the width of 00, and a later, shorter value brings
  // it back to the base width.
  const int width =
      kTimeBoxWidth + std::max(0, metrics.horizontalAdvance(text) - metrics.horizontalAdvance(QStringLiteral("00")));
  const QRect was = box->geometry();
  // The right edge stays put so that the colon beside the box is not covered: at x 256 and width
  // 29, text 8 pixels wider gives width 37 and x 248, and both end at 285.
  box->setGeometry(was.x() + was.width() - width, was.y(), width, was.height());
  // Raised before the text is set, since QLineEdit cuts text to its maximum length: with a limit
  // of 2, 120 would become 12.
  box->setMaxLength(std::max<int>(2, static_cast<int>(text.size())));
  box->setText(text);
}

QLineEdit *PasswordBox(QWidget *page, int x, int y, int width) {
  QLineEdit *box = TextBox(page, x, y, width);
  EntryFilter::Install(box);
  return box;
}

QListWidget *ChoiceList(QWidget *parent, const QString &name, const QRect &place) {
  auto *list = new ChoiceListWidget(parent);
  list->setObjectName(name);
  list->setFont(SkinFont::Sans(13, true));
  list->setGeometry(place);
  return list;
}

// Goes by the selection, not the current row, and gives -1 when nothing is selected.
int ChosenRow(const QListWidget *list) {
  const QList<QListWidgetItem *> chosen = list->selectedItems();
  return chosen.isEmpty() ? -1 : list->row(chosen.first());
}

void ChooseNone(QListWidget *list) {
  list->clearSelection();
  // Clearing the selection leaves Qt's current item in place, so that is removed separately.
  list->selectionModel()->clearCurrentIndex();
}

usrKnopka *Button(QWidget *parent, int x, int y, int width, int height, const QString &caption) {
  auto *b = new usrKnopka(parent);
  b->setGeometry(x, y, width, height);
  b->SetCaption(caption);
  return b;
}

int WholeValue(const QLineEdit *box) { return NumberText::LeadingInt(box->text()); }

QImage HelpBox(bool pressed) {
  QImage box = SkinArt::CloseBox(pressed).copy();
  QPainter p(&box);
  // Paints over the inside of the close box and leaves a frame 2 pixels wide, which then holds the
  // question mark.
  p.fillRect(box.rect().adjusted(2, 2, -2, -2), QColor(0xD4, 0xD0, 0xC8));
  p.setFont(SkinFont::Sans(13, true));
  p.setPen(Qt::black);
  // A pressed box draws its sign one pixel further right and down.
  p.drawText(box.rect().translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, QStringLiteral("?"));
  return box;
}

// The position in the list is the number stored as KodirovkaTexta, so both languages must keep the
// same order.
void FillTextCodings(QComboBox *list) {
  if (Shell().NmJazik == 0)
    Fill(list, {QStringLiteral("Не кодировать текст"), QStringLiteral("Кодировать текст в азбуку Морзе"),
                QStringLiteral("Кодировать текст в семафорную азбуку")});
  else
    Fill(list, {QStringLiteral("Do not encode text"), QStringLiteral("Encode text into Morse code"),
                QStringLiteral("Encode text into semaphore code")});
}

// Expects the list to be sorted already. An equal text goes after those present: B put into A, B,
// C lands at index 2.
void InsertSorted(QComboBox *list, const QString &text) {
  int at = 0;
  while (at < list->count() && QString::localeAwareCompare(list->itemText(at), text) <= 0) ++at;
  list->insertItem(at, text);
}

usrCheck *CheckBox(QWidget *page, int y, int width) {
  auto *box = new usrCheck(page);
  box->setGeometry(0, y, width, 24);
  return box;
}

// Refilling loses the earlier choice and can emit index signals, so callers with a handler on the
// list block them.
void Fill(QComboBox *list, const QStringList &items) {
  list->clear();
  list->addItems(items);
}

// The lambdas hold their own copy of the pointers, as the caller's RunFields is temporary. The
// page is the context object, so the connections end with it.
void ConnectRunFields(QWidget *page, const RunFields &f) {
  QObject::connect(f.naugad, &usrCheck::Click, page, [f] { f.chIndex->setVisible(f.naugad->Value() == 0); });
  QObject::connect(f.chParolDostupa, &usrCheck::Click, page, [f] {
    const bool on = f.chParolDostupa->Value() == 1;
    // The fields are hidden but not emptied, so a typed password returns when the box is ticked
    // again.
    f.tpw2->setVisible(on);
    f.chPeresdacha->setVisible(on);
  });
}

// A null test means a new one, and the model's defaults are shown.
void LoadRunFields(const RunFields &f, const OpenTest *test) {
  const LanguageTexts &t = Txt();
  const ModelState &m = Model();
  f.naugad->SetCaption(t.TxtVoprosyNaugad);
  f.chIndex->SetCaption(t.TxtIndexSluchainosti);
  f.lblTimer->setText(t.frmForma.picTimer);
  f.chObSaveRez->SetCaption(t.TxtObSaveRez);
  f.chParolDostupa->SetCaption(t.TxtVvediteParolDostupa);
  f.chPeresdacha->SetCaption(t.TxtPeresdachaTesta);
  f.chNoShowRez->SetCaption(t.TxtNoShowRez);
  // Filled before an index is chosen below, because filling resets the selection.
  FillTextCodings(f.selKodeText);

  int chasy = m.ChasyDefault, minuty = m.MinutyDefault;
  // These three have no default in the model, so they start unticked unless the test says
  // otherwise.
  f.chParolDostupa->SetValue(0);
  f.chIndex->SetValue(0);
  f.chObSaveRez->SetValue(0);
  if (test) {
    chasy = test->Chasy;
    minuty = test->Minuty;
    f.naugad->SetValue(test->VoprosyNaugad);
    f.chIndex->SetValue(test->ChIndex);
    f.chObSaveRez->SetValue(test->ObSaveRez);
    // There is no separate flag for protection; a password that is not empty stands for it, and
    // retakes are loaded along with it.
    if (!test->ParolDostupa.isEmpty()) {
      f.chParolDostupa->SetValue(1);
      f.tpw2->setText(test->ParolDostupa);
      f.chPeresdacha->SetValue(test->PeresdachaTesta);
    }
    f.chNoShowRez->SetValue(test->NoShowRez);
    // Keeps a stored number within the three entries: 7 selects the last one and -1 the first.
    f.selKodeText->setCurrentIndex(qBound(0, test->KodirovkaTexta, 2));
  } else {
    f.naugad->SetValue(m.VoprosyNaugadDefault);
    f.chNoShowRez->SetValue(m.NoShowRezDefault);
    f.selKodeText->setCurrentIndex(qBound(0, m.KodirovkaTextaDefault, 2));
  }
  SetTimeBox(f.tChasy, chasy);
  SetTimeBox(f.tMinuty, minuty);
}

}  // namespace ParamControls
