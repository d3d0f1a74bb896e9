// The engine's flags as the programs set them before the engine starts: its log kept short
// of fatal errors unless the user's flags set the logging, and its page processes started
// without the zygote helper only where the sandbox is off.
#include <gtest/gtest.h>

#include "platform/WebEngineStart.h"

TEST(WebEngineStart, TheZygoteGoesOnlyWhereTheSandboxIsOffAndTheUsersLoggingFlagsStay) {
  const struct {
    const char *flags;
    bool sandboxVariable;
    const char *expected;
  } cases[] = {
      {"", false, "--log-level=3"},
      {"", true, "--log-level=3 --no-zygote"},
      {"--disable-gpu", false, "--disable-gpu --log-level=3"},
      {"--disable-gpu", true, "--disable-gpu --log-level=3 --no-zygote"},
      // The sandbox turned off by the user's own flag.
      {"--disable-gpu --no-sandbox", false, "--disable-gpu --no-sandbox --log-level=3 --no-zygote"},
      // Flags that only begin like the sandbox's are not it.
      {"--no-sandbox-warning", false, "--no-sandbox-warning --log-level=3"},
      // What the user set already is not repeated.
      {"--no-zygote", true, "--no-zygote --log-level=3"},
      {"  --no-sandbox   --no-zygote ", false, "  --no-sandbox   --no-zygote  --log-level=3"},
      {"--log-level=0", false, "--log-level=0"},
      {"--enable-logging=stderr --v=1", true, "--enable-logging=stderr --v=1 --no-zygote"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string("flags \"") + c.flags + "\", sandbox variable " + (c.sandboxVariable ? "set" : "not set"));
    EXPECT_EQ(WebEngineStart::EngineFlags(c.flags, c.sandboxVariable), QByteArray(c.expected));
  }
}
