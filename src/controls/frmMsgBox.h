// The message box of the program: a skinned window that breaks its text into lines
// itself and shows one, two or three buttons; the answer comes back as 6, 7 or 2.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "controls/SkinnedWindow.h"

class usrKnopka;

namespace MsgBoxLayout {
constexpr int kWidth = 400;
constexpr int kDesignHeight = 122;
constexpr int kLineWidth = 360;

// Splits the text into lines: paragraphs at CR LF, breaks after a blank, "-" or `pathSep`
// once a line would be wider than 360 px by `measure`.
QStringList SplitLines(const QString &text, const std::function<double(const QString &)> &measure, const QString &pathSep);

struct Geometry {
  int height = 0;     // window height in pixels
  int extra = 0;      // P: 200 with the picture, else 0
  int buttons = 0;    // k
  int firstLeft = 0;  // left of the first button
  int buttonTop = 0;
  int textTop = 0;  // y of the first line
};
Geometry Compute(int kind, int lineCount);
}

class frmMsgBox : public SkinnedWindow {
  Q_OBJECT
 public:
  // Loads the box for `text` and `kind` (1, 2, -2 or 3) and lays it out.
  frmMsgBox(const QString &text, int kind);

  // Shows the box modally and returns the answer: 6, 7 or 2; a close box of kind 1
  // gives 1; a question closed without a choice gives 7, Yes/No/Cancel gives 2.
  static int Ask(const QString &text, int kind);

  int Answer() const { return answer_; }
  const QStringList &Lines() const { return lines_; }
  usrKnopka *Knopka(int i) const { return knopka_.value(i); }
  int ButtonCount() const { return count_; }
  bool PictureShown() const { return portfel_; }
  // The fonts: the title's (also the measure of the lines) and the text's.
  static QFont TitleFont();
  static QFont TextFont();

 protected:
  bool QueryUnload() override;
  void CloseBoxClicked() override;
  void showEvent(QShowEvent *e) override;

 private:
  void KnopkaClick(int index);

  QStringList lines_;
  QList<usrKnopka *> knopka_;
  int kind_;
  int answer_;
  int count_ = 1;
  bool portfel_ = false;
};
