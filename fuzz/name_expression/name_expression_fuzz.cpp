// A name expression, and after the first line break a structure-name list:
// the expression parses or says why and where not, dumps one line per node,
// and matches a small tree of objects alike however often it is asked; an
// object without parents matches alike with and without them.
#include <string>
#include <vector>

#include "foundation/NameExpressionMatch.h"
#include "foundation/NamedStructureIds.h"
#include "foundation/Parser.h"
#include "fuzz_target.h"

namespace {

struct Scene {
  BaseObject* root;
  BaseObject* middle;
  BaseTag* leafNames;
  BaseObject* leaf;
};

BaseTag* Names(BaseObject* op, const char* names) {
  BaseTag* tag = headless::AddTag(op, ID_NAMEDSTRUCTURETAG);
  FUZZ_CHECK(tag, "a named-structure tag is made");
  tag->GetDataInstance()->SetString(NAMEDSTRUCTURETAG_NAMES, names);
  return tag;
}

// root "a b" > middle "!a \"c d\"" > leaf with the input's names.
const Scene& TheScene() {
  static const Scene scene = [] {
    BaseDocument* doc = headless::NewActiveDocument();
    Scene made{};
    made.root = headless::AddNullObject(doc, "root");
    Names(made.root, "a b");
    made.middle = headless::AddNullObject(doc, "middle", made.root);
    Names(made.middle, "!a \"c d\"");
    made.leaf = headless::AddNullObject(doc, "leaf", made.middle);
    made.leafNames = Names(made.leaf, "");
    return made;
  }();
  return scene;
}

void CheckMatching(ParseNode* tree, const Scene& scene) {
  for (BaseObject* op : {scene.root, scene.middle, scene.leaf}) {
    for (Bool ownOnly : {FALSE, TRUE}) {
      LONG ok = -1, okAgain = -1;
      const Bool match = ObjectMatchesExpression(tree, &ok, ownOnly, op, nullptr);
      const Bool again = ObjectMatchesExpression(tree, &okAgain, ownOnly, op, nullptr);
      FUZZ_CHECK(ok == okAgain && match == again, "a match asked again comes out the same");
    }
  }
  LONG ownOk = -1, allOk = -1;
  const Bool own = ObjectMatchesExpression(tree, &ownOk, TRUE, scene.root, nullptr);
  const Bool all = ObjectMatchesExpression(tree, &allOk, FALSE, scene.root, nullptr);
  FUZZ_CHECK(own == all && ownOk == allOk, "an object without parents matches alike with and without them");
}

}  // namespace

FUZZ_IN_PROCESS_PLUGIN("Brimwick")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Scene& scene = TheScene();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t lineBreak = input.find('\n');
  const std::string expression = input.substr(0, lineBreak);
  const std::string names = lineBreak == std::string::npos ? "" : input.substr(lineBreak + 1);
  scene.leafNames->GetDataInstance()->SetString(NAMEDSTRUCTURETAG_NAMES, host::FromUtf8(names));

  const String text = host::FromUtf8(expression);
  ParseError error;
  const OwnedParseTree tree = ParseExpression(text, PARSENODE_CLASS_NSID, &error);
  FUZZ_CHECK((error.code == PARSE_OK) == static_cast<bool>(tree), "a tree exactly when the text parses");
  FUZZ_CHECK(error.position >= 0 && error.position <= text.GetLength(), "an error is placed within the text");
  if (tree) {
    headless::ClearCaptures();
    tree->Dump(0);
    FUZZ_CHECK(headless::ConsoleText().size() == static_cast<size_t>(CountParseNodes(tree.Get())),
               "the dump has one line per node");
    CheckMatching(tree.Get(), scene);
  }
  headless::ClearCaptures();
  return 0;
}
