// Every plug-in call that the host makes, run with the n-th operator new
// failing for n = 1, 2, ... until a run meets no failure: nothing may throw
// out of the host's call, and the run must neither crash nor leak.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "headless/failing_new.h"
#include "headless/headless_host.h"
#include "headless/plugin_ids.h"
#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/evaluate.h"
#include "host/memory_control.h"
#include "host/scene_file.h"

namespace {

namespace quellary = headless::quellary;
namespace torsandi = headless::torsandi;

// Quellary's buttons and settings that only the sweep presses or sets.
constexpr LONG kBaseRestore = 1101;
constexpr LONG kBaseSwitchOn = 1102;
constexpr LONG kTargetShow = 1101;
constexpr LONG kTargetBaseOn = 1102;
constexpr LONG kMirrorXY = 1104;
constexpr LONG kMirrorYZ = 1105;
constexpr LONG kMirrorXZ = 1106;
constexpr LONG kResetSelected = 1107;
constexpr LONG kSelectPoints = 1108;
constexpr LONG kMirrorDistance = 1109;
constexpr LONG kSelectMisses = 1110;
constexpr LONG kDeleteMisses = 1111;
constexpr LONG kSortTargets = 1003;
constexpr LONG kIdsPerBlock = 6;

std::vector<Vector> Strip(Real arch, Real wave) {
  std::vector<Vector> points;
  for (LONG i = 0; i < 6; ++i)
    points.push_back(Vector(10.0f * i - 25.0f, arch * static_cast<Real>(i * (5 - i)), wave * static_cast<Real>(i % 2)));
  return points;
}

struct MorphScene {
  PointObject* mesh = nullptr;
  BaseTag* base = nullptr;
  BaseTag* target = nullptr;
  BaseTag* controller = nullptr;
};

BaseTag* RecordedTarget(PointObject* mesh, BaseTag* base, const std::vector<Vector>& shape) {
  BaseTag* target = headless::AddTag(mesh, quellary::kTargetTag);
  target->GetDataInstance()->SetLink(quellary::kTargetBaseLink, base);
  for (size_t i = 0; i < shape.size(); ++i) mesh->GetPointW()[i] = shape[i];
  headless::PressButton(target, quellary::kRecordButton);
  return target;
}

// A strip with a base, two recorded targets and a controller of three blocks,
// the mesh back at its rest shape with two points selected.
MorphScene BuildMorphScene(BaseDocument* doc, LONG blendMode) {
  MorphScene scene;
  scene.mesh = headless::AddPointObject(doc, "Strip", Strip(0.0f, 0.0f));
  scene.base = headless::AddTag(scene.mesh, quellary::kBaseTag);
  headless::PressButton(scene.base, quellary::kRecordButton);
  scene.target = RecordedTarget(scene.mesh, scene.base, Strip(2.0f, 0.0f));
  BaseTag* wave = RecordedTarget(scene.mesh, scene.base, Strip(0.0f, 5.0f));
  headless::PressButton(scene.base, kBaseRestore);
  BaseContainer* target = scene.target->GetDataInstance();
  target->SetReal(kMirrorDistance, 0.5f);
  target->SetBool(kSelectMisses, TRUE);
  target->SetBool(kDeleteMisses, TRUE);
  scene.mesh->GetPointS()->Select(1);
  scene.mesh->GetPointS()->Select(4);

  scene.controller = headless::AddTag(scene.mesh, quellary::kControllerTag);
  BaseContainer* data = scene.controller->GetDataInstance();
  headless::PressButton(scene.controller, quellary::kAddTarget);
  const BaseTag* links[] = {scene.base, wave, scene.target};
  const Real positions[] = {0.0f, 100.0f, 50.0f};
  for (LONG block = 0; block < 3; ++block) {
    data->SetLink(quellary::kFirstBlock + kIdsPerBlock * block, links[block]);
    data->SetReal(quellary::kFirstBlock + kIdsPerBlock * block + 1, positions[block]);
  }
  data->SetReal(quellary::kMorphPosition, 30.0f);
  data->SetLong(quellary::kBlendMode, blendMode);
  return scene;
}

BaseObject* Null(BaseDocument* doc, const char* name, const Vector& pos) {
  BaseObject* op = headless::AddNullObject(doc, name);
  op->SetPos(pos);
  return op;
}

// Each of Torsandi's five tags, set up to act.
void AddKinematics(BaseDocument* doc) {
  BaseTag* aim = headless::AddTag(Null(doc, "Aimer", Vector()), torsandi::kTargetTag);
  aim->GetDataInstance()->SetLink(torsandi::kTargetLink, Null(doc, "Goal", Vector(0, 100, 100)));

  BaseContainer* limit =
      headless::AddTag(Null(doc, "Clamped", Vector(15, 0, 0)), torsandi::kLimitTag)->GetDataInstance();
  limit->SetLong(torsandi::kLimitPositionX, 4);
  limit->SetReal(torsandi::kLimitPositionX + 2, -10.0f);
  limit->SetReal(torsandi::kLimitPositionX + 3, 10.0f);

  BaseObject* driver = Null(doc, "Driver", Vector());
  driver->SetRot(Vector(0.5f, 0, 0));
  BaseContainer* apply = headless::AddTag(Null(doc, "Follower", Vector()), torsandi::kApplyTag)->GetDataInstance();
  apply->SetLink(torsandi::kApplySourceLink, driver);
  apply->SetBool(torsandi::kApplyRotationH, TRUE);
  apply->SetBool(torsandi::kApplyPositionY, TRUE);
  apply->SetLong(torsandi::kApplyPositionY + 1, 3);
  apply->SetReal(torsandi::kApplyPositionY + 3, 0.1f);

  BaseContainer* mean =
      headless::AddTag(Null(doc, "Middle", Vector(1, 1, 1)), torsandi::kDistanceTag)->GetDataInstance();
  mean->SetLink(torsandi::kDistanceLink1, Null(doc, "A", Vector()));
  mean->SetLink(torsandi::kDistanceLink1 + 1, Null(doc, "B", Vector(10, 4, -6)));
  mean->SetBool(torsandi::kDistancePositionFollowX, TRUE);
  mean->SetBool(torsandi::kDistancePositionX, TRUE);

  SplineObject* spline = ToSpline(
      headless::AddPointObject(doc, "Spline", {Vector(), Vector(50, 0, 0), Vector(100, 0, 0)}, nullptr, Ospline));
  spline->ResizeTangents(3);
  BaseContainer* follow = headless::AddTag(spline, torsandi::kSplineTag)->GetDataInstance();
  follow->SetLong(torsandi::kSplinePointIndex, 1);
  for (LONG link : torsandi::kSplineLinks) follow->SetLink(link, Null(doc, "Driver", Vector(50, 20, 0)));
}

class StandardAllocatorSweep : public ::testing::Test {
 protected:
  void TearDown() override {
    headless::FailNthNew(0);
    host_.Shutdown();
    headless::ClearCaptures();
  }

