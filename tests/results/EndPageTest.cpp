// The end of a training run: grades from the grade table, the percent forms, the result
// area of the end page, the wrongly answered questions and the typed answers to mark.
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "model/ZamenaBukvM.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "platform/SettingsStore.h"
#include "platform/WebView.h"
#include "results/EndTest1M.h"

namespace {
// The end page's links use made-up host names as commands, so the tests compare whole strings.
// This button closes the result area in every full comparison below, even when the result is
// hidden.
const QString kSheet = QStringLiteral("<a class='ShowWoprOtv' href='http://www.wpot'></a><br>");
// Expected only where the pupil may choose to save: it is absent when ObSaveRez is 1 and when the
// result is hidden.
const QString kSave = QStringLiteral("<center><a class='SaveRezultat' href='http://www.srez'></a></center>");

// The question number appears both in the link and as the caption. Number 0 with the caption "все"
// is the button for all wrong questions together.
QString Wrong(int p) { return QStringLiteral("<a class='KnopkaBlue' href='http://www.nvot%1'><center>%1</center></a>").arg(p); }

// The tests share one pattern: SetUp gives a grade table, Run fills the questions and engine
// counters, Typed or direct assignments adjust single questions, and EndTest1M::ShowItogTesta then
// returns the HTML of the result area and leaves the outcome in Results(). Both halves are
// checked. Run rebuilds every question, so adjustments must come after it.
class EndPage : public ::testing::Test {
 protected:
  void SetUp() override {
    LaguageRuM::LaguageRu();
    // The separator decides the form of the percent text, so it is pinned to a comma, giving
    // "33,33" whatever the machine's locale.
    NumberText::FixSeparatorForTesting(u',');
    // 36000 seconds after midnight is 10:00:00, the time expected in VremyaText; the quarter
    // second must not show there.
    Clock::FixForTesting(36000.25f);
    OpenTest &t = TheTest();
    t.TypTesta = 0;
    // KolOcenok is the highest index of the table, not its size: 4 goes with five thresholds, for
    // grades 1 to 5. Both must be changed together.
    t.KolOcenok = 4;
    t.ProcentOcenok = {0, 30, 50, 70, 90};
  }
  // The separator and the clock are fixed for the whole process, so they are released here, or
  // later tests would run with them.
  void TearDown() override {
    NumberText::ReleaseSeparatorForTesting();
    Clock::ReleaseForTesting();
  }

  // A run of `n` choice questions in order, each answered, `right` of them fully right.
  void Run(int n, int right) {
    OpenTest &t = TheTest();
    t.KolVoprosov = n;
    // Questions are numbered from 1, so the engine's list below gets n + 1 slots and slot 0 stays
    // unused.
    t.ResizeQuestions(n);
    Engine().KolZadannyh = n;
    Engine().KolOtvechennyh = n;
    // Each question weighs an equal share, such as 25 for four questions. With n = 0 this division
    // gives no usable number, so a test of an empty run must set the share itself afterwards.
    Engine().ProcentNaVopros = 100.0f / static_cast<float>(n);
    Engine().SpisokVoprosov.assign(static_cast<size_t>(n) + 1, 0);
    for (int p = 1; p <= n; ++p) {
      Engine().SpisokVoprosov[static_cast<size_t>(p)] = p;
      clsTest &q = t.Vopros(p);
      // Starting from a fresh question drops typed texts and counts left by an earlier Run in the
      // same test.
      q = clsTest();
      q.OtvetDan = 1;
      q.CountOtvetov = 3;
      q.CountVerOtvetov = 1;
      // A question is fully right when VernyeOtvety reaches CountVerOtvetov, here 1 of 1. The
      // first `right` questions are the right ones, so the wrong ones are always the last.
      q.VernyeOtvety = p <= right ? 1 : 0;
      // Points equal the question's number, so a points total shows which questions were counted:
      // question 1 alone gives 1, questions 1 and 3 give 4.
      q.Bally = p;
      q.Vopros = QStringLiteral("Вопрос %1").arg(p);
    }
  }
  // Question p becomes typed with one expected answer.
  clsTest &Typed(int p, const QString &expected, const QString &given, bool accepted) {
    // Call it after Run, which would overwrite the question. Zero choices with one right answer
    // makes the question typed; `accepted` stands for the automatic check's verdict, since nothing
    // here compares the two texts.
    clsTest &q = TheTest().Vopros(p);
    q.CountOtvetov = 0;
    q.CountVerOtvetov = 1;
    q.TextovyjOtvet = expected;
    q.OtvetUchenika = given;
    q.VernyeOtvety = accepted ? 1 : 0;
    return q;
  }
};
}  // namespace

