// The media picker's entry and rules: a saved test only, the files each kind lists, the
// markup put into the edited text, the names a test file can hold, and the target box.
#pragma once
#include <QString>

namespace OpenImgVideoAudioM {
// The kinds, as FormMode holds them while the picker is open.
constexpr int Picture = 1;
constexpr int Video = 2;
constexpr int Audio = 3;

// Opens the picker for `mode` modally; an unsaved test gets "First, save the test." and
// a test folder that cannot be listed "FileNotFound" with its path, and no picker.
void OpenImgVideoAudio(int mode);
// Whether the file `name` is listed for `mode`: the text after its last "." in lower
// case, with a "." before it, found anywhere in the kind's extension list.
bool Qualifies(int mode, const QString &name);
// The markup for `rel`, a path relative to the test's folder, centred or not; "&" is
// written "&amp;" inside the picture's address.
QString Markup(int mode, const QString &rel, bool centred);
// Whether `rel` can stand in the markup of a test file: none of ' < > # ? and only
// characters of Windows-1251.
bool StorableName(const QString &rel);
// The message that refuses `rel`, in the interface language.
QString RefusedNameText(const QString &rel);
// The box that receives the markup, by ActiveFormName (names of EditorWindow).
QString TargetBox();
}
