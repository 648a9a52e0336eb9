#ifndef BRIMWICK_PARSER_H
#define BRIMWICK_PARSER_H

#include "BaseClasses/ScopedOwner.h"
#include "ParseNode.h"
#include "SRNode.h"

// The name-expression parser: shift and reduce over the tokens of
// GetNextToken, by operator precedence.
//
//   expression := operand | monadic expression | expression dyadic expression
//               | "(" expression ")"
//   operand    := name | quoted name
//
// An operator is monadic where no operand stands before it: at the start,
// after "(" or after another operator. Operators bind by the precedence
// table in Parser.cpp, the higher first, equal ones from the left; one
// missing from the table binds least. "[", "]", "{" and "}" are left out.
//
// Stack: one entry (SRNode) per operand, operator and "(" in a ParseStack in
// host memory, and beside it the operator and "(" entries alone, top last,
// so that the precedence at the top is found in one step: a parse takes time
// and memory in proportion to the text.
//
// Limits: at most MAX_PARSE_OPERATORS operators, as each can nest the tree
// one level deeper; brackets build no node and nest without bound.

// Why ParseExpression gave no tree; PrintParseError shows each code's own text.
enum ParseCode : LONG {
  PARSE_OK = 0,
  PARSE_ERROR_CHARACTER = 1,  // 1 to 6: the tokenizer's errors 0 to 5
  PARSE_ERROR_SPECIAL = 2,
  PARSE_ERROR_CONTROL = 3,
  PARSE_ERROR_DOLLAR = 4,
  PARSE_ERROR_AT = 5,
  PARSE_ERROR_QUOTE = 6,
  PARSE_ERROR_TOKENIZER = 7,  // any other tokenizer error
  PARSE_ERROR_MEMORY = 8,
  PARSE_ERROR_UNREDUCED = 9,   // not a single operand, also an empty text
  PARSE_ERROR_BRACKET = 10,    // a ")" that closes no "(" with one operand between
  PARSE_ERROR_MISPLACED = 11,  // a number, "$" or "@" name, ":" or separator
  PARSE_ERROR_TOO_LONG = 12,   // more operators than MAX_PARSE_OPERATORS
  PARSE_CODE_COUNT             // one past the last code
};

// Every tree walk recurses once per level, and a chain of operators nests
// one level each; this bound keeps hostile texts off the stack's limit.
constexpr LONG MAX_PARSE_OPERATORS = 1000;

// Why a parse gave no tree, and where: position is the offset of the token
// at which it stopped, or the text's length when it stopped at the end.
struct ParseError {
  ParseCode code = PARSE_OK;
  LONG position = 0;

  // The debug form: "error 10 at 3", or "no error".
  String ToString() const;
};

using OwnedParseTree = OwnedObj<ParseNode>;

// The tree of text, of nodes of nodeClass; null whenever the error's code is
// not PARSE_OK.
OwnedParseTree ParseExpression(const String& text, LONG nodeClass, ParseError* error);
// The same with the code alone.
OwnedParseTree ParseExpression(const String& text, LONG nodeClass, ParseCode* error);
// Shows the code's text in a message box; a code outside the enumeration
// gives the text of an expression that cannot be parsed.
void PrintParseError(ParseCode code);
// Puts the tree of text in *tree; FALSE, after the error's message box and
// with *tree null, when the text does not parse.
Bool ParseOrShowError(const String& text, LONG nodeClass, OwnedParseTree* tree);

LONG DyadicOperatorPrecedence(const String& op);
LONG MonadicOperatorPrecedence(const String& op);
// The precedence of the operator nearest to the top, 0 when a "(" or the
// bottom comes first.
LONG TopOperatorPrecedence(const ParseStack* stack);
// Makes at most one reduction at the top of the stack; TRUE when it made
// one. Without memory for the new node it prints so and changes nothing.
Bool ReduceParseStack(ParseStack* stack, LONG nodeClass);

#endif