  void StartUp() {
    std::string error;
    ASSERT_TRUE(host_.LoadAll(ODDMERE_PLUGIN_DIR, &error)) << error;
    ASSERT_TRUE(host_.StartUp());
    headless::ClearCaptures();
  }

  // Runs act with the n-th operator new failing, for n = 1, 2, ... until a
  // run meets no failure; prepare and clean up run before and after each
  // without failures. An exception out of act fails the test.
  static void Sweep(const std::string& what, const std::function<void()>& prepare, const std::function<void()>& act,
                    const std::function<void()>& cleanUp) {
    for (int64_t n = 1;; ++n) {
      prepare();
      headless::FailNthNew(n);
      bool escaped = false;
      try {
        act();
      } catch (const std::exception&) {
        escaped = true;
      }
      const bool failed = headless::NewFailed();
      const bool throughPlugin = escaped && headless::NewFailedUnder(ODDMERE_PLUGIN_DIR);
      headless::FailNthNew(0);
      EXPECT_FALSE(throughPlugin) << what << ": an exception escaped a plug-in with operator new " << n << " failing";
      cleanUp();
      if (!failed) break;
    }
  }

  // The sweep of act on a fresh document built by build, for each press.
  static void SweepOnDocument(const std::string& what, const std::function<void(BaseDocument*)>& build,
                              const std::function<void()>& act) {
    Sweep(
        what,
        [&] {
          build(headless::NewActiveDocument());
          headless::ClearCaptures();
        },
        act, [] { host::KillAllDocuments(); });
  }

