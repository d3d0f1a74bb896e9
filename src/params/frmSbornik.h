// The collection dialog: a caption list, the member-files, identity and grades pages,
// and Save, which writes a collection file that names the member tests.
#pragma once
#include <QStringList>

#include "app/ModelState.h"
#include "controls/SkinnedDialog.h"
#include "params/SbornikVars.h"

class QListWidget;
class CaptionButton;
class ParamSbornik1;
class ParamSbornik2;
class Param3;
class usrKnopka;

class frmSbornik : public SingleDialog<frmSbornik>, public SbornikHost {
  Q_OBJECT
 public:
  // Loads the dialog for the purpose in FormMode (CollectionDialogMode).
  frmSbornik();
  ~frmSbornik() override;

  static void ShowDialog();
  // The collection test of the form variables, the member list (1-based, item 0 unused)
  // and the working grade and comment sets.
  static OpenTest CollectionTest(const SbornikVars &v, const QStringList &members);

  void ShowParam(int n) override;
  int Stranica() const override;
  SbornikVars &Vars() override { return vars_; }
  void AddFile(const QString &name) override;

  void lstParam_DblClick();
  void kSave_Click();
  void kYouTube_Click();
  void picHelp_Click();

  QListWidget *lstParam() const { return lstParam_; }
  ParamSbornik1 *ParamSbornik11() const { return page1_; }
  ParamSbornik2 *ParamSbornik21() const { return page2_; }
  Param3 *Param31() const { return page3_; }
  usrKnopka *kSave() const { return kSave_; }
  usrKnopka *kNO() const { return kNO_; }
  usrKnopka *kYouTube() const { return kYouTube_; }
  CaptionButton *picHelp() const { return picHelp_; }
  const QStringList &Members() const { return files_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *e) override;
  void PlaceCaptionBoxes() override;
  void showEvent(QShowEvent *e) override;

 private:
  void Save();
  QWidget *Page(int n) const;

  int mode_;
  SbornikVars vars_;
  QStringList files_{QString()};
  QListWidget *lstParam_;
  ParamSbornik1 *page1_;
  ParamSbornik2 *page2_;
  Param3 *page3_;
  usrKnopka *kYouTube_, *kSave_, *kNO_;
  CaptionButton *picHelp_;
};
