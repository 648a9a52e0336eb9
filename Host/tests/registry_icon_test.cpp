/*
 * Tests the registry's console warning when a tag or command registration names an icon file that
 * its resource folder lacks. The fixture makes a temporary plug-in folder holding res/present.tif
 * and points the resource at res. Each case registers one tag and one command naming the same icon
 * and then compares the console lines. An existing file or an empty name gives no warning, and an
 * absent file gives one line per registration with the full path. The registry is cleared between
 * cases so that the same ids can be registered again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "headless/temp_folder.h"
#include "headless/test_facade.h"
#include "host/registry.h"
#include "host/resources.h"
#include "test_types.h"

namespace {

constexpr LONG kTag = 990201;
constexpr LONG kCommand = 990202;

// A plug-in folder whose res/ holds one icon file.
class RegistryIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // folder_ is made when the fixture is constructed; res/ and the icon go inside it.
    ASSERT_FALSE(folder_.empty());
    const std::filesystem::path res = folder_ / "res";
    std::filesystem::create_directories(res);
    std::ofstream(res / "present.tif") << "icon";
    resource_.folder = res.string();
    headless::ClearCaptures();
  }
  void TearDown() override {
    host::Registry::Get().Clear();
    headless::ClearCaptures();
    std::filesystem::remove_all(folder_);
  }

  const std::filesystem::path folder_ = headless::MakeTempFolder("registry_icon_test");
  HostResource resource_;
};

TEST_F(RegistryIconTest, ARegistrationWhoseIconFileIsMissingIsWarnedOf) {
  struct Case {
    const char* icon;
    bool warns;
  };
  for (const Case& c : {Case{"present.tif", false}, Case{"absent.tif", true}, Case{"", false}}) {
    host::Registry& registry = host::Registry::Get();
    EXPECT_TRUE(registry.RegisterTag({kTag, "Tag", 0, hosttest::AllocPlainTag, "", c.icon, 0, &resource_}));
    EXPECT_TRUE(registry.RegisterCommand({kCommand, "Command", 0, c.icon, "", NewObj<CommandData>(), &resource_}));
    // The path expected in the warning is the resource folder joined with the icon name; for the
    // empty name it goes unused because no warning is expected.
    const std::string missing = (std::filesystem::path(resource_.folder) / c.icon).string();
    const std::vector<std::string> warnings{
        "Warning: plug-in 990201 (Tag) names the icon file " + missing + ", which is missing",
        "Warning: plug-in 990202 (Command) names the icon file " + missing + ", which is missing"};
    EXPECT_EQ(headless::ConsoleText(), c.warns ? warnings : std::vector<std::string>{}) << c.icon;
    registry.Clear();
    headless::ClearCaptures();
  }
}

}  // namespace
