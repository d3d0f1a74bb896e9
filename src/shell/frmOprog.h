// The about box: a fixed page about the program in the current language, the program's
// logo at the left, the skinned caption and close box.
#pragma once
#include <array>

#include "controls/SkinnedWindow.h"

class QLabel;
class usrMyWeb;

class frmOprog : public SkinnedWindow {
  Q_OBJECT
 public:
  frmOprog();
  // The title painted on the caption bar.
  const QString &Caption() const { return caption_; }
  usrMyWeb *usrMyWeb1() const { return web_; }
  // The page of language `nmJazik` (0 Russian, 1 English).
  static QString txtHtml(int nmJazik);

 private:
  QString caption_;
  usrMyWeb *web_;
  QLabel *imgLogotip_;
};
