/*
 * Moves one point of its spline object, and that point's right and left tangents, to three
 * optional driver objects, each found by link or relative name. A driver gives either its local
 * position unchanged or its global position carried into spline coordinates, with global tangents
 * measured from the point. Execute checks in turn that the object is a spline, the tag is on,
 * every named driver was found and the index is valid; only then does it write and send
 * MSG_UPDATE.
 */
#include "SplineControllerTag.h"

#include "BaseClasses/GlobalMatrix.h"
#include "BaseClasses/PluginRegistration.h"
#include "HelpText.h"
#include "ObjectLookup.h"
#include "TorsandiIds.h"

namespace {

// Indexes both kDrivers and the drivers array; kDriverCount sizes them.
enum Driver { kPoint, kRightTangent, kLeftTangent, kDriverCount };

// Where each driver keeps its settings.
struct DriverIds {
  LONG link;
  LONG name;
  LONG global;
  LONG label;     // in the help text
  LONG notFound;  // console line before the name
};

const DriverIds kDrivers[kDriverCount] = {
    {SPLINE_POINT_LINK, SPLINE_POINT_NAME, SPLINE_POINT_GLOBAL, IDS_POINT_DRIVER, IDS_SPLINE_POINT_DRIVER_NAME},
    {SPLINE_RIGHT_TANGENT_LINK, SPLINE_RIGHT_TANGENT_NAME, SPLINE_RIGHT_TANGENT_GLOBAL, IDS_RIGHT_TANGENT_DRIVER,
     IDS_SPLINE_RIGHT_TANGENT_DRIVER_NAME},
    {SPLINE_LEFT_TANGENT_LINK, SPLINE_LEFT_TANGENT_NAME, SPLINE_LEFT_TANGENT_GLOBAL, IDS_LEFT_TANGENT_DRIVER,
     IDS_SPLINE_LEFT_TANGENT_DRIVER_NAME},
};

void PrintError(const String& line) {
  GePrint(GeLoadString(IDS_SPLINE_ERROR));
  GePrint(line);
}

// The three drivers, null for an absent one; FALSE, after the error lines,
// when a named driver is not found.
bool FindDrivers(const BaseContainer& data, BaseDocument* doc, BaseObject* op, BaseObject* (&drivers)[kDriverCount]) {
  // A driver whose link gives nothing and whose name is empty is simply absent. Only a name that
  // finds nothing is an error, and it stops the evaluation before anything is written.
  for (LONG d = 0; d < kDriverCount; ++d) {
    const DriverIds& ids = kDrivers[d];
    drivers[d] = FindLinkedOrNamedObject(data, doc, ids.link, ids.name, op, data.GetLong(SPLINE_LEVELS_UP),
                                         data.GetLong(SPLINE_LEVELS_DOWN));
    const String name = data.GetString(ids.name);
    if (!drivers[d] && name.GetLength() > 0) {
      PrintError(GeLoadString(ids.notFound) + name);
      return false;
    }
  }
  return true;
}

// Whether the spline's inverse is needed, because some present driver has its global switch on.
bool UsesGlobal(const BaseContainer& data, BaseObject* const (&drivers)[kDriverCount]) {
  for (LONG d = 0; d < kDriverCount; ++d)
    if (drivers[d] && data.GetBool(kDrivers[d].global)) return true;
  return false;
}

// Where a driver puts its point or tangent, in spline coordinates; a global
// tangent is measured from the point.
Vector DriverTarget(const BaseContainer& data, const BaseObject* driver, Driver d, const Matrix& inverse,
                    const Vector& point) {
  // Local mode takes the driver's own local position unchanged, for tangents too, so it is not
  // measured from the point.
  if (!data.GetBool(kDrivers[d].global)) return driver->GetPos();
  const Vector target = inverse * driver->GetMg().off;
  // Example: a right-tangent driver at (5, 0, 0) in spline coordinates, with the point at (3, 0,
  // 0), gives the tangent (2, 0, 0).
  return d == kPoint ? target : target - point;
}

String DriverLine(const BaseContainer& data, BaseDocument* doc, const DriverIds& ids) {
  const BaseObject* linked = GetLinkedObject(data, doc, ids.link);
  const String name = data.GetString(ids.name);
  String line;
  // A driver with neither a link nor a name adds no line at all, not even its mode.
  if (linked)
    line = LinkedObjectLine(ids.label, linked->GetName());
  else if (name.GetLength() > 0)
    line = NamedObjectLine(ids.label, name, data.GetLong(SPLINE_LEVELS_UP), data.GetLong(SPLINE_LEVELS_DOWN));
  else
    return line;
  return line + " - " + GeLoadString(data.GetBool(ids.global) ? IDS_GLOBAL : IDS_LOCAL);
}

}  // namespace

