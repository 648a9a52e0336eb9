/*
 * Plugin entry points. PluginStart prints a start line, hands the table of five tag registrations
 * and a failure text to RunRegistrationSteps, and returns FALSE when that fails. PluginMessage
 * initialises the resource on message id 1.
 */
#include "BaseClasses/PluginRegistration.h"
#include "DistanceLocalTag.h"
#include "SplineControllerTag.h"
#include "TargetLocalTag.h"
#include "TransformationApplyLocalTag.h"
#include "TransformationLimitTag.h"

namespace {

const RegistrationStep kRegistrations[] = {
    {"RegisterTransformationApplyLocalTag", RegisterTransformationApplyLocalTag},
    {"RegisterTargetLocalTag", RegisterTargetLocalTag},
    {"RegisterDistanceLocalTag", RegisterDistanceLocalTag},
    {"RegisterSplineControllerTag", RegisterSplineControllerTag},
    {"RegisterTransformationLimitTag", RegisterTransformationLimitTag},
};

}  // namespace

Bool PluginStart() {
  GePrint("Start Loading Torsandi V 4.0.0; kinematic expression tags:");
  // The entry count comes from the array size, so a new tag needs only a row in the table.
  if (!RunRegistrationSteps(kRegistrations, sizeof kRegistrations / sizeof kRegistrations[0],
                            "Loading Torsandi: Error occurred."))
    return FALSE;
  GePrint("Loading Torsandi Completed OK.");
  return TRUE;
}

void PluginEnd() {}

Bool PluginMessage(LONG id, void*) {
  switch (id) {
    case 0: return TRUE;
    case 1: return resource.Init();
    default: return FALSE;
  }
}
