/*
 * Shared fixture for the dialog tests. TempResource builds a throwaway resource folder of numbered
 * strings and .dlg files. Probe wraps GeDialog or GeModalDialog, counting or recording each host
 * callback and optionally forwarding it to a test's function. DialogTest writes dialog resource
 * 500, with one gadget per id in the enum, before each test and clears queued modal answers after
 * it.
 */
#ifndef HOST_TESTS_DIALOG_FIXTURE_H
#define HOST_TESTS_DIALOG_FIXTURE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "c4d.h"
#include "headless/dialog_simulator.h"
#include "headless/temp_folder.h"

namespace hosttest {

// A resource folder of its own, with numbered strings and dialog resources
// written by the test.
class TempResource {
 public:
  // The dialogs subfolder is where WriteDialog puts each numbered .dlg file.
  TempResource() {
    resource_.folder = headless::MakeTempFolder("dialogs").u8string();
    std::filesystem::create_directories(std::filesystem::u8path(resource_.folder + "/dialogs"));
  }
  ~TempResource() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::u8path(resource_.folder), ignored);
  }
  // Not copyable, since each copy's destructor would remove the same folder.
  TempResource(const TempResource&) = delete;
  TempResource& operator=(const TempResource&) = delete;

  void AddString(LONG id, const char* text) { resource_.strings[id] = String(text); }
  void WriteDialog(LONG id, const std::string& content) {
    std::ofstream(std::filesystem::u8path(resource_.folder + "/dialogs/" + std::to_string(id) + ".dlg")) << content;
  }
  const HostResource& Get() const { return resource_; }

 private:
  HostResource resource_;
};

// Gadgets of the dialog resource 500 that the test dialogs load.
enum : LONG {
  kLabel = 10,
  kText = 11,
  kCheck = 12,
  kRadio = 13,
  kButton = 14,
  kList = 15,
  kLocked = 16,  // a button that starts disabled
};

constexpr LONG kDialogResource = 500;

// A dialog that loads resource 500 and notes what the host calls.
template <typename Base>
class Probe : public Base {
 public:
  explicit Probe(const HostResource* dialogResource) : resource_(dialogResource) {}

  Bool CreateLayout() override {
    ++layouts;
    // The gadgets must load before onLayout runs, so that the hook can address them by id.
    if (!host::LoadDialogGadgets(this, resource_, kDialogResource)) return FALSE;
    if (onLayout) onLayout(*this);
    return TRUE;
  }
  Bool InitValues() override {
    ++inits;
    // Whether setting kText succeeds is InitValues' own result.
    return this->SetString(kText, "initial");
  }
  Bool CoreMessage(LONG id, const BaseContainer& msg) override {
    coreEvents.push_back(id);
    if (onCore) onCore(*this, msg);
    return TRUE;
  }
  Bool Command(LONG id, const BaseContainer& msg) override {
    commands.push_back(id);
    lastAction = msg;
    // Without onCommand, every command is accepted.
    return onCommand ? onCommand(*this, id) : TRUE;
  }
  // keepOpen is handed back as the answer to AskClose; it starts false.
  Bool AskClose() override { return keepOpen; }
  void DestroyWindow() override { ++destroyed; }

  int layouts = 0, inits = 0, destroyed = 0;
  bool keepOpen = false;
  std::vector<LONG> commands;
  std::vector<LONG> coreEvents;
  BaseContainer lastAction;
  std::function<void(Probe&)> onLayout;
  std::function<Bool(Probe&, LONG)> onCommand;
  std::function<void(Probe&, const BaseContainer&)> onCore;

 private:
  const HostResource* resource_;
};

using ProbeDialog = Probe<GeDialog>;
using ModalProbe = Probe<GeModalDialog>;

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    resource_.AddString(1, "Probe");
    resource_.AddString(2, "Label");
    resource_.AddString(3, "Press");
    resource_.WriteDialog(kDialogResource,
                          "title 1\nstatic 10 name 2\ntext 11\ncheck 12\nradio 13\nbutton 14 name 3\n"
                          "listview 15\nbutton 16 disabled\n");
  }
  // Modal answers queued by one test would otherwise carry over to the next.
  void TearDown() override { headless::ClearModalAnswers(); }

  TempResource resource_;
};

}  // namespace hosttest

#endif
