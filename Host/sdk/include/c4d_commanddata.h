#ifndef C4D_COMMANDDATA_H
#define C4D_COMMANDDATA_H

#include "c4d_basedocument.h"

// GetState flags.
enum : LONG {
  CMD_ENABLED = 0x40000000,
};

// A command of the host's menus. The plug-in allocates one object and hands
// it to the host at registration; the host destroys it through the virtual
// destructor.
class C4D_API CommandData {
 public:
  virtual ~CommandData();
  // Runs the command on the active document, null when there is none.
  virtual Bool Execute(BaseDocument* doc);
  // CMD_ENABLED when the command can run; by default it can.
  virtual LONG GetState(BaseDocument* doc);
  // Reopens the command's window from the host's layout data.
  virtual Bool RestoreLayout(void* secret);
};

// FALSE when the host refuses; the host owns the object from now on, also
// when it refuses it. A null object fails.
Bool RegisterCommandPlugin(LONG id, const String& name, LONG info, const String& icon, const String& help,
                           CommandData* object);

#endif
