#ifndef BRIMWICK_NAMED_STRUCTURE_REQUESTS_H
#define BRIMWICK_NAMED_STRUCTURE_REQUESTS_H

#include "c4d.h"

// What a visibility or selection action over the objects matching a name
// expression is asked to do. Every choice is a named field, so that a call
// reads as what it asks for and two choices cannot change places unseen.

// Which objects the walk visits: all of the document, or each active object
// with its branch.
enum class NSScope { WholeDocument, ActiveBranches };

// How the walk visits and matches the objects.
struct NSWalk {
  NSScope scope = NSScope::WholeDocument;
  // Only an object's own names count, not those it inherits from its parents.
  Bool ownOnly = FALSE;
  // An object that carries the action's blocking tag (BlockVisibilityTag or
  // BlockFoldingTag) keeps its branch as it is.
  Bool respectBlocking = TRUE;
};

enum NSVisibilityMode : LONG {
  NS_VISIBILITY_SHOW = 0,
  NS_VISIBILITY_HIDE = 1,
  NS_VISIBILITY_UNDEFINED = 2,
  NS_VISIBILITY_TOGGLE = 3,
};

// Sets the editor and/or render visibility of the matching objects; with
// affectOthers, showing hides the others and hiding shows them.
struct NSVisibilityRequest {
  NSVisibilityMode mode = NS_VISIBILITY_SHOW;
  Bool affectOthers = FALSE;
  Bool editor = TRUE;
  Bool render = FALSE;
  NSWalk walk;
};

enum NSSelectionMode : LONG {
  NS_SELECT_AND_UNFOLD = 0,
  NS_SELECT_ONLY = 1,
  NS_UNFOLD_ONLY = 2,
};

// Adds the matching objects to the selection (select) or takes them out of
// it, and/or shows their parents unfolded. Without keepSelection the
// selection is cleared first; respectBlocking concerns the unfolding.
struct NSSelectionRequest {
  NSSelectionMode mode = NS_SELECT_AND_UNFOLD;
  Bool select = TRUE;
  Bool keepSelection = FALSE;
  NSWalk walk;
};

#endif
