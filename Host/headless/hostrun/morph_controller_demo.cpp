// A strip of five points morphed by Quellary's controller: a rest shape, an
// arch and a wave recorded with the tags' own buttons, then blended along
// the morph position, linearly and along a curve, and driven by an object.
#include <cstdio>
#include <string>
#include <vector>

#include "demo.h"
#include "headless/plugin_ids.h"
#include "headless/test_facade.h"
#include "host/evaluate.h"

namespace hostrun {
namespace {

using namespace headless::quellary;

// Container ids of the controller that only the demo sets.
constexpr LONG kDriven = 1007;
constexpr LONG kDriver = 1008;
constexpr LONG kDriverAt0 = 1009;
constexpr LONG kDriverAt100 = 1010;
constexpr LONG kDriverChannel = 1011;
// A value for kDriverChannel rather than a container id.
constexpr LONG kLocalPitch = 4;

// The number of points in the strip; Strip and RecordTarget's copy loop both rely on it.
constexpr LONG kPoints = 5;

// Point i sits at x = 10i, y is arch times i(4 - i), and z is wave on odd points; Strip(2, 0)
// lifts the middle point to y 8, and Strip(0, 5) gives z values 0, 5, 0, 5, 0.
std::vector<Vector> Strip(Real arch, Real wave) {
  std::vector<Vector> points;
  for (LONG i = 0; i < kPoints; ++i) {
    const Real middle = static_cast<Real>(i * (kPoints - 1 - i));  // 0, 3, 4, 3, 0
    points.push_back(Vector(10.0f * i, arch * middle, wave * static_cast<Real>(i % 2)));
  }
  return points;
}

// The list form of Text: one " (x, y, z)" per point, overloading the single-vector Text from
// demo.h.
std::string Text(const std::vector<Vector>& points) {
  std::string text;
  for (const Vector& p : points) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " (%g, %g, %g)", p.x, p.y, p.z);
    text += buffer;
  }
  return text;
}

// A target of base recorded from the shape: the object takes it, the
// target's record button stores its differences, and the rest shape returns.
BaseTag* RecordTarget(PointObject* mesh, BaseTag* base, const std::vector<Vector>& shape) {
  BaseTag* target = headless::AddTag(mesh, kTargetTag);
  if (!target) return nullptr;
  target->GetDataInstance()->SetLink(kTargetBaseLink, base);
  // The shape is written straight into the mesh's points before record is pressed; shape must hold
  // at least kPoints points.
  for (LONG i = 0; i < kPoints; ++i) mesh->GetPointW()[i] = shape[i];
  headless::PressButton(target, kRecordButton);
  return target;
}

// Each block spans six ids from kFirstBlock, with the link first and the position next; block 2
// starts at kFirstBlock + 12, so its position is at + 13.
void SetBlock(BaseContainer* data, LONG block, BaseTag* link, Real position) {
  data->SetLink(kFirstBlock + 6 * block, link);
  data->SetReal(kFirstBlock + 6 * block + 1, position);
}

void BlendAlongThePosition(BaseDocument* doc, PointObject* mesh, BaseContainer* data) {
  const struct {
    LONG mode;
    const char* name;
  } modes[] = {{0, "linear"}, {2, "curve"}};
  for (const auto& mode : modes) {
    data->SetLong(kBlendMode, mode.mode);
    // Each position is set and then evaluated, so the printed points belong to that position.
    for (Real position : {0.0f, 25.0f, 50.0f, 75.0f, 100.0f}) {
      data->SetReal(kMorphPosition, position);
      host::EvaluateDocument(doc);
      std::printf("   %-6s at %3g:%s\n", mode.name, position, Text(headless::Points(mesh)).c_str());
    }
  }
}

void DriveByPitch(BaseDocument* doc, PointObject* mesh, BaseContainer* data) {
  BaseObject* driver = headless::AddNullObject(doc, "Driver");
  // The mode goes back to 0, the one the printout calls linear, before the drive is switched on.
  data->SetLong(kBlendMode, 0);
  data->SetBool(kDriven, TRUE);
  data->SetLink(kDriver, driver);
  data->SetReal(kDriverAt0, -90.0f);
  data->SetReal(kDriverAt100, 90.0f);
  data->SetLong(kDriverChannel, kLocalPitch);
  for (Real degrees : {-90.0f, 0.0f, 45.0f}) {
    // The pitch goes in the rotation's Y component, converted from degrees to radians.
    driver->SetRot(Vector(0.0f, RadiansFromDegrees(degrees), 0.0f));
    host::EvaluateDocument(doc);
    // kMorphPosition is read back from the container after each evaluation, so the line shows the
    // value the evaluation left there.
    std::printf("   pitch %3g -> position %g:%s\n", degrees, data->GetReal(kMorphPosition),
                Text(headless::Points(mesh)).c_str());
  }
}

}  // namespace

bool MorphControllerDemo() {
  std::printf("== demo: a strip blended by a morph controller (rest at 0, arch at 50, wave at 100)\n");
  BaseDocument* doc = headless::NewActiveDocument();
  PointObject* mesh = headless::AddPointObject(doc, "Strip", Strip(0.0f, 0.0f));
  BaseTag* base = headless::AddTag(mesh, kBaseTag);
  if (!base) {
    std::printf("   the morph tags are not registered\n");
    return false;
  }
  // The mesh still holds Strip(0, 0) here, so the base records the rest shape before any target is
  // made.
  headless::PressButton(base, kRecordButton);
  BaseTag* arch = RecordTarget(mesh, base, Strip(2.0f, 0.0f));
  BaseTag* wave = RecordTarget(mesh, base, Strip(0.0f, 5.0f));
  BaseTag* controller = headless::AddTag(mesh, kControllerTag);
  if (!arch || !wave || !controller) {
    std::printf("   a morph tag could not be made\n");
    return false;
  }
  // The add-target button is pressed before the three blocks are filled in.
  headless::PressButton(controller, kAddTarget);
  BaseContainer* data = controller->GetDataInstance();
  // Rest at 0, arch at 50 and wave at 100, matching the heading printed above.
  SetBlock(data, 0, base, 0.0f);
  SetBlock(data, 1, arch, 50.0f);
  SetBlock(data, 2, wave, 100.0f);
  BlendAlongThePosition(doc, mesh, data);
  std::printf("-- driven by the local pitch of an object, -90 to 90 degrees onto 0 to 100:\n");
  DriveByPitch(doc, mesh, data);
  return true;
}

}  // namespace hostrun
