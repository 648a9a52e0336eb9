/*
 * Tests dialog resources. ParseDialogResource reads a title and the gadgets in order, with names
 * from numbered strings and an optional disabled flag, and refuses malformed lines with an error
 * that starts by naming the line. LoadDialogResource finds the numbered .dlg file in the dialogs
 * folder and names that file in its errors.
 */
#include "host/dialog_resource.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "host/string_codec.h"

namespace {

using host::GadgetKind;

TEST(DialogResourceTest, ReadsTheTitleAndTheGadgetsInTheirOrder) {
  hosttest::TempResource resource;
  resource.AddString(7, "Window");
  resource.AddString(8, "Go");
  host::DialogResource dialog;
  std::string error;
  ASSERT_TRUE(
      host::ParseDialogResource("# a dialog\n\ntitle 7\nstatic 1 name 8\ntext 2\ncheck 3 disabled\n"
                                "radio 4 name 8 disabled\nbutton 5 name 8\nlistview -6\n",
                                resource.Get(), &dialog, &error))
      << error;
  EXPECT_EQ(host::ToUtf8(dialog.title), "Window");
  const GadgetKind kinds[] = {GadgetKind::Static, GadgetKind::Text,   GadgetKind::Check,
                              GadgetKind::Radio,  GadgetKind::Button, GadgetKind::ListView};
  ASSERT_EQ(dialog.gadgets.size(), std::size(kinds));
  for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(dialog.gadgets[i].kind, kinds[i]) << i;
  // Negative gadget ids are accepted.
  EXPECT_EQ(dialog.gadgets[5].id, -6);
  EXPECT_EQ(host::ToUtf8(dialog.gadgets[0].name), "Go");
  // A gadget without a name clause gets an empty name.
  EXPECT_EQ(dialog.gadgets[1].name.GetLength(), 0);
  EXPECT_FALSE(dialog.gadgets[2].enabled);
  EXPECT_FALSE(dialog.gadgets[3].enabled);
  EXPECT_TRUE(dialog.gadgets[4].enabled);
}

TEST(DialogResourceTest, RefusesMalformedLinesNamingTheLine) {
  hosttest::TempResource resource;
  resource.AddString(7, "Window");
  for (const char* bad : {"slider 1", "text", "text x", "text 99999999999", "text 1 name", "text 1 name 99",
                          "text 1 bold", "text 1\ncheck 1", "title", "title 99", "title 7 7", "title 7\ntitle 7"}) {
    host::DialogResource dialog;
    std::string error;
    EXPECT_FALSE(host::ParseDialogResource(bad, resource.Get(), &dialog, &error)) << bad;
    // rfind from position 0 can only match at the start, so this checks that the error begins with
    // line.
    EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
  }
}

TEST(DialogResourceTest, LoadsByNumberFromTheDialogsFolder) {
  hosttest::TempResource resource;
  resource.WriteDialog(42, "text 1\n");
  resource.WriteDialog(43, "text 1\nwhat 2\n");
  host::DialogResource dialog;
  std::string error;
  EXPECT_TRUE(host::LoadDialogResource(resource.Get(), 42, &dialog, &error)) << error;
  EXPECT_EQ(dialog.gadgets.size(), 1u);
  EXPECT_FALSE(host::LoadDialogResource(resource.Get(), 41, &dialog, &error));
  // A missing file is named in the error.
  EXPECT_NE(error.find("41.dlg"), std::string::npos) << error;
  EXPECT_FALSE(host::LoadDialogResource(resource.Get(), 43, &dialog, &error));
  // A parse error in a loaded file names both the file and the line.
  EXPECT_NE(error.find("43.dlg, line 2"), std::string::npos) << error;
}

}  // namespace
