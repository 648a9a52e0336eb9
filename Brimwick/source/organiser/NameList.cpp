/*
 * Reads structure names from name-list text into a list of entries, merges and removes such lists,
 * and writes the entries back into an object's NamedStructureTags. Text goes through GetNextToken
 * and ReadToken, which turn each name into an entry that carries its "!" and the tag it came from.
 * With merge, a TextIndex over the names lets a repeated name update the existing entry instead of
 * adding another. WriteToObject empties every NamedStructureTag and refills each one from the
 * entries that name it, so it depends on the list having been read from the same object.
 */
#include "NameList.h"

#include "../foundation/ConsoleLines.h"
#include "../foundation/TextIndex.h"
#include "../foundation/Tokenizer.h"
#include "../foundation/UnicodeStrings.h"
#include "BrimwickIds.h"

namespace {

// A tag keeps all its names as one string under NAMEDSTRUCTURETAG_NAMES in its data.
String NamesOf(const BaseTag* tag) { return tag->GetDataInstance()->GetString(NAMEDSTRUCTURETAG_NAMES); }

void SetNames(BaseTag* tag, const String& names) { tag->GetDataInstance()->SetString(NAMEDSTRUCTURETAG_NAMES, names); }

// Entries are separated by one space, and an empty string gets no leading space: "" then "a" gives
// "a", and then "!b" gives "a !b".
void AppendEntry(String& names, const String& entry) {
  if (names.GetLength() > 0) names += " ";
  names += entry;
}

// Prints a header line, then the line for id with detail when one is given.
void PrintLines(LONG header, LONG id, const String& detail = String()) {
  PrintNumbered(header);
  PrintNumbered(id, detail);
}

// Maps a tokenizer error type to its console line. The token text is shown only for the bad and
// special character cases, and any unlisted type is reported as an open quote.
void PrintTokenizerError(CTextErrorLines& lines, LONG type, const String& token) {
  switch (type) {
    case TOKEN_ERROR_CHARACTER: return lines.Print(IDS_NAMELIST_ERROR, IDS_NAMES_BAD_CHARACTER, token);
    case TOKEN_ERROR_SPECIAL: return lines.Print(IDS_NAMES_ERROR, IDS_NAMES_SPECIAL_CHARACTER, token);
    case TOKEN_ERROR_CONTROL: return lines.Print(IDS_NAMES_ERROR, IDS_NAMES_CONTROL_CHARACTER);
    case TOKEN_ERROR_DOLLAR: return lines.Print(IDS_NAMELIST_ERROR, IDS_NAMES_DOLLAR);
    case TOKEN_ERROR_AT: return lines.Print(IDS_NAMELIST_ERROR, IDS_NAMES_AT);
    default: return lines.Print(IDS_NAMES_ERROR, IDS_NAMES_OPEN_QUOTE);
  }
}

// Compares the two flags as truth values, so any two non-zero flags count as equal.
Bool SameFlag(LONG a, LONG b) { return !a == !b; }

BaseTag* FirstNamedStructureTag(BaseObject* op) { return op->GetTag(ID_NAMEDSTRUCTURETAG); }

// The tag that takes the names without a tag of their own; null when a new
// one is needed and cannot be made.
BaseTag* TagForOtherNames(BaseObject* op, Bool useFirstTag) {
  BaseTag* first = FirstNamedStructureTag(op);
  if (useFirstTag && first) return first;
  // The new tag is placed after the object's last tag, so it comes last in tag order and its names
  // are read last.
  return op->MakeTag(ID_NAMEDSTRUCTURETAG, GetLastTag(op));
}

// Empties every NamedStructureTag without deleting any, so that WriteToObject can refill them in
// list order.
void ClearNames(BaseObject* op) {
  for (BaseTag* tag = FindTag(op, ID_NAMEDSTRUCTURETAG); tag; tag = FindNextTag(tag, ID_NAMEDSTRUCTURETAG))
    SetNames(tag, String());
}

void KillEmptyTags(BaseObject* op) {
  LONG kept = 0;
  // kept counts the tags kept so far, so GetTag(..., kept) is always the first tag not yet
  // checked. Killing a tag shifts the next one into the same position, which is why kept grows
  // only when a tag stays.
  for (BaseTag* tag = op->GetTag(ID_NAMEDSTRUCTURETAG, kept); tag; tag = op->GetTag(ID_NAMEDSTRUCTURETAG, kept)) {
    if (NamesOf(tag).GetLength() == 0)
      op->KillTag(ID_NAMEDSTRUCTURETAG, kept);
    else
      ++kept;
  }
}

}  // namespace

