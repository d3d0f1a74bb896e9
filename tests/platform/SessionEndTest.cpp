// The end of the session as the system signals it: every SIGTERM or SIGHUP runs the close
// on the event loop, one that came before the close was there waits for it, and one that
// comes while the close still runs (its question open) is dropped.
#include <QCoreApplication>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

#include "platform/SessionEnd.h"

TEST(SessionEnd, EachSignalRunsTheCloseOnTheLoopButNoneRunsItInsideItself) {
  SessionEnd::Catch();
  ASSERT_EQ(::raise(SIGHUP), 0) << "caught, not the end of this process";
  EXPECT_FALSE(SessionEnd::Ended());
  int calls = 0;
  int inside = 0;
  SessionEnd::OnEachEnd([&] {
    ++calls;
    if (calls > 1) return;
    // A question of the close runs the loop: the signal that comes then does nothing.
    ::raise(SIGTERM);
    for (int i = 0; i < 10; ++i) QTest::qWait(20);
    inside = calls;
  });
  for (int i = 0; i < 200 && calls == 0; ++i) QTest::qWait(20);
  EXPECT_EQ(calls, 1) << "the signal from before the close was there";
  EXPECT_EQ(inside, 1);
  EXPECT_TRUE(SessionEnd::Ended());
  ::raise(SIGTERM);
  for (int i = 0; i < 200 && calls == 1; ++i) QTest::qWait(20);
  EXPECT_EQ(calls, 2) << "a later signal closes again";
}
