/*
 * Works out which rectangles of the frame to draw again by comparing a new display list with the
 * one kept from before. A quick whole-list comparison catches still frames. Otherwise each list is
 * reduced to its visible draws, each with a digest, pixel bounds and a link to its clip. The
 * digests are paired in order, and each pair is confirmed on the real data. The bounds of draws
 * left without a partner are merged into a few rectangles, and the new list becomes the one to
 * compare with.
 */
#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/SequenceMatch.h"
#include "engine/render/RectRegion.h"

namespace engine {
namespace {

static_assert(sizeof(Vertex) == 20, "vertices are compared bytewise; they must have no padding");

// Past this many draws gone or new, the frame has changed nearly
// everywhere anyway; the search would cost more than drawing it whole.
constexpr size_t kMostEdits = 256;
// A region in more pieces than this is drawn as blocks of kBlock pixels,
// and the blocks as one box if they still come in more.
constexpr size_t kMostPieces = 16;
constexpr int kBlock = 64;
// A change over more than this share of the design area draws all of it.
constexpr double kMostShare = 0.75;

// Mixes high bits into low ones and back. Each step can be undone, so two different inputs never
// give the same result.
uint64_t finish(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  return h ^ (h >> 33);
}

// Takes eight bytes at a time and pads the last word with zeros: 20 bytes are read as 8, 8 and 4.
// The length goes into the seed, so data differing only by trailing zeros does not start from the
// same state.
uint64_t digestBytes(uint64_t seed, const void* data, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  uint64_t h = finish(seed + bytes);
  for (; bytes > 0; p += 8, bytes -= std::min<size_t>(bytes, 8)) {
    uint64_t word = 0;
    std::memcpy(&word, p, std::min<size_t>(bytes, 8));
    h = (h ^ word) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 31;
  }
  return finish(h);
}

bool sameRects(const std::vector<Rect>& a, const std::vector<Rect>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!a[i].equals(b[i])) return false;
  return true;
}

// Far beyond any frame, but safe to turn into pixels.
float tame(float v) { return std::isfinite(v) ? std::clamp(v, -1e6f, 1e6f) : 0.0f; }

// The pixels the triangles may touch: their box, one pixel wider all round
// for the rounding of slanted edges.
PixelRect pixelBounds(const Vertex* v, uint32_t count, const FrameMapping& mapping) {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (uint32_t i = 0; i < count; ++i) {
    Vec2 p = mapping.toPixel(v[i].position);
    // A position that is no usable number could land anywhere, so the whole design area is
    // assumed.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return mapping.viewport();
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // For x from 10.2 to 20.7 the edges become 10 and 21, and the result covers [9, 22).
  return {firstPixelFrom(tame(x0)) - 1, firstPixelFrom(tame(y0)) - 1, firstPixelFrom(tame(x1)) + 1,
          firstPixelFrom(tame(y1)) + 1};
}

// One box around all the rectangles, so it may cover gaps between them: too large costs drawing,
// too small would leave stale pixels. No rectangles give an empty box, which hides everything
// drawn inside that clip.
PixelRect pixelsInside(const std::vector<Rect>& rects, const FrameMapping& mapping) {
  if (rects.empty()) return {};
  float x0 = rects[0].getMinX(), y0 = rects[0].getMinY(), x1 = rects[0].getMaxX(), y1 = rects[0].getMaxY();
  for (const Rect& r : rects) {
    x0 = std::min(x0, r.getMinX()), x1 = std::max(x1, r.getMaxX());
    y0 = std::min(y0, r.getMinY()), y1 = std::max(y1, r.getMaxY());
  }
  x0 = tame(x0), y0 = tame(y0), x1 = tame(x1), y1 = tame(y1);
  return mapping.pixelsOf(Rect(x0, y0, x1 - x0, y1 - y0));
}

Rect toRect(const PixelRect& p) { return Rect(float(p.x0), float(p.y0), float(p.x1 - p.x0), float(p.y1 - p.y0)); }

// The casts cut off fractions, so this suits rectangles with whole-number edges, such as those
// toRect makes.
PixelRect toPixels(const Rect& r) { return {int(r.getMinX()), int(r.getMinY()), int(r.getMaxX()), int(r.getMaxY())}; }

// Without the empty check, a rectangle reversed on both axes would give a positive area from two
// negative sides.
double areaOf(const PixelRect& p) { return p.isEmpty() ? 0.0 : double(p.x1 - p.x0) * double(p.y1 - p.y0); }

// The same commands over the same vertices: a still screen's frames, found
// without working out any draw.
bool sameList(const DisplayList& a, const DisplayList& b) {
  const auto &ca = a.commands(), &cb = b.commands();
  if (ca.size() != cb.size() || a.vertices().size() != b.vertices().size()) return false;
  for (size_t i = 0; i < ca.size(); ++i) {
    // The source node is not compared, since it has no effect on the pixels.
    const DrawCommand &x = ca[i], &y = cb[i];
    if (x.kind != y.kind || x.texture.get() != y.texture.get() || x.first != y.first || x.count != y.count ||
        x.blend != y.blend || x.inverted != y.inverted || !sameRects(x.clipRects, y.clipRects))
      return false;
  }
  return a.vertices().empty() ||
         std::memcmp(a.vertices().data(), b.vertices().data(), a.vertices().size() * sizeof(Vertex)) == 0;
}

}  // namespace

// Walks the commands with a stack of open clips. Each entry holds the bounds and digest of its
// whole chain, so a draw only needs the top one. In clipParents a PushClip gets the index of the
// clip around it; outermost clips and other commands keep -1.
void FrameDamage::findDraws(const DisplayList& list, const FrameMapping& mapping, std::vector<Draw>& draws,
                            std::vector<int32_t>& clipParents) const {
  struct Open {
    int32_t command;
    PixelRect bounds;
    uint64_t digest;
  };
  std::vector<Open> open;
  const auto& commands = list.commands();
  draws.clear();
  clipParents.assign(commands.size(), -1);
  for (uint32_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& cmd = commands[i];
    // May refer into the stack, so it must not be read after the push_back below, which can move
    // the entries.
    const PixelRect& outer = open.empty() ? mapping.viewport() : open.back().bounds;
    const uint64_t outerDigest = open.empty() ? 0 : open.back().digest;
    if (cmd.kind == DrawCommand::Kind::PushClip) {
      // What lies outside an inverted clip's rectangles can reach anywhere in the outer bounds, so
      // those are kept whole.
      PixelRect inner = cmd.inverted ? outer : pixelsInside(cmd.clipRects, mapping).intersection(outer);
      clipParents[i] = open.empty() ? -1 : open.back().command;
      // Seeding with the outer digest makes the same clip differ when nested differently; the low
      // bit tells inverted from plain.
      uint64_t digest =
          digestBytes(outerDigest * 2 + cmd.inverted, cmd.clipRects.data(), cmd.clipRects.size() * sizeof(Rect));
      open.push_back({int32_t(i), inner, digest});
    } else if (cmd.kind == DrawCommand::Kind::PopClip) {
      if (!open.empty()) open.pop_back();
    } else {
      // Vertices that do not fill a triangle are left out: a count of 7 is treated as 6.
      const uint32_t count = cmd.count - cmd.count % 3;
      if (count == 0) continue;
      const Vertex* v = list.vertices().data() + cmd.first;
      PixelRect bounds = pixelBounds(v, count, mapping).intersection(outer);
      if (bounds.isEmpty()) continue;  // puts no pixel down
      // Texture id and blending share one number, with blending in the lowest bit.
      uint64_t what = (cmd.texture ? cmd.texture->getId() : 0) * 2 + uint64_t(cmd.blend == BlendMode::Additive);
      uint64_t digest = digestBytes(finish(outerDigest) ^ what, v, count * sizeof(Vertex));
      draws.push_back({digest, i, open.empty() ? -1 : open.back().command, bounds});
    }
  }
}

// Climbs both clip chains outwards in step. `old` indexes the kept list and `now` the new one.
// Chains of unequal depth fail at the end, where only one of them has reached -1.
bool FrameDamage::sameClip(int32_t old, int32_t now, const DisplayList& list) const {
  while (old >= 0 && now >= 0) {
    const DrawCommand &a = last_.commands()[size_t(old)], &b = list.commands()[size_t(now)];
    if (a.inverted != b.inverted || !sameRects(a.clipRects, b.clipRects)) return false;
    old = lastClipParents_[size_t(old)];
    now = clipParents_[size_t(now)];
  }
  return old < 0 && now < 0;
}

// Confirms on the real data what equal digests only suggest. The start indexes may differ, so a
// draw still matches when something before it was added or removed and its vertices moved along
// the array.
bool FrameDamage::sameDraw(const Draw& old, const Draw& now, const DisplayList& list) const {
  const DrawCommand &a = last_.commands()[old.command], &b = list.commands()[now.command];
  if (a.texture.get() != b.texture.get() || a.blend != b.blend || a.count != b.count) return false;
  if (!sameClip(old.clip, now.clip, list)) return false;
  return std::memcmp(last_.vertices().data() + a.first, list.vertices().data() + b.first,
                     (a.count - a.count % 3) * sizeof(Vertex)) == 0;
}

const std::vector<PixelRect>& FrameDamage::compare(const DisplayList& list, const FrameMapping& mapping) {
  changed_.clear();
  const bool sameView = valid_ && mapping.frameWidth() == lastWidth_ && mapping.frameHeight() == lastHeight_ &&
                        mapping.designBounds().equals(lastDesign_) && mapping.viewport().x0 == lastViewport_.x0 &&
                        mapping.viewport().y0 == lastViewport_.y0 && mapping.viewport().x1 == lastViewport_.x1 &&
                        mapping.viewport().y1 == lastViewport_.y1;
  // The kept list already equals this one, so nothing needs storing.
  if (sameView && sameList(list, last_)) return changed_;
  findDraws(list, mapping, draws_, clipParents_);
  digests_.clear();
  for (const Draw& d : draws_) digests_.push_back(d.digest);
  if (!sameView) {
    // The whole frame rather than the viewport, since the letterbox bars may have moved too.
    changed_.push_back({0, 0, mapping.frameWidth(), mapping.frameHeight()});
  } else if (!matchInOrder(lastDigests_, digests_, kMostEdits, shared_)) {
    // The view is the same, so the bars outside the viewport need no drawing.
    changed_.push_back(mapping.viewport());
  } else {
    // Suppose the old list drew A, B, C and the new one A, C, D. With A and C paired, the bounds
    // of B and D are collected: B's to uncover what was beneath it, D's to show it. A figure that
    // moved adds both its old and its new place.
    std::vector<char> keptOld(lastDraws_.size(), 0), keptNew(draws_.size(), 0);
    for (const auto& pair : shared_) {
      if (!sameDraw(lastDraws_[pair.first], draws_[pair.second], list)) continue;  // digests alike by chance
      keptOld[pair.first] = keptNew[pair.second] = 1;
    }
    std::vector<PixelRect> rects;
    for (size_t i = 0; i < lastDraws_.size(); ++i)
      if (!keptOld[i]) rects.push_back(lastDraws_[i].bounds);
    for (size_t i = 0; i < draws_.size(); ++i)
      if (!keptNew[i]) rects.push_back(draws_[i].bounds);
    merge(rects, mapping);
    // Unchanged: the list kept draws just what this one draws.
    if (changed_.empty()) return changed_;
  }
  // The tables hold indexes into the list, so they are replaced together with it, and only after
  // the comparison has finished reading the old ones. Swapping keeps the buffers for reuse;
  // findDraws and compare clear what they find in them.
  last_ = list;
  lastDraws_.swap(draws_);
  lastClipParents_.swap(clipParents_);
  lastDigests_.swap(digests_);
  lastWidth_ = mapping.frameWidth();
  lastHeight_ = mapping.frameHeight();
  lastDesign_ = mapping.designBounds();
  lastViewport_ = mapping.viewport();
  valid_ = true;
  return changed_;
}

// Tries the exact union first, then grid blocks, then a single box, each step giving up precision
// for fewer pieces. Every step covers at least the pixels of the one before it within the
// viewport.
void FrameDamage::merge(std::vector<PixelRect>& rects, const FrameMapping& mapping) {
  if (rects.empty()) return;
  const PixelRect& viewport = mapping.viewport();
  auto regionOf = [](const std::vector<PixelRect>& pixels) {
    std::vector<Rect> asRects;
    for (const PixelRect& p : pixels) asRects.push_back(toRect(p));
    return RectRegion::unionOf(asRects);
  };
  RectRegion region;
  if (rects.size() <= kMostPieces) region = regionOf(rects);
  if (rects.size() > kMostPieces || region.pieces().size() > kMostPieces) {
    // Blocks of the grid, each row's runs of changed blocks as one rectangle.
    const int columns = (viewport.x1 + kBlock - 1) / kBlock, rows = (viewport.y1 + kBlock - 1) / kBlock;
    // Block counts are rounded up, so a viewport ending at 1000 has 16 columns, the last reaching
    // past its edge to 1024.
    std::vector<char> changed(size_t(std::max(columns, 0)) * size_t(std::max(rows, 0)), 0);
    // Marks each block a rectangle touches: x from 100 to 130 marks blocks 1 and 2, which span 64
    // to 192.
    for (const PixelRect& r : rects)
      for (int by = std::max(r.y0, 0) / kBlock; by * kBlock < r.y1 && by < rows; ++by)
        for (int bx = std::max(r.x0, 0) / kBlock; bx * kBlock < r.x1 && bx < columns; ++bx)
          changed[size_t(by) * size_t(columns) + size_t(bx)] = 1;
    std::vector<PixelRect> runs;
    for (int by = 0; by < rows; ++by) {
      for (int bx = 0; bx < columns;) {
        if (!changed[size_t(by) * size_t(columns) + size_t(bx)]) {
          ++bx;
          continue;
        }
        int end = bx;
        while (end < columns && changed[size_t(by) * size_t(columns) + size_t(end)]) ++end;
        // Blocks on the border can stick out of the viewport, so the run is cut back to it.
        runs.push_back(PixelRect{bx * kBlock, by * kBlock, end * kBlock, (by + 1) * kBlock}.intersection(viewport));
        bx = end;
      }
    }
    region = regionOf(runs);
    if (region.pieces().size() > kMostPieces) {
      // There are more than kMostPieces pieces here, so front() exists.
      PixelRect box = toPixels(region.pieces().front());
      for (const Rect& piece : region.pieces()) {
        PixelRect p = toPixels(piece);
        box = {std::min(box.x0, p.x0), std::min(box.y0, p.y0), std::max(box.x1, p.x1), std::max(box.y1, p.y1)};
      }
      region = RectRegion(toRect(box));
    }
  }
  // For a viewport of 1000 by 800 pixels, a region above 600000 pixels is replaced by the whole
  // viewport.
  if (region.area() > kMostShare * areaOf(viewport)) {
    changed_.push_back(viewport);
    return;
  }
  for (const Rect& piece : region.pieces()) changed_.push_back(toPixels(piece));
}

}  // namespace engine
