/*
 * Tests the lookups from message ids to their names, including ids that have no name, and
 * ConsolePrintf as captured by the headless console. Each console test clears the captures before
 * and after itself, so lines printed by other tests cannot leak into its expectations.
 */
#include "BaseClasses/Diagnostics.h"

#include <gtest/gtest.h>

#include "headless/test_facade.h"

namespace {

using headless::ConsoleText;
using headless::Utf8;

TEST(DiagnosticsTest, MessageNames) {
  struct Case {
    LONG id;
    const char* name;
  };
  // Ids near named ones, zero and negative values all fall back to "<unknown>".
  const Case cases[] = {
      {1, "MSG_POINTS_CHANGED"},
      {18, "MSG_DESCRIPTION_COMMAND"},
      {32, "MSG_MOVE_FINISHED"},
      {1015632, "MSG_TRANSLATE_POINTS"},
      {475000000, "MSG_UPDATE_NGONS"},
      {0x40000004, "MSG_MULTI_MARKMATERIALS"},
      {0, "<unknown>"},
      {3, "<unknown>"},
      {29, "<unknown>"},
      {-1, "<unknown>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8(GetMessageName(c.id)), c.name) << c.id;
}

TEST(DiagnosticsTest, EventMessageNames) {
  struct Case {
    LONG id;
    const char* name;
  };
  const Case cases[] = {
      {604, "EVMSG_CHANGE"},
      {-826267, "EVMSG_TOOLCHANGED"},
      {-1001, "EVMSG_TIMELINESELECTION"},
      {1952671847, "EVMSG_TIMECHANGED"},
      {1633908343, "EVMSG_ACTIVEVIEWCHANGED"},
      {-1004, "<unknown>"},
      {-1007, "<unknown>"},
      {0, "<unknown>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8(GetEventMessageName(c.id)), c.name) << c.id;
}

TEST(DiagnosticsTest, ConsolePrintfPrintsOneFormattedLine) {
  headless::ClearCaptures();
  ConsolePrintf("%d points", 12);
  ConsolePrintf("no conversions here");
  EXPECT_EQ(ConsoleText(), (std::vector<std::string>{"12 points", "no conversions here"}));
  headless::ClearCaptures();
}

TEST(DiagnosticsTest, ConsolePrintfCutsLongTextsAtTheBuffer) {
  headless::ClearCaptures();
  const std::string longText(5000, 'x');
  ConsolePrintf("<%s>", longText.c_str());
  const std::vector<std::string> lines = ConsoleText();
  ASSERT_EQ(lines.size(), 1u);
  // The line keeps 1023 characters, the "<" and 1022 x. The closing ">" and the rest of the 5000
  // characters are dropped.
  EXPECT_EQ(lines[0], "<" + std::string(1022, 'x'));
  headless::ClearCaptures();
}

}  // namespace
