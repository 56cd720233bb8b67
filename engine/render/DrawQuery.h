#pragma once
// Reads a display list the way a test looks at a screen: what each node
// drew, with which picture, where (design-space bounds) and how opaque.
#include <string>
#include <vector>

#include "engine/render/DisplayList.h"

namespace engine {

struct DrawnPiece {
  const Node* source = nullptr;
  std::string textureKey;  // empty for flat colour
  Rect bounds;             // of the piece's vertices, design space
  Color4B color;           // of its first vertex
  size_t vertexCount = 0;
  size_t commandIndex = 0;  // position in the list: later draws on top
  int clipDepth = 0;        // clips open around it
};

std::vector<DrawnPiece> drawnPieces(const DisplayList& list);
std::vector<DrawnPiece> piecesDrawnBy(const DisplayList& list, const Node* node);

}  // namespace engine
