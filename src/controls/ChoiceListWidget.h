// A list whose line is chosen only by the user (a click, a key) or the code: a list view
// makes its first line current when it takes the focus without one, this one leaves the
// line unchosen, so the first arrow key chooses the first line.
#pragma once
#include <QListWidget>

class ChoiceListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void focusInEvent(QFocusEvent *e) override;
};
