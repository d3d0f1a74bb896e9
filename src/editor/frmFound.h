// The search dialog: finds a text, letter case aside, in the question texts, answers and
// [?] help of the open test, lists every hit and shows the hit's question in the editor.
#pragma once
#include <QString>
#include <vector>

#include "controls/SkinnedWindow.h"

class QComboBox;
class QListWidget;
class usrCheck;
class usrKnopka;

class frmFound : public SingleWindow<frmFound> {
  Q_OBJECT
 public:
  frmFound();

  // Shows the dialog modally; returns when it has unloaded.
  static void ShowDialog();

  // The search lets the window's events run at most this often, in milliseconds (0 after
  // every question), so the window stays live over a long test.
  static int YieldEveryMs;

  QComboBox *txtText() const { return txtText_; }
  usrKnopka *kFound() const { return kFound_; }
  usrKnopka *kNO() const { return kNO_; }
  usrCheck *chTypFound(int i) const { return chTypFound_[i]; }
  QListWidget *List1() const { return list1_; }
  // The question of each hit row, in row order.
  const std::vector<int> &Hits() const { return hits_; }
  bool Searching() const { return searching_; }

  // Runs the search for the text in txtText; does nothing while a search runs.
  void kFound_Click();
  // Shows the question of the selected hit in the editor and unloads; nothing without a hit.
  void GoToHit();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void TextChanged();

  QComboBox *txtText_;
  usrKnopka *kFound_;
  usrKnopka *kNO_;
  usrCheck *chTypFound_[3];
  QListWidget *list1_;
  QString answerHit_;
  QString helpHit_;
  std::vector<int> hits_;
  int enterDown_ = 0;  // 1 Enter went down in the search box, 2 in the hit list on a row
  bool searching_ = false;
  bool savedFlags_ = false;  // the flags were written by an earlier search of this window
  bool unloaded_ = false;
};
