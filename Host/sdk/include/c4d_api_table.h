// Every host function a plug-in reaches, once, in the order of the host
// table's fields (no include guard: the includer defines the kinds first,
// and they are undefined at the end).
//
//   C4D_METHOD(name, Class, method, Ret, (params), (arguments), qualifiers)
//   C4D_FUNCTION(name, function, Ret, (params), (arguments))   free or static
//   C4D_CONSTRUCTOR(name, Class, (params), (arguments), qualifiers)
//   C4D_DESTRUCTOR(name, Class)        members the caller need not destroy
//   C4D_VALUE_DESTRUCTOR(name, Class)  leaves an empty object for the
//                                      caller's destruction of its members
//   C4D_SERVICE(name, Ret, (C params)) a plain C call without an SDK method
//
// Once a release has shipped, new entries only ever go at the end.

// Objects
C4D_FUNCTION(BaseObject_Alloc, BaseObject::Alloc, BaseObject*, (LONG type), (type))
C4D_FUNCTION(BaseObject_Free, BaseObject::Free, void, (BaseObject * &object), (object))
C4D_METHOD(BaseObject_GetPos, BaseObject, GetPos, Vector, (), (), const)
C4D_METHOD(BaseObject_SetPos, BaseObject, SetPos, void, (const Vector& pos), (pos), )
C4D_METHOD(BaseObject_GetRot, BaseObject, GetRot, Vector, (), (), const)
C4D_METHOD(BaseObject_SetRot, BaseObject, SetRot, void, (const Vector& rot), (rot), )
C4D_METHOD(BaseObject_GetScale, BaseObject, GetScale, Vector, (), (), const)
C4D_METHOD(BaseObject_SetScale, BaseObject, SetScale, void, (const Vector& scale), (scale), )
C4D_METHOD(BaseObject_GetMl, BaseObject, GetMl, Matrix, (), (), const)
C4D_METHOD(BaseObject_GetMg, BaseObject, GetMg, Matrix, (), (), const)
C4D_METHOD(BaseObject_GetUpMg, BaseObject, GetUpMg, Matrix, (), (), const)
C4D_METHOD(BaseObject_SetMg, BaseObject, SetMg, void, (const Matrix& mg), (mg), )
C4D_METHOD(BaseObject_GetMode, BaseObject, GetMode, LONG, (LONG selector), (selector), const)
C4D_METHOD(BaseObject_SetMode, BaseObject, SetMode, Bool, (LONG selector, LONG mode), (selector, mode), )
C4D_METHOD(BaseObject_SetDirty, BaseObject, SetDirty, void, (LONG flags), (flags), )
C4D_METHOD(BaseObject_GetDirtyCount, BaseObject, GetDirtyCount, LONG, (), (), const)
C4D_METHOD(BaseObject_GetFirstTag, BaseObject, GetFirstTag, BaseTag*, (), (), const)
C4D_METHOD(BaseObject_InsertTag, BaseObject, InsertTag, void, (BaseTag * tag, BaseTag* pred), (tag, pred), )
C4D_METHOD(BaseObject_GetTag, BaseObject, GetTag, BaseTag*, (LONG type, LONG nr), (type, nr), const)
C4D_METHOD(BaseObject_MakeTag, BaseObject, MakeTag, BaseTag*, (LONG type, BaseTag* pred), (type, pred), )
C4D_METHOD(BaseObject_KillTag, BaseObject, KillTag, void, (LONG type, LONG nr), (type, nr), )
C4D_METHOD(PointObject_GetPointCount, PointObject, GetPointCount, LONG, (), (), const)
C4D_METHOD(PointObject_GetPointR, PointObject, GetPointR, const Vector*, (), (), const)
C4D_METHOD(PointObject_GetPointW, PointObject, GetPointW, Vector*, (), (), )
C4D_METHOD(PointObject_ResizeObject, PointObject, ResizeObject, Bool, (LONG count), (count), )
C4D_METHOD(PointObject_GetPointS, PointObject, GetPointS, BaseSelect*, (), (), )
C4D_METHOD(SplineObject_GetTangentCount, SplineObject, GetTangentCount, LONG, (), (), const)
C4D_METHOD(SplineObject_GetTangentR, SplineObject, GetTangentR, const Tangent*, (), (), const)
C4D_METHOD(SplineObject_GetTangentW, SplineObject, GetTangentW, Tangent*, (), (), )
C4D_METHOD(SplineObject_ResizeTangents, SplineObject, ResizeTangents, Bool, (LONG count), (count), )

