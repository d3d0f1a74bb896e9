// The installer's button, check box and message box, also used by the server: clicks
// delivered after the release, hover, keys, and the wrapping of message texts.
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "common/FramePainting.h"
#include "common/frmMsgBox.h"
#include "common/usrCheck.h"
#include "common/usrKnopka.h"
#include "platform/AppTimer.h"

using install::usrKnopka;

namespace {
// A face of ten pixels per character.
int TenPerChar(const QString &s) { return static_cast<int>(s.size()) * 10; }
}  // namespace

// Click is sent from the timer tmrKnopka, not from the release itself. FireByName runs that timer
// at once, so the test needs no waiting, and its result tells whether there was a timer to run.
TEST(InstallButton, AClickComesAfterTheReleaseAndOnlyOnce) {
  usrKnopka b;
  b.SetCaption(QStringLiteral("Далее"));
  b.show();
  QSignalSpy clicks(&b, &usrKnopka::Click);
  QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(20, 15));
  EXPECT_EQ(b.Look(), -1) << "drawn pressed";
  QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(20, 15));
  EXPECT_EQ(clicks.count(), 0) << "not before the delay";
  EXPECT_TRUE(b.ClickPending());
  // A full second press and release inside the delay must not queue another click, so the timer
  // fires once and the second FireByName finds nothing.
  QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(20, 15));
  QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(20, 15));
  EXPECT_TRUE(AppTimer::FireByName(QStringLiteral("tmrKnopka")));
  EXPECT_FALSE(AppTimer::FireByName(QStringLiteral("tmrKnopka")));
  EXPECT_EQ(clicks.count(), 1) << "a second click while one is pending is ignored";
  EXPECT_EQ(b.Look(), 1);
}

TEST(InstallButton, DraggingOffOrMismatchedKeysGiveNoClick) {
  usrKnopka b;
  b.show();
  QSignalSpy clicks(&b, &usrKnopka::Click);
  QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(20, 15));
  // The release at x = 200 lies outside the button, which cancels the press and returns the look
  // to 1.
  QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(200, 15));
  EXPECT_FALSE(b.ClickPending());
  EXPECT_EQ(b.Look(), 1);
  // Space goes down but Return comes up, so no click is started. The matching Return pair that
  // follows must still work, which shows that the unfinished press does not block the button.
  QTest::keyPress(&b, Qt::Key_Space);
  QTest::keyRelease(&b, Qt::Key_Return);
  EXPECT_FALSE(b.ClickPending());
  QTest::keyPress(&b, Qt::Key_Return);
  QTest::keyRelease(&b, Qt::Key_Return);
  EXPECT_TRUE(AppTimer::FireByName(QStringLiteral("tmrKnopka")));
  EXPECT_EQ(clicks.count(), 1) << "the key that pressed it releases it";
}

TEST(InstallButton, HoverHighlightsAndADisabledButtonIgnoresIt) {
  usrKnopka b;
  b.show();
  QTest::mouseMove(&b, QPoint(30, 15));
  EXPECT_EQ(b.Look(), 2);
  EXPECT_TRUE(b.Watching());
  // Disabling takes effect at once, with the mouse still over the button: the look drops from 2 to
  // 0, and a further move must not bring the highlight back.
  b.SetEnabled(false);
  EXPECT_EQ(b.Look(), 0);
  QTest::mouseMove(&b, QPoint(31, 16));
  EXPECT_EQ(b.Look(), 0);
}

TEST(InstallCheck, TogglesOnACompletedPressOnly) {
  install::usrCheck c;
  c.show();
  QSignalSpy clicks(&c, &install::usrCheck::Click);
  // Unlike the button, the check box reports without a timer. The value goes 0, 1, stays 1 after
  // the release at y = 90, then returns to 0 by the key, which makes two Click signals for three
  // attempts.
  QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(8, 15));
  EXPECT_EQ(c.Value(), 1);
  QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(8, 15));
  QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(8, 90));
  EXPECT_EQ(c.Value(), 1) << "released outside";
  QTest::keyClick(&c, Qt::Key_Space);
  EXPECT_EQ(c.Value(), 0);
  EXPECT_EQ(clicks.count(), 2);
}

TEST(MessageWrap, ParagraphsWideWordsAndBreakCharacters) {
  const QString crlf = QStringLiteral("\r\n");
  // At ten pixels per character a 360 pixel line holds 36 characters. Two line breaks in a row
  // keep an empty line between the paragraphs.
  EXPECT_EQ(
      install::WrapLines(QStringLiteral("Один.") + crlf + crlf + QStringLiteral("Два."), 360, TenPerChar, QStringLiteral(" -/")),
      (QStringList{QStringLiteral("Один."), QString(), QStringLiteral("Два.")}));
  // 40 letters make 400 pixels, more than the box, yet the word is not cut. The space stays at the
  // end of its line, so the next one starts with the word itself.
  const QString wide(40, u'ш');
  EXPECT_EQ(install::WrapLines(wide + QStringLiteral(" да"), 360, TenPerChar, QStringLiteral(" -")),
            (QStringList{wide + u' ', QStringLiteral("да")}))
      << "a word wider than the box stays whole, with no empty line before it";
  // 41 characters are 410 pixels. Breaking after the slash gives 21 and 20 characters, which both
  // fit; without the slash among the break characters the text stays one line that is too wide.
  const QString path = QStringLiteral("aaaaaaaaaaaaaaaaaaaa/bbbbbbbbbbbbbbbbbbbb");
  EXPECT_EQ(install::WrapLines(path, 360, TenPerChar, QStringLiteral(" -/")).size(), 2) << "the server breaks after a slash";
  EXPECT_EQ(install::WrapLines(path, 360, TenPerChar, QStringLiteral(" -")).size(), 1) << "the installer does not";
}

TEST(InstallMessageBox, OpensTheRussianScaleHelpInBothLanguages) {
  QString opened;
  install::frmMsgBox box(1, QStringLiteral("/p/"), [&](const QString &page) { opened = page; });
  EXPECT_EQ(box.Knopka()->Caption(), QStringLiteral("Закрыть"));
  // Joining with an empty string restores the message however the font wraps it, because a space
  // at a break stays on the line before it.
  EXPECT_EQ(box.Lines().join(QString()), QStringLiteral("Set the scale of the screen: 96 pixels/inch."));
  box.show();
  QTest::mouseClick(box.Knopka(), Qt::LeftButton, {}, QPoint(20, 15));
  // The box's button has the same delayed click, so the help page opens and the box is accepted
  // once the timer has fired.
  EXPECT_TRUE(AppTimer::FireByName(QStringLiteral("tmrKnopka")));
  EXPECT_EQ(opened, QStringLiteral("/p/Help/Russian/Установка масштаба экрана.htm"));
  EXPECT_EQ(box.result(), QDialog::Accepted);
}
