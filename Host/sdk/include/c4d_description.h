#ifndef C4D_DESCRIPTION_H
#define C4D_DESCRIPTION_H

#include "c4d_basecontainer.h"

struct DescLevel {
  LONG id = 0;
  LONG dtype = 0;
  LONG creator = 0;

  DescLevel() = default;
  DescLevel(LONG i, LONG type = 0, LONG c = 0) : id(i), dtype(type), creator(c) {}
};

// The id of a description entry: up to three levels.
class C4D_API DescID {
 public:
  DescID() = default;
  DescID(const DescLevel& first);
  DescID(const DescLevel& first, const DescLevel& second);

  LONG GetDepth() const { return depth_; }
  // A level 0 for a position beyond the depth.
  const DescLevel& operator[](LONG pos) const;
  // Levels are compared by id alone.
  friend C4D_API bool operator==(const DescID& a, const DescID& b);

 private:
  DescLevel levels_[3];
  LONG depth_ = 0;
};

C4D_API bool operator==(const DescID& a, const DescID& b);

// Settings of a description entry, by field.
enum : LONG {
  DESC_NAME = 1,
  DESC_SHORT_NAME = 2,
  DESC_MIN = 5,
  DESC_MAX = 6,
  DESC_STEP = 9,
  DESC_ANIMATE = 10,
  DESC_CYCLE = 14,
  DESC_ACCEPT = 17,
  DESC_SEPARATORLINE = 18,
  DESC_CUSTOMGUI = 21,
  DESC_REMOVEABLE = 24,
};

// Data types of description entries.
enum : LONG {
  DTYPE_GROUP = 1,
  DTYPE_BUTTON = 8,
  DTYPE_SEPARATOR = 11,
  DTYPE_STATICTEXT = 12,
  DTYPE_LONG = 15,
  DTYPE_BOOL = 16,
  DTYPE_REAL = 19,
  DTYPE_VECTOR = 23,
  DTYPE_STRING = 130,
  DTYPE_BASELISTLINK = 133,
};

enum : LONG {
  CUSTOMGUI_LINKBOX = 1009415,
};

// Flags of GetDDescription.
enum : LONG {
  DESCFLAGS_DESC_LOADED = 2,
};

// The parameters the host shows for a node: a loaded description resource
// and the entries added to it.
class C4D_API Description {
 public:
  Description();
  ~Description();
  Description(const Description&) = delete;
  Description& operator=(const Description&) = delete;

  // Loads the description resource of that name from the plug-in that
  // registered it; FALSE when none did or the resource is missing or malformed.
  Bool LoadDescription(const String& name);
  // Adds (or replaces) an entry inside group; FALSE when the group is not
  // part of the description. DescID() as group means the top level.
  Bool SetParameter(const DescID& id, const BaseContainer& settings, const DescID& group);

  LONG GetEntryCount() const;
  const DescID* GetEntryId(LONG index) const;
  const BaseContainer* GetEntrySettings(LONG index) const;
  const DescID* GetEntryGroup(LONG index) const;
  // The settings of the entry with that id (first level), or null.
  const BaseContainer* GetParameter(const DescID& id) const;

  struct Impl;

 private:
  Impl* impl_;
};

// The host's default settings for an entry of that data type.
C4D_API BaseContainer GetCustomDataTypeDefault(LONG dtype);

#endif
