// The language switch: language code, page-button style rules, the language table, the
// stored choice, the answer letters of the run's questions, the page on screen and the
// menus' widths and marks.
#include "shell/NewJazykM.h"

#include <algorithm>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/LanguageWindows.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"
#include "engine/NewWebKodM.h"
#include "engine/ShowWebM.h"
#include "platform/QtTexts.h"
#include "platform/SettingsStore.h"

namespace {

// The head of a page-button rule up to "width:".
QString ButtonRuleHead(const QString &pictureBase, const QString &name) {
  return QStringLiteral(" .") + name + QStringLiteral("{background-image:url(") + pictureBase + QStringLiteral("_") + name +
         QStringLiteral("1.png); padding:0px; width:");
}

QString ButtonRuleTail(int width) { return QString::number(width) + QStringLiteral("px; height:48px; border:solid 3px white;}"); }

// Turns every letter of `from` in `text` into the letter at the same place of `to`.
void Reletter(QString &text, const QString &from, const QString &to) {
  for (QChar &c : text) {
    const qsizetype at = from.indexOf(c);
    if (at >= 0 && at < to.size()) c = to.at(at);
  }
}

void ReletterRunQuestions() {
  OpenTest &test = TheTest();
  // A count left from an earlier test may exceed the questions there are now.
  const int last = std::min(Engine().KolZadannyh, test.KolVoprosov);
  for (int n = 1; n <= last; ++n) {
    clsTest &q = test.Vopros(n);
    if (q.PerestanovkaOtvetov != KindNumber::Ordering && q.PerestanovkaOtvetov != KindNumber::Matching) continue;
    QString alphabet = Txt().BukvyOtvetov;
    if (q.PerestanovkaOtvetov == KindNumber::Matching) alphabet += QStringLiteral("0123456789");
    Reletter(q.TextovyjOtvet, q.AlfavitOtveta, alphabet);
    Reletter(q.OtvetUchenika, q.AlfavitOtveta, alphabet);
    q.AlfavitOtveta = alphabet;
  }
}

void LayOutMenus(int lang) {
  auto &menus = Shell().MenuBar;
  LanguageWindows &windows = Port<LanguageWindows>::Get();
  for (int r = 0; r < kMenuCount; ++r) {
    if (r == 5 || r == 6) continue;
    MenuRecord &m = menus[static_cast<size_t>(r)];
    const int last = std::clamp(m.LastIndex, 0, MenuRecord::kItems - 1);
    int widest = 0;
    for (int i = 0; i <= last; ++i) {
      const QString &caption = m.Caption[static_cast<size_t>(i)];
      if (!caption.isEmpty()) widest = std::max(widest, windows.ListTextWidth(caption));
    }
    m.HotKeyLeft = widest + (r == 3 ? 0 : 35);
  }
  menus[3].Icon[4 + static_cast<size_t>(lang)] = 1;
  menus[3].Icon[5 - static_cast<size_t>(lang)] = 0;

  const MenuRecord &edit = menus[2];
  const MenuRecord &context = menus[7];
  const QString exit = menus[0].Caption[15];
  MenuRecord &outcomes = menus[5];
  for (int i = 0; i <= 7; ++i) outcomes.Caption[static_cast<size_t>(i)] = edit.Caption[static_cast<size_t>(i)];
  outcomes.Caption[8].clear();
  outcomes.Caption[10].clear();
  outcomes.Caption[11] = exit;
  MenuRecord &fastLoad = menus[6];
  for (int i = 0; i <= 4; ++i) fastLoad.Caption[static_cast<size_t>(i)] = context.Caption[static_cast<size_t>(i)];
  fastLoad.Caption[5].clear();
  for (int i = 0; i <= 7; ++i) fastLoad.Caption[6 + static_cast<size_t>(i)] = edit.Caption[static_cast<size_t>(i)];
  fastLoad.Caption[14].clear();
  fastLoad.Caption[15] = exit;
  outcomes.HotKeyLeft = edit.HotKeyLeft;
  fastLoad.HotKeyLeft = edit.HotKeyLeft;
}

}  // namespace

namespace NewJazykM {

void NewJazyk(int lang) {
  lang = lang == 0 ? 0 : 1;
  ShellState &shell = Shell();
  LanguageTexts &t = Txt();
  LanguageWindows &windows = Port<LanguageWindows>::Get();

  shell.NmJazik = lang;
  QtTexts::Use(lang);
  shell.KodJazika = lang == 0 ? QStringLiteral("Ru") : QStringLiteral("En");

  const QString pictures = PageSkeleton::StyleUrl() + shell.KodJazika;
  t.CssNazad = ButtonRuleHead(pictures, QStringLiteral("Nazad"));
  t.CssDalee = ButtonRuleHead(pictures, QStringLiteral("Dalee"));
  t.CssPrinatOtvet = ButtonRuleHead(pictures, QStringLiteral("PrinatOtvet"));
  t.CssPodskazka = ButtonRuleHead(pictures, QStringLiteral("Podskazka"));
  t.CssSbros = ButtonRuleHead(pictures, QStringLiteral("Sbros"));

  if (lang == 0) LaguageRuM::LaguageRu();
  else LaguageEnM::LaguageEn();
  windows.ApplyMainWindowTexts();

  const bool ru = lang == 0;
  t.CssNazad += ButtonRuleTail(ru ? 100 : 84);
  t.CssDalee += ButtonRuleTail(ru ? 124 : 80);
  t.CssPrinatOtvet += ButtonRuleTail(ru ? 218 : 246);
  t.CssPodskazka += ButtonRuleTail(ru ? 161 : 82);
  t.CssSbros += ButtonRuleTail(ru ? 100 : 90);
  t.CssKlava = QStringLiteral(" .Klava{background-image:url(") + PageSkeleton::StyleUrl() +
               QStringLiteral("Klava1.png); padding:0px; width:57px; height:34px; border:solid 3px white;}");

  windows.NewCaption(TheTest().CaptionTest + t.NameProgi);
  SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("NmJazik"), QString::number(lang));
  if (Engine().RegimProgi == ProgramState::Editor) windows.LayoutEditorLabels();
  windows.PaintHelpToolButton(lang);

  ReletterRunQuestions();
  NewWebKodM::NewWebKod();
  if (PageViews::Main().IsVisible() && Engine().TekStranica > 0) ShowWebM::ShowWeb();

  LayOutMenus(lang);
}

}  // namespace NewJazykM