// Elements and lists
C4D_METHOD(GeListHead_InsertFirst, GeListHead, InsertFirst, void, (GeListNode * node), (node), )
C4D_METHOD(GeListHead_InsertLast, GeListHead, InsertLast, void, (GeListNode * node), (node), )
C4D_METHOD(GeListHead_FlushAll, GeListHead, FlushAll, void, (), (), )
C4D_METHOD(GeListNode_InsertUnder, GeListNode, InsertUnder, void, (GeListNode * parent), (parent), )
C4D_METHOD(GeListNode_InsertUnderLast, GeListNode, InsertUnderLast, void, (GeListNode * parent), (parent), )
C4D_METHOD(GeListNode_InsertAfter, GeListNode, InsertAfter, void, (GeListNode * pred), (pred), )
C4D_METHOD(GeListNode_InsertBefore, GeListNode, InsertBefore, void, (GeListNode * next), (next), )
C4D_METHOD(GeListNode_Remove, GeListNode, Remove, void, (), (), )
C4D_METHOD(BaseList2D_GetName, BaseList2D, GetName, String, (), (), const)
C4D_METHOD(BaseList2D_SetName, BaseList2D, SetName, void, (const String& name), (name), )
C4D_METHOD(BaseList2D_GetDataInstance, BaseList2D, GetDataInstance, BaseContainer*, (), (), )
C4D_METHOD(BaseList2D_GetDataInstanceConst, BaseList2D, GetDataInstance, const BaseContainer*, (), (), const)
C4D_METHOD(BaseList2D_SetBit, BaseList2D, SetBit, void, (LONG mask), (mask), )
C4D_METHOD(BaseList2D_DelBit, BaseList2D, DelBit, void, (LONG mask), (mask), )
C4D_METHOD(BaseList2D_GetBit, BaseList2D, GetBit, Bool, (LONG mask), (mask), const)
C4D_METHOD(BaseList2D_GetAllBits, BaseList2D, GetAllBits, LONG, (), (), const)
C4D_METHOD(BaseList2D_SetAllBits, BaseList2D, SetAllBits, void, (LONG bits), (bits), )
C4D_METHOD(BaseList2D_ChangeNBit, BaseList2D, ChangeNBit, Bool, (LONG bit, LONG control), (bit, control), )
C4D_METHOD(BaseList2D_GetNBit, BaseList2D, GetNBit, Bool, (LONG bit), (bit), const)

// Tags
C4D_FUNCTION(BaseTag_Alloc, BaseTag::Alloc, BaseTag*, (LONG type), (type))
C4D_FUNCTION(BaseTag_Free, BaseTag::Free, void, (BaseTag * &tag), (tag))
C4D_METHOD(BaseTag_GetObject, BaseTag, GetObject, BaseObject*, (), (), const)
C4D_METHOD(BaseTag_GetNodeData, BaseTag, GetNodeData, NodeData*, (), (), const)

// Documents
C4D_FUNCTION(BaseDocument_Alloc, BaseDocument::Alloc, BaseDocument*, (), ())
C4D_FUNCTION(BaseDocument_Free, BaseDocument::Free, void, (BaseDocument * &doc), (doc))
C4D_METHOD(BaseDocument_GetFirstObject, BaseDocument, GetFirstObject, BaseObject*, (), (), const)
C4D_METHOD(BaseDocument_InsertObject, BaseDocument, InsertObject, void,
           (BaseObject * object, BaseObject* parent, BaseObject* pred), (object, parent, pred), )
C4D_METHOD(BaseDocument_GetActiveObjects, BaseDocument, GetActiveObjects, void, (AtomArray * selection, Bool children),
           (selection, children), const)
C4D_METHOD(BaseDocument_GetActiveTags, BaseDocument, GetActiveTags, void, (AtomArray * selection), (selection), const)
C4D_METHOD(BaseDocument_SetActiveObject, BaseDocument, SetActiveObject, void, (BaseObject * object, LONG mode),
           (object, mode), )