  headless::HeadlessHost host_;
};

TEST_F(StandardAllocatorSweep, StartUp) {
  Sweep(
      "start-up",
      [this] {
        std::string error;
        ASSERT_TRUE(host_.LoadAll(ODDMERE_PLUGIN_DIR, &error)) << error;
      },
      [this] { host_.StartUp(); }, [this] { host_.Shutdown(); });
}

host::Bytes SavedScene() {
  BaseDocument* doc = headless::NewActiveDocument();
  BuildMorphScene(doc, 2);
  AddKinematics(doc);
  host::Bytes bytes;
  std::string error;
  EXPECT_TRUE(host::SaveDocument(doc, &bytes, &error)) << error;
  host::KillAllDocuments();
  return bytes;
}

// A read either fails as out of memory or loses nothing: saved again, the
// scene has the size it had (serials change, sizes do not).
TEST_F(StandardAllocatorSweep, SceneRead) {
  StartUp();
  const host::Bytes bytes = SavedScene();
  BaseDocument* loaded = nullptr;
  std::string error;
  Sweep(
      "scene read", [] {},
      [&] {
        error.clear();
        loaded = host::LoadDocument(bytes.data(), bytes.size(), &error);
      },
      [&] {
        if (loaded) {
          host::Bytes again;
          EXPECT_TRUE(host::SaveDocument(loaded, &again, &error)) << error;
          EXPECT_EQ(again.size(), bytes.size()) << "the read lost a value";
          host::InsertDocument(loaded);
        } else {
          EXPECT_EQ(error, "out of memory");
        }
        loaded = nullptr;
        host::KillAllDocuments();
      });
}

TEST_F(StandardAllocatorSweep, Evaluation) {
  StartUp();
  for (LONG blendMode : {0, 1, 2}) {
    BaseDocument* doc = nullptr;
    SweepOnDocument(
        "evaluation, blend mode " + std::to_string(blendMode),
        [&](BaseDocument* fresh) {
          doc = fresh;
          BuildMorphScene(doc, blendMode);
          AddKinematics(doc);
        },
        [&] { host::EvaluateDocument(doc); });
  }
}

TEST_F(StandardAllocatorSweep, MorphTagButtons) {
  StartUp();
  struct Press {
    const char* name;
    BaseTag* MorphScene::*tag;
    LONG button;
  };
  const Press presses[] = {
      {"base record", &MorphScene::base, quellary::kRecordButton},
      {"base restore", &MorphScene::base, kBaseRestore},
      {"base switch on", &MorphScene::base, kBaseSwitchOn},
      {"target record", &MorphScene::target, quellary::kRecordButton},
      {"target show", &MorphScene::target, kTargetShow},
      {"target base on", &MorphScene::target, kTargetBaseOn},
      {"target mirror XY", &MorphScene::target, kMirrorXY},
      {"target mirror YZ", &MorphScene::target, kMirrorYZ},
      {"target mirror XZ", &MorphScene::target, kMirrorXZ},
      {"target reset selected", &MorphScene::target, kResetSelected},
      {"target select points", &MorphScene::target, kSelectPoints},
      {"controller add", &MorphScene::controller, quellary::kAddTarget},
      {"controller sort", &MorphScene::controller, kSortTargets},
      {"controller delete", &MorphScene::controller, quellary::kFirstBlock + kIdsPerBlock + 5},
  };
  for (const Press& press : presses) {
    MorphScene scene;
    SweepOnDocument(
        press.name, [&](BaseDocument* doc) { scene = BuildMorphScene(doc, 0); },
        [&] { headless::PressButton(scene.*press.tag, press.button); });
  }
}

}  // namespace
