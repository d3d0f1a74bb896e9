// The passed-tests browser: the tests that left answer sheets in the "Data" folder, the
// pupils of the chosen test, and a pupil's sheet shown once its results password is given.
#pragma once
#include <QSet>
#include <vector>

#include "controls/SkinnedWindow.h"
#include "results/clsProydenyeTesty.h"

class QLabel;
class QListWidget;
class usrKnopka;
class usrMyWeb;

class frmProydenyeTesty : public SkinnedWindow {
  Q_OBJECT
 public:
  // Lists the sheets of the "Data" folder of the program folder.
  frmProydenyeTesty();
  ~frmProydenyeTesty() override;
  static void ShowDialog();
  static frmProydenyeTesty *Current();

  QListWidget *lstNameTest() const { return lstNameTest_; }
  QListWidget *lstFIO() const { return lstFIO_; }
  QLabel *lblFile() const { return lblFile_; }
  usrKnopka *kSaveInHTML() const { return kSaveInHTML_; }
  usrMyWeb *Web() const { return web_; }
  QString CaptionText() const { return caption_; }

  void lstNameTest_Click();
  void lstFIO_Click();
  // Opens the selected pupil's sheet (a double click, or Enter pressed and released in the list).
  void lstFIO_DblClick();

 protected:
  bool QueryUnload() override;
  // The browser handles no keys of its own; it closes through its close box.
  void EscapePressed() override {}
  void resizeEvent(QResizeEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  int FindTest(const QString &name) const;
  void SetCaption(const QString &caption);

  QString dataFolder_;
  std::vector<clsProydenyeTesty> tests_;
  int current_ = -1;
  QSet<QString> granted_;  // passwords given while the browser is open
  QString caption_;
  QLabel *lblNameTest_, *lblFIO_, *lblFile_;
  QListWidget *lstNameTest_, *lstFIO_;
  usrKnopka *kSaveInHTML_;
  usrMyWeb *web_;
  bool closing_ = false;
  bool keyDown_ = false;
};
