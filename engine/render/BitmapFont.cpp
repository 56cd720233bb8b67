/*
 * Parses a line-based text description of a font into glyphs, kernings and page textures, and
 * caches loaded fonts by path. getOrLoad() reads the file and passes it to parse(), which runs a
 * parser made for that one text. Each line is split, checked and stored; the page textures are
 * loaded last, once the text itself has passed. A fault gives null, so a partly filled font is
 * never returned or cached.
 */
#include "engine/render/BitmapFont.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// The order of the pair counts: 65 then 86 gives 65 * 2^32 + 86, a different key from 86 then 65.
uint64_t pairKey(uint32_t first, uint32_t second) { return (uint64_t(first) << 32) | second; }

// Our fonts have one page; a few dozen is already absurd.
constexpr uint32_t kMostPages = 63;
constexpr uint32_t kLastCodePoint = 0x10FFFF;
// Past any page (textures stop at 16384) or offset; a larger number is damage.
constexpr double kLargestMetric = 65536;

// One line: a tag, then key=value pairs; values may be quoted and hold spaces.
struct FntLine {
  std::string tag;
  std::unordered_map<std::string, std::string> values;
};

// Never fails: a word without '=' becomes a key with an empty value, a repeated key keeps its last
// value, and a blank line gives an empty tag, which the parser ignores.
FntLine splitLine(const std::string& line) {
  FntLine out;
  size_t i = 0, n = line.size();
  auto skipSpace = [&] {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
  };
  skipSpace();
  while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') out.tag += line[i++];
  for (skipSpace(); i < n; skipSpace()) {
    std::string key, value;
    while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') key += line[i++];
    if (i < n && line[i] == '=') {
      ++i;
      if (i < n && line[i] == '"') {
        for (++i; i < n && line[i] != '"'; ++i) value += line[i];
        // Steps over the closing quote. If that is missing, i ends at n + 1, and the i < n tests
        // still stop the loops.
        ++i;
      } else {
        while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') value += line[i++];
      }
    }
    out.values[key] = value;
  }
  return out;
}

// Keeps the slash so that a file name can be appended directly: "fonts/a.fnt" gives "fonts/", and
// "a.fnt" gives an empty string.
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::unordered_map<std::string, RefPtr<BitmapFont>>& cache() {
  static std::unordered_map<std::string, RefPtr<BitmapFont>> fonts;
  return fonts;
}

uint64_t& cacheGeneration() {
  static uint64_t generation = 1;
  return generation;
}

}  // namespace

// Reads line by line and stops at the first fault, naming it once.
class BitmapFontParser {
 public:
  explicit BitmapFontParser(const std::string& path) : path_(path) {}

  RefPtr<BitmapFont> run(const std::string& text) {
    auto font = RefPtr<BitmapFont>::adopt(new BitmapFont());
    font->path_ = path_;
    std::istringstream in(text);
    std::string raw;
    bool sawCommon = false;
    std::vector<std::string> pageFiles;
    std::optional<float> declaredChars;
    size_t charLines = 0;
    while (std::getline(in, raw)) {
      ++lineNumber_;
      line_ = splitLine(raw);
      // Lines with a tag not handled below are skipped without an error.
      if (line_.tag == "common") {
        sawCommon = true;
        if (!number("lineHeight", font->lineHeight_) || !number("base", font->base_)) return nullptr;
      } else if (line_.tag == "page") {
        uint32_t id = 0;
        if (!index("id", kMostPages, id)) return nullptr;
        std::string file = line_.values["file"];
        if (file.empty()) return fail("page without a file");
        // Pages may come in any order. If id 2 comes first, slots 0 and 1 stay empty until their
        // own lines fill them; a slot still empty at the end fails the load.
        if (size_t(id) >= pageFiles.size()) pageFiles.resize(size_t(id) + 1);
        pageFiles[size_t(id)] = file;
      } else if (line_.tag == "chars") {
        float count = 0;
        if (!number("count", count)) return nullptr;
        declaredChars = count;
      } else if (line_.tag == "char") {
        // Counts lines, not distinct glyphs, so a repeated id still matches the declared count;
        // its later line replaces the earlier glyph.
        ++charLines;
        uint32_t id = 0, page = 0;
        Glyph g;
        if (!index("id", kLastCodePoint, id) || !number("x", g.rect.origin.x) || !number("y", g.rect.origin.y) ||
            !number("width", g.rect.size.width) || !number("height", g.rect.size.height) ||
            !number("xoffset", g.xOffset) || !number("yoffset", g.yOffset) || !number("xadvance", g.xAdvance))
          return nullptr;
        // The page may be left out and is then 0, but a value that is present must be valid.
        if (line_.values.count("page") && !index("page", kMostPages, page)) return nullptr;
        g.page = int(page);
        // A page line therefore has to stand before the characters that use it.
        if (g.page < 0 || size_t(g.page) >= pageFiles.size() || pageFiles[size_t(g.page)].empty())
          return fail("character on an undeclared page");
        font->glyphs_[id] = g;
      } else if (line_.tag == "kerning") {
        uint32_t first = 0, second = 0;
        float amount = 0;
        if (!index("first", kLastCodePoint, first) || !index("second", kLastCodePoint, second) ||
            !number("amount", amount))
          return nullptr;
        font->kernings_[pairKey(first, second)] = amount;
      }
    }
    // The faults from here on concern the whole text, and 0 makes fail() leave out the line
    // number.
    lineNumber_ = 0;
    if (!sawCommon) return fail("no 'common' line");
    if (font->lineHeight_ <= 0) return fail("lineHeight must be positive");
    if (font->glyphs_.empty()) return fail("no characters");
    // A file cut short still parses line by line; its count tells.
    if (declaredChars && *declaredChars != float(charLines))
      return fail("declares " + std::to_string(int64_t(*declaredChars)) + " characters but has " +
                  std::to_string(charLines));
    std::string folder = folderOf(path_);
    for (const std::string& file : pageFiles) {
      // The texture cache has already said why a page failed.
      Texture* page = file.empty() ? nullptr : TextureCache::getInstance()->addImage(folder + file);
      if (!page) return file.empty() ? fail("missing page") : nullptr;
      // Gaps have failed the load above, so a page's position here equals its id and a glyph's
      // page number can index the list directly.
      font->pages_.emplace_back(page);
    }
    return font;
  }

