/*
 * Declares the fold and unfold commands for object-manager views 1 to 4 as one class template.
 * Because the action and the view number are template arguments, each of the eight aliases is a
 * separate command class, and its Execute only forwards both values to FoldActiveBranches. Adding
 * another variant takes an alias here, a registration function, and a row in the plugin's
 * registration table.
 */
#ifndef BRIMWICK_FOLD_BRANCH_COMMANDS_H
#define BRIMWICK_FOLD_BRANCH_COMMANDS_H

#include "EnabledCommand.h"
#include "VandrelFoldApplier.h"

// Folds or unfolds the branch of every active object in object-manager view
// manager, 1 to 4, without an undo step.
Bool FoldActiveBranches(BaseDocument* doc, FoldAction action, LONG manager);

template <FoldAction action, LONG manager>
class CFoldBranchCommand : public CEnabledCommand {
 public:
  Bool Execute(BaseDocument* doc) override { return FoldActiveBranches(doc, action, manager); }
};

using FoldBranchOM1Command = CFoldBranchCommand<FoldAction::Fold, 1>;
using UnfoldBranchOM1Command = CFoldBranchCommand<FoldAction::Unfold, 1>;
using FoldBranchOM2Command = CFoldBranchCommand<FoldAction::Fold, 2>;
using UnfoldBranchOM2Command = CFoldBranchCommand<FoldAction::Unfold, 2>;
using FoldBranchOM3Command = CFoldBranchCommand<FoldAction::Fold, 3>;
using UnfoldBranchOM3Command = CFoldBranchCommand<FoldAction::Unfold, 3>;
using FoldBranchOM4Command = CFoldBranchCommand<FoldAction::Fold, 4>;
using UnfoldBranchOM4Command = CFoldBranchCommand<FoldAction::Unfold, 4>;

Bool RegisterFoldBranchOM1Command();
Bool RegisterUnfoldBranchOM1Command();
Bool RegisterFoldBranchOM2Command();
Bool RegisterUnfoldBranchOM2Command();
Bool RegisterFoldBranchOM3Command();
Bool RegisterUnfoldBranchOM3Command();
Bool RegisterFoldBranchOM4Command();
Bool RegisterUnfoldBranchOM4Command();

#endif
