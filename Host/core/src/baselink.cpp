#include "c4d_baselink.h"
#include "c4d_memory.h"

namespace {

// The one entry of the container that holds the link.
constexpr LONG kLinkId = 0;

}  // namespace

BaseLink* BaseLink::Alloc() { return NewObj<BaseLink>(); }
void BaseLink::Free(BaseLink*& link) { DeleteObj(link); }

void BaseLink::SetLink(const BaseList2D* element) { data_.SetLink(kLinkId, element); }

BaseList2D* BaseLink::GetLink(const BaseDocument* doc, LONG instanceOf) const {
  return data_.GetLink(kLinkId, doc, instanceOf);
}