 private:
  // Ids are whole numbers from 0 to `last`; anything else would index past the tables.
  bool index(const char* key, uint32_t last, uint32_t& out) {
    float v = 0;
    // Code points go beyond the limit for metrics, so that limit is lifted here. A float holds
    // whole numbers exactly up to 2^24, well above the largest code point.
    if (!number(key, v, HUGE_VAL)) return false;
    // The range is tested before the cast, since casting a float that does not fit is undefined.
    // The negated form also refuses NaN, and 2.5 fails because it casts to 2.
    if (!(v >= 0 && v <= float(last)) || v != float(uint32_t(v))) {
      fail(std::string("'") + key + "' must be a whole number from 0 to " + std::to_string(last));
      return false;
    }
    out = uint32_t(v);
    return true;
  }

  bool number(const char* key, float& out, double largest = kLargestMetric) {
    auto it = line_.values.find(key);
    if (it == line_.values.end()) {
      fail(std::string("missing '") + key + "'");
      return false;
    }
    const char* s = it->second.c_str();
    char* end = nullptr;
    double v = std::strtod(s, &end);
    // The first test catches an empty or non-numeric value, the second trailing text, as in
    // "12px".
    if (end == s || *end != '\0') {
      fail(std::string("bad value for '") + key + "'");
      return false;
    }
    // Written as a negation so that NaN, which strtod accepts, is refused as well.
    if (!(std::fabs(v) <= largest)) {
      fail(std::string("'") + key + "' is " + it->second + ", out of range");
      return false;
    }
    out = float(v);
    return true;
  }

  // Returns a null pointer so that run() can log and return its empty result in one statement.
  std::nullptr_t fail(const std::string& fault) {
    if (lineNumber_ > 0)
      logError("BitmapFont: '%s' line %d: %s", path_.c_str(), lineNumber_, fault.c_str());
    else
      logError("BitmapFont: '%s': %s", path_.c_str(), fault.c_str());
    return nullptr;
  }

  std::string path_;
  int lineNumber_ = 0;
  FntLine line_;
};

RefPtr<BitmapFont> BitmapFont::parse(const std::string& text, const std::string& path) {
  return BitmapFontParser(path).run(text);
}

RefPtr<BitmapFont> BitmapFont::getOrLoad(const std::string& path) {
  auto it = cache().find(path);
  if (it != cache().end()) return it->second;
  std::optional<std::string> text = FileUtils::getInstance()->readFile(path);
  if (!text) {
    logError("BitmapFont: cannot load '%s': file not found", path.c_str());
    return nullptr;
  }
  RefPtr<BitmapFont> font = parse(*text, path);
  // Failures are not cached, so a font cooked later (or fixed) can still load.
  if (font) cache()[path] = font;
  return font;
}

void BitmapFont::purgeCache() {
  // This drops the cache's own references; the raised generation lets a holder of an older font
  // notice the purge.
  cache().clear();
  ++cacheGeneration();
}

uint64_t BitmapFont::getCacheGeneration() { return cacheGeneration(); }

// The pointer leads into the font's own table, so it must not outlive the font.
const Glyph* BitmapFont::glyph(uint32_t codepoint) const {
  auto it = glyphs_.find(codepoint);
  return it == glyphs_.end() ? nullptr : &it->second;
}

// A pair without an entry needs no adjustment, so 0 is an ordinary answer.
float BitmapFont::kerning(uint32_t first, uint32_t second) const {
  auto it = kernings_.find(pairKey(first, second));
  return it == kernings_.end() ? 0 : it->second;
}

Texture* BitmapFont::getPage(int index) const {
  return index >= 0 && size_t(index) < pages_.size() ? pages_[size_t(index)].get() : nullptr;
}

}  // namespace engine
