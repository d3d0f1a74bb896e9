// The skinned button, check box, caption boxes and frame under real mouse and key input.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/SkinArt.h"
#include "controls/SkinnedWindow.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "platform/AppTimer.h"

namespace {
QColor At(const QImage &img, int x, int y) { return img.pixelColor(x, y); }
// The flat grey around the button's coloured face when it has no focus, and of the window's
// outermost left column.
const QColor kFace(212, 208, 200);

// A shown window with one focused button. The window is the button's parent and deletes it.
// Pending events are run so that focus and first painting are done before a test reads pixels.
struct ButtonHost {
  QWidget window;
  usrKnopka *button;
  ButtonHost() {
    window.resize(200, 80);
    button = new usrKnopka(&window);
    button->setGeometry(10, 10, 97, 34);
    button->SetCaption(QStringLiteral("Да"));
    window.show();
    button->setFocus();
    QApplication::processEvents();
  }
  // Fires the click timer by hand instead of waiting for it. The result is false when no click was
  // waiting, so the tests also use it to prove that nothing was armed.
  bool FireClick() { return AppTimer::FireByName(QStringLiteral("tmrKnopka")); }
};
}  // namespace

TEST(usrKnopka, ClickFollowsAReleaseOnTheFaceOnly) {
  ButtonHost h;
  QSignalSpy clicks(h.button, &usrKnopka::Click);
  // Press inside, release outside: the face is restored and no click follows.
  QTest::mousePress(h.button, Qt::LeftButton, {}, QPoint(40, 15));
  // x 150 lies beyond the button's width of 97. The event is still sent to the button, as Qt does
  // with a real drag that began on it.
  QTest::mouseRelease(h.button, Qt::LeftButton, {}, QPoint(150, 15));
  EXPECT_FALSE(h.button->ClickPending());
  EXPECT_FALSE(h.FireClick());
  EXPECT_EQ(clicks.count(), 0);
  // Press in the border, release on the face: one click after the timer.
  QTest::mousePress(h.button, Qt::LeftButton, {}, QPoint(1, 1));
  // The place of the release decides, not that of the press: (1, 1) is outside the face, which
  // starts at 3.
  QTest::mouseRelease(h.button, Qt::LeftButton, {}, QPoint(40, 15));
  EXPECT_TRUE(h.button->ClickPending());
  EXPECT_EQ(clicks.count(), 0) << "the click waits for the timer";
  EXPECT_TRUE(h.FireClick());
  EXPECT_EQ(clicks.count(), 1);
  // The face edges count: x 3..w, y 3..31.
  QTest::mouseRelease(h.button, Qt::LeftButton, {}, QPoint(h.button->FaceWidth(), 31));
  EXPECT_TRUE(h.FireClick());
  // A release counts here without a press before it. FaceWidth() is the last x that counts, and
  // one pixel further arms nothing.
  QTest::mouseRelease(h.button, Qt::LeftButton, {}, QPoint(h.button->FaceWidth() + 1, 31));
  EXPECT_FALSE(h.FireClick());
  EXPECT_EQ(clicks.count(), 2);
}

TEST(usrKnopka, SecondPressWhileClickPendingGivesOneClick) {
  ButtonHost h;
  QSignalSpy clicks(h.button, &usrKnopka::Click);
  QTest::mouseClick(h.button, Qt::LeftButton, {}, QPoint(40, 15));
  // A copy, not a reference: QImage shares its pixels until one side is painted, so this one keeps
  // the look from before the press.
  const QImage before = h.button->SurfaceImage();
  QTest::mousePress(h.button, Qt::LeftButton, {}, QPoint(40, 15));
  EXPECT_EQ(h.button->SurfaceImage(), before) << "no pressed look while a click is pending";
  QTest::mouseRelease(h.button, Qt::LeftButton, {}, QPoint(40, 15));
  EXPECT_TRUE(h.FireClick());
  // Both releases share one timer, so once it has fired nothing is left for a second click.
  EXPECT_FALSE(h.FireClick());
  EXPECT_EQ(clicks.count(), 1);
}

