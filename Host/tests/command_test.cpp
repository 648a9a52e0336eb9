/*
 * Tests the host registry's handling of command plug-ins: calls by id reach the registered
 * CommandData, and unknown ids give FALSE or 0. The registry owns every object handed to it,
 * destroying refused ones at once and kept ones on Clear. One test registers through the C host
 * table instead.
 */
#include <gtest/gtest.h>

#include "c4d.h"
#include "headless/test_facade.h"
#include "host/commands.h"
#include "host/documents.h"
#include "host/host_table.h"
#include "host/memory_control.h"
#include "host/registry.h"

namespace {

// CommandTest's TearDown clears the registry, so each test can register this id again.
constexpr LONG kCommand = 990101;

// Remembers what the host handed it; counts its own destruction.
class ProbeCommand : public CommandData {
 public:
  // destroyed may be null when a test does not count destructions.
  explicit ProbeCommand(int* destroyed = nullptr) : destroyed_(destroyed) {}
  ~ProbeCommand() override {
    if (destroyed_) ++*destroyed_;
  }
  Bool Execute(BaseDocument* doc) override {
    executedWith = doc;
    ++executions;
    return TRUE;
  }
  // An arbitrary value the test compares against, to see that this override answered.
  LONG GetState(BaseDocument*) override { return 7; }
  Bool RestoreLayout(void* secret) override { return secret != nullptr; }

  BaseDocument* executedWith = nullptr;
  int executions = 0;

 private:
  int* destroyed_;
};

CommandRegistration Registration(LONG id, CommandData* object) {
  // The fourth and fifth strings come back as the plugin's icon and help in the first test.
  return CommandRegistration{id, "Probe", 0, "probe.tif", "Probes", object, nullptr};
}

class CommandTest : public ::testing::Test {
 protected:
  void TearDown() override {
    host::KillAllDocuments();
    host::Registry::Get().Clear();
  }
  // Every test shares the one registry Get returns, hence the Clear in TearDown.
  host::Registry& registry_ = host::Registry::Get();
};

TEST_F(CommandTest, ARegisteredCommandRunsByIdWithADocumentOrNone) {
  ProbeCommand* probe = NewObj<ProbeCommand>();
  ASSERT_TRUE(registry_.RegisterCommand(Registration(kCommand, probe)));
  BaseDocument* doc = headless::NewActiveDocument();
  EXPECT_TRUE(host::ExecuteCommand(kCommand, doc));
  EXPECT_EQ(probe->executedWith, doc);
  EXPECT_TRUE(host::ExecuteCommand(kCommand, nullptr));
  EXPECT_EQ(probe->executedWith, nullptr);
  EXPECT_EQ(host::CommandState(kCommand, doc), 7);
  int secret = 0;
  EXPECT_TRUE(host::RestoreCommandLayout(kCommand, &secret));
  EXPECT_FALSE(host::RestoreCommandLayout(kCommand, nullptr));

  const host::CommandPlugin* plugin = registry_.FindCommand(kCommand);
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(headless::Utf8(plugin->values.icon), "probe.tif");
  EXPECT_EQ(headless::Utf8(plugin->values.help), "Probes");
}

TEST_F(CommandTest, AnUnknownIdRunsNothing) {
  EXPECT_FALSE(host::ExecuteCommand(kCommand, nullptr));
  EXPECT_EQ(host::CommandState(kCommand, nullptr), 0);
  EXPECT_FALSE(host::RestoreCommandLayout(kCommand, nullptr));
}

TEST_F(CommandTest, TheHostOwnsTheObjectAlsoWhenItRefusesIt) {
  int destroyed = 0;
  const int64_t live = host::LiveAllocations();
  ASSERT_TRUE(registry_.RegisterCommand(Registration(kCommand, NewObj<ProbeCommand>(&destroyed))));
  // A taken id is refused and its object destroyed, the first destruction counted.
  EXPECT_FALSE(registry_.RegisterCommand(Registration(kCommand, NewObj<ProbeCommand>(&destroyed))))
      << "the id is taken";
  registry_.Refuse(kCommand + 1);
  // A refused id destroys its object too, the second destruction; a null object is refused with
  // nothing to destroy.
  EXPECT_FALSE(registry_.RegisterCommand(Registration(kCommand + 1, NewObj<ProbeCommand>(&destroyed))));
  EXPECT_FALSE(registry_.RegisterCommand(Registration(kCommand + 2, nullptr)));
  EXPECT_EQ(destroyed, 2);
  // Every attempt is logged, accepted or not: four registrations, of which one is kept.
  EXPECT_EQ(registry_.Attempts().size(), 4u);
  EXPECT_EQ(registry_.Attempts()[0].kind, host::PluginKind::Command);
  EXPECT_EQ(registry_.Commands().size(), 1u);

  registry_.Clear();
  // Clear destroys the one kept command, bringing the count to 3.
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(host::LiveAllocations(), live);
}

TEST_F(CommandTest, CommandsReachTheRegistryThroughTheHostTable) {
  const C4D_HostTable table = host::MakeHostTable();
  const UWORD name[] = {'P', 'r', 'o', 'b', 'e'};
  const C4D_Text text{name, 5};
  // The C registration begins with its own size, names are UWORD arrays with a length, and the
  // object crosses in its C form.
  const C4D_CommandRegistration registration{
      static_cast<LONG>(sizeof(C4D_CommandRegistration)),      kCommand, text, 0, text, text,
      c4d_abi::Abi<CommandData*>::ToC(NewObj<ProbeCommand>()), nullptr};
  EXPECT_TRUE(table.RegisterCommand(&registration));
  const host::CommandPlugin* plugin = registry_.FindCommand(kCommand);
  ASSERT_NE(plugin, nullptr);
  EXPECT_TRUE(plugin->values.name == String("Probe"));
}

TEST_F(CommandTest, TheBaseCommandIsEnabledAndDoesNothing) {
  CommandData* plain = NewObj<CommandData>();
  ASSERT_TRUE(registry_.RegisterCommand(Registration(kCommand, plain)));
  EXPECT_FALSE(host::ExecuteCommand(kCommand, nullptr));
  EXPECT_EQ(host::CommandState(kCommand, nullptr), CMD_ENABLED);
  // Any non-null pointer would do here; the base RestoreLayout returns FALSE whatever it receives.
  EXPECT_FALSE(host::RestoreCommandLayout(kCommand, plain));
}

}  // namespace
