// The teacher's marking, its first step: the pupil's typed-answer record found from the
// check link of the results table, and the check page of one stored answer.
#include "results/PoiskOtvetaUchenikaM.h"

#include "app/CommandPorts.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModalWindows.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultRows.h"
#include "controls/SkinArt.h"
#include "results/QuestionBlockPieces.h"
#include "results/ShowTablicaRezM.h"

namespace {

// A record the marking can go through: answers to show and, for a percent, a run to divide by.
bool Markable(const clsProvTextOtveta &record) {
  // MarkAnswer sets Provereno after the last answer, so a finished record is not offered again and
  // a link that leads only to it counts as stale. Under point grading nothing is divided by
  // xKSelWpr, so it is not asked for there.
  if (record.Provereno || record.KolVoprosov < 1) return false;
  return Results().RezTipOcenok == GradeType::Points || record.xKSelWpr >= 1;
}

// Asks the results password while the viewer's menu is locked; true once it was right.
bool Unlocked() {
  // The dialog answers through FormMode: it is set before the call, and if it still holds
  // ResultsPassword afterwards, the password counts as not given. The order of these lines must
  // stay.
  ShellState &s = Shell();
  if (!s.MenuBar[8].Enabled[0]) return true;
  s.FormMode = InputDialogMode::ResultsPassword;
  Port<ModalWindows>::Get().InputDialog();
  if (s.FormMode == InputDialogMode::ResultsPassword) return false;
  // Reached only when the mode has changed, so a cancelled password leaves the menu as it was.
  Port<ViewerWindows>::Get().MenuEnabled();
  return true;
}

// Removes the check link with the parameter `codes` from the first row that holds it.
void RemoveStaleLink(const QString &codes) {
  // The loop takes each row by reference, so the link goes from the list itself. ViewerUnsaved is
  // set only when a row was really changed.
  ResultsState &r = Results();
  for (QString &row : r.lstAlfavit) {
    if (ResultRows::CheckLinkCodes(row) != codes) continue;
    row = ResultRows::WithoutCheckLink(row);
    r.ViewerUnsaved = true;
    return;
  }
}

}  // namespace

