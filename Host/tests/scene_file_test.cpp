/*
 * Tests saving and loading documents through host::SaveDocument/LoadDocument and their file-path
 * versions. SmallScene builds a document with a parent holding a mesh and a null, plus a top-level
 * null. The mesh has two tags, and the first holds one value of each container kind and links to
 * the other tag, the parent and an object in another document. The tests cover the round trip,
 * every truncation, single-byte corruption, crafted counts and types, and each failing allocation.
 * They also cover the nesting limit of 64, a failed file save, a very deep hierarchy, missing and
 * oversized files, and a failing custom data write.
 */
#include "host/scene_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "headless/temp_folder.h"
#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/memory_control.h"
#include "test_types.h"

namespace {

using hosttest::kNumberType;
using hosttest::kPlainTag;

class SceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override { hosttest::RegisterTestTypes(); }
  void TearDown() override {
    host::KillAllDocuments();
    host::Registry::Get().Clear();
  }

  // A small scene: a parent with two children, points, tags, every value kind and links.
  BaseDocument* SmallScene() {
    BaseDocument* doc = headless::NewActiveDocument();
    BaseObject* parent = headless::AddNullObject(doc, "parent");
    PointObject* mesh = headless::AddPointObject(doc, "m\xC3\xA9sh", {Vector(1, 2, 3), Vector(-4, 5, 6)}, parent);
    headless::AddNullObject(doc, "second", parent);
    headless::AddNullObject(doc, "top");
    parent->SetPos(Vector(1, 0, 0));
    mesh->SetRot(Vector(0.5f, 0, 0));
    mesh->SetBit(0x40);
    BaseTag* tag = headless::AddTag(mesh, kPlainTag);
    BaseTag* other = headless::AddTag(mesh, kPlainTag);
    other->SetName("second tag");
    BaseContainer* bc = tag->GetDataInstance();
    bc->SetLong(1, -7);
    bc->SetReal(2, 2.5f);
    bc->SetString(3, "text");
    bc->SetVector(4, Vector(7, 8, 9));
    // 1 << 35 needs more than 32 bits, so the round trip checks the full LLONG width.
    bc->SetLLong(5, 1LL << 35);
    BaseContainer sub(14);
    sub.SetString(0, "zero");
    bc->SetContainer(6, sub);
    hosttest::Number n;
    n.value = 42;
    bc->SetData(7, GeData(kNumberType, hosttest::AsCustom(n)));
    bc->SetLink(8, other);
    bc->SetLink(9, parent);
    // foreign_ lives in a second document, and the scene's own document is then made active again.
    foreign_ = headless::AddNullObject(headless::NewActiveDocument(), "elsewhere");
    // This link points outside the saved document and loads back empty.
    bc->SetLink(10, foreign_);
    host::SetActiveDocument(doc);
    return doc;
  }

  // On failure a test failure is recorded and the returned bytes are whatever SaveDocument left.
  host::Bytes Save(BaseDocument* doc) {
    host::Bytes bytes;
    std::string error;
    EXPECT_TRUE(host::SaveDocument(doc, &bytes, &error)) << error;
    return bytes;
  }

  BaseDocument* Load(const host::Bytes& bytes, std::string* error) {
    BaseDocument* doc = host::LoadDocument(bytes.data(), bytes.size(), error);
    // Inserting the loaded document lets TearDown's KillAllDocuments free it.
    host::InsertDocument(doc);
    return doc;
  }

  static host::Bytes ReadFile(const std::string& path) {
    // u8path keeps UTF-8 file names intact; the file is read as raw bytes.
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    return host::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  static std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename().u8string());
    return names;
  }

  BaseObject* foreign_ = nullptr;
};

