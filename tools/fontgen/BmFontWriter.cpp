/*
 * Turns a filled BmFont into BMFont text, one tagged line per record, in a single pass from the
 * info line to the kernings. Nothing is checked or escaped, so the caller supplies consistent
 * values.
 */
#include "BmFontWriter.h"

#include <fstream>

namespace fontgen {

bool writeBmFont(const BmFont& f, const std::string& path, std::string& error) {
  std::ofstream out(path);
  if (!out) {
    error = path + ": cannot open for writing";
    return false;
  }
  out << "info face=\"" << f.face << "\" size=" << f.size
      << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1"
      << " padding=0,0,0,0 spacing=2,2 outline=" << f.outline << "\n";
  out << "common lineHeight=" << f.lineHeight << " base=" << f.base << " scaleW=" << f.scaleW << " scaleH=" << f.scaleH
      << " pages=1 packed=0\n";
  out << "page id=0 file=\"" << f.pageFile << "\"\n";
  out << "chars count=" << f.chars.size() << "\n";
  for (const BmChar& c : f.chars) {
    out << "char id=" << c.id << " x=" << c.x << " y=" << c.y << " width=" << c.width << " height=" << c.height
        << " xoffset=" << c.xoffset << " yoffset=" << c.yoffset << " xadvance=" << c.xadvance << " page=0 chnl=15\n";
  }
  // A font without kerning pairs gets no kernings block at all, not one with a count of zero.
  if (!f.kernings.empty()) {
    out << "kernings count=" << f.kernings.size() << "\n";
    for (const BmKerning& k : f.kernings) {
      out << "kerning first=" << k.first << " second=" << k.second << " amount=" << k.amount << "\n";
    }
  }
  // Closing flushes what is still buffered, so the test after it also catches a late failure such
  // as a full disk.
  out.close();
  if (!out) {
    error = path + ": write failed";
    return false;
  }
  return true;
}

}  // namespace fontgen
