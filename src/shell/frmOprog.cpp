// The about box: a fixed page about the program in the current language, the program's
// logo at the left, the skinned caption and close box.
#include "shell/frmOprog.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include "app/LanguageTexts.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/usrWeb.h"

namespace {
// The logo: the program's first letter on a red shield.
QPixmap Logo() {
  // The image starts transparent so the corners outside the rounded shield let the window show
  // through. The 2-pixel pen straddles the outline, so the shield covers x 2 to 69 and y 2 to 124
  // and stays whole inside the 71 by 126 picture.
  QImage img(71, 126, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, 126);
  g.setColorAt(0, QColor(238, 92, 70));
  g.setColorAt(1, QColor(120, 14, 8));
  p.setBrush(g);
  p.setPen(QPen(QColor(90, 10, 6), 2));
  p.drawRoundedRect(QRectF(3, 3, 65, 120), 14, 14);
  QFont f(QStringLiteral("Times New Roman"));
  // A size in pixels, unlike one in points, keeps the letter in proportion to the fixed picture at
  // any screen resolution.
  f.setPixelSize(64);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(3, 3, 65, 120), Qt::AlignCenter, QStringLiteral("Б"));
  return QPixmap::fromImage(img);
}
}  // namespace

// Builds the whole page as one string: head, heading, a two-column table of four rows, then the
// paragraph. Texts go in unescaped, so a new one holding < or & must already be written as HTML.
QString frmOprog::txtHtml(int nmJazik) {
  const bool ru = nmJazik == 0;
  const QString version = QStringLiteral(BRIVEL_VERSION);
  const QString head = QStringLiteral(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"
      "<html><head><meta http-equiv='Content-Type' content='text/html; charset=windows-1251'>"
      "<style type='text/css'>.fnt{font-size:14pt; font-family:'Times New Roman'; color:black} "
      "a{color:blue} a:hover{color:red}</style></head><body class='fnt'>");
  struct Texts {
    // The initialisers below fill these by position, so a new member needs its text at the same
    // place in both languages.
    const char16_t *heading, *program, *name, *author, *authorName, *versionLabel, *year, *about;
  };
  static const Texts kTexts[2] = {
      {u"О программе", u"Программа:", u"«Бривель»", u"Автор:", u"Команда «Бривель»", u"Версия:", u"Год разработки:",
       u"«Бривель» — программа для составления и прохождения тестов. Учитель пишет учебные и психологические "
       u"тесты и сборники тестов, ученик проходит их на компьютере и сразу видит оценку; результаты сохраняются "
       u"в файл результатов, а в компьютерном классе собираются программой «Server». Программа подходит школам, "
       u"колледжам и вузам, а также всем, кто хочет проверить свои знания."},
      {u"About program", u"Program:", u"«Brivel»", u"Author:", u"Команда «Бривель» (the Brivel team)", u"Version:",
       u"Year of development:",
       u"«Brivel» is a program for writing and taking tests. A teacher writes training and psychological tests and "
       u"collections of tests; a pupil takes them on the computer and sees the grade at once; results are saved in "
       u"a results file and, in a classroom network, gathered by the program \"Server\". It suits schools, "
       u"colleges and universities, and anyone who wants to check what they know."}};
  // Any number but 0 gives English here, while the constructor passes 1 only for 1 and otherwise
  // 0: a language number of 2 opens the Russian page there, yet txtHtml(2) itself is English.
  const Texts &t = kTexts[ru ? 0 : 1];
  const auto S = [](const char16_t *text) { return QString::fromUtf16(text); };
  auto row = [](const QString &name, const QString &value) {
    return QStringLiteral("<tr><td class='fnt'><b>") + name + QStringLiteral("</b></td><td class='fnt'>") + value +
           QStringLiteral("</td></tr>");
  };
  QString page = head + QStringLiteral("<h2 class='fnt'>") + S(t.heading) + QStringLiteral("</h2><table cellpadding='4'>");
  page += row(S(t.program), S(t.name)) + row(S(t.author), S(t.authorName)) + row(S(t.versionLabel), version) +
          row(S(t.year), QStringLiteral("2026"));
  page += QStringLiteral("</table><p class='fnt'>") + S(t.about) + QStringLiteral("</p>");
  return page + QStringLiteral("</body></html>");
}

frmOprog::frmOprog() : SkinnedWindow(nullptr, Qt::Dialog) {
  setFixedSize(782, 466);
  Draw().Clear(Bgr::kFace);
  const ShellState &s = Shell();
  // The title is the menu's own text, read once, so the menu texts must be loaded before the box
  // is built.
  caption_ = s.MenuBar[4].Caption[3];
  FormCaptionM::FormCaption(*this, caption_);
  imgLogotip_ = new QLabel(this);
  // Same size as the picture from Logo(), so nothing is cut off; the page starts at x 96, 13
  // pixels after the logo ends.
  imgLogotip_->setGeometry(12, 40, 71, 126);
  imgLogotip_->setPixmap(Logo());
  web_ = new usrMyWeb(this);
  web_->setGeometry(96, 40, 673, 413);
  web_->LoadHtml(txtHtml(s.NmJazik == 1 ? 1 : 0));
  CloseBox()->setToolTip(Txt().frmForma.picClose);
}
