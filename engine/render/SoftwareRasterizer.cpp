#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

uint32_t pack(Color4B c) {
  return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24;
}

// a * b / 255, rounded.
inline uint32_t mul255(uint32_t a, uint32_t b) {
  uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// The colour of `src` over `dst` at coverage `a`; the frame stays opaque.
// Red and blue are blended together in one word.
inline uint32_t blendOver(uint32_t dst, uint32_t src, uint32_t a) {
  uint32_t ia = 255 - a;
  uint32_t rb = (src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * ia + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t g = ((src >> 8) & 0xFFu) * a + ((dst >> 8) & 0xFFu) * ia + 0x80u;
  g = ((g + (g >> 8)) >> 8) & 0xFFu;
  return kOpaque | rb | (g << 8);
}

// How a texel meets the frame under a uniform vertex colour. Flat colour
// is drawn as the texel pack(colour) under white.
struct Copy {
  void operator()(uint32_t& d, uint32_t t) const { d = t | kOpaque; }
};
struct Fade {
  uint32_t alpha;
  void operator()(uint32_t& d, uint32_t t) const {
    uint32_t a = mul255(t >> 24, alpha);
    if (a == 255) d = t | kOpaque;
    else if (a) d = blendOver(d, t, a);
  }
};
struct Tint {
  Color4B c;
  void operator()(uint32_t& d, uint32_t t) const {
    uint32_t a = mul255(t >> 24, c.a);
    if (!a) return;
    uint32_t s = mul255(t & 0xFFu, c.r) | mul255((t >> 8) & 0xFFu, c.g) << 8 |
                 mul255((t >> 16) & 0xFFu, c.b) << 16;
    d = a == 255 ? (s | kOpaque) : blendOver(d, s, a);
  }
};

bool sameVertex(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.texCoord == b.texCoord && a.color == b.color;
}

}  // namespace

struct SoftwareRasterizer::TextureView {
  const uint8_t* bytes = nullptr;  // null: flat colour
  int w = 1, h = 1;
  bool opaque = false;
  uint32_t texel(int x, int y) const {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    uint32_t t;
    std::memcpy(&t, bytes + (size_t(y) * size_t(w) + size_t(x)) * 4, 4);
    return t;
  }
};

namespace {

// Calls `op` on every pixel of `area` whose quad maps texel space linearly:
// texel x = tx0 + (px - area.x0) * dtx, likewise for y.
template <class Op, class Texture>
void quadSpans(uint32_t* frame, int stride, const PixelRect& area, const Texture& tex, double tx0,
               double dtx, double ty0, double dty, Op op) {
  const int64_t step = std::llround(dtx * 4294967296.0);
  const int64_t start = std::llround(tx0 * 4294967296.0);
  for (int py = area.y0; py < area.y1; ++py) {
    int ty = int(std::floor(ty0 + (py - area.y0) * dty));
    uint32_t* row = frame + size_t(py) * size_t(stride);
    int64_t fx = start;
    for (int px = area.x0; px < area.x1; ++px, fx += step) op(row[px], tex.texel(int(fx >> 32), ty));
  }
}

}  // namespace

Color4B SoftwareRasterizer::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
  uint32_t p = frame_[size_t(y) * size_t(width_) + size_t(x)];
  return Color4B(uint8_t(p), uint8_t(p >> 8), uint8_t(p >> 16), uint8_t(p >> 24));
}

bool SoftwareRasterizer::isOpaque(const Texture& texture) {
  auto found = opaque_.find(texture.getId());
  if (found != opaque_.end()) return found->second;
  const auto& px = texture.getPixels();
  bool opaque = true;
  for (size_t i = 3; i < px.size() && opaque; i += 4) opaque = px[i] == 255;
  opaque_[texture.getId()] = opaque;
  return opaque;
}

