// A list whose line is chosen only by the user or the code, never by taking the focus.
#include "controls/ChoiceListWidget.h"

void ChoiceListWidget::focusInEvent(QFocusEvent *e) {
  const bool none = !currentIndex().isValid();
  QListWidget::focusInEvent(e);
  if (none && selectedItems().isEmpty()) selectionModel()->clearCurrentIndex();
}
