/*
 * Loads the description registered for the node's tag type; false when no tag plug-in has that
 * type or loading fails.
 */
#include "registered_description.h"

#include "c4d_baselist.h"
#include "host/registry.h"

Bool LoadRegisteredDescription(const GeListNode* node, Description* description) {
  const host::TagPlugin* plugin = host::Registry::Get().FindTag(node->GetType());
  return plugin && description->LoadDescription(plugin->values.description);
}
