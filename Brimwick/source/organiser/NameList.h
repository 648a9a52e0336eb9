#ifndef BRIMWICK_NAME_LIST_H
#define BRIMWICK_NAME_LIST_H

#include "../foundation/MiniList.h"
#include "../foundation/TextIndex.h"

class CTextErrorLines;

// One structure name of an object: its name without quotes (escapes as
// written), whether it is withdrawn with "!", and the NamedStructureTag it
// was read from (null for a name from any other text; not owned).
class CNameListNode : public TinyListNodeOf<CNameListNode, CMiniListNode> {
 public:
  CNameListNode() = default;
  ~CNameListNode() override;

  void CopyFields(CNameListNode* dest) const;
  // The entry as a name list writes it.
  String ToString() const override;

  LONG negated = FALSE;
  BaseTag* originTag = nullptr;
};

// The structure names of one object, read from and written back into its
// NamedStructureTags. With merge, a name that the list already holds takes
// the new "!" instead of being added again.
class CNameList : public MiniListOf<CNameListNode> {
 public:
  CNameList() = default;
  ~CNameList() override;

  // Each reader keeps the names it could read; FALSE, after console lines,
  // when the text had errors.
  Bool ReadFromString(String text, Bool merge, BaseTag* origin);
  Bool ReadFromTag(BaseTag* tag, Bool merge);
  // Every NamedStructureTag of op, in tag order.
  Bool ReadFromObject(BaseObject* op, Bool merge);
  // Replaces the names of op's tags with this list, which must have been
  // read from op: each name goes back into its tag; the others go into the
  // first tag with useFirstTag, else into a new tag placed last. Tags left
  // without names are deleted. FALSE, with op unchanged, when a needed tag
  // cannot be made.
  Bool WriteToObject(BaseObject* op, Bool useFirstTag);
  // A name of other that this list holds gives it other's "!"; the others
  // are appended. FALSE when one could not be appended.
  Bool MergeFrom(const CNameList* other);
  // Removes the names of other that this list holds with the same "!".
  void RemoveNames(const CNameList* other);
  // The entry of name, given with or without enclosing quotes; *state is 0
  // without one, 1 for one without "!", 2 for one with it.
  CNameListNode* FindEntry(String name, LONG* state) const;

 private:
  using CNameIndex = TextIndexOf<CNameListNode>;
  class NameChains;
  // Where the names of one text go: a null index reads without merge.
  struct NameReading {
    CNameIndex* index;
    BaseTag* origin;
    CTextErrorLines* lines;
  };

  Bool ReadNames(const String& text, CNameIndex* index, BaseTag* origin);
  Bool ReadTagNames(BaseTag* tag, CNameIndex* index);
  Bool ReadToken(const String& token, LONG type, const NameReading& reading, Bool* pending);
  // Null without memory.
  CNameListNode* AppendName(const String& name, Bool negated, BaseTag* origin);
  // For a merge, index with the list's names; null, index left empty,
  // without merge.
  CNameIndex* IndexNames(CNameIndex& index, Bool merge = TRUE) const;
  // The front entry of name; searched from the front once the index is unusable.
  CNameListNode* FindKnown(const CNameIndex& index, const String& name) const;
  // FALSE when a new entry cannot be made.
  Bool MergeName(CNameIndex& index, const String& name, Bool negated, BaseTag* origin);
};

#endif
