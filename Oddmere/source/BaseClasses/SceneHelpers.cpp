/*
 * Walks and searches object hierarchies and tag chains by following up, down, next and next-tag
 * links in loops, without recursion. The name searches all run through FindObjectByNameDepth,
 * which counts levels as it descends and climbs so that a depth limit can cut the walk.
 * FindObjectByName passes the largest LONG as an unlimited depth, and FindObjectByNameRelative
 * first climbs to a starting ancestor.
 */
#include "SceneHelpers.h"

#include <limits>

String GetObjectPath(BaseObject* object) {
  if (!object) return String();
  String path = object->GetName();
  // Each ancestor is put in front: for Arm under Body under Root the path grows from "Arm" to
  // "Body:Arm" to "Root:Body:Arm".
  for (BaseObject* up = object->GetUp(); up; up = up->GetUp()) path = up->GetName() + ":" + path;
  return path;
}

void ExpandParents(BaseObject* object, Bool respectBlockFolding) {
  if (!object) return;
  for (BaseObject* up = object->GetUp(); up; up = up->GetUp()) ExpandParent(up, respectBlockFolding);
}

void ExpandParent(BaseObject* parent, Bool respectBlockFolding) {
  if (!respectBlockFolding || !FindTag(parent, ID_BLOCKFOLDINGTAG)) parent->SetBit(OBJECT_FOLD_BIT);
}

BaseObject* GetNextInBranch(BaseObject* op, BaseObject* stop, Bool descend) {
  if (descend && op->GetDown()) return op->GetDown();
  while (op && op != stop && !op->GetNext()) op = op->GetUp();
  return op && op != stop ? op->GetNext() : nullptr;
}

BaseObject* FindObjectByName(const String& name, BaseObject* parent) {
  return FindObjectByNameDepth(name, parent, std::numeric_limits<LONG>::max());
}

// Walks the branch in pre-order without recursion, so that a deep scene
// cannot exhaust the stack.
BaseObject* FindObjectByNameDepth(const String& name, BaseObject* parent, LONG depth) {
  if (!parent || depth <= 0) return nullptr;
  BaseObject* node = parent->GetDown();
  LONG level = 1;
  while (node) {
    if (node->GetName() == name) return node;
    if (level < depth && node->GetDown()) {
      node = node->GetDown();
      ++level;
      continue;
    }
    // Climbs until a node has a next sibling, lowering level on each step so that the depth limit
    // stays right. Reaching parent ends the search, because its siblings lie outside the branch.
    while (!node->GetNext()) {
      node = node->GetUp();
      --level;
      if (node == parent) return nullptr;
    }
    node = node->GetNext();
  }
  return nullptr;
}

BaseObject* FindObjectByNameRelative(const String& name, BaseObject* object, LONG levelsUp, LONG depth) {
  if (!object) return nullptr;
  // Both values come from tag containers: any LONG must work, the largest too.
  const LONG stepsUp = levelsUp > 0 ? levelsUp : 0;
  const LONG below = depth > 0 ? depth : 0;
  BaseObject* node = object;
  for (LONG step = 0; node->GetUp(); ++step) {
    node = node->GetUp();
    // With levelsUp 0 the loop stops at the direct parent, and with 1 at the grandparent. Reaching
    // the top ends it early, and an object with no parent is itself the search root.
    if (step == stepsUp) break;
  }
  // Adds one so that depth 0 still searches the children of the ancestor. At the largest LONG the
  // value is kept as it is, since it is already unlimited and adding one would overflow.
  const LONG searchDepth = below < std::numeric_limits<LONG>::max() ? below + 1 : below;
  return FindObjectByNameDepth(name, node, searchDepth);
}

namespace {

BaseTag* FirstOfType(BaseTag* tag, LONG type) {
  while (tag && type != -1 && tag->GetType() != type) tag = tag->GetNext();
  return tag;
}

}  // namespace

BaseTag* FindTag(BaseObject* object, LONG type) { return object ? FirstOfType(object->GetFirstTag(), type) : nullptr; }

BaseTag* FindNextTag(BaseTag* tag, LONG type) { return tag ? FirstOfType(tag->GetNext(), type) : nullptr; }

BaseTag* FindTagAfter(BaseObject* object, BaseTag* previous, LONG type) {
  return previous ? FindNextTag(previous, type) : FindTag(object, type);
}

BaseTag* GetLastTag(BaseObject* object) {
  BaseTag* tag = object->GetFirstTag();
  while (tag && tag->GetNext()) tag = tag->GetNext();
  return tag;
}
