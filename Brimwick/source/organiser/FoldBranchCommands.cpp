/*
 * Folds or unfolds the branches of the document's active objects in one of four object-manager
 * views, and registers the eight commands that do so. FoldActiveBranches is the shared path. Each
 * command's Execute passes its fixed action and view number, a request carries them, and an
 * applier built for each active object applies that request to the object's branch. The
 * registration functions differ only in the ids, strings, icon file and command class they hand to
 * RegisterNamedCommand.
 */
#include "FoldBranchCommands.h"

#include "ActiveBranches.h"
#include "BrimwickIds.h"
#include "Registration.h"

// Returns whatever WalkActiveBranches returns. The request is filled once and shared by reference
// with every callback.
Bool FoldActiveBranches(BaseDocument* doc, FoldAction action, LONG manager) {
  FoldRequest request;
  request.action = action;
  request.manager = manager;
  return WalkActiveBranches(doc, FALSE, [&](BaseObject* op) {
    // A fresh applier is built for each active object, so no state carries over from one branch to
    // the next; all of them read the same request.
    CVandrelFoldApplier applier(doc, request);
    applier.ApplyToBranch(op);
  });
}

// The four Fold registrations pass RegisterNamedCommand one more argument, a console text naming
// their missing string; the four Unfold registrations pass none.
Bool RegisterFoldBranchOM1Command() {
  return RegisterNamedCommand(
      ID_FOLDBRANCHOM1COMMAND, IDS_FOLDBRANCHOM1COMMAND, IDS_FOLDBRANCHOM1COMMAND_HELP, "foldbranchom1.tif",
      AllocCommand<FoldBranchOM1Command>,
      "- RegisterFoldBranchOM1: String IDS_FOLDBRANCHOM1COMMAND not found; command is switched off! Resuming "
      "registration.");
}

Bool RegisterUnfoldBranchOM1Command() {
  return RegisterNamedCommand(ID_UNFOLDBRANCHOM1COMMAND, IDS_UNFOLDBRANCHOM1COMMAND, IDS_UNFOLDBRANCHOM1COMMAND_HELP,
                              "unfoldbranchom1.tif", AllocCommand<UnfoldBranchOM1Command>);
}

Bool RegisterFoldBranchOM2Command() {
  return RegisterNamedCommand(
      ID_FOLDBRANCHOM2COMMAND, IDS_FOLDBRANCHOM2COMMAND, IDS_FOLDBRANCHOM2COMMAND_HELP, "foldbranchom2.tif",
      AllocCommand<FoldBranchOM2Command>,
      "- RegisterFoldBranchOM2: String IDS_FOLDBRANCHOM2COMMAND not found; command is switched off! Resuming "
      "registration.");
}

Bool RegisterUnfoldBranchOM2Command() {
  return RegisterNamedCommand(ID_UNFOLDBRANCHOM2COMMAND, IDS_UNFOLDBRANCHOM2COMMAND, IDS_UNFOLDBRANCHOM2COMMAND_HELP,
                              "unfoldbranchom2.tif", AllocCommand<UnfoldBranchOM2Command>);
}

Bool RegisterFoldBranchOM3Command() {
  return RegisterNamedCommand(
      ID_FOLDBRANCHOM3COMMAND, IDS_FOLDBRANCHOM3COMMAND, IDS_FOLDBRANCHOM3COMMAND_HELP, "foldbranchom3.tif",
      AllocCommand<FoldBranchOM3Command>,
      "- RegisterFoldBranchOM3: String IDS_FOLDBRANCHOM3COMMAND not found; command is switched off! Resuming "
      "registration.");
}

Bool RegisterUnfoldBranchOM3Command() {
  return RegisterNamedCommand(ID_UNFOLDBRANCHOM3COMMAND, IDS_UNFOLDBRANCHOM3COMMAND, IDS_UNFOLDBRANCHOM3COMMAND_HELP,
                              "unfoldbranchom3.tif", AllocCommand<UnfoldBranchOM3Command>);
}

Bool RegisterFoldBranchOM4Command() {
  return RegisterNamedCommand(
      ID_FOLDBRANCHOM4COMMAND, IDS_FOLDBRANCHOM4COMMAND, IDS_FOLDBRANCHOM4COMMAND_HELP, "foldbranchom4.tif",
      AllocCommand<FoldBranchOM4Command>,
      "- RegisterFoldBranchOM4: String IDS_FOLDBRANCHOM4COMMAND not found; command is switched off! Resuming "
      "registration.");
}

Bool RegisterUnfoldBranchOM4Command() {
  return RegisterNamedCommand(ID_UNFOLDBRANCHOM4COMMAND, IDS_UNFOLDBRANCHOM4COMMAND, IDS_UNFOLDBRANCHOM4COMMAND_HELP,
                              "unfoldbranchom4.tif", AllocCommand<UnfoldBranchOM4Command>);
}
