/*
 * Reads a description resource into DescEntry records: a text file where each non-blank line gives
 * a kind, a numeric id and then optional clauses. LoadDescriptionResource builds the path from the
 * resource folder and name, reads the whole file and hands the text to ParseDescription, which
 * splits it into lines and each line into words. On each line the kind picks the data type, and
 * the entry starts from that type's default settings. A LineParser then consumes the remaining
 * words, writing the name, limits, group and cycle into the entry. The first bad line stops the
 * parse with its line number in the error, and entries pushed before it stay in the vector.
 */
#include "host/description_resource.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "host/string_codec.h"

namespace host {
namespace {

// Maps the first word of a line to its data type; a word missing from the map is an unknown kind.
// The map is built once, on the first call.
const std::map<std::string, LONG>& Kinds() {
  static const std::map<std::string, LONG> kinds = {{"group", DTYPE_GROUP},         {"bool", DTYPE_BOOL},
                                                    {"long", DTYPE_LONG},           {"real", DTYPE_REAL},
                                                    {"vector", DTYPE_VECTOR},       {"string", DTYPE_STRING},
                                                    {"link", DTYPE_BASELISTLINK},   {"button", DTYPE_BUTTON},
                                                    {"separator", DTYPE_SEPARATOR}, {"static", DTYPE_STATICTEXT}};
  return kinds;
}

// Accepts only a whole, non-empty base-10 word within the 32-bit range: "12" gives 12, while
// "12x", "" or "3000000000" give false and leave *value unchanged. The empty check is needed
// because strtoll leaves end on the terminator of an empty string.
bool ToLong(const std::string& word, LONG* value) {
  char* end = nullptr;
  const long long parsed = std::strtoll(word.c_str(), &end, 10);
  if (word.empty() || *end || parsed < INT32_MIN || parsed > INT32_MAX) return false;
  *value = static_cast<LONG>(parsed);
  return true;
}

// Succeeds only when strtof consumes the whole non-empty word, so "0.5" passes and "0.5f" fails;
// *value is written even when it fails.
bool ToReal(const std::string& word, Real* value) {
  char* end = nullptr;
  *value = std::strtof(word.c_str(), &end);
  return !word.empty() && !*end;
}

// Parses the words after the kind and id into one entry. It keeps references to the caller's
// stream and strings, so it must not outlive them, and dtype_ decides whether min, max and step
// are real or integer.
class LineParser {
 public:
  LineParser(std::istringstream& words, const HostResource& strings, LONG dtype, DescEntry* entry)
      : words_(words), strings_(strings), dtype_(dtype), entry_(entry) {}

  // The clauses after the id; the reason in *error when one is malformed.
  bool Clauses(std::string* error) {
    std::string key;
    // Each word read here is a clause key, and the clause reads its own value words from the same
    // stream, so clauses may come in any order.
    while (words_ >> key) {
      if (!Clause(key)) {
        *error = "bad clause \"" + key + "\"";
        return false;
      }
    }
    return true;
  }

 private:
  bool Clause(const std::string& key) {
    std::string value;
    // cycle is checked before a value is read because it takes every word that follows rather than
    // one.
    if (key == "cycle") return Cycle();
    // Every other key needs exactly one value word, so a key at the end of the line fails.
    if (!(words_ >> value)) return false;
    if (key == "group") return Group(value);
    if (key == "name") return Name(value);
    if (key == "min") return Number(DESC_MIN, value);
    if (key == "max") return Number(DESC_MAX, value);
    if (key == "step") return Number(DESC_STEP, value);
    return false;
  }

  bool Group(const std::string& value) {
    LONG id = 0;
    if (!ToLong(value, &id)) return false;
    entry_->group = DescID(DescLevel(id, DTYPE_GROUP, 0));
    return true;
  }

  // Resolves a string id against the resource's strings; fails if the word is not a number or the
  // lookup fails.
  bool Text(const std::string& value, String* text) {
    LONG id = 0;
    return ToLong(value, &id) && ResourceString(&strings_, id, text);
  }

