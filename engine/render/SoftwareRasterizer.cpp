#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/render/ClippedReplay.h"

namespace engine {
namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kMinBandRows = 64;

uint32_t pack(Color4B c) { return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24; }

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

// dst + src * a / 255 per channel, saturating: glows brighten the frame.
inline uint32_t addScaled(uint32_t dst, uint32_t src, uint32_t a) {
  uint32_t rb = (src & 0x00FF00FFu) * a + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t g = mul255((src >> 8) & 0xFFu, a);
  rb += dst & 0x00FF00FFu;
  uint32_t carry = rb & 0x01000100u;
  rb = (rb | (carry - (carry >> 8))) & 0x00FF00FFu;
  g = std::min(255u, g + ((dst >> 8) & 0xFFu));
  return kOpaque | rb | (g << 8);
}

// How a source colour of coverage `a` (1..255) meets the frame.
struct Over {
  static uint32_t apply(uint32_t d, uint32_t s, uint32_t a) { return a == 255 ? (s | kOpaque) : blendOver(d, s, a); }
};
struct Add {
  static uint32_t apply(uint32_t d, uint32_t s, uint32_t a) { return addScaled(d, s, a); }
};

// How a texel meets the frame under a uniform vertex colour. Flat colour
// is drawn as the texel pack(colour) under white.
struct Copy {  // opaque texel, white opaque colour, normal blending
  void operator()(uint32_t& d, uint32_t t) const { d = t | kOpaque; }
};
template <class Blend>
struct Straight {  // white opaque colour: the texel's own alpha
  void operator()(uint32_t& d, uint32_t t) const {
    if (uint32_t a = t >> 24) d = Blend::apply(d, t, a);
  }
};
template <class Blend>
struct Fade {  // white colour of some opacity
  uint32_t alpha;
  void operator()(uint32_t& d, uint32_t t) const {
    if (uint32_t a = mul255(t >> 24, alpha)) d = Blend::apply(d, t, a);
  }
};
template <class Blend>
struct Tint {
  Color4B c;
  void operator()(uint32_t& d, uint32_t t) const {
    uint32_t a = mul255(t >> 24, c.a);
    if (!a) return;
    uint32_t s = mul255(t & 0xFFu, c.r) | mul255((t >> 8) & 0xFFu, c.g) << 8 | mul255((t >> 16) & 0xFFu, c.b) << 16;
    d = Blend::apply(d, s, a);
  }
};

// The texel at `t` texels along an axis of `n`, held to the edge outside it
// (also for a coordinate no int holds, or none at all).
int texelIndex(double t, int n) { return t >= 0 ? (t < n ? int(t) : n - 1) : 0; }

// `v` held within +-limit; no number at all counts as -limit.
double held(double v, double limit) { return v >= -limit ? std::min(v, limit) : -limit; }

// Texel coordinates go in 32.32 fixed point, stepped from a first pixel
// inside the frame. A shape stretched or shifted past all sense has its
// start and step held where a row of any frame (8192 pixels at most) still
// fits in 64 bits.
constexpr double kFarthestTexel = 1 << 30, kLongestTexelStep = 1 << 16;
int64_t fixedPoint(double v) { return std::llround(v * 4294967296.0); }

struct TextureView {
  const uint8_t* bytes = nullptr;  // null: flat colour
  int w = 1, h = 1;
  bool opaque = false;
  uint32_t texel(double tx, double ty) const {
    const int x = texelIndex(tx, w), y = texelIndex(ty, h);
    uint32_t t;
    std::memcpy(&t, bytes + (size_t(y) * size_t(w) + size_t(x)) * 4, 4);
    return t;
  }
};

bool hasAllPixels(const Texture& t) {
  return t.getPixels().size() == size_t(t.getPixelsWide()) * size_t(t.getPixelsHigh()) * 4;
}

bool sameVertex(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.texCoord == b.texCoord && a.color == b.color;
}

// An axis-aligned quad laid out as DisplayList::addQuad does (bl, br, tl,
// tl, br, tr) with one colour and a straight texture mapping, in pixels.
struct Quad {
  Vec2 p0, p1;  // top-left, bottom-right pixel corners
  float u0, u1, v0, v1;
  Color4B colour;
  PixelRect pixels;
};

bool asQuad(const Vertex* v, const FrameMapping& mapping, Quad& q) {
  const Vertex &bl = v[0], &br = v[1], &tl = v[2], &tr = v[5];
  if (!sameVertex(v[3], tl) || !sameVertex(v[4], br)) return false;
  if (bl.position.y != br.position.y || tl.position.y != tr.position.y || bl.position.x != tl.position.x ||
      br.position.x != tr.position.x)
    return false;
  if (bl.texCoord.x != tl.texCoord.x || br.texCoord.x != tr.texCoord.x || bl.texCoord.y != br.texCoord.y ||
      tl.texCoord.y != tr.texCoord.y)
    return false;
  if (bl.color != br.color || bl.color != tl.color || bl.color != tr.color) return false;
  q.p0 = mapping.toPixel(tl.position);
  q.p1 = mapping.toPixel(br.position);
  q.u0 = tl.texCoord.x, q.u1 = br.texCoord.x, q.v0 = tl.texCoord.y, q.v1 = br.texCoord.y;
  if (q.p0.x > q.p1.x) std::swap(q.p0.x, q.p1.x), std::swap(q.u0, q.u1);  // mirrored
  if (q.p0.y > q.p1.y) std::swap(q.p0.y, q.p1.y), std::swap(q.v0, q.v1);
  q.colour = bl.color;
  q.pixels = {firstPixelFrom(q.p0.x), firstPixelFrom(q.p0.y), firstPixelFrom(q.p1.x), firstPixelFrom(q.p1.y)};
  return true;
}

// Calls `op` on every pixel of `area` with the texel that a straight
// mapping puts there: texel x = tx0 + (px - x0) * dtx, likewise y, from the
// quad's own first pixel (x0, y0). A pixel's texel thus depends on the
// pixel alone, not on where the scissor cuts the quad, so a frame drawn in
// pieces matches one drawn whole. Everything the loop reads is local, so
// stores to the frame cannot make the compiler reload it. Texel x moves
// monotonically along a row, so when both ends of the row fall inside the
// texture no pixel needs clamping.
template <bool Clamp, class Op>
void texturedRows(uint32_t* frame, int stride, const PixelRect& area, const uint8_t* texels, int tw, int th,
                  int64_t start, int64_t step, int y0, double ty0, double dty, Op op) {
  const int maxX = tw - 1;
  const int n = area.x1 - area.x0;
  for (int py = area.y0; py < area.y1; ++py) {
    int ty = texelIndex(ty0 + (py - y0) * dty, th);
    const uint8_t* __restrict source = texels + size_t(ty) * size_t(tw) * 4;
    uint32_t* __restrict row = frame + size_t(py) * size_t(stride) + area.x0;
    int64_t fx = start;
    for (int i = 0; i < n; ++i, fx += step) {
      int tx = int(fx >> 32);
      if (Clamp) tx = std::clamp(tx, 0, maxX);
      uint32_t t;
      std::memcpy(&t, source + size_t(tx) * 4, 4);
      op(row[i], t);
    }
  }
}

// (x0, y0) lies in the frame, so that `area` starts at most a frame's width
// of steps from it.
template <class Op>
void texturedSpans(uint32_t* frame, int stride, const PixelRect& area, const uint8_t* texels, int tw, int th, int x0,
                   int y0, double tx0, double dtx, double ty0, double dty, Op op) {
  const int64_t step = fixedPoint(held(dtx, kLongestTexelStep));
  const int64_t start = fixedPoint(held(tx0, kFarthestTexel)) + step * (area.x0 - x0);
  const int64_t first = start >> 32, last = (start + step * (area.x1 - area.x0 - 1)) >> 32;
  if (std::min(first, last) >= 0 && std::max(first, last) < tw)
    texturedRows<false>(frame, stride, area, texels, tw, th, start, step, y0, ty0, dty, op);
  else
    texturedRows<true>(frame, stride, area, texels, tw, th, start, step, y0, ty0, dty, op);
}

template <class Op>
void flatSpans(uint32_t* frame, int stride, const PixelRect& area, uint32_t colour, Op op) {
  for (int py = area.y0; py < area.y1; ++py) {
    uint32_t* __restrict row = frame + size_t(py) * size_t(stride);
    for (int px = area.x0; px < area.x1; ++px) op(row[px], colour);
  }
}

// One row of a textured triangle of one colour: texel coordinates in 32.32
// fixed point, (u, v) at the first pixel, stepped by (du, dv). Clamping is
// needed only when the row's ends leave the texture.
template <bool Clamp, class Op>
void triangleRow(uint32_t* row, int px, int pxEnd, int64_t u, int64_t v, int64_t du, int64_t dv, const uint8_t* texels,
                 int tw, int th, Op op) {
  for (; px < pxEnd; ++px, u += du, v += dv) {
    int tx = int(u >> 32), ty = int(v >> 32);
    if (Clamp) tx = std::clamp(tx, 0, tw - 1), ty = std::clamp(ty, 0, th - 1);
    uint32_t t;
    std::memcpy(&t, texels + (size_t(ty) * size_t(tw) + size_t(tx)) * 4, 4);
    op(row[px], t);
  }
}

template <class Op>
void triangleSpan(uint32_t* row, int px, int pxEnd, int64_t u, int64_t v, int64_t du, int64_t dv, const uint8_t* texels,
                  int tw, int th, Op op) {
  const int64_t n = pxEnd - px - 1;
  const int64_t u1 = u + du * n, v1 = v + dv * n;
  const bool inside =
      std::min(u, u1) >= 0 && (std::max(u, u1) >> 32) < tw && std::min(v, v1) >= 0 && (std::max(v, v1) >> 32) < th;
  if (inside)
    triangleRow<false>(row, px, pxEnd, u, v, du, dv, texels, tw, th, op);
  else
    triangleRow<true>(row, px, pxEnd, u, v, du, dv, texels, tw, th, op);
}

void fillRows(uint32_t* frame, int stride, const PixelRect& area, uint32_t colour) {
  if (area.isEmpty()) return;
  for (int py = area.y0; py < area.y1; ++py)
    std::fill(frame + size_t(py) * size_t(stride) + area.x0, frame + size_t(py) * size_t(stride) + area.x1, colour);
}

}  // namespace