namespace PoiskOtvetaUchenikaM {

// Used by RecordToCheck to turn the link's parameter back into the surname that the records hold.
QString DecodeSurname(const QString &codes) { return ResultRows::SurnameFromCodes(codes); }

int RecordToCheck(const QString &codes) {
  const ResultsState &r = Results();
  // Codes that cannot be decoded give an empty name; the loop then does not run and the answer is
  // 0.
  const QString name = DecodeSurname(codes);
  // Records are counted from 1 and the list from 0, hence the k - 1; this keeps 0 free to mean
  // that none was found.
  for (int k = 1; k <= r.RezProvTextKol() && !name.isEmpty(); ++k) {
    const clsProvTextOtveta &record = r.RezProvText[static_cast<size_t>(k - 1)];
    // The comparison is exact, with case. A record that cannot be marked is passed over and the
    // search goes on: with records 2 and 5 of one surname and 2 already marked, the result is 5.
    if (record.xFIOUchenika == name && Markable(record)) return k;
  }
  return 0;
}

void FindAnswersToCheck(const QString &link) {
  ResultsState &r = Results();
  // A link counts only while the viewer is open and shows the table; a click that comes with
  // another page is ignored.
  if (r.ResultsViewOpen == 0 || r.ViewerPageShown != ViewerPage::Table) return;
  // The password comes before the search, so a refusal leaves the table, the stale links and the
  // marking state untouched.
  if (!Unlocked()) return;
  // The fixed part of the link is 15 characters long; the codes begin right after it.
  QString codes = link.mid(15);
  // Each character takes three digits, so a remainder is no part of the codes. "065098/" has 7
  // characters, 7 % 3 is 1, and the cut leaves "065098".
  codes.truncate(codes.size() - codes.size() % 3);
  if (const int k = RecordToCheck(codes)) {
    const clsProvTextOtveta &record = r.RezProvText[static_cast<size_t>(k - 1)];
    // The marking works on these copies in the results state, starting from the record's own
    // percent and count. The record's figures are not changed by it, so leaving halfway and
    // clicking the link again starts over from the first answer.
    r.ProvNomerUchenika = k;
    r.ProvProcentUspeha = record.ProcentUspeha;
    r.ProvKolVernyhOtvetov = record.KolVernyhOtvetov;
    r.ProvNomerOtveta = 1;
    // Comes last, because it reads the pupil and answer numbers set above.
    ShowCheckPage();
    return;
  }
  MsgBox::Show(Shell().NmJazik == 0 ? QStringLiteral("Информация для проверки не найдена")
                                    : QStringLiteral("Information for checking not found"),
               1);
  // The table is drawn after the link is gone, so the user sees the row without it.
  RemoveStaleLink(codes);
  ShowTablicaRezM::ShowTablicaRez();
}

// Only a check page leads back. Nothing needs undoing, since the marks given so far stand only in
// the Prov fields, which the next FindAnswersToCheck sets anew.
void BackToTable() {
  if (Results().ResultsViewOpen != 0 && Results().ViewerPageShown == ViewerPage::CheckPage) ShowTablicaRezM::ShowTablicaRez();
}

// Uses the pupil and answer numbers without checking them; ShowCheckPage does that before the
// call, and any other caller has to do the same.
QString CheckPageHtml() {
  const ResultsState &r = Results();
  const LanguageTexts &t = Txt();
  const bool ru = Shell().NmJazik == 0;
  const int px = PageSkeleton::QuestionFontPx(Engine().FontSize, 23);
  const QString language = ru ? QStringLiteral("Ru") : QStringLiteral("En");
  // The boxes take the pictures, whose captions keep their margins, and their borders.
  const int w1 =
      SkinArt::PageButtonWidth(ru ? QStringLiteral("Ответ верный") : QStringLiteral("The answer is correct"), ru ? 205 : 274) + 6;
  // The 6 is twice the 3px border that the button styles below set.
  const int w2 =
      SkinArt::PageButtonWidth(ru ? QStringLiteral("Ответ не верный") : QStringLiteral("Wrong answer"), ru ? 242 : 191) + 6;
  const clsProvTextOtveta &record = r.RezProvText[static_cast<size_t>(r.ProvNomerUchenika - 1)];
  const int n = r.ProvNomerOtveta;
  const QString head = QStringLiteral("<table width='100%'><td bgcolor='#FFEDED' width='100%' class='text'>");
  QString page = PageSkeleton::Prologue();
  // With this base, relative addresses in the stored question and answer are looked up in the
  // test's folder. The button pictures are addressed through StyleUrl instead.
  page += QStringLiteral("<base href='") + PageSkeleton::FolderUrl(TheTest().TestFolder) +
          QStringLiteral(
              "'><style type='text/css'> .vopros{padding:0px; border:solid 3px white; float:left; "
              "color:#004080; text-decoration:none; font-size:") +
          QString::number(px) + QStringLiteral("px; font-family:Times New Roman;} .text{color:black; font-size:") +
          QString::number(px - 5) + QStringLiteral("px; font-family:Times New Roman;} html, body {margin:0px; padding:0px;}");
  // The language is part of the picture's name: "Ru" gives Ru_OtvetVernyj1.png, so each button
  // needs one picture for each language.
  page += QStringLiteral(" .OtvetVernyj{background-image:url(") + PageSkeleton::StyleUrl() + language +
          QStringLiteral("_OtvetVernyj1.png); padding:0px; width:") + QString::number(w1) +
          QStringLiteral("px; height:48px; border:solid 3px white;}");
  page += QStringLiteral(" .OtvetNeVernyj{background-image:url(") + PageSkeleton::StyleUrl() + language +
          QStringLiteral("_OtvetNeVernyj1.png); padding:0px; width:") + QString::number(w2) +
          QStringLiteral("px; height:48px; border:solid 3px white;}");
  page += t.CssNazad + QStringLiteral("</style></head><body bgcolor='white'>");
  page += head + t.frmForma.lblNmWpr + QString::number(n) + t.TxtIz + u' ' + QString::number(record.KolVoprosov) +
          QStringLiteral("</td></table>");
  // The question and the correct answer go in as stored, so markup in them takes effect, unlike in
  // the pupil's text below.
  page += QStringLiteral("<table><td class='vopros'>") + record.ListVopros(n) + QStringLiteral("</td></table>");
  page += head + t.TxtPravilnyjOtvet + QStringLiteral("</td></tr><tr><td class='vopros'>") + record.ListTextovyjOtvet(n) +
          QStringLiteral("</td></tr></table>");
  // What the pupil typed is shown as text.
  page += head + (ru ? QStringLiteral("Ответ тестируемого:") : QStringLiteral("Response test:")) +
          QStringLiteral("</td></tr><tr><td class='vopros'>") + QuestionBlockPieces::PupilText(record.ListOtvetUchenika(n)) +
          QStringLiteral("</td></tr></table></td></table>");
  // The three addresses serve as commands, not pages: rez1 marks the answer right, rez2 marks it
  // wrong and rez3 is the back button. Renaming one here means renaming it where clicks are
  // handled.
  page += QStringLiteral(
      "<table border='0' width='100%'><td align='left'><a class='OtvetVernyj' href='http://www.rez1'></a></td>"
      "<td align='right'><a class='OtvetNeVernyj' href='http://www.rez2'></a></td>"
      "<center><table border='0'><td><a class='Nazad' href='http://www.rez3'></a></td></table></center>");
  page += QStringLiteral("<table style='margin-top:50px; border:0px;'></table></body></html>");
  return page;
}

void ShowCheckPage() {
  ResultsState &r = Results();
  // Both numbers are checked before anything changes, so a bad one leaves the present page and
  // ViewerPageShown as they are.
  if (r.ProvNomerUchenika < 1 || r.ProvNomerUchenika > r.RezProvTextKol()) return;
  const clsProvTextOtveta &record = r.RezProvText[static_cast<size_t>(r.ProvNomerUchenika - 1)];
  if (r.ProvNomerOtveta < 1 || r.ProvNomerOtveta > record.KolVoprosov) return;
  // MarkAnswer and BackToTable act only while this says CheckPage.
  r.ViewerPageShown = ViewerPage::CheckPage;
  PageViews::Of(QStringLiteral("frmRezultat")).LoadHtml(CheckPageHtml());
}

}  // namespace PoiskOtvetaUchenikaM
