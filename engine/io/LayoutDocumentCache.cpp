/*
 * Keeps parsed layouts in one cache, made on first use and shared by get, clear and size; its
 * parser, LayoutDocument::parse, logs its own errors and returns null.
 */
#include "engine/io/LayoutDocumentCache.h"

#include "engine/io/ContentFileCache.h"

namespace engine {

namespace {

ContentFileCache<LayoutDocument>& documents() {
  static ContentFileCache<LayoutDocument> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const LayoutDocument> LayoutDocumentCache::get(const std::string& path, bool* missing) {
  return documents().get(path, &LayoutDocument::parse, missing);
}

void LayoutDocumentCache::clear() { documents().clear(); }

size_t LayoutDocumentCache::size() { return documents().size(); }

}  // namespace engine
