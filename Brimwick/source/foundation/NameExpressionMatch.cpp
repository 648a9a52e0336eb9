#include "NameExpressionMatch.h"

#include <algorithm>

#include "BaseClasses/SceneHelpers.h"
#include "ConsoleLines.h"
#include "NamedStructureIds.h"
#include "Tokenizer.h"

namespace {

ParseNodeNSId* Flagged(ParseNode* node) {
  return node->nodeClass == PARSENODE_CLASS_NSID ? static_cast<ParseNodeNSId*>(node) : nullptr;
}

void SetFulfilled(ParseNode* node, Bool value) {
  ParseNodeNSId* flagged = Flagged(node);
  if (flagged) flagged->fulfilled = value;
}

// An array of count pointers: on the stack up to 64, so the common case
// takes no host allocation, else in host memory. Get() is null without
// memory.
template <class T>
class SmallPointerArray {
 public:
  explicit SmallPointerArray(LONG count) : data_(count <= kOnStack ? onStack_ : NewMem<T*>(count)) {}
  ~SmallPointerArray() {
    if (data_ != onStack_) DeleteMem(data_);
  }
  SmallPointerArray(const SmallPointerArray&) = delete;
  SmallPointerArray& operator=(const SmallPointerArray&) = delete;
  T** Get() const { return data_; }

 private:
  static constexpr LONG kOnStack = 64;
  T* onStack_[kOnStack];
  T** data_;
};

LONG CountNameNodes(ParseNode* tree) {
  LONG count = 0;
  for (; tree; tree = tree->next)
    count += (tree->type == PARSENODE_NAME && Flagged(tree)) + CountNameNodes(tree->child);
  return count;
}

ParseNodeNSId** CollectNameNodes(ParseNode* tree, ParseNodeNSId** out) {
  for (; tree; tree = tree->next) {
    if (tree->type == PARSENODE_NAME && Flagged(tree)) *out++ = Flagged(tree);
    out = CollectNameNodes(tree->child, out);
  }
  return out;
}

// The Name nodes of a tree sorted by their contents: marking one name of a
// long list then costs a search instead of a walk of the whole tree. Without
// memory for the index, names are marked by walking the tree, with the same
// flags.
class NameNodeIndex {
 public:
  explicit NameNodeIndex(ParseNode* tree) : tree_(tree), count_(CountNameNodes(tree)), array_(count_) {
    if (!nodes_) return;
    CollectNameNodes(tree, nodes_);
    std::sort(nodes_, nodes_ + count_,
              [](const ParseNodeNSId* a, const ParseNodeNSId* b) { return a->contents.Compare(b->contents) < 0; });
  }
  NameNodeIndex(const NameNodeIndex&) = delete;
  NameNodeIndex& operator=(const NameNodeIndex&) = delete;

  void SetFulfilled(const String& name, Bool value) {
    if (!nodes_) return SetFulfilledByName(tree_, name, value);
    ParseNodeNSId** node = std::lower_bound(nodes_, nodes_ + count_, name, [](const ParseNodeNSId* a, const String& n) {
      return a->contents.Compare(n) < 0;
    });
    for (; node != nodes_ + count_ && (*node)->contents == name; ++node) (*node)->fulfilled = value;
  }

