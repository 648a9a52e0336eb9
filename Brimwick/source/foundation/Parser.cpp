/*
 * Turns a name-expression text into a ParseNode tree by shift and reduce. ParseExpression gives a
 * fresh ParseStack to a CExpressionParser, whose Run takes token after token from GetNextToken.
 * Names are shifted as operand entries; a dyadic operator first reduces what binds at least as
 * strongly; a ")" reduces down to its "(" and removes both. At the end everything is reduced, and
 * the text parses only when a single operand entry is left, whose tree is handed out. Parsing
 * stops at the first error, which keeps its code and the token's offset.
 */
#include "Parser.h"

#include <new>
#include <utility>
#include <vector>

#include "BaseClasses/ScopedOwner.h"
#include "ConsoleLines.h"
#include "SRNode.h"
#include "Tokenizer.h"

namespace {

// How strongly an operator binds, the higher the more: as dyadic where an
// operand stands before it, as monadic elsewhere. 0, like an operator
// missing here, binds least.
struct OperatorPrecedence {
  const CHAR* text;
  LONG dyadic;
  LONG monadic;
};

// "a + b * c" reduces b * c first, as 8 binds more than 6. "a - b - c" reduces a - b first, as an
// equal precedence is reduced before the next operator is shifted. "*" and the comparisons have
// monadic 0, "!" has dyadic 0.
const OperatorPrecedence kOperatorPrecedences[] = {
    {"!", 0, 10}, {"+", 6, 10}, {"-", 6, 10}, {"*", 8, 0},  {"/", 8, 0}, {"<", 4, 0}, {"<=", 4, 0},
    {">", 4, 0},  {">=", 4, 0}, {"==", 4, 0}, {"<>", 4, 0}, {"&", 3, 0}, {"|", 2, 0},
};

const OperatorPrecedence* FindOperator(const String& op) {
  for (const OperatorPrecedence& entry : kOperatorPrecedences)
    if (op == entry.text) return &entry;
  return nullptr;
}

enum class Reduction { kMade, kNone, kNoMemory };

SRNode* Top(const ParseStack* stack) { return stack->GetLast(); }

Bool IsKind(const SRNode* entry, LONG kind) { return entry && entry->kind == kind; }

ParseNode* TakeTree(SRNode* entry) {
  // The caller takes the tree, and the entry is left without one before it is removed or reused.
  ParseNode* tree = entry->tree;
  entry->tree = nullptr;
  return tree;
}

// The operator entry becomes the operand that stands for its new node.
void BecomeOperand(SRNode* entry, ParseNode* node) {
  // Reusing the operator's entry keeps the new operand at the operator's place between its
  // neighbours, so only the operand entries have to be removed.
  entry->kind = SRNODE_OPERAND;
  entry->name = String();
  entry->precedence = 0;
  entry->tree = node;
}

ParseNode* OperatorNode(const SRNode* op, LONG type, LONG nodeClass) {
  ParseNode* node = CreateParseNode(nodeClass);
  if (!node) {
    PrintNumbered(IDS_PARSE_REDUCE_NO_MEMORY);
    return nullptr;
  }
  node->type = type;
  node->contents = op->name;
  return node;
}

Reduction ReduceMonadic(ParseStack* stack, SRNode* op, SRNode* operand, LONG nodeClass) {
  // The node is made before anything moves, so without memory the stack is left as it was.
  ParseNode* node = OperatorNode(op, PARSENODE_MONADIC, nodeClass);
  if (!node) return Reduction::kNoMemory;
  AddParseChild(TakeTree(operand), node);
  BecomeOperand(op, node);
  stack->RemoveAndDelete(operand);
  return Reduction::kMade;
}

Reduction ReduceDyadic(ParseStack* stack, SRNode* left, SRNode* op, SRNode* right, LONG nodeClass) {
  ParseNode* node = OperatorNode(op, PARSENODE_DYADIC, nodeClass);
  if (!node) return Reduction::kNoMemory;
  // Left before right, so the node's first child is the left operand.
  AddParseChild(TakeTree(left), node);
  AddParseChild(TakeTree(right), node);
  BecomeOperand(op, node);
  stack->RemoveAndDelete(left);
  stack->RemoveAndDelete(right);
  return Reduction::kMade;
}

Reduction Reduce(ParseStack* stack, LONG nodeClass) {
  // q is the top entry, and r and s are the two below it. The patterns are tried in this order: an
  // operand on a monadic operator, then operand, dyadic, operand, then "(" operand ")", which
  // removes the two bracket entries and keeps the operand. Fewer than two entries, or any other
  // shape, reduce nothing.
  SRNode* q = Top(stack);
  SRNode* r = q ? q->GetPrev() : nullptr;
  if (!r) return Reduction::kNone;
  SRNode* s = r->GetPrev();
  if (IsKind(q, SRNODE_OPERAND) && IsKind(r, SRNODE_MONADIC)) return ReduceMonadic(stack, r, q, nodeClass);
  if (IsKind(q, SRNODE_OPERAND) && IsKind(r, SRNODE_DYADIC) && IsKind(s, SRNODE_OPERAND))
    return ReduceDyadic(stack, s, r, q, nodeClass);
  if (IsKind(q, SRNODE_CLOSE) && IsKind(r, SRNODE_OPERAND) && IsKind(s, SRNODE_OPEN)) {
    stack->RemoveAndDelete(s);
    stack->RemoveAndDelete(q);
    return Reduction::kMade;
  }
  return Reduction::kNone;
}

ParseCode TokenizerErrorCode(LONG tokenizerError) {
  switch (tokenizerError) {
    case TOKEN_ERROR_CHARACTER: return PARSE_ERROR_CHARACTER;
    case TOKEN_ERROR_SPECIAL: return PARSE_ERROR_SPECIAL;
    case TOKEN_ERROR_CONTROL: return PARSE_ERROR_CONTROL;
    case TOKEN_ERROR_DOLLAR: return PARSE_ERROR_DOLLAR;
    case TOKEN_ERROR_AT: return PARSE_ERROR_AT;
    case TOKEN_ERROR_QUOTE: return PARSE_ERROR_QUOTE;
    default: return PARSE_ERROR_TOKENIZER;
  }
}

struct ParseCodeMessage {
  ParseCode code;
  LONG message;
};

// In the order of the codes, so that a code finds its text in one step.
constexpr ParseCodeMessage kParseCodeMessages[] = {
    {PARSE_OK, IDS_PARSE_VALID},
    {PARSE_ERROR_CHARACTER, IDS_PARSE_BAD_CHARACTER},
    {PARSE_ERROR_SPECIAL, IDS_PARSE_SPECIAL_CHARACTER},
    {PARSE_ERROR_CONTROL, IDS_PARSE_CONTROL_CHARACTER},
    {PARSE_ERROR_DOLLAR, IDS_PARSE_DOLLAR},
    {PARSE_ERROR_AT, IDS_PARSE_AT},
    {PARSE_ERROR_QUOTE, IDS_PARSE_OPEN_QUOTE},
    {PARSE_ERROR_TOKENIZER, IDS_PARSE_TOKENIZER},
    {PARSE_ERROR_MEMORY, IDS_NO_MEMORY},
    {PARSE_ERROR_UNREDUCED, IDS_PARSE_INCOMPLETE},
    {PARSE_ERROR_BRACKET, IDS_PARSE_BRACKET},
    {PARSE_ERROR_MISPLACED, IDS_PARSE_MISPLACED},
    {PARSE_ERROR_TOO_LONG, IDS_PARSE_ERROR_OTHER},
};

// Checked at compile time: entry i holds code i and there is one entry per code, so
// PrintParseError can index the table by code.
constexpr bool EveryCodeInItsPlace() {
  LONG at = 0;
  for (const ParseCodeMessage& entry : kParseCodeMessages)
    if (entry.code != at++) return false;
  return at == PARSE_CODE_COUNT;
}
static_assert(EveryCodeInItsPlace(), "kParseCodeMessages holds every parse code once, in order");

// One parse: the stack, the position in the text and the first error. The
// operator and "(" entries are also kept apart, top last, so that the
// precedence at the top is found without walking down past the operands.
class CExpressionParser {
 public:
  CExpressionParser(const String& text, LONG nodeClass, ParseStack* stack)
      : text_(text), nodeClass_(nodeClass), stack_(stack) {}

