// The language texts of the run's pages and windows, in the current interface language.
#pragma once
#include <QString>

namespace RunTexts {
// Russian or English by NmJazik.
QString Pick(const char *ru, const char *en);

QString BukvyOtvetov();
QString LblNmWpr();
QString LblBally();
QString LblHelp();
QString TxtBezOtveta();
QString TxtOstalosVypolnit();
QString TxtVyberiteOdinOtvet();
QString TxtVyberiteNeskolkoOtvetov();
QString TxtNepravilnyjOtvet();
QString TxtIz();
QString TxtPrinyat();
QString TxtSummaBallov();
QString TxtOcenkaOtveta(int verdict);
QString TxtIndexSluchainosti();
QString TxtIndikator();
QString TxtRezultatyTestirovaniya();
QString TxtVremyaIsteklo();
QString TxtVyborSposoba();
QString TxtVyNeOtvetili();
}
