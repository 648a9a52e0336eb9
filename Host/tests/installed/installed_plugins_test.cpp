#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "headless/headless_host.h"
#include "headless/temp_folder.h"
#include "headless/test_facade.h"

namespace {

namespace fs = std::filesystem;

// The three plug-ins as a user installs them: loaded by the headless host
// from the folder that holds them.
class InstalledPluginsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    host_.Shutdown();
    headless::ClearCaptures();
  }

  // Loads and starts every plug-in under dir; the console keeps what start-up printed.
  void StartAll(const std::string& dir) {
    headless::ClearCaptures();
    std::string error;
    ASSERT_TRUE(host_.LoadAll(dir, &error)) << error;
    ASSERT_EQ(host_.Modules().size(), 3u) << dir;
    EXPECT_TRUE(host_.StartUp());
  }

  headless::HeadlessHost host_;
};

TEST_F(InstalledPluginsTest, NoRegistrationNamesAMissingIcon) {
  StartAll(ODDMERE_PLUGIN_DIR);
  for (const std::string& line : headless::ConsoleText()) EXPECT_EQ(line.find("icon file"), std::string::npos) << line;
}

TEST_F(InstalledPluginsTest, PluginsLoadFromAFolderWithAccentedAndCjkCharactersInItsName) {
  const fs::path temp = headless::MakeTempFolder("installed");
  ASSERT_FALSE(temp.empty());
  const fs::path dir = temp / fs::u8path("Plug-ins d\xC3\xA9j\xC3\xA0 \xE6\x8F\x92\xE4\xBB\xB6");
  fs::copy(fs::u8path(ODDMERE_PLUGIN_DIR), dir, fs::copy_options::recursive);
  StartAll(dir.u8string());
  for (const auto& module : host_.Modules())
    EXPECT_EQ(module->Folder().rfind(dir.u8string(), 0), 0u) << module->Folder();
  host_.Shutdown();
  fs::remove_all(temp);
}

TEST_F(InstalledPluginsTest, AFolderNamedWithThePlatformsSeparatorsLoads) {
  const fs::path folder = fs::u8path(ODDMERE_PLUGIN_DIR) / "Quellary";
  // make_preferred gives backslashes on Windows.
  for (const std::string& name : {folder.u8string() + "/", fs::path(folder).make_preferred().u8string()}) {
    std::string error;
    const headless::PluginModule* module = host_.Load(name, &error);
    ASSERT_NE(module, nullptr) << name << ": " << error;
    EXPECT_EQ(module->Name(), "Quellary") << name;
    host_.Shutdown();
  }
}

// A folder the loader cannot use is reported, never thrown out of it.
TEST_F(InstalledPluginsTest, AFolderThatCannotBeReadIsReported) {
  const fs::path temp = headless::MakeTempFolder("unusable");
  ASSERT_FALSE(temp.empty());
  std::ofstream(temp / "file") << "not a folder";
  struct Case {
    const char* what;
    std::string dir;
  };
  const Case cases[] = {
      {"missing", (temp / "missing").u8string()},
      {"a file", (temp / "file").u8string()},
      // Latin-1 bytes, as a Windows code page gives them: no UTF-8 name.
      {"not UTF-8", temp.u8string() + "/\xDC"
                                      "n\xEF"
                                      "c\xF6"
                                      "d\xE9"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(host_.LoadAll(c.dir, &error)) << c.what;
    EXPECT_EQ(error.rfind("cannot read " + c.dir + ": ", 0), 0u) << c.what << ": " << error;
    error.clear();
    EXPECT_EQ(host_.Load(c.dir, &error), nullptr) << c.what;
    EXPECT_NE(error, "") << c.what;
  }
  fs::remove_all(temp);
}

// An entry that cannot be looked into, a link to itself, fails the load and is named.
TEST_F(InstalledPluginsTest, AnEntryThatCannotBeReadIsReported) {
  const fs::path temp = headless::MakeTempFolder("looping");
  ASSERT_FALSE(temp.empty());
  std::error_code noLinks;
  fs::create_directory_symlink("loop", temp / "loop", noLinks);
  if (noLinks) {
    fs::remove_all(temp);
    GTEST_SKIP() << "no links here: " << noLinks.message();
  }
  std::string error;
  EXPECT_FALSE(host_.LoadAll(temp.u8string(), &error));
  EXPECT_EQ(error.rfind("cannot read " + (temp / "loop").u8string() + ": ", 0), 0u) << error;
  fs::remove_all(temp);
}

}  // namespace
