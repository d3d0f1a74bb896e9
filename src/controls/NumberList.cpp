// Drop-down lists of question and ticket numbers, 1 to N: as wide as their longest number
// needs to show whole beside the arrow.
#include "controls/NumberList.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace NumberList {

int WidthFor(const QComboBox &list, int digits) {
  const QFontMetrics fm = list.fontMetrics();
  int digit = 0;
  for (char c = '0'; c <= '9'; ++c) digit = std::max(digit, fm.horizontalAdvance(QLatin1Char(c)));
  QStyleOptionComboBox opt;
  opt.initFrom(&list);
  opt.editable = list.isEditable();
  opt.frame = list.hasFrame();
  const QSize text(digit * std::max(1, digits), fm.height());
  return list.style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, &list).width();
}

void Fit(QComboBox &list, int minWidth) {
  // The list's own size hint would measure every entry, and a test holds up to a hundred
  // thousand questions.
  list.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  const int digits = list.count() > 0 ? static_cast<int>(list.itemText(list.count() - 1).size()) : 1;
  const int width = std::max(minWidth, WidthFor(list, digits));
  if (width != list.width()) list.resize(width, list.height());
}

}  // namespace NumberList
