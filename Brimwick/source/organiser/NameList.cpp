#include "NameList.h"

#include "../foundation/ConsoleLines.h"
#include "../foundation/Tokenizer.h"
#include "../foundation/UnicodeStrings.h"
#include "BrimwickIds.h"

namespace {

String NamesOf(const BaseTag* tag) { return tag->GetDataInstance()->GetString(NAMEDSTRUCTURETAG_NAMES); }

void SetNames(BaseTag* tag, const String& names) { tag->GetDataInstance()->SetString(NAMEDSTRUCTURETAG_NAMES, names); }

void AppendEntry(String& names, const String& entry) {
  if (names.GetLength() > 0) names += " ";
  names += entry;
}

void PrintLines(LONG header, LONG id, const String& detail = String()) {
  PrintNumbered(header);
  PrintNumbered(id, detail);
}

void PrintTokenizerError(LONG type, const String& token) {
  switch (type) {
    case TOKEN_ERROR_CHARACTER: return PrintLines(IDS_NAMELIST_ERROR, IDS_NAMES_BAD_CHARACTER, token);
    case TOKEN_ERROR_SPECIAL: return PrintLines(IDS_NAMES_ERROR, IDS_NAMES_SPECIAL_CHARACTER, token);
    case TOKEN_ERROR_CONTROL: return PrintLines(IDS_NAMES_ERROR, IDS_NAMES_CONTROL_CHARACTER);
    case TOKEN_ERROR_DOLLAR: return PrintLines(IDS_NAMELIST_ERROR, IDS_NAMES_DOLLAR);
    case TOKEN_ERROR_AT: return PrintLines(IDS_NAMELIST_ERROR, IDS_NAMES_AT);
    default: return PrintLines(IDS_NAMES_ERROR, IDS_NAMES_OPEN_QUOTE);
  }
}

Bool SameFlag(LONG a, LONG b) { return !a == !b; }

BaseTag* FirstNamedStructureTag(BaseObject* op) { return op->GetTag(ID_NAMEDSTRUCTURETAG); }

// The tag that takes the names without a tag of their own; null when a new
// one is needed and cannot be made.
BaseTag* TagForOtherNames(BaseObject* op, Bool useFirstTag) {
  BaseTag* first = FirstNamedStructureTag(op);
  if (useFirstTag && first) return first;
  return op->MakeTag(ID_NAMEDSTRUCTURETAG, GetLastTag(op));
}

void ClearNames(BaseObject* op) {
  for (BaseTag* tag = FindTag(op, ID_NAMEDSTRUCTURETAG); tag; tag = FindNextTag(tag, ID_NAMEDSTRUCTURETAG))
    SetNames(tag, String());
}

void KillEmptyTags(BaseObject* op) {
  LONG kept = 0;
  for (BaseTag* tag = op->GetTag(ID_NAMEDSTRUCTURETAG, kept); tag; tag = op->GetTag(ID_NAMEDSTRUCTURETAG, kept)) {
    if (NamesOf(tag).GetLength() == 0)
      op->KillTag(ID_NAMEDSTRUCTURETAG, kept);
    else
      ++kept;
  }
}

}  // namespace

CNameListNode::~CNameListNode() = default;

void CNameListNode::CopyFields(CNameListNode* dest) const {
  dest->negated = negated;
  dest->originTag = originTag;
}

String CNameListNode::ToString() const { return (negated ? String("!") : String()) + AddQuotes(name); }

CNameList::~CNameList() = default;

Bool CNameList::AppendName(const String& name, Bool negated, BaseTag* origin) {
  CNameListNode* node = NewObj<CNameListNode>();
  if (!node) return FALSE;
  node->name = name;
  node->negated = negated;
  node->originTag = origin;
  Append(node);
  return TRUE;
}

// *pending is the "!" waiting for the next name.
Bool CNameList::ReadToken(const String& token, LONG type, Bool merge, BaseTag* origin, Bool* pending) {
  switch (type) {
    case TOKEN_NAME:
    case TOKEN_QUOTED_NAME: {
      const Bool negated = *pending;
      *pending = FALSE;
      CNameListNode* known = merge ? FindByName(token) : nullptr;
      if (known) {
        known->negated = negated;
        return TRUE;
      }
      if (AppendName(token, negated, origin)) return TRUE;
      PrintLines(IDS_NAMELIST_ERROR, IDS_NO_MEMORY);
      return FALSE;
    }
    case TOKEN_OPERATOR:
      if (token != "!") {
        PrintLines(IDS_NAMELIST_ERROR, IDS_NAMES_OPERATOR, token);
        return FALSE;
      }
      if (*pending) {
        PrintLines(IDS_NAMELIST_ERROR, IDS_NAMES_DOUBLE_NOT);
        return FALSE;
      }
      *pending = TRUE;
      return TRUE;
    case TOKEN_SEPARATOR: return TRUE;
    default: PrintLines(IDS_NAMELIST_ERROR, IDS_NAMES_TOKEN, token); return FALSE;
  }
}

