/*
 * Saves a document to a binary scene format built on HyperFile items and loads it back. After a
 * magic number and version come the document's element fields and container, then the object tree
 * in pre-order: each object's type, element fields, transform, modes, container, points or
 * tangents when it has them, and tags, followed by its child count. The reader follows the
 * writer's order, checks each count against the bytes left before allocating, holds container
 * nesting to the writer's limit and frees the half-read document on failure. Links are stored as
 * serials and remapped after loading.
 */
#include "host/scene_file.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "c4d_basetag.h"
#include "c4d_customdatatype.h"
#include "host/elements.h"
#include "host/registry.h"
#include "host/string_codec.h"
#include "host/walk.h"

namespace host {
namespace {

constexpr LONG kMagic = 0x4F534346;  // "FCSO"
constexpr LONG kVersion = 2;
// Deepest nesting below a top-level container; the writer refuses to write more and the reader to
// read more.
constexpr int kMaxContainerDepth = 64;
const char* const kOutOfMemory = "out of memory";

// ---------------------------------------------------------------- writing

class SceneWriter {
 public:
  explicit SceneWriter(HyperFile& file) : file_(file) {}

  // Same order as SceneReader::Contents: header, document element, document container, objects.
  // Single writes leave their failures in the file's sticky error, so one GetError at the end
  // catches them.
  bool Document(BaseDocument* doc) {
    file_.WriteLong(kMagic);
    file_.WriteLong(kVersion);
    Element(doc);
    if (!Data(doc)) return false;
    return Objects(doc->GetFirstObject()) && !file_.GetError();
  }

  const std::string& Error() const { return error_; }

 private:
  static LONG CountSiblings(const GeListNode* first) {
    LONG count = 0;
    for (; first; first = first->GetNext()) ++count;
    return count;
  }

  // The four fields SceneReader::Element reads back; the serial lets links be remapped after
  // loading.
  void Element(const BaseList2D* element) {
    file_.WriteString(element->GetName());
    file_.WriteLLong(element->GetSerial());
    file_.WriteLong(element->GetAllBits());
    file_.WriteLong(static_cast<LONG>(element->GetAllNBits()));
  }

  // Pre-order without recursion: a tree of any depth is written.
  bool Objects(BaseObject* first) {
    // Every object is followed by its child count, so a root with two childless children gives 1,
    // root, 2, child, 0, child, 0.
    file_.WriteLong(CountSiblings(first));
    BaseObject* op = first;
    while (op) {
      if (!Object(op)) return false;
      file_.WriteLong(CountSiblings(op->GetDown()));
      op = NextInPreOrder(op);
    }
    return true;
  }

  bool Object(BaseObject* op) {
    file_.WriteLong(op->GetType());
    Element(op);
    file_.WriteVector(op->GetPos());
    file_.WriteVector(op->GetRot());
    file_.WriteVector(op->GetScale());
    file_.WriteLong(op->GetMode(OBJECT_MODE_EDITOR));
    file_.WriteLong(op->GetMode(OBJECT_MODE_RENDER));
    if (!Data(op)) return false;
    // Point objects add a count and one vector item per point, matching SceneReader::Points.
    if (op->IsInstanceOf(Opoint)) {
      PointObject* points = ToPoint(op);
      const LONG count = points->GetPointCount();
      const Vector* p = points->GetPointR();
      file_.WriteLong(count);
      for (LONG i = 0; i < count; ++i) file_.WriteVector(p[i]);
    }
    // Spline objects add tangents after any points; the reader tests the same flag to decide
    // whether to read them.
    if (op->GetInfo() & OBJECT_ISSPLINE) Tangents(ToSpline(op));
    // Tags follow as a count, then each tag's type, element fields and container.
    file_.WriteLong(CountSiblings(op->GetFirstTag()));
    for (BaseTag* tag = op->GetFirstTag(); tag; tag = tag->GetNext()) {
      file_.WriteLong(tag->GetType());
      Element(tag);
      if (!Data(tag)) return false;
    }
    return true;
  }

  // A count, then the left and the right tangent of each entry.
  void Tangents(const SplineObject* spline) {
    const LONG count = spline->GetTangentCount();
    const Tangent* t = spline->GetTangentR();
    file_.WriteLong(count);
    for (LONG i = 0; i < count; ++i) {
      file_.WriteVector(t[i].vl);
      file_.WriteVector(t[i].vr);
    }
  }