NodeData* SplineControllerTag::Alloc() { return NewObj<SplineControllerTag>(); }

Bool SplineControllerTag::Init(GeListNode* node) {
  BaseContainer* data = static_cast<BaseList2D*>(node)->GetDataInstance();
  data->SetBool(ID_TAG_ENABLED, TRUE);
  for (const DriverIds& ids : kDrivers) data->SetLink(ids.link, nullptr);
  data->SetLong(SPLINE_POINT_INDEX, 0);
  for (const DriverIds& ids : kDrivers) data->SetString(ids.name, "");
  data->SetLong(SPLINE_LEVELS_UP, 0);
  data->SetLong(SPLINE_LEVELS_DOWN, 0);
  for (const DriverIds& ids : kDrivers) data->SetLong(ids.global, 1);
  node->Message(MSG_CHANGE);
  return TRUE;
}

void SplineControllerTag::GetBubbleHelp(GeListNode* node, String& text) {
  text = GeLoadString(IDS_SPLINECONTROLLERTAG);
  const BaseContainer* data = node ? static_cast<BaseList2D*>(node)->GetDataInstance() : nullptr;
  if (!data) return;
  for (const DriverIds& ids : kDrivers) text += DriverLine(*data, node->GetDocument(), ids);
  text += String("\n") + GeLoadString(IDS_SPLINE_POINT_INDEX) + ": " + LongToString(data->GetLong(SPLINE_POINT_INDEX));
}

LONG SplineControllerTag::Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread*, LONG, LONG) {
  const BaseContainer* data = tag ? tag->GetDataInstance() : nullptr;
  if (!data || !doc || !op) return 0;
  // The spline check comes before the enabled check, so a switched-off tag on a non-spline object
  // still prints the error.
  if (!(op->GetInfo() & OBJECT_ISSPLINE)) {
    PrintError(GeLoadString(IDS_SPLINE_NOT_A_SPLINE));
    return 0;
  }
  if (!data->GetBool(ID_TAG_ENABLED, FALSE)) return 0;

  BaseObject* drivers[kDriverCount] = {};
  if (!FindDrivers(*data, doc, op, drivers)) return 0;

  SplineObject* spline = ToSpline(op);
  const LONG index = data->GetLong(SPLINE_POINT_INDEX);
  // A point index outside 0 to count - 1 is reported and nothing is written.
  if (index < 0 || index >= spline->GetPointCount()) {
    PrintError(GeLoadString(IDS_SPLINE_INDEX_OUT_OF_RANGE));
    return 0;
  }

  // Global positions are carried into the spline's own coordinates by the
  // world's frame seen from the spline; without one nothing is written.
  Matrix inverse;
  // The inverse is read only by DriverTarget for a present global driver, which is exactly when it
  // is computed here.
  if (UsesGlobal(*data, drivers) && !GlobalToLocal(op->GetMg(), Matrix(), &inverse)) return 0;

  Vector point;
  if (drivers[kPoint]) {
    // The point driver goes first because global tangents are measured from the point it sets;
    // this call ignores point.
    point = DriverTarget(*data, drivers[kPoint], kPoint, inverse, point);
    spline->GetPointW()[index] = point;
  }
  // A spline without tangents for this point keeps its tangent array as it is.
  Tangent* tangents = index < spline->GetTangentCount() ? spline->GetTangentW() : nullptr;
  if (drivers[kRightTangent] && tangents)
    tangents[index].vr = DriverTarget(*data, drivers[kRightTangent], kRightTangent, inverse, point);
  if (drivers[kLeftTangent] && tangents)
    tangents[index].vl = DriverTarget(*data, drivers[kLeftTangent], kLeftTangent, inverse, point);

  // Tells the spline its data changed, on every run that gets this far, even when no driver was
  // present.
  op->Message(MSG_UPDATE);
  return 0;
}

Bool RegisterSplineControllerTag() {
  return RegisterNamedTag(ID_SPLINECONTROLLERTAG, IDS_SPLINECONTROLLERTAG, TORSANDI_TAG_INFO,
                          SplineControllerTag::Alloc, "Tsplinecontrollertag", "splinecontrollertag.tif");
}
