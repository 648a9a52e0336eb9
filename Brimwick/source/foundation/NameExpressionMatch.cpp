#include "NameExpressionMatch.h"

#include <algorithm>

#include "BaseClasses/SceneHelpers.h"
#include "ConsoleLines.h"
#include "GrowingArray.h"
#include "NamedStructureIds.h"
#include "Tokenizer.h"
#include "WalkPath.h"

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
// long list then costs a search instead of a walk of the whole tree. Nodes of
// equal contents form a run, whose first position names it. Without memory
// for the index, names are marked by walking the tree, with the same flags.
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

  Bool IsIndexed() const { return nodes_ != nullptr; }
  LONG GetCount() const { return count_; }

  // The run of name, -1 without one; only for an index that IsIndexed.
  LONG RunOf(const String& name) const {
    ParseNodeNSId** node = std::lower_bound(nodes_, nodes_ + count_, name, [](const ParseNodeNSId* a, const String& n) {
      return a->contents.Compare(n) < 0;
    });
    return node != nodes_ + count_ && (*node)->contents == name ? static_cast<LONG>(node - nodes_) : -1;
  }
  // The position after the run that starts at run.
  LONG RunEnd(LONG run) const {
    LONG end = run + 1;
    while (end < count_ && nodes_[end]->contents == nodes_[run]->contents) ++end;
    return end;
  }
  void SetRun(LONG run, LONG end, Bool value) {
    for (LONG i = run; i < end; ++i) nodes_[i]->fulfilled = value;
  }

  void SetFulfilled(const String& name, Bool value) {
    if (!nodes_) return SetFulfilledByName(tree_, name, value);
    const LONG run = RunOf(name);
    if (run >= 0) SetRun(run, RunEnd(run), value);
  }

 private:
  ParseNode* tree_;
  LONG count_;
  SmallPointerArray<ParseNodeNSId> array_;
  ParseNodeNSId** nodes_ = array_.Get();
};

void PrintTokenizerError(CTextErrorLines& lines, LONG type, const String& token) {
  switch (type) {
    case TOKEN_ERROR_CHARACTER: return lines.Print(IDS_NAMES_ERROR, IDS_NAMES_BAD_CHARACTER, token);
    case TOKEN_ERROR_SPECIAL: return lines.Print(IDS_NAMES_ERROR, IDS_NAMES_SPECIAL_CHARACTER, token);
    case TOKEN_ERROR_CONTROL: return lines.Print(IDS_NAMES_ERROR, IDS_NAMES_CONTROL_CHARACTER);
    case TOKEN_ERROR_DOLLAR: return lines.Print(IDS_NAMES_ERROR, IDS_NAMES_DOLLAR);
    case TOKEN_ERROR_AT: return lines.Print(IDS_NAMES_ERROR, IDS_NAMES_AT);
    default: return lines.Print(IDS_NAMES_ERROR, IDS_NAMES_OPEN_QUOTE);
  }
}

