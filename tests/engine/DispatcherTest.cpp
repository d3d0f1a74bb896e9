// The dispatcher of page links: the parsing of pseudo-links, every code with its
// parameter, codes out of place or out of range, and addresses of the outside world.
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

#include "PagesSetup.h"
#include "RecordingTargets.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "engine/VyborOtvetaM.h"

namespace {

// Wraps the code and its parameter in the full link form, so a click runs through the same parsing
// as a link on a page. The parameter follows the code directly: "bile3" is the code "bile" with
// the parameter 3.
void Click(const QString &codeAndParameter) {
  VyborOtvetaM::DispatchLink(QStringLiteral("http://www.") + codeAndParameter + QStringLiteral("/"));
}

// A test of three questions open at `page` in program state `regim`.
void SetUpState(int regim, int page) {
  // Runs before the assignments below, so the values they write are the ones the test starts from.
  SetUpPages(0);
  OpenTest &test = TheTest();
  test.KolVoprosov = 3;
  test.ResizeQuestions(3);
  test.KolVoprosovZadat = 3;
  Engine().KolZadannyh = 3;
  // Maps positions to question numbers, with entry 0 as a filler because positions count from 1.
  // Position 1 shows question 3, position 2 question 1 and position 3 question 2, so a mix-up of
  // position and number becomes visible.
  Engine().SpisokVoprosov = {0, 3, 1, 2};
  Engine().RegimProgi = regim;
  Engine().TekStranica = page;
  Engine().TekVopros = 1;
}

// Question 1 as a choice question with four answers shown in the order 2, 0, 3, 1, of
// which `right` are correct.
clsTest &ChoiceQuestion(int right) {
  // The reference points into the open test, so a test can go on changing the question between
  // clicks. It holds until the next set-up.
  clsTest &q = TheTest().Vopros(1);
  q.PerestanovkaOtvetov = 0;
  // The highest answer index, not the number of answers: 3 stands for the four answers 0 to 3.
  q.CountOtvetov = 3;
  q.CountVerOtvetov = right;
  // The shown place is the array index and the answer number its value, so a click on place 1
  // means answer 0 and a click on place 3 means answer 1. No place shows the answer of its own
  // number, which exposes code that skips the translation.
  const int order[] = {2, 0, 3, 1};
  for (int i = 0; i < 4; ++i) q.AddIndexOtvetov(i, order[i]);
  return q;
}

}  // namespace

TEST(Dispatcher, ParsesCodeAndParameter) {
  struct Case {
    const char *text, *code, *parameter;
    bool wellFormed;
  } cases[] = {
      {"http://www.bile3/", "bile", "3", true},
      {"http://www.selw12/", "selw", "12", true},
      {"http://www.prio/", "prio", "", true},
      {"http://www.prio", "prio", "", true},
      {"http://www.nvot-1/", "nvot", "-1", true},
      {"http://www.prov208224229/", "prov", "208224229", true},
      {"http://www.openai.com/", "open", "ai.com", false},
      {"http://abc.prio/", "prio", "", false},
      {"https://www.prio/", ".pri", "o", false},
      {"http", "", "", false},
  };
  for (const Case &c : cases) {
    const VyborOtvetaM::PseudoLink link = VyborOtvetaM::Parse(QLatin1String(c.text));
    EXPECT_EQ(link.code, QLatin1String(c.code)) << c.text;
    EXPECT_EQ(link.parameter, QLatin1String(c.parameter)) << c.text;
    EXPECT_EQ(link.wellFormed, c.wellFormed) << c.text;
  }
}

TEST(Dispatcher, OnlyTheWrittenLowerCasePrefixMakesAPseudoLink) {
  // A question page during a run, where "prio" has an effect. Elsewhere the first check would pass
  // for the wrong reason.
  SetUpState(1, 2);
  RecordingTargets targets;
  VyborOtvetaM::DispatchLink(QStringLiteral("Http://www.prio/"));
  // Denies only the accepting of an answer; what else becomes of an address with a capital letter
  // is left open here.
  EXPECT_FALSE(targets.calls.contains(QStringLiteral("AcceptAnswer"))) << targets.calls.join(u' ').toStdString();
  targets.calls.clear();
  VyborOtvetaM::DispatchLink(QStringLiteral("http://www.prio/"));
  EXPECT_EQ(targets.calls, QStringList{QStringLiteral("AcceptAnswer")});
}