  ParseNode* Run(ParseError* error) {
    // Takes tokens until the end, where Finish decides the result, or until a token leaves an
    // error; a token that fails in the tokenizer is not shifted.
    for (;;) {
      LONG type = TOKEN_NONE, status = TOKEN_END;
      const String token = GetNextToken(text_, &pos_, &type, &status, &tokenStart_);
      if (status == TOKEN_END) return Finish(error);
      if (status == TOKEN_ERROR) Fail(TokenizerErrorCode(type));
      if (status == TOKEN_OK) Shift(token, type);
      if (error_.code != PARSE_OK) break;
    }
    *error = error_;
    return nullptr;
  }

 private:
  ParseNode* Finish(ParseError* error) {
    // Reduces everything, and the text parses only when one operand entry is left. "a b" leaves
    // two operands, "(a" leaves the bracket, and an empty text leaves nothing, so each gives
    // PARSE_ERROR_UNREDUCED.
    if (ReduceWhile(0, FALSE)) {
      SRNode* only = Top(stack_);
      if (only && !only->GetPrev() && only->kind == SRNODE_OPERAND) {
        *error = ParseError();
        return TakeTree(only);
      }
      Fail(PARSE_ERROR_UNREDUCED);
    }
    *error = error_;
    return nullptr;
  }

