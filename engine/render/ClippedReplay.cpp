/*
 * Walks the command list recursively for a target that knows a single scissor. The constructor
 * pairs the clip commands up front; the walk then enters each clip once per piece, narrowing both
 * the design-space piece and its pixel scissor on the way down. Triangles go to the target under
 * whichever scissor was set last.
 */
#include "engine/render/ClippedReplay.h"

#include <vector>

#include "engine/render/RectRegion.h"

namespace engine {
namespace {

class Replay {
 public:
  Replay(const DisplayList& list, const FrameMapping& mapping, ClippedDrawTarget& target)
      : list_(list), commands_(list.commands()), mapping_(mapping), target_(target) {
    matchClips();
  }

  void run(const PixelRect& limit) {
    replayInPiece(0, commands_.size(), mapping_.designBounds(), mapping_.viewport().intersection(limit));
  }

 private:
  // closing_[i]: the PopClip that ends the PushClip at i (or the end of the list).
  void matchClips() {
    closing_.assign(commands_.size(), commands_.size());
    // Works as a stack, so a pop closes the innermost open clip: push 0, push 1, pop 2, pop 3
    // gives closing_[1] = 2 and closing_[0] = 3. A pop with nothing open is ignored.
    std::vector<size_t> open;
    for (size_t i = 0; i < commands_.size(); ++i) {
      if (commands_[i].kind == DrawCommand::Kind::PushClip) {
        open.push_back(i);
      } else if (commands_[i].kind == DrawCommand::Kind::PopClip && !open.empty()) {
        closing_[open.back()] = i;
        open.pop_back();
      }
    }
  }

  // Commands [begin, end) inside one piece of the enclosing clips.
  void replayInPiece(size_t begin, size_t end, const Rect& piece, const PixelRect& scissor) {
    // Nothing inside could show, so the range is skipped along with its nested clips, and the
    // target is not handed an empty scissor.
    if (scissor.isEmpty()) return;
    target_.setScissor(scissor);
    for (size_t i = begin; i < end; ++i) {
      const DrawCommand& cmd = commands_[i];
      if (cmd.kind == DrawCommand::Kind::Triangles) {
        if (cmd.count > 0) target_.drawTriangles(list_, cmd);
      } else if (cmd.kind == DrawCommand::Kind::PushClip) {
        RectRegion region = cmd.inverted ? RectRegion::complementOf(cmd.clipRects, piece)
                                         : RectRegion::unionOf(cmd.clipRects).intersection(RectRegion(piece));
        size_t close = closing_[i];
        for (const Rect& inner : region.pieces())
          replayInPiece(i + 1, close, inner, mapping_.pixelsOf(inner).intersection(scissor));
        // The nested calls leave their own scissor behind; the commands after the pop need the
        // enclosing one again.
        target_.setScissor(scissor);
        // The loop's increment then steps past the pop itself.
        i = close;
      }
    }
  }

  const DisplayList& list_;
  const std::vector<DrawCommand>& commands_;
  const FrameMapping& mapping_;
  ClippedDrawTarget& target_;
  std::vector<size_t> closing_;
};

}  // namespace

void replayClipped(const DisplayList& list, const FrameMapping& mapping, ClippedDrawTarget& target) {
  Replay(list, mapping, target).run(mapping.viewport());
}

void replayClipped(const DisplayList& list, const FrameMapping& mapping, ClippedDrawTarget& target,
                   const PixelRect& limit) {
  Replay(list, mapping, target).run(limit);
}

}  // namespace engine
