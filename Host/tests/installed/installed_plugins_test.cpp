#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace
