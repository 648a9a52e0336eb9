/*
 * Declares the two branch walkers and builds the eight branch commands from two templates.
 * CBranchVisibilityCommand fills a VisibilityWrite for one mode and channel;
 * CBranchVisibilityCopyCommand forwards a copy direction. The aliases fix the template arguments,
 * so each command is its own type that a Register function can allocate. Deriving from
 * CEnabledCommand keeps every one of them enabled.
 */
#ifndef BRIMWICK_BRANCH_VISIBILITY_COMMANDS_H
#define BRIMWICK_BRANCH_VISIBILITY_COMMANDS_H

#include "EnabledCommand.h"
#include "VandrelVisibilityApplier.h"

// Both act on the branch of every active object within one undo step.
Bool SetActiveBranchesVisibility(BaseDocument* doc, const VisibilityWrite& write);
Bool CopyActiveBranchesVisibility(BaseDocument* doc, VisibilityCopy direction);

// Picks which channel flag of the write is set; each write command sets exactly one of editor and
// render.
enum class VisibilityChannel { Editor, Render };

// Writes mode into one channel, leaving alone the branches that carry a
// BlockVisibilityTag.
template <LONG mode, VisibilityChannel channel>
class CBranchVisibilityCommand : public CEnabledCommand {
 public:
  Bool Execute(BaseDocument* doc) override {
    VisibilityWrite write;
    write.mode = mode;
    write.editor = channel == VisibilityChannel::Editor;
    write.render = channel == VisibilityChannel::Render;
    // Only the write commands set this flag; the copy commands pass a direction alone.
    write.respectBlocking = TRUE;
    return SetActiveBranchesVisibility(doc, write);
  }
};

// The direction is a template argument, so the two copy commands are distinct types without state.
template <VisibilityCopy direction>
class CBranchVisibilityCopyCommand : public CEnabledCommand {
 public:
  Bool Execute(BaseDocument* doc) override { return CopyActiveBranchesVisibility(doc, direction); }
};

using BranchEditorToRenderCommand = CBranchVisibilityCopyCommand<VisibilityCopy::EditorToRender>;
using BranchRenderToEditorCommand = CBranchVisibilityCopyCommand<VisibilityCopy::RenderToEditor>;
using BranchEditorVisibleCommand = CBranchVisibilityCommand<MODE_ON, VisibilityChannel::Editor>;
using BranchEditorInvisibleCommand = CBranchVisibilityCommand<MODE_OFF, VisibilityChannel::Editor>;
using BranchEditorVisUndefCommand = CBranchVisibilityCommand<MODE_UNDEF, VisibilityChannel::Editor>;
using BranchRenderVisibleCommand = CBranchVisibilityCommand<MODE_ON, VisibilityChannel::Render>;
using BranchRenderInvisibleCommand = CBranchVisibilityCommand<MODE_OFF, VisibilityChannel::Render>;
using BranchRenderVisUndefCommand = CBranchVisibilityCommand<MODE_UNDEF, VisibilityChannel::Render>;

Bool RegisterBranchEditorToRenderCommand();
Bool RegisterBranchRenderToEditorCommand();
Bool RegisterBranchEditorVisibleCommand();
Bool RegisterBranchEditorInvisibleCommand();
Bool RegisterBranchEditorVisUndefCommand();
Bool RegisterBranchRenderVisibleCommand();
Bool RegisterBranchRenderInvisibleCommand();
Bool RegisterBranchRenderVisUndefCommand();

#endif