CNameListNode::~CNameListNode() = default;

// Copies only the "!" and the origin tag; name is not copied.
void CNameListNode::CopyFields(CNameListNode* dest) const {
  dest->negated = negated;
  dest->originTag = originTag;
}

// The text written back into a tag: "!" when negated, then the form AddQuotes gives the name.
String CNameListNode::ToString() const { return (negated ? String("!") : String()) + AddQuotes(name); }

CNameList::~CNameList() = default;

CNameListNode* CNameList::AppendName(const String& name, Bool negated, BaseTag* origin) {
  CNameListNode* node = NewObj<CNameListNode>();
  if (!node) return nullptr;
  node->name = name;
  node->negated = negated;
  node->originTag = origin;
  Append(node);
  return node;
}

CNameList::CNameIndex* CNameList::IndexNames(CNameIndex& index, Bool merge) const {
  if (!merge) return nullptr;
  // The index keys point at the nodes' own name strings, so each node must stay alive while the
  // index is in use.
  for (CNameListNode* node : *this) index.Add(&node->name, node);
  return &index;
}

CNameListNode* CNameList::FindKnown(const CNameIndex& index, const String& name) const {
  return index.IsUsable() ? index.Find(name) : FindByName(name);
}

// A name that the list holds takes the new "!"; any other is appended.
Bool CNameList::MergeName(CNameIndex& index, const String& name, Bool negated, BaseTag* origin) {
  CNameListNode* known = FindKnown(index, name);
  if (known) {
    known->negated = negated;
    return TRUE;
  }
  CNameListNode* added = AppendName(name, negated, origin);
  // The new entry joins the index so that a later repeat in the same text merges into it. With
  // merge, "a !a" leaves one entry, "!a".
  if (added) index.Add(&added->name, added);
  return added != nullptr;
}

// *pending is the "!" waiting for the next name; a null index reads
// without merge.
Bool CNameList::ReadToken(const String& token, LONG type, const NameReading& reading, Bool* pending) {
  switch (type) {
    case TOKEN_NAME:
    case TOKEN_QUOTED_NAME: {
      // The pending "!" is used up by this name whether or not the name can be stored.
      const Bool negated = *pending;
      *pending = FALSE;
      const Bool added = reading.index ? MergeName(*reading.index, token, negated, reading.origin)
                                       : AppendName(token, negated, reading.origin) != nullptr;
      if (added) return TRUE;
      reading.lines->Print(IDS_NAMELIST_ERROR, IDS_NO_MEMORY);
      return FALSE;
    }
    case TOKEN_OPERATOR:
      // "!" is the only operator a name list accepts.
      if (token != "!") {
        reading.lines->Print(IDS_NAMELIST_ERROR, IDS_NAMES_OPERATOR, token);
        return FALSE;
      }
      // A second "!" before a name, as in "!!a", is an error, and the pending flag stays set.
      if (*pending) {
        reading.lines->Print(IDS_NAMELIST_ERROR, IDS_NAMES_DOUBLE_NOT);
        return FALSE;
      }
      *pending = TRUE;
      return TRUE;
    case TOKEN_SEPARATOR: return TRUE;
    default: reading.lines->Print(IDS_NAMELIST_ERROR, IDS_NAMES_TOKEN, token); return FALSE;
  }
}

