// The message box of the program: a skinned window that breaks its text into lines
// itself and shows one, two or three buttons; the answer comes back as 6, 7 or 2.
#include "controls/frmMsgBox.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/SkinArt.h"
#include "controls/usrKnopka.h"
#include "platform/NumberText.h"

namespace MsgBoxLayout {

// Works in two passes: cut at CR LF, then fill each paragraph greedily. "a\r\n\r\nb" gives "a", ""
// and "b". A CR LF at the very end adds no empty line, and an empty text gives an empty list.
QStringList SplitLines(const QString &text, const std::function<double(const QString &)> &measure, const QString &pathSep) {
  QStringList paragraphs;
  int from = 0;
  for (;;) {
    const int at = text.indexOf(QStringLiteral("\r\n"), from);
    if (at < 0) break;
    paragraphs << text.mid(from, at - from);
    from = at + 2;
  }
  if (from < text.size()) paragraphs << text.mid(from);

  const QChar sep = pathSep.isEmpty() ? QChar(u'/') : pathSep.at(0);
  QStringList lines;
  for (const QString &para : paragraphs) {
    if (para.isEmpty()) {
      lines << QString();
      continue;
    }
    // s is where the current line starts and p is the last break place seen; p < s means this line
    // has no earlier place to break.
    int s = 0;
    int p = -1;
    const int last = para.size() - 1;
    for (int c = 0; c <= last; ++c) {
      const QChar ch = para.at(c);
      // The last character counts as a break place too, so the tail of the paragraph is also
      // measured.
      if (!(ch == u' ' || ch == u'-' || ch == sep || c == last)) continue;
      // A single run wider than the line stays whole on a line of its own.
      if (measure(para.mid(s, c - s + 1)) > kLineWidth && p >= s) {
        // The line ends at the previous break place, and its blank or dash stays with it. At 10
        // pixels a character with breaks at 20 and 40, characters 0 to 20 take 210 and fit, 0 to
        // 40 take 410 and do not; so 0 to 20 is emitted and s becomes 21.
        lines << para.mid(s, p - s + 1);
        s = p + 1;
      }
      p = c;
    }
    // Never empty: s moves at most to the character after an earlier break place, which still lies
    // within the paragraph.
    lines << para.mid(s);
  }
  return lines;
}

// Each line after the first adds 20 pixels to the height and pushes the buttons down as much. Kind
// -2 with three lines gives height 122 + 40 + 200 = 362, buttonTop 310 and textTop 240.
Geometry Compute(int kind, int lineCount) {
  Geometry g;
  g.extra = kind == -2 ? 200 : 0;
  g.buttons = kind == 3 ? 3 : (kind == 2 || kind == -2) ? 2 : 1;
  g.height = kDesignHeight + (lineCount - 1) * 20 + g.extra;
  constexpr int b = 97;
  // Buttons are 97 wide with gaps of 4, and the gap after the last one is taken off. Two buttons
  // take 198, so the first starts at (400 - 198) / 2 = 101.
  g.firstLeft = NumberText::RoundToInt((kWidth - (g.buttons * (b + 4) - 4)) * 0.5);
  g.buttonTop = 20 * (lineCount - 1) + g.extra + 70;
  g.textTop = g.extra + 40;
  return g;
}

}  // namespace MsgBoxLayout

QFont frmMsgBox::TitleFont() { return SkinFont::Serif(21, true); }
QFont frmMsgBox::TextFont() { return SkinFont::Serif(19, false); }

