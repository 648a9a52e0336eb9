#include "demo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "headless/headless_host.h"
#include "headless/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Points the system temp folder of this process at folder.
void UseTempFolder(const fs::path& folder) {
#ifdef _WIN32
  _wputenv_s(L"TMP", folder.c_str());
#else
  setenv("TMPDIR", folder.c_str(), 1);
#endif
}

// The demo saves a scene in the temp folder and removes it again, whatever
// the folder's name.
TEST(HostrunDemoTest, LeavesNoSceneInATempFolderNamedWithAccentedAndCjkCharacters) {
  const fs::path temp = headless::MakeTempFolder("demo");
  ASSERT_FALSE(temp.empty());
  const fs::path named = temp / fs::u8path(u8"Temp Ünïcødé 插件");
  ASSERT_TRUE(fs::create_directory(named));
  headless::HeadlessHost host;
  std::string error;
  ASSERT_TRUE(host.LoadAll(ODDMERE_PLUGIN_DIR, &error)) << error;
  ASSERT_TRUE(host.StartUp());
  UseTempFolder(named);
  EXPECT_TRUE(hostrun::RunDemo(host));
  host.Shutdown();
  EXPECT_TRUE(fs::is_empty(named));
  fs::remove_all(temp);
}

}  // namespace
