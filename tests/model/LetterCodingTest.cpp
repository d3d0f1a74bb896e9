// Morse and semaphore coding of texts with tags and references, the letter pictures in
// the program folder, the markup snippets and the coding of typed text into references.
#include <QImage>
#include <gtest/gtest.h>

#include "RecordingEditor.h"
#include "app/EditorWindow.h"
#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "model/MorzeLoadM.h"
#include "model/SemaforLoadM.h"
#include "model/TagsM.h"
#include "model/TextTagM.h"
#include "model/ZamenaBukvM.h"

namespace {
// The folder need not exist, because the tests that use it compare tag text only. It must end in a
// slash, since Pic joins the picture name straight to it.
const QString kStyle = QStringLiteral("/school/Brivel/Help/Style/");

// The text goes in and comes out through Engine().TextZamena. The loader runs on each call because
// both codings share Model().TablicaBukv, so the table of the call before would otherwise be used.
// A coding other than 1 loads the semaphore table.
QString Coded(int coding, const QString &text) {
  TheTest().KodirovkaTexta = coding;
  if (coding == 1) MorzeLoadM::MorzeLoad();
  else SemaforLoadM::SemaforLoad();
  Engine().TextZamena = text;
  ZamenaBukvM::ZamenaBukv();
  return Engine().TextZamena;
}

// The size is read at the time of the call, so a test must set FontSize before it builds its
// expected text. With size 0, Pic("Morze", 5) ends in "Morze0_5.png'> ", and the blank after the
// tag is part of the expected result.
QString Pic(const char *set, int n) {
  return QStringLiteral("<img border='0' src='file://") + kStyle + QLatin1String(set) + QString::number(Engine().FontSize) +
         u'_' + QString::number(n) + QStringLiteral(".png'> ");
}
QString M(int n) { return Pic("Morze", n); }
QString S(int n) { return Pic("Semafor", n); }

class LetterCoding : public ::testing::Test {
 protected:
  void SetUp() override { Shell().StylePath = kStyle; }
};
}  // namespace

// Tags and character references pass through uncoded, so "br" or "nbsp" never turns into pictures.
// Where uncoded text touches a following picture a blank is put between them, as in "&#60; "
// before the picture of "д". None is added after a tag, after an existing blank or at the end of
// the text, which is why "&gt;" stays bare.
TEST_F(LetterCoding, MorseTurnsLettersDigitsAndMarksIntoPictures) {
  struct Case {
    QString text;
    // Latin and Cyrillic letters can share a picture: "a" and "а" are both 1, and upper case gives
    // the same number as lower case.
    QString expected;
  } cases[] = {
      {QStringLiteral("да!"), M(5) + M(1) + M(53)},
      {QStringLiteral("SOS"), M(18) + M(15) + M(18)},
      {QStringLiteral("Да ДА"), M(5) + M(1) + u' ' + M(5) + M(1)},
      {QStringLiteral("ё1,0"), M(6) + M(33) + M(44) + M(42)},
      {QStringLiteral("«—»"), M(49) + M(50) + M(49)},
      {QStringLiteral("д<br>а"), M(5) + QStringLiteral("<br>") + M(1)},
      {QStringLiteral("<sup>2</sup>"), QStringLiteral("<sup>") + M(34) + QStringLiteral("</sup>")},
      {QStringLiteral("&#60;д"), QStringLiteral("&#60; ") + M(5)},
      {QStringLiteral("а&nbsp;б"), M(1) + QStringLiteral("&nbsp; ") + M(2)},
      {QStringLiteral("&lt;a&gt;"), QStringLiteral("&lt; ") + M(1) + QStringLiteral("&gt;")},
      {QStringLiteral("a&b"), M(1) + QStringLiteral("& ") + M(2)},
      {QStringLiteral("&#x41;"), QStringLiteral("&#x41;")},
      {QStringLiteral("а<б"), M(1) + M(2)},
      {QStringLiteral("<img border='0' src='a.png'>"), QStringLiteral("<img border='0' src='a.png'>")},
      {QStringLiteral("№"), QStringLiteral("№")},
      {QString(), QString()},
  };
  for (const Case &c : cases) EXPECT_EQ(Coded(1, c.text), c.expected) << c.text.toStdString();
}

// Several letters share one sign here: "е", "ё" and "Э" are 6, "ъ" and "ь" are 26. Latin letters
// follow this table and not the Morse one, so "a" is 13 where Morse gives 1.
TEST_F(LetterCoding, SemaphoreCodesLettersOnly) {
  EXPECT_EQ(Coded(2, QStringLiteral("12!")), QStringLiteral("12!"));
  EXPECT_EQ(Coded(2, QStringLiteral("w")), QStringLiteral("w"));
  EXPECT_EQ(Coded(2, QStringLiteral("еёЭ")), S(6) + S(6) + S(6));
  // The digit has no semaphore picture and stays text, so it gets the same separating blank as
  // uncoded text before a Morse picture.
  EXPECT_EQ(Coded(2, QStringLiteral("5б")), QStringLiteral("5 ") + S(2));
  EXPECT_EQ(Coded(2, QStringLiteral("ъь я")), S(26) + S(26) + u' ' + S(29));
  EXPECT_EQ(Coded(2, QStringLiteral("Na")), S(1) + S(13));
}

