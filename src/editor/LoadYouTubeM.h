// The help-video topics of the question list's video mode: their titles in the interface
// language and the addresses of their videos, which come from the settings store.
#pragma once
#include <QString>
#include <QStringList>

namespace LoadYouTubeM {
constexpr int kTopics = 9;
// The nine titles in the current language, topic 0 first.
QStringList LoadYouTube();
// The settings key of topic `index` in the current language: "Video<index>Ru" or
// "Video<index>En", and "Video7" for the topic whose video serves both languages. Empty
// for an index outside 0 to 8.
QString LinkKey(int index);
// The address of topic `index` as set in section "YouTube" of the settings store; empty
// when it is not set, not a web address or the index is outside 0 to 8.
QString Link(int index);
// Opens the video of topic `index` in the web browser, the local help index when the topic
// has no address; nothing for an index outside 0 to 8.
void OpenYouTube(int index);
}