void SoftwareRasterizer::draw(const DisplayList& list, const View& view) {
  for (uint64_t id : released_.takeReleased()) opaque_.erase(id);
  FrameMapping mapping(view);
  width_ = std::max(0, mapping.frameWidth());
  height_ = std::max(0, mapping.frameHeight());
  frame_.assign(size_t(width_) * size_t(height_), kOpaque);
  mapping_ = &mapping;
  replayClipped(list, mapping, *this);
  mapping_ = nullptr;
}

void SoftwareRasterizer::drawTriangles(const DisplayList& list, const DrawCommand& cmd) {
  TextureView tex;
  if (const Texture* t = cmd.texture.get()) {
    if (t->getPixels().size() != size_t(t->getPixelsWide()) * size_t(t->getPixelsHigh()) * 4) return;
    tex.bytes = t->getPixels().data();
    tex.w = t->getPixelsWide();
    tex.h = t->getPixelsHigh();
    tex.opaque = isOpaque(*t);
  }
  const Vertex* v = list.vertices().data() + cmd.first;
  uint32_t i = 0;
  while (i + 3 <= cmd.count) {
    if (i + 6 <= cmd.count && drawQuadFast(v + i, tex)) {
      i += 6;
    } else {
      drawTriangle(v + i, tex);
      i += 3;
    }
  }
}

// An axis-aligned quad laid out as DisplayList::addQuad does (bl, br, tl,
// tl, br, tr) with one colour and straight texture mapping. false: not one.
bool SoftwareRasterizer::drawQuadFast(const Vertex* v, const TextureView& tex) {
  const Vertex &bl = v[0], &br = v[1], &tl = v[2], &tr = v[5];
  if (!sameVertex(v[3], tl) || !sameVertex(v[4], br)) return false;
  if (bl.position.y != br.position.y || tl.position.y != tr.position.y ||
      bl.position.x != tl.position.x || br.position.x != tr.position.x)
    return false;
  if (bl.texCoord.x != tl.texCoord.x || br.texCoord.x != tr.texCoord.x ||
      bl.texCoord.y != br.texCoord.y || tl.texCoord.y != tr.texCoord.y)
    return false;
  if (bl.color != br.color || bl.color != tl.color || bl.color != tr.color) return false;

  Vec2 p0 = mapping_->toPixel(tl.position), p1 = mapping_->toPixel(br.position);
  float u0 = tl.texCoord.x, u1 = br.texCoord.x, v0 = tl.texCoord.y, v1 = br.texCoord.y;
  if (p0.x > p1.x) std::swap(p0.x, p1.x), std::swap(u0, u1);  // mirrored
  if (p0.y > p1.y) std::swap(p0.y, p1.y), std::swap(v0, v1);
  PixelRect area{firstPixelFrom(p0.x), firstPixelFrom(p0.y), firstPixelFrom(p1.x), firstPixelFrom(p1.y)};
  area = area.intersection(scissor_);
  const Color4B c = bl.color;
  if (area.isEmpty() || c.a == 0) return true;

  if (!tex.bytes) {
    struct Flat {
      uint32_t colour;
      uint32_t texel(int, int) const { return colour; }
    } flat{pack(c)};
    if (c.a == 255)
      quadSpans(frame_.data(), width_, area, flat, 0, 0, 0, 0, Copy{});
    else
      quadSpans(frame_.data(), width_, area, flat, 0, 0, 0, 0, Fade{255});
    return true;
  }
  // Texel coordinates at the first pixel centre, and per pixel.
  double dtx = (double(u1) - u0) * tex.w / (double(p1.x) - p0.x);
  double dty = (double(v1) - v0) * tex.h / (double(p1.y) - p0.y);
  double tx0 = double(u0) * tex.w + (area.x0 + 0.5 - p0.x) * dtx;
  double ty0 = double(v0) * tex.h + (area.y0 + 0.5 - p0.y) * dty;
  bool white = c.r == 255 && c.g == 255 && c.b == 255;
  if (white && c.a == 255 && tex.opaque)
    quadSpans(frame_.data(), width_, area, tex, tx0, dtx, ty0, dty, Copy{});
  else if (white)
    quadSpans(frame_.data(), width_, area, tex, tx0, dtx, ty0, dty, Fade{c.a});
  else
    quadSpans(frame_.data(), width_, area, tex, tx0, dtx, ty0, dty, Tint{c});
  return true;
}

