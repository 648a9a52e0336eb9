/*
 * Builds the per-block entries of the controller's interface whenever its description is made.
 * Each target block gets a separator, a link box for a tag, position and strength sliders, and
 * easing settings for the interval to the next block. A block also gets a delete button while more
 * than two blocks exist, and every entry is placed in the targets group. The settings helpers each
 * return a fresh container, and BlockEntryWriter adds the entries block by block, giving up at the
 * first entry the description refuses; AddTargetBlockEntries passes that on as FALSE.
 */
#include "MorphControllerDescription.h"

#include "MorphCurve.h"
#include "MorphTargetBlocks.h"

namespace {

// Every block entry is named by a numbered string, neither animated nor removable.
BaseContainer EntrySettings(LONG dtype, LONG nameString) {
  // Starts from the data type's own defaults, so only the name, GUI, animation and removal
  // settings are overridden, and one loaded string serves as both long and short name.
  BaseContainer settings = GetCustomDataTypeDefault(dtype);
  const String name = GeLoadString(nameString);
  settings.SetString(DESC_NAME, name);
  settings.SetString(DESC_SHORT_NAME, name);
  settings.SetLong(DESC_CUSTOMGUI, dtype);
  settings.SetLong(DESC_ANIMATE, 0);
  settings.SetBool(DESC_REMOVEABLE, FALSE);
  return settings;
}

BaseContainer RealSettings(LONG nameString, Real min, Real max) {
  BaseContainer settings = EntrySettings(DTYPE_REAL, nameString);
  settings.SetReal(DESC_MIN, min);
  settings.SetReal(DESC_MAX, max);
  // Whole-number steps between min and max. Strength may run from -100 to 200 percent, so a
  // target's differences can be applied reversed or doubled.
  settings.SetReal(DESC_STEP, 1.0f);
  return settings;
}

BaseContainer SeparatorSettings() {
  BaseContainer settings = GetCustomDataTypeDefault(DTYPE_SEPARATOR);
  settings.SetLong(DESC_CUSTOMGUI, DTYPE_SEPARATOR);
  settings.SetBool(DESC_SEPARATORLINE, TRUE);
  settings.SetBool(DESC_REMOVEABLE, FALSE);
  return settings;
}

BaseContainer LinkSettings() {
  BaseContainer settings = EntrySettings(DTYPE_BASELISTLINK, IDS_CONTROLLER_LINK);
  // The accept list holds only Tbase, so the link box takes tags.
  BaseContainer accept(DESC_ACCEPT);
  accept.SetString(Tbase, "Tbase");
  settings.SetContainer(DESC_ACCEPT, accept);
  settings.SetLong(DESC_CUSTOMGUI, CUSTOMGUI_LINKBOX);
  return settings;
}

BaseContainer EasingTypeSettings() {
  BaseContainer settings = EntrySettings(DTYPE_LONG, IDS_CONTROLLER_EASING_TYPE);
  BaseContainer entries(DESC_CYCLE);
  // Labels are looked up as IDS_CONTROLLER_EASING_NONE plus the type, so the five strings must be
  // numbered one after another in the same order as EASING_NONE to EASING_OUT.
  for (LONG type = EASING_NONE; type <= EASING_OUT; ++type)
    entries.SetString(type, GeLoadString(IDS_CONTROLLER_EASING_NONE + type));
  settings.SetContainer(DESC_CYCLE, entries);
  return settings;
}

class BlockEntryWriter {
 public:
  explicit BlockEntryWriter(Description* description) : description_(description) {}

  Bool Add(LONG id, LONG dtype, const BaseContainer& settings) {
    // Each entry gets a single-level id whose level carries its data type, and it is parented to
    // the targets group.
    return description_->SetParameter(DescID(DescLevel(id, dtype, 0)), settings,
                                      DescID(DescLevel(ID_CONTROLLER_TARGETS_GROUP)));
  }

  // Stops at the first entry refused.
  Bool AddBlock(LONG block, LONG count) {
    const LONG id = MorphTargetBlocks::BlockId(block);
    // Example with count 3: blocks 0 and 1 get easing entries and block 2 does not, and all three
    // get delete buttons. With count 2, neither block gets a delete button.
    return Add(ID_CONTROLLER_FIRST_SEPARATOR + block, DTYPE_SEPARATOR, SeparatorSettings()) &&
           Add(id + MorphTargetBlocks::kLink, DTYPE_BASELISTLINK, LinkSettings()) &&
           Add(id + MorphTargetBlocks::kPosition, DTYPE_REAL, RealSettings(IDS_CONTROLLER_POSITION, 0.0f, 100.0f)) &&
           Add(id + MorphTargetBlocks::kStrength, DTYPE_REAL, RealSettings(IDS_CONTROLLER_STRENGTH, -100.0f, 200.0f)) &&
           // The last block starts no interval, so it has no easing.
           (block == count - 1 || AddEasing(id)) &&
           // A controller keeps at least two blocks.
           (count <= 2 || Add(id + MorphTargetBlocks::kDeleteButton, DTYPE_BUTTON,
                              EntrySettings(DTYPE_BUTTON, IDS_CONTROLLER_DELETE)));
  }

 private:
  Bool AddEasing(LONG id) {
    return Add(id + MorphTargetBlocks::kEasingType, DTYPE_LONG, EasingTypeSettings()) &&
           Add(id + MorphTargetBlocks::kEasingAmount, DTYPE_REAL,
               RealSettings(IDS_CONTROLLER_EASING_AMOUNT, 0.0f, 100.0f));
  }

  Description* description_;
};

}  // namespace

Bool AddTargetBlockEntries(Description* description, LONG count) {
  BlockEntryWriter writer(description);
  // Blocks are added in order, so after a failure the entries of the earlier blocks stay in the
  // description.
  for (LONG block = 0; block < count; ++block)
    if (!writer.AddBlock(block, count)) return FALSE;
  return TRUE;
}
