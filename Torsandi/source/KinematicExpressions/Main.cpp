#include "DistanceLocalTag.h"
#include "Registration.h"
#include "SplineControllerTag.h"
#include "TargetLocalTag.h"
#include "TransformationApplyLocalTag.h"
#include "TransformationLimitTag.h"

namespace {

struct Step {
  const CHAR* name;
  Bool (*run)();
};

const Step kRegistrations[] = {
    {"RegisterTransformationApplyLocalTag", RegisterTransformationApplyLocalTag},
    {"RegisterTargetLocalTag", RegisterTargetLocalTag},
    {"RegisterDistanceLocalTag", RegisterDistanceLocalTag},
    {"RegisterSplineControllerTag", RegisterSplineControllerTag},
    {"RegisterTransformationLimitTag", RegisterTransformationLimitTag},
};

}  // namespace

Bool PluginStart() {
  GePrint("Start Loading Torsandi V 4.0.0; kinematic expression tags:");
  for (const Step& step : kRegistrations) {
    const Bool ok = step.run();
    GePrint(String("- ") + step.name + (ok ? " OK" : " ERROR"));
    if (!ok) {
      PrintFailureText();
      return FALSE;
    }
  }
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