// A threshold belongs to the grade it opens: 70 gives 4 while 69.9 still gives 3. The leading
// space is part of the grade text, in digits and letters alike.
TEST_F(EndPage, GradesFromTheTable) {
  OpenTest &t = TheTest();
  struct Case {
    float result;
    const char *digit;
    const char *letter;
  } cases[] = {{70, " 4", " B"}, {69.9f, " 3", " C"}, {20, " 1", " E"}, {95, " 5", " A"}, {0, " 1", " E"}, {100, " 5", " A"}};
  for (const Case &c : cases) {
    t.TipOcenok = 0;
    EXPECT_EQ(EndTest1M::GradeFromPercent(c.result), QLatin1String(c.digit)) << c.result;
    t.TipOcenok = 1;
    EXPECT_EQ(EndTest1M::GradeFromPercent(c.result), QLatin1String(c.letter)) << c.result;
  }
  // The lowest threshold is now 10, so 5 reaches no grade and the text is empty. In SetUp's table
  // the first threshold is 0, so there every percent gets a grade.
  t.ProcentOcenok = {10, 30};
  t.KolOcenok = 1;
  EXPECT_EQ(EndTest1M::GradeFromPercent(5), QString()) << "below every threshold";
  // An index of -1 means an empty table; the call must return without reading a threshold.
  t.KolOcenok = -1;
  t.ProcentOcenok.clear();
  EXPECT_EQ(EndTest1M::GradeFromPercent(50), QString());
}

// One of three is 33.33%, at or above 30 and below 50, hence grade 2. With two wrong answers the
// list also gets the button for all of them.
TEST_F(EndPage, OneOfThreeWithDigitsAndTheIndicator) {
  TheTest().Indikator = 1;
  Run(3, 1);
  const QString area = EndTest1M::ShowItogTesta();
  EXPECT_EQ(area,
            QStringLiteral(
                "Оценка 2<br>Общее количество вопросов: 3<br>Полных верных ответов: 1 (33,33%)<br>Неверные ответы на вопросы:") +
                Wrong(2) + Wrong(3) + QStringLiteral("<a class='KnopkaBlue' href='http://www.nvot0'><center>все</center></a>") +
                QStringLiteral("</td></table>") + kSave + kSheet);
  const ResultsState &r = Results();
  EXPECT_EQ(r.ProcentText, QStringLiteral("33,33"));
  EXPECT_FLOAT_EQ(r.ProcentUspeha, 100.0f / 3);
  EXPECT_EQ(r.OcenkaText, QStringLiteral(" 2"));
  EXPECT_EQ(r.VremyaText, QStringLiteral("10:00:00"));
  // Slot 0 holds the number of wrong questions and slots 1 to 3 flag each question: two wrong,
  // namely 2 and 3.
  EXPECT_EQ(r.NevernyeOtvety, (std::vector<int>{2, 0, 1, 1}));
  EXPECT_EQ(r.ProvTextOtveta.KolVoprosov, 0) << "no typed answers, no record";

  // With a decimal point all seven digits stay.
  NumberText::FixSeparatorForTesting(u'.');
  // `r` refers to the shared results, so it shows the values of this second call.
  EndTest1M::ShowItogTesta();
  EXPECT_EQ(r.ProcentText, QStringLiteral("33.33333"));
}