TEST(Dispatcher, OutsideAddressesGoToTheOutsideOpenerAndNothingElseDoes) {
  // The home page, where the code "open" is live. An outside address that begins with those four
  // letters must still go out, because its remainder is no number. The address with "abcd" has the
  // form of a pseudo-link but no known code, and goes out too.
  SetUpState(0, 13);
  RecordingTargets targets;
  const char *outside[] = {"https://www.unicef.org/", "http://www.example.org/page", "http://www.openai.com/", "http://www.abcd/",
                           "mailto:teacher@example.org"};
  for (const char *a : outside) VyborOtvetaM::DispatchLink(QLatin1String(a));
  QStringList expected;
  // The opener must get each address unchanged and in the order of the clicks.
  for (const char *a : outside) expected << QStringLiteral("OpenOutside ") + QLatin1String(a);
  EXPECT_EQ(targets.calls, expected);
  targets.calls.clear();
  // Local paths without a web or mail scheme, script addresses and look-alike schemes reach
  // neither the opener nor a program action: the list of calls must stay empty, not merely lack an
  // opener call.
  for (const char *a : {"file:///usr/bin/xterm", "/usr/bin/xterm", "javascript:alert(1)", "httpx://www.prio/", ""})
    VyborOtvetaM::DispatchLink(QLatin1String(a));
  EXPECT_TRUE(targets.calls.isEmpty());
}

