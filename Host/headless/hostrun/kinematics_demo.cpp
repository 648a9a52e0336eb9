/*
 * Builds one scene for Torsandi's five tags, evaluates the document once and prints what each tag
 * produced. Build first creates every object and tag. It returns false if any tag is missing,
 * before any tag settings are written, and otherwise fills in each tag's container. KinematicsDemo
 * then reads the results through the Scene pointers. Rotations are held in radians on the objects,
 * and Degrees converts them for printing.
 */
#include "kinematics_demo.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "demo.h"
#include "headless/plugin_ids.h"
#include "headless/test_facade.h"
#include "host/evaluate.h"

namespace hostrun {
namespace {

using namespace headless::torsandi;

std::string Degrees(const Vector& hpb) {
  // The angles are in radians; the driver's 0.5235988 times 180 / PI prints as 30.0.
  const double toDegrees = 180.0 / PI;
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "H %.1f, P %.1f, B %.1f degrees", hpb.x * toDegrees, hpb.y * toDegrees,
                hpb.z * toDegrees);
  return buffer;
}

BaseObject* Null(BaseDocument* doc, const char* name, const Vector& pos) {
  BaseObject* op = headless::AddNullObject(doc, name);
  op->SetPos(pos);
  return op;
}

// The objects whose results the demo prints.
struct Scene {
  BaseObject* aimer;
  BaseObject* clamped;
  BaseObject* follower;
  BaseObject* middle;
  SplineObject* spline;
};

// Null, with a line saying so, when the tag cannot be made.
BaseTag* Tag(BaseObject* op, LONG type) {
  // On failure this prints a line and returns null; Build goes on making the other tags, so every
  // missing tag is reported before it gives up.
  BaseTag* tag = headless::AddTag(op, type);
  if (!tag) std::printf("   tag %d is not registered\n", type);
  return tag;
}

bool Build(BaseDocument* doc, Scene* scene) {
  scene->aimer = Null(doc, "Aimer", Vector());
  BaseObject* goal = Null(doc, "Goal", Vector(0, 100, 100));
  BaseTag* aim = Tag(scene->aimer, kTargetTag);

  // The start X of 15 lies outside the -10 to 10 range set below, and the printout shows the
  // position after evaluation.
  scene->clamped = Null(doc, "Clamped", Vector(15, 0, 0));
  BaseTag* limit = Tag(scene->clamped, kLimitTag);

  BaseObject* driver = Null(doc, "Driver", Vector());
  driver->SetRot(Vector(0.5235988f, 0, 0));  // 30 degrees of heading
  scene->follower = Null(doc, "Follower", Vector());
  BaseTag* apply = Tag(scene->follower, kApplyTag);

  BaseObject* a = Null(doc, "A", Vector(0, 0, 0));
  BaseObject* b = Null(doc, "B", Vector(10, 4, -6));
  scene->middle = Null(doc, "Middle", Vector(1, 1, 1));
  BaseTag* distance = Tag(scene->middle, kDistanceTag);

  scene->spline = ToSpline(headless::AddPointObject(
      doc, "Spline", {Vector(0, 0, 0), Vector(50, 0, 0), Vector(100, 0, 0)}, nullptr, Ospline));
  // One tangent per spline point, so GetTangentR()[1], read after evaluation, exists.
  scene->spline->ResizeTangents(3);
  // The drivers are listed as P, R, L, in the order of kSplineLinks[0] to [2].
  const BaseObject* drivers[] = {Null(doc, "P", Vector(50, 20, 0)), Null(doc, "R", Vector(60, 25, 0)),
                                 Null(doc, "L", Vector(40, 15, 0))};
  BaseTag* controller = Tag(scene->spline, kSplineTag);
  // This check runs only after every object exists; on false the Scene fields are set but
  // KinematicsDemo does not read them.
  if (!aim || !limit || !apply || !distance || !controller) return false;

  aim->GetDataInstance()->SetLink(kTargetLink, goal);

  BaseContainer* clamp = limit->GetDataInstance();
  clamp->SetLong(kLimitPositionX, 4);  // between minimum and maximum, local
  clamp->SetReal(kLimitPositionX + 2, -10.0f);
  clamp->SetReal(kLimitPositionX + 3, 10.0f);

  BaseContainer* drive = apply->GetDataInstance();
  drive->SetLink(kApplySourceLink, driver);
  drive->SetBool(kApplyRotationH, TRUE);  // heading from the driver's heading
  drive->SetBool(kApplyPositionY, TRUE);  // Y from the driver's heading in degrees ...
  drive->SetLong(kApplyPositionY + 1, 3);
  drive->SetReal(kApplyPositionY + 3, 0.1f);  // ... times 0.1

  BaseContainer* mean = distance->GetDataInstance();
  mean->SetLink(kDistanceLink1, a);
  // The second distance link uses the id that follows the first.
  mean->SetLink(kDistanceLink1 + 1, b);
  mean->SetBool(kDistancePositionFollowX, TRUE);
  mean->SetBool(kDistancePositionX, TRUE);

  BaseContainer* follow = controller->GetDataInstance();
  // Index 1 is the middle of the spline's three points, the one printed later.
  follow->SetLong(kSplinePointIndex, 1);
  for (int i = 0; i < 3; ++i) follow->SetLink(kSplineLinks[i], drivers[i]);
  return true;
}

}  // namespace

bool KinematicsDemo() {
  std::printf("== demo: Torsandi's expression tags, one scene evaluated once\n");
  BaseDocument* doc = headless::NewActiveDocument();
  Scene scene = {};
  if (!Build(doc, &scene)) return false;
  // Every result below is read only after this single evaluation.
  host::EvaluateDocument(doc);

  std::printf("-- Aimer aims at Goal (0, 100, 100): %s\n", Degrees(scene.aimer->GetRot()).c_str());
  std::printf("-- Clamped, X limited to -10 .. 10 from 15: position %s\n", Text(scene.clamped->GetPos()).c_str());
  std::printf("-- Follower driven by Driver (heading 30): %s, position %s\n", Degrees(scene.follower->GetRot()).c_str(),
              Text(scene.follower->GetPos()).c_str());
  std::printf("-- Middle, the mean of A (0, 0, 0) and B (10, 4, -6): position %s\n",
              Text(scene.middle->GetPos()).c_str());
  // A reference into the spline's tangent array; it stays valid because nothing resizes the spline
  // before the printf.
  const Tangent& tangent = scene.spline->GetTangentR()[1];
  std::printf("-- Spline point 1 follows P, R and L: point %s, left tangent %s, right tangent %s\n",
              Text(scene.spline->GetPointR()[1]).c_str(), Text(tangent.vl).c_str(), Text(tangent.vr).c_str());
  return true;
}

}  // namespace hostrun
