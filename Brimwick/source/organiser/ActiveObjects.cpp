#include "ActiveObjects.h"

CActiveObjects::CActiveObjects(BaseDocument* doc) : array(doc ? AtomArray::Alloc() : nullptr) {
  if (array) doc->GetActiveObjects(array, TRUE);
}

CActiveObjects::~CActiveObjects() {
  if (array) AtomArray::Free(array);
}

Bool CActiveObjects::IsTaken() const { return array != nullptr; }

LONG CActiveObjects::GetCount() const { return array ? array->GetCount() : 0; }

BaseObject* CActiveObjects::GetObject(LONG index) const {
  C4DAtom* element = array ? array->GetIndex(index) : nullptr;
  return element && element->IsInstanceOf(Obase) ? static_cast<BaseObject*>(element) : nullptr;
}
