/*
 * Plugin entry points. PluginStart sets up the character classes, then runs each registration in
 * kRegistrations and prints its result. PluginEnd frees the dialogs, the global lists and the
 * character classes. PluginMessage answers the host's messages by id. The table pairs each
 * registration function with the name printed beside its result, so a new plugin class needs a row
 * here as well as its register function.
 */
#include "../foundation/CharacterClasses.h"
#include "BlockFoldingTag.h"
#include "BlockVisibilityTag.h"
#include "BranchVisibilityCommands.h"
#include "CommentaryTag.h"
#include "EnterUnicodeNameDialog.h"
#include "FoldBranchCommands.h"
#include "LayerDialog.h"
#include "LayerList.h"
#include "LayerStorageTag.h"
#include "NamedStructureDialog.h"
#include "NamedStructureTag.h"
#include "PoseDialog.h"
#include "PoseJointTag.h"
#include "PoseList.h"
#include "PoseStorageTag.h"

namespace {

// name is only printed; run performs the registration and returns whether it succeeded.
struct Registration {
  const CHAR* name;
  Bool (*run)();
};

// In the order in which the host is told of them.
const Registration kRegistrations[] = {
    {"RegisterCommentaryTag", RegisterCommentaryTag},
    {"RegisterBlockFoldingTag", RegisterBlockFoldingTag},
    {"RegisterFoldBranchOM1Command", RegisterFoldBranchOM1Command},
    {"RegisterUnfoldBranchOM1Command", RegisterUnfoldBranchOM1Command},
    {"RegisterFoldBranchOM2Command", RegisterFoldBranchOM2Command},
    {"RegisterUnfoldBranchOM2Command", RegisterUnfoldBranchOM2Command},
    {"RegisterFoldBranchOM3Command", RegisterFoldBranchOM3Command},
    {"RegisterUnfoldBranchOM3Command", RegisterUnfoldBranchOM3Command},
    {"RegisterFoldBranchOM4Command", RegisterFoldBranchOM4Command},
    {"RegisterUnfoldBranchOM4Command", RegisterUnfoldBranchOM4Command},
    {"RegisterBlockVisibilityTag", RegisterBlockVisibilityTag},
    {"RegisterBranchEditorToRenderCommand", RegisterBranchEditorToRenderCommand},
    {"RegisterBranchRenderToEditorCommand", RegisterBranchRenderToEditorCommand},
    {"RegisterBranchEditorVisibleCommand", RegisterBranchEditorVisibleCommand},
    {"RegisterBranchEditorInvisibleCommand", RegisterBranchEditorInvisibleCommand},
    {"RegisterBranchEditorVisUndefCommand", RegisterBranchEditorVisUndefCommand},
    {"RegisterBranchRenderVisibleCommand", RegisterBranchRenderVisibleCommand},
    {"RegisterBranchRenderInvisibleCommand", RegisterBranchRenderInvisibleCommand},
    {"RegisterBranchRenderVisUndefCommand", RegisterBranchRenderVisUndefCommand},
    {"RegisterNamedStructureTag", RegisterNamedStructureTag},
    {"RegisterNamedStructureDialog", RegisterNamedStructureDialog},
    {"RegisterLayerStorageTag", RegisterLayerStorageTag},
    {"RegisterLayerDialog", RegisterLayerDialog},
    {"RegisterPoseJointTag", RegisterPoseJointTag},
    {"RegisterPoseStorageTag", RegisterPoseStorageTag},
    {"RegisterPoseDialog", RegisterPoseDialog},
    {"RegisterEnterUnicodeNameDialog", RegisterEnterUnicodeNameDialog},
};

}  // namespace

// Reports every registration and goes on after a failure: a class the host
// refuses leaves the others usable.
Bool PluginStart() {
  GePrint("Start Loading Brimwick V 5.0.0; branch folding and visibility, scene organisation tags:");
  // The character classes are set up before any registration runs.
  InitCharacterClasses();
  for (const Registration& registration : kRegistrations) {
    const Bool ok = registration.run();
    // Each result is printed as the name followed by OK or ERROR, in table order.
    GePrint(String("- ") + registration.name + (ok ? " OK" : " ERROR"));
  }
  GePrint("Loading Brimwick Completed.");
  // Returns TRUE even when some registrations failed.
  return TRUE;
}

// Dialogs go before the lists they show; the character classes last.
void PluginEnd() {
  FreeNamedStructureDialog();
  FreePoseDialog();
  FreeLayerDialog();
  FreeGlobalPoseList();
  FreeLayerList();
  FreeEnterUnicodeNameDialog();
  FreeCharacterClasses();
}

Bool PluginMessage(LONG id, void*) {
  switch (id) {
    // Id 0 is answered TRUE without any work, id 1 returns the result of resource.Init(), and
    // every other id returns FALSE.
    case 0: return TRUE;
    case 1: return resource.Init();
    default: return FALSE;
  }
}