Bool CNameList::ReadFromString(String text, Bool merge, BaseTag* origin) {
  Bool result = TRUE;
  Bool pending = FALSE;
  LONG pos = 0;
  for (;;) {
    LONG type = TOKEN_NONE, status = TOKEN_END;
    const String token = GetNextToken(text, &pos, &type, &status);
    if (status == TOKEN_END) return result;
    if (status == TOKEN_ERROR) {
      PrintTokenizerError(type, token);
      result = FALSE;
    } else if (!ReadToken(token, type, merge, origin, &pending)) {
      result = FALSE;
    }
  }
}

Bool CNameList::ReadFromTag(BaseTag* tag, Bool merge) {
  if (!tag) return TRUE;
  if (ReadFromString(NamesOf(tag), merge, tag)) return TRUE;
  PrintNumbered(IDS_NAMES_IN_TAG, tag->GetName());
  return FALSE;
}

Bool CNameList::ReadFromObject(BaseObject* op, Bool merge) {
  if (!op) return TRUE;
  Bool result = TRUE;
  for (BaseTag* tag = FindTag(op, ID_NAMEDSTRUCTURETAG); tag; tag = FindNextTag(tag, ID_NAMEDSTRUCTURETAG))
    if (!ReadFromTag(tag, merge)) result = FALSE;
  if (!result) PrintNumbered(IDS_NAMES_OF_OBJECT, GetObjectPath(op));
  return result;
}

// The tag for the names without one is found or made before anything is
// changed, so that a failure leaves op as it was.
Bool CNameList::WriteToObject(BaseObject* op, Bool useFirstTag) {
  if (!op) return TRUE;
  String otherNames;
  for (CNameListNode* node = GetFirst(); node; node = node->GetNext())
    if (!node->originTag) AppendEntry(otherNames, node->ToString());
  BaseTag* otherTag = nullptr;
  if (otherNames.GetLength() > 0) {
    otherTag = TagForOtherNames(op, useFirstTag);
    if (!otherTag) {
      PrintLines(IDS_NAMELIST_WRITE, IDS_NO_MEMORY);
      return FALSE;
    }
  }
  ClearNames(op);
  for (CNameListNode* node = GetFirst(); node; node = node->GetNext()) {
    if (!node->originTag) continue;
    String names = NamesOf(node->originTag);
    AppendEntry(names, node->ToString());
    SetNames(node->originTag, names);
  }
  if (otherTag) {
    String names = NamesOf(otherTag);
    AppendEntry(names, otherNames);
    SetNames(otherTag, names);
  }
  KillEmptyTags(op);
  return TRUE;
}

Bool CNameList::MergeFrom(const CNameList* other) {
  if (!other) return TRUE;
  Bool result = TRUE;
  for (CNameListNode* entry = other->GetFirst(); entry; entry = entry->GetNext()) {
    CNameListNode* known = FindByName(entry->name);
    if (known) {
      known->negated = entry->negated;
    } else if (!AppendName(entry->name, entry->negated, entry->originTag)) {
      PrintLines(IDS_NAMELIST_MERGE, IDS_NO_MEMORY);
      result = FALSE;
    }
  }
  return result;
}

void CNameList::RemoveNames(const CNameList* other) {
  if (!other) return;
  // The next entry is taken first: other may be this list.
  for (CNameListNode *entry = other->GetFirst(), *next = nullptr; entry; entry = next) {
    next = entry->GetNext();
    CNameListNode* known = FindByName(entry->name);
    if (known && SameFlag(known->negated, entry->negated)) RemoveAndDelete(known);
  }
}

CNameListNode* CNameList::FindEntry(String name, LONG* state) const {
  CNameListNode* entry = FindByName(StripQuotes(name));
  if (state) *state = !entry ? 0 : entry->negated ? 2 : 1;
  return entry;
}
