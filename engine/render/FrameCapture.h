#pragma once
// Something that can turn a display list into a picture file. The loops
// take screenshots through it, so the headless engine needs no SDL.
#include <string>

#include "engine/render/DisplayList.h"
#include "engine/scene/View.h"

namespace engine {

class FrameCapture {
 public:
  virtual ~FrameCapture() = default;
  // Renders `list` at the view's frame size and writes it as PNG to `path`.
  // false (with one error line) when the file cannot be written.
  virtual bool saveScreenshot(const std::string& path, const DisplayList& list, const View& view) = 0;
};

}  // namespace engine