  // The error is placed at the token being read; at the end that is the
  // text's length.
  void Fail(ParseCode code) { error_ = {code, tokenStart_}; }

  void Shift(const String& token, LONG type) {
    OwnedObj<SRNode> entry(NewObj<SRNode>());
    if (!entry) {
      Fail(PARSE_ERROR_MEMORY);
      return;
    }
    switch (type) {
      case TOKEN_NAME:
      case TOKEN_QUOTED_NAME: return ShiftName(std::move(entry), token);
      case TOKEN_BRACKET: return ShiftBracket(std::move(entry), token);
      case TOKEN_OPERATOR:
      case TOKEN_COMPARISON: return ShiftOperator(std::move(entry), token);
      default: Fail(PARSE_ERROR_MISPLACED);
    }
  }

  void ShiftName(OwnedObj<SRNode> owned, const String& token) {
    SRNode* entry = owned.Get();
    entry->kind = SRNODE_OPERAND;
    // The entry is on the stack before its tree is made, so without memory it stays there with no
    // tree and the parse ends as out of memory.
    stack_->Append(owned.Take());
    entry->tree = CreateParseNode(nodeClass_);
    if (!entry->tree) {
      Fail(PARSE_ERROR_MEMORY);
      return;
    }
    entry->tree->type = PARSENODE_NAME;
    entry->tree->contents = token;
  }

  // Square and curly brackets have no meaning and are left out.
  void ShiftBracket(OwnedObj<SRNode> entry, const String& token) {
    entry->name = token;
    if (token == "(") {
      entry->kind = SRNODE_OPEN;
      Push(std::move(entry));
    } else if (token == ")") {
      entry->kind = SRNODE_CLOSE;
      ShiftClose(std::move(entry));
    }
  }

  void ShiftClose(OwnedObj<SRNode> entry) {
    // First everything since the nearest "(" is reduced to one operand, then the ")" must close it
    // in one reduction. "(a + b)" becomes "(", the operand for a + b, ")", and then that operand
    // alone. "a)" or "()" gives PARSE_ERROR_BRACKET.
    if (!ReduceWhile(0, FALSE)) return;
    stack_->Append(entry.Take());
    if (ReduceOnce() != Reduction::kMade) Fail(PARSE_ERROR_BRACKET);
  }

  void ShiftOperator(OwnedObj<SRNode> entry, const String& token) {
    entry->name = token;
    // Every operator shifted counts, monadic ones too, as each can add a level to the tree.
    if (++operatorCount_ > MAX_PARSE_OPERATORS) {
      Fail(PARSE_ERROR_TOO_LONG);
      return;
    }
    SRNode* top = Top(stack_);
    // With nothing, a "(" or an operator at the top, no operand stands before this operator, so it
    // is monadic. A monadic operator reduces nothing, as its operand is still to come.
    if (!top || top->kind == SRNODE_OPEN || top->kind == SRNODE_DYADIC || top->kind == SRNODE_MONADIC) {
      entry->kind = SRNODE_MONADIC;
      entry->precedence = MonadicOperatorPrecedence(token);
    } else {
      entry->kind = SRNODE_DYADIC;
      entry->precedence = DyadicOperatorPrecedence(token);
      // Reduces while the operator at the top binds at least as strongly. For "a | b & c", at "&"
      // the top "|" has 2 < 3, so nothing is reduced and the final reduction builds a | (b & c).
      // For "!a & b", the "!" at 10 is reduced first.
      if (!ReduceWhile(entry->precedence, TRUE)) return;
    }
    Push(std::move(entry));
  }