  // Read through the const element, so that saving leaves undo records sharing.
  bool Data(const BaseList2D* element) { return Container(*element->GetDataInstance()); }

  // Depth first without recursion, on a stack as deep as the reader's limit:
  // a nesting the reader would refuse is not written at all.
  bool Container(const BaseContainer& top) {
    // bc is the container being written and next the index of its next entry.
    struct Level {
      const BaseContainer* bc;
      LONG next;
    };
    // One slot per depth from 0 up to kMaxContainerDepth.
    Level levels[kMaxContainerDepth + 1];
    int depth = 0;
    levels[0] = Level{&top, 0};
    ContainerHead(top);
    while (depth >= 0) {
      Level& level = levels[depth];
      // A finished container hands back to its parent, whose next entry resumes where it stopped;
      // the walk ends after the top container.
      if (level.next == level.bc->GetEntryCount()) {
        --depth;
        continue;
      }
      const LONG i = level.next++;
      const GeData& data = *level.bc->GetIndexData(i);
      // Each entry is its id and type, then a value, or for a container its own id, entry count
      // and entries.
      file_.WriteLong(level.bc->GetIndexId(i));
      file_.WriteLong(data.GetType());
      if (data.GetType() != DA_CONTAINER) {
        if (!Value(data)) return false;
        continue;
      }
      // The top is depth 0, so containers nested up to 64 levels below it are written, exactly
      // what SceneReader::Container accepts.
      if (depth == kMaxContainerDepth)
        return Fail("a container is nested more than " + std::to_string(kMaxContainerDepth) +
                    " deep; the scene could not be read back");
      levels[++depth] = Level{data.GetContainer(), 0};
      ContainerHead(*data.GetContainer());
    }
    return true;
  }

  void ContainerHead(const BaseContainer& bc) {
    file_.WriteLong(bc.GetId());
    file_.WriteLong(bc.GetEntryCount());
  }

  // A value of any kind but a container.
  bool Value(const GeData& data) {
    // Payloads match SceneReader::Value, and a link is written as its target's serial.
    switch (data.GetType()) {
      case DA_LONG: file_.WriteLong(data.GetLong()); break;
      case DA_REAL: file_.WriteReal(data.GetReal()); break;
      case DA_LLONG: file_.WriteLLong(data.GetLLong()); break;
      case DA_VECTOR: file_.WriteVector(data.GetVector()); break;
      case DA_STRING: file_.WriteString(data.GetString()); break;
      case DA_ALIASLINK: file_.WriteLLong(data.GetLinkSerial()); break;
      case DA_CUSTOMDATATYPE: return Custom(data);
      default: break;
    }
    return true;
  }

  // A custom value is its type id, the plug-in's disk level and a memory block holding whatever
  // the plug-in writes; the block's length lets the reader hand the plug-in exactly those bytes.
  // An unregistered type fails the save.
  bool Custom(const GeData& data) {
    const LONG type = data.GetCustomType();
    const DataTypePlugin* plugin = Registry::Get().FindDataType(type);
    if (!plugin) return Fail("data type " + std::to_string(type) + " is not registered");
    file_.WriteLong(type);
    file_.WriteLong(plugin->values.diskLevel);
    const size_t mark = BeginBlock(file_);
    if (!plugin->values.object->WriteData(data.GetCustomDataType(type), &file_))
      return Fail("data type " + std::to_string(type) + " failed to write a value");
    // EndBlock fails once the file has an error, which also catches a plug-in that reported
    // success after a failed write.
    return EndBlock(file_, mark);
  }

  bool Fail(const std::string& reason) {
    error_ = reason;
    return false;
  }

  HyperFile& file_;
  std::string error_;
};

// ---------------------------------------------------------------- reading

class SceneReader {
 public:
  explicit SceneReader(HyperFile& file) : file_(file) {}

  // Everything read belongs to the document as soon as it exists, so freeing
  // the document frees it, also when the standard allocator runs out midway.
  BaseDocument* Document() {
    BaseDocument* doc = nullptr;
    bool read = false;
    try {
      // Each step runs only if the one before succeeded, and Fail keeps the first reason given.
      read = Header() && NewDocument(&doc) && Contents(doc);
    } catch (const std::bad_alloc&) {
      OutOfMemory();
    }
    if (!read) BaseDocument::Free(doc);
    return doc;
  }

  std::string TakeError() { return std::move(error_); }

