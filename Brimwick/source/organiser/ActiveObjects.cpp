/*
 * Fills one AtomArray with the document's active objects at construction; every accessor reads
 * that array and treats a missing one as empty.
 */
#include "ActiveObjects.h"

CActiveObjects::CActiveObjects(BaseDocument* doc) : array_(doc ? AtomArray::Alloc() : nullptr) {
  if (array_) doc->GetActiveObjects(array_.Get(), TRUE);
}

Bool CActiveObjects::IsTaken() const { return array_ ? TRUE : FALSE; }

LONG CActiveObjects::GetCount() const { return array_ ? array_->GetCount() : 0; }

BaseObject* CActiveObjects::GetObject(LONG index) const {
  C4DAtom* element = array_ ? array_->GetIndex(index) : nullptr;
  return element && element->IsInstanceOf(Obase) ? static_cast<BaseObject*>(element) : nullptr;
}
