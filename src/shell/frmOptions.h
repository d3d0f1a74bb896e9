// The options dialog: the closing sound and its files, how tests are opened, what the
// result pages leave out and the count beside the question number, stored on OK.
#pragma once
#include <array>

#include "controls/SkinnedWindow.h"

class CaptionButton;
class QComboBox;
class QLabel;
class QLineEdit;
class usrCheck;
class usrKnopka;

class frmOptions : public SkinnedWindow {
  Q_OBJECT
 public:
  frmOptions();
  // The title painted on the caption bar.
  const QString &Caption() const { return caption_; }

  usrCheck *chDialog() const { return chDialog_; }
  usrCheck *chNoShowKritOcenok() const { return chNoShowKritOcenok_; }
  usrCheck *chNoShowTarelka() const { return chNoShowTarelka_; }
  QComboBox *selBezOtveta() const { return selBezOtveta_; }
  QComboBox *lstTypSound() const { return lstTypSound_; }
  QLabel *Label1() const { return label1_; }
  QLineEdit *txtNameWav(int k) const { return txtNameWav_[static_cast<size_t>(k)]; }
  CaptionButton *kObzor(int k) const { return kObzor_[static_cast<size_t>(k)]; }
  CaptionButton *picHelp() const { return picHelp_; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }

 private:
  QString caption_;
  void lstTypSound_Click();
  void kObzor_Click(int k);
  void kOK_Click();
  void picHelp_Click();

  usrCheck *chDialog_;
  usrCheck *chNoShowKritOcenok_;
  QComboBox *selBezOtveta_;
  usrCheck *chNoShowTarelka_;
  QLabel *label1_;
  QComboBox *lstTypSound_;
  std::array<QLineEdit *, 5> txtNameWav_{};
  std::array<CaptionButton *, 5> kObzor_{};
  CaptionButton *picHelp_;
  usrKnopka *kOK_;
  usrKnopka *kNO_;
};