 private:
  ParseNode* tree_;
  LONG count_;
  SmallPointerArray<ParseNodeNSId> array_;
  ParseNodeNSId** nodes_ = array_.Get();
};

void PrintNamesError(LONG id, const String& detail = String()) {
  PrintNumbered(IDS_NAMES_ERROR);
  PrintNumbered(id, detail);
}

void PrintTokenizerError(LONG type, const String& token) {
  switch (type) {
    case TOKEN_ERROR_CHARACTER: return PrintNamesError(IDS_NAMES_BAD_CHARACTER, token);
    case TOKEN_ERROR_SPECIAL: return PrintNamesError(IDS_NAMES_SPECIAL_CHARACTER, token);
    case TOKEN_ERROR_CONTROL: return PrintNamesError(IDS_NAMES_CONTROL_CHARACTER);
    case TOKEN_ERROR_DOLLAR: return PrintNamesError(IDS_NAMES_DOLLAR);
    case TOKEN_ERROR_AT: return PrintNamesError(IDS_NAMES_AT);
    default: return PrintNamesError(IDS_NAMES_OPEN_QUOTE);
  }
}

// One token of a name list; FALSE when it is an error. *value is the flag
// for the next name: a "!" clears it until a name has taken it.
Bool MarkToken(NameNodeIndex& index, const String& token, LONG type, Bool* value) {
  switch (type) {
    case TOKEN_NAME:
    case TOKEN_QUOTED_NAME:
      index.SetFulfilled(token, *value);
      *value = TRUE;
      return TRUE;
    case TOKEN_OPERATOR:
      if (token != "!") {
        PrintNamesError(IDS_NAMES_OPERATOR, token);
        return FALSE;
      }
      if (!*value) {
        PrintNamesError(IDS_NAMES_DOUBLE_NOT);
        return FALSE;
      }
      *value = FALSE;
      return TRUE;
    case TOKEN_SEPARATOR: return TRUE;
    default: PrintNamesError(IDS_NAMES_TOKEN, token); return FALSE;
  }
}

void PrintEvaluateError(LONG id, const String& detail) {
  PrintNumbered(IDS_EVALUATE_ERROR);
  PrintNumbered(id, detail);
}

Bool EvaluateNode(ParseNode* node, LONG* valid);

// Every operand is evaluated, so every fault below is reported.
Bool EvaluateAll(ParseNode* node, Bool isAnd, LONG* valid) {
  Bool result = isAnd;
  for (ParseNode* operand = node->child; operand; operand = operand->next) {
    LONG operandValid = TRUE;
    const Bool value = EvaluateNode(operand, &operandValid);
    result = isAnd ? (value && result) : (value || result);
    *valid = *valid && operandValid;
  }
  return result;
}

Bool EvaluateDyadic(ParseNode* node, LONG* valid) {
  if (node->contents == "&") return EvaluateAll(node, TRUE, valid);
  if (node->contents == "|") return EvaluateAll(node, FALSE, valid);
  PrintEvaluateError(IDS_EVALUATE_DYADIC, node->contents);
  *valid = FALSE;
  return FALSE;
}

Bool EvaluateMonadic(ParseNode* node, LONG* valid) {
  if (node->contents == "!") return !EvaluateNode(node->child, valid);
  PrintEvaluateError(IDS_EVALUATE_MONADIC, node->contents);
  *valid = FALSE;
  return FALSE;
}

Bool EvaluateNode(ParseNode* node, LONG* valid) {
  *valid = TRUE;
  if (!node) {
    *valid = FALSE;
    return FALSE;
  }
  switch (node->type) {
    case PARSENODE_NAME: {
      const ParseNodeNSId* flagged = Flagged(node);
      return flagged && flagged->fulfilled;
    }
    case PARSENODE_DYADIC: return EvaluateDyadic(node, valid);
    case PARSENODE_MONADIC: return EvaluateMonadic(node, valid);
    default:
      PrintEvaluateError(IDS_EVALUATE_NODE_TYPE, LongToString(node->type) + ", " + node->contents);
      *valid = FALSE;
      return FALSE;
  }
}

Bool MarkNameList(NameNodeIndex& index, const String& names) {
  Bool result = TRUE;
  Bool value = TRUE;
  LONG pos = 0;
  for (;;) {
    LONG type = TOKEN_NONE, status = TOKEN_END;
    const String token = GetNextToken(names, &pos, &type, &status);
    if (status == TOKEN_END) return result;
    if (status == TOKEN_ERROR) {
      PrintTokenizerError(type, token);
      result = FALSE;
    } else if (!MarkToken(index, token, type, &value)) {
      result = FALSE;
    }
  }
}

Bool MarkNamesOfTag(NameNodeIndex& index, BaseTag* tag) {
  if (MarkNameList(index, tag->GetDataInstance()->GetString(NAMEDSTRUCTURETAG_NAMES))) return TRUE;
  PrintNumbered(IDS_NAMES_IN_TAG, tag->GetName());
  return FALSE;
}

Bool MarkNamesOfObject(NameNodeIndex& index, BaseObject* op) {
  Bool result = TRUE;
  for (BaseTag* tag = FindTag(op, ID_NAMEDSTRUCTURETAG); tag; tag = FindNextTag(tag, ID_NAMEDSTRUCTURETAG))
    if (!MarkNamesOfTag(index, tag)) result = FALSE;
  return result;
}

// The number of objects from op up to stopAt or the top, both included.
LONG ChainLength(BaseObject* op, BaseObject* stopAt) {
  LONG length = 1;
  for (; op != stopAt && op->GetUp(); op = op->GetUp()) ++length;
  return length;
}

}  // namespace

void SetAllFulfilled(ParseNode* tree, Bool value) {
  for (; tree; tree = tree->next) {
    SetFulfilled(tree, value);
    SetAllFulfilled(tree->child, value);
  }
}

void SetFulfilledByName(ParseNode* tree, const String& name, Bool value) {
  for (; tree; tree = tree->next) {
    if (tree->type == PARSENODE_NAME && tree->contents == name) SetFulfilled(tree, value);
    SetFulfilledByName(tree->child, name, value);
  }
}

Bool MarkNames(ParseNode* tree, String names) {
  NameNodeIndex index(tree);
  return MarkNameList(index, names);
}

// The parents are gathered first and then marked from the outermost down,
// without recursion: a scene may be deeper than any call stack.
Bool MarkNamesFromTags(ParseNode* tree, Bool ownOnly, BaseObject* op, BaseObject* stopAt) {
  if (!op) return TRUE;
  const LONG length = ownOnly ? 1 : ChainLength(op, stopAt);
  SmallPointerArray<BaseObject> array(length);
  BaseObject** chain = array.Get();
  if (!chain) {
    GePrint("[MarkNamesFromTags()] Could not allocate the chain of parents!");
    return FALSE;
  }
  BaseObject* up = op;
  for (LONG i = 0; i < length; ++i, up = up->GetUp()) chain[i] = up;
  NameNodeIndex index(tree);
  Bool result = TRUE;
  for (LONG i = length - 1; i >= 0; --i)
    if (!MarkNamesOfObject(index, chain[i])) result = FALSE;
  return result;
}

Bool Evaluate(ParseNode* tree, LONG* valid) {
  LONG treeValid = TRUE;
  const Bool result = EvaluateNode(tree, &treeValid);
  if (valid) *valid = treeValid;
  return result;
}

Bool ObjectMatchesExpression(ParseNode* expr, LONG* ok, Bool ownOnly, BaseObject* op, BaseObject* stopAt) {
  if (ok) *ok = TRUE;
  SetAllFulfilled(expr, FALSE);
  const Bool marked = MarkNamesFromTags(expr, ownOnly, op, stopAt);
  LONG valid = TRUE;
  const Bool result = Evaluate(expr, &valid);
  if (marked && valid) return result;
  PrintNumbered(IDS_NAMES_OF_OBJECT, GetObjectPath(op));
  if (ok) *ok = FALSE;
  return result;
}
