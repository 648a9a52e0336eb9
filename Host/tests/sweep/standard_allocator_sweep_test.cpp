// The morph and kinematic plug-ins' calls, start-up and scene files, run
// with the n-th operator new failing: nothing may throw out of a plug-in,
// and no run may crash or leak.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "headless/plugin_ids.h"
#include "headless/temp_folder.h"
#include "host/evaluate.h"
#include "host/memory_control.h"
#include "host/registry.h"
#include "host/resources.h"
#include "host/scene_file.h"
#include "sweep_fixture.h"

namespace {

namespace quellary = headless::quellary;
namespace torsandi = headless::torsandi;

// Quellary's buttons and settings that only the sweep presses or sets.
constexpr LONG kBaseRestore = 1101;
// Base tag buttons; the target ids below reuse the same values because they are pressed on the
// target tag, not the base.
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
// A controller button, pressed on the controller tag.
constexpr LONG kSortTargets = 1003;
// Each controller block takes six ids from kFirstBlock: a link at +0, a position at +1, and a
// delete button at +5.
constexpr LONG kIdsPerBlock = 6;

// Six points along x from -25 to 25 in steps of 10; y is arch*i*(5-i), so arch 2 gives 0, 8, 12,
// 12, 8, 0, and z is wave on odd i and 0 on even i.
std::vector<Vector> Strip(Real arch, Real wave) {
  std::vector<Vector> points;
  for (LONG i = 0; i < 6; ++i)
    points.push_back(Vector(10.0f * i - 25.0f, arch * static_cast<Real>(i * (5 - i)), wave * static_cast<Real>(i % 2)));
  return points;
}

// The tags MorphTagButtons picks through pointers to members, plus the mesh they sit on.
struct MorphScene {
  PointObject* mesh = nullptr;
  BaseTag* base = nullptr;
  BaseTag* target = nullptr;
  BaseTag* controller = nullptr;
};

// The mesh's points are overwritten by index with the shape before record is pressed, so the shape
// must not be longer than the mesh; the mesh is left in that shape.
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
  // The base records the flat rest shape before the targets deform the mesh.
  headless::PressButton(scene.base, quellary::kRecordButton);
  scene.target = RecordedTarget(scene.mesh, scene.base, Strip(2.0f, 0.0f));
  BaseTag* wave = RecordedTarget(scene.mesh, scene.base, Strip(0.0f, 5.0f));
  // Restore brings the mesh back to the base shape after both recordings.
  headless::PressButton(scene.base, kBaseRestore);
  BaseContainer* target = scene.target->GetDataInstance();
  // The mirror distance and the miss settings feed the mirror and select buttons swept in
  // MorphTagButtons.
  target->SetReal(kMirrorDistance, 0.5f);
  target->SetBool(kSelectMisses, TRUE);
  target->SetBool(kDeleteMisses, TRUE);
  // Points 1 and 4 are selected for the reset-selected and select-points buttons.
  scene.mesh->GetPointS()->Select(1);
  scene.mesh->GetPointS()->Select(4);

  scene.controller = headless::AddTag(scene.mesh, quellary::kControllerTag);
  BaseContainer* data = scene.controller->GetDataInstance();
  headless::PressButton(scene.controller, quellary::kAddTarget);
  const BaseTag* links[] = {scene.base, wave, scene.target};
  const Real positions[] = {0.0f, 100.0f, 50.0f};
  // Blocks 0 to 2 link to base, wave and target at positions 0, 100 and 50, using ids kFirstBlock,
  // +6 and +12, with positions at +1, +7 and +13.
  for (LONG block = 0; block < 3; ++block) {
    data->SetLink(quellary::kFirstBlock + kIdsPerBlock * block, links[block]);
    data->SetReal(quellary::kFirstBlock + kIdsPerBlock * block + 1, positions[block]);
  }
  // The morph position of 30 lies between block positions, and the blend mode comes from the
  // caller (Evaluation sweeps 0, 1 and 2).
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
  // The aim tag's object sits at the origin with its goal at (0, 100, 100).
  BaseTag* aim = headless::AddTag(Null(doc, "Aimer", Vector()), torsandi::kTargetTag);
  aim->GetDataInstance()->SetLink(torsandi::kTargetLink, Null(doc, "Goal", Vector(0, 100, 100)));

  BaseContainer* limit =
      headless::AddTag(Null(doc, "Clamped", Vector(15, 0, 0)), torsandi::kLimitTag)->GetDataInstance();
  // The X position limit's range, -10 to 10, is written at the two ids after kLimitPositionX + 1,
  // while the object sits at x = 15 outside it.
  limit->SetLong(torsandi::kLimitPositionX, 4);
  limit->SetReal(torsandi::kLimitPositionX + 2, -10.0f);
  limit->SetReal(torsandi::kLimitPositionX + 3, 10.0f);

