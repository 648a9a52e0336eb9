#include "Tokenizer.h"

#include "BaseClasses/CharHelpers.h"
#include "CharacterClasses.h"

namespace {

// One pass over a text, never beyond its end. Tokens are cut out of the
// text whole rather than built a character at a time.
class CTokenReader {
 public:
  CTokenReader(const String& text, LONG* pos) : text_(text), length_(text.GetLength()), pos_(*pos) {
    if (pos_ < 0) pos_ = 0;
  }

  LONG Pos() const { return pos_; }
  Bool AtEnd() const { return pos_ >= length_; }
  UWORD Peek() const { return text_.GetChr(pos_); }
  void Skip() { ++pos_; }
  void SkipWhile(Bool (*belongs)(UWORD)) {
    while (!AtEnd() && belongs(Peek())) Skip();
  }
  String TextFrom(LONG start) const { return text_.SubStr(start, pos_ - start); }

 private:
  const String& text_;
  const LONG length_;
  LONG pos_;
};

// After the opening quote: up to the closing one, each backslash kept with
// the character after it.
void ReadQuotedName(CTokenReader& reader, String& token, LONG* type, LONG* status) {
  reader.Skip();
  const LONG start = reader.Pos();
  while (!reader.AtEnd()) {
    const UWORD c = reader.Peek();
    if (IsQuoteChar(c)) {
      token = reader.TextFrom(start);
      reader.Skip();
      return;
    }
    reader.Skip();
    if (IsEscapeChar(c)) {
      if (reader.AtEnd()) break;
      reader.Skip();
    }
  }
  token = reader.TextFrom(start);
  *status = TOKEN_ERROR;
  *type = TOKEN_ERROR_QUOTE;
}

// A character that starts no token: the error says what kind it is.
void ReadStray(CTokenReader& reader, String& token, LONG* type, LONG* status) {
  const UWORD c = reader.Peek();
  *status = TOKEN_ERROR;
  if (IsSpecialChar(c)) {
    *type = TOKEN_ERROR_SPECIAL;
    token = CharToString(c);
  } else if (IsControlChar(c)) {
    *type = TOKEN_ERROR_CONTROL;
  } else {
    *type = TOKEN_ERROR_CHARACTER;
    token = CharToString(c);
  }
  reader.Skip();
}

struct TokenStart {
  Bool (*starts)(UWORD);
  LONG type;
  Bool (*continues)(UWORD);  // null: the token is its first character
};

// In the order in which they are tried: the classes overlap.
const TokenStart kTokenStarts[] = {
    {IsLetterChar, TOKEN_NAME, IsNameChar},
    {IsQuoteChar, TOKEN_QUOTED_NAME, nullptr},
    {IsNumberChar, TOKEN_NUMBER, IsNameChar},
    {IsDollarChar, TOKEN_DOLLAR_NAME, IsNameChar},
    {IsAtChar, TOKEN_AT_NAME, IsNameChar},
    {IsColonChar, TOKEN_COLON, nullptr},
    {IsBracketChar, TOKEN_BRACKET, nullptr},
    {IsDyadicOperatorChar, TOKEN_OPERATOR, nullptr},
    {IsMonadicOperatorChar, TOKEN_OPERATOR, nullptr},
    {IsComparisonChar, TOKEN_COMPARISON, IsComparisonChar},
    {IsSeparatorChar, TOKEN_SEPARATOR, nullptr},
};

void ReadToken(CTokenReader& reader, String& token, LONG* type, LONG* status) {
  const UWORD c = reader.Peek();
  for (const TokenStart& start : kTokenStarts) {
    if (!start.starts(c)) continue;
    *status = TOKEN_OK;
    *type = start.type;
    if (start.type == TOKEN_QUOTED_NAME) {
      ReadQuotedName(reader, token, type, status);
      return;
    }
    const LONG first = reader.Pos();
    reader.Skip();
    if (start.continues) reader.SkipWhile(start.continues);
    token = reader.TextFrom(first);
    return;
  }
  ReadStray(reader, token, type, status);
}

}  // namespace

String GetNextToken(const String& text, LONG* pos, LONG* type, LONG* status, LONG* start) {
  String token;
  *status = TOKEN_END;
  *type = TOKEN_NONE;
  CTokenReader reader(text, pos);
  reader.SkipWhile(IsWhiteSpaceChar);
  if (start) *start = reader.Pos();
  if (!reader.AtEnd()) ReadToken(reader, token, type, status);
  if ((*type == TOKEN_DOLLAR_NAME || *type == TOKEN_AT_NAME) && *status == TOKEN_OK && token.GetLength() < 2)
    *status = TOKEN_ERROR;
  *pos = reader.Pos();
  return token;
}
