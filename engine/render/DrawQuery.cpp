/*
 * Flattens a display list into one record per triangle command, in list order. Clip commands yield
 * no record; they only move a running depth that later records carry. Filtering by node happens on
 * that full result, so the records left keep the index and depth they had in the whole list.
 */
#include "engine/render/DrawQuery.h"

#include <algorithm>

namespace engine {

namespace {

Rect boundsOf(const std::vector<Vertex>& vertices, uint32_t first, uint32_t count) {
  // The bounds are seeded from the first vertex, so an empty range must leave before that read.
  if (count == 0) return Rect();
  Vec2 lo = vertices[first].position, hi = lo;
  for (uint32_t i = first; i < first + count; ++i) {
    const Vec2& p = vertices[i].position;
    lo = Vec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
    hi = Vec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
  }
  return Rect(lo, Size(hi.x - lo.x, hi.y - lo.y));
}

}  // namespace

std::vector<DrawnPiece> drawnPieces(const DisplayList& list) {
  std::vector<DrawnPiece> pieces;
  int depth = 0;
  const auto& commands = list.commands();
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& cmd = commands[i];
    if (cmd.kind == DrawCommand::Kind::PushClip) {
      ++depth;
      continue;
    }
    if (cmd.kind == DrawCommand::Kind::PopClip) {
      --depth;
      continue;
    }
    DrawnPiece piece;
    piece.source = cmd.source;
    piece.textureKey = cmd.texture ? cmd.texture->getKey() : std::string();
    // Clips are not applied to the bounds.
    piece.bounds = boundsOf(list.vertices(), cmd.first, cmd.count);
    piece.color = cmd.count ? list.vertices()[cmd.first].color : Color4B();
    piece.vertexCount = cmd.count;
    // Counts clip commands too: push, draw, pop, draw gives pieces 1 and 3.
    piece.commandIndex = i;
    piece.clipDepth = depth;
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

std::vector<DrawnPiece> piecesDrawnBy(const DisplayList& list, const Node* node) {
  std::vector<DrawnPiece> pieces = drawnPieces(list);
  pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [node](const DrawnPiece& p) { return p.source != node; }),
               pieces.end());
  return pieces;
}

}  // namespace engine