// One token of a name list; FALSE when it is an error. *value is the flag
// for the next name: a "!" clears it until a name has taken it. Marks is
// anything with SetFulfilled (name, value).
template <class Marks>
Bool MarkToken(Marks& marks, CTextErrorLines& lines, const String& token, LONG type, Bool* value) {
  switch (type) {
    case TOKEN_NAME:
    case TOKEN_QUOTED_NAME:
      marks.SetFulfilled(token, *value);
      *value = TRUE;
      return TRUE;
    case TOKEN_OPERATOR:
      if (token != "!") {
        lines.Print(IDS_NAMES_ERROR, IDS_NAMES_OPERATOR, token);
        return FALSE;
      }
      if (!*value) {
        lines.Print(IDS_NAMES_ERROR, IDS_NAMES_DOUBLE_NOT);
        return FALSE;
      }
      *value = FALSE;
      return TRUE;
    case TOKEN_SEPARATOR: return TRUE;
    default: lines.Print(IDS_NAMES_ERROR, IDS_NAMES_TOKEN, token); return FALSE;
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

template <class Marks>
Bool MarkNameList(Marks& marks, const String& names, Bool quiet) {
  CTextErrorLines lines(quiet);
  Bool result = TRUE;
  Bool value = TRUE;
  LONG pos = 0;
  for (;;) {
    LONG type = TOKEN_NONE, status = TOKEN_END;
    const String token = GetNextToken(names, &pos, &type, &status);
    if (status == TOKEN_END) break;
    if (status == TOKEN_ERROR) {
      PrintTokenizerError(lines, type, token);
      result = FALSE;
    } else if (!MarkToken(marks, lines, token, type, &value)) {
      result = FALSE;
    }
  }
  lines.PrintSkipped();
  return result;
}

template <class Marks>
Bool MarkNamesOfTag(Marks& marks, BaseTag* tag, Bool quiet) {
  if (MarkNameList(marks, tag->GetDataInstance()->GetString(NAMEDSTRUCTURETAG_NAMES), quiet)) return TRUE;
  if (!quiet) PrintNumbered(IDS_NAMES_IN_TAG, tag->GetName());
  return FALSE;
}

template <class Marks>
Bool MarkNamesOfObject(Marks& marks, BaseObject* op, Bool quiet) {
  Bool result = TRUE;
  for (BaseTag* tag = FindTag(op, ID_NAMEDSTRUCTURETAG); tag; tag = FindNextTag(tag, ID_NAMEDSTRUCTURETAG))
    if (!MarkNamesOfTag(marks, tag, quiet)) result = FALSE;
  return result;
}

// The number of objects from op up to stopAt or the top, both included.
LONG ChainLength(BaseObject* op, BaseObject* stopAt) {
  LONG length = 1;
  for (; op != stopAt && op->GetUp(); op = op->GetUp()) ++length;
  return length;
}

// The expression's value by the marks made; *ok FALSE, after a console line
// with op's path, when the marking or the evaluation failed.
Bool EvaluateMarked(ParseNode* expr, Bool marked, BaseObject* op, LONG* ok) {
  LONG valid = TRUE;
  const Bool result = Evaluate(expr, &valid);
  if (marked && valid) return result;
  PrintNumbered(IDS_NAMES_OF_OBJECT, GetObjectPath(op));
  if (ok) *ok = FALSE;
  return result;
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
  return MarkNameList(index, names, FALSE);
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
    if (!MarkNamesOfObject(index, chain[i], FALSE)) result = FALSE;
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
  return EvaluateMarked(expr, marked, op, ok);
}

// The marks of the objects from the top of the scene down to the last object
// matched, one level of the walk's path per object, each with the changes
// its names made, so that the next object of a walk takes back only the
// levels that are not its parents' and adds its own. The marks are kept by
// run of the index and copied into the tree for each match. Unusable once
// memory ran out.
class CInheritedNameMatch::Path {
 public:
  explicit Path(ParseNode* expr)
      : index_(expr), values_(NewMem<LONG>(index_.GetCount())), runEnds_(NewMem<LONG>(index_.GetCount())) {
    SetAllFulfilled(expr, FALSE);
    const LONG count = index_.GetCount();
    broken_ = !index_.IsIndexed() || (count > 0 && (!values_ || !runEnds_));
    if (broken_) return;
    for (LONG run = 0; run < count; run = runEnds_[run]) runEnds_[run] = index_.RunEnd(run);
  }
  ~Path() {
    DeleteMem(values_);
    DeleteMem(runEnds_);
  }
  Path(const Path&) = delete;
  Path& operator=(const Path&) = delete;

  // Makes op the last level; FALSE when the path is unusable.
  Bool Reach(BaseObject* op) {
    if (broken_) return FALSE;
    const LONG keep = LevelsToKeep(levels_, op);
    PopTo(keep);
    if (!CollectMissingLevels(levels_, keep, op, missing_)) return Break();
    for (LONG i = missing_.GetCount() - 1; i >= 0 && !broken_; --i) Push(missing_[i]);
    return !broken_;
  }
  // Whether a name list of the last level or above it has errors.
  Bool IsFaulty() const { return levels_[levels_.GetCount() - 1].faulty; }
  void WriteFlags() {
    for (LONG run = 0; run < index_.GetCount(); run = runEnds_[run]) index_.SetRun(run, runEnds_[run], values_[run]);
  }
  // For the marking of a name list.
  void SetFulfilled(const String& name, Bool value) {
    const LONG run = index_.RunOf(name);
    if (run < 0 || values_[run] == value) return;
    if (!changes_.Append(Change{run, values_[run]})) Break();
    values_[run] = value;
  }

 private:
  struct Level {
    BaseObject* object;
    LONG firstChange;
    Bool faulty;
  };
  struct Change {
    LONG run;
    LONG old;
  };

  Bool Break() {
    broken_ = TRUE;
    return FALSE;
  }
  void PopTo(LONG count) {
    if (count >= levels_.GetCount()) return;
    const LONG first = levels_[count].firstChange;
    for (LONG i = changes_.GetCount() - 1; i >= first; --i) values_[changes_[i].run] = changes_[i].old;
    changes_.Truncate(first);
    levels_.Truncate(count);
  }
  // The names are read quietly: an object below a faulty list is matched
  // the slow way, which prints its lines as every object always has.
  void Push(BaseObject* op) {
    const LONG count = levels_.GetCount();
    const Bool parentFaulty = count > 0 && levels_[count - 1].faulty;
    if (!levels_.Append(Level{op, changes_.GetCount(), parentFaulty})) {
      Break();
      return;
    }
    if (!MarkNamesOfObject(*this, op, TRUE)) levels_[count].faulty = TRUE;
  }

  NameNodeIndex index_;
  LONG* values_;
  LONG* runEnds_;
  GrowingArray<Level> levels_;
  GrowingArray<Change> changes_;
  GrowingArray<BaseObject*> missing_;
  Bool broken_ = FALSE;
};

CInheritedNameMatch::CInheritedNameMatch(ParseNode* expr) : expr_(expr) {}

CInheritedNameMatch::~CInheritedNameMatch() { DeleteObj(path_); }

Bool CInheritedNameMatch::Matches(BaseObject* op, Bool ownOnly, LONG* ok) {
  if (ownOnly || !op) return ObjectMatchesExpression(expr_, ok, ownOnly, op, nullptr);
  if (!path_) path_ = NewObj<Path>(expr_);
  if (!path_ || !path_->Reach(op) || path_->IsFaulty()) return ObjectMatchesExpression(expr_, ok, FALSE, op, nullptr);
  if (ok) *ok = TRUE;
  path_->WriteFlags();
  return EvaluateMarked(expr_, TRUE, op, ok);
}
