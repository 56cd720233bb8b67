/*
 * Turns display lists into WebGL draw calls. init() must have succeeded before present(), which
 * frees the textures of dead ones, clears the frame, uploads the vertices and hands the list to
 * the clipped replay, with this object as the target for scissors and triangles. The frame height
 * stored by present() is what setScissor() flips its rectangles with. The texture map links engine
 * ids to GL names and is filled while drawing.
 */
#include "engine/platform/web/WebGlRenderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

#include "engine/base/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {
namespace {

// Design coordinates to clip space through the view's show-all fit; y is
// flipped twice (design up, pixels down, clip space up).
const char* const kVertexShader = R"(#version 300 es
uniform vec2 frameSize;
uniform float scale;
uniform vec2 origin;  // the design origin in frame pixels
in vec2 position;
in vec2 texCoord;
in vec4 color;
out vec2 uv;
out vec4 tint;
void main() {
  vec2 pixel = vec2(origin.x + position.x * scale, origin.y - position.y * scale);
  gl_Position = vec4(pixel.x / frameSize.x * 2.0 - 1.0, 1.0 - pixel.y / frameSize.y * 2.0, 0.0, 1.0);
  uv = texCoord;
  tint = color;
}
)";

const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D image;
in vec2 uv;
in vec4 tint;
out vec4 colour;
void main() { colour = texture(image, uv) * tint; }
)";

// Returns 0 on failure, which GL never uses as the name of a real shader, so init() can test for
// it.
unsigned compile(GLenum kind, const char* source) {
  unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    logError("WebGL: cannot compile a shader: %s", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Leaves the new texture bound. Just one level is uploaded, so the minifying filter must be one
// without mipmaps: with GL's default filter the texture would be incomplete and sample as black.
unsigned makeTexture(int width, int height, const void* rgba) {
  unsigned id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping keeps the linear filter from mixing in texels of the opposite edge at the border.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return id;
}

}  // namespace

bool WebGlRenderer::init() {
  unsigned vs = compile(GL_VERTEX_SHADER, kVertexShader);
  unsigned fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vs || !fs) return false;
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  // Locations take effect at the next link, so they are bound before it; the numbers 0 to 2 are
  // the ones the vertex layout below uses.
  glBindAttribLocation(program_, 0, "position");
  glBindAttribLocation(program_, 1, "texCoord");
  glBindAttribLocation(program_, 2, "color");
  glLinkProgram(program_);
  // The shaders are still attached, so GL only marks them here and frees them together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    logError("WebGL: cannot link the drawing program");
    return false;
  }
  frameSizeUniform_ = glGetUniformLocation(program_, "frameSize");
  scaleUniform_ = glGetUniformLocation(program_, "scale");
  originUniform_ = glGetUniformLocation(program_, "origin");

  // The engine's vertices go to the GPU exactly as the display list keeps them.
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  // Each attribute pointer records the buffer bound at the time of its call, so this bind has to
  // come before them. The vertex array then keeps the whole layout, and present() need not set it
  // again.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, position));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, texCoord));
  // The colour bytes are normalised: 255 reaches the shader as 1.0 and 128 as about 0.502.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (void*)offsetof(Vertex, color));

  // Flat colour is a white texel under the vertex colour: one program for all.
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = makeTexture(1, 1, white);
  return true;
}

