// The texts of the interface in the current language: the global texts, the captions
// and tooltips of the main window's controls and the style rules of the page buttons.
#pragma once
#include <QString>
#include <array>

// Captions and tooltips of the main window's controls, as the language tables give
// them; the window applies them, pages and other windows copy them.
struct MainWindowTexts {
  QString picClose;                      // tooltip; also the caption of cancel buttons
  QString picMini;                       // tooltip
  QString kRezultat;                     // caption
  std::array<QString, 2> picNazadDalee;  // tooltips of Back and Next
  QString WrOt;                          // caption
  QString lblNmWpr;
  QString lblBally;
  QString picTimer;                      // tooltip
  std::array<QString, 3> selTypVoprosa;  // list items
  QString picObuchenie;                  // tooltip
  QString usrVyborVoprosa;               // tooltip
  QString lblHelp;
  std::array<QString, 11> picToolK;  // tooltips of the toolbar buttons
  QString lblNmBilet;
  std::array<QString, 5> usrMenu;  // the five titles of the menu bar
};

struct LanguageTexts {
  QString NameProgi;
  QString TxtIndikator;
  QString TxtFajlUzheOtkryt;
  QString TxtVvodOtveta;
  std::array<QString, 4> TxtTypTesta;  // by test type
  QString TxtVoprosyNaugad;
  QString TxtVyborSposoba;
  QString TxtEkzamen;
  QString TxtVyborRezhimaUchashchimsya;
  QString TxtIzuchenie;
  QString TxtTipUchrezhdeniya;
  std::array<QString, 6> TxtTypShkoly;  // by institution type
  QString TxtPredmet;
  QString TxtNazvanieTesta;
  QString TxtVvediteParol;
  QString TxtPeresdachaTesta;
  QString TxtVsegoVoprosov;
  QString TxtSostavitelTesta;
  QString TxtVseVoprosy;
  QString TxtBudetZadano;
  QString TxtKolichestvoBiletov;
  QString TxtSluchajnyjVybor;
  QString TxtVyborBiletaUchashchimsya;
  QString TxtVyborBiletaKompyuterom;
  QString TxtVvodHelp;
  QString TxtKolichestvoRezultatov;
  QString TxtPrinyatPervyjOtvet;
  QString TxtOt;
  QString TxtTestSdan;
  QString TxtTestNeSdan;
  QString TxtPodschetProcentov;
  QString TxtPoCelomuVoprosu;
  QString TxtPoKazhdomuOtvetu;
  QString TxtVyNeOtvetili;
  QString TxtVremyaIsteklo;
  QString TxtOtmena;
  QString TxtDobavitRezultaty;
  QString TxtDobavitFamilii;
  QString TxtNeVernyjParol;
  QString TxtOcenka;
  QString TxtBezOcenok;
  QString TxtObSaveRez;
  QString TxtPolnyhVernyhOtvetov;
  QString TxtIz;
  QString TxtNevernyeOtvetyVoprosy;
  QString TxtParametryTesta;
  QString TxtPokazatRezultat;
  QString TxtTestGotov;
  QString TxtTestNeGotov;
  QString TxtNomerKlassaKursa;
  QString TxtFamiliyaTestiruemogo;
  QString TxtKlass;
  QString TxtKurs;
  QString TxtRezultatyTestirovaniya;
  QString TxtNazvanieTestovNe;
  QString TxtRaznyjNomerKlassa;
  QString TxtRezultatBylIzmenen;
  QString TxtUdalit;
  QString TxtBezOtveta;
  QString TxtOstalosVypolnit;
  QString TxtVvediteOtvet;
  QString TxtData;
  QString TxtPodpis;
  QString TxtSummaBallov;
  QString TxtNazvanieUchebnogoZavedeniya;
  QString TxtPrepodavatel;
  QString TxtOprosPrervan;
  QString TxtNevernyeOtvety;
  QString TxtVvediteParolDostupa;
  QString TxtVvediteVoprosy;
  QString TxtNachatS;
  QString TxtNepravilnyjOtvet;
  QString TxtSohranitExcel;
  QString TxtPravilnyjOtvet;
  QString TxtNeOgranicheno;
  QString TxtTipTesta;
  QString TxtVyberiteOtvetPerestavte;
  QString BukvyOtvetov;  // the ten answer letters
  QString TxtObnovitFajl;
  QString TxtVyberiteOdinOtvet;
  QString TxtTolkoPrav;
  std::array<QString, 6> TxtTypVoprosa;  // by question class of the delete-by-kind dialog
  QString TxtVyNabraliMenshe;
  QString TxtKommentOcenok;
  QString TxtShowHelp;
  QString TxtVse;
  std::array<QString, 3> TxtOcenkaOtveta;  // by check result: right, partly right, wrong
  QString TxtChastichno;
  QString TxtTestSbornikaNeGotov;
  QString TxtNoShowRez;
  QString TxtInformaciyaZasekrechena;
  QString TxtPokazatVseVoprosy;
  QString TxtPokazatTestPolnostyu;
  QString TxtSbros;
  QString TxtVyberiteNeskolkoOtvetov;
  QString TxtPrinyat;
  QString TxtBezReshotki;
  QString TxtKolichestvoOtvetovKazhdom;
  QString TxtIndexSluchainosti;

  // Style rules of the shared page buttons, built by the language switch.
  QString CssNazad;
  QString CssDalee;
  QString CssPrinatOtvet;
  QString CssPodskazka;
  QString CssSbros;
  QString CssKlava;

  MainWindowTexts frmForma;
};

// The one instance of the language texts.
LanguageTexts &Txt();

// The two language tables (LanguageTables.cpp).
namespace LaguageRuM {
// Writes the Russian texts into the language texts and the menu captions.
void LaguageRu();
}

namespace LaguageEnM {
// Writes the English texts into the same places, in the same order.
void LaguageEn();
}
