/*
 * Builds registration records for tags, data types and commands and hands each to the host's
 * table. RegistrationText copies a String's UTF-16 code units into a vector that backs a record's
 * C4D_Text fields. Each helper keeps its texts as locals until the table call returns. The public
 * entry points fetch the table and turn a bad_alloc from those copies into FALSE. The data type
 * and command versions delete the passed object whenever the table call is not reached. Each
 * record starts with its own byte size and ends with the plug-in's resource handle.
 */
#include <new>
#include <vector>

#include "c4d_commanddata.h"
#include "c4d_memory.h"
#include "c4d_plugin.h"
#include "c4d_resource.h"
#include "plugin_state.h"

namespace {

// The code units of a registration's text, kept until the host has copied them.
class RegistrationText {
 public:
  // The vector is sized by GetLength, and GetUcBlock then fills exactly that many units; an empty
  // String gives an empty vector and a length of zero.
  explicit RegistrationText(const String& text) : units_(static_cast<size_t>(text.GetLength())) {
    text.GetUcBlock(units_.data(), static_cast<LONG>(units_.size()));
  }
  // The pointer is valid only while this object lives and its vector is left unchanged.
  C4D_Text Get() const { return C4D_Text{units_.data(), static_cast<LONG>(units_.size())}; }

 private:
  std::vector<UWORD> units_;
};

// The value of each record's first field: the record's own byte size as a LONG.
template <class Record>
constexpr LONG SizeOf() {
  return static_cast<LONG>(sizeof(Record));
}

Bool RegisterTag(const C4D_HostTable& table, LONG id, const String& name, LONG info, DataAllocator* allocator,
                 const String& description, const String& icon, LONG disklevel) {
  const RegistrationText nameText(name), descriptionText(description), iconText(icon);
  // The node allocator function is set only when an allocator is given; the allocator itself
  // travels as an untyped pointer beside it.
  const C4D_TagRegistration registration{SizeOf<C4D_TagRegistration>(),
                                         id,
                                         nameText.Get(),
                                         info,
                                         allocator ? &c4d_abi::AllocateNode : nullptr,
                                         reinterpret_cast<void*>(allocator),
                                         descriptionText.Get(),
                                         iconText.Get(),
                                         disklevel,
                                         resource.GetHandle()};
  // The three texts are still alive during this call and are destroyed only when it returns.
  return table.RegisterTag(&registration);
}

Bool RegisterDataType(const C4D_HostTable& table, const String& name, LONG info, CustomDataTypeClass* object,
                      LONG disklevel) {
  const RegistrationText nameText(name);
  const C4D_DataTypeRegistration registration{SizeOf<C4D_DataTypeRegistration>(),
                                              nameText.Get(),
                                              info,
                                              c4d_abi::Abi<CustomDataTypeClass*>::ToC(object),
                                              disklevel,
                                              resource.GetHandle()};
  return table.RegisterDataType(&registration);
}

Bool RegisterCommand(const C4D_HostTable& table, LONG id, const String& name, LONG info, const String& icon,
                     const String& help, CommandData* object) {
  const RegistrationText nameText(name), iconText(icon), helpText(help);
  const C4D_CommandRegistration registration{SizeOf<C4D_CommandRegistration>(),
                                             id,
                                             nameText.Get(),
                                             info,
                                             iconText.Get(),
                                             helpText.Get(),
                                             c4d_abi::Abi<CommandData*>::ToC(object),
                                             resource.GetHandle()};
  return table.RegisterCommand(&registration);
}

}  // namespace

Bool RegisterTagPlugin(LONG id, const String& name, LONG info, DataAllocator* allocator, const String& description,
                       const String& icon, LONG disklevel) {
  const C4D_HostTable* table = glue::HostTable();
  // Without a table this returns FALSE with nothing registered; unlike the data type and command
  // objects, the allocator is not deleted.
  if (!table) return FALSE;
  try {
    return RegisterTag(*table, id, name, info, allocator, description, icon, disklevel);
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
}

// The host owns the object from the call on, also when the call cannot be made.
Bool RegisterCustomDataTypePlugin(const String& name, LONG info, CustomDataTypeClass* object, LONG disklevel) {
  const C4D_HostTable* table = glue::HostTable();
  try {
    // A missing table and a bad_alloc while copying text both fall through to the delete below; a
    // host result, FALSE included, is returned as it is.
    if (table) return RegisterDataType(*table, name, info, object, disklevel);
  } catch (const std::bad_alloc&) {
  }
  DeleteObj(object);
  return FALSE;
}

Bool RegisterCommandPlugin(LONG id, const String& name, LONG info, const String& icon, const String& help,
                           CommandData* object) {
  const C4D_HostTable* table = glue::HostTable();
  try {
    if (table) return RegisterCommand(*table, id, name, info, icon, help, object);
  } catch (const std::bad_alloc&) {
  }
  DeleteObj(object);
  return FALSE;
}