// The share of one question, 100/7, has no exact float, so adding it seven times may miss 100
// slightly. The exact comparison matters: a total just under 100 would fail a threshold or pass
// mark of 100.
TEST_F(EndPage, AllRightIsExactlyAHundred) {
  Run(7, 7);
  TheTest().ObSaveRez = 1;
  const QString area = EndTest1M::ShowItogTesta();
  EXPECT_EQ(Results().ProcentText, QStringLiteral("100"));
  EXPECT_EQ(Results().ProcentUspeha, 100.0f);
  EXPECT_EQ(area,
            QStringLiteral("Оценка 5<br>Общее количество вопросов: 7<br>Полных верных ответов: 7 (100%)</td></table>") + kSheet)
      << "saving is obligatory: no save button";
}

TEST_F(EndPage, ARunOfNoQuestionsIsNeitherAHundredNorAGradeNorAPass) {
  Run(0, 0);
  // Replaces the result of Run's division by zero.
  Engine().ProcentNaVopros = 0;
  TheTest().TestSdan = 50;
  const QString area = EndTest1M::ShowItogTesta();
  const ResultsState &r = Results();
  EXPECT_EQ(r.ProcentUspeha, 0.0f);
  // 0% would earn grade 1 from this table, as GradesFromTheTable shows, so an empty run has to be
  // told apart from a run with every answer wrong.
  EXPECT_EQ(r.OcenkaText, QString());
  EXPECT_FALSE(r.TestPassed);
  EXPECT_TRUE(area.contains(QStringLiteral("Полных верных ответов: 0 (0%)"))) << area.toStdString();
  EXPECT_FALSE(area.contains(QStringLiteral("100"))) << area.toStdString();
}

TEST_F(EndPage, LettersCommentsPassLineAndUnanswered) {
  OpenTest &t = TheTest();
  t.TipOcenok = 1;
  t.TestSdan = 60;
  t.ShowCommentOcenki = 1;
  t.KolKomment = 4;
  // Comments run parallel to the thresholds, with KolKomment as the highest index. 33.33% falls in
  // slot 1, so "слабо" is the one expected once digits are used.
  t.KommentOcenok = {QStringLiteral("плохо"), QStringLiteral("слабо"), QStringLiteral("средне"), QStringLiteral("хорошо"),
                     QStringLiteral("отлично")};
  Run(3, 1);
  // The question's flag and the engine's count are changed together so that they agree: 3 asked
  // less 2 answered leaves 1 unanswered.
  t.Vopros(3).OtvetDan = 0;
  Engine().KolOtvechennyh = 2;
  EXPECT_EQ(EndTest1M::ShowItogTesta(),
            QStringLiteral(
                "Оценка D<br>Тест не сдан. Вы набрали меньше 60%<br>Общее количество вопросов: 3<br>Полных верных ответов: 1 "
                "(33,33%); Без ответа 1</td></table>") +
                kSave + kSheet)
      << "a letter grade has no comment; an exam without the indicator lists no wrong answers";

  // The same run with digits and a pass mark of 30: 33.33% now passes, and the comment of slot 1
  // follows the grade.
  t.TipOcenok = 0;
  t.TestSdan = 30;
  EXPECT_EQ(EndTest1M::ShowItogTesta(), QStringLiteral("Оценка 2 слабо<br>Тест сдан<br>Общее количество вопросов: 3<br>Полных "
                                                       "верных ответов: 1 (33,33%); Без ответа 1</td></table>") +
                                            kSave + kSheet);
}