C4D_METHOD(BaseDocument_SetActiveTag, BaseDocument, SetActiveTag, void, (BaseTag * tag, LONG mode), (tag, mode), )
C4D_METHOD(BaseDocument_StartUndo, BaseDocument, StartUndo, Bool, (), (), )
C4D_METHOD(BaseDocument_AddUndo, BaseDocument, AddUndo, Bool, (LONG type, BaseList2D* element), (type, element), )
C4D_METHOD(BaseDocument_EndUndo, BaseDocument, EndUndo, Bool, (), (), )
C4D_FUNCTION(GetActiveDocument, GetActiveDocument, BaseDocument*, (), ())
C4D_FUNCTION(EventAdd, EventAdd, void, (LONG flags), (flags))

// Containers and data
C4D_CONSTRUCTOR(BaseContainer_New, BaseContainer, (), (), )
C4D_CONSTRUCTOR(BaseContainer_NewWithId, BaseContainer, (LONG id), (id), )
C4D_CONSTRUCTOR(BaseContainer_NewCopy, BaseContainer, (const BaseContainer& other), (other), )
C4D_CONSTRUCTOR(BaseContainer_NewMoved, BaseContainer, (BaseContainer && other), (other), noexcept)
C4D_VALUE_DESTRUCTOR(BaseContainer_Delete, BaseContainer)
C4D_METHOD(BaseContainer_Assign, BaseContainer, operator=, BaseContainer&, (const BaseContainer& other), (other), )
C4D_METHOD(BaseContainer_AssignMoved, BaseContainer, operator=, BaseContainer&, (BaseContainer && other), (other),
           noexcept)
C4D_METHOD(BaseContainer_GetId, BaseContainer, GetId, LONG, (), (), const)
C4D_METHOD(BaseContainer_SetId, BaseContainer, SetId, void, (LONG id), (id), )
C4D_METHOD(BaseContainer_GetBool, BaseContainer, GetBool, Bool, (LONG id, Bool preset), (id, preset), const)
C4D_METHOD(BaseContainer_GetLong, BaseContainer, GetLong, LONG, (LONG id, LONG preset), (id, preset), const)
C4D_METHOD(BaseContainer_GetReal, BaseContainer, GetReal, Real, (LONG id, Real preset), (id, preset), const)
C4D_METHOD(BaseContainer_GetLLong, BaseContainer, GetLLong, LLONG, (LONG id, LLONG preset), (id, preset), const)
C4D_METHOD(BaseContainer_GetVector, BaseContainer, GetVector, Vector, (LONG id, const Vector& preset), (id, preset),
           const)
C4D_METHOD(BaseContainer_GetString, BaseContainer, GetString, String, (LONG id, const String& preset), (id, preset),
           const)
C4D_METHOD(BaseContainer_GetContainer, BaseContainer, GetContainer, BaseContainer, (LONG id), (id), const)
C4D_METHOD(BaseContainer_GetContainerInstance, BaseContainer, GetContainerInstance, BaseContainer*, (LONG id), (id), )
C4D_METHOD(BaseContainer_GetLink, BaseContainer, GetLink, BaseList2D*,
           (LONG id, const BaseDocument* doc, LONG instanceOf), (id, doc, instanceOf), const)
C4D_METHOD(BaseContainer_GetCustomDataType, BaseContainer, GetCustomDataType, CustomDataType*,
           (LONG id, LONG customType), (id, customType), const)
C4D_METHOD(BaseContainer_GetDataPointer, BaseContainer, GetDataPointer, const GeData*, (LONG id), (id), const)
C4D_METHOD(BaseContainer_GetData, BaseContainer, GetData, GeData, (LONG id), (id), const)
C4D_METHOD(BaseContainer_SetBool, BaseContainer, SetBool, void, (LONG id, Bool value), (id, value), )
C4D_METHOD(BaseContainer_SetLong, BaseContainer, SetLong, void, (LONG id, LONG value), (id, value), )
C4D_METHOD(BaseContainer_SetReal, BaseContainer, SetReal, void, (LONG id, Real value), (id, value), )
C4D_METHOD(BaseContainer_SetLLong, BaseContainer, SetLLong, void, (LONG id, LLONG value), (id, value), )
C4D_METHOD(BaseContainer_SetVector, BaseContainer, SetVector, void, (LONG id, const Vector& value), (id, value), )
C4D_METHOD(BaseContainer_SetString, BaseContainer, SetString, void, (LONG id, const String& value), (id, value), )
C4D_METHOD(BaseContainer_SetContainer, BaseContainer, SetContainer, void, (LONG id, const BaseContainer& value),
           (id, value), )
