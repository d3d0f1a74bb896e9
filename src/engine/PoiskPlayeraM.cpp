// Expands the program's media tags "<video=path>" and "<audio=path>" of a text into
// media-player markup addressed in the test's folder.
#include "engine/PoiskPlayeraM.h"

#include "app/EngineState.h"
#include "app/ModelState.h"

namespace {

// Replaces every `tag` + name + ">" of `text`; an unterminated tag ends the pass and
// stays with everything after it.
void ExpandPass(QString &text, const QString &tag, int kind, const QString &folder, const QString &autoStart) {
  qsizetype p = 0;
  for (;;) {
    const qsizetype s = text.indexOf(tag, p);
    if (s < 0) return;
    const qsizetype e = text.indexOf(QLatin1Char('>'), s + 5);
    if (e < 0) return;
    const qsizetype nameStart = s + tag.size();
    const QString name = e > nameStart ? text.mid(nameStart, e - nameStart) : QString();
    const QString player = PoiskPlayeraM::PlayerHTML(kind, folder + name, autoStart);
    text = text.left(s) + player + text.mid(e + 1);
    // Past the player, so a folder that holds a tag cannot be expanded again.
    p = s + player.size();
  }
}

}  // namespace

namespace PoiskPlayeraM {

void PoiskPlayera(const QString &autoStart) {
  QString &text = Engine().TextZamena;
  text = ExpandMediaTags(text, TheTest().TestFolder, autoStart);
}

QString ExpandMediaTags(const QString &text, const QString &folder, const QString &autoStart) {
  QString result = text;
  ExpandPass(result, QStringLiteral("<video="), 1, folder, autoStart);
  ExpandPass(result, QStringLiteral("<audio="), 2, folder, autoStart);
  return result;
}

QString PlayerHTML(int kind, const QString &url, const QString &autoStart) {
  const QString size = kind == 1 ? QStringLiteral("WIDTH: 480px; HEIGHT: 360px") : QStringLiteral("WIDTH: 468px; HEIGHT: 70px");
  return QStringLiteral("<OBJECT style='") + size +
         QStringLiteral("' classid='clsid:6BF52A52-394A-11D3-B153-00C04F79FAA6' VIEWASTEXT><PARAM NAME='URL' VALUE='") + url +
         QStringLiteral(
             "'><PARAM NAME='rate' VALUE='1'><PARAM NAME='balance' VALUE='0'><PARAM NAME='currentPosition' "
             "VALUE='0'><PARAM NAME='defaultFrame' VALUE=''><PARAM NAME='playCount' VALUE='1'><PARAM "
             "NAME='autoStart' VALUE='") +
         autoStart +
         QStringLiteral(
             "'><PARAM NAME='currentMarker' VALUE='0'><PARAM NAME='invokeURLs' VALUE='-1'><PARAM "
             "NAME='baseURL' VALUE=''><PARAM NAME='volume' VALUE='100'>") +
         QStringLiteral(
             "<PARAM NAME='mute' VALUE='0'><PARAM NAME='uiMode' VALUE='full'><PARAM NAME='stretchToFit' "
             "VALUE='0'><PARAM NAME='windowlessVideo' VALUE='0'><PARAM NAME='enabled' VALUE='-1'><PARAM "
             "NAME='enableContextMenu' VALUE='0'>") +
         QStringLiteral(
             "<PARAM NAME='fullScreen' VALUE='0'><PARAM NAME='SAMIStyle' VALUE=''><PARAM NAME='SAMILang' "
             "VALUE=''><PARAM NAME='SAMIFilename' VALUE=''><PARAM NAME='captioningID' VALUE=''><PARAM "
             "NAME='enableErrorDialogs' VALUE='0'>") +
         QStringLiteral("<PARAM NAME='_cx' VALUE='0'><PARAM NAME='_cy' VALUE='0'><PARAM NAME='SMALLCONSOLE'></OBJECT>");
}

}  // namespace PoiskPlayeraM
