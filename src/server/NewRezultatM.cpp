// The results page of one tab: the header of its results file, a table of its rows with
// those received while the tab is open highlighted, and the teacher's signature lines.
#include "server/NewRezultatM.h"

#include <QCoreApplication>
#include <QSet>

#include "common/ResultRows.h"
#include "platform/AppTimer.h"
#include "server/ServerState.h"
#include "server/ServerView.h"
#include "server/clsSaveRezultat.h"
#include "server/usrWinSock.h"

namespace server::NewRezultatM {

QString Page(const clsSaveRezultat &f, const QStringList &rows, const QStringList &received, int nmJazik) {
  const bool en = nmJazik == 1;
  const QString title = en ? QStringLiteral("Results of testing") : QStringLiteral("Результаты тестирования");
  const QString surname = en ? QStringLiteral("Surname of the pupil") : QStringLiteral("Фамилия тестируемого");
  const QString points = en ? QStringLiteral("Points") : QStringLiteral("Баллы");
  const QString result = en ? QStringLiteral("Result") : QStringLiteral("Результат");
  // The English word begins with the Cyrillic letter, as the program always wrote it.
  const QString grade = en ? QStringLiteral("Аssessment") : QStringLiteral("Оценка");
  const QString date = en ? QStringLiteral("Date / Time") : QStringLiteral("Дата / Время");
  const QString teacher = en ? QStringLiteral("The teacher: <u>") : QStringLiteral("Преподаватель: <u>");
  const QString signature = en ? QStringLiteral("Signature: __________<br>Date: __________")
                               : QStringLiteral("Подпись: __________<br>Дата: __________");

  QString h;
  h += QStringLiteral(
      "<html><head><style>  .tabnametest {FONT-SIZE: 24pt; }  .tabtext {FONT-SIZE: 14pt; } .lnk{color:blue; "
      "font-size:20px; font-family:Times New Roman; text-decoration:none; } a:hover{color:red}</style><meta "
      "http-equiv='Content-Type' content='text/html; charset=windows-1251'></head>");
  h += QStringLiteral("<body topmargin=0  leftmargin=5 rightmargin=5><center><table><td align='center' class='tabtext'>") +
       f.RezNameShkoly + QStringLiteral("<br>") + title + u' ' + f.RezNomerKlassa + u' ' + f.RezNameKlassa +
       QStringLiteral("</td></table>");
  h += QStringLiteral("<table><td align='center' class='tabnametest'>") + f.RezNameTest + QStringLiteral("</td></table>");
  h += QStringLiteral("<table width='90%' bgcolor='#C0C0C0'><tr class='tabtext' bgcolor='#E5E5E5'><td>") + QStringLiteral("№") +
       QStringLiteral("</td><td>") + surname + QStringLiteral("</td><td align='right'>");
  // The columns follow the cells of the file's rows: one result column under point grading
  // and for psychological tests, the grade and percent columns otherwise (collections too).
  if (!ResultRows::HasPercentCell(f.RezTypTesta, f.RezTipOcenok)) {
    h += points;
  } else {
    h += f.RezBezOcenok != 0 ? result : grade;
    h += QStringLiteral("</td><td align='right'>") + QStringLiteral("%");
  }
  h += QStringLiteral("</td><td align='right'>") + date + QStringLiteral("</td></tr>");
  const QSet<QString> highlighted(received.begin(), received.end());
  qsizetype size = h.size() + 400;
  for (const QString &r : rows) size += r.size() + 60;
  h.reserve(size);
  const QString lit = QStringLiteral("<tr class='tabtext' bgcolor='#C4FFFF'><td>");
  const QString plain = QStringLiteral("<tr class='tabtext' bgcolor='white'><td>");
  const QString between = QStringLiteral("</td><td>");
  const QString end = QStringLiteral("</td></tr>");
  for (int i = 0; i < rows.size(); ++i) {
    h.append(highlighted.contains(rows[i]) ? lit : plain);
    h.append(QString::number(i + 1));
    h.append(between);
    h.append(ResultRows::ShownRow(rows[i]));
    h.append(end);
  }
  h += QStringLiteral("</table><br><table width='90%'><td class='tabtext'>") + teacher + f.RezFioUchitelya +
       QStringLiteral("</u>") + QStringLiteral("&nbsp;&nbsp;&nbsp;") + signature +
       QStringLiteral("</td></table></center><table border='0'><td><font size=6><br></font></td></table></body></html>");
  return h;
}

void NewRezultat(int t, int k) {
  ServerState &s = Srv();
  ServerTab &tab = s.Panels[t];
  tab.PageDue = 0;
  tab.Html = Page(*s.RezFiles[k], s.RowLists[k]->Rows(), tab.lstFio, s.NmJazik);
  tab.HtmlLoads += 1;
  Port<ServerView>::Get().Sync();
}

void NewRezultatSoon(int t, int k) {
  ServerState &s = Srv();
  s.Panels[t].PageDue = k;
  if (!s.tmrPage)
    s.tmrPage = new AppTimer(QStringLiteral("tmrPage"), kPageDelayMs, true, NewRezultatDue, QCoreApplication::instance());
  // Not restarted by later rows: a steady stream still sees its page every interval.
  if (!s.tmrPage->IsActive()) s.tmrPage->Start();
}

void NewRezultatDue() {
  ServerState &s = Srv();
  for (int i = 1; i <= s.PanelCount; ++i)
    if (!s.PanelClosed[i] && s.Panels[i].PageDue > 0) NewRezultat(i, s.Panels[i].PageDue);
}

}  // namespace server::NewRezultatM