C4D_METHOD(BaseContainer_SetLink, BaseContainer, SetLink, void, (LONG id, const BaseList2D* element), (id, element), )
C4D_METHOD(BaseContainer_SetData, BaseContainer, SetData, void, (LONG id, const GeData& value), (id, value), )
C4D_METHOD(BaseContainer_SetDataMoved, BaseContainer, SetData, void, (LONG id, GeData&& value), (id, value), )
C4D_METHOD(BaseContainer_RemoveData, BaseContainer, RemoveData, Bool, (LONG id), (id), )
C4D_METHOD(BaseContainer_FlushAll, BaseContainer, FlushAll, void, (), (), )
C4D_METHOD(BaseContainer_GetEntryCount, BaseContainer, GetEntryCount, LONG, (), (), const)
C4D_METHOD(BaseContainer_GetIndexId, BaseContainer, GetIndexId, LONG, (LONG index), (index), const)
C4D_METHOD(BaseContainer_GetIndexData, BaseContainer, GetIndexData, GeData*, (LONG index), (index), )
C4D_METHOD(BaseContainer_GetIndexDataConst, BaseContainer, GetIndexData, const GeData*, (LONG index), (index), const)
C4D_CONSTRUCTOR(GeData_New, GeData, (), (), )
C4D_CONSTRUCTOR(GeData_NewLong, GeData, (LONG value), (value), )
C4D_CONSTRUCTOR(GeData_NewReal, GeData, (Real value), (value), )
C4D_CONSTRUCTOR(GeData_NewLLong, GeData, (LLONG value), (value), )
C4D_CONSTRUCTOR(GeData_NewVector, GeData, (const Vector& value), (value), )
C4D_CONSTRUCTOR(GeData_NewString, GeData, (const String& value), (value), )
C4D_CONSTRUCTOR(GeData_NewText, GeData, (const CHAR* value), (value), )
C4D_CONSTRUCTOR(GeData_NewContainer, GeData, (const BaseContainer& value), (value), )
C4D_CONSTRUCTOR(GeData_NewCustom, GeData, (LONG customType, const CustomDataType& value), (customType, value), )
C4D_CONSTRUCTOR(GeData_NewCopy, GeData, (const GeData& other), (other), )
C4D_CONSTRUCTOR(GeData_NewMoved, GeData, (GeData && other), (other), noexcept)
C4D_VALUE_DESTRUCTOR(GeData_Delete, GeData)
C4D_METHOD(GeData_Assign, GeData, operator=, GeData&, (const GeData& other), (other), )
C4D_METHOD(GeData_AssignMoved, GeData, operator=, GeData&, (GeData && other), (other), noexcept)
C4D_METHOD(GeData_GetType, GeData, GetType, LONG, (), (), const)
C4D_METHOD(GeData_GetCustomType, GeData, GetCustomType, LONG, (), (), const)
C4D_METHOD(GeData_GetBool, GeData, GetBool, Bool, (), (), const)
C4D_METHOD(GeData_GetLong, GeData, GetLong, LONG, (), (), const)
C4D_METHOD(GeData_GetReal, GeData, GetReal, Real, (), (), const)
C4D_METHOD(GeData_GetLLong, GeData, GetLLong, LLONG, (), (), const)
C4D_METHOD(GeData_GetVector, GeData, GetVector, Vector, (), (), const)
C4D_METHOD(GeData_GetString, GeData, GetString, String, (), (), const)
C4D_METHOD(GeData_GetContainerConst, GeData, GetContainer, const BaseContainer*, (), (), const)
C4D_METHOD(GeData_GetContainer, GeData, GetContainer, BaseContainer*, (), (), )
C4D_METHOD(GeData_GetCustomDataType, GeData, GetCustomDataType, CustomDataType*, (LONG customType), (customType), const)
C4D_METHOD(GeData_SetLinkSerial, GeData, SetLinkSerial, void, (LLONG serial), (serial), )
C4D_METHOD(GeData_GetLinkSerial, GeData, GetLinkSerial, LLONG, (), (), const)

