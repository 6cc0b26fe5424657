#pragma once
// The game's palettes (g_CommonPalette and the stage palette of g_Stage)
// as the palettes the definitions see, the global palette and stages fresh
// for every test, and the texts of the boxes shown.
#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "content/palette.h"
#include "content/palette_scope.h"
#include "platform/text_codec.h"
#include "tests/content/content_fixture.h"

class StageFixture : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    ResetGlobals();
    SetPaletteLookup(&GamePalettes());
  }
  void TearDown() override {
    SetPaletteLookup(nullptr);
    ResetGlobals();
    ContentFixture::TearDown();
  }

  static void ResetGlobals() {
    g_CommonPalette = cEdPalette();
    g_Stage = cEdStage();
    g_Stage2 = cEdStage();
  }

  // "caption: text" of every box shown since the last call, in CP932.
  static std::vector<std::string> TakeBoxes() {
    std::vector<std::string> out;
    for (const msgbox::ShownBox& b : msgbox::ShownBoxes())
      out.push_back(text::Utf8ToCp932(b.caption + ": " + b.text));
    msgbox::ClearShownBoxes();
    return out;
  }
};
