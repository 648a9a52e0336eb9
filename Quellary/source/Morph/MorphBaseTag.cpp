#include "MorphBaseTag.h"

#include "../Datatypes/MorphBaseStorage.h"
#include "QuellaryIds.h"
#include "Registration.h"

NodeData* MorphBaseTag::Alloc() { return NewObj<MorphBaseTag>(); }

Bool MorphBaseTag::Init(GeListNode* node) {
  BaseContainer* data = static_cast<BaseTag*>(node)->GetDataInstance();
  MorphBaseStorage empty;
  data->SetData(ID_MORPH_STORAGE, GeData(ID_MORPHBASESTORAGEDATA, AsCustomData(empty)));
  data->SetBool(ID_TAG_ENABLED, FALSE);
  return TRUE;
}

Bool RegisterMorphBaseTag() {
  return RegisterNamedTag(ID_MORPHBASETAG, IDS_MORPHBASETAG, 9, MorphBaseTag::Alloc, "Tmorphbasetag",
                          "morphbasetag.tif");
}
