#ifndef HEADLESS_POINT_EDIT_H
#define HEADLESS_POINT_EDIT_H

#include <vector>

#include "c4d.h"

namespace headless {

// A user's edit of an object's points, told on the old point indices: points
// deleted, moved to another place in the point order, added between two old
// points, or welded together. Maps() gives the TranslationMaps that the host
// hands to the object's tags for it; Perform() carries the edit out.
class PointEdit {
 public:
  explicit PointEdit(LONG pointCount);

  // Each ignores an index that is out of range or already gone.
  PointEdit& Delete(LONG index);
  // Puts the point at this position of the edited order (clamped to it).
  PointEdit& Move(LONG index, LONG position);
  // Adds a point at the end, at first + t * (second - first) of two old
  // points (deleted ones too).
  PointEdit& InsertInterpolated(LONG first, LONG second, Real t);
  // Merges the sources into target at the average of them all; the target
  // stays, the other sources go.
  PointEdit& Weld(LONG target, const std::vector<LONG>& sources);

  LONG NewPointCount() const { return static_cast<LONG>(order_.size()); }
  // One point-map record for each old point that was moved, deleted or welded,
  // in ascending old index, then one for each new point in new order; one
  // weld run for each Weld. Valid until the edit changes.
  TranslationMaps* Maps();
  // Gives the object its edited points, then sends its tags
  // MSG_TRANSLATE_POINTS with the maps and MSG_POINTS_CHANGED with the old
  // and new counts and, for each new point, the old index it came from (-1
  // for an added one). FALSE (and nothing done) when the object's point count
  // is not the one the edit started from.
  Bool Perform(PointObject* object);

 private:
  struct Slot {
    LONG oldIndex;  // -1 for a new point
    LONG inter;     // the new point's interpolation record, -1 for an old point
  };

  bool IsLive(LONG index) const;
  std::vector<Slot>::iterator Find(LONG index);
  std::vector<Vector> EditedPoints(const Vector* old) const;

  LONG oldCount_;
  std::vector<Slot> order_;
  std::vector<LONG> oldFlags_;  // TRANSMAP_FLAG_DELETED and TRANSMAP_PNTFLAG_WELDED by old index
  std::vector<TransPointInterData> inters_;
  std::vector<TransWeldData> welds_;
  std::vector<TransMapData> records_;
  TranslationMaps maps_{};
};

// Sends the message to each tag of the object, in order.
void SendToTags(BaseObject* object, LONG type, void* data);
void SendTranslatePoints(BaseObject* object, TranslationMaps* maps);

}  // namespace headless

#endif
