#pragma once
// Layout documents by the path the game names them with, each file parsed
// once while it stays the same (see ContentFileCache): a candy or an effect
// made a hundred times a move reads its layout from here. Main thread only.
#include <memory>
#include <string>

#include "engine/io/LayoutDocument.h"

namespace engine {

class LayoutDocumentCache {
 public:
  // Null when the file cannot be read (then `*missing` is set, and nothing
  // is logged) or is no layout document (after the parser's error line).
  static std::shared_ptr<const LayoutDocument> get(const std::string& path, bool* missing = nullptr);
  static void clear();
  static size_t size();
};

}  // namespace engine