TEST_F(EndPage, PointsPartlyRightAndNoGrades) {
  OpenTest &t = TheTest();
  t.TipOcenok = 2;
  t.BezOcenok = 1;
  t.TestSdan = 5;
  t.PodschetProcentov = 1;
  Run(3, 1);
  // One of two right answers makes the question partly right, which the area counts apart from the
  // full ones.
  t.Vopros(2).CountVerOtvetov = 2;  // one of two right answers: a share of the question
  t.Vopros(2).VernyeOtvety = 1;
  const QString area = EndTest1M::ShowItogTesta();
  const float expected = static_cast<float>(1 + 100.0f / 3 / 2.0);
  EXPECT_FLOAT_EQ(Results().ProcentUspeha, expected);
  EXPECT_EQ(area, QStringLiteral("Баллов набрано: ") + NumberText::Single(expected, u',') +
                      QStringLiteral(
                          "<br>Тест сдан<br>Общее количество вопросов: 3<br>Полных верных ответов: 1; частично: 1</td></table>") +
                      kSave + kSheet);

  // Without credit for shares only question 1 counts, so the total is 1 point, below the 5
  // required, and the partly right question is no longer mentioned.
  t.PodschetProcentov = 0;
  Shell().NmJazik = 1;
  LaguageEnM::LaguageEn();
  EXPECT_EQ(EndTest1M::ShowItogTesta(),
            QStringLiteral(
                "Scores recruited: 1<br>Test is not handed over. You have collected less 5 score(s)<br>Total of questions: 3<br>"
                "Complete correct answers: 1</td></table>") +
                kSave + kSheet);

  // BezOcenok is still 1. It did not hide the points above, but with digits it leaves the grade
  // empty.
  t.TipOcenok = 0;
  EndTest1M::ShowItogTesta();
  EXPECT_EQ(Results().OcenkaText, QString()) << "a test without grades";
}

TEST_F(EndPage, HiddenResultShowsOnlyTheSheetButtonAndTheSound) {
  // With PlayWav at 1 the sound of slot 0 plays whatever the grade: 50% is grade 3 here, yet
  // NameFileWav0 is expected.
  SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("PlayWav"), QStringLiteral("1"));
  SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("NameFileWav0"),
                             QStringLiteral("/p/Help/konec.mp3"));
  TheTest().NoShowRez = 1;
  Run(2, 1);
  const QString area = EndTest1M::ShowItogTesta();
  EXPECT_EQ(
      area,
      QStringLiteral("Информация засекречена</td></table>") + kSheet +
          QStringLiteral(
              "<OBJECT style='display:none; WIDTH: 468px; HEIGHT: 70px' classid='clsid:6BF52A52-394A-11D3-B153-00C04F79FAA6' "
              "VIEWASTEXT><PARAM NAME='URL' VALUE='file:///p/Help/konec.mp3'><PARAM NAME='rate' VALUE='1'><PARAM NAME='balance' "
              "VALUE='0'><PARAM NAME='currentPosition' VALUE='0'><PARAM NAME='defaultFrame' VALUE=''><PARAM NAME='playCount' "
              "VALUE='1'><PARAM NAME='autoStart' VALUE='-1'><PARAM NAME='currentMarker' VALUE='0'><PARAM NAME='invokeURLs' "
              "VALUE='-1'><PARAM NAME='baseURL' VALUE=''><PARAM NAME='volume' VALUE='100'><PARAM NAME='mute' VALUE='0'>"
              "<PARAM NAME='uiMode' VALUE='full'><PARAM NAME='stretchToFit' VALUE='0'><PARAM NAME='windowlessVideo' "
              "VALUE='0'><PARAM NAME='enabled' VALUE='-1'><PARAM NAME='enableContextMenu' VALUE='0'><PARAM "
              "NAME='fullScreen' VALUE='0'><PARAM NAME='SAMIStyle' VALUE=''><PARAM NAME='SAMILang' VALUE=''><PARAM "
              "NAME='SAMIFilename' VALUE=''><PARAM NAME='captioningID' VALUE=''><PARAM NAME='enableErrorDialogs' "
              "VALUE='0'><PARAM NAME='_cx' VALUE='6482'><PARAM NAME='_cy' VALUE='6562'><PARAM NAME='SMALLCONSOLE'></OBJECT>"));
  EXPECT_EQ(Results().ProcentText, QStringLiteral("50")) << "the outcome is computed all the same";
}

