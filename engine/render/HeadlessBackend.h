#pragma once
// A backend without pixels: it keeps a copy of the last presented display
// list and counts frames, so tests and automation can ask what is on screen.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/DrawQuery.h"
#include "engine/scene/Director.h"

namespace engine {

class HeadlessBackend : public RenderBackend {
 public:
  void present(const DisplayList& list, const View& view) override;

  const DisplayList& lastFrame() const { return last_; }
  uint64_t getFrameCount() const { return frames_; }

  std::vector<DrawnPiece> piecesDrawnBy(const Node* node) const { return engine::piecesDrawnBy(last_, node); }
  bool isOnScreen(const Node* node) const { return !piecesDrawnBy(node).empty(); }
  std::vector<DrawnPiece> drawnPieces() const { return engine::drawnPieces(last_); }

 private:
  DisplayList last_;
  uint64_t frames_ = 0;
};

}  // namespace engine