TEST_F(LetterCoding, PictureNamesFollowTheTextSize) {
  Engine().FontSize = 3;
  EXPECT_EQ(Coded(1, QStringLiteral("т")),
            QStringLiteral("<img border='0' src='file:///school/Brivel/Help/Style/Morze3_19.png'> "));
}

TEST_F(LetterCoding, LoadersEmptyTheTableFirst) {
  MorzeLoadM::MorzeLoad();
  SemaforLoadM::SemaforLoad();
  // Morse gives "1" picture 33, so a zero here shows that the semaphore loader removed the entry
  // and did not just add its own.
  EXPECT_EQ(Model().TablicaBukv['1'], 0);
  EXPECT_EQ(Model().TablicaBukv['w'], 0);
  MorzeLoadM::MorzeLoad();
  EXPECT_EQ(Model().TablicaBukv['W'], 3);
  // The Morse table is still loaded at this point, so unchanged text shows that the coding number
  // decides and not the content of the table.
  TheTest().KodirovkaTexta = 0;
  Engine().TextZamena = QStringLiteral("abc");
  ZamenaBukvM::ZamenaBukv();
  EXPECT_EQ(Engine().TextZamena, QStringLiteral("abc")) << "letters stay letters without a coding";
}

TEST(LetterPictures, EveryPictureExistsForEverySize) {
  const QString style = QStringLiteral(BRIVEL_APP_DIR "/Help/Style/");
  // The index is the size number in the picture's name, the value is the height in pixels:
  // "Morze3_19.png" must be 64 high.
  const int fontPixels[5] = {23, 32, 43, 64, 100};
  for (int size = 0; size < 5; ++size) {
    for (int n = 1; n <= 53; ++n) {
      QImage image(style + QStringLiteral("Morze%1_%2.png").arg(size).arg(n));
      // A picture that cannot be read has height 0, so the test stops here with its size and
      // number instead of failing on the height.
      ASSERT_FALSE(image.isNull()) << size << " " << n;
      EXPECT_EQ(image.height(), fontPixels[size]);
    }
    for (int n = 1; n <= 29; ++n) {
      QImage image(style + QStringLiteral("Semafor%1_%2.png").arg(size).arg(n));
      ASSERT_FALSE(image.isNull()) << size << " " << n;
      EXPECT_EQ(image.height(), 2 * fontPixels[size]);
    }
  }
  // "е" is one dot, "о" three dashes, "5" five dots.
  QImage e(style + "Morze0_6.png"), o(style + "Morze0_15.png"), five(style + "Morze0_37.png");
  // In Morse timing five dots with their gaps take 9 units and three dashes 11, and the picture
  // widths keep that order.
  EXPECT_LT(e.width(), five.width());
  EXPECT_LT(five.width(), o.width());
  EXPECT_TRUE(QImage(style + "Morze0_54.png").isNull()) << "Morse has 53 pictures";
}

TEST(Tags, Snippets) {
  EXPECT_EQ(TagsM::Tags(0), QStringLiteral("<sup></sup>"));
  EXPECT_EQ(TagsM::Tags(1), QStringLiteral("<sub></sub>"));
  EXPECT_EQ(TagsM::Tags(2), QStringLiteral("&nbsp;"));
  EXPECT_EQ(TagsM::Tags(3), QStringLiteral("<br>"));
  EXPECT_EQ(TagsM::Tags(4), QStringLiteral("&#60;&#62;"));
  // A number without a snippet, negative ones included, gives an empty string.
  EXPECT_EQ(TagsM::Tags(7), QString());
  EXPECT_EQ(TagsM::Tags(-1), QString());
}

TEST(TextTag, CodesPrintableCharactersAndInsertsIntoTheBoxOfTheOpenMenu) {
  // Cyrillic letters stay readable while blanks, digits and Latin letters become decimal
  // references: the blank is 32, "5" is 53 and "A" is 65. The tab in the next check is not
  // printable and stays.
  EXPECT_EQ(TextTagM::Coded(QStringLiteral("слово 5 A")), QStringLiteral("слово&#32;&#53;&#32;&#65;"));
  EXPECT_EQ(TextTagM::Coded(QStringLiteral("«±»<~\t")), QStringLiteral("&#171;&#177;&#187;&#60;&#126;\t"));

  RecordingEditor editor;
  // The form name decides only for menu 6, which serves two boxes. A null box means that nothing
  // may be inserted.
  struct Case {
    int popup;
    const char *form;
    const char *box;
  } cases[] = {
      {2, "", "frmForma.Txt"},
      {5, "", "frmEditRez.txtText"},
      {6, "frmLoadVopros", "frmLoadVopros.txtText"},
      {6, "frmLoadOtvety", "frmLoadOtvety.txtText"},
      {6, "frmTest", nullptr},
      {3, "", nullptr},
  };
  for (const Case &c : cases) {
    // The recorder is emptied for each case, so a size of 1 below counts this insertion alone.
    editor.boxes.clear();
    editor.texts.clear();
    editor.popup = c.popup;
    Shell().ActiveFormName = QLatin1String(c.form);
    TextTagM::TextTag(QStringLiteral("a"));
    if (c.box) {
      ASSERT_EQ(editor.boxes.size(), 1) << c.popup;
      EXPECT_EQ(editor.boxes[0], QLatin1String(c.box));
      EXPECT_EQ(editor.texts[0], QStringLiteral("&#97;"));
    } else {
      EXPECT_TRUE(editor.boxes.isEmpty()) << c.popup << c.form;
    }
  }
}