Bool CNameList::ReadNames(const String& text, CNameIndex* index, BaseTag* origin) {
  CTextErrorLines lines;
  const NameReading reading{index, origin, &lines};
  Bool result = TRUE;
  Bool pending = FALSE;
  LONG pos = 0;
  // Reading continues past errors, so every bad token gets its line and every good name is kept;
  // result only records that some error occurred.
  for (;;) {
    LONG type = TOKEN_NONE, status = TOKEN_END;
    const String token = GetNextToken(text, &pos, &type, &status);
    if (status == TOKEN_END) break;
    if (status == TOKEN_ERROR) {
      PrintTokenizerError(lines, type, token);
      result = FALSE;
    } else if (!ReadToken(token, type, reading, &pending)) {
      result = FALSE;
    }
  }
  lines.PrintSkipped();
  return result;
}

Bool CNameList::ReadFromString(String text, Bool merge, BaseTag* origin) {
  CNameIndex index;
  // The index lives only for this read, and IndexNames leaves it unused when merge is off.
  return ReadNames(text, IndexNames(index, merge), origin);
}

Bool CNameList::ReadTagNames(BaseTag* tag, CNameIndex* index) {
  if (ReadNames(NamesOf(tag), index, tag)) return TRUE;
  // This line is printed after the text's own error lines and names the tag they came from.
  PrintNumbered(IDS_NAMES_IN_TAG, tag->GetName());
  return FALSE;
}

Bool CNameList::ReadFromTag(BaseTag* tag, Bool merge) {
  // A null tag reads as an empty one.
  if (!tag) return TRUE;
  CNameIndex index;
  return ReadTagNames(tag, IndexNames(index, merge));
}

// One index serves all the tags: an object may carry many.
Bool CNameList::ReadFromObject(BaseObject* op, Bool merge) {
  if (!op) return TRUE;
  CNameIndex index;
  CNameIndex* const merging = IndexNames(index, merge);
  Bool result = TRUE;
  for (BaseTag* tag = FindTag(op, ID_NAMEDSTRUCTURETAG); tag; tag = FindNextTag(tag, ID_NAMEDSTRUCTURETAG))
    if (!ReadTagNames(tag, merging)) result = FALSE;
  // After the errors of all the object's tags, one line gives the object's path.
  if (!result) PrintNumbered(IDS_NAMES_OF_OBJECT, GetObjectPath(op));
  return result;
}

// The tag for the names without one is found or made before anything is
// changed, so that a failure leaves op as it was.
Bool CNameList::WriteToObject(BaseObject* op, Bool useFirstTag) {
  if (!op) return TRUE;
  String otherNames;
  // Entries without an origin tag are joined first, in list order, into one string meant for a
  // single tag.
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
  // From here on every tag is rebuilt from the list, so a name that is not in the list disappears
  // from op.
  ClearNames(op);
  for (CNameListNode* node = GetFirst(); node; node = node->GetNext()) {
    if (!node->originTag) continue;
    // NamesOf returns what earlier passes of this loop have already written, so each tag gets its
    // entries in list order.
    String names = NamesOf(node->originTag);
    AppendEntry(names, node->ToString());
    SetNames(node->originTag, names);
  }
  // With useFirstTag, the other names follow whatever entries the first tag already received as
  // their origin.
  if (otherTag) {
    String names = NamesOf(otherTag);
    AppendEntry(names, otherNames);
    SetNames(otherTag, names);
  }
  // Deletes every tag left with no names, including one whose names were all removed from the
  // list.
  KillEmptyTags(op);
  return TRUE;
}

Bool CNameList::MergeFrom(const CNameList* other) {
  if (!other) return TRUE;
  CNameIndex index;
  // merge defaults to TRUE, so both the names already in this list and those appended from other
  // are found by key.
  IndexNames(index);
  Bool result = TRUE;
  for (CNameListNode* entry = other->GetFirst(); entry; entry = entry->GetNext()) {
    // Appended entries keep other's origin tag.
    if (MergeName(index, entry->name, entry->negated, entry->originTag)) continue;
    PrintLines(IDS_NAMELIST_MERGE, IDS_NO_MEMORY);
    result = FALSE;
  }
  return result;
}

