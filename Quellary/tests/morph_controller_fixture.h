/*
 * Builds controller tags on a carrier object by writing block values straight into the tag's
 * container, and runs a single document evaluation while capturing the console. Controller adds
 * the tag and then calls SetBlocks, which stores the count at 1004 and five values for each block.
 * It then sets the controller position at 1001 and the blend mode at 1005. Text and Texts load
 * resource strings as UTF-8 so tests can compare them with captured output.
 */
#ifndef QUELLARY_TESTS_MORPH_CONTROLLER_FIXTURE_H
#define QUELLARY_TESTS_MORPH_CONTROLLER_FIXTURE_H

#include <string>
#include <vector>

#include "host/evaluate.h"
#include "morph_tag_fixture.h"
#include "target_test_support.h"

// A controller's target blocks, written straight into its container: block
// i at 1100 + 6i (link, position, strength, easing type, easing amount).
struct BlockValues {
  BaseList2D* link;
  Real position;
  Real strength = 100.0f;
  LONG easingType = 0;
  Real easingAmount = 0.0f;
};

class MorphControllerTest : public MorphTagTest {
 protected:
  // Field 5 of each six-id block is left for the delete button; for example, Id(2, 1) gives 1100 +
  // 12 + 1 = 1113, the position of block 2.
  static LONG Id(LONG block, LONG field = 0) { return 1100 + 6 * block + field; }

  static void SetBlocks(BaseTag* controller, const std::vector<BlockValues>& blocks) {
    BaseContainer* data = controller->GetDataInstance();
    // Ids of blocks beyond the new count are left in the container.
    data->SetLong(1004, static_cast<LONG>(blocks.size()));
    for (LONG i = 0; i < static_cast<LONG>(blocks.size()); ++i) {
      data->SetLink(Id(i, 0), blocks[i].link);
      data->SetReal(Id(i, 1), blocks[i].position);
      data->SetReal(Id(i, 2), blocks[i].strength);
      data->SetLong(Id(i, 3), blocks[i].easingType);
      data->SetReal(Id(i, 4), blocks[i].easingAmount);
    }
  }

  BaseTag* Controller(BaseObject* carrier, const std::vector<BlockValues>& blocks, Real position = 0.0f,
                      LONG blendMode = 0) {
    BaseTag* controller = headless::AddTag(carrier, ID_MORPHCONTROLLERTAG);
    EXPECT_NE(controller, nullptr);
    SetBlocks(controller, blocks);
    controller->GetDataInstance()->SetReal(1001, position);
    controller->GetDataInstance()->SetLong(1005, blendMode);
    return controller;
  }

  // One evaluation of the document, with the console cleared before it.
  std::vector<std::string> Evaluate() {
    // Clearing first means the returned text comes from this evaluation alone.
    headless::ClearCaptures();
    host::EvaluateDocument(doc_);
    return headless::ConsoleText();
  }

  static std::string Text(LONG id) { return headless::Utf8(GeLoadString(id)); }
  static std::vector<std::string> Texts(const std::vector<LONG>& ids) {
    std::vector<std::string> texts;
    for (LONG id : ids) texts.push_back(Text(id));
    return texts;
  }
};

#endif