TEST(usrKnopka, KeysPressAndRelease) {
  ButtonHost h;
  QSignalSpy clicks(h.button, &usrKnopka::Click);
  // Space held with key repeat: one click after the last release.
  QTest::sendKeyEvent(QTest::Press, h.button, Qt::Key_Space, ' ', {});
  // The events are built by hand because the last constructor argument marks them as auto-repeat.
  // Such a release must not count as letting the key go, or a held Space would click over and
  // over.
  for (int i = 0; i < 3; ++i) {
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, {}, QStringLiteral(" "), true);
    QApplication::sendEvent(h.button, &up);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, {}, QStringLiteral(" "), true);
    QApplication::sendEvent(h.button, &down);
  }
  EXPECT_FALSE(h.button->ClickPending());
  QTest::sendKeyEvent(QTest::Release, h.button, Qt::Key_Space, ' ', {});
  EXPECT_TRUE(h.FireClick());
  EXPECT_EQ(clicks.count(), 1);
  // Space down, another key released before Space: Space's release gives no click.
  QTest::sendKeyEvent(QTest::Press, h.button, Qt::Key_Space, ' ', {});
  QTest::sendKeyEvent(QTest::Release, h.button, Qt::Key_A, 'a', {});
  // The release of A has already dropped the Space press, so this release has nothing to complete.
  QTest::sendKeyEvent(QTest::Release, h.button, Qt::Key_Space, ' ', {});
  EXPECT_FALSE(h.FireClick());
  // Enter clicks too.
  QTest::keyClick(h.button, Qt::Key_Return);
  EXPECT_TRUE(h.FireClick());
  EXPECT_EQ(clicks.count(), 2);
}

TEST(usrKnopka, LooksOfFocusPressAndDisabled) {
  ButtonHost h;
  // A reference to the live surface, so each later At sees the current look. A copy would keep the
  // first one.
  const QImage &img = h.button->SurfaceImage();
  ASSERT_TRUE(h.button->hasFocus());
  EXPECT_EQ(At(img, 0, 0), QColor(192, 255, 192));
  // The border is three pixels wide, 0 to 2, and in focus it is green through to its innermost
  // pixel.
  EXPECT_EQ(At(img, 2, 2), QColor(192, 255, 192));
  // NoFocus must be set before the focus goes, as it is the focus change that it keeps from
  // redrawing. The button then takes focus and loses it once more to show the normal redraw.
  h.button->NoFocus = true;
  h.button->clearFocus();
  EXPECT_EQ(At(img, 0, 0), QColor(192, 255, 192)) << "with NoFocus nothing is redrawn";
  h.button->NoFocus = false;
  h.button->setFocus();
  h.button->clearFocus();
  EXPECT_EQ(At(img, 0, 0), kFace);
  // Pressed look: the black line at the top left of the sunken face.
  QTest::mousePress(h.button, Qt::LeftButton, {}, QPoint(40, 15));
  EXPECT_EQ(At(img, 3, 3), QColor(0, 0, 0));
  EXPECT_EQ(At(img, 4, 10), QColor(128, 128, 128));
  // Released outside the face, so the normal look returns without a click and the enabled colour
  // can be sampled from it.
  QTest::mouseRelease(h.button, Qt::LeftButton, {}, QPoint(150, 15));
  const QColor enabled = At(img, 40, 20);
  h.button->SetEnabled(false);
  // The same pixel as for the enabled look, so only the state differs. A grey has nearly equal
  // channels, while the red face has red well above green.
  const QColor disabled = At(img, 40, 20);
  EXPECT_GT(enabled.red(), enabled.green() + 60) << "red face";
  EXPECT_LT(std::abs(disabled.red() - disabled.green()), 10) << "grey face";
}

