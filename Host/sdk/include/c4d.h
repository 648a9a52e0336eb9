#ifndef C4D_H
#define C4D_H

// Everything a plug-in compiles against.
#include "c4d_atomarray.h"
#include "c4d_basecontainer.h"
#include "c4d_basedocument.h"
#include "c4d_baselink.h"
#include "c4d_baselist.h"
#include "c4d_baseobject.h"
#include "c4d_baseselect.h"
#include "c4d_basetag.h"
#include "c4d_commanddata.h"
#include "c4d_customdatatype.h"
#include "c4d_description.h"
#include "c4d_gedata.h"
#include "c4d_gedialog.h"
#include "c4d_general.h"
#include "c4d_hyperfile.h"
#include "c4d_ids.h"
#include "c4d_listview.h"
#include "c4d_memory.h"
#include "c4d_messagedata.h"
#include "c4d_nodedata.h"
#include "c4d_plugin.h"
#include "c4d_resource.h"
#include "c4d_string.h"
#include "c4d_translationmaps.h"
#include "ge_math.h"
#include "ge_matrix.h"
#include "ge_sys_types.h"
#include "ge_vector.h"

#endif
