// The numbered buttons of the ticket and question choice pages: their two style rules
// and one button of either colour.
#pragma once
#include <QString>

namespace ChoiceButtons {
// ".KnopkaBlue{...}" and ".KnopkaGreen{...}", pictures relative to the skin folder.
QString BlueRule();
QString GreenRule();
// "<a class='<cls>' href='http://www.<code><n>'><center><n></center></a>".
QString Button(const QString &cls, const QString &code, int n);
}
