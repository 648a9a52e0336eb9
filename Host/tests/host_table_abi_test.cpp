// The host table as a C interface: its entries only ever grow at the end,
// and a registration record shorter than the host's is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "c4d.h"
#include "c4d_main_abi.h"
#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/host_table.h"
#include "host/registry.h"

namespace {

// The C spelling of a type that crosses the table; any other type fails to compile.
template <class T>
struct CName {
  // Struct types take their C spelling from CStructName, which only the types crossing the table
  // provide.
  static std::string Get() { return c4d_abi::CStructName<T>::value; }
};
// Scalar types have fixed spellings, one specialisation each.
#define ABI_TEST_C_NAME(T, text)              \
  template <>                                 \
  struct CName<T> {                           \
    static std::string Get() { return text; } \
  };
ABI_TEST_C_NAME(void, "void")
ABI_TEST_C_NAME(bool, "bool")
ABI_TEST_C_NAME(CHAR, "CHAR")
ABI_TEST_C_NAME(UWORD, "UWORD")
ABI_TEST_C_NAME(LONG, "LONG")
ABI_TEST_C_NAME(LLONG, "LLONG")
ABI_TEST_C_NAME(Real, "Real")
ABI_TEST_C_NAME(ULONG, "ULONG")
#undef ABI_TEST_C_NAME
// size_t is ULONG itself in 32-bit builds, which cannot tell the two apart;
// the 64-bit builds check the manifest.
constexpr bool kSizeIsItsOwnType = !std::is_same_v<size_t, ULONG>;
// When size_t is ULONG, the specialisation goes to a dummy NoSizeType instead, which avoids a
// second specialisation for ULONG.
template <>
struct CName<std::conditional_t<kSizeIsItsOwnType, size_t, struct NoSizeType>> {
  static std::string Get() { return "size_t"; }
};
// Qualifiers and pointers compose recursively; for example, const CHAR* becomes "const CHAR*".
template <class T>
struct CName<const T> {
  static std::string Get() { return "const " + CName<T>::Get(); }
};
template <class T>
struct CName<T*> {
  static std::string Get() { return CName<T>::Get() + "*"; }
};
// The leading empty string keeps the list valid for zero parameters and is skipped when joining.
// LONG (*)(const CHAR*, LONG) gives "LONG (const CHAR*, LONG)", and a function without parameters
// gives "LONG ()".
template <class R, class... P>
struct CName<R (*)(P...)> {
  static std::string Get() {
    std::string params;
    for (const std::string& p : {std::string(), CName<P>::Get()...})
      if (!p.empty()) params += (params.empty() ? "" : ", ") + p;
    return CName<R>::Get() + " (" + params + ")";
  }
};

// "name: C signature", one line for each entry of the table, in its order.
std::vector<std::string> TableManifest() {
  // The API table header is included with all six entry macros mapped to ABI_TEST_ENTRY, so the
  // lines follow the table's member order.
  return {
#define ABI_TEST_ENTRY(name) #name ": " + CName < decltype(C4D_HostTable::name)> ::Get(),
#define C4D_METHOD(name, Class, method, Ret, params, arguments, qualifiers) ABI_TEST_ENTRY(name)
#define C4D_FUNCTION(name, function, Ret, params, arguments) ABI_TEST_ENTRY(name)
#define C4D_CONSTRUCTOR(name, Class, params, arguments, qualifiers) ABI_TEST_ENTRY(name)
#define C4D_DESTRUCTOR(name, Class) ABI_TEST_ENTRY(name)
#define C4D_VALUE_DESTRUCTOR(name, Class) ABI_TEST_ENTRY(name)
#define C4D_SERVICE(name, Ret, params) ABI_TEST_ENTRY(name)
#include "c4d_api_table.h"
#undef ABI_TEST_ENTRY
  };
}

// Reads the committed manifest, skipping blank lines and lines starting with '#'. A missing file
// yields an empty list, which the first manifest test reports.
std::vector<std::string> CommittedManifest() {
  std::ifstream file(ODDMERE_TABLE_MANIFEST);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

// The first committed entry that the table no longer has in its place; -1 when
// the table only added entries after the committed ones.
long FirstChangedEntry(const std::vector<std::string>& committed, const std::vector<std::string>& table) {
  // A table shorter than the committed list reports the first missing index; extra lines at the
  // table's end are not looked at.
  for (size_t i = 0; i < committed.size(); ++i)
    if (i >= table.size() || committed[i] != table[i]) return static_cast<long>(i);
  return -1;
}

std::string Lines(const std::vector<std::string>& lines, size_t from) {
  std::ostringstream text;
  for (size_t i = from; i < lines.size(); ++i) text << lines[i] << "\n";
  return text.str();
}

// Skipped where size_t is ULONG, since those builds would spell size_t entries as ULONG and never
// match the manifest.
TEST(HostTableManifest, TheTableKeepsEveryCommittedEntryInItsPlace) {
  if (!kSizeIsItsOwnType) GTEST_SKIP() << "size_t is ULONG here";
  const std::vector<std::string> committed = CommittedManifest();
  const std::vector<std::string> table = TableManifest();
  ASSERT_FALSE(committed.empty()) << "no manifest at " << ODDMERE_TABLE_MANIFEST;
  const long changed = FirstChangedEntry(committed, table);
  // gtest builds the message only on failure, and changed is then a valid index into committed.
  EXPECT_EQ(changed, -1) << "entry " << changed << " was \"" << committed[static_cast<size_t>(changed)]
                         << "\"; a shipped entry is never moved, changed or removed, new ones go at the end";
}

TEST(HostTableManifest, ListsEveryEntryOfTheTable) {
  if (!kSizeIsItsOwnType) GTEST_SKIP() << "size_t is ULONG here";
  const std::vector<std::string> committed = CommittedManifest();
  const std::vector<std::string> table = TableManifest();
  // Entries added at the table's end must be appended to the manifest; on failure the missing tail
  // is printed ready to paste.
  EXPECT_GE(committed.size(), table.size()) << "append to the manifest:\n" << Lines(table, committed.size());
}

// An identical or extended table gives -1. A swapped pair gives 0. A removed entry, a changed
// parameter type or an entry inserted before B gives 1.
TEST(HostTableManifest, OnlyAppendingKeepsTheEntries) {
  const std::vector<std::string> shipped = {"A: LONG ()", "B: void (LONG)"};
  struct Case {
    std::vector<std::string> table;
    long changed;
  };
  for (const Case& c :
       {Case{{"A: LONG ()", "B: void (LONG)"}, -1}, Case{{"A: LONG ()", "B: void (LONG)", "C: void ()"}, -1},
        Case{{"B: void (LONG)", "A: LONG ()"}, 0}, Case{{"A: LONG ()"}, 1}, Case{{"A: LONG ()", "B: void (LLONG)"}, 1},
        Case{{"A: LONG ()", "C: void ()", "B: void (LONG)"}, 1}})
    EXPECT_EQ(FirstChangedEntry(shipped, c.table), c.changed) << Lines(c.table, 0);
}

// The layout stamp sits after two LONG fields and equals kLayoutStamp. LayoutStampOf must differ
// for different types and for the same types in a different order.
TEST(HostTableLayout, TheTableCarriesTheLayoutStampAfterItsSizeAndRelease) {
  const C4D_HostTable table = host::MakeHostTable();
  EXPECT_EQ(offsetof(C4D_HostTable, layout), 2 * sizeof(LONG));
  EXPECT_EQ(table.layout, c4d_abi::kLayoutStamp);
  EXPECT_NE(c4d_abi::LayoutStampOf<LONG>(), c4d_abi::LayoutStampOf<LLONG>());
  EXPECT_NE((c4d_abi::LayoutStampOf<LONG, LLONG>()), (c4d_abi::LayoutStampOf<LLONG, LONG>()));
}

// A plug-in walks the scene and asks host objects what they are only through
// the table: what each entry answers is what the host's object says.
TEST(HostTableNodes, LinksSerialsBitsAndTheObjectsOwnAnswersComeThroughTheTable) {
  // The scene is parent{first, second} followed by spline{protection tag} at the top level, and
  // each table call is compared with that structure.
  const C4D_HostTable table = host::MakeHostTable();
  using c4d_abi::Abi;
  BaseDocument* doc = headless::NewActiveDocument();
  BaseObject* parent = headless::AddNullObject(doc, "parent");
  BaseObject* first = headless::AddNullObject(doc, "first", parent);
  BaseObject* second = headless::AddNullObject(doc, "second", parent);
  // Places second as parent's last child, which the GetDownLast and GetNext checks rely on.
  second->InsertUnderLast(parent);
  BaseObject* spline = BaseObject::Alloc(Ospline);
  doc->InsertObject(spline, nullptr, parent);
  BaseTag* tag = headless::AddTag(spline, Tprotection);

  // Converts to the C handle, so the comparisons are made between the pointers the table hands
  // out.
  auto node = [](GeListNode* n) { return Abi<GeListNode*>::ToC(n); };
  EXPECT_EQ(table.GeListNode_GetDown(node(parent)), node(first));
  EXPECT_EQ(table.GeListNode_GetDownLast(node(parent)), node(second));
  EXPECT_EQ(table.GeListNode_GetNext(node(first)), node(second));
  EXPECT_EQ(table.GeListNode_GetPred(node(second)), node(first));
  EXPECT_EQ(table.GeListNode_GetUp(node(second)), node(parent));
  EXPECT_EQ(table.GeListNode_GetUp(node(parent)), nullptr);
  EXPECT_EQ(table.GeListNode_GetNext(node(parent)), node(spline));
  C4D_GeListHead* tags = table.BaseObject_GetTagList(Abi<BaseObject*>::ToC(spline));
  EXPECT_EQ(table.GeListHead_GetFirst(tags), node(tag));
  EXPECT_EQ(table.GeListHead_GetLast(tags), node(tag));

  C4D_BaseList2D* element = Abi<BaseList2D*>::ToC(first);
  EXPECT_EQ(table.BaseList2D_GetSerial(element), first->GetSerial());
  // Bits written through the table are seen by the C++ object and read back unchanged.
  table.BaseList2D_SetAllNBits(element, 0x8001u);
  EXPECT_EQ(first->GetAllNBits(), 0x8001u);
  EXPECT_EQ(table.BaseList2D_GetAllNBits(element), 0x8001u);

  auto atom = [](C4DAtom* a) { return Abi<C4DAtom*>::ToC(a); };
  EXPECT_EQ(table.C4DAtom_GetType(atom(spline)), Ospline);
  EXPECT_EQ(table.C4DAtom_GetType(atom(tag)), Tprotection);
  EXPECT_EQ(table.C4DAtom_GetType(atom(doc)), Tdocument);
  // The spline counts as an Opoint instance and the null object does not, and GetInfo reports
  // OBJECT_ISSPLINE only for the spline.
  EXPECT_TRUE(table.C4DAtom_IsInstanceOf(atom(spline), Opoint));
  EXPECT_FALSE(table.C4DAtom_IsInstanceOf(atom(first), Opoint));
  // A message sent through the table reaches the object itself, which logs MSG_UPDATE last.
  EXPECT_TRUE(table.C4DAtom_Message(atom(first), MSG_UPDATE, nullptr));
  EXPECT_EQ(first->GetMessageLog().back(), MSG_UPDATE);
  EXPECT_EQ(table.GeListNode_GetDocument(node(tag)), Abi<BaseDocument*>::ToC(doc));
  EXPECT_EQ(table.GeListNode_GetDocument(node(second)), Abi<BaseDocument*>::ToC(doc));
  EXPECT_EQ(table.BaseObject_GetInfo(Abi<BaseObject*>::ToC(spline)), OBJECT_ISSPLINE);
  EXPECT_EQ(table.BaseObject_GetInfo(Abi<BaseObject*>::ToC(first)), 0);
  host::KillAllDocuments();
}

// Counts its own destruction, so a test can see that a refused registration freed the object it
// was handed.
class CountedCommand : public CommandData {
 public:
  explicit CountedCommand(int* destroyed) : destroyed_(destroyed) {}
  ~CountedCommand() override { ++*destroyed_; }

 private:
  int* destroyed_;
};

// A record whose size field is smaller than the host's struct is refused. For a command, the data
// object in the record is destroyed as well. A tag record that ends at its resource field and a
// null record are refused too.
TEST(HostTableRecords, ARecordShorterThanTheHostsIsRefusedAndItsObjectFreed) {
  const C4D_HostTable table = host::MakeHostTable();
  // The name carries no terminator; C4D_Text passes its length, 5, alongside it.
  const UWORD name[] = {'P', 'r', 'o', 'b', 'e'};
  const C4D_Text text{name, 5};
  int destroyed = 0;
  C4D_CommandRegistration command{static_cast<LONG>(sizeof(C4D_CommandRegistration)) - 1,
                                  990301,
                                  text,
                                  0,
                                  text,
                                  text,
                                  c4d_abi::Abi<CommandData*>::ToC(NewObj<CountedCommand>(&destroyed)),
                                  nullptr};
  EXPECT_EQ(table.RegisterCommand(&command), FALSE);
  EXPECT_EQ(destroyed, 1);
  const C4D_TagRegistration tag{static_cast<LONG>(offsetof(C4D_TagRegistration, resource)),
                                990302,
                                text,
                                0,
                                nullptr,
                                nullptr,
                                text,
                                text,
                                0,
                                nullptr};
  EXPECT_EQ(table.RegisterTag(&tag), FALSE);
  EXPECT_EQ(table.RegisterTag(nullptr), FALSE);
}

}  // namespace