// Strings
C4D_CONSTRUCTOR(String_New, String, (), (), )
C4D_CONSTRUCTOR(String_NewLatin1, String, (const CHAR* latin1), (latin1), )
C4D_CONSTRUCTOR(String_NewCopy, String, (const String& other), (other), )
C4D_CONSTRUCTOR(String_NewMoved, String, (String && other), (other), noexcept)
C4D_VALUE_DESTRUCTOR(String_Delete, String)
C4D_METHOD(String_Assign, String, operator=, String&, (const String& other), (other), )
C4D_METHOD(String_AssignMoved, String, operator=, String&, (String && other), (other), noexcept)
C4D_METHOD(String_GetLength, String, GetLength, LONG, (), (), const)
C4D_METHOD(String_GetChr, String, GetChr, UWORD, (LONG pos), (pos), const)
C4D_METHOD(String_SetChr, String, SetChr, void, (LONG pos, UWORD chr), (pos, chr), )
C4D_METHOD(String_SubStr, String, SubStr, String, (LONG start, LONG count), (start, count), const)
C4D_METHOD(String_GetUcBlock, String, GetUcBlock, void, (UWORD * buffer, LONG size), (buffer, size), const)
C4D_METHOD(String_SetUcBlock, String, SetUcBlock, void, (const UWORD* buffer, LONG count), (buffer, count), )
C4D_METHOD(String_Compare, String, Compare, LONG, (const String& other, LONG mode), (other, mode), const)
C4D_METHOD(String_ToReal, String, ToReal, Real, (LONG * error, LONG unit, LONG angleType, LONG base),
           (error, unit, angleType, base), const)
C4D_METHOD(String_Append, String, operator+=, String&, (const String& other), (other), )
C4D_FUNCTION(String_Concat, operator+, String, (const String& a, const String& b), (a, b))
C4D_FUNCTION(String_Equal, operator==, bool, (const String& a, const String& b), (a, b))
C4D_FUNCTION(String_Unequal, operator!=, bool, (const String& a, const String& b), (a, b))
C4D_FUNCTION(LongToString, LongToString, String, (LONG value), (value))
C4D_FUNCTION(RealToString, RealToString, String, (Real value, LONG vvor, LONG nach, Bool e, UWORD xchar),
             (value, vvor, nach, e, xchar))

// Selections and arrays
C4D_FUNCTION(BaseSelect_Alloc, BaseSelect::Alloc, BaseSelect*, (), ())
C4D_FUNCTION(BaseSelect_Free, BaseSelect::Free, void, (BaseSelect * &select), (select))
C4D_CONSTRUCTOR(BaseSelect_New, BaseSelect, (), (), )
C4D_VALUE_DESTRUCTOR(BaseSelect_Delete, BaseSelect)
C4D_METHOD(BaseSelect_Select, BaseSelect, Select, Bool, (LONG index), (index), )
C4D_METHOD(BaseSelect_Deselect, BaseSelect, Deselect, Bool, (LONG index), (index), )
C4D_METHOD(BaseSelect_SelectAll, BaseSelect, SelectAll, Bool, (LONG first, LONG last), (first, last), )
C4D_METHOD(BaseSelect_DeselectAll, BaseSelect, DeselectAll, Bool, (), (), )
C4D_METHOD(BaseSelect_IsSelected, BaseSelect, IsSelected, Bool, (LONG index), (index), const)
C4D_METHOD(BaseSelect_GetCount, BaseSelect, GetCount, LONG, (), (), const)
C4D_METHOD(BaseSelect_GetRange, BaseSelect, GetRange, Bool, (LONG segment, LONG* first, LONG* last),
           (segment, first, last), const)
