// The result of a finished training run: score, percent and grade, the typed answers the
// teacher still has to mark, the wrongly answered questions, and the end page's result area.
#include "results/EndTest1M.h"

#include <QFileInfo>
#include <vector>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/QuestionKind.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "model/ZamenaBukvM.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "platform/PathLookup.h"
#include "platform/SettingsStore.h"
#include "results/AddRezultatM.h"

namespace {

// An answer text as the test shows it: in Morse or semaphore pictures when it is coded so.
QString Shown(const QString &text) {
  if (TheTest().KodirovkaTexta <= 0) return text;
  Engine().TextZamena = text;
  ZamenaBukvM::ZamenaBukv();
  return Engine().TextZamena;
}

// The leading number of a grade text (" 4" gives 4, a letter 0).
int GradeNumber(const QString &grade) { return NumberText::LeadingInt(grade); }

QString Setting(const QString &key) { return SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), key); }

// The sound file as a file URL with every character that could end or break a markup
// value percent-encoded, so any file name chosen in the options stays inside the player.
QString SoundUrl(const QString &file) {
  if (file.isEmpty()) return QString();
  const QString path = PathLookup::Resolve(PathLookup::FromWindows(file));
  return QStringLiteral("file://") + QString::fromLatin1(QFileInfo(path).absoluteFilePath().toUtf8().toPercentEncoding("/"));
}

// The invisible player of the closing sound, or nothing.
QString ClosingSound() {
  const OpenTest &t = TheTest();
  const int playWav = NumberText::LeadingInt(Setting(QStringLiteral("PlayWav")));
  if ((playWav != 1 && playWav != 2) || !TestType::IsTraining(t.TypTesta)) return QString();
  int index = 0;
  if (playWav == 2) {
    const int g = GradeNumber(Results().OcenkaText);
    if (g < 1 || g > 5) return QString();
    index = g - 1;
  }
  const QString file = Setting(QStringLiteral("NameFileWav") + QString::number(index));
  struct Param {
    const char *name;
    const char *value;
  };
  static const Param kParams[] = {
      {"rate", "1"},
      {"balance", "0"},
      {"currentPosition", "0"},
      {"defaultFrame", ""},
      {"playCount", "1"},
      {"autoStart", "-1"},
      {"currentMarker", "0"},
      {"invokeURLs", "-1"},
      {"baseURL", ""},
      {"volume", "100"},
      {"mute", "0"},
      {"uiMode", "full"},
      {"stretchToFit", "0"},
      {"windowlessVideo", "0"},
      {"enabled", "-1"},
      {"enableContextMenu", "0"},
      {"fullScreen", "0"},
      {"SAMIStyle", ""},
      {"SAMILang", ""},
      {"SAMIFilename", ""},
      {"captioningID", ""},
      {"enableErrorDialogs", "0"},
      {"_cx", "6482"},
      {"_cy", "6562"},
  };
  QString object =
      QStringLiteral(
          "<OBJECT style='display:none; WIDTH: 468px; HEIGHT: 70px' classid='clsid:6BF52A52-394A-11D3-B153-00C04F79FAA6' "
          "VIEWASTEXT><PARAM NAME='URL' VALUE='") +
      SoundUrl(file) + QStringLiteral("'>");
  for (const Param &p : kParams)
    object += QStringLiteral("<PARAM NAME='") + QLatin1String(p.name) + QStringLiteral("' VALUE='") + QLatin1String(p.value) +
              QStringLiteral("'>");
  return object + QStringLiteral("<PARAM NAME='SMALLCONSOLE'></OBJECT>");
}
}  // namespace