// Scanline fill with attributes interpolated across the plane of the
// triangle (texel x, texel y, r, g, b, a).
void SoftwareRasterizer::drawTriangle(const Vertex* v, const TextureView& tex) {
  struct Corner {
    float x, y;
    float attr[6];
  } c[3];
  for (int k = 0; k < 3; ++k) {
    Vec2 p = mapping_->toPixel(v[k].position);
    c[k] = {p.x, p.y,
            {v[k].texCoord.x * tex.w, v[k].texCoord.y * tex.h, float(v[k].color.r), float(v[k].color.g),
             float(v[k].color.b), float(v[k].color.a)}};
  }
  std::sort(c, c + 3, [](const Corner& a, const Corner& b) { return a.y < b.y; });
  const float ex1 = c[1].x - c[0].x, ey1 = c[1].y - c[0].y;
  const float ex2 = c[2].x - c[0].x, ey2 = c[2].y - c[0].y;
  const float det = ex1 * ey2 - ex2 * ey1;
  if (std::fabs(det) < 1e-6f) return;
  float ddx[6], ddy[6];
  for (int a = 0; a < 6; ++a) {
    float d1 = c[1].attr[a] - c[0].attr[a], d2 = c[2].attr[a] - c[0].attr[a];
    ddx[a] = (d1 * ey2 - d2 * ey1) / det;
    ddy[a] = (d2 * ex1 - d1 * ex2) / det;
  }
  const bool uniform = v[0].color == v[1].color && v[0].color == v[2].color;
  const Color4B colour = v[0].color;
  if (uniform && colour.a == 0) return;
  const bool white = colour.r == 255 && colour.g == 255 && colour.b == 255;
  const uint32_t flat = tex.bytes ? kWhite : (uniform ? pack(colour) : kWhite);

  // Lower-y corner first, so both triangles of a shared edge compute the
  // same x for it and neither draws its pixels twice.
  auto edgeX = [](const Corner& a, const Corner& b, float y) { return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y); };
  int rowBegin = std::max(firstPixelFrom(c[0].y), scissor_.y0);
  int rowEnd = std::min(firstPixelFrom(c[2].y), scissor_.y1);
  for (int py = rowBegin; py < rowEnd; ++py) {
    float yc = py + 0.5f;
    float xa = edgeX(c[0], c[2], yc);
    float xb = yc < c[1].y ? edgeX(c[0], c[1], yc) : edgeX(c[1], c[2], yc);
    if (xa > xb) std::swap(xa, xb);
    int px = std::max(firstPixelFrom(xa), scissor_.x0);
    int pxEnd = std::min(firstPixelFrom(xb), scissor_.x1);
    if (px >= pxEnd) continue;
    float at[6];
    for (int a = 0; a < 6; ++a) at[a] = c[0].attr[a] + ddx[a] * (px + 0.5f - c[0].x) + ddy[a] * (yc - c[0].y);
    uint32_t* row = frame_.data() + size_t(py) * size_t(width_);
    for (; px < pxEnd; ++px) {
      uint32_t t = tex.bytes ? tex.texel(int(std::floor(at[0])), int(std::floor(at[1]))) : flat;
      if (!uniform) {
        auto channel = [](float f) { return uint8_t(std::clamp(f + 0.5f, 0.0f, 255.0f)); };
        Tint{Color4B(channel(at[2]), channel(at[3]), channel(at[4]), channel(at[5]))}(row[px], t);
      } else if (!tex.bytes) {
        Fade{255}(row[px], t);
      } else if (white) {
        Fade{colour.a}(row[px], t);
      } else {
        Tint{colour}(row[px], t);
      }
      for (int a = 0; a < 6; ++a) at[a] += ddx[a];
    }
  }
}

}  // namespace engine