C4D_METHOD(BaseSelect_CopyTo, BaseSelect, CopyTo, Bool, (BaseSelect * destination), (destination), const)
C4D_FUNCTION(AtomArray_Alloc, AtomArray::Alloc, AtomArray*, (), ())
C4D_FUNCTION(AtomArray_Free, AtomArray::Free, void, (AtomArray * &array), (array))
C4D_METHOD(AtomArray_GetCount, AtomArray, GetCount, LONG, (), (), const)
C4D_METHOD(AtomArray_GetIndex, AtomArray, GetIndex, C4DAtom*, (LONG index), (index), const)
C4D_METHOD(AtomArray_Append, AtomArray, Append, void, (C4DAtom * atom), (atom), )
C4D_METHOD(AtomArray_Flush, AtomArray, Flush, void, (), (), )

// Links
C4D_FUNCTION(BaseLink_Alloc, BaseLink::Alloc, BaseLink*, (), ())
C4D_FUNCTION(BaseLink_Free, BaseLink::Free, void, (BaseLink * &link), (link))
C4D_METHOD(BaseLink_SetLink, BaseLink, SetLink, void, (const BaseList2D* element), (element), )
C4D_METHOD(BaseLink_GetLink, BaseLink, GetLink, BaseList2D*, (const BaseDocument* doc, LONG instanceOf),
           (doc, instanceOf), const)

// Files
C4D_CONSTRUCTOR(HyperFile_New, HyperFile, (), (), )
C4D_DESTRUCTOR(HyperFile_Delete, HyperFile)
C4D_METHOD(HyperFile_WriteLong, HyperFile, WriteLong, Bool, (LONG value), (value), )
C4D_METHOD(HyperFile_WriteLLong, HyperFile, WriteLLong, Bool, (LLONG value), (value), )
C4D_METHOD(HyperFile_WriteReal, HyperFile, WriteReal, Bool, (Real value), (value), )
C4D_METHOD(HyperFile_WriteBool, HyperFile, WriteBool, Bool, (Bool value), (value), )
C4D_METHOD(HyperFile_WriteVector, HyperFile, WriteVector, Bool, (const Vector& value), (value), )
C4D_METHOD(HyperFile_WriteString, HyperFile, WriteString, Bool, (const String& value), (value), )
C4D_METHOD(HyperFile_WriteVectors, HyperFile, WriteVectors, Bool, (const Vector* values, LONG count), (values, count), )
C4D_METHOD(HyperFile_ReadLong, HyperFile, ReadLong, Bool, (LONG * value), (value), )
C4D_METHOD(HyperFile_ReadLLong, HyperFile, ReadLLong, Bool, (LLONG * value), (value), )
C4D_METHOD(HyperFile_ReadReal, HyperFile, ReadReal, Bool, (Real * value), (value), )
C4D_METHOD(HyperFile_ReadBool, HyperFile, ReadBool, Bool, (Bool * value), (value), )
C4D_METHOD(HyperFile_ReadVector, HyperFile, ReadVector, Bool, (Vector * value), (value), )
C4D_METHOD(HyperFile_ReadString, HyperFile, ReadString, Bool, (String * value), (value), )
C4D_METHOD(HyperFile_ReadVectors, HyperFile, ReadVectors, Bool, (Vector * values, LONG count), (values, count), )
C4D_METHOD(HyperFile_MaxItemsLeft, HyperFile, MaxItemsLeft, LLONG, (HyperFileValue kind), (kind), const)
C4D_METHOD(HyperFile_GetError, HyperFile, GetError, Bool, (), (), const)

// Descriptions
C4D_CONSTRUCTOR(DescID_NewLevel, DescID, (const DescLevel& first), (first), )
C4D_CONSTRUCTOR(DescID_NewLevels, DescID, (const DescLevel& first, const DescLevel& second), (first, second), )
C4D_METHOD(DescID_Level, DescID, operator[], const DescLevel&, (LONG pos), (pos), const)
C4D_FUNCTION(DescID_Equal, operator==, bool, (const DescID& a, const DescID& b), (a, b))
C4D_CONSTRUCTOR(Description_New, Description, (), (), )
C4D_DESTRUCTOR(Description_Delete, Description)
C4D_METHOD(Description_LoadDescription, Description, LoadDescription, Bool, (const String& name), (name), )
C4D_METHOD(Description_SetParameter, Description, SetParameter, Bool,
           (const DescID& id, const BaseContainer& settings, const DescID& group), (id, settings, group), )
