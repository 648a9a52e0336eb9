/*
 * Gives morph tests a started Quellary plugin and, for each test, a fresh active document with the
 * event log and the console captures cleared. A test builds a point object with Mesh, often from
 * Line's evenly spaced points, records its rest shape with RecordedBase and hangs targets on that
 * base with TargetOf. Static helpers then reach the custom storage each tag keeps under
 * ID_MORPH_STORAGE, add deltas in sorted order or read them back as pairs, and read the enabled
 * switch and the point selection.
 */
#ifndef QUELLARY_TESTS_MORPH_TAG_FIXTURE_H
#define QUELLARY_TESTS_MORPH_TAG_FIXTURE_H

#include <gtest/gtest.h>

#include "Datatypes/MorphBaseStorage.h"
#include "Datatypes/MorphTargetStorage.h"
#include "Morph/QuellaryIds.h"
#include "headless/plugin_fixture.h"
#include "host/documents.h"
#include "host/undo.h"

// Quellary started in-process, with an active document and helpers to build
// morph objects.
class MorphTagTest : public ::testing::Test {
 protected:
  // plugin_ is started by its member initialiser before SetUp runs; the assert stops the test if
  // that start failed.
  void SetUp() override {
    ASSERT_TRUE(plugin_.Started());
    doc_ = headless::NewActiveDocument();
    host::ClearEventLog();
    headless::ClearCaptures();
  }

  PointObject* Mesh(const std::vector<Vector>& points, const char* name = "mesh", BaseObject* parent = nullptr) {
    return headless::AddPointObject(doc_, name, points, parent);
  }

  // Points along the x axis step apart: Line(3, 2.0f) gives (0,0,0), (2,0,0) and (4,0,0).
  static std::vector<Vector> Line(LONG count, Real step = 1.0f) {
    std::vector<Vector> points;
    for (LONG i = 0; i < count; ++i) points.push_back(Vector(step * i, 0.0f, 0.0f));
    return points;
  }

  // A base tag on object with its rest shape recorded (switch on); the
  // console and the refresh log are cleared after.
  BaseTag* RecordedBase(PointObject* object) {
    BaseTag* base = headless::AddTag(object, ID_MORPHBASETAG);
    EXPECT_NE(base, nullptr);
    headless::PressButton(base, ID_BASE_RECORD);
    // Clearing after the record press leaves the console and the log with only what the test
    // itself causes.
    headless::ClearCaptures();
    host::ClearEventLog();
    return base;
  }

  // The carrier may be another object than the base's; nothing is recorded, so the target starts
  // with whatever its storage held.
  BaseTag* TargetOf(BaseTag* base, BaseObject* carrier) {
    BaseTag* target = headless::AddTag(carrier, ID_MORPHTARGETTAG);
    EXPECT_NE(target, nullptr);
    target->GetDataInstance()->SetLink(ID_MORPH_BASE_LINK, base);
    return target;
  }

  static MorphBaseStorage* BaseStorage(BaseTag* tag) {
    return ToBaseStorage(tag->GetDataInstance()->GetCustomDataType(ID_MORPH_STORAGE, ID_MORPHBASESTORAGEDATA));
  }
  static MorphTargetStorage* TargetStorage(BaseTag* tag) {
    return ToTargetStorage(tag->GetDataInstance()->GetCustomDataType(ID_MORPH_STORAGE, ID_MORPHTARGETSTORAGEDATA));
  }
  // The node goes in at its sorted place, after any deltas that already have the same index.
  static void AddDelta(BaseTag* target, LONG index, const Vector& delta) {
    auto* node = NewObj<MorphTargetStorage::MorphDelta>();
    node->index = index;
    node->delta = delta;
    TargetStorage(target)->InsertSorted(node);
  }
  static std::vector<std::pair<LONG, Vector>> Deltas(BaseTag* target) {
    std::vector<std::pair<LONG, Vector>> deltas;
    for (const auto* d : TargetStorage(target)->deltas) deltas.push_back({d->index, d->delta});
    return deltas;
  }
  static Bool Enabled(BaseTag* base) { return base->GetDataInstance()->GetBool(ID_TAG_ENABLED); }
  // Indices of the selected points in ascending order, checked one by one over the whole point
  // count.
  static std::vector<LONG> Selected(PointObject* object) {
    std::vector<LONG> selected;
    for (LONG i = 0; i < object->GetPointCount(); ++i)
      if (object->GetPointS()->IsSelected(i)) selected.push_back(i);
    return selected;
  }

  headless::StartedPlugin plugin_{ODDMERE_PLUGIN_DIR, "Quellary", c4d_main};
  BaseDocument* doc_ = nullptr;
};

#endif