// Draws the rows of one band; several painters share the frame, each
// writing only its own rows.
class SoftwareRasterizer::Painter : public ClippedDrawTarget {
 public:
  Painter(uint32_t* frame, int width, const FrameMapping& mapping, const std::unordered_map<uint64_t, bool>& opaque,
          const PixelRect& band)
      : frame_(frame), width_(width), mapping_(mapping), opaque_(opaque), band_(band) {}

  void setScissor(const PixelRect& pixels) override { scissor_ = pixels.intersection(band_); }

  void drawTriangles(const DisplayList& list, const DrawCommand& cmd) override {
    TextureView tex;
    if (const Texture* t = cmd.texture.get()) {
      if (!hasAllPixels(*t)) return;
      tex.bytes = t->getPixels().data();
      tex.w = t->getPixelsWide();
      tex.h = t->getPixelsHigh();
      auto known = opaque_.find(t->getId());
      tex.opaque = known != opaque_.end() && known->second;
    }
    const Vertex* v = list.vertices().data() + cmd.first;
    uint32_t i = 0;
    while (i + 3 <= cmd.count) {
      Quad quad;
      bool add = cmd.blend == BlendMode::Additive;
      if (i + 6 <= cmd.count && asQuad(v + i, mapping_, quad)) {
        add ? drawQuad<Add>(quad, tex) : drawQuad<Over>(quad, tex);
        i += 6;
      } else {
        add ? drawTriangle<Add>(v + i, tex) : drawTriangle<Over>(v + i, tex);
        i += 3;
      }
    }
  }

