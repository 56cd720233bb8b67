// A bitmap font file, its pages from the fonts folder, drawn as labels:
// one wrapped and aligned, one on a single line.
#include "engine/nodes/Label.h"
#include "engine/render/BitmapFont.h"
#include "fuzz/stage/FuzzStage.h"

namespace {

constexpr const char* kFont = "fonts/fuzz.fnt";
// A font refused for its page picture is named by the picture's own line,
// which lies in the font's folder as well.
constexpr const char* kFontFolder = "fonts/";
// Digits and words as the game shows them, a line break, and letters
// beyond ASCII, some of them unknown to most fonts.
constexpr const char* kText =
    "Level 12  x3  +150\n1,234,567 Gems: 99 / Lives 5 \xc3\xa9\xe2\x82\xac \xf0\x9f\x8d\x93 AVAWAT";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Scene* scene = fuzz::startInput();
  engine::RefPtr<engine::BitmapFont> font = engine::BitmapFont::parse(fuzz::inputText(data, size), kFont);
  if (!font) {
    fuzz::requireErrorNaming(kFontFolder);
    return 0;
  }
  auto wrapped = engine::makeRef<engine::Label>();
  wrapped->setFont(font.get());
  wrapped->setString(kText);
  wrapped->setAlignment(engine::TextHAlignment::CENTER);
  wrapped->setWidth(300);
  wrapped->setPosition(engine::Vec2(400, 800));
  scene->addChild(wrapped);
  auto line = engine::makeRef<engine::Label>();
  line->setFont(font.get());
  line->setString(kText);
  line->setPosition(engine::Vec2(400, 400));
  scene->addChild(line);
  fuzz::drawFrames(1);
  return 0;
}
