// The markup snippets that the editor's Text menu and hotkeys insert into a text.
#include "model/TagsM.h"

namespace TagsM {

QString Tags(int index) {
  switch (index) {
    case 0: return QStringLiteral("<sup></sup>");
    case 1: return QStringLiteral("<sub></sub>");
    case 2: return QStringLiteral("&nbsp;");
    case 3: return QStringLiteral("<br>");
    case 4: return QStringLiteral("&#60;&#62;");
    default: return QString();
  }
}

}  // namespace TagsM
