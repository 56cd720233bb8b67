/*
 * Draws the win share and the three-star share by level with cairo on an image in memory, then
 * writes it as a PNG. writeLevelPlot paints from back to front (chapter bands, grey columns,
 * borders, grid, curves, legend), so a later layer covers an earlier one. The two curves are rows
 * of a table with colour, name and share function, which lets the curve and legend loops treat
 * them alike. Entries must come in ascending level order, as the last one sets the length of the
 * axis.
 */
#include "LevelPlot.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/levelgen/ChapterRanges.h"

namespace {

constexpr int kWidth = 1600, kHeight = 560;
// Margins in pixels; they leave a plot area of 1512 by 428.
constexpr double kLeft = 64, kRight = 24, kTop = 56, kBottom = 76;

struct Series {
  double r, g, b;
  const char* name;
  // The share in 0 .. 1 of a played level, or below 0 for none.
  double (*share)(const LevelTally&);
};

double winShare(const LevelTally& t) { return t.games > 0 ? double(t.won) / t.games : -1; }
// A level played but never won gives 0, not a negative share: the curve drops to the bottom line
// there instead of breaking off, and the dot has a place to stand.
double threeStarShare(const LevelTally& t) { return t.won > 0 ? double(t.wonWithStars[3]) / t.won : 0; }

const Series kSeries[] = {
    {0.16, 0.38, 0.72, "games won", winShare},
    {0.90, 0.52, 0.10, "three stars, of the won games", threeStarShare},
};

void text(cairo_t* cr, double x, double y, const std::string& s, double size, double align) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, s.c_str(), &extents);
  cairo_move_to(cr, x - align * extents.x_advance, y);
  cairo_show_text(cr, s.c_str());
}

}  // namespace

bool writeLevelPlot(const std::string& path, const std::vector<LevelReportEntry>& entries) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // An empty list counts as one level, so that `step` does not divide by zero.
  const int levels = entries.empty() ? 1 : entries.back().level;
  const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
  const double step = plotW / levels;
  // Level n owns the column from (n - 1) * step to n * step, and its dot stands in the middle.
  // With 100 levels a step is 15.12 pixels and level 10 lies at 64 + 9.5 * 15.12 = 207.64.
  auto xOf = [&](int level) { return kLeft + (level - 0.5) * step; };
  // Cairo's y grows downwards, so the share is turned over: 1 lies at y = 56 and 0 at y = 484.
  auto yOf = [&](double share) { return kTop + (1 - share) * plotH; };

  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  // The chapters as bands, named at the top.
  int band = 0;
  for (const levelgen::ChapterRange& chapter : levelgen::kChapters) {
    // Leaving at the first chapter past the last level relies on kChapters being in ascending
    // order. The min below cuts a chapter that runs on beyond the axis.
    if (chapter.first > levels) break;
    const double x0 = kLeft + (chapter.first - 1) * step, x1 = kLeft + std::min(chapter.last, levels) * step;
    const double shade = band++ % 2 ? 0.93 : 0.97;
    // Blue follows the shade: 0.90 for the darker band, 0.95 for the lighter.
    cairo_set_source_rgb(cr, shade, shade, 0.90 + 0.05 * (shade - 0.93) / 0.04);
    cairo_rectangle(cr, x0, kTop, x1 - x0, plotH);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
    text(cr, (x0 + x1) / 2, kTop - 12, chapter.name, 15, 0.5);
  }
  // The levels not played, in grey; neighbours meet without a seam.
  cairo_set_source_rgb(cr, 0.80, 0.80, 0.80);
  // With smoothing on, two rectangles sharing an edge inside a pixel would each cover it only in
  // part and let the band shine through.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (const LevelReportEntry& entry : entries) {
    if (entry.tally && entry.tally->games > 0) continue;
    cairo_rectangle(cr, kLeft + (entry.level - 1) * step, kTop, step, plotH);
    cairo_fill(cr);
  }
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  // The chapters' borders.
  cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
  cairo_set_line_width(cr, 1);
  for (const levelgen::ChapterRange& chapter : levelgen::kChapters) {
    if (chapter.first == 1 || chapter.first > levels) continue;
    // The half pixel centres a line one pixel wide on a pixel column; on a whole coordinate it
    // would smear over two.
    const double x = std::round(kLeft + (chapter.first - 1) * step) + 0.5;
    cairo_move_to(cr, x, kTop - 4);
    cairo_line_to(cr, x, kTop + plotH);
    cairo_stroke(cr);
  }
  // The grid: every quarter, and every tenth level.
  cairo_set_line_width(cr, 1);
  for (int q = 0; q <= 4; ++q) {
    cairo_set_source_rgb(cr, 0.70, 0.70, 0.70);
    cairo_move_to(cr, kLeft, yOf(q / 4.0) + 0.5);
    cairo_line_to(cr, kLeft + plotW, yOf(q / 4.0) + 0.5);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    text(cr, kLeft - 8, yOf(q / 4.0) + 5, std::to_string(q * 25) + "%", 13, 1);
  }
  for (int level = 10; level <= levels; level += 10)
    text(cr, xOf(level), kTop + plotH + 20, std::to_string(level), 13, 0.5);
  text(cr, kLeft + plotW / 2, kTop + plotH + 40, "level", 14, 0.5);
  // Each series as dots joined across the levels played.
  for (const Series& series : kSeries) {
    cairo_set_source_rgb(cr, series.r, series.g, series.b);
    cairo_set_line_width(cr, 1.5);
    bool drawing = false;
    for (const LevelReportEntry& entry : entries) {
      const double share = entry.tally && entry.tally->games > 0 ? series.share(*entry.tally) : -1;
      if (share < 0) {
        // A level without games lifts the pen, so the next played level starts a new stretch and
        // no line crosses the gap.
        drawing = false;
        continue;
      }
      if (drawing)
        cairo_line_to(cr, xOf(entry.level), yOf(share));
      else
        cairo_move_to(cr, xOf(entry.level), yOf(share));
      drawing = true;
    }
    cairo_stroke(cr);
    // The dots wait until the line is stroked, since an arc added earlier would join its path.
    // They also show a played level with gaps on both sides, which has no line.
    for (const LevelReportEntry& entry : entries) {
      if (!entry.tally || entry.tally->games == 0) continue;
      cairo_arc(cr, xOf(entry.level), yOf(series.share(*entry.tally)), 2.5, 0, 6.2832);
      cairo_fill(cr);
    }
  }
  // The legend, under the axis.
  double x = kLeft;
  for (const Series& series : kSeries) {
    cairo_set_source_rgb(cr, series.r, series.g, series.b);
    cairo_rectangle(cr, x, kHeight - 18, 24, 4);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    text(cr, x + 30, kHeight - 12, series.name, 13, 0);
    // `x` moves on past each entry, so the grey box below lands after the last series.
    x += 300;
  }
  const bool anyLeftOut = std::any_of(entries.begin(), entries.end(),
                                      [](const LevelReportEntry& e) { return !e.tally || e.tally->games == 0; });
  if (anyLeftOut) {
    cairo_set_source_rgb(cr, 0.80, 0.80, 0.80);
    cairo_rectangle(cr, x, kHeight - 22, 24, 12);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    text(cr, x + 30, kHeight - 12, "not played: the board model does not rule the level yet", 13, 0);
  }

  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}
