/*
 * Runs visibility appliers over the branch of every active object and registers the eight branch
 * commands. Both walkers hand a lambda to WalkActiveBranches, which groups all walks into one undo
 * step and requests a refresh afterwards. Each lambda builds a fresh applier for each active
 * object and calls ApplyToBranch on it. Each Register function ties a command id, its name and
 * help strings and an icon to the allocator of one alias from the header.
 */
#include "BranchVisibilityCommands.h"

#include "ActiveBranches.h"
#include "BrimwickIds.h"
#include "Registration.h"

// The applier's result is dropped, so the return value only tells whether the active objects could
// be taken. An active object nested under another active one has its branch walked twice.
Bool SetActiveBranchesVisibility(BaseDocument* doc, const VisibilityWrite& write) {
  return WalkActiveBranches(doc, TRUE, [&](BaseObject* op) {
    // A new applier per object keeps the walks apart; doc and write are captured by reference,
    // which holds because every walk finishes within this call.
    CVandrelVisibilityApplier applier(doc, write);
    applier.ApplyToBranch(op);
  });
}

// Same shape as above; direction goes unchanged to the copy applier.
Bool CopyActiveBranchesVisibility(BaseDocument* doc, VisibilityCopy direction) {
  return WalkActiveBranches(doc, TRUE, [&](BaseObject* op) {
    CVandrelVisibilityCopyApplier applier(doc, direction);
    applier.ApplyToBranch(op);
  });
}

// Every registration below follows this pattern: command id, name string, help string, icon file,
// then the allocator of the matching alias.
Bool RegisterBranchEditorToRenderCommand() {
  return RegisterNamedCommand(ID_BRANCHEDITORTORENDERCOMMAND, IDS_BRANCHEDITORTORENDERCOMMAND,
                              IDS_BRANCHEDITORTORENDERCOMMAND_HELP, "brancheditortorender.tif",
                              AllocCommand<BranchEditorToRenderCommand>);
}

Bool RegisterBranchRenderToEditorCommand() {
  return RegisterNamedCommand(ID_BRANCHRENDERTOEDITORCOMMAND, IDS_BRANCHRENDERTOEDITORCOMMAND,
                              IDS_BRANCHRENDERTOEDITORCOMMAND_HELP, "branchrendertoeditor.tif",
                              AllocCommand<BranchRenderToEditorCommand>);
}

Bool RegisterBranchEditorVisibleCommand() {
  return RegisterNamedCommand(ID_BRANCHEDITORVISIBLECOMMAND, IDS_BRANCHEDITORVISIBLECOMMAND,
                              IDS_BRANCHEDITORVISIBLECOMMAND_HELP, "brancheditorvisible.tif",
                              AllocCommand<BranchEditorVisibleCommand>);
}

Bool RegisterBranchEditorInvisibleCommand() {
  return RegisterNamedCommand(ID_BRANCHEDITORINVISIBLECOMMAND, IDS_BRANCHEDITORINVISIBLECOMMAND,
                              IDS_BRANCHEDITORINVISIBLECOMMAND_HELP, "brancheditorinvisible.tif",
                              AllocCommand<BranchEditorInvisibleCommand>);
}

Bool RegisterBranchEditorVisUndefCommand() {
  return RegisterNamedCommand(ID_BRANCHEDITORVISUNDEFCOMMAND, IDS_BRANCHEDITORVISUNDEFCOMMAND,
                              IDS_BRANCHEDITORVISUNDEFCOMMAND_HELP, "brancheditorvisundef.tif",
                              AllocCommand<BranchEditorVisUndefCommand>);
}

Bool RegisterBranchRenderVisibleCommand() {
  return RegisterNamedCommand(ID_BRANCHRENDERVISIBLECOMMAND, IDS_BRANCHRENDERVISIBLECOMMAND,
                              IDS_BRANCHRENDERVISIBLECOMMAND_HELP, "branchrendervisible.tif",
                              AllocCommand<BranchRenderVisibleCommand>);
}

Bool RegisterBranchRenderInvisibleCommand() {
  return RegisterNamedCommand(ID_BRANCHRENDERINVISIBLECOMMAND, IDS_BRANCHRENDERINVISIBLECOMMAND,
                              IDS_BRANCHRENDERINVISIBLECOMMAND_HELP, "branchrenderinvisible.tif",
                              AllocCommand<BranchRenderInvisibleCommand>);
}

Bool RegisterBranchRenderVisUndefCommand() {
  return RegisterNamedCommand(ID_BRANCHRENDERVISUNDEFCOMMAND, IDS_BRANCHRENDERVISUNDEFCOMMAND,
                              IDS_BRANCHRENDERVISUNDEFCOMMAND_HELP, "branchrendervisundef.tif",
                              AllocCommand<BranchRenderVisUndefCommand>);
}