 private:
  // Magic and version are checked before anything is allocated; a file too short for the magic
  // reads as not a scene file.
  bool Header() {
    LONG magic = 0, version = 0;
    if (!file_.ReadLong(&magic) || magic != kMagic)
      Fail("not a scene file");
    else if (!file_.ReadLong(&version) || version != kVersion)
      Fail("unknown scene file version");
    return error_.empty();
  }

  bool NewDocument(BaseDocument** doc) {
    *doc = BaseDocument::Alloc();
    // A null document is reported as out of memory.
    return *doc || OutOfMemory();
  }

  bool Contents(BaseDocument* doc) {
    if (!Element(doc) || !Container(doc->GetDataInstance(), 0) || !Objects(doc)) return false;
    // Trailing bytes make the file corrupt instead of being ignored.
    if (!AtEnd(file_)) return Corrupt("data after the document");
    // Links are remapped only once every element is loaded, so a link may name an element that
    // comes later in the file.
    ResolveLinks(doc);
    return true;
  }

  // Returns nullptr so that it can end functions returning a pointer or stand for false.
  std::nullptr_t Fail(const std::string& reason) {
    if (error_.empty()) error_ = reason;
    return nullptr;
  }

  bool OutOfMemory() {
    Fail(kOutOfMemory);
    return false;
  }

  // A read that failed on a sound file found no memory.
  bool ReadFailed(const char* what) { return file_.GetError() ? Corrupt(what) : OutOfMemory(); }

  // Stores value under id, and fails the read when the entry finds no
  // memory rather than lose it.
  bool Store(BaseContainer* bc, LONG id, GeData&& value) {
    bc->SetData(id, std::move(value));
    return bc->GetDataPointer(id) || OutOfMemory();
  }

  bool Corrupt(const char* what) {
    Fail(std::string("truncated or corrupt scene file: ") + what);
    return false;
  }

  // A count read from the file that the rest of the file could hold.
  bool Count(LONG* count, HyperFileValue smallestItem, const char* what) {
    // MaxItemsLeft bounds the count by the smallest item an entry needs, so a forged count cannot
    // cause allocations far beyond the file's size; 50 bytes left allow at most 10 LONG-sized
    // entries.
    if (!file_.ReadLong(count) || *count < 0 || *count > file_.MaxItemsLeft(smallestItem)) return Corrupt(what);
    return true;
  }

  bool Element(BaseList2D* element) {
    String name;
    LLONG serial = 0;
    LONG bits = 0, nbits = 0;
    if (!file_.ReadString(&name) || !file_.ReadLLong(&serial) || !file_.ReadLong(&bits) || !file_.ReadLong(&nbits))
      return ReadFailed("element");
    element->SetName(name);
    // A shorter name after SetName means the copy found no memory.
    if (element->GetName().GetLength() != name.GetLength()) return OutOfMemory();
    element->SetAllBits(bits);
    element->SetAllNBits(static_cast<ULONG>(nbits));
    // Remembers which element had this serial in the file, for ResolveLinks; a repeated serial
    // keeps the last element.
    loaded_[serial] = element;
    return true;
  }

  // Pre-order without recursion: a file cannot exhaust the stack.
  bool Objects(BaseDocument* doc) {
    struct Level {
      BaseObject* parent;
      LONG left;
    };
    // The bottom level holds the document's top-level objects, which have no parent.
    std::vector<Level> levels(1, Level{nullptr, 0});
    if (!Count(&levels[0].left, HYPERFILEVALUE_LONG, "object count")) return false;
    BaseObject* lastTop = nullptr;
    while (!levels.empty()) {
      if (levels.back().left == 0) {
        levels.pop_back();
        continue;
      }
      --levels.back().left;
      BaseObject* parent = levels.back().parent;
      BaseObject* op = NewObject();
      if (!op) return false;
      // Children go under their parent in file order; top-level objects are inserted after the
      // previous one, keeping their order.
      if (parent) {
        op->InsertUnderLast(parent);
      } else {
        // Inserted before its contents are read, so the document owns op even if reading it fails
        // below.
        doc->InsertObject(op, nullptr, lastTop);
        lastTop = op;
      }
      if (!Object(op)) return false;
      Level children{op, 0};
      if (!Count(&children.left, HYPERFILEVALUE_LONG, "child count")) return false;
      // The child level is pushed after the object, so its children are read next, in the writer's
      // pre-order.
      levels.push_back(children);
    }
    return true;
  }

