#include "../Datatypes/MorphBaseStorageData.h"
#include "../Datatypes/MorphTargetStorageData.h"
#include "MorphBaseTag.h"
#include "MorphControllerTag.h"
#include "MorphTargetTag.h"
#include "Registration.h"

namespace {

struct Step {
  const CHAR* name;
  Bool (*run)();
};

// Runs the steps in order, printing a line for each; stops at the first
// failure with the failure text. TRUE when every step succeeded.
Bool RunSteps(const Step* steps, size_t count, const CHAR* failureLine) {
  for (size_t i = 0; i < count; ++i) {
    const Bool ok = steps[i].run();
    GePrint(String("- ") + steps[i].name + (ok ? " OK" : " ERROR"));
    if (!ok) {
      PrintFailureText(failureLine);
      return FALSE;
    }
  }
  return TRUE;
}

Bool RegisterDataTypes() {
  GePrint("Start Registering Quellary V 2.0.0 Datatypes; morph shape storages:");
  static const Step steps[] = {
      {"RegisterMorphBaseStorageData", RegisterMorphBaseStorageData},
      {"RegisterMorphTargetStorageData", RegisterMorphTargetStorageData},
  };
  if (RunSteps(steps, sizeof steps / sizeof steps[0], "Loading Quellary Datatypes: Error occurred."))
    GePrint("Loading Quellary Datatypes Completed OK.");
  return TRUE;
}

}  // namespace

Bool PluginStart() {
  GePrint("Start Loading Quellary V 2.0.0; morph base, target and controller tags:");
  static const Step steps[] = {
      {"RegisterMorphBaseTag", RegisterMorphBaseTag},
      {"RegisterMorphTargetTag", RegisterMorphTargetTag},
      {"RegisterMorphControllerTag", RegisterMorphControllerTag},
  };
  if (!RunSteps(steps, sizeof steps / sizeof steps[0], "Loading Quellary: Error occurred.")) return FALSE;
  GePrint("Loading Quellary Completed OK.");
  return TRUE;
}

void PluginEnd() {}

Bool PluginMessage(LONG id, void*) {
  switch (id) {
    case 0:
    case 1000:
    case 1001:
      return TRUE;
    case 1:
      return resource.Init() && RegisterDataTypes();
    default:
      return FALSE;
  }
}