 private:
  template <class Blend>
  void drawQuad(const Quad& q, const TextureView& tex) {
    constexpr bool normal = std::is_same_v<Blend, Over>;
    PixelRect area = q.pixels.intersection(scissor_);
    const Color4B c = q.colour;
    if (area.isEmpty() || c.a == 0) return;
    if (!tex.bytes) {
      if (normal && c.a == 255)
        fillRows(frame_, width_, area, pack(c) | kOpaque);
      else
        flatSpans(frame_, width_, area, pack(c), Fade<Blend>{255});
      return;
    }
    // Texel coordinates at the quad's first pixel centre in the frame, and
    // per pixel.
    const int x0 = std::max(q.pixels.x0, 0), y0 = std::max(q.pixels.y0, 0);
    double dtx = (double(q.u1) - q.u0) * tex.w / (double(q.p1.x) - q.p0.x);
    double dty = (double(q.v1) - q.v0) * tex.h / (double(q.p1.y) - q.p0.y);
    double tx0 = double(q.u0) * tex.w + (x0 + 0.5 - q.p0.x) * dtx;
    double ty0 = double(q.v0) * tex.h + (y0 + 0.5 - q.p0.y) * dty;
    auto spans = [&](auto op) {
      texturedSpans(frame_, width_, area, tex.bytes, tex.w, tex.h, x0, y0, tx0, dtx, ty0, dty, op);
    };
    bool white = c.r == 255 && c.g == 255 && c.b == 255;
    if (normal && white && c.a == 255 && tex.opaque)
      spans(Copy{});
    else if (white && c.a == 255)
      spans(Straight<Blend>{});
    else if (white)
      spans(Fade<Blend>{c.a});
    else
      spans(Tint<Blend>{c});
  }

