#ifndef HOST_TESTS_SWEEP_FIXTURE_H
#define HOST_TESTS_SWEEP_FIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "headless/failing_new.h"
#include "headless/headless_host.h"
#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/plugin_calls.h"

// Runs plug-in calls with the n-th operator new failing, for n = 1, 2, ...
// until a run meets no failure: no exception may come out of plug-in code,
// whether it reaches the caller or is stopped by the host's last line.
class StandardAllocatorSweep : public ::testing::Test {
 protected:
  void TearDown() override {
    headless::FailNthNew(0);
    host_.Shutdown();
    headless::ClearCaptures();
  }

  void StartUp() {
    std::string error;
    ASSERT_TRUE(host_.LoadAll(ODDMERE_PLUGIN_DIR, &error)) << error;
    ASSERT_TRUE(host_.StartUp());
    headless::ClearCaptures();
  }

  // prepare and clean up run before and after each run without failures.
  static void Sweep(const std::string& what, const std::function<void()>& prepare, const std::function<void()>& act,
                    const std::function<void()>& cleanUp) {
    for (int64_t n = 1;; ++n) {
      prepare();
      headless::FailNthNew(n);
      bool escaped = false;
      try {
        act();
      } catch (...) {
        escaped = true;
      }
      const bool failed = headless::NewFailed();
      const bool throughPlugin = escaped && headless::NewFailedUnder(ODDMERE_PLUGIN_DIR);
      headless::FailNthNew(0);
      EXPECT_FALSE(throughPlugin) << what << ": an exception escaped a plug-in with operator new " << n << " failing";
      EXPECT_FALSE(HostStoppedAnException())
          << what << ": the host stopped an exception out of a plug-in with operator new " << n << " failing";
      // The console is read after every run: kept, it would grow with n.
      headless::ClearCaptures();
      cleanUp();
      if (!failed) break;
    }
  }

  // The sweep of act on a fresh active document built by build.
  static void SweepOnDocument(const std::string& what, const std::function<void(BaseDocument*)>& build,
                              const std::function<void()>& act) {
    Sweep(
        what,
        [&] {
          build(headless::NewActiveDocument());
          headless::ClearCaptures();
        },
        act, [] { host::KillAllDocuments(); });
  }

  static bool HostStoppedAnException() {
    for (const std::string& line : headless::ConsoleText())
      if (line.find(host::kPluginExceptionReport) != std::string::npos) return true;
    return false;
  }

  headless::HeadlessHost host_;
};

#endif
