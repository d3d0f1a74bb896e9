// Checks that a text shows whole where the program puts it: an entry of a drop-down list
// in the list's text field.
#include "ShownWhole.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace ShownWhole {

bool ListEntry(QComboBox &list, int i) {
  list.setCurrentIndex(i);
  QStyleOptionComboBox opt;
  opt.initFrom(&list);
  opt.frame = list.hasFrame();
  opt.currentText = list.currentText();
  const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &list);
  // The label is drawn one pixel inside the field on either side.
  return list.fontMetrics().horizontalAdvance(list.currentText()) <= field.width() - 2;
}

}  // namespace ShownWhole
