#ifndef BRIMWICK_LAYER_LIST_H
#define BRIMWICK_LAYER_LIST_H

#include "../foundation/MiniList.h"

// The unit separator between a layer's name and its expression in the
// container text.
constexpr UWORD LAYER_ENTRY_SEPARATOR = 0x001F;

// A layer: a named name expression. simple says whether the expression is a
// single name.
class CLayerNode : public TinyListNodeOf<CLayerNode, CMiniListNode> {
 public:
  CLayerNode() = default;
  ~CLayerNode() override;

  void CopyFields(CLayerNode* dest) const;
  String ToString() const override;
  void Dump(LONG indent) const override;

  // "+" or "-" for simple, the name, U+001F, the expression. A U+001F in the
  // name is written as a blank: it would end the name early and carry the
  // rest of it into the expression.
  String ToContainerString() const;
  // Sets the node from an entry text; after a console line the node keeps
  // what it had when the flag or the separator is missing.
  void ReadFromContainerString(String entry);

  String expression;
  LONG simple = FALSE;
};

// The layers being edited, in display order, and the layers cut or copied.
class CLayerList {
 public:
  CLayerList() = default;
  virtual ~CLayerList();
  CLayerList(const CLayerList&) = delete;
  CLayerList& operator=(const CLayerList&) = delete;

  // Replaces the layers by the entries of a LayerStorageTag's container;
  // the clipboard stays.
  void ReadFromContainer(const BaseContainer& data);
  // Replaces the container's entries by the layers; only the tag's
  // description text survives.
  void WriteToContainer(BaseContainer& data) const;

  MiniListOf<CLayerNode> layers;
  MiniListOf<CLayerNode> clipboard;
};

// The process-wide list, made on first use; null, until a later call
// succeeds, without memory.
CLayerList* GetLayerList();
void FreeLayerList();

// The front layer whose expression equals expression; with simpleOnly only
// simple layers count.
CLayerNode* FindLayerByExpression(const CLayerList* list, const String& expression, Bool simpleOnly);

#endif
