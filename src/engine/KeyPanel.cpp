// The rules of the answer-entry key panel: its prompt, the text box with its OK rule, the
// grid of answer letters, backspace, close box, dragging and its own Russian key rows.
#include "engine/KeyPanel.h"

#include <QCoreApplication>
#include <algorithm>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "engine/EGEOtvetyM.h"
#include "engine/PrinyatOtvetM.h"
#include "engine/RunTexts.h"
#include "engine/WOPROSM.h"
#include "platform/NumberText.h"

namespace {
const QColor kFace(212, 208, 200);

clsTest &Current() { return TheTest().Vopros(Engine().TekVopros); }

// The keys of a Latin keyboard and the Russian letters on the same keys.
QChar RussianOf(QChar c) {
  static const QString latin = QStringLiteral("qwertyuiop[]asdfghjkl;'zxcvbnm,.`QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~/?");
  static const QString russian = QString::fromUtf8("йцукенгшщзхъфывапролджэячсмитьбюёЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ.,");
  const qsizetype i = latin.indexOf(c);
  return i < 0 ? c : russian[i];
}
}  // namespace

const QString &KeyPanel::GlyphOrder() {
  static const QString order = QString::fromUtf8("абвгдежзикabcdefghij0123456789");
  return order;
}

const PictureBox &KeyPanel::Glyphs() {
  static PictureBox strip = [] {
    PictureBox c(1500, 25, kFace);
    c.Font = SkinFont::Sans(16, true);
    for (int pressed = 0; pressed <= 1; ++pressed) {
      for (int g = 0; g < 30; ++g) {
        const int x = 750 * pressed + 25 * g;
        c.FilledBox(x, 0, x + 24, 24, pressed ? QColor(160, 160, 160) : kFace);
        c.Box(x, 0, x + 24, 24, pressed ? QColor(64, 64, 64) : QColor(128, 128, 128));
        const QString letter(GlyphOrder()[g]);
        c.ForeColor = Qt::black;
        c.CurrentX = x + 12 - c.TextWidth(letter) / 2 + pressed;
        c.CurrentY = 12 - c.TextHeight() / 2 + pressed;
        c.Print(letter);
      }
    }
    return c;
  }();
  return strip;
}

KeyPanel::KeyPanel() : picBukvy(260, 25, kFace) {
  for (int i = 0; i < 2; ++i) {
    picLabel[i] = PictureBox(465, 29, i == 0 ? QColor(10, 36, 106) : QColor(128, 128, 128));
    picLabel[i].ForeColor = Qt::white;
  }
}

void KeyPanel::MeInitialize() {
  OkCaption = Txt().TxtPrinyat;
  RuEnCaption = QStringLiteral("Ru / En");
  CloseToolTip = Txt().frmForma.picClose;
}

void KeyPanel::UserFocus(int state) { LabelShown = state == 0 ? 0 : 1; }

void KeyPanel::ShowPrompt() {
  const int kind = Current().PerestanovkaOtvetov;
  if (kind == 1) Prompt = RunTexts::Pick("Наберите ответ (пример: абв...):", "Type the answer (for example: abc...):");
  else if (kind == 2) Prompt = RunTexts::Pick("Наберите ответ (пример: 1а2б3в...):", "Type the answer (for example: 1a2b3c...):");
  else Prompt = RunTexts::Pick("Наберите ответ с клавиатуры:", "Type the answer from the keyboard:");
  for (PictureBox &label : picLabel) {
    label.Clear();
    label.CurrentX = 3;
    label.CurrentY = 2;
    label.Print(Prompt);
  }
}

