/*
 * Holds the process-wide layer list and converts layers to and from the text entries in a storage
 * tag's container. Each layer becomes one string: a flag character for simple, the name, U+001F,
 * then the expression. WriteToContainer stores these strings under consecutive ids from
 * LAYERSTORAGETAG_FIRST_ENTRY together with their count. ReadFromContainer rebuilds the layers
 * from the same ids, reading no more entries than the container holds.
 */
#include "LayerList.h"

#include "../foundation/ConsoleLines.h"
#include "BaseClasses/CharHelpers.h"
#include "BrimwickIds.h"

namespace {

CLayerList* globalLayerList = nullptr;

String YesNo(LONG value) { return value ? String("yes") : String("no"); }

// The first separator at position 1 or later; -1 when there is none.
LONG FindSeparator(const String& entry) {
  // Position 0 holds the simple flag, so the search starts at 1; a separator found right there
  // means an empty name.
  for (LONG pos = 1; pos < entry.GetLength(); ++pos)
    if (entry.GetChr(pos) == LAYER_ENTRY_SEPARATOR) return pos;
  return -1;
}

// The stored count (absent reads as 0; below 1 reads nothing), at most the
// container's entries: a damaged count must not make the reader allocate
// more layers than the container could fill.
LONG EntryCount(const BaseContainer& data) {
  const LONG count = data.GetLong(LAYERSTORAGETAG_COUNT);
  const LONG held = data.GetEntryCount();
  // Example: a stored count of 40 in a container of 12 entries reads 12 layers, after the console
  // line.
  if (count <= held) return count;
  GePrint(String("[CLayerList::ReadFromContainer()] Entry count ") + LongToString(count) + " exceeds the " +
          LongToString(held) + " entries of the container; only those are read!");
  return held;
}

}  // namespace

CLayerNode::~CLayerNode() = default;

void CLayerNode::CopyFields(CLayerNode* dest) const {
  dest->expression = expression;
  dest->simple = simple;
}

String CLayerNode::ToString() const {
  return String("CLayerNode: (") + CMiniListNode::ToString() + ", Expression: " + expression +
         ", Simple: " + YesNo(simple) + ")";
}

void CLayerNode::Dump(LONG indent) const {
  GePrint(Blanks(indent) + "CLayerNode: ");
  CMiniListNode::Dump(indent + 2);
  GePrint(Blanks(indent + 2) + "Expression: " + expression);
  GePrint(Blanks(indent + 2) + "Simple:" + YesNo(simple));
}

String CLayerNode::ToContainerString() const {
  // Example: a simple layer named Arm gives "+Arm", then the separator, then its expression.
  String entry = simple ? String("+") : String("-");
  entry += ReplaceChar(name, LAYER_ENTRY_SEPARATOR, ' ');
  AppendChar(entry, LAYER_ENTRY_SEPARATOR);
  return entry + expression;
}

void CLayerNode::ReadFromContainerString(String entry) {
  const UWORD flag = entry.GetChr(0);
  if (flag != '+' && flag != '-') {
    GePrint("[CLayerNode::ReadFromContainerString()] String starts with wrong character; cannot be evaluated!");
    return;
  }
  simple = flag == '+';
  const LONG separator = FindSeparator(entry);
  if (separator < 0) {
    GePrint("[CLayerNode::ReadFromContainerString()] Unit Separator 0x001F not found (name part)!");
    return;
  }
  // Example: in a five-character entry with the separator at 3, the name is characters 1 and 2,
  // and the expression is the 5 - 3 - 1 = 1 character after the separator.
  name = entry.SubStr(1, separator - 1);
  expression = entry.SubStr(separator + 1, entry.GetLength() - separator - 1);
}

CLayerList::~CLayerList() = default;

void CLayerList::ReadFromContainer(const BaseContainer& data) {
  // The old layers are cleared first, so a count of 0 or less leaves the list empty.
  layers.Clear();
  const LONG count = EntryCount(data);
  for (LONG i = 0; i < count; ++i) {
    CLayerNode* layer = NewObj<CLayerNode>();
    // A failed allocation skips that entry, so the list ends shorter and the later entries move
    // up.
    if (!layer) {
      GePrint("[CLayerList::ReadFromContainer()] Could not allocate new layer entry!");
      continue;
    }
    // Entry i is read from LAYERSTORAGETAG_FIRST_ENTRY + i, where WriteToContainer puts it.
    layer->ReadFromContainerString(data.GetString(LAYERSTORAGETAG_FIRST_ENTRY + i));
    layers.Append(layer);
  }
}

// The description text is the user's, not the list's: it is kept.
void CLayerList::WriteToContainer(BaseContainer& data) const {
  const GeData description = data.GetData(LAYERSTORAGETAG_DESCRIPTION);
  // FlushAll drops entries left over from a longer list; the description is saved beforehand and
  // put back afterwards.
  data.FlushAll();
  data.SetData(LAYERSTORAGETAG_DESCRIPTION, description);
  LONG count = 0;
  for (const CLayerNode* layer : layers)
    data.SetString(LAYERSTORAGETAG_FIRST_ENTRY + count++, layer->ToContainerString());
  // count ends as the number of layers written and is stored after the entries.
  data.SetLong(LAYERSTORAGETAG_COUNT, count);
}

CLayerList* GetLayerList() {
  // The list is made on the first call. If allocation fails it stays null, and the next call tries
  // again.
  if (!globalLayerList) globalLayerList = NewObj<CLayerList>();
  return globalLayerList;
}

void FreeLayerList() { DeleteObj(globalLayerList); }

CLayerNode* FindLayerByExpression(const CLayerList* list, const String& expression, Bool simpleOnly) {
  if (!list) return nullptr;
  for (CLayerNode* layer : list->layers) {
    if (simpleOnly && !layer->simple) continue;
    // A Compare result of 0 means equal; the first match in list order wins.
    if (layer->expression.Compare(expression, 0) == 0) return layer;
  }
  return nullptr;
}