  // The stack owns the entry either way; without room to note it beside the
  // stack the parse ends as out of memory.
  void Push(OwnedObj<SRNode> owned) {
    SRNode* entry = owned.Take();
    // The entry is appended before the vector grows, so the stack owns it even when push_back
    // throws.
    stack_->Append(entry);
    try {
      operators_.push_back(entry);
    } catch (const std::bad_alloc&) {
      Fail(PARSE_ERROR_MEMORY);
    }
  }

  // Every reduction turns the operator or "(" entry nearest to the top into
  // an operand or removes it.
  Reduction ReduceOnce() {
    const Reduction reduction = Reduce(stack_, nodeClass_);
    // Popping here keeps operators_ the same as the stack's own operator and "(" entries.
    if (reduction == Reduction::kMade) operators_.pop_back();
    return reduction;
  }

  LONG TopPrecedence() const {
    // An empty list or a "(" reads as 0, so a dyadic operator stops there unless its own
    // precedence is 0.
    if (operators_.empty() || operators_.back()->kind == SRNODE_OPEN) return 0;
    return operators_.back()->precedence;
  }

  // Reduces while a reduction fits and, when byPrecedence, the top operator
  // binds at least as strongly as precedence. A reduction that finds no
  // memory ends the parse: the tree would be built wrongly without it.
  Bool ReduceWhile(LONG precedence, Bool byPrecedence) {
    for (;;) {
      // FALSE only when memory ran out; when no reduction fits, the loop ends with TRUE.
      if (byPrecedence && TopPrecedence() < precedence) return TRUE;
      const Reduction reduction = ReduceOnce();
      if (reduction == Reduction::kNone) return TRUE;
      if (reduction == Reduction::kNoMemory) {
        Fail(PARSE_ERROR_MEMORY);
        return FALSE;
      }
    }
  }

  const String& text_;
  const LONG nodeClass_;
  ParseStack* const stack_;
  LONG pos_ = 0;
  LONG tokenStart_ = 0;
  std::vector<SRNode*> operators_;
  LONG operatorCount_ = 0;
  ParseError error_;
};

}  // namespace

String ParseError::ToString() const {
  if (code == PARSE_OK) return "no error";
  return String("error ") + LongToString(code) + " at " + LongToString(position);
}

OwnedParseTree ParseExpression(const String& text, LONG nodeClass, ParseError* error) {
  ParseError failure;
  OwnedParseTree tree;
  // The stack lives only for this call. On any error the tree stays null, and error may be null.
  OwnedObj<ParseStack> stack(NewObj<ParseStack>());
  if (stack)
    tree.Reset(CExpressionParser(text, nodeClass, stack.Get()).Run(&failure));
  else
    failure.code = PARSE_ERROR_MEMORY;
  if (error) *error = failure;
  return tree;
}

OwnedParseTree ParseExpression(const String& text, LONG nodeClass, ParseCode* error) {
  ParseError failure;
  OwnedParseTree tree = ParseExpression(text, nodeClass, &failure);
  if (error) *error = failure.code;
  return tree;
}

void PrintParseError(ParseCode code) {
  const bool known = code >= PARSE_OK && code < PARSE_CODE_COUNT;
  MessageDialog(GeLoadString(known ? kParseCodeMessages[code].message : IDS_PARSE_ERROR_OTHER));
}

Bool ParseOrShowError(const String& text, LONG nodeClass, OwnedParseTree* tree) {
  ParseCode error = PARSE_OK;
  *tree = ParseExpression(text, nodeClass, &error);
  if (error == PARSE_OK) return TRUE;
  PrintParseError(error);
  return FALSE;
}

LONG DyadicOperatorPrecedence(const String& op) {
  const OperatorPrecedence* entry = FindOperator(op);
  return entry ? entry->dyadic : 0;
}

LONG MonadicOperatorPrecedence(const String& op) {
  const OperatorPrecedence* entry = FindOperator(op);
  return entry ? entry->monadic : 0;
}

LONG TopOperatorPrecedence(const ParseStack* stack) {
  if (!stack) return 0;
  // Walks down past the operands to the first operator or "(", in time proportional to the entries
  // passed, where the parser reads its list kept beside the stack in one step.
  for (const SRNode* entry = Top(stack); entry; entry = entry->GetPrev()) {
    if (entry->kind == SRNODE_OPEN) return 0;
    if (entry->kind == SRNODE_DYADIC || entry->kind == SRNODE_MONADIC) return entry->precedence;
  }
  return 0;
}

Bool ReduceParseStack(ParseStack* stack, LONG nodeClass) {
  return stack && Reduce(stack, nodeClass) == Reduction::kMade;
}
