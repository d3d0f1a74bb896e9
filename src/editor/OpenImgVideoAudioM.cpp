// The media picker's entry and rules: a saved test only, the files each kind lists, the
// markup put into the edited text, the names a test file can hold, and the target box.
#include "editor/OpenImgVideoAudioM.h"

#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "controls/FileRows.h"
#include "editor/frmOpenImg.h"
#include "platform/Cp1251.h"

namespace OpenImgVideoAudioM {

namespace {

// Each extension keeps its leading dot, which separates the entries in the joined string that
// Qualifies searches. A mode other than Video or Audio gets the picture list.
const QString &Extensions(int mode) {
  static const QString pictures = QStringLiteral(".bmp.wmf.jpg.jpeg.png.gif.iff.pcx.ras.rsb");
  static const QString videos = QStringLiteral(".mpg.mp4.flv.avi.swf.mkv.3gp.mpeg.wmv.ifo.vob.vro.webm");
  static const QString sounds = QStringLiteral(".mp3.wav.mid.wma.amr");
  return mode == Video ? videos : mode == Audio ? sounds : pictures;
}

}  // namespace

void OpenImgVideoAudio(int mode) {
  const OpenTest &t = TheTest();
  // The markup holds paths relative to the test's folder, so a test without a file name has
  // nothing to relate them to.
  if (t.NameFileTest.isEmpty()) {
    MsgBox::Show(Russian() ? QStringLiteral("Сперва, сохраните тест.") : QStringLiteral("First, save the test."), 1);
    return;
  }
  if (!FileListing::Listable(t.TestFolder)) {
    ShowMsgBoxM::ShowMsgBox(QStringLiteral("FileNotFound"), t.TestFolder);
    return;
  }
  // The mode is stored before the picker is constructed, so the kind is already in FormMode when
  // its constructor runs.
  Shell().FormMode = mode;
  frmOpenImg picker;
  picker.ShowModal();
}

bool Qualifies(int mode, const QString &name) {
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot < 0) return false;
  // "Photo.JPG" is looked up as ".jpg" and qualifies as a picture; a name without a dot was
  // refused above.
  return Extensions(mode).contains(u'.' + name.mid(dot + 1).toLower());
}

// The replacement works on a copy because replace changes its string in place. A picture "a&b.png"
// is written "a&amp;b.png", while video and audio paths go in unchanged.
QString Markup(int mode, const QString &rel, bool centred) {
  QString markup;
  if (mode == Video) markup = QStringLiteral("<video=") + rel + u'>';
  else if (mode == Audio) markup = QStringLiteral("<audio=") + rel + u'>';
  else
    markup = QStringLiteral("<img border='0' src='") + QString(rel).replace(u'&', QStringLiteral("&amp;")) + QStringLiteral("'>");
  return centred ? QStringLiteral("<center>") + markup + QStringLiteral("</center>") : markup;
}

bool StorableName(const QString &rel) {
  // Whole code points are tested, so a character stored as a surrogate pair counts as one; an
  // empty name passes.
  for (char32_t c : rel.toUcs4()) {
    // An apostrophe would end the quoted src that Markup writes, and an angle bracket would break
    // the tag.
    if (c == U'\'' || c == U'<' || c == U'>' || c == U'#' || c == U'?') return false;
    if (Cp1251::ByteOf(c) < 0) return false;
  }
  return true;
}

// Both texts list the characters StorableName refuses and must change together with it.
QString RefusedNameText(const QString &rel) {
  if (Russian())
    return QStringLiteral("Имя «") + rel +
           QStringLiteral(
               "» нельзя вставить в тест: в нём есть знак ' < > # ? или буква, которую файл теста не может "
               "сохранить. Переименуйте файл или папку.");
  return QStringLiteral("The name \"") + rel +
         QStringLiteral(
             "\" cannot be put in the test: it holds one of ' < > # ? or a character that the test file "
             "cannot store. Rename the file or folder.");
}

QString TargetBox() {
  const QString &form = Shell().ActiveFormName;
  if (form == QLatin1String("frmEditRez") || form == QLatin1String("frmLoadVopros") || form == QLatin1String("frmLoadOtvety"))
    return form + QStringLiteral(".txtText");
  // Any other form name, the empty one included, leads to the main window's box.
  return QStringLiteral("frmForma.Txt");
}

}  // namespace OpenImgVideoAudioM
