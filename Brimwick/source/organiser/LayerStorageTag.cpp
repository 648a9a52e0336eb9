/*
 * Tag plugin that keeps the layer entries in its container. Init starts the count at 0, each
 * change message opens the layer dialog and refreshes it, and the bubble help shows the tag's
 * description and layer count.
 */
#include "LayerStorageTag.h"

#include "BrimwickIds.h"
#include "LayerDialog.h"
#include "Registration.h"

NodeData* LayerStorageTag::Alloc() { return NewObj<LayerStorageTag>(); }

Bool LayerStorageTag::Init(GeListNode* node) {
  static_cast<BaseList2D*>(node)->GetDataInstance()->SetLong(LAYERSTORAGETAG_COUNT, 0);
  return TRUE;
}

Bool LayerStorageTag::Message(GeListNode* node, LONG type, void* data) {
  // The base message runs first, and its answer is returned unchanged.
  const Bool result = TagData::Message(node, type, data);
  if (type == MSG_CHANGE) {
    // TRUE opens the dialog if needed, so the refresh can read the layers.
    CLayerDialog* dialog = GetLayerDialog(TRUE);
    if (dialog) dialog->Refresh(TRUE);
  }
  return result;
}

void LayerStorageTag::GetBubbleHelp(GeListNode* node, String& text) {
  const BaseContainer* data = static_cast<BaseList2D*>(node)->GetDataInstance();
  text = GeLoadString(IDS_LAYERSTORAGETAG) + "\n" + data->GetString(LAYERSTORAGETAG_DESCRIPTION) + "\n" +
         GeLoadString(IDS_LAYERSTORAGETAG_LAYERS) + " " + LongToString(data->GetLong(LAYERSTORAGETAG_COUNT));
}

Bool RegisterLayerStorageTag() {
  return RegisterNamedTag(ID_LAYERSTORAGETAG, IDS_LAYERSTORAGETAG, TAG_VISIBLE | TAG_MULTIPLE, LayerStorageTag::Alloc,
                          "Tlayerstoragetag", "layerstoragetag.tif");
}
