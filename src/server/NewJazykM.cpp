// The interface language of the server: the splash page, captions, tray menu and tip,
// and every open tab rebuilt in the language.
#include "server/NewJazykM.h"

#include "server/NewRezultatM.h"
#include "server/ServerState.h"
#include "server/ServerView.h"
#include "server/Tray.h"
#include "server/clsSaveRezultat.h"

namespace server::NewJazykM {

QString SplashPage(const QString &appPath, int nmJazik) {
  const bool en = nmJazik == 1;
  return QStringLiteral(
             "<html><head><style type='text/css'> .lnk{color:blue; font-size:20px; font-family:Times New Roman; "
             "text-decoration:none; } a:hover{color:red}</style><base href='") +
         appPath +
         QStringLiteral(
             "'><meta http-equiv='Content-Type' content='text/html; charset=windows-1251'></head><body "
             "bgcolor='white' topmargin=0 leftmargin=0><a class='lnk' href='http://www.newlang'>") +
         (en ? QStringLiteral("Русский") : QStringLiteral("English")) +
         QStringLiteral("</a><center><font face='Times New Roman' size='5'>") +
         (en ? QStringLiteral("«Brivel»<br>Server") : QStringLiteral("«Бривель»<br>Сервер")) +
         QStringLiteral("</font><br><img border='0' src='../Help/Style/") + (en ? QStringLiteral("EN") : QStringLiteral("RU")) +
         QStringLiteral("_Zastavka.png'></center></body></html>");
}

void NewJazyk() {
  ServerState &s = Srv();
  const bool en = s.NmJazik == 1;
  s.TrayTip = en ? QStringLiteral("«Brivel»: Server") : QStringLiteral("«Бривель»: Сервер");
  ServerTab &splash = s.Panels[0];
  splash.Text = en ? QStringLiteral("Headband") : QStringLiteral("Заставка");
  splash.ToolTipText = splash.Text;
  s.TrayMenu.Text[0] = en ? QStringLiteral("Hide") : QStringLiteral("Скрыть");
  s.TrayMenu.Text[1] = en ? QStringLiteral("Show") : QStringLiteral("Показать");
  s.TrayMenu.Text[2].clear();
  s.TrayMenu.Text[3] = en ? QStringLiteral("Exit") : QStringLiteral("Выход");
  splash.Html = SplashPage(s.AppPath, s.NmJazik);
  splash.HtmlLoads += 1;
  Port<ServerView>::Get().Sync();
  Port<ServerView>::Get().NewCaption(s.TrayTip);
  for (int i = 1; i <= s.PanelCount; ++i) {
    if (s.PanelClosed[i]) continue;
    for (int k = 1; k <= s.RezFileCount; ++k) {
      if (s.RezFiles[k]->NmFile2 == s.Panels[i].Tag) {
        NewRezultatM::NewRezultat(i, k);
        break;
      }
    }
  }
  Tray::TrayTip(s.TrayTip);
}

}  // namespace server::NewJazykM