  BaseObject* NewObject() {
    LONG type = 0;
    if (!file_.ReadLong(&type)) return Fail("truncated or corrupt scene file: object type");
    BaseObject* op = BaseObject::Alloc(type);
    // A type BaseObject can make but did not is out of memory; any other type is unknown.
    return op ? op : Fail(IsObjectType(type) ? kOutOfMemory : "unknown object type " + std::to_string(type));
  }

  bool Object(BaseObject* op) {
    Vector pos, rot, scale;
    // The transform is set whatever ok says; a failed read still ends in an error below.
    bool ok = Element(op) && file_.ReadVector(&pos) && file_.ReadVector(&rot) && file_.ReadVector(&scale) && Modes(op);
    op->SetPos(pos);
    op->SetRot(rot);
    op->SetScale(scale);
    // Corrupt adds a reason only if none is recorded, so an earlier, more precise one is kept.
    return (ok && Container(op->GetDataInstance(), 0) && Points(op) && Tangents(op) && Tags(op)) || Corrupt("object");
  }

  bool Modes(BaseObject* op) {
    LONG editor = 0, render = 0;
    // A mode value SetMode refuses fails the object as well.
    return file_.ReadLong(&editor) && file_.ReadLong(&render) && op->SetMode(OBJECT_MODE_EDITOR, editor) &&
           op->SetMode(OBJECT_MODE_RENDER, render);
  }

  bool Points(BaseObject* op) {
    if (!op->IsInstanceOf(Opoint)) return true;
    LONG count = 0;
    if (!Count(&count, HYPERFILEVALUE_VECTOR, "point count")) return false;
    PointObject* points = ToPoint(op);
    points->ResizeObject(count);
    Vector* p = points->GetPointW();
    for (LONG i = 0; i < count; ++i)
      if (!file_.ReadVector(&p[i])) return Corrupt("points");
    return true;
  }

  bool Tangents(BaseObject* op) {
    if (!(op->GetInfo() & OBJECT_ISSPLINE)) return true;
    // Example: 130 bytes left allow 10 vector items and so at most 5 tangents.
    LONG count = 0;
    // Two Vectors an entry: a count the rest of the file cannot hold is corrupt.
    if (!file_.ReadLong(&count) || count < 0 || count > file_.MaxItemsLeft(HYPERFILEVALUE_VECTOR) / 2)
      return Corrupt("tangent count");
    SplineObject* spline = ToSpline(op);
    spline->ResizeTangents(count);
    Tangent* t = spline->GetTangentW();
    for (LONG i = 0; i < count; ++i)
      if (!file_.ReadVector(&t[i].vl) || !file_.ReadVector(&t[i].vr)) return Corrupt("tangents");
    return true;
  }

  bool Tags(BaseObject* op) {
    LONG count = 0;
    if (!Count(&count, HYPERFILEVALUE_LONG, "tag count")) return false;
    BaseTag* last = nullptr;
    for (LONG i = 0; i < count; ++i) {
      LONG type = 0;
      if (!file_.ReadLong(&type)) return Corrupt("tag type");
      BaseTag* tag = BaseTag::Alloc(type);
      if (!tag) {
        Fail(IsTagType(type) ? kOutOfMemory : "tag type " + std::to_string(type) + " is not registered");
        return false;
      }
      op->InsertTag(tag, last);
      last = tag;
      BaseContainer* data = tag->GetDataInstance();
      // With the new tag's container emptied, only the entries read from the file remain in it.
      data->FlushAll();
      if (!Element(tag) || !Container(data, 0)) return false;
    }
    return true;
  }

  bool Container(BaseContainer* bc, int depth) {
    // The top container is depth 0 and each nested one adds 1, matching the writer's limit.
    if (depth > kMaxContainerDepth) return Corrupt("containers nested too deeply");
    LONG id = 0, count = 0;
    if (!file_.ReadLong(&id) || !Count(&count, HYPERFILEVALUE_LONG, "container size")) return Corrupt("container");
    bc->SetId(id);
    for (LONG i = 0; i < count; ++i)
      if (!Value(bc, depth)) return false;
    return true;
  }

