// Expansion of the media tags of question texts into player markup.
#include <gtest/gtest.h>

#include "app/EngineState.h"
#include "app/ModelState.h"
#include "engine/PoiskPlayeraM.h"

namespace {

// Builds the complete expected player. Only the size, the address and the autostart value vary;
// everything else is spelled out, so any changed or reordered parameter fails the comparison. The
// address goes in exactly as given, without escaping.
QString Player(bool video, const QString &url, const QString &autoStart) {
  return QString("<OBJECT style='") + (video ? "WIDTH: 480px; HEIGHT: 360px" : "WIDTH: 468px; HEIGHT: 70px") +
         "' classid='clsid:6BF52A52-394A-11D3-B153-00C04F79FAA6' VIEWASTEXT><PARAM NAME='URL' VALUE='" + url +
         "'><PARAM NAME='rate' VALUE='1'><PARAM NAME='balance' VALUE='0'><PARAM NAME='currentPosition' VALUE='0'><PARAM "
         "NAME='defaultFrame' VALUE=''><PARAM NAME='playCount' VALUE='1'><PARAM NAME='autoStart' VALUE='" +
         autoStart +
         "'><PARAM NAME='currentMarker' VALUE='0'><PARAM NAME='invokeURLs' VALUE='-1'><PARAM NAME='baseURL' "
         "VALUE=''><PARAM NAME='volume' VALUE='100'>" +
         "<PARAM NAME='mute' VALUE='0'><PARAM NAME='uiMode' VALUE='full'><PARAM NAME='stretchToFit' VALUE='0'><PARAM "
         "NAME='windowlessVideo' VALUE='0'><PARAM NAME='enabled' VALUE='-1'><PARAM NAME='enableContextMenu' VALUE='0'>" +
         "<PARAM NAME='fullScreen' VALUE='0'><PARAM NAME='SAMIStyle' VALUE=''><PARAM NAME='SAMILang' VALUE=''><PARAM "
         "NAME='SAMIFilename' VALUE=''><PARAM NAME='captioningID' VALUE=''><PARAM NAME='enableErrorDialogs' VALUE='0'>" +
         "<PARAM NAME='_cx' VALUE='0'><PARAM NAME='_cy' VALUE='0'><PARAM NAME='SMALLCONSOLE'></OBJECT>";
}

}  // namespace

TEST(MediaMarkup, PlayerMarkupOfBothKinds) {
  EXPECT_EQ(PoiskPlayeraM::PlayerHTML(1, QStringLiteral("/t/a.mp4"), QStringLiteral("0")), Player(true, "/t/a.mp4", "0"));
  EXPECT_EQ(PoiskPlayeraM::PlayerHTML(2, QStringLiteral("/t/a.mp3"), QStringLiteral("-1")), Player(false, "/t/a.mp3", "-1"));
  // Kind 1 gives the large video frame and kind 2 the low audio one. An unknown kind such as 7
  // falls back to the audio look.
  EXPECT_EQ(PoiskPlayeraM::PlayerHTML(7, QStringLiteral("x"), QStringLiteral("0")), Player(false, "x", "0"));
}

TEST(MediaMarkup, SeveralPlayersInTheWorkingText) {
  TheTest().TestFolder = QStringLiteral("/t/");
  // PoiskPlayera changes this text in place and puts the test folder before each file name. The
  // tags come in mixed order to show that the text between them keeps its place; a name with a
  // space and one with a subfolder go into the address unchanged.
  Engine().TextZamena = QStringLiteral("A<audio=s.mp3>B<video=v 1.mp4>C<center><video=sub/v2.mp4></center>");
  PoiskPlayeraM::PoiskPlayera(QStringLiteral("-1"));
  EXPECT_EQ(Engine().TextZamena, "A" + Player(false, "/t/s.mp3", "-1") + "B" + Player(true, "/t/v 1.mp4", "-1") + "C<center>" +
                                     Player(true, "/t/sub/v2.mp4", "-1") + "</center>");
}

TEST(MediaMarkup, OtherCasesAndUnterminatedTagsStay) {
  // These cases call ExpandMediaTags directly. It takes the text and the folder as arguments and
  // returns the result, so the shared working text plays no part.
  const QString folder = QStringLiteral("/t/");
  // Tag words in another letter case are no media tags.
  const QString other = QStringLiteral("<Video=a.mp4><AUDIO=b.mp3><img border='0' src='p.png'>");
  EXPECT_EQ(PoiskPlayeraM::ExpandMediaTags(other, folder, QStringLiteral("0")), other);
  // An unterminated video tag stops the video pass and keeps the rest; audio still expands.
  EXPECT_EQ(PoiskPlayeraM::ExpandMediaTags(QStringLiteral("<video=a.mp4>x<audio=b.mp3>y<video=c.mp4"), folder, "0"),
            Player(true, "/t/a.mp4", "0") + "x" + Player(false, "/t/b.mp3", "0") + "y<video=c.mp4");
  // Without a closing bracket the end of the file name is unknown, so the text comes back
  // unchanged.
  EXPECT_EQ(PoiskPlayeraM::ExpandMediaTags(QStringLiteral("<audio=open"), folder, "0"), QStringLiteral("<audio=open"));
  // An empty name is still a complete tag and expands to a player whose address is just the
  // folder.
  EXPECT_EQ(PoiskPlayeraM::ExpandMediaTags(QStringLiteral("<video=>"), folder, "0"), Player(true, "/t/", "0"));
  // A folder that itself holds a tag is not expanded again.
  EXPECT_EQ(PoiskPlayeraM::ExpandMediaTags(QStringLiteral("<video=a>"), QStringLiteral("/t/<video=x>/"), "0"),
            Player(true, "/t/<video=x>/a", "0"));
}