// Whatever height the window asks, before it shows or after, the button stands 34 px
// high with its face as drawn: one 28-row sprite row at (3, 3), its lower edge on row 30;
// the press area and the looks go by those rows.
TEST(usrKnopka, HeightIsItsOwnWhateverTheWindowAsks) {
  const QImage &sprite = SkinArt::ButtonSprite();
  // Allows a difference of 8 per channel for pixels from the middle of the face, which are not
  // compared exactly as column 7 is.
  auto near = [](const QColor &a, const QColor &b) {
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
  };
  for (const int asked : {22, 28, 34, 40}) {
    for (const bool beforeShow : {true, false}) {
      SCOPED_TRACE(testing::Message() << asked << (beforeShow ? " before show" : " after show"));
      QWidget window;
      window.resize(200, 80);
      auto *button = new usrKnopka(&window);
      button->SetCaption(QStringLiteral("Да"));
      // Set before the window shows or after it, since the fixed height has to hold on both paths.
      if (beforeShow) button->setGeometry(10, 10, 97, asked);
      window.show();
      QApplication::processEvents();
      if (!beforeShow) button->setGeometry(10, 10, 97, asked);
      // With focus the border would be green, and rows 2 and 31 are compared with the grey below.
      button->clearFocus();
      QApplication::processEvents();
      // Position and width are taken as asked; only the height is replaced, so 22 and 40 both
      // become 34.
      ASSERT_EQ(button->geometry(), QRect(10, 10, 97, 34));
      const QImage &img = button->SurfaceImage();
      ASSERT_EQ(img.height(), 34);
      // Column 7 shows sprite column 4 of the left cap, copied unscaled: every row in place.
      for (int y = 0; y < 28; ++y) ASSERT_EQ(At(img, 7, 3 + y), sprite.pixelColor(4, 28 + y)) << "face row " << y;
      // The sprite row starts at 28 and has 28 lines, so its last line is 28 + 27 = 55, which
      // lands on surface row 3 + 27 = 30.
      EXPECT_TRUE(near(At(img, 48, 30), sprite.pixelColor(64, 55))) << "the sprite's lower edge on row 30";
      EXPECT_EQ(At(img, 48, 31), kFace) << "the border below the face";
      EXPECT_EQ(At(img, 48, 2), kFace) << "the border above the face";

      QSignalSpy clicks(button, &usrKnopka::Click);
      QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 17));
      EXPECT_EQ(At(img, 48, 3), QColor(0, 0, 0)) << "pressed: the dark top line";
      EXPECT_EQ(At(img, 48, 30), QColor(255, 255, 255)) << "pressed: the light line on the face's lower edge";
      QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 32));
      // Row 32 is still inside the 34 px button but below the press area. No click is armed, and
      // the check that follows finds the normal look back.
      EXPECT_FALSE(AppTimer::FireByName(QStringLiteral("tmrKnopka"))) << "a release below the face";
      EXPECT_TRUE(near(At(img, 48, 30), sprite.pixelColor(64, 55)));
      QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 31));
      // The press area ends one row below the drawn face, whose last row is 30.
      EXPECT_TRUE(AppTimer::FireByName(QStringLiteral("tmrKnopka"))) << "a release on row 31, the press area's last";
      EXPECT_EQ(clicks.count(), 1);
    }
  }
}

TEST(usrCheck, ValueClickAndMouse) {
  QWidget window;
  auto *check = new usrCheck(&window);
  check->setGeometry(5, 5, 180, 25);
  check->SetCaption(QStringLiteral("Звук"));
  window.show();
  QApplication::processEvents();
  QSignalSpy clicks(check, &usrCheck::Click);
  check->SetValue(1);
  // Assigning the value it already has raises Click again, so a handler of Click can't take the
  // signal as proof of a change.
  check->SetValue(1);
  EXPECT_EQ(clicks.count(), 2) << "every assignment raises Click";
  QTest::mousePress(check, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(check, Qt::LeftButton, {}, QPoint(300, 10));
  EXPECT_EQ(check->Value(), 1) << "released outside: unchanged";
  EXPECT_EQ(clicks.count(), 2);
  // Row 24 is the last of the 25 and x 100 is far from the box: the whole control takes the click,
  // not only the box.
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(100, 24));
  EXPECT_EQ(check->Value(), 0);
  EXPECT_EQ(clicks.count(), 3);
  // Box inside white when unchecked, tick cell when checked.
  EXPECT_EQ(check->SurfaceImage().pixelColor(11, 13), QColor(255, 255, 255));
  check->setFocus();
  QTest::keyClick(check, Qt::Key_Space);
  EXPECT_EQ(check->Value(), 1);
  EXPECT_EQ(check->SurfaceImage().pixelColor(0, 0), QColor(192, 255, 192));
  // Another key's release clears a pending Space press.
  QTest::sendKeyEvent(QTest::Press, check, Qt::Key_Space, ' ', {});
  QTest::sendKeyEvent(QTest::Release, check, Qt::Key_B, 'b', {});
  QTest::sendKeyEvent(QTest::Release, check, Qt::Key_Space, ' ', {});
  // A release that still counted would have turned the 1 back into 0.
  EXPECT_EQ(check->Value(), 1);
}