  bool Value(BaseContainer* bc, int depth) {
    LONG id = 0, type = 0;
    if (!file_.ReadLong(&id) || !file_.ReadLong(&type)) return Corrupt("container entry");
    bool ok = true;
    switch (type) {
      case DA_LONG: {
        LONG v = 0;
        // Both the read and the Store must succeed; ReadFailed below tells a corrupt file from a
        // lack of memory by the file's error.
        ok = file_.ReadLong(&v) && Store(bc, id, GeData(v));
        break;
      }
      case DA_REAL: {
        Real v = 0;
        ok = file_.ReadReal(&v) && Store(bc, id, GeData(v));
        break;
      }
      case DA_LLONG: {
        LLONG v = 0;
        ok = file_.ReadLLong(&v) && Store(bc, id, GeData(v));
        break;
      }
      case DA_VECTOR: {
        Vector v;
        ok = file_.ReadVector(&v) && Store(bc, id, GeData(v));
        break;
      }
      case DA_STRING: {
        String v;
        ok = file_.ReadString(&v) && Store(bc, id, GeData(std::move(v)));
        break;
      }
      case DA_ALIASLINK: {
        LLONG serial = 0;
        GeData link;
        ok = file_.ReadLLong(&serial);
        // The serial is the one from the file; ResolveLinks replaces it once all elements are
        // known.
        link.SetLinkSerial(serial);
        ok = ok && Store(bc, id, std::move(link));
        break;
      }
      case DA_CONTAINER: {
        // Read in place: a copy could fail and lose the entry unnoticed.
        bc->SetContainer(id, BaseContainer());
        BaseContainer* sub = bc->GetContainerInstance(id);
        if (!sub) return OutOfMemory();
        if (!Container(sub, depth + 1)) return false;
        break;
      }
      case DA_CUSTOMDATATYPE: return Custom(bc, id);
      default: return Corrupt("unknown value kind");
    }
    return ok || ReadFailed("container value");
  }

  bool Custom(BaseContainer* bc, LONG id) {
    LONG type = 0, level = 0;
    const unsigned char* block = nullptr;
    size_t size = 0;
    if (!file_.ReadLong(&type) || !file_.ReadLong(&level) || !ReadBlock(file_, &block, &size))
      return Corrupt("custom value");
    const DataTypePlugin* plugin = Registry::Get().FindDataType(type);
    if (!plugin) {
      Fail("data type " + std::to_string(type) + " is not registered");
      return false;
    }
    // The value is read in place, inside the entry that will hold it.
    CustomDataTypeClass* dataType = plugin->values.object;
    // A fresh value from the plug-in is copied into entry and then freed, leaving the copy in
    // entry as the one the plug-in reads into.
    CustomDataType* empty = dataType->AllocData();
    GeData entry = empty ? GeData(type, *empty) : GeData();
    if (empty) dataType->FreeData(empty);
    CustomDataType* value = entry.GetCustomDataType(type);
    if (!value) return OutOfMemory();
    // The plug-in reads from its own HyperFile over just the block, so it cannot read past its
    // value or move the outer file's position.
    HyperFile valueFile;
    BeginRead(valueFile, block, size);
    // level is the disk level recorded by the writer's plug-in.
    if (!dataType->ReadData(value, &valueFile, level)) {
      Fail("data type " + std::to_string(type) + " could not read its value");
      return false;
    }
    return Store(bc, id, std::move(entry));
  }

  void ResolveLinks(BaseDocument* doc) {
    ResolveIn(doc->GetDataInstance());
    for (BaseObject* op = doc->GetFirstObject(); op; op = NextInPreOrder(op)) {
      ResolveIn(op->GetDataInstance());
      for (BaseTag* tag = op->GetFirstTag(); tag; tag = tag->GetNext()) ResolveIn(tag->GetDataInstance());
    }
  }

  // Each link's file serial becomes the current serial of the element loaded under it, or 0 when
  // no element in this file had it; nested containers are searched as well.
  void ResolveIn(BaseContainer* bc) {
    for (LONG i = 0; i < bc->GetEntryCount(); ++i) {
      GeData* data = bc->GetIndexData(i);
      if (data->GetType() == DA_CONTAINER) {
        ResolveIn(data->GetContainer());
      } else if (data->GetType() == DA_ALIASLINK) {
        auto it = loaded_.find(data->GetLinkSerial());
        data->SetLinkSerial(it == loaded_.end() ? 0 : it->second->GetSerial());
      }
    }
  }