// The player's parameters stand in single quotes, so a raw quote in the file name would end the
// value early and spill the rest into the page.
TEST_F(EndPage, ASoundFileWithAQuoteInItsNameStaysInsideThePlayer) {
  TempFolder music;
  const QString file = music.File(QStringLiteral("it's done <1>.mp3"));
  ASSERT_TRUE(WriteBytes(file, "ID3"));
  SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("PlayWav"), QStringLiteral("1"));
  SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("NameFileWav0"), file);
  Run(2, 1);
  QSet<QString> outside;
  const QString page = WebView::MediaToHtml5(EndTest1M::ShowItogTesta(), &outside);
  // The captured address excludes quotes and angle brackets, so the match itself fails if the name
  // gets through unescaped.
  static const QRegularExpression audio(
      QStringLiteral("<audio controls style='width:468px' hidden autoplay src='([^'<>]*)'></audio>"));
  const QRegularExpressionMatch m = audio.match(page);
  ASSERT_TRUE(m.hasMatch()) << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("it's")));
  EXPECT_FALSE(page.contains(QStringLiteral("<1>")));
  QString src = m.captured(1);
  // The ampersand is restored last, so that text which merely looked like an escape is not decoded
  // twice. QUrl then undoes the percent encoding, and the path must equal the original name.
  src.replace(QStringLiteral("&#39;"), QStringLiteral("'")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  EXPECT_EQ(QUrl(src).toLocalFile(), file);
}

TEST_F(EndPage, SoundPerGrade) {
  const QString app = QStringLiteral("Brivel"), ini = QStringLiteral("INI");
  // With PlayWav at 2 each grade has its own sound, numbered from 0 like the thresholds: 33.33% is
  // slot 1.
  SettingsStore::SaveSetting(app, ini, QStringLiteral("PlayWav"), QStringLiteral("2"));
  for (int i = 0; i < 5; ++i)
    SettingsStore::SaveSetting(app, ini, QStringLiteral("NameFileWav%1").arg(i), QStringLiteral("sound%1.mp3").arg(i));
  Run(3, 1);
  EXPECT_TRUE(EndTest1M::ShowItogTesta().contains(QStringLiteral("/sound1.mp3'"))) << "grade 2 plays the second sound";
  EXPECT_TRUE(EndTest1M::ShowItogTesta().contains(QStringLiteral("VALUE='file:///"))) << "as a file URL";
  TheTest().TipOcenok = 1;
  EXPECT_FALSE(EndTest1M::ShowItogTesta().contains(QStringLiteral("<OBJECT"))) << "a letter grade plays nothing";
  TheTest().TipOcenok = 0;
  // Digits are back, so only the changed TypTesta can silence the sound here.
  TheTest().TypTesta = 1;
  EXPECT_FALSE(EndTest1M::ShowItogTesta().contains(QStringLiteral("<OBJECT")));
}

TEST_F(EndPage, LearningRunAndSingleWrongAnswerListNoAllButton) {
  TheTest().Indikator = 1;
  Run(3, 2);
  EXPECT_TRUE(EndTest1M::ShowItogTesta().endsWith(QStringLiteral("Неверные ответы на вопросы:") + Wrong(3) +
                                                  QStringLiteral("</td></table>") + kSave + kSheet));
  // In this mode question 3 is still wrong, yet neither the page nor the flags report it; the
  // vector keeps its four slots, all zero.
  Engine().TekRegim = 1;
  EXPECT_FALSE(EndTest1M::ShowItogTesta().contains(QStringLiteral("nvot")));
  EXPECT_EQ(Results().NevernyeOtvety, (std::vector<int>{0, 0, 0, 0}));
}

