/*
 * Holds the entry points the host calls. PluginStart registers the three morph tags and fails the
 * load if any step fails. The two storage data types are registered later, from PluginMessage on
 * id 1, and only after the resource has initialised. Each list is a static table that
 * RunRegistrationSteps runs with its own error text.
 */
#include "../Datatypes/MorphBaseStorageData.h"
#include "../Datatypes/MorphTargetStorageData.h"
#include "BaseClasses/PluginRegistration.h"
#include "MorphBaseTag.h"
#include "MorphControllerTag.h"
#include "MorphTargetTag.h"

namespace {

Bool RegisterDataTypes() {
  GePrint("Start Registering Quellary V 2.0.0 Datatypes; morph shape storages:");
  static const RegistrationStep steps[] = {
      {"RegisterMorphBaseStorageData", RegisterMorphBaseStorageData},
      {"RegisterMorphTargetStorageData", RegisterMorphTargetStorageData},
  };
  if (RunRegistrationSteps(steps, sizeof steps / sizeof steps[0], "Loading Quellary Datatypes: Error occurred."))
    GePrint("Loading Quellary Datatypes Completed OK.");
  // Returns TRUE even when a step failed, so a data type error is only printed and does not fail
  // message 1.
  return TRUE;
}

}  // namespace

Bool PluginStart() {
  GePrint("Start Loading Quellary V 2.0.0; morph base, target and controller tags:");
  static const RegistrationStep steps[] = {
      {"RegisterMorphBaseTag", RegisterMorphBaseTag},
      {"RegisterMorphTargetTag", RegisterMorphTargetTag},
      {"RegisterMorphControllerTag", RegisterMorphControllerTag},
  };
  if (!RunRegistrationSteps(steps, sizeof steps / sizeof steps[0], "Loading Quellary: Error occurred.")) return FALSE;
  GePrint("Loading Quellary Completed OK.");
  return TRUE;
}

void PluginEnd() {}

Bool PluginMessage(LONG id, void*) {
  switch (id) {
    case 0:
    case 1000:
    case 1001: return TRUE;
    case 1: return resource.Init() && RegisterDataTypes();
    default: return FALSE;
  }
}