  bool Name(const std::string& value) {
    String text;
    if (!Text(value, &text)) return false;
    // The one string serves as both the long and the short name.
    entry_->settings.SetString(DESC_NAME, text);
    entry_->settings.SetString(DESC_SHORT_NAME, text);
    return true;
  }

  bool Number(LONG field, const std::string& value) {
    // The entry's own type decides the number format: "min 0.5" is accepted for a real entry but
    // rejected for a long one, since ToLong demands an integer.
    if (dtype_ == DTYPE_REAL) {
      Real number = 0;
      if (!ToReal(value, &number)) return false;
      entry_->settings.SetReal(field, number);
      return true;
    }
    LONG number = 0;
    if (!ToLong(value, &number)) return false;
    entry_->settings.SetLong(field, number);
    return true;
  }

  // Every remaining word is <value>:<string id>.
  bool Cycle() {
    BaseContainer cycle(DESC_CYCLE);
    std::string pair;
    // Consumes the rest of the line, so a clause written after cycle is read as another pair and
    // fails unless it has the value:id form. For example "cycle 0:100 1:101" maps 0 and 1 to the
    // strings with ids 100 and 101.
    while (words_ >> pair) {
      const size_t colon = pair.find(':');
      LONG value = 0;
      String text;
      if (colon == std::string::npos || !ToLong(pair.substr(0, colon), &value) || !Text(pair.substr(colon + 1), &text))
        return false;
      cycle.SetString(value, text);
    }
    // The container is stored only after every pair has parsed, so a bad pair leaves no cycle in
    // the settings.
    entry_->settings.SetContainer(DESC_CYCLE, cycle);
    return true;
  }

  std::istringstream& words_;
  const HostResource& strings_;
  LONG dtype_;
  DescEntry* entry_;
};

}  // namespace

bool ParseDescription(const std::string& content, const HostResource& strings, std::vector<DescEntry>* entries,
                      std::string* error) {
  std::istringstream in(content);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string kind, idText;
    // Blank lines and lines whose first word starts with # are skipped, but they still count
    // towards the line number given in errors.
    if (!(words >> kind) || kind[0] == '#') continue;
    const auto found = Kinds().find(kind);
    LONG id = 0;
    std::string reason;
    if (found == Kinds().end()) {
      reason = "unknown kind \"" + kind + "\"";
    } else if (!(words >> idText) || !ToLong(idText, &id)) {
      reason = "expected an id";
    } else {
      DescEntry entry;
      entry.id = DescID(DescLevel(id, found->second, 0));
      // Settings start from the type's defaults, and clauses overwrite them.
      entry.settings = GetCustomDataTypeDefault(found->second);
      // The entry is appended only if all its clauses parse; otherwise reason is set and the check
      // below ends the parse.
      if (LineParser(words, strings, found->second, &entry).Clauses(&reason)) entries->push_back(entry);
    }
    if (!reason.empty()) {
      // error may be null, and then the failure shows only in the result.
      if (error) *error = "line " + std::to_string(number) + ": " + reason;
      return false;
    }
  }
  return true;
}

bool LoadDescriptionResource(const HostResource& resource, const String& name, std::vector<DescEntry>* entries,
                             std::string* error) {
  // The name is converted to UTF-8, and u8path reads the whole path back as UTF-8.
  const std::string file = resource.folder + "/description/" + ToUtf8(name) + ".res";
  std::ifstream in(std::filesystem::u8path(file), std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + file;
    return false;
  }
  std::ostringstream content;
  // Reads the whole file into one string. Binary mode keeps the bytes as they are, and a carriage
  // return that getline leaves at a line's end is whitespace to >>, so it never becomes part of a
  // word.
  content << in.rdbuf();
  return ParseDescription(content.str(), resource, entries, error);
}

}  // namespace host