// A link to a file beside the test arrives as the file's address, resolved by the page's
// base; only documents go on to the opener.
TEST(Dispatcher, LinksToDocumentsBesideTheTestGoToTheOpenerProgramsDoNot) {
  SetUpState(1, 2);
  TempFolder folder;
  const QString script = folder.File("run.sh");
  ASSERT_TRUE(WriteBytes(folder.File("Памятка к тесту.pdf"), "%PDF-1.4\n"));
  ASSERT_TRUE(WriteBytes(folder.File("урок.odt"), "PK"));
  ASSERT_TRUE(WriteBytes(script, "#!/bin/sh\n"));
  ASSERT_TRUE(WriteBytes(folder.File("start.desktop"), "[Desktop Entry]\n"));
  // The literal is split because a hexadecimal escape takes in as many hex digits as follow it.
  // Written in one piece, the E of "ELF" would become part of the escape.
  ASSERT_TRUE(WriteBytes(folder.File("tool"),
                         "\x7f"
                         "ELF"));
  // Makes the file without an extension a program by its permission bits too, not only by its
  // first bytes.
  QFile::setPermissions(folder.File("tool"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // Expected results per link. The upper-case name has no file of exactly that spelling, yet it
  // must open, so the check has to find a file whose name differs in case. A missing document, a
  // script, a desktop entry, an executable and the folder itself must not be passed on.
  const struct {
    QString link;
    bool opened;
  } cases[] = {
      {QUrl::fromLocalFile(folder.File("Памятка к тесту.pdf")).toString(), true},
      {QUrl::fromLocalFile(folder.File("урок.odt")).toString(), true},
      {QUrl::fromLocalFile(folder.File("УРОК.ODT")).toString(), true},  // written on Windows
      {QUrl::fromLocalFile(folder.File("нет.pdf")).toString(), false},
      {QUrl::fromLocalFile(script).toString(), false},
      {QUrl::fromLocalFile(folder.File("start.desktop")).toString(), false},
      {QUrl::fromLocalFile(folder.File("tool")).toString(), false},
      {QUrl::fromLocalFile(folder.Path()).toString(), false},
  };
  for (const auto &c : cases) {
    // A new recorder for each link keeps the calls of one case out of the next.
    RecordingTargets targets;
    VyborOtvetaM::DispatchLink(c.link);
    // The link is expected exactly as it came in, even where the file on disk is spelled in
    // another case.
    EXPECT_EQ(targets.calls, c.opened ? QStringList{QStringLiteral("OpenOutside ") + c.link} : QStringList())
        << c.link.toStdString();
  }
}

TEST(Dispatcher, HomeAndInstitutionsLinks) {
  SetUpState(0, 13);
  RecordingTargets targets;
  RecordingWindows windows;
  Click(QStringLiteral("open"));
  EXPECT_EQ(targets.calls, QStringList{QStringLiteral("OpenTestDialog")});
  // A leftover value that must not reach the dialog: the recorded mode is 0, so "newt" sets the
  // mode itself.
  Shell().FormMode = 5;
  Click(QStringLiteral("newt"));
  EXPECT_EQ(windows.paramDialogModes, QList<int>{0});
  Click(QStringLiteral("lisu"));
  EXPECT_EQ(Engine().TekStranica, 14);
  // The generated page writes its link without a closing slash, while Click adds one; the parser
  // takes both forms.
  EXPECT_TRUE(PageViews::Main().LastHtml().contains(QStringLiteral("href='http://www.zast'")));
  Click(QStringLiteral("zast"));
  EXPECT_EQ(Engine().TekStranica, 13);
  // During a run the home page's links mean nothing.
  Engine().RegimProgi = 1;
  targets.calls.clear();
  Click(QStringLiteral("open"));
  Click(QStringLiteral("newt"));
  Click(QStringLiteral("lisu"));
  EXPECT_TRUE(targets.calls.isEmpty());
  // The list was not cleared, so the one entry is the dialog opened before the run began.
  EXPECT_EQ(windows.paramDialogModes.size(), 1);
  EXPECT_EQ(Engine().TekStranica, 13);
}

TEST(Dispatcher, StartLinks) {
  SetUpState(3, 1);
  RecordingTargets targets;
  OpenTest &test = TheTest();
  // Runs at each recorded call for the rest of the test and checks that the dispatcher has not
  // changed the program state by the time it hands over.
  targets.onCall = [](const QString &line) { EXPECT_EQ(Engine().RegimProgi, 3) << line.toStdString(); };
  Click(QStringLiteral("pusk1"));
  EXPECT_EQ(Engine().EgeRegim, 1);
  Click(QStringLiteral("pusk0"));
  EXPECT_EQ(Engine().EgeRegim, 0);
  EXPECT_EQ(targets.calls, (QStringList{QStringLiteral("NextPressed"), QStringLiteral("NextPressed")}));

  // Tickets: "bile3" takes ticket 3 (counted from 0: 2); with the mode left to the pupil
  // the mode page follows, else the testing window opens.
  targets.calls.clear();
  // A negative value means tickets, here four. The list of taken tickets has one entry more than
  // there are tickets: the last one counts starts, and a zero in the others marks a free ticket.
  test.KWpr = -4;
  test.BiletyVzyaty = {0, 0, 0, 0, 0};
  Engine().RegimProgi = 3;
  Engine().TekStranica = 4;
  // Setting 0 fixes the mode, so the testing window opens at once. Setting 2, used further down,
  // leads to page 53 first.
  test.RegimObuchenia = 0;
  Click(QStringLiteral("bile3"));
  EXPECT_EQ(Engine().NomerBileta, 2);
  EXPECT_EQ(targets.calls, QStringList{QStringLiteral("ShowTestWindow")});
  Engine().TekStranica = 4;
  test.RegimObuchenia = 2;
  Click(QStringLiteral("bile4"));
  EXPECT_EQ(Engine().NomerBileta, 3);
  EXPECT_EQ(Engine().TekStranica, 53);
  EXPECT_TRUE(PageViews::Main().LastHtml().contains(QStringLiteral("Выбор способа тестирования</center>")));

  // The mode page.
  const struct {
    const char *code;
    int mode;
  } modes[] = {{"test", 0}, {"uche", 1}, {"izuc", 3}};
  for (const auto &m : modes) {
    targets.calls.clear();
    // An impossible mode before each click, so that the expected number can only come from the
    // link. No link gives 2, the setting that led to this page.
    Engine().TekRegim = -1;
    Engine().TekStranica = 53;
    Click(QLatin1String(m.code));
    EXPECT_EQ(Engine().TekRegim, m.mode);
    EXPECT_EQ(targets.calls, QStringList{QStringLiteral("ShowTestWindow")});
  }
  Click(QStringLiteral("part"));
  EXPECT_EQ(Engine().TekStranica, 1);
  // The same link must work from the ticket page as well, so the page is set back before the
  // second click.
  Engine().TekStranica = 4;
  Click(QStringLiteral("part"));
  EXPECT_EQ(Engine().TekStranica, 1);
}

TEST(Dispatcher, QuestionPageLinks) {
  SetUpState(1, 2);
  RecordingTargets targets;
  // Pages of the run are shown in the view of this form, which is where the help text is looked
  // for below.
  Shell().ActiveFormName = QStringLiteral("frmTest");
  clsTest &q = ChoiceQuestion(1);
  // One correct answer: a click selects that answer alone, by answer number.
  Click(QStringLiteral("otve1"));
  // Place 1 shows answer 0, so slot 0 is set; the next click, on place 2, selects answer 3 and
  // clears slot 0.
  EXPECT_EQ(Engine().DannyeOtvety, (std::vector<int>{1, 0, 0, 0}));
  Click(QStringLiteral("otve2"));
  EXPECT_EQ(Engine().DannyeOtvety, (std::vector<int>{0, 0, 0, 1}));
  // Several correct answers: a click toggles.
  q.CountVerOtvetov = 2;
  Click(QStringLiteral("otve0"));
  Click(QStringLiteral("otve0"));
  Click(QStringLiteral("otve3"));
  // Answer 3 is still set from the click before. Place 0 is answer 2, switched on and off again,
  // and place 3 is answer 1, which is added.
  EXPECT_EQ(Engine().DannyeOtvety, (std::vector<int>{0, 1, 0, 1}));
  // Two single selections and three toggles: each click redraws the question once and does nothing
  // else.
  EXPECT_EQ(targets.calls.size(), 5);
  EXPECT_TRUE(targets.calls.filter(QStringLiteral("ShowVopros")).size() == 5);

  // Matching: right-hand positions 1, 0, 2 build 1б2а3в; reset empties it.
  targets.calls.clear();
  q.PerestanovkaOtvetov = 2;
  // The running number of a pair comes from the pairs already in the text, so the text must start
  // empty. The parameter gives the letter: 0 is а, 1 is б, 2 is в.
  Engine().TekushchijOtvet.clear();
  for (const char *p : {"move1", "move0", "move2"}) Click(QLatin1String(p));
  EXPECT_EQ(Engine().TekushchijOtvet, QStringLiteral("1б2а3в"));
  Click(QStringLiteral("sbrs"));
  EXPECT_TRUE(Engine().TekushchijOtvet.isEmpty());
  // Ordering appends letters only.
  q.PerestanovkaOtvetov = 1;
  Click(QStringLiteral("move2"));
  Click(QStringLiteral("move0"));
  EXPECT_EQ(Engine().TekushchijOtvet, QStringLiteral("ва"));
  // A click on an answer of an ordering question does nothing.
  Engine().DannyeOtvety.clear();
  Click(QStringLiteral("otve1"));
  EXPECT_TRUE(Engine().DannyeOtvety.empty());

  targets.calls.clear();
  Click(QStringLiteral("klav"));
  EXPECT_EQ(Engine().TypVvodaOtv, 1);
  Click(QStringLiteral("prio"));
  // Set to zero so that the 1 afterwards is the work of "help", which counts the question as
  // answered once its answers are shown.
  q.OtvetDan = 0;
  Click(QStringLiteral("help"));
  EXPECT_EQ(q.OtvetDan, 1);
  // In click order: "klav" redraws the question, "prio" accepts the answer, and "help" shows the
  // answers and enables a navigation button.
  EXPECT_EQ(targets.calls, (QStringList{QStringLiteral("ShowVopros"), QStringLiteral("AcceptAnswer"),
                                        QStringLiteral("Show1WoprosSOtv"), QStringLiteral("SetNavButtonEnabled 1 true")}));

  // "selw" sets the given answer of the right-hand position: ListIndexOtvetov(a + 10).
  q.AddIndexOtvetov(12, 3);
  Click(QStringLiteral("selw21"));
  EXPECT_EQ(q.ListNomeraDannyhOtvetov(3), 1);

  // The extra information and back: page 52 with the question's help, "wopr" back to page 2.
  targets.calls.clear();
  q.Help = QStringLiteral("Подсказка");
  Click(QStringLiteral("info"));
  EXPECT_EQ(Engine().TekStranica, 52);
  EXPECT_TRUE(PageViews::Of(QStringLiteral("frmTest")).LastHtml().contains(QStringLiteral("<td class='vopros'>Подсказка")));
  Click(QStringLiteral("wopr"));
  EXPECT_EQ(targets.calls, (QStringList{QStringLiteral("SetQuestionChoiceButtonVisible true"), QStringLiteral("ShowVopros")}));
}

TEST(Dispatcher, RunLinksOfOtherPages) {
  SetUpState(1, 3);
  RecordingTargets targets;
  Shell().ActiveFormName = QStringLiteral("frmTest");
  Click(QStringLiteral("selv2"));
  // The parameter is stored as a position, not as a question number: position 2 shows question 1.
  EXPECT_EQ(TheTest().NomerVoprosa, 2);
  EXPECT_EQ(targets.calls, (QStringList{QStringLiteral("SetCurrentQuestion"),
                                        QStringLiteral("SetQuestionChoiceButtonVisible true"), QStringLiteral("ShowVopros")}));
  // In study mode the chosen question shows with its answers.
  targets.calls.clear();
  // The page is put back before each click, since the dispatcher takes these links only from the
  // pages they belong to.
  Engine().TekStranica = 3;
  Engine().TekRegim = 3;
  Click(QStringLiteral("selv3"));
  EXPECT_EQ(targets.calls.last(), QStringLiteral("Show1WoprosSOtv"));
  Engine().TekStranica = 3;
  Click(QStringLiteral("wopr"));
  EXPECT_EQ(targets.calls.last(), QStringLiteral("Show1WoprosSOtv"));

  targets.calls.clear();
  Click(QStringLiteral("nomw"));
  EXPECT_EQ(Engine().TekStranica, 3);
  Engine().TekStranica = 54;
  Click(QStringLiteral("rezu"));
  Engine().TekStranica = 55;
  Click(QStringLiteral("newh"));
  // The calls of three clicks are judged together: exactly one move, with the argument 1, and the
  // end of the test somewhere among them.
  EXPECT_EQ(targets.calls.filter(QStringLiteral("NextMove")), QStringList{QStringLiteral("NextMove 1")});
  EXPECT_TRUE(targets.calls.contains(QStringLiteral("EndTest")));
}

TEST(Dispatcher, EndPageAndResultsViewerLinks) {
  // The end page after a run. The parameter of "nvot" goes to the results viewer unchanged, along
  // with the name of the form.
  SetUpState(-2, 999);
  RecordingTargets targets;
  RecordingWindows windows;
  Click(QStringLiteral("nvot2"));
  Click(QStringLiteral("nvot0"));
  EXPECT_EQ(targets.calls,
            (QStringList{QStringLiteral("ShowResultsViewer frmTest 2"), QStringLiteral("ShowResultsViewer frmTest 0")}));
  // The surname dialog cancelled: nothing more; given: the answer sheet in the viewer.
  targets.calls.clear();
  Click(QStringLiteral("wpot"));
  EXPECT_TRUE(targets.calls.isEmpty());
  // Stands for a surname typed and confirmed: the dialog reports back through the form mode.
  // Without this hook the dialog counts as cancelled.
  windows.onInputDialog = [] { Shell().FormMode = 0; };
  Click(QStringLiteral("wpot"));
  EXPECT_EQ(targets.calls, QStringList{QStringLiteral("ShowResultsViewer frmTest -6")});
  // The cancelled dialog counts as well, so the first click did ask.
  EXPECT_EQ(windows.inputDialogs, 2);
  // Recording only when the surname was given.
  targets.calls.clear();
  Click(QStringLiteral("srez"));
  targets.surnameGiven = true;
  Click(QStringLiteral("srez"));
  // The first click ends after asking for the surname; the second asks again and then records,
  // hence three calls for two clicks.
  EXPECT_EQ(targets.calls, (QStringList{QStringLiteral("VvodFIO"), QStringLiteral("VvodFIO"), QStringLiteral("AddRezultat")}));
  // The results viewer's links work in any state.
  targets.calls.clear();
  // Neither a run nor a page that other links belong to, so these links cannot depend on either.
  Engine().RegimProgi = 0;
  Engine().TekStranica = -1;
  Click(QStringLiteral("prov208224229"));
  Click(QStringLiteral("rez1"));
  Click(QStringLiteral("rez2"));
  Click(QStringLiteral("rez3"));
  // "prov" hands on the whole address, not just the parameter. In "rez1" the digit is the fourth
  // character of the code, so these are three separate codes with an empty parameter.
  EXPECT_EQ(targets.calls,
            (QStringList{QStringLiteral("FindAnswersToCheck http://www.prov208224229/"), QStringLiteral("MarkAnswer true"),
                         QStringLiteral("MarkAnswer false"), QStringLiteral("ShowTablicaRez")}));
}

TEST(Dispatcher, CodesOutOfPlaceOrOutOfRangeDoNothing) {
  // Each case pairs a link with a program state and a page. The first group clicks in the right
  // place with a missing, negative, too large or taken parameter; the second uses valid parameters
  // in the wrong state or on the wrong page.
  struct Case {
    const char *link;
    int regim, page;
  } cases[] = {
      {"selv99", 1, 3},
      {"selv0", 1, 3},
      {"selv-1", 1, 3},
      {"selv", 1, 3},
      {"bile0", 3, 4},
      {"bile5", 3, 4},
      {"bile1", 3, 4},
      {"bile", 3, 4},
      {"nvot-1", -2, 999},
      {"nvot4", -2, 999},
      {"otve-1", 1, 2},
      {"otve9", 1, 2},
      {"otve", 1, 2},
      {"move7", 1, 2},
      {"pusk2", 3, 1},
      {"pusk", 3, 1},
      {"selw1", 1, 2},
      {"selw91", 1, 2},
      // Run links outside a run, start links during one, links of another page.
      {"prio", 3, 1},
      {"otve1", -2, 999},
      {"move1", 0, 13},
      {"klav", -2, 2},
      {"help", 3, 5},
      {"rezu", -2, 54},
      {"newh", -2, 55},
      {"nomw", -2, 999},
      {"pusk0", 1, 2},
      {"pusk0", 3, 13},
      {"test", 1, 53},
      {"uche", 3, 1},
      {"bile2", 1, 4},
      {"part", 1, 2},
      {"srez", 1, 2},
      {"wpot", 1, 2},
      {"nvot1", 1, 2},
      {"selv1", 1, 2},
      {"info", 0, 2},
      {"wopr", -2, 52},
      {"wopr", 1, 999},
      {"zast", 1, 14},
      {"open", 3, 1},
      {"sbrs", 1, 3},
  };
  for (const Case &c : cases) {
    // State is rebuilt for each case, so a link that did have an effect fails its own case only.
    SetUpState(c.regim, c.page);
    RecordingTargets targets;
    RecordingWindows windows;
    ChoiceQuestion(1);
    OpenTest &test = TheTest();
    test.KWpr = -4;
    // Of the four tickets the first is taken, which is why "bile1" must be refused while it is in
    // range. The last entry is the count of starts; "bile5" would read it as a ticket if the range
    // were off by one.
    test.BiletyVzyaty = {1, 0, 0, 0, 1};
    test.RegimObuchenia = 0;
    test.PrinyatPervyjOtvetRun = 1;
    test.Vopros(3).OtvetDan = 1;  // position 1
    // Some text must be there already, or a stray "sbrs" would empty it unnoticed.
    Engine().TekushchijOtvet = QStringLiteral("а");
    // Loads are counted before the click in both views, because a page built again with the same
    // number would not show in the page checks.
    const int loads = PageViews::Main().Loads() + PageViews::Of(QStringLiteral("frmTest")).Loads();
    Click(QLatin1String(c.link));
    EXPECT_TRUE(targets.calls.isEmpty()) << c.link << " " << targets.calls.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(windows.paramDialogModes.isEmpty() && windows.inputDialogs == 0) << c.link;
    EXPECT_EQ(PageViews::Main().Loads() + PageViews::Of(QStringLiteral("frmTest")).Loads(), loads) << c.link;
    EXPECT_EQ(Engine().TekStranica, c.page) << c.link;
    EXPECT_EQ(Engine().RegimProgi, c.regim) << c.link;
    EXPECT_EQ(Engine().NomerBileta, 0) << c.link;
    EXPECT_EQ(Engine().TekushchijOtvet, QStringLiteral("а")) << c.link;
    EXPECT_TRUE(Engine().DannyeOtvety.empty()) << c.link;
  }
  // The accepted position of a run that takes only the first answer is not offered again.
  SetUpState(1, 3);
  RecordingTargets targets;
  // Here the page, the state and the position are right, and "selv1" is refused for one reason
  // alone: position 1 is question 3, which already has its answer.
  TheTest().PrinyatPervyjOtvetRun = 1;
  TheTest().Vopros(3).OtvetDan = 1;
  Click(QStringLiteral("selv1"));
  EXPECT_TRUE(targets.calls.isEmpty()) << targets.calls.join(QStringLiteral(", ")).toStdString();
}