namespace EndTest1M {

QString PercentText(float percent) {
  QString text = NumberText::Single(percent, NumberText::RegionalSeparator());
  const qsizetype comma = text.indexOf(u',');
  if (comma >= 0 && text.size() - comma - 1 > 2) text.truncate(comma + 3);
  return text;
}

QString GradeFromPercent(float result) {
  const OpenTest &t = TheTest();
  for (int i = t.KolOcenok; i >= 0; --i) {
    if (static_cast<size_t>(i) >= t.ProcentOcenok.size()) continue;
    if (static_cast<double>(result) < t.ProcentOcenok[static_cast<size_t>(i)]) continue;
    if (t.TipOcenok == GradeType::Digits) return NumberText::Signed(i + 1);
    return QStringLiteral(" ") + QChar(u'A' + (t.KolOcenok - i));
  }
  return QString();
}

void ScoreRun() {
  OpenTest &t = TheTest();
  const EngineState &e = Engine();
  ResultsState &r = Results();
  const bool points = t.TipOcenok == GradeType::Points;
  const int count = e.KolZadannyh;
  const float perQuestion = e.ProcentNaVopros;
  auto indexAt = [&](int p) {
    return static_cast<size_t>(p) < e.SpisokVoprosov.size() ? e.SpisokVoprosov[static_cast<size_t>(p)] : 0;
  };
  auto questionAt = [&](int p) -> clsTest & { return t.Vopros(indexAt(p)); };

  // 1-3: the score over the run.
  r.VremyaText = Clock::TimeOfDayText();
  r.NevernyeOtvety.assign(static_cast<size_t>(qMax(count, 0)) + 1, 0);
  // Typed answers of an earlier pupil never pass for this one's.
  r.ProvTextOtveta = clsProvTextOtveta();
  float score = 0;
  int full = 0, partly = 0;
  for (int p = 1; p <= count; ++p) {
    const clsTest &q = questionAt(p);
    if (q.OtvetDan != 1) continue;
    if (q.VernyeOtvety == q.CountVerOtvetov) {
      score = static_cast<float>(score + (points ? static_cast<double>(q.Bally) : static_cast<double>(perQuestion)));
      ++full;
      continue;
    }
    if (t.PodschetProcentov == 1 && q.CountVerOtvetov > 0) {
      score = static_cast<float>(score + static_cast<double>(perQuestion) / q.CountVerOtvetov * q.VernyeOtvety);
      if (q.VernyeOtvety > 0) ++partly;
    }
    if (t.Indikator == 1 && e.TekRegim == 0) {
      r.NevernyeOtvety[static_cast<size_t>(p)] = 1;
      ++r.NevernyeOtvety[0];
    }
  }
  // A run that asked nothing has no score, grade or pass.
  const bool asked = count > 0;
  if (asked && full == count && !points) score = 100;
  r.FullyRightCount = full;
  r.PartlyRightCount = partly;

  // 4-6: the texts, the grade and whether marking could change the verdict.
  r.ProcentUspeha = score;
  r.ProcentText = points ? NumberText::Single(score, NumberText::RegionalSeparator()) : PercentText(score);
  r.OcenkaText.clear();
  bool belowTop = false;
  if (!points) {
    if (t.BezOcenok == 0 && asked) {
      r.OcenkaText = GradeFromPercent(score);
      belowTop = GradeFromPercent(100) != r.OcenkaText;
    }
  }
  r.TestPassed = asked && t.TestSdan > 0 && static_cast<double>(score) >= t.TestSdan;
  const bool failed = t.TestSdan > 0 && !r.TestPassed;

  // 7-11: typed answers the check did not accept, when their mark could change the grade
  // or the pass verdict.
  r.OutcomeNotFinal = false;
  if (full < count && (belowTop || failed)) {
    std::vector<int> typed;
    double potential = score;
    for (int p = 1; p <= count; ++p) {
      const clsTest &q = questionAt(p);
      if (q.OtvetDan != 1) continue;
      const QuestionKind kind = KindOf(q, t.TypTesta);
      const bool alternatives = kind == QuestionKind::Alternatives && q.CountOtvetov > q.VernyeOtvety;
      // An answer the check accepted (it ignores case) is counted already.
      const bool single = kind == QuestionKind::Typed && q.CountOtvetov == 0 && q.OtvetUchenika != q.TextovyjOtvet &&
                          q.VernyeOtvety < q.CountVerOtvetov;
      if (!alternatives && !single) continue;
      typed.push_back(indexAt(p));
      potential += points ? static_cast<double>(q.Bally) : static_cast<double>(perQuestion);
    }
    const float reach = static_cast<float>(potential);
    const bool changes = (failed && static_cast<double>(reach) >= t.TestSdan) ||
                         (t.BezOcenok == 0 && !points && GradeFromPercent(reach) != r.OcenkaText);
    if (!typed.empty() && changes) {
      clsProvTextOtveta &rec = r.ProvTextOtveta;
      rec.KolVoprosov = static_cast<int>(typed.size());
      rec.xKSelWpr = count;
      rec.xTestSdan = t.TestSdan;
      rec.ProcentUspeha = score;
      rec.xKolOcenok = points ? -1 : t.KolOcenok;
      if (!points) rec.KolVernyhOtvetov = full;
      rec.Start();
      for (int i = 1; i <= rec.KolVoprosov; ++i) {
        const clsTest &q = t.Vopros(typed[static_cast<size_t>(i - 1)]);
        rec.AddVopros(i, q.Vopros);
        QString expected;
        if (q.CountOtvetov > 0) {
          for (int j = 0; j <= q.CountOtvetov; ++j) {
            if (j > 0) expected += QStringLiteral("<br>");
            expected += (Russian() ? QStringLiteral("ИЛИ ") : QStringLiteral("OR ")) + Shown(q.ListOtvety(j));
          }
        } else {
          expected = Shown(q.TextovyjOtvet);
        }
        rec.AddTextovyjOtvet(i, expected);
        rec.AddOtvetUchenika(i, q.OtvetUchenika);
        if (points) rec.AddBally(i, q.Bally);
      }
      if (t.BezOcenok == 0)
        for (int k = 0; k <= t.KolOcenok && static_cast<size_t>(k) < t.ProcentOcenok.size(); ++k)
          rec.AddProcentOcenok(k, t.ProcentOcenok[static_cast<size_t>(k)]);
      // The note promises the teacher's check, so it stands only where the record reaches
      // the file. In network mode only the row travels to the class's file on the server;
      // without obligatory saving the file is chosen later, and there it is that one.
      const bool throughServer = Shell().NetworkRun != 0 && (t.ObSaveRez != 1 || AddRezultatM::ThroughServer(r.NameFileSaveRez));
      r.OutcomeNotFinal = !throughServer;
    }
  }
}

QString ResultArea() {
  const OpenTest &t = TheTest();
  const EngineState &e = Engine();
  const ResultsState &r = Results();
  const LanguageTexts &tx = Txt();
  const bool points = t.TipOcenok == GradeType::Points;
  const int count = e.KolZadannyh;
  const int full = r.FullyRightCount;

  // The links to the wrongly answered positions, and to all of them when there are several.
  QString wrong;
  for (int p = 1; p <= count && static_cast<size_t>(p) < r.NevernyeOtvety.size(); ++p)
    if (r.NevernyeOtvety[static_cast<size_t>(p)] == 1)
      wrong += QStringLiteral("<a class='KnopkaBlue' href='http://www.nvot") + QString::number(p) + QStringLiteral("'><center>") +
               QString::number(p) + QStringLiteral("</center></a>");
  if (full < count && r.NevernyeOtvety[0] >= 2)
    wrong +=
        QStringLiteral("<a class='KnopkaBlue' href='http://www.nvot0'><center>") + tx.TxtVse + QStringLiteral("</center></a>");

  // 12: the result area.
  QString area;
  if (t.NoShowRez != 0) {
    area = tx.TxtInformaciyaZasekrechena + QStringLiteral("</td></table>");
  } else {
    if (points) {
      area = (Russian() ? QStringLiteral("Баллов набрано: ") : QStringLiteral("Scores recruited: ")) + r.ProcentText;
    } else if (t.BezOcenok != 0) {
      area = r.OcenkaText;
    } else {
      area = tx.TxtOcenka + r.OcenkaText;
      if (t.ShowCommentOcenki == 1) {
        const int n = GradeNumber(r.OcenkaText) - 1;
        if (n >= 0 && n <= t.KolKomment && n < t.KommentOcenok.size()) area += u' ' + t.KommentOcenok[n];
      }
    }
    if (t.TestSdan > 0) {
      if (r.TestPassed) {
        area += QStringLiteral("<br>") + tx.TxtTestSdan;
      } else {
        area += QStringLiteral("<br>") + tx.TxtTestNeSdan + QStringLiteral(". ") + tx.TxtVyNabraliMenshe +
                NumberText::Signed(t.TestSdan) +
                (!points     ? QStringLiteral("%")
                 : Russian() ? QStringLiteral(" балл(ов)")
                             : QStringLiteral(" score(s)"));
      }
    }
    if (r.OutcomeNotFinal)
      area += Russian() ? QStringLiteral("<br>(Итог не окончательный и нуждается в проверке)")
                        : QStringLiteral("<br>(The outcome is not definitive and need to be checked)");
    area += QStringLiteral("<br>") + tx.TxtVsegoVoprosov + NumberText::Signed(count) + QStringLiteral("<br>") +
            tx.TxtPolnyhVernyhOtvetov + NumberText::Signed(full);
    if (t.PodschetProcentov == 1 && r.PartlyRightCount > 0) area += tx.TxtChastichno + NumberText::Signed(r.PartlyRightCount);
    if (!points) area += QStringLiteral(" (") + r.ProcentText + QStringLiteral("%)");
    if (e.KolOtvechennyh < count) area += tx.TxtBezOtveta + NumberText::Signed(count - e.KolOtvechennyh);
    if (r.NevernyeOtvety[0] > 0) area += QStringLiteral("<br>") + tx.TxtNevernyeOtvetyVoprosy + wrong;
    area += QStringLiteral("</td></table>");
    if (t.ObSaveRez == 0) area += PageSkeleton::SaveResultLink();
  }
  area += QStringLiteral("<a class='ShowWoprOtv' href='http://www.wpot'></a><br>");
  return area + ClosingSound();
}

QString ShowItogTesta() {
  ScoreRun();
  return ResultArea();
}

}  // namespace EndTest1M
