/*
 * Reads a dialog resource file, one line per title or gadget, into a DialogResource.
 * LoadDialogResource resets the dialog, reads the file named by the numeric id and passes its text
 * to ParseDialogResource, which sends each line to Title or Gadget by its first word. These
 * helpers report problems through a reason string rather than a return value. A non-empty reason
 * after any line stops the parse with the line number, and the loader puts the file path in front
 * of it.
 */
#include "host/dialog_resource.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace host {
namespace {

const std::map<std::string, GadgetKind>& Kinds() {
  static const std::map<std::string, GadgetKind> kinds = {
      {"static", GadgetKind::Static}, {"text", GadgetKind::Text},     {"check", GadgetKind::Check},
      {"radio", GadgetKind::Radio},   {"button", GadgetKind::Button}, {"listview", GadgetKind::ListView}};
  return kinds;
}

// Accepts only a whole, non-empty base-10 word within the 32-bit range.
bool ToLong(const std::string& word, LONG* value) {
  char* end = nullptr;
  const long long parsed = std::strtoll(word.c_str(), &end, 10);
  if (word.empty() || *end || parsed < INT32_MIN || parsed > INT32_MAX) return false;
  *value = static_cast<LONG>(parsed);
  return true;
}

// Reads one word as a string id and resolves it; fails on a missing word, a non-number or an id
// the resource lacks.
bool Text(std::istringstream& words, const HostResource& strings, String* text) {
  std::string word;
  LONG id = 0;
  return (words >> word) && ToLong(word, &id) && ResourceString(&strings, id, text);
}

// Only one title is allowed, and it must be a single id whose string is non-empty, with nothing
// after it. Rejecting an empty string also keeps the second-title check working, since that check
// looks for a non-empty title.
void Title(std::istringstream& words, const HostResource& strings, DialogResource* dialog, std::string* reason) {
  std::string rest;
  if (dialog->title.GetLength() > 0)
    *reason = "a second title";
  else if (!Text(words, strings, &dialog->title) || dialog->title.GetLength() == 0 || (words >> rest))
    *reason = "expected one string id after title";
}

void Gadget(std::istringstream& words, GadgetKind kind, const HostResource& strings, DialogResource* dialog,
            std::string* reason) {
  GadgetEntry gadget;
  gadget.kind = kind;
  std::string word;
  if (!(words >> word) || !ToLong(word, &gadget.id)) {
    *reason = "expected a gadget id";
    return;
  }
  // An id that already appears anywhere in the dialog fails, and the reason set here also skips
  // the clause loop below.
  for (const GadgetEntry& other : dialog->gadgets)
    if (other.id == gadget.id) *reason = "gadget " + word + " is given twice";
  // A clause is either disabled, or name followed by a string id; the loop stops at the first bad
  // clause.
  while (reason->empty() && (words >> word)) {
    if (word == "disabled")
      gadget.enabled = false;
    else if (word != "name" || !Text(words, strings, &gadget.name))
      *reason = "bad clause \"" + word + "\"";
  }
  // A gadget is kept only if its whole line parsed.
  if (reason->empty()) dialog->gadgets.push_back(gadget);
}

}  // namespace

bool ParseDialogResource(const std::string& content, const HostResource& strings, DialogResource* dialog,
                         std::string* error) {
  std::istringstream in(content);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string kind;
    if (!(words >> kind) || kind[0] == '#') continue;
    std::string reason;
    const auto found = Kinds().find(kind);
    // title is tested before the kind table because it is a line kind that makes no gadget.
    if (kind == "title")
      Title(words, strings, dialog, &reason);
    else if (found == Kinds().end())
      reason = "unknown kind \"" + kind + "\"";
    else
      Gadget(words, found->second, strings, dialog, &reason);
    if (!reason.empty()) {
      if (error) *error = "line " + std::to_string(number) + ": " + reason;
      return false;
    }
  }
  return true;
}

bool LoadDialogResource(const HostResource& resource, LONG id, DialogResource* dialog, std::string* error) {
  *dialog = DialogResource();
  // For example id 7 reads <folder>/dialogs/7.dlg.
  const std::string file = resource.folder + "/dialogs/" + std::to_string(id) + ".dlg";
  std::ifstream in(std::filesystem::u8path(file), std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + file;
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  if (ParseDialogResource(content.str(), resource, dialog, error)) return true;
  // Puts the file in front of the parser's "line N: ..." message, only when error is non-null.
  if (error) *error = file + ", " + *error;
  return false;
}

}  // namespace host
