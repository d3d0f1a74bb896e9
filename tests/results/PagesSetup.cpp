// Shared set-up of the page tests of the results: a run room whose pages name the skin
// folder "/s/" and the test folder "/t/", questions in a fixed display order, and the
// comparison with golden pages.
#include "PagesSetup.h"

#include <QDir>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/ShellState.h"
#include "engine/AddDataM.h"
#include "engine/NewWebKodM.h"
#include "shell/NewJazykM.h"

void FixedFolders(int fontSize) {
  Shell().StylePath = QStringLiteral("/s/");
  TheTest().TestFolder = QStringLiteral("/t/");
  Engine().FontSize = fontSize;
  NewJazykM::NewJazyk(Shell().NmJazik);
  NewWebKodM::NewWebKod();
}

void ShowInOrder(clsTest &q, const QList<int> &answers, const QList<int> &right) {
  for (int i = 0; i < answers.size(); ++i) q.AddIndexOtvetov(i, answers[i]);
  for (int i = 0; i < right.size(); ++i) q.AddIndexOtvetov(10 + i, right[i]);
}

void RunOf(const QList<int> &questions) {
  EngineState &e = Engine();
  e.SpisokVoprosov.assign(1, 0);
  for (int q : questions) e.SpisokVoprosov.push_back(q);
  e.KolZadannyh = static_cast<int>(questions.size());
}

void ExpectGolden(const QString &page, const QString &name) {
  QString golden = QString::fromUtf8(ReadBytes(Fixture(QStringLiteral("results_pages/") + name)));
  EXPECT_FALSE(golden.isEmpty()) << name.toStdString();
  golden.replace(QStringLiteral("{prologue}"), PageSkeleton::Prologue());
  golden.replace(QStringLiteral("{head}"), Engine().QuestionPageHead);
  golden.replace(QStringLiteral("{date}"), AddDataM::AddData());
  if (page != golden) WriteBytes(QDir::tempPath() + QStringLiteral("/") + name + QStringLiteral(".actual"), page.toUtf8());
  EXPECT_EQ(page, golden) << name.toStdString();
}
