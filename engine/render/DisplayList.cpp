/*
 * Builds a frame's command list over one shared vertex array. The calls that add triangles go
 * through triangleCommand, which opens a command at the array's current end; the caller then
 * appends its vertices and sets the count. Clip commands carry their own rectangles and no
 * vertices, so what a clip covers follows from command order alone.
 */
#include "engine/render/DisplayList.h"

namespace engine {

void DisplayList::clear() {
  commands_.clear();
  vertices_.clear();
}

// Takes the start index from the current end of vertices_, so the caller appends its vertices
// after this call. The reference points into commands_ and holds only until another command is
// pushed.
DrawCommand& DisplayList::triangleCommand(Texture* texture, const Node* source) {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Triangles;
  cmd.texture = texture;
  cmd.first = uint32_t(vertices_.size());
  cmd.source = source;
  commands_.push_back(std::move(cmd));
  return commands_.back();
}

void transformedCorners(const AffineTransform& t, const Rect& r, Vec2 out[4]) {
  out[0] = t.apply(Vec2(r.getMinX(), r.getMinY()));
  out[1] = t.apply(Vec2(r.getMaxX(), r.getMinY()));
  out[2] = t.apply(Vec2(r.getMinX(), r.getMaxY()));
  out[3] = t.apply(Vec2(r.getMaxX(), r.getMaxY()));
}

void appendQuad(std::vector<Vertex>& out, const Vec2 c[4], const Rect& uv, Color4B color) {
  float u0 = uv.getMinX(), u1 = uv.getMaxX(), v0 = uv.getMinY(), v1 = uv.getMaxY();
  // uv.origin is the top-left of the image rectangle; v grows downwards.
  Vertex bl{c[0], {u0, v1}, color}, br{c[1], {u1, v1}, color};
  Vertex tl{c[2], {u0, v0}, color}, tr{c[3], {u1, v0}, color};
  // The triangles share the tl-br edge and wind the same way.
  out.insert(out.end(), {bl, br, tl, tl, br, tr});
}

void DisplayList::addQuad(Texture* texture, const Vec2 c[4], const Rect& uv, Color4B color, const Node* source) {
  DrawCommand& cmd = triangleCommand(texture, source);
  appendQuad(vertices_, c, uv, color);
  cmd.count = 6;
}

void DisplayList::addRect(Texture* texture, const AffineTransform& transform, const Rect& rect, const Rect& uv,
                          Color4B color, const Node* source) {
  Vec2 corners[4];
  transformedCorners(transform, rect, corners);
  addQuad(texture, corners, uv, color, source);
}

void DisplayList::addTriangles(Texture* texture, const std::vector<Vertex>& vertices, const Node* source,
                               BlendMode blend) {
  // No vertices, no command, so an empty batch leaves no trace in the list.
  if (vertices.empty()) return;
  DrawCommand& cmd = triangleCommand(texture, source);
  cmd.blend = blend;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  cmd.count = uint32_t(vertices.size());
}

void DisplayList::pushClip(std::vector<Rect> rects, bool inverted, const Node* source) {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::PushClip;
  cmd.clipRects = std::move(rects);
  cmd.inverted = inverted;
  cmd.source = source;
  commands_.push_back(std::move(cmd));
}

// Does not check that a clip is open; pairing is up to the caller.
void DisplayList::popClip() {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::PopClip;
  commands_.push_back(std::move(cmd));
}

}  // namespace engine