// The entries of each name in list order: the front one is the one a search
// from the front finds, and the next takes its place when it goes. Unlinked
// entries are deleted only at the end, since their names key the index.
class CNameList::NameChains {
 public:
  // entries_ is sized from count_, which works because count_ is declared before entries_.
  explicit NameChains(CNameList& list) : list_(list), count_(list.GetCount()), entries_(NewMem<Entry>(count_)) {
    if (!entries_) return;
    LONG i = 0;
    for (CNameListNode* node : list) {
      // Each entry starts as a chain of its own: next is -1, and last and front point at the entry
      // itself, which matters only for a head.
      entries_[i] = Entry{node, -1, i, i, FALSE};
      // Only the first entry of each name goes into heads_; a repeat is linked after its chain's
      // last entry. For "a b a", heads_ maps a to 0 and b to 1, with entries[0].next == 2 and
      // entries[0].last == 2.
      if (Entry* head = heads_.Find(node->name)) {
        entries_[head->last].next = i;
        head->last = i;
      } else {
        heads_.Add(&node->name, &entries_[i]);
      }
      ++i;
    }
  }
  // Unlinked nodes are deleted only here. The loop checks entries_ because its allocation may have
  // failed.
  ~NameChains() {
    for (LONG i = 0; i < count_ && entries_; ++i)
      if (entries_[i].unlinked) DeleteObj(entries_[i].node);
    DeleteMem(entries_);
  }
  NameChains(const NameChains&) = delete;
  NameChains& operator=(const NameChains&) = delete;

  // The chains are usable when the array exists (or the list was empty) and heads_ is usable.
  Bool IsUsable() const { return (entries_ || count_ == 0) && heads_.IsUsable(); }
  void RemoveFront(const CNameListNode* entry) {
    Entry* head = heads_.Find(entry->name);
    // A name that is not in this list, or whose entries have all been removed, is skipped.
    if (!head || head->front < 0) return;
    Entry& front = entries_[head->front];
    // Only the front entry is compared. If this list holds "a" then "!a", removing "!a" removes
    // nothing, because the front "a" has no "!".
    if (!SameFlag(front.node->negated, entry->negated)) return;
    head->front = front.next;
    front.unlinked = TRUE;
    // The node leaves the list but stays allocated, since heads_ may still key on its name.
    list_.Remove(front.node);
  }

 private:
  struct Entry {
    CNameListNode* node;
    // Index of the next entry with the same name; -1 at the chain's end.
    LONG next;
    LONG last;   // of a chain's head: its last entry
    LONG front;  // of a chain's head: its front entry still in the list
    Bool unlinked;
  };

  CNameList& list_;
  LONG count_;
  Entry* entries_;
  TextIndexOf<Entry> heads_;
};

void CNameList::RemoveNames(const CNameList* other) {
  if (!other) return;
  NameChains chains(*this);
  // The next entry is taken first: other may be this list.
  for (CNameListNode *entry = other->GetFirst(), *next = nullptr; entry; entry = next) {
    next = entry->GetNext();
    // Each entry of other removes at most one entry of this list, so "a a" in other removes two
    // entries named a.
    if (chains.IsUsable()) {
      chains.RemoveFront(entry);
      continue;
    }
    // Without chains, the first entry of the name is found by searching the list and deleted at
    // once.
    CNameListNode* known = FindByName(entry->name);
    if (known && SameFlag(known->negated, entry->negated)) RemoveAndDelete(known);
  }
}

CNameListNode* CNameList::FindEntry(String name, LONG* state) const {
  CNameListNode* entry = FindByName(StripQuotes(name));
  if (state) *state = !entry ? 0 : entry->negated ? 2 : 1;
  return entry;
}
