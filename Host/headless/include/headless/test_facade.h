#ifndef HEADLESS_TEST_FACADE_H
#define HEADLESS_TEST_FACADE_H

#include <initializer_list>
#include <string>
#include <vector>

#include "c4d.h"
#include "host/hyperfile_io.h"

// What tests and the demo use to build scenes, drive plug-ins and look at
// what the host saw.
namespace headless {

std::string Utf8(const String& text);
std::vector<std::string> ConsoleText();
std::vector<std::string> MessageBoxText();
void ClearCaptures();

// A new document, open in the host and active.
BaseDocument* NewActiveDocument();
PointObject* AddPointObject(BaseDocument* doc, const std::string& name, const std::vector<Vector>& points,
                            BaseObject* parent = nullptr, LONG type = Opolygon);
BaseObject* AddNullObject(BaseDocument* doc, const std::string& name, BaseObject* parent = nullptr);
// A new tag of that type after the object's last tag; null when it cannot be made.
BaseTag* AddTag(BaseObject* object, LONG type);
std::vector<Vector> Points(BaseObject* object);

// Presses the description button id of a node, as the attribute manager does.
Bool PressButton(BaseList2D* node, LONG id);
// The bubble help a plug-in node gives.
String BubbleHelp(BaseTag* tag);
// The description the host gets from the tag's GetDDescription.
Bool TagDescription(BaseTag* tag, Description* description, LONG* flags);

// Saves the document to scene-file bytes and loads them into a new open
// document; null with the reason in *error on failure.
BaseDocument* SaveAndReload(BaseDocument* doc, std::string* error);

// The items a custom value writes.
std::vector<host::Item> ItemsWritten(LONG customType, const CustomDataType* value);
// Hands the items of writer to the type's ReadData; its result.
template <typename Writer>
Bool ReadCustom(LONG customType, CustomDataType* value, LONG level, Writer writer);
CustomDataTypeClass* DataTypeObject(LONG customType);

// A copy of a plug-in's folder (its res/ only) in a temporary folder, to be
// changed before it is handed to c4d_main as the plug-in path.
class ResourceFixture {
 public:
  explicit ResourceFixture(const std::string& pluginFolder);
  ~ResourceFixture();
  ResourceFixture(const ResourceFixture&) = delete;
  ResourceFixture& operator=(const ResourceFixture&) = delete;

  const std::string& Path() const { return path_; }
  // Removes these numbered strings from the copy.
  void DropStrings(std::initializer_list<LONG> ids);
  // Makes the copy fail to load.
  void BreakStrings();

 private:
  std::string path_;
};

template <typename Writer>
Bool ReadCustom(LONG customType, CustomDataType* value, LONG level, Writer writer) {
  HyperFile out;
  host::BeginWrite(out);
  writer(out);
  const host::Bytes bytes = host::WrittenBytes(out);
  HyperFile in;
  host::BeginRead(in, bytes.data(), bytes.size());
  return DataTypeObject(customType)->ReadData(value, &in, level);
}

}  // namespace headless

#endif