// answer_ starts as the kind, which is how a box of kind 1 closed without its button answers 1.
frmMsgBox::frmMsgBox(const QString &text, int kind) : SkinnedWindow(nullptr, Qt::Dialog), kind_(kind), answer_(kind) {
  const bool ru = Shell().NmJazik == 0;
  const bool question = kind == 2 || kind == -2 || kind == 3;
  const QString title = question ? (ru ? QStringLiteral("Запрос") : QStringLiteral("Request"))
                                 : (ru ? QStringLiteral("Сообщение") : QStringLiteral("Message"));
  QStringList captions;
  if (question) {
    captions << (ru ? QStringLiteral("Да") : QStringLiteral("Yes")) << (ru ? QStringLiteral("Нет") : QStringLiteral("No"));
    if (kind == 3) captions << (ru ? QStringLiteral("Отмена") : QStringLiteral("Cancel"));
  } else {
    captions << (ru ? QStringLiteral("Закрыть") : QStringLiteral("Close"));
  }
  CloseBox()->setVisible(kind == 1);
  if (kind == 1) CloseBox()->setToolTip(ru ? QStringLiteral("Закрыть") : QStringLiteral("Close"));
  // From here on the box answers as a Yes/No question with a picture. The parameter itself stays
  // -2, because Compute needs it to make room for the picture.
  if (kind == -2) {
    kind_ = 2;
    answer_ = 2;
    portfel_ = true;
  }

  const QFont titleFont = TitleFont();
  // Widths are taken in the title font although the text is drawn in the smaller one; measuring
  // with the text font would move the line breaks.
  lines_ = MsgBoxLayout::SplitLines(
      text, [&](const QString &t) { return Canvas::TextWidthF(t, titleFont); }, Shell().PathSep);
  const MsgBoxLayout::Geometry g = MsgBoxLayout::Compute(kind, lines_.size());
  count_ = g.buttons;
  setFixedSize(MsgBoxLayout::kWidth, g.height);
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }

  const int W = width();
  const int H = height() - 1;
  Canvas c = Draw();
  c.Clear(Bgr::kFace);
  c.Copy(SkinArt::MsgBoxStrip(), QRect(0, 0, 397, 32), QPoint(0, 0));
  c.Print(static_cast<int>((W - Canvas::TextWidthF(title, titleFont)) * 0.5), 5, title, titleFont, Bgr::kWhite);
  FormCaptionM::DrawFrame(c, W, H);
  if (portfel_) c.Copy(SkinArt::Portfel(), QRect(0, 0, 173, 191), QPoint(113, 40));
  const QFont textFont = TextFont();
  // A single line is centred; several are set flush left at x = 20.
  if (lines_.size() == 1) {
    c.Print(static_cast<int>((W - Canvas::TextWidthF(lines_[0], textFont)) * 0.5), g.textTop, lines_[0], textFont, Bgr::kBlack);
  } else {
    for (int i = 0; i < lines_.size(); ++i) c.Print(20, g.textTop + 20 * i, lines_[i], textFont, Bgr::kBlack);
  }
  setWindowTitle(title);

  int left = g.firstLeft;
  // The captions were chosen by the same kinds that set the button count, so a new kind has to be
  // added in both places.
  for (int j = 0; j < count_; ++j) {
    auto *k = new usrKnopka(this);
    k->setGeometry(left, g.buttonTop, 97, 34);
    k->SetCaption(captions[j]);
    k->SetEnabled(true);
    k->show();
    connect(k, &usrKnopka::Click, this, [this, j] { KnopkaClick(j); });
    knopka_ << k;
    left += 97 + 4;
  }
  knopka_[0]->setFocus();
}

void frmMsgBox::showEvent(QShowEvent *e) {
  SkinnedWindow::showEvent(e);
  knopka_[0]->setFocus();
}

void frmMsgBox::KnopkaClick(int index) {
  knopka_[index]->SetEnabled(false);
  // Goes by position, not caption: the lone Close button also answers 6.
  answer_ = index == 0 ? 6 : index == 1 ? 7 : 2;
  Unload();
}

void frmMsgBox::CloseBoxClicked() { Unload(); }

// kind_ is already 2 for a box opened with -2, so that one answers 7 as well. Other kinds keep the
// answer they have.
bool frmMsgBox::QueryUnload() {
  // Closed without a choice: a question answers No, Yes/No/Cancel answers Cancel.
  if (kind_ == 2) answer_ = 7;
  else if (kind_ == 3) answer_ = 2;
  return true;
}

int frmMsgBox::Ask(const QString &text, int kind) {
  frmMsgBox box(text, kind);
  // Driving the real program from outside: the texts shown go to a file, and a given
  // answer presses that button once the box is up.
  const QString trace = qEnvironmentVariable("BRIVEL_MSGBOX_TRACE");
  // Appends "kind|text" in UTF-8 before the box appears. A file that cannot be opened is passed
  // over and the box still shows.
  if (!trace.isEmpty()) {
    QFile f(trace);
    if (f.open(QIODevice::Append)) f.write((QString::number(kind) + u'|' + text + u'\n').toUtf8());
  }
  // An unset or non-numeric variable reads as 0, which presses nothing.
  const int scripted = qEnvironmentVariableIntValue("BRIVEL_MSGBOX_ANSWER");
  if (scripted == 6 || scripted == 7 || scripted == 2) {
    const int index = scripted == 6 ? 0 : scripted == 7 ? 1 : 2;
    // The zero timer fires only once the modal loop runs. An answer without a button is dropped,
    // such as 2 on a Yes/No box, which then waits for the user. Click is emitted directly, without
    // the button's own press and delay.
    if (index < box.ButtonCount()) QTimer::singleShot(0, &box, [&box, index] { Q_EMIT box.Knopka(index)->Click(); });
  }
  box.ShowModal();
  return box.Answer();
}
