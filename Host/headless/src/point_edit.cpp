/*
 * Builds a point edit step by step on a model of the new point order, then applies it to a
 * PointObject and tells the object's tags. order_ lists the new points in order; each one is
 * either an old index or an index into inters_ for an interpolated point. oldFlags_ records
 * deletions and welds for each old point. Perform writes the edited points, then sends
 * MSG_TRANSLATE_POINTS with the maps built by Maps and MSG_POINTS_CHANGED with the old index of
 * each new point (-1 for new ones).
 */
#include "headless/point_edit.h"

#include <algorithm>

namespace headless {

// A negative count is treated as zero; every old point starts in its own place.
PointEdit::PointEdit(LONG pointCount) : oldCount_(std::max<LONG>(pointCount, 0)), oldFlags_(oldCount_, 0) {
  for (LONG i = 0; i < oldCount_; ++i) order_.push_back({i, -1});
}

bool PointEdit::IsLive(LONG index) const {
  return index >= 0 && index < oldCount_ && !(oldFlags_[index] & TRANSMAP_FLAG_DELETED);
}

std::vector<PointEdit::Slot>::iterator PointEdit::Find(LONG index) {
  return std::find_if(order_.begin(), order_.end(), [index](const Slot& s) { return s.oldIndex == index; });
}

PointEdit& PointEdit::Delete(LONG index) {
  if (!IsLive(index)) return *this;
  // Deleting removes the point from the new order, so each later point moves up one place.
  order_.erase(Find(index));
  oldFlags_[index] |= TRANSMAP_FLAG_DELETED;
  return *this;
}

PointEdit& PointEdit::Move(LONG index, LONG position) {
  if (!IsLive(index)) return *this;
  order_.erase(Find(index));
  // The position counts in the new order after the point was taken out; values out of range go to
  // the start or the end.
  const LONG at = std::clamp<LONG>(position, 0, NewPointCount());
  order_.insert(order_.begin() + at, Slot{index, -1});
  return *this;
}

PointEdit& PointEdit::InsertInterpolated(LONG first, LONG second, Real t) {
  // Interpolated points always go at the end of the new order. Their endpoints are only
  // range-checked, not checked for deletion, since they are read from the old array.
  if (first < 0 || first >= oldCount_ || second < 0 || second >= oldCount_) return *this;
  order_.push_back({-1, static_cast<LONG>(inters_.size())});
  inters_.push_back({first, second, t});
  return *this;
}

PointEdit& PointEdit::Weld(LONG target, const std::vector<LONG>& sources) {
  if (!IsLive(target)) return *this;
  // The target is recorded as welded to itself, so its run in welds_ averages it together with its
  // sources.
  welds_.push_back({target, target});
  oldFlags_[target] |= TRANSMAP_PNTFLAG_WELDED;
  for (LONG source : sources) {
    if (source == target || !IsLive(source)) continue;
    welds_.push_back({source, target});
    Delete(source);
    oldFlags_[source] |= TRANSMAP_PNTFLAG_WELDED;
  }
  return *this;
}

TranslationMaps* PointEdit::Maps() {
  // Old points left out of the new order keep -1 as their new index.
  std::vector<LONG> newIndex(oldCount_, -1);
  for (LONG pos = 0; pos < NewPointCount(); ++pos)
    if (order_[pos].oldIndex >= 0) newIndex[order_[pos].oldIndex] = pos;

  records_.clear();
  for (LONG i = 0; i < oldCount_; ++i) {
    LONG flags = oldFlags_[i];
    // A point counts as moved whenever its new index differs from its old one; for example, every
    // point after a deleted one.
    if (!(flags & TRANSMAP_FLAG_DELETED) && newIndex[i] != i) flags |= TRANSMAP_FLAG_MOVED;
    // Only old points with a flag get a record; records for interpolated points follow, each
    // pointing at its inters_ entry.
    if (flags) records_.push_back({i, newIndex[i], flags, -1});
  }
  for (LONG pos = 0; pos < NewPointCount(); ++pos)
    if (order_[pos].inter >= 0)
      records_.push_back({-1, pos, TRANSMAP_FLAG_NEW | TRANSMAP_PNTFLAG_INTER, order_[pos].inter});

  maps_.oldPointCount = oldCount_;
  maps_.newPointCount = NewPointCount();
  maps_.pointMapCount = static_cast<LONG>(records_.size());
  maps_.pointMap = records_.empty() ? nullptr : records_.data();
  maps_.interCount = static_cast<LONG>(inters_.size());
  maps_.interData = inters_.empty() ? nullptr : inters_.data();
  maps_.weldCount = static_cast<LONG>(welds_.size());
  maps_.weldData = welds_.empty() ? nullptr : welds_.data();
  // The returned maps point into records_, inters_ and welds_, so they hold only until the next
  // Maps call or edit.
  return &maps_;
}

std::vector<Vector> PointEdit::EditedPoints(const Vector* old) const {
  std::vector<Vector> moved(old, old + oldCount_);
  for (size_t run = 0; run < welds_.size();) {
    const LONG target = welds_[run].target;
    Vector sum;
    size_t end = run;
    // Averages each run of welds with the same target: welding points 2 and 3 into point 1 sets
    // point 1 to (p1 + p2 + p3) / 3.
    for (; end < welds_.size() && welds_[end].target == target; ++end) sum += old[welds_[end].source];
    moved[target] = sum / static_cast<Real>(end - run);
    run = end;
  }
  std::vector<Vector> edited;
  for (const Slot& slot : order_) {
    if (slot.oldIndex >= 0) {
      edited.push_back(moved[slot.oldIndex]);
      continue;
    }
    const TransPointInterData& inter = inters_[slot.inter];
    const Vector a = old[inter.first];
    // An interpolated point is first + (second - first) * t, so t = 0.5 gives the midpoint.
    edited.push_back(a + (old[inter.second] - a) * inter.t);
  }
  return edited;
}

Bool PointEdit::Perform(PointObject* object) {
  // The object must still have the point count the edit was built for.
  if (!object || object->GetPointCount() != oldCount_) return FALSE;
  const Vector* old = object->GetPointR();
  const std::vector<Vector> edited = oldCount_ > 0 ? EditedPoints(old) : std::vector<Vector>();
  object->ResizeObject(NewPointCount());
  std::copy(edited.begin(), edited.end(), object->GetPointW());
  SendTranslatePoints(object, Maps());
  std::vector<LONG> origins;
  for (const Slot& slot : order_) origins.push_back(slot.oldIndex);
  VariableChanged change;
  change.old_cnt = oldCount_;
  change.new_cnt = NewPointCount();
  change.map = origins.data();
  change.mapCount = static_cast<LONG>(origins.size());
  SendToTags(object, MSG_POINTS_CHANGED, &change);
  return TRUE;
}

void SendToTags(BaseObject* object, LONG type, void* data) {
  if (!object) return;
  // The next tag is taken before Message, so a tag may remove itself while it handles the message.
  for (BaseTag* tag = object->GetFirstTag(); tag;) {
    BaseTag* next = tag->GetNext();
    tag->Message(type, data);
    tag = next;
  }
}

void SendTranslatePoints(BaseObject* object, TranslationMaps* maps) { SendToTags(object, MSG_TRANSLATE_POINTS, maps); }

}  // namespace headless
