// The markup snippets that the editor's Text menu and hotkeys insert into a text.
#pragma once
#include <QString>

namespace TagsM {
// 0 "<sup></sup>", 1 "<sub></sub>", 2 "&nbsp;", 3 "<br>", 4 "&#60;&#62;"; any other
// index gives the empty text.
QString Tags(int index);
}