C4D_METHOD(Description_GetEntryCount, Description, GetEntryCount, LONG, (), (), const)
C4D_METHOD(Description_GetEntryId, Description, GetEntryId, const DescID*, (LONG index), (index), const)
C4D_METHOD(Description_GetEntrySettings, Description, GetEntrySettings, const BaseContainer*, (LONG index), (index),
           const)
C4D_METHOD(Description_GetEntryGroup, Description, GetEntryGroup, const DescID*, (LONG index), (index), const)
C4D_METHOD(Description_GetParameter, Description, GetParameter, const BaseContainer*, (const DescID& id), (id), const)
C4D_FUNCTION(GetCustomDataTypeDefault, GetCustomDataTypeDefault, BaseContainer, (LONG dtype), (dtype))
C4D_FUNCTION(LoadRegisteredDescription, LoadRegisteredDescription, Bool,
             (const GeListNode* node, Description* description), (node, description))

// Dialogs and list views
C4D_CONSTRUCTOR(GeDialog_New, GeDialog, (), (), )
C4D_DESTRUCTOR(GeDialog_Delete, GeDialog)
C4D_METHOD(GeDialog_Open, GeDialog, Open, Bool,
           (Bool async, LONG pluginid, LONG xpos, LONG ypos, LONG defaultw, LONG defaulth, LONG subid),
           (async, pluginid, xpos, ypos, defaultw, defaulth, subid), )
C4D_METHOD(GeDialog_Close, GeDialog, Close, Bool, (), (), )
C4D_METHOD(GeDialog_IsOpen, GeDialog, IsOpen, Bool, (), (), const)
C4D_METHOD(GeDialog_RestoreLayout, GeDialog, RestoreLayout, Bool, (LONG pluginid, LONG subid, void* secret),
           (pluginid, subid, secret), )
C4D_METHOD(GeDialog_SetString, GeDialog, SetString, Bool, (LONG id, const String& text), (id, text), )
C4D_METHOD(GeDialog_GetString, GeDialog, GetString, Bool, (LONG id, String& text), (id, text), const)
C4D_METHOD(GeDialog_SetBool, GeDialog, SetBool, Bool, (LONG id, Bool value), (id, value), )
C4D_METHOD(GeDialog_GetBool, GeDialog, GetBool, Bool, (LONG id, Bool& value), (id, value), const)
C4D_METHOD(GeDialog_Enable, GeDialog, Enable, Bool, (LONG id, Bool enabled), (id, enabled), )
C4D_METHOD(GeDialog_MenuFlushAll, GeDialog, MenuFlushAll, Bool, (), (), )
C4D_METHOD(GeDialog_MenuSubBegin, GeDialog, MenuSubBegin, Bool, (const String& title), (title), )
C4D_METHOD(GeDialog_MenuSubEnd, GeDialog, MenuSubEnd, Bool, (), (), )
C4D_METHOD(GeDialog_MenuAddString, GeDialog, MenuAddString, Bool, (LONG id, const String& text), (id, text), )
C4D_METHOD(GeDialog_MenuAddSeparator, GeDialog, MenuAddSeparator, Bool, (), (), )
C4D_METHOD(GeDialog_MenuFinished, GeDialog, MenuFinished, Bool, (), (), )
C4D_CONSTRUCTOR(SimpleListView_New, SimpleListView, (), (), )
C4D_VALUE_DESTRUCTOR(SimpleListView_Delete, SimpleListView)
C4D_METHOD(SimpleListView_SetItem, SimpleListView, SetItem, Bool, (LONG id, const BaseContainer& data), (id, data), )
C4D_METHOD(SimpleListView_RemoveItem, SimpleListView, RemoveItem, Bool, (LONG id), (id), )
C4D_METHOD(SimpleListView_GetItemCount, SimpleListView, GetItemCount, LONG, (), (), const)
C4D_METHOD(SimpleListView_GetItemLine, SimpleListView, GetItemLine, Bool, (LONG num, LONG* id, BaseContainer* data),
           (num, id, data), const)
C4D_METHOD(SimpleListView_GetSelection, SimpleListView, GetSelection, LONG, (BaseSelect * selection), (selection),
           const)
C4D_METHOD(SimpleListView_SetSelection, SimpleListView, SetSelection, Bool, (const BaseSelect* selection),
           (selection), )
