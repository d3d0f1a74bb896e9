// The numbered buttons of the ticket and question choice pages: their two style rules
// and one button of either colour.
#include "engine/ChoiceButtons.h"

namespace {
QString Rule(const QString &name) {
  return QStringLiteral(".") + name + QStringLiteral("{background-image:url(") + name +
         QStringLiteral(
             ".png); padding:0px; width:64px; height:34px; border:solid 3px white; color:white; "
             "text-decoration:none; font-size:28px; font-family:Times New Roman;}");
}
}  // namespace

namespace ChoiceButtons {

QString BlueRule() { return Rule(QStringLiteral("KnopkaBlue")); }
QString GreenRule() { return Rule(QStringLiteral("KnopkaGreen")); }

QString Button(const QString &cls, const QString &code, int n) {
  const QString number = QString::number(n);
  return QStringLiteral("<a class='") + cls + QStringLiteral("' href='http://www.") + code + number +
         QStringLiteral("'><center>") + number + QStringLiteral("</center></a>");
}

}  // namespace ChoiceButtons