  BaseObject* driver = Null(doc, "Driver", Vector());
  // The follower copies the driver's H rotation and its Y position.
  driver->SetRot(Vector(0.5f, 0, 0));
  BaseContainer* apply = headless::AddTag(Null(doc, "Follower", Vector()), torsandi::kApplyTag)->GetDataInstance();
  apply->SetLink(torsandi::kApplySourceLink, driver);
  apply->SetBool(torsandi::kApplyRotationH, TRUE);
  apply->SetBool(torsandi::kApplyPositionY, TRUE);
  apply->SetLong(torsandi::kApplyPositionY + 1, 3);
  apply->SetReal(torsandi::kApplyPositionY + 3, 0.1f);

  BaseContainer* mean =
      headless::AddTag(Null(doc, "Middle", Vector(1, 1, 1)), torsandi::kDistanceTag)->GetDataInstance();
  // The distance tag's object sits between A at the origin and B at (10, 4, -6), following their X
  // position.
  mean->SetLink(torsandi::kDistanceLink1, Null(doc, "A", Vector()));
  mean->SetLink(torsandi::kDistanceLink1 + 1, Null(doc, "B", Vector(10, 4, -6)));
  mean->SetBool(torsandi::kDistancePositionFollowX, TRUE);
  mean->SetBool(torsandi::kDistancePositionX, TRUE);

  SplineObject* spline = ToSpline(
      headless::AddPointObject(doc, "Spline", {Vector(), Vector(50, 0, 0), Vector(100, 0, 0)}, nullptr, Ospline));
  // The three-point spline gets three zeroed tangents before its tag is added.
  spline->ResizeTangents(3);
  BaseContainer* follow = headless::AddTag(spline, torsandi::kSplineTag)->GetDataInstance();
  follow->SetLong(torsandi::kSplinePointIndex, 1);
  // Each spline link gets its own new null object, since Null runs once per link.
  for (LONG link : torsandi::kSplineLinks) follow->SetLink(link, Null(doc, "Driver", Vector(50, 20, 0)));
}

// Loading the plug-ins prepares each run, start-up is the step swept, and shutdown resets for the
// next run.
TEST_F(StandardAllocatorSweep, StartUp) {
  Sweep(
      "start-up",
      [this] {
        std::string error;
        ASSERT_TRUE(host_.LoadAll(ODDMERE_PLUGIN_DIR, &error)) << error;
      },
      [this] { host_.StartUp(); }, [this] { host_.Shutdown(); });
}

// The scene is saved from a document that is then killed with all others, so the sweep starts with
// no documents.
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
        // A loaded scene is saved again and compared by size only, since serials change; inserting
        // it lets KillAllDocuments free it.
        if (loaded) {
          host::Bytes again;
          EXPECT_TRUE(host::SaveDocument(loaded, &again, &error)) << error;
          EXPECT_EQ(again.size(), bytes.size()) << "the read lost a value";
          host::InsertDocument(loaded);
        } else {
          EXPECT_EQ(error, "out of memory");
        }
        // The pointer is reset so the next run never sees this run's document.
        loaded = nullptr;
        host::KillAllDocuments();
      });
}

// Message 1 loads the resource whole or is refused: a start after it
// registers every class, none skipped as if its name were missing.
TEST_F(StandardAllocatorSweep, ResourceLoad) {
  // The plug-ins are loaded once only to learn the module names, then shut down.
  std::string error;
  ASSERT_TRUE(host_.LoadAll(ODDMERE_PLUGIN_DIR, &error)) << error;
  std::vector<std::string> names;
  for (const auto& module : host_.Modules()) names.push_back(module->Name());
  host_.Shutdown();
  for (const std::string& name : names) {
    LONG answer = FALSE;
    const auto prepare = [&] {
      // Each run loads one module and initialises it before message 1 is sent.
      ASSERT_NE(host_.Load(std::string(ODDMERE_PLUGIN_DIR) + "/" + name, &error), nullptr) << error;
      host_.InitSystem(*host_.Find(name));
    };
    const auto act = [&] { answer = host_.Message(*host_.Find(name), 1); };
    const auto registered = [&] {
      host_.Start(*host_.Find(name));
      // Tags plus commands registered by starting the module.
      return host::Registry::Get().Tags().size() + host::Registry::Get().Commands().size();
    };
    // One run without failures gives the full count of registrations.
    prepare();
    act();
    const size_t all = registered();
    host_.Shutdown();
    Sweep(name + " resource", prepare, act, [&] {
      // Only runs where message 1 was accepted must register everything; refused runs are not
      // compared.
      if (answer == TRUE) {
        EXPECT_EQ(registered(), all) << name << ": a registration was skipped";
      }
      host_.Shutdown();
    });
  }
}

