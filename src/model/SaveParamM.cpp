// Makes the parameters of a confirmed test the defaults for new tests and stores them in
// the settings; ends the parameters dialog's OK.
#include "model/SaveParamM.h"

#include "app/EditorWindow.h"
#include "app/LanguageTexts.h"
#include "app/LanguageWindows.h"
#include "app/ModelState.h"
#include "app/TimeLimit.h"
#include "model/SettingsKeys.h"

namespace SaveParamM {

void SaveParam() {
  ModelState &m = Model();
  const OpenTest &t = m.Test;
  m.TestModified = true;
  Port<LanguageWindows>::Get().NewCaption(t.CaptionTest + Txt().NameProgi);
  Port<EditorWindow>::Get().ShowTimerPicture(TimeLimit::IsSet(t.Chasy, t.Minuty));
  Port<EditorWindow>::Get().ShowLearningPicture(t.RegimObuchenia == 1);

  // A test graded by points or without grades keeps the previous default thresholds.
  if (t.BezOcenok == 0 && t.TipOcenok != GradeType::Points && t.KolOcenok >= 0) {
    m.KolOcenokDefault = t.KolOcenok;
    m.ProcentOcenokDefault.assign(static_cast<size_t>(t.KolOcenok) + 1, 0);
    for (int i = 1; i <= t.KolOcenok && i < static_cast<int>(t.ProcentOcenok.size()); ++i)
      m.ProcentOcenokDefault[static_cast<size_t>(i)] = t.ProcentOcenok[static_cast<size_t>(i)];
  }
  m.RegimObucheniaDefault = t.RegimObuchenia;
  m.BezOcenokDefault = t.BezOcenok;
  m.VoprosyNaugadDefault = t.VoprosyNaugad;
  m.TestSdanDefault = t.TestSdan;
  m.PrinyatPervyjOtvetDefault = t.PrinyatPervyjOtvet;
  m.IndikatorDefault = t.Indikator;
  m.PodschetProcentovDefault = t.PodschetProcentov;
  m.KodirovkaTextaDefault = t.KodirovkaTexta;
  m.ChasyDefault = t.Chasy;
  m.TypShkolyDefault = t.TypShkoly;
  m.MinutyDefault = t.Minuty;
  m.VyborBiletaDefault = t.VyborBileta;
  m.NoShowRezDefault = t.NoShowRez;
  m.ShowHelpDefault = t.ShowHelp;
  m.SostavitelTestaDefault = t.SostavitelTesta;
  SettingsKeys::StoreAll(SettingsKeys::Writer::Defaults);
}

}  // namespace SaveParamM
