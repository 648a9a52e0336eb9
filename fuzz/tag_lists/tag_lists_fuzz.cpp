// The layer, pose and structure-name lists read from what their tags keep.
// The first byte picks the list. For layers and poses the text after it is
// lines: the stored entry count, then the entry strings; for names it is a
// named-structure tag's name text. Read, write, read, write: both writes
// are the same.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_target.h"
#include "organiser/BrimwickIds.h"
#include "organiser/LayerList.h"
#include "organiser/NameList.h"
#include "organiser/PoseList.h"

namespace {

// Splitting at each '\n' always leaves at least one element, so lines[0] exists even for empty
// text, and a trailing newline adds an empty last line: "2\na\n" gives {"2", "a", ""}.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

// The count line as a LONG, out-of-range numbers at the nearest bound.
LONG StoredCount(const std::string& line) {
  // strtoll gives 0 for a line that does not start with a number. It saturates at the long long
  // range before the clamp, so "5000000000" becomes 2147483647.
  const long long count = std::strtoll(line.c_str(), nullptr, 10);
  return static_cast<LONG>(count < -2147483647LL - 1 ? -2147483647LL - 1 : count > 2147483647LL ? 2147483647LL : count);
}

// Line i goes to firstEntryId + i - 1, and the count is stored separately. The stored count can
// therefore be larger, smaller or negative relative to the entries actually present.
BaseContainer Stored(const std::string& text, LONG countId, LONG firstEntryId) {
  const std::vector<std::string> lines = Lines(text);
  BaseContainer data;
  data.SetLong(countId, StoredCount(lines[0]));
  for (size_t i = 1; i < lines.size(); ++i)
    data.SetString(firstEntryId + static_cast<LONG>(i) - 1, host::FromUtf8(lines[i]));
  return data;
}

// Entries are matched by index position, so equal entries in a different order count as different.
// Only LONG and STRING values are compared; for other types only id and type are checked.
bool SameEntries(const BaseContainer& a, const BaseContainer& b) {
  if (a.GetEntryCount() != b.GetEntryCount()) return false;
  for (LONG i = 0; i < a.GetEntryCount(); ++i) {
    const GeData& x = *a.GetIndexData(i);
    const GeData& y = *b.GetIndexData(i);
    if (a.GetIndexId(i) != b.GetIndexId(i) || x.GetType() != y.GetType()) return false;
    if (x.GetType() == DA_LONG && x.GetLong() != y.GetLong()) return false;
    if (x.GetType() == DA_STRING && !(x.GetString() == y.GetString())) return false;
  }
  return true;
}

template <typename List>
void CheckStorage(const BaseContainer& stored, void (*read)(List&, const BaseContainer&),
                  void (*write)(const List&, BaseContainer&)) {
  // The stored input is not compared with the first write. A list that drops or reshapes entries
  // on its first read still passes, as long as what it writes reads back and writes out the same.
  BaseContainer first, second;
  List list;
  read(list, stored);
  write(list, first);
  List again;
  read(again, first);
  write(again, second);
  FUZZ_CHECK(SameEntries(first, second), "read, write, read, write gives the same twice");
}

void CheckLayers(const std::string& text) {
  // Captureless lambdas convert to the function-pointer parameters, adapting the layer list's
  // reference-taking calls to CheckStorage.
  CheckStorage<CLayerList>(
      Stored(text, LAYERSTORAGETAG_COUNT, LAYERSTORAGETAG_FIRST_ENTRY),
      [](CLayerList& list, const BaseContainer& data) { list.ReadFromContainer(data); },
      [](const CLayerList& list, BaseContainer& data) { list.WriteToContainer(data); });
}

void CheckPoses(const std::string& text) {
  // The pose list reads and writes through a pointer, so these lambdas pass &data to keep the same
  // function-pointer types as the layer list.
  CheckStorage<CPoseList>(
      Stored(text, POSESTORAGETAG_ENTRY_COUNT, POSESTORAGETAG_FIRST_ENTRY),
      [](CPoseList& list, const BaseContainer& data) { list.ReadFromContainer(&data); },
      [](const CPoseList& list, BaseContainer& data) { list.WriteToContainer(&data); });
}

// Every named-structure tag's name text, in tag order.
std::vector<std::string> NameTexts(BaseObject* op) {
  // A write that adds or drops a named-structure tag changes the length of this vector, so the
  // later comparison also sees that.
  std::vector<std::string> texts;
  for (BaseTag* tag = op->GetFirstTag(); tag; tag = tag->GetNext())
    if (tag->GetType() == ID_NAMEDSTRUCTURETAG)
      texts.push_back(headless::Utf8(tag->GetDataInstance()->GetString(NAMEDSTRUCTURETAG_NAMES)));
  return texts;
}

std::vector<std::string> ReadAndWriteNames(BaseObject* op) {
  CNameList list;
  list.ReadFromObject(op, FALSE);
  FUZZ_CHECK(list.WriteToObject(op, TRUE), "names that were read are written");
  return NameTexts(op);
}

void CheckNames(const std::string& text) {
  // The document is created once and reused across inputs. Each input adds its own null object and
  // removes and frees it at the end, so earlier inputs' tags are not read back.
  static BaseDocument* doc = headless::NewActiveDocument();
  BaseObject* op = headless::AddNullObject(doc, "names");
  BaseTag* tag = headless::AddTag(op, ID_NAMEDSTRUCTURETAG);
  FUZZ_CHECK(tag, "a named-structure tag is made");
  tag->GetDataInstance()->SetString(NAMEDSTRUCTURETAG_NAMES, host::FromUtf8(text));
  // The second round reads what the first round wrote onto the same object, so only the names that
  // survive one write must stay stable.
  const std::vector<std::string> first = ReadAndWriteNames(op);
  const std::vector<std::string> second = ReadAndWriteNames(op);
  FUZZ_CHECK(first == second, "read, write, read, write gives the same names twice");
  op->Remove();
  BaseObject::Free(op);
}

}  // namespace

FUZZ_IN_PROCESS_PLUGIN("Brimwick")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An empty input is skipped because data[0] is needed to pick the list.
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The selector byte modulo 3 picks the list: bytes 0, 3, 6… test layers, 7 gives 1 and tests
  // poses, and every byte with remainder 2 tests names.
  switch (data[0] % 3) {
    case 0: CheckLayers(text); break;
    case 1: CheckPoses(text); break;
    default: CheckNames(text); break;
  }
  headless::ClearCaptures();
  return 0;
}