void KeyPanel::Start(int mode, int number) {
  ShowPrompt();
  okEnabled_ = false;
  Mode = mode;
  Number = number;
  const clsTest &q = Current();
  if (text_ != Engine().TekushchijOtvet) SetText(Engine().TekushchijOtvet);
  KeyLetters = q.AlfavitOtveta;
  CloseVisible = number != 0 || q.CountOtvetov > 0;
  GridVisible = q.PerestanovkaOtvetov > 0;
  BackPressed = ClosePressed = false;
  marker_.clear();
  if (GridVisible) {
    GridHeight = KeyLetters.size() == 10 ? 25 : 51;
    picBukvy = PictureBox(260, GridHeight, kFace);
    for (int i = 0; i < std::min<qsizetype>(KeyLetters.size(), 20); ++i) {
      col_ = i % 10;
      row_ = i / 10;
      DrawKey(0);
    }
  }
  if (MeVisible) MeVisible(true);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void KeyPanel::DrawKey(int pressed) {
  const int i = 10 * row_ + col_;
  if (i < 0 || i >= KeyLetters.size()) return;
  const qsizetype g = GlyphOrder().indexOf(KeyLetters[i]);
  if (g < 0) return;
  picBukvy.Copy(Glyphs().Image(), 26 * col_, 26 * row_, 750 * pressed + 25 * static_cast<int>(g), 0, 25, 25);
}

void KeyPanel::SetText(const QString &text) {
  text_ = text;
  caret_ = static_cast<int>(text_.size());
  selection_ = 0;
  CheckText();
}

void KeyPanel::SetCaret(int position, int selectionLength) {
  caret_ = std::clamp(position, 0, static_cast<int>(text_.size()));
  selection_ = std::clamp(selectionLength, 0, static_cast<int>(text_.size()) - caret_);
}

void KeyPanel::InsertAtCaret(const QString &s) {
  text_.replace(caret_, selection_, s);
  caret_ += static_cast<int>(s.size());
  selection_ = 0;
  CheckText();
}

void KeyPanel::Type(const QString &typed) {
  QString s = typed;
  if (russian_)
    for (QChar &c : s) c = RussianOf(c);
  InsertAtCaret(s);
}

void KeyPanel::CheckText() {
  const clsTest &q = Current();
  const QString &k = q.TextovyjOtvet;
  const qsizetype n = text_.size();
  bool ok;
  if (q.PerestanovkaOtvetov == 1) {
    ok = n >= k.size();
    for (QChar c : text_)
      if (!k.contains(c)) ok = false;
  } else if (q.PerestanovkaOtvetov == 2) {
    ok = n >= k.size();
    for (int m = 1; ok && m <= n / 2; ++m) {
      const QString number = m <= 9 ? text_.mid(2 * m - 2, 1) : text_.mid(18, 2);
      const QString after = m <= 9 ? text_.mid(2 * m - 1, 1) : text_.mid(20, 1);
      if (NumberText::LeadingInt(number) != m || (m > 10) || !k.contains(after)) ok = false;
    }
  } else {
    ok = !text_.isEmpty();
  }
  okEnabled_ = ok;
}

void KeyPanel::OkClick() {
  if (!okEnabled_) return;
  QString t = text_;
  while (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
  while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  SetText(t);
  if (t.isEmpty()) return;  // the focus stays in the text box
  if (MeVisible) MeVisible(false);
  clsTest &q = Current();
  q.OtvetUchenika = t;
  q.AddNomeraDannyhOtvetov(0, 1);
  if (Mode == 1) {
    Engine().TekushchijOtvet = t.toLower();
    PrinyatOtvetM::AcceptAnswer();
  } else {
    EGEOtvetyM::AcceptPartBAnswer(Number);
  }
}

void KeyPanel::RuEnClick() { russian_ = !russian_; }

void KeyPanel::GridMouseDown(int x, int y) {
  if (x < 0 || y < 0) return;
  const int c = x / 26, r = y / 26;
  if (c > 9 || r > 1 || 10 * r + c >= KeyLetters.size()) return;
  marker_ = QStringLiteral("Bukvy");
  col_ = c;
  row_ = r;
  DrawKey(1);
}

void KeyPanel::GridMouseUp(int x, int y) {
  if (marker_ == QLatin1String("Bukvy") && x >= 0 && y >= 0 && x / 26 == col_ && y / 26 == row_)
    InsertAtCaret(QString(KeyLetters[10 * row_ + col_]));
  if (marker_ == QLatin1String("Bukvy")) DrawKey(0);
  marker_.clear();
}

void KeyPanel::BackMouseDown() {
  BackPressed = true;
  marker_ = QStringLiteral("Back");
}

void KeyPanel::BackMouseUp(int x, int y) {
  BackPressed = false;
  if (marker_ == QLatin1String("Back") && x >= 0 && x <= 25 && y >= 0 && y <= 25 && caret_ > 0) {
    text_.remove(caret_ - 1, 1);
    --caret_;
    selection_ = 0;
    CheckText();
  }
  marker_.clear();
}

void KeyPanel::CloseMouseDown(int x, int y) {
  if (x < 0 || x > 21 || y < 0 || y > 19) return;
  ClosePressed = true;
  marker_ = QStringLiteral("Close");
}

void KeyPanel::CloseMouseUp(int x, int y) {
  ClosePressed = false;
  const bool close = marker_ == QLatin1String("Close") && x >= 0 && x < 22 && y >= 0 && y < 22;
  marker_.clear();
  if (!close) return;
  if (MeVisible) MeVisible(false);
  EngineState &e = Engine();
  if (e.EgeRegim == 0) {
    e.TekushchijOtvet = text_.toLower();
    Engine().TypVvodaOtv = 0;
    WOPROSM::ShowVopros();
  }
}

void KeyPanel::TitleMouseDown(int x, int y) {
  if (x < 1 || y < 1) return;
  marker_ = QStringLiteral("Move");
  grabX_ = x;
  grabY_ = y;
}

void KeyPanel::TitleMouseMove(int x, int y) {
  if (marker_ != QLatin1String("Move")) return;
  int left = std::max(Left + x - grabX_, 0);
  int top = std::max(Top + y - grabY_, 87);
  left = std::min(left, HostWidth - 490);
  top = std::min(top, HostHeight - 141);
  Left = left;
  Top = top;
}

void KeyPanel::TitleMouseUp() { marker_.clear(); }
