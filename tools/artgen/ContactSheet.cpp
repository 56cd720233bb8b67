/*
 * Tiles finished pictures, read back from disk, into numbered PNG sheets of 48. writeContactSheets
 * starts one thread per sheet, and each worker draws its own slice of the shared, read-only list
 * through writeSheet. A failure is kept in that sheet's error slot and rethrown on the calling
 * thread after the join.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "Canvas.h"
#include "Paint.h"

namespace artgen {

namespace {

const int kColumns = 8;
const int kTile = 180;
const int kLabel = 26;
const int kRowsPerSheet = 6;

void checker(cairo_t* cr, double x, double y, double size) {
  const double step = 12;
  for (double yy = 0; yy < size; yy += step)
    for (double xx = 0; xx < size; xx += step) {
      bool dark = (int(xx / step) + int(yy / step)) % 2;
      cairo_rectangle(cr, x + xx, y + yy, std::min(step, size - xx), std::min(step, size - yy));
      cairo_set_source_rgb(cr, dark ? 0.80 : 0.90, dark ? 0.80 : 0.90, dark ? 0.84 : 0.94);
      cairo_fill(cr);
    }
}

}  // namespace

static void writeSheet(const std::vector<Picture>& pictures, size_t first, int number, const std::string& dir) {
  const int perSheet = kColumns * kRowsPerSheet;
  {
    size_t count = std::min<size_t>(perSheet, pictures.size() - first);
    // Rounds up so that a partly filled last row counts: 4 leftover pictures give (4 + 7) / 8 = 1
    // row, so the last sheet can be shorter.
    int rows = static_cast<int>((count + kColumns - 1) / kColumns);
    Canvas sheet(kColumns * kTile, rows * (kTile + kLabel));
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.22, 0.2, 0.24);
    cairo_paint(cr);
    for (size_t i = 0; i < count; ++i) {
      const Picture& p = pictures[first + i];
      double x = (i % kColumns) * kTile, y = (i / kColumns) * (kTile + kLabel);
      const double inner = kTile - 12;
      checker(cr, x + 6, y + 6, inner);
      std::string file = dir + "/" + p.path;
      cairo_surface_t* img = loadPicture(file);
      if (!img) throw std::runtime_error(file + ": cannot read back for the contact sheet");
      int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
      // Shrinks to fit but never enlarges: a 336x168 picture gets 0.5 and sits 42 down in the 168
      // square, a 64x64 one stays at 1.
      double k = std::min(1.0, inner / std::max(w, h));
      cairo_save(cr);
      cairo_translate(cr, x + 6 + (inner - w * k) / 2, y + 6 + (inner - h * k) / 2);
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, img, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_destroy(img);
      // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path
      // becomes the name.
      std::string name = p.path.substr(p.path.find_last_of('/') + 1);
      char size[32];
      std::snprintf(size, sizeof size, " %dx%d", w, h);
      cairo_save(cr);
      cairo_rectangle(cr, x, y + kTile - 4, kTile, kLabel + 4);
      cairo_clip(cr);
      plainText(cr, name + size, x + kTile / 2.0, y + kTile + 8, 11, {1, 1, 1});
      cairo_restore(cr);
    }
    sheet.writePng(dir + "/contact-sheet-" + std::to_string(number) + ".png");
  }
}

int writeContactSheets(const std::vector<Picture>& pictures, const std::string& dir) {
  const size_t perSheet = kColumns * kRowsPerSheet;
  std::vector<std::thread> workers;
  // One slot per sheet, sized before any thread starts, so workers write without a lock and
  // nothing reallocates under them.
  std::vector<std::string> errors((pictures.size() + perSheet - 1) / perSheet);
  for (size_t first = 0, n = 0; first < pictures.size(); first += perSheet, ++n)
    workers.emplace_back([&, first, n] {
      // An exception leaving a thread's function would end the program through std::terminate.
      try {
        writeSheet(pictures, first, static_cast<int>(n + 1), dir);
      } catch (const std::exception& e) {
        errors[n] = e.what();
      }
    });
  for (auto& t : workers) t.join();
  for (const auto& e : errors)
    if (!e.empty()) throw std::runtime_error(e);
  return static_cast<int>(errors.size());
}

}  // namespace artgen
