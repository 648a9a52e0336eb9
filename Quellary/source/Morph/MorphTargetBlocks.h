#ifndef MORPH_TARGET_BLOCKS_H
#define MORPH_TARGET_BLOCKS_H

#include "QuellaryIds.h"
#include "c4d.h"

// The values of one target block of a morph controller.
struct MorphTargetBlock {
  BaseList2D* link = nullptr;
  Real position = 0.0f;
  Real strength = 100.0f;
  LONG easingType = 0;
  Real easingAmount = 0.0f;
};

// The target list of a morph controller as it lies in the tag's container:
// block i at the ids 1100 + 6i (link) to 1105 + 6i (delete button), and the
// number of blocks at 1004. Links resolve in the given document.
class MorphTargetBlocks {
 public:
  enum : LONG {
    kIdsPerBlock = 6,
    kLink = 0,
    kPosition = 1,
    kStrength = 2,
    kEasingType = 3,
    kEasingAmount = 4,
    kDeleteButton = 5,
    // The ids of one more block would reach the separator ids 10000 + i.
    kMaxCount = (ID_CONTROLLER_FIRST_SEPARATOR - ID_CONTROLLER_FIRST_BLOCK) / kIdsPerBlock,
  };

  MorphTargetBlocks(BaseContainer* data, BaseDocument* doc) : data_(data), doc_(doc) {}

  static LONG BlockId(LONG block) { return ID_CONTROLLER_FIRST_BLOCK + kIdsPerBlock * block; }
  // The block whose delete button id is, or -1 for any other id.
  static LONG DeleteButtonBlock(LONG id);

  // The count as stored, a negative one taken as 0; it may exceed kMaxCount.
  LONG StoredCount() const;
  // The blocks that can exist: the stored count, at most kMaxCount.
  LONG Count() const;
  BaseDocument* GetDocument() const { return doc_; }

  MorphTargetBlock Read(LONG block) const;
  Real Position(LONG block) const;
  Real Strength(LONG block) const;
  // The linked tag in the document, or null.
  BaseTag* LinkedTag(LONG block) const;
  void Write(LONG block, const MorphTargetBlock& values);

  // Appends a block at position 50; FALSE when the list is full.
  Bool Add();
  // Orders the blocks by position; blocks with equal positions keep their order.
  void SortByPosition();
  // Removes the block; the later ones move down one place.
  void Delete(LONG block);

  // For a list that starts at 0, ends at 100 and rises, and pos within 0
  // to 100: the last block at or below pos and the first at or above it.
  LONG LowerBlock(Real pos) const;
  LONG UpperBlock(Real pos) const;

 private:
  void SetCount(LONG count) { data_->SetLong(ID_CONTROLLER_COUNT, count); }

  BaseContainer* data_;
  BaseDocument* doc_;
};

#endif