TEST_F(SceneFileTest, ATreeWithPointsTagsAndValuesRoundTrips) {
  std::string error;
  BaseDocument* doc = Load(Save(SmallScene()), &error);
  ASSERT_NE(doc, nullptr) << error;

  BaseObject* parent = doc->GetFirstObject();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(headless::Utf8(parent->GetName()), "parent");
  EXPECT_EQ(parent->GetPos(), Vector(1, 0, 0));
  BaseObject* mesh = parent->GetDown();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(headless::Utf8(mesh->GetName()), "m\xC3\xA9sh");
  EXPECT_EQ(mesh->GetType(), Opolygon);
  EXPECT_EQ(mesh->GetRot(), Vector(0.5f, 0, 0));
  EXPECT_TRUE(mesh->GetBit(0x40));
  EXPECT_EQ(headless::Points(mesh), (std::vector<Vector>{Vector(1, 2, 3), Vector(-4, 5, 6)}));
  EXPECT_EQ(headless::Utf8(mesh->GetNext()->GetName()), "second");
  EXPECT_EQ(headless::Utf8(parent->GetNext()->GetName()), "top");
  EXPECT_EQ(parent->GetNext()->GetNext(), nullptr);

  BaseTag* tag = mesh->GetFirstTag();
  ASSERT_NE(tag, nullptr);
  BaseTag* other = tag->GetNext();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(headless::Utf8(other->GetName()), "second tag");
  const BaseContainer* bc = tag->GetDataInstance();
  EXPECT_EQ(bc->GetLong(1), -7);
  EXPECT_EQ(bc->GetReal(2), 2.5f);
  EXPECT_TRUE(bc->GetString(3) == String("text"));
  EXPECT_EQ(bc->GetVector(4), Vector(7, 8, 9));
  EXPECT_EQ(bc->GetLLong(5), 1LL << 35);
  EXPECT_EQ(bc->GetContainer(6).GetId(), 14);
  EXPECT_TRUE(bc->GetContainer(6).GetString(0) == String("zero"));
  CustomDataType* number = bc->GetCustomDataType(7, kNumberType);
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(hosttest::ToNumber(number)->value, 42);
  // The links resolve to the loaded copies of the other tag and the parent.
  EXPECT_EQ(bc->GetLink(8, doc, Tbase), other);
  EXPECT_EQ(bc->GetLink(9, doc, Obase), parent);
  EXPECT_EQ(bc->GetLink(10, doc), nullptr);
  EXPECT_EQ(bc->GetLink(10, foreign_->GetDocument()), nullptr) << "a link out of the file loads empty";
}

TEST_F(SceneFileTest, EveryTruncationFailsCleanly) {
  const host::Bytes bytes = Save(SmallScene());
  // Every proper prefix, including the empty one, must return no document and set an error.
  for (size_t size = 0; size < bytes.size(); ++size) {
    std::string error;
    BaseDocument* doc = host::LoadDocument(bytes.data(), size, &error);
    ASSERT_EQ(doc, nullptr) << size;
    ASSERT_FALSE(error.empty()) << size;
  }
}

// Four byte values at every offset: a load may succeed, and its document is then freed, but a
// failure must carry an error.
TEST_F(SceneFileTest, EverySingleByteCorruptionEitherLoadsOrFailsCleanly) {
  const host::Bytes bytes = Save(SmallScene());
  for (size_t at = 0; at < bytes.size(); ++at) {
    for (unsigned char value : {0x00, 0x7F, 0x80, 0xFF}) {
      host::Bytes corrupt = bytes;
      corrupt[at] = value;
      std::string error;
      BaseDocument* doc = host::LoadDocument(corrupt.data(), corrupt.size(), &error);
      if (doc)
        BaseDocument::Free(doc);
      else
        ASSERT_FALSE(error.empty()) << at;
    }
  }
}