C4D_METHOD(SimpleListView_AttachListView, SimpleListView, AttachListView, Bool, (GeDialog * dialog, LONG id),
           (dialog, id), )
C4D_METHOD(SimpleListView_SetProperty, SimpleListView, SetProperty, Bool, (LONG id, LONG value), (id, value), )
C4D_METHOD(SimpleListView_GetProperty, SimpleListView, GetProperty, LONG, (LONG id), (id), const)
C4D_METHOD(SimpleListView_SetLayout, SimpleListView, SetLayout, Bool, (LONG columns, const BaseContainer& layout),
           (columns, layout), )
C4D_METHOD(SimpleListView_GetLayout, SimpleListView, GetLayout, const BaseContainer&, (), (), const)
C4D_METHOD(SimpleListView_DataChanged, SimpleListView, DataChanged, void, (), (), )
C4D_METHOD(SimpleListView_Redraw, SimpleListView, Redraw, void, (), (), )
C4D_SERVICE(LoadDialogResource, Bool, (const HostResource* resource, C4D_GeDialog* dialog, LONG id))

// Resources
C4D_SERVICE(LoadResource, HostResource*, (const char* pluginPath))
C4D_SERVICE(FreeResource, void, (HostResource * resource))
C4D_SERVICE(ResourceString, Bool, (const HostResource* resource, LONG id, C4D_String* text))

// Console
C4D_FUNCTION(GePrint, GePrint, void, (const String& text), (text))
C4D_FUNCTION(MessageDialog, MessageDialog, void, (const String& text), (text))

// Memory
C4D_FUNCTION(GeAlloc, GeAlloc, void*, (size_t size), (size))
C4D_FUNCTION(GeFree, GeFree, void, (void* memory), (memory))

// Registration
C4D_SERVICE(RegisterTag, Bool, (const C4D_TagRegistration* registration))
C4D_SERVICE(RegisterDataType, Bool, (const C4D_DataTypeRegistration* registration))
C4D_SERVICE(RegisterCommand, Bool, (const C4D_CommandRegistration* registration))

// Node links, serials and node bits, and what the host's own objects answer
C4D_METHOD(GeListHead_GetFirst, GeListHead, GetFirst, GeListNode*, (), (), const)
C4D_METHOD(GeListHead_GetLast, GeListHead, GetLast, GeListNode*, (), (), const)
C4D_METHOD(GeListNode_GetNext, GeListNode, GetNext, GeListNode*, (), (), const)
C4D_METHOD(GeListNode_GetPred, GeListNode, GetPred, GeListNode*, (), (), const)
C4D_METHOD(GeListNode_GetUp, GeListNode, GetUp, GeListNode*, (), (), const)
C4D_METHOD(GeListNode_GetDown, GeListNode, GetDown, GeListNode*, (), (), const)
C4D_METHOD(GeListNode_GetDownLast, GeListNode, GetDownLast, GeListNode*, (), (), const)
C4D_METHOD(BaseList2D_GetSerial, BaseList2D, GetSerial, LLONG, (), (), const)
C4D_METHOD(BaseList2D_GetAllNBits, BaseList2D, GetAllNBits, ULONG, (), (), const)
C4D_METHOD(BaseList2D_SetAllNBits, BaseList2D, SetAllNBits, void, (ULONG nbits), (nbits), )
C4D_METHOD(BaseObject_GetTagList, BaseObject, GetTagList, GeListHead*, (), (), )
C4D_METHOD(C4DAtom_GetType, C4DAtom, GetType, LONG, (), (), const)
C4D_METHOD(C4DAtom_IsInstanceOf, C4DAtom, IsInstanceOf, Bool, (LONG type), (type), const)
C4D_METHOD(C4DAtom_Message, C4DAtom, Message, Bool, (LONG type, void* data), (type, data), )
C4D_METHOD(GeListNode_GetDocument, GeListNode, GetDocument, BaseDocument*, (), (), const)
C4D_METHOD(BaseObject_GetInfo, BaseObject, GetInfo, LONG, (), (), const)

#undef C4D_METHOD
#undef C4D_FUNCTION
#undef C4D_CONSTRUCTOR
#undef C4D_DESTRUCTOR
#undef C4D_VALUE_DESTRUCTOR
#undef C4D_SERVICE
