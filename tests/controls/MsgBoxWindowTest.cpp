// The message box window: its line breaking and layout numbers, and its answers to the
// buttons, the close box, Esc and Alt+F4.
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "TextInk.h"
#include "app/ModalWindows.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "controls/CaptionButton.h"
#include "controls/frmMsgBox.h"
#include "controls/usrKnopka.h"
#include "platform/AppTimer.h"
#include "shell/ShellWindows.h"

namespace {
// Ten pixels a character.
double Tens(const QString &t) { return 10.0 * t.size(); }

// Runs `act` on the box once it is shown modally, then returns the box's answer.
int AskAndDo(const QString &text, int kind, const std::function<void(frmMsgBox &)> &act) {
  ShellWindows windows;
  Port<ModalWindows>::Install(&windows);
  QTimer::singleShot(0, [act] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *box = qobject_cast<frmMsgBox *>(w); box && box->isVisible()) act(*box);
  });
  const int answer = MsgBox::Show(text, kind);
  Port<ModalWindows>::Install(nullptr);
  return answer;
}

void ClickButton(frmMsgBox &box, int i) {
  QTest::mouseClick(box.Knopka(i), Qt::LeftButton, {}, QPoint(40, 15));
  AppTimer::FireByName(QStringLiteral("tmrKnopka"));
}
}  // namespace

TEST(MsgBoxLayout, SplitsParagraphsAndBreaksAfterBlanksHyphensAndSeparators) {
  using MsgBoxLayout::SplitLines;
  EXPECT_EQ(SplitLines(QString(), Tens, "/").size(), 0);
  EXPECT_EQ(SplitLines(QStringLiteral("a\r\n"), Tens, "/"), QStringList{"a"});
  EXPECT_EQ(SplitLines(QStringLiteral("a\r\n\r\nb"), Tens, "/"), (QStringList{"a", "", "b"}));
  EXPECT_EQ(SplitLines(QStringLiteral("a\r\nb"), Tens, "/"), (QStringList{"a", "b"}));
  // 36 characters fit a line; the break character stays at the end of the line.
  const QString path = QStringLiteral("Файл «/home/teacher/Мои тесты/класс-5/физика/итог.brv» не найден.");
  const QStringList lines = SplitLines(path, Tens, "/");
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines.join(QString()), path);
  for (const QString &l : lines) EXPECT_LE(Tens(l), 360) << l.toStdString();
  for (int i = 0; i + 1 < lines.size(); ++i) {
    const QChar end = lines[i].back();
    EXPECT_TRUE(end == u' ' || end == u'-' || end == u'/') << lines[i].toStdString();
  }
  // A run without break characters wider than the line stays whole.
  const QString run(50, u'x');
  EXPECT_EQ(SplitLines(QStringLiteral("ab ") + run + QStringLiteral(" cd"), Tens, "/"), (QStringList{"ab ", run + " ", "cd"}));
}

TEST(MsgBoxLayout, GeometryOfTheKinds) {
  struct Case {
    int kind, lines, height, left, top, textTop;
  } cases[] = {
      {-2, 1, 322, 101, 270, 240},  // "Закрыть программу?"
      {1, 1, 122, 152, 70, 40},    {2, 3, 162, 101, 110, 40},
      {3, 1, 122, 50, 70, 40},   // (400 - 299) / 2 = 50.5, a half to the even neighbour
      {1, 0, 102, 152, 50, 40},  // an empty text: 20 px shorter, buttons 20 px higher
  };
  for (const Case &c : cases) {
    const MsgBoxLayout::Geometry g = MsgBoxLayout::Compute(c.kind, c.lines);
    EXPECT_EQ(g.height, c.height) << c.kind;
    EXPECT_EQ(g.firstLeft, c.left) << c.kind;
    EXPECT_EQ(g.buttonTop, c.top) << c.kind;
    EXPECT_EQ(g.textTop, c.textTop) << c.kind;
  }
}

TEST(frmMsgBox, ClosingQuestionLaidOutWithPicture) {
  frmMsgBox box(QStringLiteral("Закрыть программу?"), -2);
  EXPECT_EQ(box.size(), QSize(400, 322));
  ASSERT_EQ(box.ButtonCount(), 2);
  EXPECT_EQ(box.Knopka(0)->geometry(), QRect(101, 270, 97, 34));
  EXPECT_EQ(box.Knopka(1)->geometry(), QRect(202, 270, 97, 34));
  EXPECT_EQ(box.Knopka(0)->Caption(), QStringLiteral("Да"));
  EXPECT_EQ(box.Knopka(1)->Caption(), QStringLiteral("Нет"));
  EXPECT_TRUE(box.PictureShown());
  EXPECT_FALSE(box.CloseBox()->isVisibleTo(&box));
  Shell().NmJazik = 1;
  frmMsgBox three(QStringLiteral("Save?"), 3);
  ASSERT_EQ(three.ButtonCount(), 3);
  EXPECT_EQ(three.Knopka(0)->x(), 50);
  EXPECT_EQ(three.Knopka(1)->x(), 151);
  EXPECT_EQ(three.Knopka(2)->x(), 252);
  EXPECT_EQ(three.Knopka(2)->Caption(), QStringLiteral("Cancel"));
}