// Each question is worth 25%. Questions 1 and 3 give 50%, grade 3; accepting 2 and 4 as well would
// give 100%, grade 5, so the result is marked as not final.
TEST_F(EndPage, TypedAnswersThatCouldChangeTheGradeWaitForTheTeacher) {
  Run(4, 1);
  Typed(2, QStringLiteral("париж"), QStringLiteral("Парж"), false);
  Typed(3, QStringLiteral("париж"), QStringLiteral("Париж"), true);  // accepted by the check: counted already
  // Several accepted wordings are stored as separate answers, and the record joins them with "ИЛИ"
  // before each.
  clsTest &alt = TheTest().Vopros(4);
  alt.CountOtvetov = 1;
  alt.CountVerOtvetov = 2;
  alt.VernyeOtvety = 0;
  alt.AddOtvety(0, QStringLiteral("восемь"));
  alt.AddOtvety(1, QStringLiteral("8"));
  alt.OtvetUchenika = QStringLiteral("восем");

  const QString area = EndTest1M::ShowItogTesta();
  EXPECT_EQ(Results().ProcentText, QStringLiteral("50"));
  EXPECT_EQ(area, QStringLiteral("Оценка 3<br>(Итог не окончательный и нуждается в проверке)<br>Общее количество вопросов: "
                                 "4<br>Полных верных ответов: 2 (50%)</td></table>") +
                      kSave + kSheet);
  const clsProvTextOtveta &rec = Results().ProvTextOtveta;
  // Only the two rejected typed answers enter the record, in run order and numbered from 1: entry
  // 1 is question 2, entry 2 is question 4.
  ASSERT_EQ(rec.KolVoprosov, 2);
  EXPECT_EQ(rec.ListVopros(1), QStringLiteral("Вопрос 2"));
  EXPECT_EQ(rec.ListTextovyjOtvet(1), QStringLiteral("париж"));
  EXPECT_EQ(rec.ListOtvetUchenika(1), QStringLiteral("Парж"));
  EXPECT_EQ(rec.ListTextovyjOtvet(2), QStringLiteral("ИЛИ восемь<br>ИЛИ 8"));
  // The record carries its own copy of the totals and thresholds, so marking can work out a new
  // grade without the test.
  EXPECT_EQ(rec.xKSelWpr, 4);
  EXPECT_EQ(rec.KolVernyhOtvetov, 2);
  EXPECT_FLOAT_EQ(rec.ProcentUspeha, 50);
  EXPECT_EQ(rec.xKolOcenok, 4);
  EXPECT_EQ(rec.ListProcentOcenok(3), 70);

  // At the top grade already nothing waits, and the record of the last pupil is gone.
  Run(4, 4);
  Typed(4, QStringLiteral("париж"), QStringLiteral("Париж"), true);
  EndTest1M::ShowItogTesta();
  EXPECT_EQ(Results().ProvTextOtveta.KolVoprosov, 0);
}

