/*
 * Gives tests a headless view of the host: captured console and message-box text as UTF-8, and
 * builders that append documents, objects and tags at the end of their lists. Other helpers call
 * tag node data directly, save and reload a document in memory, and list the items a custom data
 * type writes. ResourceFixture copies a plug-in's res folder into a new temp folder, so tests can
 * edit or delete its strings file. Its destructor removes that temp folder.
 */
#include "headless/test_facade.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "headless/temp_folder.h"
#include "host/console.h"
#include "host/documents.h"
#include "host/registry.h"
#include "host/scene_file.h"
#include "host/string_codec.h"

namespace headless {

std::string Utf8(const String& text) { return host::ToUtf8(text); }

std::vector<std::string> ConsoleText() {
  std::vector<std::string> lines;
  for (const String& line : host::ConsoleLines()) lines.push_back(Utf8(line));
  return lines;
}

std::vector<std::string> MessageBoxText() {
  std::vector<std::string> boxes;
  for (const String& box : host::MessageBoxes()) boxes.push_back(Utf8(box));
  return boxes;
}

void ClearCaptures() {
  host::ClearConsole();
  host::ClearMessageBoxes();
}

BaseDocument* NewActiveDocument() {
  BaseDocument* doc = BaseDocument::Alloc();
  host::InsertDocument(doc);
  host::SetActiveDocument(doc);
  return doc;
}

namespace {

// Names the object and makes it the last child of parent. With no parent, it walks the top level
// to the last object and inserts after it, so objects keep the order they were added in.
void Place(BaseDocument* doc, BaseObject* object, BaseObject* parent, const std::string& name) {
  object->SetName(host::FromUtf8(name));
  if (parent) {
    object->InsertUnderLast(parent);
    return;
  }
  BaseObject* last = doc->GetFirstObject();
  while (last && last->GetNext()) last = last->GetNext();
  doc->InsertObject(object, nullptr, last);
}

}  // namespace

PointObject* AddPointObject(BaseDocument* doc, const std::string& name, const std::vector<Vector>& points,
                            BaseObject* parent, LONG type) {
  // type must name a point object for this cast to hold; a failed allocation returns null.
  PointObject* object = static_cast<PointObject*>(BaseObject::Alloc(type));
  if (!object) return nullptr;
  // Resizing first gives GetPointW room for every given point.
  object->ResizeObject(static_cast<LONG>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) object->GetPointW()[i] = points[i];
  Place(doc, object, parent, name);
  return object;
}

BaseObject* AddNullObject(BaseDocument* doc, const std::string& name, BaseObject* parent) {
  BaseObject* object = BaseObject::Alloc(Onull);
  if (object) Place(doc, object, parent, name);
  return object;
}

BaseTag* AddTag(BaseObject* object, LONG type) {
  BaseTag* tag = BaseTag::Alloc(type);
  if (!tag) return nullptr;
  // Appending after the last tag keeps tags in the order they were added.
  BaseTag* last = object->GetFirstTag();
  while (last && last->GetNext()) last = last->GetNext();
  object->InsertTag(tag, last);
  return tag;
}

std::vector<Vector> Points(BaseObject* object) {
  PointObject* points = ToPoint(object);
  const Vector* p = points->GetPointR();
  // Returns a copy; a null point array yields an empty vector.
  return p ? std::vector<Vector>(p, p + points->GetPointCount()) : std::vector<Vector>();
}

Bool PressButton(BaseList2D* node, LONG id) {
  DescriptionCommand command;
  // A single-level id of button type, as the node's Message handler receives for a button press.
  command.id = DescID(DescLevel(id, DTYPE_BUTTON, 0));
  return node->Message(MSG_DESCRIPTION_COMMAND, &command);
}

String BubbleHelp(BaseTag* tag) {
  String help;
  // Tags without node data give an empty string.
  if (tag->GetNodeData()) tag->GetNodeData()->GetBubbleHelp(tag, help);
  return help;
}

Bool TagDescription(BaseTag* tag, Description* description, LONG* flags) {
  // False when the tag has no node data; flags must be non-null because it is dereferenced.
  return tag->GetNodeData() && tag->GetNodeData()->GetDDescription(tag, description, *flags);
}

// Serialises doc to memory and loads a second document from those bytes, which joins the host's
// list beside the original. Returns null, with error filled, when saving fails.
BaseDocument* SaveAndReload(BaseDocument* doc, std::string* error) {
  host::Bytes bytes;
  if (!host::SaveDocument(doc, &bytes, error)) return nullptr;
  BaseDocument* loaded = host::LoadDocument(bytes.data(), bytes.size(), error);
  host::InsertDocument(loaded);
  return loaded;
}

CustomDataTypeClass* DataTypeObject(LONG customType) {
  const host::DataTypePlugin* plugin = host::Registry::Get().FindDataType(customType);
  // Null when no data type plug-in is registered under customType.
  return plugin ? plugin->values.object : nullptr;
}

std::vector<host::Item> ItemsWritten(LONG customType, const CustomDataType* value) {
  HyperFile file;
  host::BeginWrite(file);
  // customType must be registered, since the class object is used unchecked.
  DataTypeObject(customType)->WriteData(value, &file);
  const host::Bytes& bytes = host::WrittenBytes(file);
  return host::ListItems(bytes.data(), bytes.size());
}

// If no temp folder can be made, path_ stays empty and the destructor does nothing. The copy lands
// at temp/<plug-in folder name>/res.
ResourceFixture::ResourceFixture(const std::string& pluginFolder) {
  namespace fs = std::filesystem;
  const fs::path temp = MakeTempFolder("resfixture");
  if (temp.empty()) return;
  const fs::path folder = temp / fs::u8path(pluginFolder).filename();
  fs::create_directories(folder);
  fs::copy(fs::u8path(pluginFolder) / "res", folder / "res", fs::copy_options::recursive);
  path_ = folder.u8string();
}

ResourceFixture::~ResourceFixture() {
  if (path_.empty()) return;
  std::error_code ignored;
  // Removes the parent of path_, which is the whole temp folder; errors are ignored so destruction
  // never throws.
  std::filesystem::remove_all(std::filesystem::u8path(path_).parent_path(), ignored);
}

void ResourceFixture::DropStrings(std::initializer_list<LONG> ids) {
  const std::filesystem::path file = std::filesystem::u8path(path_ + "/res/strings.str");
  std::ifstream in(file);
  std::ostringstream kept;
  std::string line;
  while (std::getline(in, line)) {
    bool drop = false;
    // A line is dropped only if it starts with an id followed by a space. For ids {5}, "5 x" is
    // dropped but "50 x" is kept.
    for (LONG id : ids) drop = drop || line.rfind(std::to_string(id) + " ", 0) == 0;
    if (!drop) kept << line << "\n";
  }
  // Closed before the same file is reopened and truncated for writing.
  in.close();
  std::ofstream(file) << kept.str();
}

void ResourceFixture::BreakStrings() { std::filesystem::remove(std::filesystem::u8path(path_ + "/res/strings.str")); }

}  // namespace headless
