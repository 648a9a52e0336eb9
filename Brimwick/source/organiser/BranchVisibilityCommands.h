#ifndef BRIMWICK_BRANCH_VISIBILITY_COMMANDS_H
#define BRIMWICK_BRANCH_VISIBILITY_COMMANDS_H

#include "EnabledCommand.h"

// Both act on the branch of every active object within one undo step.
// Writes mode (MODE_ON, MODE_OFF or MODE_UNDEF) into the render and/or the
// editor mode, leaving alone the branches that carry a BlockVisibilityTag.
Bool SetActiveBranchesVisibility(BaseDocument* doc, LONG mode, LONG render, LONG editor);
// Copies the render mode into the editor mode (direction nonzero) or the
// editor mode into the render mode (zero), blocking tags or not.
Bool CopyActiveBranchesVisibility(BaseDocument* doc, LONG direction);

template <LONG mode, LONG render, LONG editor>
class CBranchVisibilityCommand : public CEnabledCommand {
 public:
  Bool Execute(BaseDocument* doc) override { return SetActiveBranchesVisibility(doc, mode, render, editor); }
};

template <LONG direction>
class CBranchVisibilityCopyCommand : public CEnabledCommand {
 public:
  Bool Execute(BaseDocument* doc) override { return CopyActiveBranchesVisibility(doc, direction); }
};

using BranchEditorToRenderCommand = CBranchVisibilityCopyCommand<0>;
using BranchRenderToEditorCommand = CBranchVisibilityCopyCommand<1>;
using BranchEditorVisibleCommand = CBranchVisibilityCommand<MODE_ON, 0, 1>;
using BranchEditorInvisibleCommand = CBranchVisibilityCommand<MODE_OFF, 0, 1>;
using BranchEditorVisUndefCommand = CBranchVisibilityCommand<MODE_UNDEF, 0, 1>;
using BranchRenderVisibleCommand = CBranchVisibilityCommand<MODE_ON, 1, 0>;
using BranchRenderInvisibleCommand = CBranchVisibilityCommand<MODE_OFF, 1, 0>;
using BranchRenderVisUndefCommand = CBranchVisibilityCommand<MODE_UNDEF, 1, 0>;

Bool RegisterBranchEditorToRenderCommand();
Bool RegisterBranchRenderToEditorCommand();
Bool RegisterBranchEditorVisibleCommand();
Bool RegisterBranchEditorInvisibleCommand();
Bool RegisterBranchEditorVisUndefCommand();
Bool RegisterBranchRenderVisibleCommand();
Bool RegisterBranchRenderInvisibleCommand();
Bool RegisterBranchRenderVisUndefCommand();

#endif
