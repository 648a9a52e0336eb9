/*
 * Builds a morph scene in the active document and compares what the host writes against the kept
 * scene file, then loads that file back, checks the mesh's rest points, the target's deltas and
 * its base link, and writes it again. Hyperfile items carry serials and links as LLONG values that
 * change with every document, so both byte streams pass through Normalised first. Normalised walks
 * the items one by one, numbers each LLONG by its first appearance and descends into memory blocks
 * with the same numbering. Each test needs the started plugin, and TearDown kills every document
 * it left.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "Datatypes/MorphBaseStorage.h"
#include "Datatypes/MorphTargetStorage.h"
#include "Morph/QuellaryIds.h"
#include "headless/plugin_fixture.h"
#include "host/documents.h"
#include "host/hyperfile_io.h"
#include "host/scene_file.h"

namespace {

// Path to the kept scene, built from the QUELLARY_TEST_DATA_DIR macro; both tests read it with
// FileBytes.
const std::string kFixture = std::string(QUELLARY_TEST_DATA_DIR) + "/morph_scene.scene";

// Rest positions the second test expects back exactly from the loaded base storage, so they must
// stay equal to the points recorded in the kept file.
const std::vector<Vector> kRest = {Vector(0, 0, 0), Vector(1.5f, -2, 0.25f), Vector(-3, 4, 1e-3f), Vector(7, 8, 9)};

// The scene the fixture holds: a mesh whose base tag recorded kRest and whose
// target tag moved points 1 and 3.
BaseDocument* MorphScene() {
  BaseDocument* doc = headless::NewActiveDocument();
  PointObject* mesh = headless::AddPointObject(doc, "mesh", kRest);
  BaseTag* base = headless::AddTag(mesh, ID_MORPHBASETAG);
  // The base records before any point moves, so kRest becomes the rest shape; the link is set
  // before the target records so the target measures against this base.
  headless::PressButton(base, ID_BASE_RECORD);
  BaseTag* target = headless::AddTag(mesh, ID_MORPHTARGETTAG);
  target->GetDataInstance()->SetLink(ID_MORPH_BASE_LINK, base);
  mesh->GetPointW()[1] += Vector(0.5f, 0, 0);
  mesh->GetPointW()[3] += Vector(0, -1, 2);
  // Recording after the two moves stores the deltas (1, (0.5, 0, 0)) and (3, (0, -1, 2)), the list
  // the second test reads back.
  headless::PressButton(target, ID_TARGET_RECORD);
  return doc;
}

std::vector<unsigned char> FileBytes(const std::string& path) {
  // A missing file gives an empty stream and so an empty vector; the first test asserts the kept
  // bytes are not empty.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The items with every LLONG (serials and links) replaced by the order of its
// first appearance, block contents included: a document read back has new
// serials but must otherwise write the same bytes.
class Normaliser {
 public:
  // Each item is one kind byte then a payload whose length Payload works out from the kind; the
  // kind byte is copied as it is.
  std::vector<unsigned char> operator()(const unsigned char* data, size_t size) {
    std::vector<unsigned char> out;
    size_t pos = 0;
    while (pos < size) {
      const unsigned char kind = data[pos];
      out.push_back(kind);
      ++pos;
      const size_t payload = Payload(kind, data + pos, size - pos);
      // Payload returns left + 1 for an unknown kind or a bad length, which always fails this
      // check, so a malformed or truncated stream normalises to an empty vector.
      if (payload > size - pos) return {};
      if (kind == HYPERFILEVALUE_LLONG) {
        LLONG value;
        std::memcpy(&value, data + pos, 8);
        // emplace keeps an existing mapping, so a repeated value reuses its number and a new one
        // gets the current map size: serials 9001, 77, 9001 become 0, 1, 0.
        const auto found = renamed_.emplace(value, static_cast<LLONG>(renamed_.size())).first;
        Append(out, &found->second, 8);
      } else if (kind == HYPERFILEVALUE_MEMORY) {
        // The 8-byte block length is kept unchanged and the contents are normalised as items of
        // their own with the same renamed_ map, so a link inside a block gets the same number as
        // that serial outside it.
        Append(out, data + pos, 8);
        const std::vector<unsigned char> inner = (*this)(data + pos + 8, payload - 8);
        out.insert(out.end(), inner.begin(), inner.end());
      } else {
        Append(out, data + pos, payload);
      }
      pos += payload;
    }
    return out;
  }

 private:
  static void Append(std::vector<unsigned char>& out, const void* bytes, size_t count) {
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    out.insert(out.end(), p, p + count);
  }

  // Bytes after the kind byte; more than left for a malformed item.
  static size_t Payload(unsigned char kind, const unsigned char* data, size_t left) {
    switch (kind) {
      case HYPERFILEVALUE_LONG:
      case HYPERFILEVALUE_REAL: return 4;
      case HYPERFILEVALUE_LLONG: return 8;
      case HYPERFILEVALUE_BOOL: return 1;
      case HYPERFILEVALUE_VECTOR: return 12;
      case HYPERFILEVALUE_STRING: {
        if (left < 4) return left + 1;
        LONG count;
        std::memcpy(&count, data, 4);
        return count < 0 ? left + 1 : 4 + 2 * static_cast<size_t>(count);
      }
      case HYPERFILEVALUE_MEMORY: {
        if (left < 8) return left + 1;
        LLONG length;
        std::memcpy(&length, data, 8);
        return length < 0 ? left + 1 : 8 + static_cast<size_t>(length);
      }
      default: return left + 1;
    }
  }

  // Original LLONG value to its number; it lives for one whole walk, nested blocks included.
  std::map<LLONG, LLONG> renamed_;
};

// A fresh Normaliser per call, so the written and the kept bytes are each numbered from 0.
std::vector<unsigned char> Normalised(const std::vector<unsigned char>& bytes) {
  return Normaliser()(bytes.data(), bytes.size());
}

class MorphSceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(plugin_.Started()); }
  void TearDown() override { host::KillAllDocuments(); }

  headless::StartedPlugin plugin_{ODDMERE_PLUGIN_DIR, "Quellary", c4d_main};
};

TEST_F(MorphSceneFileTest, TheSceneWritesTheBytesOfTheKeptFile) {
  host::Bytes written;
  std::string error;
  ASSERT_TRUE(host::SaveDocument(MorphScene(), &written, &error)) << error;
  const std::vector<unsigned char> kept = FileBytes(kFixture);
  ASSERT_FALSE(kept.empty());
  // Raw bytes would differ wherever the new document got new serials; after numbering they must
  // match item for item.
  EXPECT_EQ(Normalised(written), Normalised(kept));
}

TEST_F(MorphSceneFileTest, TheKeptFileReadsTheSameAndWritesItsOwnBytes) {
  const std::vector<unsigned char> kept = FileBytes(kFixture);
  std::string error;
  BaseDocument* doc = host::LoadDocument(kept.data(), kept.size(), &error);
  ASSERT_NE(doc, nullptr) << error;
  // A document read from a file is the caller's to free.
  const std::unique_ptr<BaseDocument, void (*)(BaseDocument*)> owned(doc,
                                                                     [](BaseDocument* d) { BaseDocument::Free(d); });
  // The navigation relies on the order MorphScene made: the mesh first, the base as its first tag
  // and the target right after it.
  BaseObject* mesh = doc->GetFirstObject();
  ASSERT_NE(mesh, nullptr);
  BaseTag* base = mesh->GetFirstTag();
  ASSERT_NE(base, nullptr);
  const MorphBaseStorage* storage =
      ToBaseStorage(base->GetDataInstance()->GetCustomDataType(ID_MORPH_STORAGE, ID_MORPHBASESTORAGEDATA));
  ASSERT_NE(storage, nullptr);
  EXPECT_EQ(std::vector<Vector>(storage->points, storage->points + storage->count), kRest);
  BaseTag* target = base->GetNext();
  ASSERT_NE(target, nullptr);
  const MorphTargetStorage* deltas =
      ToTargetStorage(target->GetDataInstance()->GetCustomDataType(ID_MORPH_STORAGE, ID_MORPHTARGETSTORAGEDATA));
  ASSERT_NE(deltas, nullptr);
  std::vector<std::pair<LONG, Vector>> read;
  for (const auto* d : deltas->deltas) read.emplace_back(d->index, d->delta);
  EXPECT_EQ(read, (std::vector<std::pair<LONG, Vector>>{{1, Vector(0.5f, 0, 0)}, {3, Vector(0, -1, 2)}}));
  // GetLink resolves in the loaded document, so the link must lead to the base tag read from the
  // same file.
  EXPECT_EQ(target->GetDataInstance()->GetLink(ID_MORPH_BASE_LINK, doc), base);

  host::Bytes written;
  // The loaded document, with serials of its own, must write the kept bytes again once both are
  // numbered.
  EXPECT_TRUE(host::SaveDocument(doc, &written, &error)) << error;
  EXPECT_EQ(Normalised(written), Normalised(kept));
}

}  // namespace