  // Scanline fill with attributes interpolated across the plane of the
  // triangle (texel x, texel y, r, g, b, a).
  template <class Blend>
  void drawTriangle(const Vertex* v, const TextureView& tex) {
    struct Corner {
      float x, y;
      float attr[6];
    } c[3];
    for (int k = 0; k < 3; ++k) {
      Vec2 p = mapping_.toPixel(v[k].position);
      c[k] = {p.x,
              p.y,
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
    const uint32_t flat = !tex.bytes && uniform ? pack(colour) : kWhite;

    // Lower-y corner first, so both triangles of a shared edge compute the
    // same x for it and neither draws its pixels twice.
    auto edgeX = [](const Corner& a, const Corner& b, float y) { return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y); };
    // Texel coordinates in fixed point, stepped from each row's own first
    // pixel in the frame whatever the scissor: whole steps are exact, so a
    // frame drawn in pieces matches one drawn whole.
    const int64_t du = fixedPoint(held(ddx[0], kLongestTexelStep));
    const int64_t dv = fixedPoint(held(ddx[1], kLongestTexelStep));
    int rowBegin = std::max(firstPixelFrom(c[0].y), scissor_.y0);
    int rowEnd = std::min(firstPixelFrom(c[2].y), scissor_.y1);
    for (int py = rowBegin; py < rowEnd; ++py) {
      float yc = py + 0.5f;
      float xa = edgeX(c[0], c[2], yc);
      float xb = yc < c[1].y ? edgeX(c[0], c[1], yc) : edgeX(c[1], c[2], yc);
      if (xa > xb) std::swap(xa, xb);
      const int first = std::max(firstPixelFrom(xa), 0);
      int px = std::max(first, scissor_.x0);
      int pxEnd = std::min(firstPixelFrom(xb), scissor_.x1);
      if (px >= pxEnd) continue;
      const double across = first + 0.5 - c[0].x, down = yc - c[0].y;
      int64_t tu = fixedPoint(held(c[0].attr[0] + ddx[0] * across + ddy[0] * down, kFarthestTexel)) + du * (px - first);
      int64_t tv = fixedPoint(held(c[0].attr[1] + ddx[1] * across + ddy[1] * down, kFarthestTexel)) + dv * (px - first);
      uint32_t* row = frame_ + size_t(py) * size_t(width_);
      if (uniform && tex.bytes) {
        auto span = [&](auto op) { triangleSpan(row, px, pxEnd, tu, tv, du, dv, tex.bytes, tex.w, tex.h, op); };
        if (!white)
          span(Tint<Blend>{colour});
        else if (colour.a == 255)
          span(Straight<Blend>{});
        else
          span(Fade<Blend>{colour.a});
        continue;
      }
      for (; px < pxEnd; ++px, tu += du, tv += dv) {
        uint32_t t = tex.bytes ? tex.texel(double(tu >> 32), double(tv >> 32)) : flat;
        if (uniform) {
          Fade<Blend>{255u}(row[px], t);
          continue;
        }
        auto channel = [&](int a) {
          float f = c[0].attr[a] + ddx[a] * (px + 0.5f - c[0].x) + ddy[a] * (yc - c[0].y);
          return f > 0 ? uint8_t(std::min(f + 0.5f, 255.0f)) : uint8_t(0);
        };
        Tint<Blend>{Color4B(channel(2), channel(3), channel(4), channel(5))}(row[px], t);
      }
    }
  }

  uint32_t* frame_;
  int width_;
  const FrameMapping& mapping_;
  const std::unordered_map<uint64_t, bool>& opaque_;
  PixelRect band_, scissor_;
};

SoftwareRasterizer::SoftwareRasterizer(unsigned threads)
    : threads_(threads ? threads : std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u)) {}

SoftwareRasterizer::~SoftwareRasterizer() = default;

Color4B SoftwareRasterizer::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
  uint32_t p = frame_[size_t(y) * size_t(width_) + size_t(x)];
  return Color4B(uint8_t(p), uint8_t(p >> 8), uint8_t(p >> 16), uint8_t(p >> 24));
}

