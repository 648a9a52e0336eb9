/*
 * Maps a morph controller's target list onto a tag container. Each block is kIdsPerBlock
 * consecutive ids starting at BlockId(block), with each field at a fixed offset, and the block
 * count is kept in an entry of its own. Read and Write move whole blocks. Add, Delete and
 * SortByPosition rearrange the list by rewriting blocks and then setting the stored count, which
 * they read before they change anything. LowerBlock and UpperBlock scan positions from block 0 to
 * find the blocks on either side of a position.
 */
#include "MorphTargetBlocks.h"

LONG MorphTargetBlocks::DeleteButtonBlock(LONG id) {
  const LONG first = ID_CONTROLLER_FIRST_BLOCK + kDeleteButton;
  // With kIdsPerBlock 6 and kDeleteButton 5, the id ID_CONTROLLER_FIRST_BLOCK + 17 gives 17 % 6 =
  // 5 and so block 17 / 6 = 2. Ids below the first delete button are turned away before the
  // modulo, so a negative remainder never reaches the test.
  if (id < first || (id - ID_CONTROLLER_FIRST_BLOCK) % kIdsPerBlock != kDeleteButton) return -1;
  return (id - ID_CONTROLLER_FIRST_BLOCK) / kIdsPerBlock;
}

LONG MorphTargetBlocks::StoredCount() const {
  const LONG count = data_->GetLong(ID_CONTROLLER_COUNT);
  return count < 0 ? 0 : count;
}

LONG MorphTargetBlocks::Count() const {
  const LONG count = StoredCount();
  return count > kMaxCount ? kMaxCount : count;
}

MorphTargetBlock MorphTargetBlocks::Read(LONG block) const {
  const LONG id = BlockId(block);
  MorphTargetBlock values;
  values.link = data_->GetLink(id + kLink, doc_);
  values.position = data_->GetReal(id + kPosition);
  values.strength = data_->GetReal(id + kStrength);
  values.easingType = data_->GetLong(id + kEasingType);
  values.easingAmount = data_->GetReal(id + kEasingAmount);
  return values;
}

Real MorphTargetBlocks::Position(LONG block) const { return data_->GetReal(BlockId(block) + kPosition); }

Real MorphTargetBlocks::Strength(LONG block) const { return data_->GetReal(BlockId(block) + kStrength); }

BaseTag* MorphTargetBlocks::LinkedTag(LONG block) const {
  return static_cast<BaseTag*>(data_->GetLink(BlockId(block) + kLink, doc_, Tbase));
}

void MorphTargetBlocks::Write(LONG block, const MorphTargetBlock& values) {
  const LONG id = BlockId(block);
  data_->SetLink(id + kLink, values.link);
  data_->SetReal(id + kPosition, values.position);
  data_->SetReal(id + kStrength, values.strength);
  data_->SetLong(id + kEasingType, values.easingType);
  data_->SetReal(id + kEasingAmount, values.easingAmount);
}

Bool MorphTargetBlocks::Add() {
  const LONG count = StoredCount();
  // Tests the stored count, not Count(), so a list already stored past kMaxCount refuses to grow.
  if (count >= kMaxCount) return FALSE;
  MorphTargetBlock added;
  // Only the position differs from MorphTargetBlock's defaults: the link stays null and the
  // strength stays 100.
  added.position = 50.0f;
  Write(count, added);
  SetCount(count + 1);
  return TRUE;
}

namespace {

struct SortEntry {
  MorphTargetBlock values;
  LONG from;
};

}  // namespace

// Sorted in memory, since every container access walks the container; only
// the blocks that moved are written back.
void MorphTargetBlocks::SortByPosition() {
  const LONG count = Count();
  SortEntry* entries = NewMem<SortEntry>(count);
  if (!entries) return;
  // Each entry keeps its original index, so the write-back can skip blocks that did not move.
  for (LONG i = 0; i < count; ++i) entries[i] = {Read(i), i};
  for (Bool swapped = TRUE; swapped;) {
    swapped = FALSE;
    for (LONG k = 0; k + 1 < count; ++k) {
      // Strict greater-than swaps only neighbours that are out of order, so equal positions never
      // swap. Positions 50a, 0, 50b become 0, 50a, 50b.
      if (entries[k].values.position > entries[k + 1].values.position) {
        const SortEntry kept = entries[k];
        entries[k] = entries[k + 1];
        entries[k + 1] = kept;
        swapped = TRUE;
      }
    }
  }
  for (LONG i = 0; i < count; ++i)
    if (entries[i].from != i) Write(i, entries[i].values);
  DeleteMem(entries);
}

void MorphTargetBlocks::Delete(LONG block) {
  const LONG count = Count();
  // Copies each later block down one slot; deleting block 1 of 4 copies 2 to 1 and 3 to 2. The ids
  // of the last slot, now a duplicate, are then removed so no entries remain past the new count.
  for (LONG j = block; j + 1 < count; ++j) Write(j, Read(j + 1));
  const LONG last = BlockId(count - 1);
  for (LONG id = last; id < last + kIdsPerBlock; ++id) data_->RemoveData(id);
  SetCount(count - 1);
}

LONG MorphTargetBlocks::LowerBlock(Real pos) const {
  const LONG count = Count();
  LONG lower = 0;
  // Stops at the first position above pos. For positions 0, 40, 100 it returns 1 for pos 40 and 0
  // for pos 39.
  for (LONG i = 1; i < count && Position(i) <= pos; ++i) lower = i;
  return lower;
}

LONG MorphTargetBlocks::UpperBlock(Real pos) const {
  const LONG count = Count();
  LONG upper = 0;
  while (upper + 1 < count && Position(upper) < pos) ++upper;
  return upper;
}