WebGlRenderer::~WebGlRenderer() {
  for (auto& entry : textures_)
    if (entry.second) glDeleteTextures(1, &entry.second);
  if (white_) glDeleteTextures(1, &white_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  if (program_) glDeleteProgram(program_);
}

void WebGlRenderer::dropReleasedTextures() {
  for (uint64_t id : released_.takeReleased()) {
    auto found = textures_.find(id);
    // A texture can die without having been drawn here, so an unknown id is normal.
    if (found == textures_.end()) continue;
    if (found->second) glDeleteTextures(1, &found->second);
    textures_.erase(found);
  }
}

void WebGlRenderer::present(const DisplayList& list, const View& view) {
  dropReleasedTextures();
  FrameMapping mapping(view);
  frameHeight_ = mapping.frameHeight();
  glViewport(0, 0, mapping.frameWidth(), mapping.frameHeight());
  // glClear obeys the scissor, so with a clip still on, pixels outside it would keep their old
  // content.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // An empty list still shows a black frame, since the clear has been done by now.
  if (list.vertices().empty()) return;

  glUseProgram(program_);
  glUniform2f(frameSizeUniform_, float(mapping.frameWidth()), float(mapping.frameHeight()));
  glUniform1f(scaleUniform_, view.getScale());
  // The origin is given in pixels counted down from the top. With a frame 600 high and a viewport
  // minY of 50 it lies at 550; at scale 2, a design y of 100 then lands on pixel row 550 - 200 =
  // 350.
  glUniform2f(originUniform_, view.getViewportRect().getMinX(),
              view.getFrameSize().height - view.getViewportRect().getMinY());
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices().size() * sizeof(Vertex)), list.vertices().data(),
               GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  replayClipped(list, mapping, *this);
  glDisable(GL_SCISSOR_TEST);
}

// GL measures the scissor from the bottom edge, the rectangle from the top. In a frame 600 high,
// y0 = 100 and y1 = 250 become a lower edge at 350 and a height of 150.
void WebGlRenderer::setScissor(const PixelRect& p) { glScissor(p.x0, frameHeight_ - p.y1, p.x1 - p.x0, p.y1 - p.y0); }

unsigned WebGlRenderer::textureFor(const Texture& texture) {
  auto found = textures_.find(texture.getId());
  if (found != textures_.end()) return found->second;
  const int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
  unsigned id = 0;
  // No glGetError here: in a browser it waits for the GPU to finish every
  // frame still queued, a stall of tens of milliseconds mid-game.
  if (w > 0 && h > 0 && texture.getPixels().size() == size_t(w) * size_t(h) * 4)
    id = makeTexture(w, h, texture.getPixels().data());
  if (!id) logError("WebGL: cannot upload texture %s (%dx%d)", texture.getKey().c_str(), w, h);
  // A failed upload is stored as 0 too, so the error is logged once and the upload is not tried
  // again on each draw while the entry stays.
  textures_[texture.getId()] = id;
  return id;
}

// Both blend modes leave the destination's alpha alone, so the frame keeps the alpha of 1 it was
// cleared to and a screenshot comes out opaque.
void WebGlRenderer::drawTriangles(const DisplayList&, const DrawCommand& cmd) {
  // Multiplying by a white texel leaves the vertex colour unchanged.
  unsigned texture = cmd.texture ? textureFor(*cmd.texture) : white_;
  if (!texture) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  // Straight alpha over the opaque frame; glows add.
  if (cmd.blend == BlendMode::Additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  // Leftover vertices that make no whole triangle are cut off: a count of 8 draws 6.
  glDrawArrays(GL_TRIANGLES, GLint(cmd.first), GLsizei(cmd.count - cmd.count % 3));
}

bool WebGlRenderer::saveScreenshot(const std::string& path, const DisplayList& list, const View& view) {
  // The list is drawn afresh because a browser may clear a WebGL canvas once it has shown it,
  // unless the context asked to preserve it; the pixels are read back in the same turn.
  present(list, view);
  FrameMapping mapping(view);
  const int w = mapping.frameWidth(), h = mapping.frameHeight();
  if (w <= 0 || h <= 0) {
    logError("cannot write %s: the frame is empty", path.c_str());
    return false;
  }
  std::vector<uint8_t> rows(size_t(w) * size_t(h) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL's rows run bottom to top; the file's top to bottom.
  const int stride = w * 4;
  // Writing starts at the last row and steps backwards. For 100 x 50 pixels the stride is 400, so
  // it begins at byte 49 * 400 = 19600 and ends with the row at byte 0.
  if (!stbi_write_png(path.c_str(), w, h, 4, rows.data() + size_t(h - 1) * stride, -stride)) {
    logError("cannot write %s", path.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