TEST(frmMsgBox, AnswersOfButtonsCloseBoxEscAndAltF4) {
  EXPECT_EQ(AskAndDo(QStringLiteral("Заменить?"), 2, [](frmMsgBox &b) { ClickButton(b, 0); }), 6);
  EXPECT_EQ(Shell().MsgBoxType, 6);
  EXPECT_EQ(AskAndDo(QStringLiteral("Заменить?"), 2, [](frmMsgBox &b) { ClickButton(b, 1); }), 7);
  EXPECT_EQ(AskAndDo(QStringLiteral("Сохранить?"), 3, [](frmMsgBox &b) { ClickButton(b, 2); }), 2);
  EXPECT_EQ(AskAndDo(QStringLiteral("Готово."), 1, [](frmMsgBox &b) { ClickButton(b, 0); }), 6);
  // Closed without a choice.
  EXPECT_EQ(AskAndDo(QStringLiteral("Заменить?"), 2, [](frmMsgBox &b) { QTest::keyClick(&b, Qt::Key_Escape); }), 7);
  EXPECT_EQ(
      AskAndDo(QStringLiteral("Закрыть программу?"), -2, [](frmMsgBox &b) { QTest::keyClick(b.Knopka(0), Qt::Key_Escape); }), 7);
  EXPECT_EQ(AskAndDo(QStringLiteral("Сохранить?"), 3, [](frmMsgBox &b) { b.close(); }), 2);
  EXPECT_EQ(AskAndDo(QStringLiteral("Готово."), 1,
                     [](frmMsgBox &b) { QTest::mouseClick(b.CloseBox(), Qt::LeftButton, {}, QPoint(5, 5)); }),
            1);
}

TEST(frmMsgBox, TextLinesArePrintedWhereTheLayoutSays) {
  // One line: centred; two lines: both at x 20.
  frmMsgBox one(QStringLiteral("Да"), 1);
  frmMsgBox two(QStringLiteral("Первая строка\r\nВторая"), 1);
  auto firstDark = [](const QImage &img, int y0, int y1) {
    for (int x = 3; x < img.width() - 3; ++x)
      for (int y = y0; y < y1; ++y)
        if (img.pixelColor(x, y).lightness() < 90) return x;
    return -1;
  };
  const int x1 = firstDark(one.SurfaceImage(), 40, 60);
  EXPECT_GT(x1, 170);
  EXPECT_LT(x1, 200);
  const int x2 = firstDark(two.SurfaceImage(), 40, 60);
  EXPECT_GE(x2, 20);
  EXPECT_LE(x2, 23);
  EXPECT_EQ(two.height(), 142);
}

// One-line keyed messages as the program shows them, in both languages: grabbed, the line
// is centred at y 40 with its descenders as deep as the font draws them, clear of the
// buttons below.
TEST(frmMsgBox, OneLineMessagesAreDrawnWithTheirDescendersWhole) {
  const QFont font = frmMsgBox::TextFont();
  const QFontMetrics fm(font);
  for (const int nmJazik : {0, 1}) {
    for (const char *key : {"TypTestovNeSovpadaet", "FileNotFound"}) {
      SCOPED_TRACE(testing::Message() << key << " " << nmJazik);
      Shell().NmJazik = nmJazik;
      const QString text = ShowMsgBoxM::KeyedText(QLatin1String(key), QStringLiteral("урок.brv"));
      QStringList lines;
      QImage shot;
      int buttonTop = 0;
      AskAndDo(text, 1, [&](frmMsgBox &b) {
        lines = b.Lines();
        buttonTop = b.Knopka(0)->y();
        shot = b.grab().toImage();
        ClickButton(b, 0);
      });
      ASSERT_EQ(lines.size(), 1) << text.toStdString();
      const QRect band(3, 36, shot.width() - 6, buttonTop - 36);
      const int lowest = TextInk::LowestDarkRow(shot, band);
      EXPECT_EQ(lowest, 40 + TextInk::DepthOfInk(lines[0], font)) << "as deep as the font draws the line";
      EXPECT_GT(lowest, 40 + fm.ascent() + 1) << "the line has descenders";
      EXPECT_LT(lowest, 40 + fm.height()) << "within the line's character cell";
    }
  }
}
