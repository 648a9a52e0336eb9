#ifndef BRIMWICK_FOLD_BRANCH_COMMANDS_H
#define BRIMWICK_FOLD_BRANCH_COMMANDS_H

#include "EnabledCommand.h"

// Folds (unfold 0) or unfolds the branch of every active object in
// object-manager view manager, 1 to 4, without an undo step.
Bool FoldActiveBranches(BaseDocument* doc, LONG unfold, LONG manager);

template <LONG unfold, LONG manager>
class CFoldBranchCommand : public CEnabledCommand {
 public:
  Bool Execute(BaseDocument* doc) override { return FoldActiveBranches(doc, unfold, manager); }
};

using FoldBranchOM1Command = CFoldBranchCommand<0, 1>;
using UnfoldBranchOM1Command = CFoldBranchCommand<1, 1>;
using FoldBranchOM2Command = CFoldBranchCommand<0, 2>;
using UnfoldBranchOM2Command = CFoldBranchCommand<1, 2>;
using FoldBranchOM3Command = CFoldBranchCommand<0, 3>;
using UnfoldBranchOM3Command = CFoldBranchCommand<1, 3>;
using FoldBranchOM4Command = CFoldBranchCommand<0, 4>;
using UnfoldBranchOM4Command = CFoldBranchCommand<1, 4>;

Bool RegisterFoldBranchOM1Command();
Bool RegisterUnfoldBranchOM1Command();
Bool RegisterFoldBranchOM2Command();
Bool RegisterUnfoldBranchOM2Command();
Bool RegisterFoldBranchOM3Command();
Bool RegisterUnfoldBranchOM3Command();
Bool RegisterFoldBranchOM4Command();
Bool RegisterUnfoldBranchOM4Command();

#endif