void SoftwareRasterizer::learnTextures(const DisplayList& list) {
  for (uint64_t id : released_.takeReleased()) opaque_.erase(id);
  for (const DrawCommand& cmd : list.commands()) {
    const Texture* t = cmd.texture.get();
    if (!t || opaque_.count(t->getId())) continue;
    const auto& px = t->getPixels();
    bool opaque = hasAllPixels(*t);
    for (size_t i = 3; i < px.size() && opaque; i += 4) opaque = px[i] == 255;
    opaque_[t->getId()] = opaque;
  }
}

namespace {

// True when the list starts with an opaque quad over the whole viewport
// (the background picture), so clearing under it can be skipped.
bool startsWithOpaqueCover(const DisplayList& list, const FrameMapping& mapping,
                           const std::unordered_map<uint64_t, bool>& opaque) {
  if (list.commands().empty()) return false;
  const DrawCommand& first = list.commands().front();
  if (first.kind != DrawCommand::Kind::Triangles || first.count < 6 || first.blend != BlendMode::Normal) return false;
  Quad q;
  if (!asQuad(list.vertices().data() + first.first, mapping, q) || q.colour.a != 255) return false;
  if (const Texture* t = first.texture.get()) {
    auto known = opaque.find(t->getId());
    bool white = q.colour.r == 255 && q.colour.g == 255 && q.colour.b == 255;
    if (!white || known == opaque.end() || !known->second) return false;
  }
  const PixelRect& vp = mapping.viewport();
  return q.pixels.x0 <= vp.x0 && q.pixels.y0 <= vp.y0 && q.pixels.x1 >= vp.x1 && q.pixels.y1 >= vp.y1;
}

}  // namespace

void SoftwareRasterizer::draw(const DisplayList& list, const View& view) {
  FrameMapping mapping(view);
  paint(list, mapping, {{0, 0, mapping.frameWidth(), mapping.frameHeight()}});
}

void SoftwareRasterizer::redraw(const DisplayList& list, const View& view, const std::vector<PixelRect>& pieces) {
  FrameMapping mapping(view);
  if (mapping.frameWidth() != width_ || mapping.frameHeight() != height_)
    paint(list, mapping, {{0, 0, mapping.frameWidth(), mapping.frameHeight()}});
  else
    paint(list, mapping, pieces);
}

void SoftwareRasterizer::paint(const DisplayList& list, const FrameMapping& mapping,
                               const std::vector<PixelRect>& pieces) {
  learnTextures(list);
  width_ = std::max(0, mapping.frameWidth());
  height_ = std::max(0, mapping.frameHeight());
  frame_.resize(size_t(width_) * size_t(height_));
  const bool covered = startsWithOpaqueCover(list, mapping, opaque_);
  const PixelRect& vp = mapping.viewport();

  double area = 0;
  for (const PixelRect& p : pieces)
    if (!p.isEmpty()) area += double(p.x1 - p.x0) * double(p.y1 - p.y0);
  // As many bands as the changed pixels fill rows of a band's height.
  int bands = std::clamp(int(area / (double(std::max(width_, 1)) * kMinBandRows)), 1, int(threads_));
  // Made on the first frame that has use for them: many rasterizers only
  // ever take a screenshot or two.
  if (bands > 1 && !workers_) workers_ = std::make_unique<ParallelFor>(threads_ - 1);
  auto drawBand = [&](int band) {
    PixelRect rows{0, height_ * band / bands, width_, height_ * (band + 1) / bands};
    for (const PixelRect& piece : pieces) {
      PixelRect part = piece.intersection(rows).intersection({0, 0, width_, height_});
      if (part.isEmpty()) continue;
      if (!covered) {
        fillRows(frame_.data(), width_, part, kOpaque);
      } else {  // only the letterbox bars
        PixelRect inner = part.intersection(vp);
        fillRows(frame_.data(), width_, {part.x0, part.y0, part.x1, std::min(part.y1, vp.y0)}, kOpaque);
        fillRows(frame_.data(), width_, {part.x0, std::max(part.y0, vp.y1), part.x1, part.y1}, kOpaque);
        fillRows(frame_.data(), width_, {part.x0, inner.y0, std::min(part.x1, vp.x0), inner.y1}, kOpaque);
        fillRows(frame_.data(), width_, {std::max(part.x0, vp.x1), inner.y0, part.x1, inner.y1}, kOpaque);
      }
      Painter painter(frame_.data(), width_, mapping, opaque_, part);
      replayClipped(list, mapping, painter, part);
    }
  };
  if (bands > 1)
    workers_->run(bands, drawBand);
  else
    drawBand(0);
}

}  // namespace engine
