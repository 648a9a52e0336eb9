#ifndef HEADLESS_LIBRARY_FIXTURE_H
#define HEADLESS_LIBRARY_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "headless/headless_host.h"
#include "headless/test_facade.h"

namespace headless {

// A GoogleTest fixture with one plug-in library loaded as the host loads it,
// not yet initialised: for tests of the start-up protocol.
class LoadedLibraryTest : public ::testing::Test {
 protected:
  explicit LoadedLibraryTest(std::string folder) : folder_(std::move(folder)) {}

  void SetUp() override {
    ClearCaptures();
    std::string error;
    module_ = host_.Load(folder_, &error);
    ASSERT_NE(module_, nullptr) << error;
  }
  void TearDown() override {
    host_.Shutdown();
    ClearCaptures();
  }

  // Action 1 and message 1 with the given path; the console is cleared after.
  void InitAndLoad(const std::string& path) {
    ASSERT_EQ(host_.InitSystem(*module_, 11000, path), 1);
    ASSERT_EQ(host_.Message(*module_, 1), 1);
    ClearCaptures();
  }

  static bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

  const std::string folder_;
  HeadlessHost host_;
  PluginModule* module_ = nullptr;
};

}  // namespace headless

#endif
