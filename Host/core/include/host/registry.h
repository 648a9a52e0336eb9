#ifndef HOST_REGISTRY_H
#define HOST_REGISTRY_H

#include <set>
#include <vector>

#include "c4d_main_abi.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

// A tag's allocation function as the plug-in registered it.
struct TagAllocator {
  TagAllocator(C4D_NodeAllocator allocateWith, void* allocateContext)
      : allocate(allocateWith), context(allocateContext) {}
  // An allocation function of this process.
  TagAllocator(DataAllocator* allocator)
      : TagAllocator(allocator ? &c4d_abi::AllocateNode : nullptr, reinterpret_cast<void*>(allocator)) {}

  C4D_NodeAllocator allocate;
  void* context;
  explicit operator bool() const { return allocate != nullptr; }
  NodeData* operator()() const { return c4d_abi::Abi<NodeData*>::FromC(allocate(context)); }
};

// A plug-in's registrations as the host keeps them.
struct TagRegistration {
  LONG id;
  String name;
  LONG info;
  TagAllocator allocator;
  String description;
  String icon;
  LONG diskLevel;
  const HostResource* resource;
};

struct DataTypeRegistration {
  String name;
  LONG info;
  CustomDataTypeClass* object;
  LONG diskLevel;
  const HostResource* resource;
};

struct CommandRegistration {
  LONG id;
  String name;
  LONG info;
  String icon;
  String help;
  CommandData* object;
  const HostResource* resource;
};

namespace host {

enum class PluginKind { Tag, DataType, Command };

struct TagPlugin {
  TagRegistration values;
};

struct DataTypePlugin {
  LONG id;
  DataTypeRegistration values;
};

struct CommandPlugin {
  CommandRegistration values;
};

// Every registration the host was asked for, accepted or not.
struct RegistrationAttempt {
  PluginKind kind;
  LONG id;
  String name;
  bool accepted;
};

// The plug-in classes the host knows. It owns the data-type and command objects.
class Registry {
 public:
  static Registry& Get();

  bool RegisterTag(const TagRegistration& registration);
  bool RegisterDataType(const DataTypeRegistration& registration);
  bool RegisterCommand(const CommandRegistration& registration);

  const TagPlugin* FindTag(LONG id) const;
  const DataTypePlugin* FindDataType(LONG id) const;
  const CommandPlugin* FindCommand(LONG id) const;
  const std::vector<TagPlugin>& Tags() const { return tags_; }
  const std::vector<DataTypePlugin>& DataTypes() const { return dataTypes_; }
  const std::vector<CommandPlugin>& Commands() const { return commands_; }
  const std::vector<RegistrationAttempt>& Attempts() const { return attempts_; }

  // Registrations of this id are refused from now on.
  void Refuse(LONG id) { refused_.insert(id); }
  void ClearRefusals() { refused_.clear(); }
  // Forgets every registration and frees the objects the host owns.
  void Clear();

 private:
  bool Accepts(LONG id) const;
  bool IsTaken(LONG id) const;

  std::vector<TagPlugin> tags_;
  std::vector<DataTypePlugin> dataTypes_;
  std::vector<CommandPlugin> commands_;
  std::vector<RegistrationAttempt> attempts_;
  std::set<LONG> refused_;
};

}  // namespace host

#pragma GCC visibility pop

#endif
