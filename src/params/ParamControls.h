// The controls the parameter pages are made of, in the pages' fonts, and the typing
// rules of their boxes, which hold for pasted text as for typed text.
#pragma once
#include <QImage>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRect;
class QWidget;
class usrCheck;
class usrKnopka;
struct OpenTest;

namespace ParamControls {
// The entries of the question-count lists: all questions, some of them, tickets.
constexpr int kCountAll = 0;
constexpr int kCountSome = 1;
constexpr int kCountTickets = 2;
// A page of `width` × `height` filled in the face colour, which the controls that draw with
// the page's palette take over.
void Page(QWidget *page, int width, int height);
// A label in bold "MS Sans Serif" 9.75 at x, y.
QLabel *Label(QWidget *page, int x, int y, int width);
// A drop-down list (editable: a combo box whose text may be typed).
QComboBox *DropDown(QWidget *page, int x, int y, int width, bool editable = false);
// A text box in bold "MS Sans Serif" 12.
QLineEdit *TextBox(QWidget *page, int x, int y, int width);
// A text box that takes only digits, at most `maxLength` of them.
QLineEdit *DigitsBox(QWidget *page, int x, int y, int width, int maxLength);
// An hours or minutes box of the time limit: two digits wide, digits only.
QLineEdit *TimeBox(QWidget *page, int x, int y);
// Sets a time box to `value`, or to "00" when it is not above 0. A value of more than two
// digits (a limit read from a test file) is shown whole, the box widened to the left for
// it, so that the dialog stores what it shows.
void SetTimeBox(QLineEdit *box, int value);
// A password box: "|", ",", the double quote and "_" never enter it.
QLineEdit *PasswordBox(QWidget *page, int x, int y, int width);
// A list in bold "MS Sans Serif" 9.75 whose line is chosen only by the user (a click, a
// key) or the code: taking the focus makes no line current, so the first arrow key chooses
// the first line.
QListWidget *ChoiceList(QWidget *parent, const QString &name, const QRect &place);
// The chosen line of a list, -1 with none.
int ChosenRow(const QListWidget *list);
// Leaves no line of a list chosen or current.
void ChooseNone(QListWidget *list);
// A skinned button with its caption.
usrKnopka *Button(QWidget *parent, int x, int y, int width, int height, const QString &caption = QString());
// The whole-number value of a box by the leading-number rule.
int WholeValue(const QLineEdit *box);
// The caption bar's help box, a "?" on the close box's frame, normal or pressed.
QImage HelpBox(bool pressed);
// The three text displays (letters, Morse, semaphore) in the interface language.
void FillTextCodings(QComboBox *list);
// Adds `text` to a sorted list after the items that sort before or equal to it.
void InsertSorted(QComboBox *list, const QString &text);
// A skinned check box 24 pixels high at 0, y.
usrCheck *CheckBox(QWidget *page, int y, int width = 353);
// Fills a list with `items`, replacing what it held.
void Fill(QComboBox *list, const QStringList &items);

// The run settings that the test's and the collection's second pages both hold.
struct RunFields {
  usrCheck *naugad, *chIndex, *chObSaveRez, *chParolDostupa, *chPeresdacha, *chNoShowRez;
  QLabel *lblTimer;
  QLineEdit *tChasy, *tMinuty, *tpw2;
  QComboBox *selKodeText;
};
// The randomness index shown while the order is not random; the access password and
// retakes while an access password is asked.
void ConnectRunFields(QWidget *page, const RunFields &f);
// Their captions in the interface language, and the values of `test`, or with none the
// defaults for new tests.
void LoadRunFields(const RunFields &f, const OpenTest *test);
}