// The resource is read whole or not at all.
TEST(ResourceRead, AllStringsOrNone) {
  const std::string folder = std::string(ODDMERE_PLUGIN_DIR) + "/Brimwick";
  HostResource* whole = host::LoadResource(folder.c_str());
  ASSERT_NE(whole, nullptr);
  // n counts up from 1 until a load passes with no new failing, so every allocation point of the
  // load is tried.
  for (int64_t n = 1;; ++n) {
    headless::FailNthNew(n);
    HostResource* resource = nullptr;
    try {
      // A bad_alloc is caught here, and the result is then either nullptr or complete.
      resource = host::LoadResource(folder.c_str());
    } catch (const std::bad_alloc&) {
    }
    const bool failed = headless::NewFailed();
    // Failure is switched off (n = 0) before the checks, so they allocate normally.
    headless::FailNthNew(0);
    if (resource) {
      EXPECT_EQ(resource->strings.size(), whole->strings.size()) << "operator new " << n << " failing";
    }
    // FreeResource is called for the null result too.
    host::FreeResource(resource);
    if (!failed) break;
  }
  host::FreeResource(whole);
}

// Unlike SavedScene, this keeps the document alive, so the sweep saves the same document it was
// compared with.
host::Bytes SavedMorphScene(BaseDocument* doc) {
  BuildMorphScene(doc, 2);
  AddKinematics(doc);
  host::Bytes bytes;
  std::string error;
  EXPECT_TRUE(host::SaveDocument(doc, &bytes, &error)) << error;
  return bytes;
}

// A save either fails as out of memory or writes the whole scene.
TEST_F(StandardAllocatorSweep, SceneSave) {
  StartUp();
  BaseDocument* doc = headless::NewActiveDocument();
  // A save without failures gives the bytes every successful save in the sweep must equal exactly.
  const host::Bytes expected = SavedMorphScene(doc);
  host::Bytes bytes;
  std::string error;
  bool saved = false;
  Sweep(
      "scene save",
      [&] {
        // The captured state is reset before each run so no result carries over.
        saved = false;
        bytes.clear();
        error.clear();
      },
      [&] { saved = host::SaveDocument(doc, &bytes, &error); },
      [&] {
        if (saved)
          EXPECT_EQ(bytes, expected);
        else
          EXPECT_EQ(error, "out of memory");
      });
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty result.
host::Bytes FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return host::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A save to a file that finds no memory says so and leaves the old file.
TEST_F(StandardAllocatorSweep, SceneFileSaveKeepsTheOldFile) {
  StartUp();
  const std::filesystem::path folder = headless::MakeTempFolder("savesweep");
  ASSERT_FALSE(folder.empty());
  const std::filesystem::path file = folder / "scene.c4d";
  const std::string path = file.u8string();
  std::string error;
  // An empty document saved first is the old file every failed save must leave in place.
  ASSERT_TRUE(host::SaveDocumentFile(headless::NewActiveDocument(), path, &error)) << error;
  const host::Bytes old = FileBytes(file);
  BaseDocument* doc = headless::NewActiveDocument();
  const host::Bytes expected = SavedMorphScene(doc);
  bool saved = false;
  Sweep(
      "scene file save",
      [&] {
        saved = false;
        error.clear();
      },
      [&] { saved = host::SaveDocumentFile(doc, path, &error); },
      [&] {
        if (saved) {
          EXPECT_EQ(FileBytes(file), expected);
          // After a successful save the old content is written back, so each run starts from the
          // old file again.
          std::ofstream(file, std::ios::binary)
              .write(reinterpret_cast<const char*>(old.data()), static_cast<std::streamsize>(old.size()));
        } else {
          EXPECT_EQ(error, "out of memory");
          EXPECT_EQ(FileBytes(file), old);
        }
        // Either way no ".saving" file may be left beside the scene.
        EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
      });
  std::filesystem::remove_all(folder);
}

TEST_F(StandardAllocatorSweep, Evaluation) {
  StartUp();
  // Each blend mode is swept on its own, with the morph scene and kinematic tags rebuilt for every
  // run.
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
    // A pointer to member picks the tag in whichever scene the run has just built, because the
    // scene is rebuilt for every run.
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
