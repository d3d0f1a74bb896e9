// Builds the page of the current question: header, question text, the answers as links
// by kind and entry mode, the picture buttons, and the key panel for typed answers.
#include "engine/WOPROSM.h"

#include <algorithm>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/PageView.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"
#include "engine/KnopkiEnabledM.h"
#include "engine/RunTexts.h"
#include "engine/TestingWindow.h"
#include "platform/NumberText.h"

namespace WOPROSM {

QString LeftSide(const QString &answer) {
  const qsizetype at = answer.indexOf(QLatin1String("=="));
  return at < 0 ? answer : answer.left(at);
}

QString RightSide(const QString &answer) {
  const qsizetype at = answer.indexOf(QLatin1String("=="));
  return at < 0 ? QString() : answer.mid(at + 2);
}

namespace {
QString D(int x) { return QString::number(x); }

QString Coded(const QString &text) { return RunTexts::Coded(text); }

QString PromptBox(const QString &prompt) {
  return QStringLiteral("</td></table>") +
         QStringLiteral("<table width='100%'><td bgcolor='#FFEDED' width='100%' class='text'>") + prompt +
         QStringLiteral("</td></table>") + QStringLiteral("<table border='0' width='100%' cellspacing='0' cellpadding='0'>");
}

QString UntickedRow(const QString &code, int i, const QString &letters, const QString &text, const QString &sizeAttrs) {
  return QStringLiteral("<tr><td") + sizeAttrs + QStringLiteral(">") +
         QStringLiteral("</td><td><a class='otvety' href='http://www.") + code + D(i) + QStringLiteral("'>") + letters[i] +
         QStringLiteral(") ") + text + QStringLiteral("</a></td></tr>");
}

int Flag(const std::vector<int> &flags, int i) {
  return i >= 0 && static_cast<size_t>(i) < flags.size() ? flags[static_cast<size_t>(i)] : 0;
}
}  // namespace

void ShowVopros() {
  EngineState &e = Engine();
  OpenTest &t = TheTest();
  clsTest &q = t.Vopros(e.TekVopros);
  e.TekStranica = 2;
  const int n = std::clamp(q.CountOtvetov, 0, 9);
  const QuestionKind kind = KindOf(q, t.TypTesta, n);
  const bool letterAnswer = TakesLetterAnswer(q);
  const QString letters = Txt().BukvyOtvetov;
  const QString sizeAttrs = e.CheckImgSizeAttrs;
  TestingWindow *w = TestingWindow::Current();

  QString page = e.QuestionPageHead + Txt().frmForma.lblNmWpr + D(t.NomerVoprosa);
  int left = e.KolZadannyh - e.KolOtvechennyh;
  if (e.TekRegim == 1 && q.OtvetDan == 1) ++left;
  if (left > 0) {
    if (Model().BezOtveta == 0) page += Txt().TxtBezOtveta + NumberText::Signed(left);
    else page += Txt().TxtOstalosVypolnit + NumberText::Signed(left - 1);
  }
  if (t.TipOcenok == GradeType::Points && t.ShowBally == 1)
    page +=
        QStringLiteral(" (") + Txt().frmForma.lblBally + QStringLiteral(":") + NumberText::Signed(q.Bally) + QStringLiteral(")");
  if (t.ShowHelp == 0 && !q.Help.isEmpty())
    page += QStringLiteral("</td><td align='right'><A class='DopInfo' href='http://www.info'></A>");
  page += QStringLiteral("</td></table>") + QStringLiteral("<table width='100%'><td class='vopros'>") +
          RunTexts::CodedWithMedia(q.Vopros, QStringLiteral("-1"));

  int placed = -1;
  if (IsChoice(kind)) {
    page += PromptBox(kind == QuestionKind::SingleChoice ? Txt().TxtVyberiteOdinOtvet : Txt().TxtVyberiteNeskolkoOtvetov);
    for (int i = 0; i <= n; ++i) {
      const int j = q.ListIndexOtvetov(i);
      const QString text = Coded(q.ListOtvety(j));
      if (Flag(e.DannyeOtvety, j) != 0) {
        page += QStringLiteral("<tr><td width='23' valign='top'><img src='") + PageSkeleton::StyleUrl() +
                QStringLiteral("Galochka_blue.png' border=0") + sizeAttrs + QStringLiteral(">");
        if (q.CountVerOtvetov == 1)
          page += QStringLiteral("</td><td class='otvety'>") + letters[i] + QStringLiteral(") ") + text +
                  QStringLiteral("</td></tr>");
        else
          page += QStringLiteral("</td><td><a class='otvety' href='http://www.otve") + D(i) + QStringLiteral("'>") + letters[i] +
                  QStringLiteral(") ") + text + QStringLiteral("</a></td></tr>");
      } else {
        page += UntickedRow(QStringLiteral("otve"), i, letters, text, sizeAttrs);
      }
    }
    page += QStringLiteral("</table>") + QStringLiteral("<td><br><a class='PrinatOtvet' href='http://www.prio'></a></td>");
  } else if (kind == QuestionKind::Alternatives) {
    if (w) w->usrVvodOtvet1.Start(1, 0);
  } else if (kind == QuestionKind::Ordering) {
    if (Engine().TypVvodaOtv != 0) {
      page += QStringLiteral("<br>");
      for (int i = 0; i <= n; ++i)
        page += letters[i] + QStringLiteral(") ") + Coded(q.ListOtvety(q.ListIndexOtvetov(i))) + QStringLiteral("<br>");
    } else {
      e.DannyeOtvety.assign(static_cast<size_t>(n) + 1, 0);
      if (!e.TekushchijOtvet.isEmpty()) {
        page += QStringLiteral("<br>");
        for (QChar c : e.TekushchijOtvet) {
          const qsizetype p = letters.indexOf(c);
          if (p < 0 || p > n || e.DannyeOtvety[static_cast<size_t>(p)] != 0) continue;
          e.DannyeOtvety[static_cast<size_t>(p)] = 1;
          page += QString(c) + QStringLiteral(") ") + Coded(q.ListOtvety(q.ListIndexOtvetov(static_cast<int>(p)))) +
                  QStringLiteral("<br>");
          ++placed;
        }
      }
      if (placed != n) {
        page += PromptBox(RunTexts::Pick("Выберите ответы в правильном порядке:", "Select the answers in the correct order:"));
        for (int i = 0; i <= n; ++i)
          if (e.DannyeOtvety[static_cast<size_t>(i)] == 0)
            page += UntickedRow(QStringLiteral("move"), i, letters, Coded(q.ListOtvety(q.ListIndexOtvetov(i))), sizeAttrs);
        page += QStringLiteral("</table>");
      }
    }
  } else if (kind == QuestionKind::Matching) {
    if (Engine().TypVvodaOtv != 0) {
      for (int i = 0; i <= n; ++i)
        page += D(i + 1) + QStringLiteral(") ") + Coded(LeftSide(q.ListOtvety(q.ListIndexOtvetov(i)))) + QStringLiteral("<br>");
      page += QStringLiteral("<br>") + QStringLiteral("<br>");
      for (int i = 0; i <= n; ++i)
        page += letters[i] + QStringLiteral(") ") + Coded(RightSide(q.ListOtvety(q.ListIndexOtvetov(i + 10)))) +
                QStringLiteral("<br>");
    } else {
      e.DannyeOtvety.assign(static_cast<size_t>(n) + 1, 0);
      QString rebuilt;
      const QString &answer = e.TekushchijOtvet;
      page += QStringLiteral("<br>");
      for (int m = 1; m <= n + 1; ++m) {
        page += D(m) + QStringLiteral(") ") + Coded(LeftSide(q.ListOtvety(q.ListIndexOtvetov(m - 1)))) + QStringLiteral("<br>");
        const qsizetype start = m <= 9 ? 2 * m - 2 : 18;
        const qsizetype digits = m <= 9 ? 1 : 2;
        if (answer.size() < start + digits + 1) break;
        if (NumberText::LeadingInt(answer.mid(start, digits)) != m) break;
        const QChar letter = answer[start + digits];
        const qsizetype p = letters.indexOf(letter);
        if (p < 0 || p > n || e.DannyeOtvety[static_cast<size_t>(p)] != 0) continue;
        e.DannyeOtvety[static_cast<size_t>(p)] = 1;
        page += QStringLiteral("&nbsp;&nbsp;&nbsp;") + letters[p] + QStringLiteral(") ") +
                Coded(RightSide(q.ListOtvety(q.ListIndexOtvetov(static_cast<int>(p) + 10)))) + QStringLiteral("<br>");
        rebuilt += D(m) + letters[p];
        ++placed;
      }
      e.TekushchijOtvet = rebuilt;
      if (placed != n) {
        page += PromptBox(RunTexts::Pick("Подберите смысловую пару:", "Choose a pair of meaning:"));
        for (int i = 0; i <= n; ++i)
          if (e.DannyeOtvety[static_cast<size_t>(i)] == 0)
            page += UntickedRow(QStringLiteral("move"), i, letters, Coded(RightSide(q.ListOtvety(q.ListIndexOtvetov(i + 10)))),
                                sizeAttrs);
        page += QStringLiteral("</table>");
      }
    }
  }
  if (Engine().TypVvodaOtv == 0 && letterAnswer) {
    page += QStringLiteral("<table border='0' width='100%' cellspacing='0' cellpadding='0'>");
    if (placed == n) page += QStringLiteral("<td><br><a class='PrinatOtvet' href='http://www.prio'></a></td>");
    if (placed > -1) page += QStringLiteral("<td align='right'><a class='Sbros' href='http://www.sbrs'></a></td>");
    page += QStringLiteral("<td align='right'><a class='Klava' href='http://www.klav'></a></td></table>");
  }
  if (e.TekRegim == 1 && q.ObuchenieVoprosPeroyden == 0 && q.OtvetDan == 1) {
    page += QStringLiteral("<table><td>") +
            QStringLiteral("<table width='100%'><td bgcolor='#FFEDED' width='100%' class='text'>") + Txt().TxtNepravilnyjOtvet +
            QStringLiteral("</td></table>") + QStringLiteral("</td><td>") +
            QStringLiteral("<a class='Podskazka' href='http://www.help'></a>") + QStringLiteral("</td></table>");
  }
  page += QStringLiteral("<table style='margin-top:150px; border:0px;'></table></body></html>");
  KnopkiEnabledM::UpdateNavButtons(1);
  PageViews::Of(QStringLiteral("frmTest")).LoadHtml(page);

  // A choice takes no typing, and typed alternatives have had the key panel started above.
  if (t.NomerVoprosa <= e.KolZadannyh && !IsChoice(kind) && kind != QuestionKind::Alternatives &&
      (Engine().TypVvodaOtv == 1 || n == 0) && e.TekRegim < 2 && w)
    w->usrVvodOtvet1.Start(1, 0);
}

}  // namespace WOPROSM