TEST(usrCheck, DisabledCaptionIsEngravedAndShorterCaptionLeavesNoTrace) {
  QWidget window;
  auto *check = new usrCheck(&window);
  check->setGeometry(0, 0, 220, 25);
  window.show();
  check->SetCaption(QStringLiteral("Очень длинная подпись флажка"));
  // A copy, kept for the comparison after the surface is repainted with the shorter caption.
  const QImage longer = check->SurfaceImage();
  check->SetCaption(QStringLiteral("Да"));
  const QImage &img = check->SurfaceImage();
  bool darkFarRight = false;
  // "Да" ends well before x 80, so a dark pixel from there on could only be left over from the
  // long caption.
  for (int x = 80; x < 220; ++x)
    for (int y = 5; y < 25; ++y) darkFarRight |= img.pixelColor(x, y).lightness() < 100;
  EXPECT_FALSE(darkFarRight);
  EXPECT_NE(longer, img);
  // img refers to the live surface, so the scan below sees the disabled look. Its caption must
  // contain the exact grey 128 and no nearly black pixel.
  check->SetEnabled(false);
  bool grey = false, black = false;
  for (int x = 19; x < 60; ++x)
    for (int y = 4; y < 25; ++y) {
      const QColor c = img.pixelColor(x, y);
      grey |= c == QColor(128, 128, 128);
      black |= c.lightness() < 40;
    }
  EXPECT_TRUE(grey);
  EXPECT_FALSE(black);
}

TEST(SkinnedWindow, ACaptionLongerThanTheWindowPaintsOnlyWhatCanShow) {
  // A title of more characters than the window has pixels across paints as its first
  // width + 1 characters do, however long it is.
  const QString words = QStringLiteral("Страны и столицы ");
  QString title;
  while (title.size() < 2 * 1024 * 1024) title += words;
  // Each caption gets a window of its own, so nothing painted earlier can affect the picture.
  // copy() takes the pixels out before that window is destroyed.
  const auto painted = [](const QString &caption) {
    SkinnedWindow w;
    w.resize(400, 122);
    w.show();
    FormCaptionM::FormCaption(w, caption);
    return w.SurfaceImage().copy();
  };
  // The window is 400 px wide, so width + 1 is 401 characters.
  const QImage bounded = painted(title.left(401));
  EXPECT_EQ(painted(title), bounded);
  // The phrase has 17 characters, so this title has 402 - 17 = 385, fewer than the limit. The
  // different picture shows that the comparison above can tell titles apart.
  EXPECT_NE(painted(title.left(402 - words.size())), bounded) << "a shorter title is centred whole";
}

TEST(SkinnedWindow, FrameAndCloseBoxRules) {
  SkinnedWindow w;
  w.resize(400, 122);
  w.show();
  FormCaptionM::FormCaption(w, QStringLiteral("Опции"));
  const QImage &img = w.SurfaceImage();
  // The window is 400 by 122, so its last column is 399 and its last row 121. Light lines on the
  // left and dark ones on the right and bottom give the raised look.
  EXPECT_EQ(At(img, 0, 50), kFace);
  EXPECT_EQ(At(img, 1, 50), QColor(255, 255, 255));
  EXPECT_EQ(At(img, 399, 50), QColor(0, 0, 0));
  EXPECT_EQ(At(img, 398, 50), QColor(128, 128, 128));
  EXPECT_EQ(At(img, 50, 121), QColor(0, 0, 0));
  EXPECT_EQ(At(img, 50, 120), QColor(128, 128, 128));
  EXPECT_EQ(w.CloseBox()->pos(), QPoint(374, 7));

  QSignalSpy unloads(&w, &SkinnedWindow::Unloaded);
  // Press inside, move out, release: picture restored, window stays.
  QTest::mousePress(w.CloseBox(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(w.CloseBox()->IsPressedLook());
  QTest::mouseRelease(w.CloseBox(), Qt::LeftButton, {}, QPoint(22, 10));
  EXPECT_FALSE(w.CloseBox()->IsPressedLook());
  // y 20 is one row too far and x 22 above one column too far, so neither closes the window. As
  // with the button, a release is judged by its own position.
  QTest::mouseRelease(w.CloseBox(), Qt::LeftButton, {}, QPoint(10, 20));
  EXPECT_EQ(unloads.count(), 0);
  // A release one pixel beyond the picture (x 21, y 19) still closes.
  QTest::mouseRelease(w.CloseBox(), Qt::LeftButton, {}, QPoint(21, 19));
  // Closing raises Unloaded once and hides the window, which the misses above did not do.
  EXPECT_EQ(unloads.count(), 1);
  EXPECT_FALSE(w.isVisible());
}