// The note is left out only in a network run whose file is absent or lies in the program folder; a
// local run shows it even with that same file.
TEST_F(EndPage, TheNoteThatTheResultIsNotFinalOnlyWhereTheTypedAnswersReachTheFile) {
  TempFolder program, elsewhere;
  Shell().AppPath = program.Path();
  const QString shared = program.File(QStringLiteral("7а.rez"));
  const QString local = elsewhere.File(QStringLiteral("7а.rez"));
  ASSERT_TRUE(WriteBytes(shared, "[brivel_rezultat3]\r\n"));
  ASSERT_TRUE(WriteBytes(local, "[brivel_rezultat3]\r\n"));
  struct Case {
    const char *what;
    int network, obligatory;
    QString file;
    bool note;
  } cases[] = {
      {"a local run", 0, 1, shared, true},
      {"a local run, saving at the pupil's choice", 0, 0, QString(), true},
      {"a network run into the class's file on the server", 1, 1, shared, false},
      {"a network run, saving at the pupil's choice", 1, 0, QString(), false},
      {"a network run into a file outside the program folder", 1, 1, local, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Shell().NetworkRun = c.network;
    TheTest().ObSaveRez = c.obligatory;
    Results().NameFileSaveRez = c.file;
    // 25% is grade 1 and accepting question 2 would make it 50%, grade 3, so every case has an
    // answer worth waiting for and only the destination decides the note.
    Run(4, 1);
    Typed(2, QStringLiteral("париж"), QStringLiteral("Парж"), false);
    EXPECT_EQ(EndTest1M::ShowItogTesta().contains(QStringLiteral("(Итог не окончательный")), c.note);
    EXPECT_EQ(Results().OutcomeNotFinal, c.note);
    EXPECT_EQ(Results().ProvTextOtveta.KolVoprosov, 1) << "the record for a local save is made all the same";
  }
}

TEST_F(EndPage, TypedAnswersThatCouldChangeOnlyThePassVerdictWaitToo) {
  OpenTest &t = TheTest();
  t.KolOcenok = 2;
  t.ProcentOcenok = {0, 50, 90};
  t.TestSdan = 60;
  // Two of four is 50%; accepting question 3 makes 75%. Both lie between the thresholds 50 and 90,
  // but only 75 reaches the pass mark of 60.
  Run(4, 2);
  Typed(3, QStringLiteral("да"), QStringLiteral("Дв"), false);
  EXPECT_TRUE(EndTest1M::ShowItogTesta().contains(QStringLiteral("(Итог не окончательный")));
  EXPECT_EQ(Results().ProvTextOtveta.KolVoprosov, 1) << "75% would pass without changing the grade";

  // A pupil who passed but could reach a higher grade.
  t.TestSdan = 40;
  // Now 50% already passes at 40, while 75% would cross the new threshold of 70.
  t.ProcentOcenok = {0, 50, 70};
  EndTest1M::ShowItogTesta();
  EXPECT_EQ(Results().ProvTextOtveta.KolVoprosov, 1);

  // Neither the grade nor the verdict can change: no record.
  t.ProcentOcenok = {0, 50, 90};
  EndTest1M::ShowItogTesta();
  EXPECT_EQ(Results().ProvTextOtveta.KolVoprosov, 0);
}

// Question 1 gives 1 point and the rejected question 3 is worth 3; together they reach the pass
// mark of 4, so the verdict is open. The record gets -1 for the table although SetUp filled one.
TEST_F(EndPage, PointsRecordCarriesPoints) {
  OpenTest &t = TheTest();
  t.TipOcenok = 2;
  t.BezOcenok = 1;
  t.TestSdan = 4;
  Run(3, 1);
  Typed(3, QStringLiteral("да"), QStringLiteral("нет"), false);
  const QString area = EndTest1M::ShowItogTesta();
  EXPECT_TRUE(area.startsWith(
      QStringLiteral("Баллов набрано: 1<br>Тест не сдан. Вы набрали меньше 4 балл(ов)<br>(Итог не окончательный")));
  const clsProvTextOtveta &rec = Results().ProvTextOtveta;
  ASSERT_EQ(rec.KolVoprosov, 1);
  EXPECT_EQ(rec.ListBally(1), 3);
  EXPECT_EQ(rec.xKolOcenok, -1);
  EXPECT_EQ(rec.xTestSdan, 4);
}

TEST_F(EndPage, ExpectedAnswersOfACodedTestAreShownCoded) {
  TheTest().KodirovkaTexta = 1;
  // Only "д" has a code, so "да" becomes an image for the first letter followed by a plain "а".
  ZamenaBukvM::FillTablicaBukv({{7, u"д"}});
  Run(2, 0);
  Typed(1, QStringLiteral("да"), QStringLiteral("нет"), false);
  EndTest1M::ShowItogTesta();
  const clsProvTextOtveta &rec = Results().ProvTextOtveta;
  ASSERT_EQ(rec.KolVoprosov, 1);
  EXPECT_TRUE(rec.ListTextovyjOtvet(1).startsWith(QStringLiteral("<img border='0' src='")));
  EXPECT_TRUE(rec.ListTextovyjOtvet(1).endsWith(QStringLiteral("Morze0_7.png'> а")));
  EXPECT_EQ(rec.ListOtvetUchenika(1), QStringLiteral("нет")) << "the pupil's answer stays as typed";
}
