// The test parameters dialog: three pages, a caption list per test type with a help
// strip, and the confirmation that stores the pages into the open or a new test.
#pragma once
#include <array>

#include "controls/SkinnedWindow.h"
#include "params/ParamHost.h"

class QLabel;
class QListWidget;
class CaptionButton;
class Param1;
class Param2;
class Param3;
class usrKnopka;

class frmParam : public SkinnedWindow, public ParamHost {
  Q_OBJECT
 public:
  // Loads the dialog for the purpose in FormMode (ParamDialogMode).
  frmParam();
  ~frmParam() override;

  // Shows the dialog modally; returns when it has unloaded.
  static void ShowDialog();
  static frmParam *Current();
  // The help text of a caption in the current language, empty when it names no parameter.
  static QString HelpText(const QString &caption);

  void ShowParam(int n) override;
  int Stranica() const override;
  int TypeIndex() const override;
  void TypeChosen(int type) override;

  void lstParam_Click(int index);
  void lstParam_DblClick(int index);
  void kOK_Click();
  void kSbros_Click();
  void kYouTube_Click();
  void picHelp_Click();

  QListWidget *lstParam(int i) const { return lstParam_[static_cast<size_t>(i)]; }
  Param1 *Param11() const { return param1_; }
  Param2 *Param21() const { return param2_; }
  Param3 *Param31() const { return param3_; }
  QLabel *lblInfo() const { return lblInfo_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }
  usrKnopka *kSbros() const { return kSbros_; }
  usrKnopka *kYouTube() const { return kYouTube_; }
  CaptionButton *picHelp() const { return picHelp_; }
  int ParamNom() const { return paramNom_; }
  bool IsUnloaded() const { return unloaded_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void PlaceCaptionBoxes() override;
  void showEvent(QShowEvent *e) override;

 private:
  void FillLists();
  QWidget *Page(int n) const;
  void Close();

  int mode_;
  std::array<QListWidget *, 3> lstParam_{};
  Param1 *param1_;
  Param2 *param2_;
  Param3 *param3_;
  bool page3Loaded_ = false;
  QLabel *lblInfo_;
  usrKnopka *kYouTube_, *kOK_, *kNO_, *kSbros_;
  CaptionButton *picHelp_;
  int paramNom_ = -1;
  QString encodingCaption_;
  bool unloaded_ = false;
};
