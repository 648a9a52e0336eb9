/*
 * Compares two scene files item by item, reading memory blocks as nested item lists. LLONG items
 * count as element serials, which need only correspond between the files, not be equal. One
 * SerialPairs is shared by the whole walk, so a serial must pair with the same partner wherever it
 * appears.
 */
#include "headless/scene_compare.h"

#include <cstring>
#include <map>
#include <vector>

namespace headless {
namespace {

// A memory item: its kind byte and its LLONG size before the block's bytes.
constexpr size_t kBlockHeader = 9;

class SerialPairs {
 public:
  // Records a pairing the first time it is seen and keeps the first partner after that. So a→b
  // then a→c fails, and so does a→b then c→b, since each side may have only one partner.
  bool Match(const std::string& a, const std::string& b) {
    const auto forward = aToB_.emplace(a, b).first;
    const auto backward = bToA_.emplace(b, a).first;
    return forward->second == b && backward->second == a;
  }

 private:
  std::map<std::string, std::string> aToB_;
  std::map<std::string, std::string> bToA_;
};

struct Span {
  const unsigned char* data;
  size_t size;
};

bool SameBytes(Span a, const host::Item& x, Span b, const host::Item& y) {
  return x.size == y.size && std::memcmp(a.data + x.offset, b.data + y.offset, x.size) == 0;
}

bool SameItems(Span a, Span b, SerialPairs& serials, const std::string& path, std::string* where) {
  const std::vector<host::Item> left = host::ListItems(a.data, a.size);
  const std::vector<host::Item> right = host::ListItems(b.data, b.size);
  // Items are compared in pairs up to the shorter list, so a differing item is reported before a
  // difference in count.
  for (size_t i = 0; i < left.size() && i < right.size(); ++i) {
    const host::Item& x = left[i];
    const host::Item& y = right[i];
    const std::string here = path + "item " + std::to_string(i);
    bool same = x.kind == y.kind;
    if (same && x.kind == HYPERFILEVALUE_LLONG) {
      same = serials.Match(x.value, y.value);
    } else if (same && x.kind == HYPERFILEVALUE_MEMORY) {
      // A block's bytes after its 9-byte header are listed as items of their own. A failure inside
      // has already set *where with the nested path, so the walk returns at once.
      same = SameItems({a.data + x.offset + kBlockHeader, x.size - kBlockHeader},
                       {b.data + y.offset + kBlockHeader, y.size - kBlockHeader}, serials, here + " > ", where);
      if (!same) return false;
    } else if (same) {
      // Bytes that are no items (kind NONE) run to the end and are compared as they are.
      same = SameBytes(a, x, b, y);
    }
    if (!same) {
      if (where) *where = here + ": " + x.value + " against " + y.value;
      return false;
    }
  }
  if (left.size() != right.size()) {
    if (where) *where = path + std::to_string(left.size()) + " items against " + std::to_string(right.size());
    return false;
  }
  return true;
}

}  // namespace

bool SameSceneFile(const host::Bytes& a, const host::Bytes& b, std::string* where) {
  SerialPairs serials;
  return SameItems({a.data(), a.size()}, {b.data(), b.size()}, serials, "", where);
}

}  // namespace headless
