/*
 * Runs tag expressions. ExecuteTag calls a tag's TagData::Execute through CallPlugin when the
 * tag's type is a registered expression tag with node data, and EvaluateDocument does this for
 * every tag of every object in pre-order.
 */
#include "host/evaluate.h"

#include "c4d_nodedata.h"
#include "host/plugin_calls.h"
#include "host/registry.h"
#include "host/walk.h"

namespace host {
namespace {

const TagPlugin* EvaluatedPlugin(const BaseTag* tag) {
  const TagPlugin* plugin = Registry::Get().FindTag(tag->GetType());
  // Only tags whose plugin has TAG_EXPRESSION set and that carry node data are run.
  return plugin && (plugin->values.info & TAG_EXPRESSION) && tag->GetNodeData() ? plugin : nullptr;
}

}  // namespace

LONG ExecuteTag(BaseTag* tag) {
  const TagPlugin* plugin = EvaluatedPlugin(tag);
  // -1 marks a tag that is not run, the same value passed as the call's fallback.
  if (!plugin) return -1;
  TagData* data = static_cast<TagData*>(tag->GetNodeData());
  return CallPlugin(plugin->values.resource, "TagData::Execute", LONG(-1),
                    [&] { return data->Execute(tag, tag->GetDocument(), tag->GetObject(), nullptr, 0, 0); });
}

void EvaluateDocument(BaseDocument* doc) {
  // Tags run in object pre-order and, on each object, in list order; their results are ignored.
  for (BaseObject* op = doc->GetFirstObject(); op; op = NextInPreOrder(op))
    for (BaseTag* tag = op->GetFirstTag(); tag; tag = tag->GetNext()) ExecuteTag(tag);
}

}  // namespace host
