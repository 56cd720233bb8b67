#pragma once
// One frame's drawing, as plain data: textured or coloured triangles in
// design coordinates and rectangle-set clip commands. Nodes append to it;
// a backend draws it; the headless backend keeps it for tests to read.
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class Node;

struct Vertex {
  Vec2 position;  // design coordinates, origin bottom-left
  Vec2 texCoord;  // 0..1, v down the image
  Color4B color;  // tint and opacity, straight alpha
};

// Additive adds the source colour (times its alpha) to what is below:
// glows and sparks brighten the picture instead of covering it.
enum class BlendMode { Normal, Additive };

struct DrawCommand {
  enum class Kind { Triangles, PushClip, PopClip };
  Kind kind = Kind::Triangles;
  // Triangles: vertices [first, first + count) of the list, three a triangle.
  RefPtr<Texture> texture;  // null = flat colour
  uint32_t first = 0, count = 0;
  BlendMode blend = BlendMode::Normal;
  // PushClip: draw only inside the union of `clipRects` (outside it when
  // inverted) until the matching PopClip. Rects are in design coordinates.
  std::vector<Rect> clipRects;
  bool inverted = false;
  const Node* source = nullptr;  // the node that drew it (tests look it up)
};

// The corners (bottom-left, bottom-right, top-left, top-right) of `rect`
// under `transform`.
void transformedCorners(const AffineTransform& transform, const Rect& rect, Vec2 out[4]);
// The two triangles of a quad, as addQuad lays them out, for nodes that
// batch many quads into one command.
void appendQuad(std::vector<Vertex>& out, const Vec2 corners[4], const Rect& uv, Color4B color);

class DisplayList {
 public:
  void clear();
  // A quad from four corners (bottom-left, bottom-right, top-left, top-right).
  void addQuad(Texture* texture, const Vec2 corners[4], const Rect& uv, Color4B color, const Node* source);
  // The quad of a node-space rectangle.
  void addRect(Texture* texture, const AffineTransform& transform, const Rect& rect, const Rect& uv, Color4B color,
               const Node* source);
  void addTriangles(Texture* texture, const std::vector<Vertex>& vertices, const Node* source,
                    BlendMode blend = BlendMode::Normal);
  void pushClip(std::vector<Rect> rects, bool inverted, const Node* source);
  void popClip();

  const std::vector<DrawCommand>& commands() const { return commands_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }

 private:
  DrawCommand& triangleCommand(Texture* texture, const Node* source);
  std::vector<DrawCommand> commands_;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
