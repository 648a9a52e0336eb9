// Bytes loaded as a scene file with all three plug-ins registered. A scene
// that loads saves; what it saves loads and saves the same again, element
// serials aside. Then the scene is evaluated and the first tag of each type
// describes itself.
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "fuzz_target.h"
#include "host/documents.h"
#include "host/evaluate.h"
#include "host/scene_file.h"
#include "host/walk.h"

namespace {

// The item's size after its kind byte, by the file format; 0 for a kind
// the format does not have or an item cut short.
size_t ItemSize(const host::Bytes& save, size_t pos) {
  auto count = [&](size_t width) -> size_t {
    if (pos + 1 + width > save.size()) return 0;
    int64_t n = 0;
    std::memcpy(&n, &save[pos + 1], width);
    return n < 0 ? 0 : width + static_cast<size_t>(n) * (width == 4 ? 2 : 1);
  };
  switch (save[pos]) {
    case HYPERFILEVALUE_LONG: return 4;
    case HYPERFILEVALUE_LLONG: return 8;
    case HYPERFILEVALUE_REAL: return 4;
    case HYPERFILEVALUE_BOOL: return 1;
    case HYPERFILEVALUE_VECTOR: return 12;
    case HYPERFILEVALUE_STRING: return count(4);
    case HYPERFILEVALUE_MEMORY: return count(8);
    default: return 0;
  }
}

// The save with every LLONG item outside the custom values replaced by the
// order of its first appearance: serials differ between two loads, their
// pattern must not. Everything else stays byte for byte.
host::Bytes WithoutSerials(const host::Bytes& save) {
  host::Bytes masked = save;
  std::map<int64_t, int64_t> order;
  for (size_t pos = 0; pos < save.size();) {
    const size_t size = ItemSize(save, pos);
    FUZZ_CHECK(size > 0 && pos + 1 + size <= save.size(), "a save holds whole items");
    if (save[pos] == HYPERFILEVALUE_LLONG) {
      int64_t serial = 0;
      std::memcpy(&serial, &save[pos + 1], 8);
      const int64_t ordinal = order.emplace(serial, static_cast<int64_t>(order.size())).first->second;
      std::memcpy(&masked[pos + 1], &ordinal, 8);
    }
    pos += 1 + size;
  }
  return masked;
}

void CheckSaveReloadsAlike(const host::Bytes& first) {
  std::string error;
  BaseDocument* reloaded = host::LoadDocument(first.data(), first.size(), &error);
  FUZZ_CHECK(reloaded, ("a saved scene loads: " + error).c_str());
  host::Bytes second;
  const bool saved = host::SaveDocument(reloaded, &second, &error);
  BaseDocument::Free(reloaded);
  FUZZ_CHECK(saved, ("a reloaded scene saves: " + error).c_str());
  FUZZ_CHECK(WithoutSerials(first) == WithoutSerials(second), "a reloaded scene saves the same");
}

// A morph controller's description grows with its stored block count, to
// about 0.3 s under the sanitizers at the largest, which a few bytes of
// scene give it: describing every tag would let a small scene outlast the
// time limit, while one tag of each type reaches every description there is.
void DescribeFirstOfEachType(BaseDocument* doc) {
  std::set<LONG> described;
  for (BaseObject* op = doc->GetFirstObject(); op; op = host::NextInPreOrder(op)) {
    for (BaseTag* tag = op->GetFirstTag(); tag; tag = tag->GetNext()) {
      if (!described.insert(tag->GetType()).second) continue;
      Description description;
      LONG flags = 0;
      headless::TagDescription(tag, &description, &flags);
      headless::BubbleHelp(tag);
    }
  }
}

}  // namespace

// The three plug-in libraries, loaded and started for all inputs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static headless::HeadlessHost* host = nullptr;
  host = new headless::HeadlessHost();
  std::string error;
  FUZZ_CHECK(host->LoadAll(ODDMERE_PLUGIN_DIR, &error), "the plug-ins load");
  FUZZ_CHECK(host->Modules().size() == 3, "all three plug-ins are there");
  FUZZ_CHECK(host->StartUp(), "the plug-ins start");
  fuzz::ShutDownAtExit([] { delete host; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BaseDocument* doc = host::LoadDocument(data, size, nullptr);
  if (!doc) return 0;
  host::InsertDocument(doc);
  host::SetActiveDocument(doc);
  host::Bytes first;
  if (host::SaveDocument(doc, &first, nullptr)) CheckSaveReloadsAlike(first);
  host::EvaluateDocument(doc);
  DescribeFirstOfEachType(doc);
  host::KillDocument(doc);
  headless::ClearCaptures();
  return 0;
}