  HyperFile& file_;
  std::string error_;
  std::unordered_map<LLONG, BaseList2D*> loaded_;
};

}  // namespace

// Builds the whole file in memory; out is set only on success.
bool SaveDocument(BaseDocument* doc, Bytes* out, std::string* error) {
  try {
    HyperFile file;
    BeginWrite(file);
    SceneWriter writer(file);
    // A name or text copied without memory would be written empty.
    const int64_t stringsLeft = StringsLeftWithoutMemory();
    const bool written = doc && writer.Document(doc);
    // The save is whole only if the buffer never failed to grow and no string copy fell back to
    // empty during it.
    const bool whole = !RanOutOfMemory(file) && StringsLeftWithoutMemory() == stringsLeft;
    if (!written || !whole) {
      // The reason given is, in order: no document, out of memory, the writer's own reason, or a
      // generic failure.
      if (error)
        *error = !doc                     ? "no document"
                 : !whole                 ? kOutOfMemory
                 : writer.Error().empty() ? "write failed"
                                          : writer.Error();
      return false;
    }
    *out = TakeWrittenBytes(file);
    return true;
  } catch (const std::bad_alloc&) {
    if (error) *error = kOutOfMemory;
    return false;
  }
}

// Null on failure, with the reader's reason in error.
BaseDocument* LoadDocument(const unsigned char* data, size_t size, std::string* error) {
  try {
    HyperFile file;
    BeginRead(file, data, size);
    SceneReader reader(file);
    BaseDocument* doc = reader.Document();
    if (!doc && error) *error = reader.TakeError();
    return doc;
  } catch (const std::bad_alloc&) {
    if (error) *error = kOutOfMemory;
    return nullptr;
  }
}

namespace {

// Paths are UTF-8; Windows takes them only through its wide-character calls.
std::FILE* OpenFile(const std::filesystem::path& path, bool write) {
#ifdef _WIN32
  return _wfopen(path.c_str(), write ? L"wb" : L"rb");
#else
  return std::fopen(path.c_str(), write ? "wb" : "rb");
#endif
}

bool ReadWholeFile(const std::string& path, Bytes* bytes, std::string* error) {
  std::error_code failure;
  // 64-bit on every platform, where ftell's long is 32-bit on some.
  const std::uintmax_t size = std::filesystem::file_size(std::filesystem::u8path(path), failure);
  // A size too large for memory is refused before resizing; a size that could not be found is
  // reported as cannot open.
  if (!failure && size > bytes->max_size()) {
    if (error) *error = "too large to load: " + path;
    return false;
  }
  std::FILE* in = failure ? nullptr : OpenFile(std::filesystem::u8path(path), false);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  bytes->resize(static_cast<size_t>(size));
  // One fread of the exact size; a short count, such as a file truncated after file_size, fails
  // the load.
  const bool read = std::fread(bytes->data(), 1, bytes->size(), in) == bytes->size();
  std::fclose(in);
  if (!read && error) *error = "cannot read " + path;
  return read;
}

// Writes bytes to temporary and renames it to target; temporary is gone
// afterwards either way.
bool WriteInPlace(const Bytes& bytes, const std::filesystem::path& temporary, const std::filesystem::path& target) {
  std::FILE* out = OpenFile(temporary, true);
  if (!out) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // fclose is checked too, since buffered data may fail to reach the disk only when the file is
  // closed.
  ok = std::fclose(out) == 0 && ok;
  // Replaces an existing file on Windows too, where std::rename refuses.
  std::error_code failure;
  if (ok) std::filesystem::rename(temporary, target, failure);
  ok = ok && !failure;
  // The temporary file is removed on any failure, and the target is left as it was.
  if (!ok) std::filesystem::remove(temporary, failure);
  return ok;
}

}  // namespace

// The whole document is made in memory first, then written beside the file
// and put in its place, so that a failed save leaves the old file as it was.
bool SaveDocumentFile(BaseDocument* doc, const std::string& path, std::string* error) {
  try {
    Bytes bytes;
    if (!SaveDocument(doc, &bytes, error)) return false;
    const std::filesystem::path target = std::filesystem::u8path(path);
    // The temporary name is the target path with .saving appended, in the same folder as the
    // target.
    const std::filesystem::path temporary = std::filesystem::u8path(path + ".saving");
    if (!WriteInPlace(bytes, temporary, target)) {
      if (error) *error = "cannot write " + path;
      return false;
    }
    return true;
  } catch (const std::bad_alloc&) {
    if (error) *error = kOutOfMemory;
    return false;
  }
}

BaseDocument* LoadDocumentFile(const std::string& path, std::string* error) {
  Bytes bytes;
  if (!ReadWholeFile(path, &bytes, error)) return nullptr;
  return LoadDocument(bytes.data(), bytes.size(), error);
}

}  // namespace host
