// Shows the tab of a results file that has just received a row: an open tab of that
// file is refreshed, otherwise a new tab opens at the right end of the strip.
#include "server/NewPanelM.h"

#include "server/ActivePanelM.h"
#include "server/NewRezultatM.h"
#include "server/ServerState.h"
#include "server/ServerView.h"
#include "server/SizePanelM.h"
#include "server/clsSaveRezultat.h"

namespace server::NewPanelM {

void NewPanel(int k, const QString &row) {
  ServerState &s = Srv();
  const clsSaveRezultat &file = *s.RezFiles[k];
  const QString key = file.NmFile2;
  for (int i = 1; i <= s.PanelCount; ++i) {
    if (s.PanelClosed[i] || s.Panels[i].Tag != key) continue;
    ActivePanelM::ActivePanel(i);
    s.Panels[i].lstFio.append(row);
    NewRezultatM::NewRezultatSoon(i, k);
    return;
  }

  s.PanelCount += 1;
  s.PanelClosed.append(0);
  s.OpenPanelCount += 1;
  ServerTab tab;
  tab.Loaded = true;
  tab.PagePlace = s.Panels[0].PagePlace;
  tab.lstFio.append(row);

  qsizetype cut = file.NmFile.lastIndexOf(u'/');
  if (cut < 0) cut = file.NmFile.lastIndexOf(u'\\');
  const QString caption = file.RezNameTest + QStringLiteral(" -[") + file.NmFile.mid(cut + 1) + u']';
  tab.MeIndex = s.PanelCount;
  tab.Text = caption;
  tab.ToolTipText = caption;
  tab.Tag = key;
  tab.BackColor = 0xC0C0C0;
  s.Panels.push_back(tab);

  ActivePanelM::ActivePanel(s.PanelCount);
  NewRezultatM::NewRezultat(s.PanelCount, k);
  SizePanelM::SizePanel();
}

}  // namespace server::NewPanelM