TEST_F(SceneFileTest, HostileCountsAndTypesAreRefused) {
  struct Case {
    const char* what;
    std::function<void(HyperFile&)> write;
    const char* reason;
  };
  // A header whose document container has depth containers nested below it.
  auto nested = [](HyperFile& f, int depth) {
    f.WriteLong(0x4F534346);
    f.WriteLong(2);
    f.WriteString(String("doc"));
    f.WriteLLong(1);
    f.WriteLong(0);  // bits
    f.WriteLong(0);  // node bits
    for (int i = 0; i < depth; ++i) {
      f.WriteLong(0);  // container id
      f.WriteLong(1);  // one entry:
      f.WriteLong(1);  // its id
      f.WriteLong(DA_CONTAINER);
    }
    f.WriteLong(0);
    f.WriteLong(0);
  };
  auto header = [&](HyperFile& f) { nested(f, 0); };
  // One object record up to and including its empty container; the points, tag count and child
  // count after it are left to each case.
  auto object = [](HyperFile& f, LONG type) {
    f.WriteLong(type);
    f.WriteString(String("o"));
    f.WriteLLong(2);
    f.WriteLong(0);  // bits
    f.WriteLong(0);  // node bits
    for (int i = 0; i < 3; ++i) f.WriteVector(Vector());
    f.WriteLong(0);  // modes
    f.WriteLong(0);
    f.WriteLong(0);  // an empty container
    f.WriteLong(0);
  };
  const Case cases[] = {
      {"not a scene", [](HyperFile& f) { f.WriteLong(1); }, "not a scene file"},
      {"huge object count",
       [&](HyperFile& f) {
         header(f);
         f.WriteLong(0x7FFFFFFF);
       },
       "object count"},
      {"negative object count",
       [&](HyperFile& f) {
         header(f);
         f.WriteLong(-1);
       },
       "object count"},
      {"unknown object type",
       [&](HyperFile& f) {
         header(f);
         f.WriteLong(1);
         object(f, 424242);
       },
       "unknown object type 424242"},
      {"huge point count",
       [&](HyperFile& f) {
         header(f);
         f.WriteLong(1);
         object(f, Opolygon);
         // 0x40000000 points are claimed but only one vector follows.
         f.WriteLong(0x40000000);
         f.WriteVector(Vector());
       },
       "point count"},
      {"negative point count",
       [&](HyperFile& f) {
         header(f);
         f.WriteLong(1);
         object(f, Opolygon);
         f.WriteLong(-5);
       },
       "point count"},
      {"unknown tag type",
       [&](HyperFile& f) {
         header(f);
         f.WriteLong(1);
         object(f, Onull);
         // For a null object the next LONG is the tag count, here one tag of an unregistered type.
         f.WriteLong(1);
         f.WriteLong(424242);
       },
       "tag type 424242 is not registered"},
      {"huge child count",
       [&](HyperFile& f) {
         header(f);
         f.WriteLong(1);
         object(f, Onull);
         // No tags, then a child count of 1 << 30.
         f.WriteLong(0);
         f.WriteLong(1 << 30);
       },
       "child count"},
      {"data after the document",
       [&](HyperFile& f) {
         header(f);
         // An object count of 0 ends the document, so the extra LONG is leftover data.
         f.WriteLong(0);
         f.WriteLong(5);
       },
       "data after the document"},
      {"containers nested too deeply",
       [&](HyperFile& f) {
         // 65 levels is one past the 64 the reader takes; the trailing 0 is the object count.
         nested(f, 65);
         f.WriteLong(0);
       },
       "nested too deeply"},
  };
  for (const Case& c : cases) {
    HyperFile out;
    host::BeginWrite(out);
    c.write(out);
    const host::Bytes& bytes = host::WrittenBytes(out);
    std::string error;
    EXPECT_EQ(host::LoadDocument(bytes.data(), bytes.size(), &error), nullptr) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST_F(SceneFileTest, OutOfMemoryWhileLoadingIsReportedAsSuch) {
  const host::Bytes bytes = Save(SmallScene());
  const size_t saved = bytes.size();
  host::KillAllDocuments();
  // Baseline allocation count with every document freed; each failed load must return to it.
  const int64_t live = host::LiveAllocations();
  // Fails the n-th allocation for n = 1, 2, and so on. Each failing load must report exactly "out
  // of memory" and leave no allocation behind. The loop ends at the first n past every allocation
  // the load makes.
  for (int64_t n = 1;; ++n) {
    SCOPED_TRACE(n);
    std::string error;
    host::FailNthAllocation(n);
    BaseDocument* doc = host::LoadDocument(bytes.data(), bytes.size(), &error);
    // Reset before the checks, so Save and the assertions below allocate normally.
    host::FailNthAllocation(0);
    if (doc) {
      // Loaded in full: nothing was dropped on the way.
      EXPECT_EQ(Save(doc).size(), saved);
      BaseDocument::Free(doc);
      break;
    }
    EXPECT_EQ(error, "out of memory");
    ASSERT_EQ(host::LiveAllocations(), live);
  }
}

TEST_F(SceneFileTest, ContainersNestedDeeperThanTheReaderTakesAreNotSaved) {
  // The deepest nesting that loads back saves; one more is refused.
  for (int depth : {64, 65, 100000}) {
    SCOPED_TRACE(depth);
    BaseDocument* doc = headless::NewActiveDocument();
    hosttest::Nest(doc->GetDataInstance(), depth);
    host::Bytes bytes;
    std::string error;
    const bool saved = host::SaveDocument(doc, &bytes, &error);
    EXPECT_EQ(saved, depth <= 64);
    if (!saved) {
      EXPECT_NE(error.find("nested more than 64 deep"), std::string::npos) << error;
      continue;
    }
    BaseDocument* loaded = Load(bytes, &error);
    ASSERT_NE(loaded, nullptr) << error;
    EXPECT_EQ(hosttest::NestingDepth(*loaded->GetDataInstance()), depth);
  }
}

// A scene is saved to the path first, so the refused save of a 65-deep document can be checked
// against its bytes.
TEST_F(SceneFileTest, AFailedSaveLeavesTheFileAsItWas) {
  const std::filesystem::path folder = headless::MakeTempFolder("scene_file_test");
  ASSERT_FALSE(folder.empty());
  const std::string path = (folder / "scene").u8string();
  std::string error;
  ASSERT_TRUE(host::SaveDocumentFile(SmallScene(), path, &error)) << error;
  const host::Bytes before = ReadFile(path);

  BaseDocument* deep = headless::NewActiveDocument();
  hosttest::Nest(deep->GetDataInstance(), 65);
  EXPECT_FALSE(host::SaveDocumentFile(deep, path, &error));
  EXPECT_NE(error.find("nested"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"scene"}) << "no temporary is left behind";

  std::filesystem::remove_all(folder);
}

TEST_F(SceneFileTest, AVeryDeepTreeIsWrittenReadAndFreedWithoutRecursion) {
  BaseDocument* doc = headless::NewActiveDocument();
  BaseObject* parent = nullptr;
  // 200000 nulls, each a child of the one before, form a single chain that is saved, loaded,
  // walked and freed in TearDown.
  for (int i = 0; i < 200000; ++i) parent = headless::AddNullObject(doc, "", parent);
  std::string error;
  BaseDocument* loaded = Load(Save(doc), &error);
  ASSERT_NE(loaded, nullptr) << error;
  int depth = 0;
  for (BaseObject* op = loaded->GetFirstObject(); op; op = op->GetDown()) ++depth;
  EXPECT_EQ(depth, 200000);
}

TEST_F(SceneFileTest, AFileSavedByPathLoadsAndAMissingOneFails) {
  const std::filesystem::path folder = headless::MakeTempFolder("scene_file_test");
  ASSERT_FALSE(folder.empty());
  const std::string path = (folder / "scene-file-test.scene").u8string();
  std::string error;
  ASSERT_TRUE(host::SaveDocumentFile(SmallScene(), path, &error)) << error;
  BaseDocument* loaded = host::LoadDocumentFile(path, &error);
  // Inserted before the asserts, so TearDown frees it even when a check fails.
  host::InsertDocument(loaded);
  // Removing the file makes the second load of the same path fail with "cannot open".
  std::filesystem::remove(path);
  ASSERT_NE(loaded, nullptr) << error;
  EXPECT_EQ(headless::Utf8(loaded->GetFirstObject()->GetName()), "parent");
  EXPECT_EQ(host::LoadDocumentFile(path, &error), nullptr);
  EXPECT_EQ(error, "cannot open " + path);
  std::filesystem::remove_all(folder);
}

// Sizes are 64-bit everywhere: a file past 4 GiB (sparse, so it takes no
// disk space) is seen whole and refused by a 32-bit process, not read in part.
TEST_F(SceneFileTest, AFileLargerThanTheProcessCanHoldIsRefusedUnread) {
  // Runs only in a process whose size_t is narrower than 64 bits.
  if (sizeof(size_t) >= sizeof(std::uint64_t)) GTEST_SKIP() << "a 64-bit process can hold it";
  const std::filesystem::path folder = headless::MakeTempFolder("scene_file_test");
  ASSERT_FALSE(folder.empty());
  const std::filesystem::path path = folder / "scene-file-test-large.scene";
  std::error_code failure;
  std::ofstream{path}.close();
  // 5 GiB + 16 bytes: a size cut to 32 bits would wrap to 5368709136 mod 2^32 = 1 GiB + 16, which
  // a partial read could accept.
  std::filesystem::resize_file(path, (std::uint64_t{5} << 30) + 16, failure);
  ASSERT_FALSE(failure) << failure.message();
  std::string error;
  EXPECT_EQ(host::LoadDocumentFile(path.u8string(), &error), nullptr);
  std::filesystem::remove_all(folder);
  // The folder is removed before the check, so a failure leaves no file behind; the error names
  // the path.
  EXPECT_EQ(error, "too large to load: " + path.u8string());
}

TEST_F(SceneFileTest, SaveReportsAFailingDataType) {
  // Failing takes the distinct id kNumberType + 10 and refuses to write, so saving a value of that
  // type must fail with an error.
  struct Failing : hosttest::NumberData {
    LONG GetId() override { return kNumberType + 10; }
    Bool WriteData(const CustomDataType*, HyperFile*) override { return FALSE; }
  };
  host::Registry::Get().RegisterDataType({"Failing", 0, NewObj<Failing>(), 0, nullptr});
  BaseDocument* doc = headless::NewActiveDocument();
  hosttest::Number n;
  doc->GetDataInstance()->SetData(1, GeData(kNumberType + 10, hosttest::AsCustom(n)));
  host::Bytes bytes;
  std::string error;
  EXPECT_FALSE(host::SaveDocument(doc, &bytes, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
