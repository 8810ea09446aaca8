/*
 * Opens a window, or an offscreen one, and draws textured quads into it through SDL's renderer. A
 * frame runs from `BeginFrame` through `DrawQuads` to `EndFrame`, and `BeginFrame` may say that
 * there is nothing to draw on. The picture keeps its shape and is centred, with `Viewport` and
 * `WindowToScreen` sharing the same scaling rule. Atlas textures also get smaller levels through
 * direct OpenGL calls where SDL itself uses OpenGL. Window, renderer and video subsystem live in a
 * `Context` that the textures share.
 */
#include "platform/sdl/SdlDisplay.h"

#include <SDL_opengl.h>
#include <stb/stb_image_write.h>

#include <string_view>

#include "platform/core/Log.h"
#include "platform/render/Mipmaps.h"
#include "platform/sdl/SdlHandle.h"

namespace Tolva::Platform {
namespace {

constexpr const char* WindowTitle = "Tolva";
constexpr const char* NoDisplay = "There is no display to open a window on";
/// The share of the monitor's free area that a new window may take; the rest is for its frame.
constexpr float MonitorShare = 0.92F;
constexpr int MinWindowSide = 180;

Vec2Int Rounded(Vec2 size) {
    return {static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

// The smaller of the two ratios, so that both sides fit: 720 x 1280 in 1920 x 1080 gives min(2.67,
// 0.84) = 0.84.
float ScaleToFit(Vec2Int size, Vec2Int room) {
    return std::min(ToVec2(room).x / ToVec2(size).x, ToVec2(room).y / ToVec2(size).y);
}

Vec2Int FirstWindowSize(Vec2Int screenSize) {
    SDL_Rect monitor;
    if (SDL_GetDisplayUsableBounds(0, &monitor) != 0) return screenSize;
    // Shrinks but never enlarges. A screen of 1080 x 1920 on a free area of 1920 x 1040 is scaled
    // by 0.5417 * 0.92 and opens at 538 x 957.
    return Rounded(ToVec2(screenSize) *
                   std::min(1.0F, ScaleToFit(screenSize, {monitor.w, monitor.h}) * MonitorShare));
}

/// Must come before the video subsystem starts.
void SetHints(SdlDisplay::Target target) {
    const bool offscreen = target == SdlDisplay::Target::Offscreen;
    // An earlier display in the same process may have left its override behind.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With a window, SDL turns SIGTERM and SIGINT into the event of a closed window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
}

/// Asked before SDL starts, whose search for a display makes other libraries print complaints of their own.
bool LinuxNamesNoDisplay() {
    return std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("DISPLAY") &&
           !SDL_getenv("WAYLAND_DISPLAY");
}

/// When it cannot reach a display, SDL falls back to drivers that show nothing.
bool DriverShowsNothing() {
    // The video subsystem must be running, or there is no driver name to compare.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

// Looks the function up at run time through SDL. The renderer must exist by then, as it brings the
// OpenGL context.
template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// What SDL does not offer of OpenGL: the smaller levels of a texture, which keep small icons smooth.
struct GlLevels {
    decltype(glTexParameteri)* setParameter = GlFunction<decltype(glTexParameteri)>("glTexParameteri");
    decltype(glPixelStorei)* setUnpacking = GlFunction<decltype(glPixelStorei)>("glPixelStorei");
    decltype(glGetTexLevelParameteriv)* getLevelParameter =
        GlFunction<decltype(glGetTexLevelParameteriv)>("glGetTexLevelParameteriv");
    decltype(glTexImage2D)* define = GlFunction<decltype(glTexImage2D)>("glTexImage2D");
    decltype(glTexSubImage2D)* write = GlFunction<decltype(glTexSubImage2D)>("glTexSubImage2D");

    /// Empty unless SDL draws through OpenGL itself.
    static std::optional<GlLevels> Of(SDL_Renderer* renderer) {
        SDL_RendererInfo info;
        // OpenGL ES and the other drivers have names of their own, and their atlases do without
        // smaller levels.
        if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl")
            return std::nullopt;
        GlLevels calls;
        if (!calls.setParameter || !calls.setUnpacking || !calls.getLevelParameter || !calls.define ||
            !calls.write)
            return std::nullopt;
        return calls;
    }

    /// Of the bound texture: makes room for the levels below the first, like it.
    void Define(Vec2Int size) const {
        // Every level must have the internal format of the first, or OpenGL treats the texture as
        // incomplete. `GL_RGBA8` stands if the query gives no answer.
        GLint format = GL_RGBA8;
        getLevelParameter(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        for (int level = 1; level <= Texture::AtlasMipmaps; ++level) {
            const Vec2Int levelSize = Mipmaps::LevelSize(size, level);
            define(GL_TEXTURE_2D, level, format, levelSize.x, levelSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
        }
    }

    /// Into the bound texture. SDL sets the unpacking for each write of its own.
    void Write(const Mipmaps::Rows& rows) const {
        // The rows lie without gaps: a row length of 0 means the width being written. SDL may have
        // left another length from its last write.
        setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
        setUnpacking(GL_UNPACK_ALIGNMENT, 1);
        write(GL_TEXTURE_2D, rows.level, 0, rows.firstRow, rows.size.x, rows.size.y, GL_RGBA,
              GL_UNSIGNED_BYTE, rows.pixels.data());
    }

    /// Of the bound texture, once all its levels are written.
    void SampleLevels() const {
        // Plain filtering is still clean at half size, and sharper, so each level starts one step late.
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, Texture::AtlasMipmaps);
        // At a quarter of the size OpenGL would take level 2, and with this bias takes level 1; at
        // half size it stays with the first.
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -1);
        // This filter is what makes OpenGL read the smaller levels, so it must wait until they are
        // filled. A later `SDL_SetTextureScaleMode` would replace it.
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
};

// The colours already contain their alpha, so the source is added unscaled. Half-transparent red
// (128, 0, 0, 128) over white gives about (255, 127, 127). The target's own alpha stays as it was.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(const PixelRect& area) {
    return {area.x, area.y, area.width, area.height};
}

} // namespace

// The order matters: members are destroyed from the last to the first, so the renderer goes before
// its window, and the window before the video subsystem.
struct SdlDisplay::Context {
    SdlSubsystem video{SDL_INIT_VIDEO, NoDisplay};
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

class SdlDisplay::SdlTexture final : public Texture {
public:
    SdlTexture(std::shared_ptr<Context> context, Vec2Int size, TextureUse use)
        : Texture(size, use),
          _context(std::move(context)),
          _height(size.y),
          _texture(SDL_CreateTexture(_context->renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                     SDL_TEXTUREACCESS_STATIC, size.x, size.y)) {
        if (!_texture) throw SdlError("Cannot create a texture");
        SDL_SetTextureBlendMode(Handle(), PremultipliedBlend());
        SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
        if (use == TextureUse::Atlas) _levels = GlLevels::Of(_context->renderer.get());
        // Returning here leaves `_mipmaps` empty, which is how `Write` knows that the texture has
        // just one level.
        if (!_levels || SDL_GL_BindTexture(Handle(), nullptr, nullptr) != 0) return;
        _levels->Define(size);
        SDL_GL_UnbindTexture(Handle());
        _mipmaps.emplace(size, AtlasMipmaps);
    }

    void Write(PixelRect area, std::span<const std::uint8_t> pixels) override {
        const SDL_Rect target = ToSdl(area);
        // SDL fills the first level. `pixels` must hold the area's rows without gaps, as the row
        // length is worked out from its width.
        SDL_UpdateTexture(Handle(), &target, pixels.data(), area.width * BytesPerPixel);
        if (!_mipmaps || SDL_GL_BindTexture(Handle(), nullptr, nullptr) != 0) return;
        _mipmaps->Add(pixels, [this](const Mipmaps::Rows& rows) { _levels->Write(rows); });
        // The write that reaches the bottom edge counts as the last: on a page 1024 high, rows 960
        // to 1023. Until then the atlas is drawn from its first level alone.
        if (area.y + area.height == _height) _levels->SampleLevels();
        SDL_GL_UnbindTexture(Handle());
    }

    SDL_Texture* Handle() const { return _texture.get(); }

private:
    // Declared before `_texture` and so released after it: a texture must be destroyed while its
    // renderer still exists.
    std::shared_ptr<Context> _context;
    int _height;
    SdlHandle<SDL_Texture, SDL_DestroyTexture> _texture;
    std::optional<GlLevels> _levels;
    /// Of an atlas page, which is written in whole rows from the top.
    std::optional<Mipmaps> _mipmaps;
};

SdlDisplay::SdlDisplay(Vec2Int screenSize, Target target) : _screenSize(screenSize) {
    SetHints(target);
    // A driver named by the offscreen target or by the environment is taken as it is, without the
    // two checks for a display.
    const bool needsDisplay = !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (needsDisplay && LinuxNamesNoDisplay()) throw std::runtime_error(NoDisplay);
    _context = std::make_shared<Context>();
    // This can be asked only once the video subsystem runs. The exception releases the context
    // again.
    if (needsDisplay && DriverShowsNothing()) throw std::runtime_error(NoDisplay);

    const bool windowed = target == Target::Window;
    const Vec2Int size = windowed ? FirstWindowSize(screenSize) : screenSize;
    const Uint32 windowFlags =
        SDL_WINDOW_OPENGL | (windowed ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    // Quads are painted in the order of the calls, so no depth buffer is needed. It must be set
    // before the window is created.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _context->window.reset(SDL_CreateWindow(WindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            size.x, size.y, windowFlags));
    if (!_context->window) throw SdlError("Cannot open a window");
    if (windowed) SDL_SetWindowMinimumSize(_context->window.get(), MinWindowSide, MinWindowSide);

    // SDL's software renderer cannot blend premultiplied colours.
    const Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (windowed ? SDL_RENDERER_PRESENTVSYNC : 0);
    _context->renderer.reset(SDL_CreateRenderer(_context->window.get(), -1, rendererFlags));
    if (!_context->renderer) throw SdlError("There is no graphics driver");
}

PixelRect SdlDisplay::Viewport() const {
    Vec2Int output;
    // Measured in pixels, which on a high-density monitor outnumber the window's own units. For a
    // 720 x 1280 screen in 1920 x 1080 pixels, the picture is 608 x 1080 and starts at (656, 0).
    SDL_GetRendererOutputSize(_context->renderer.get(), &output.x, &output.y);
    const Vec2Int size = Rounded(ToVec2(_screenSize) * ScaleToFit(_screenSize, output));
    return {(output.x - size.x) / 2, (output.y - size.y) / 2, size.x, size.y};
}

Vec2 SdlDisplay::WindowToScreen(Vec2 windowPoint) const {
    Vec2Int window;
    SDL_GetWindowSize(_context->window.get(), &window.x, &window.y);
    // Goes by the middle, which window and picture share, so the bars need no separate sum. The y
    // axis is turned to point up: in a 960 x 540 window, the point (480, 0) becomes (360, 1280) on
    // a 720 x 1280 screen. Points on the bars give coordinates outside the screen.
    const Vec2 fromMiddle = (windowPoint - ToVec2(window) / 2) / ScaleToFit(_screenSize, window);
    return ToVec2(_screenSize) / 2 + Vec2{fromMiddle.x, -fromMiddle.y};
}

std::unique_ptr<Texture> SdlDisplay::CreateTexture(Vec2Int size, TextureUse use) {
    return std::make_unique<SdlTexture>(_context, size, use);
}

std::optional<Vec2Int> SdlDisplay::BeginFrame() {
    if (SDL_GetWindowFlags(_context->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))
        return std::nullopt;
    const SDL_Rect viewport = ToSdl(Viewport());
    if (viewport.w <= 0 || viewport.h <= 0) return std::nullopt;

    SDL_Renderer* renderer = _context->renderer.get();
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the viewport, so the bars turn black as well.
    SDL_RenderClear(renderer);
    return Vec2Int{viewport.w, viewport.h};
}

void SdlDisplay::DrawQuads(const Texture& texture, std::span<const Vertex> vertices,
                           const std::optional<PixelRect>& clip) {
    constexpr std::array QuadCorners{0, 1, 2, 0, 2, 3};
    // Four vertices make a quad and six indices draw it: 8 vertices need 12 indices.
    const size_t indexCount = vertices.size() / 4 * QuadCorners.size();
    while (_indices.size() < indexCount) {
        // The list only grows, since its start suits every shorter call. With 6 indices present,
        // `first` is 4 and the next quad gets 4, 5, 6, 4, 6, 7.
        const auto first = static_cast<int>(_indices.size() / QuadCorners.size() * 4);
        for (const int corner : QuadCorners) _indices.push_back(first + corner);
    }

    SDL_Renderer* renderer = _context->renderer.get();
    const SDL_Rect clipRect = ToSdl(clip.value_or(PixelRect{}));
    if (clip && SDL_RectEmpty(&clipRect)) return;
    // The clip stays set in the renderer, so a call without one has to switch it off.
    SDL_RenderSetClipRect(renderer, clip ? &clipRect : nullptr);
    // There must be at least one vertex. Positions, colours and texture coordinates are read from
    // the same array, each stepping by a whole `Vertex`.
    const Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(renderer, static_cast<const SdlTexture&>(texture).Handle(), &first.position.x,
                          sizeof(Vertex), reinterpret_cast<const SDL_Color*>(first.color.data()),
                          sizeof(Vertex), &first.uv.x, sizeof(Vertex), static_cast<int>(vertices.size()),
                          _indices.data(), static_cast<int>(indexCount), sizeof(int));
}

// Call it after drawing and before `EndFrame`, as the contents of the back buffer are not kept
// once shown.
bool SdlDisplay::SavePicture(const std::filesystem::path& file) {
    const PixelRect viewport = Viewport();
    const SurfaceHandle picture(
        SDL_CreateRGBSurfaceWithFormat(0, viewport.width, viewport.height, 24, SDL_PIXELFORMAT_RGB24));
    // Each step runs only if the one before it worked, so a missing surface is not touched.
    const bool saved = picture &&
                       SDL_RenderReadPixels(_context->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24,
                                            picture->pixels, picture->pitch) == 0 &&
                       stbi_write_png(file.c_str(), picture->w, picture->h, picture->format->BytesPerPixel,
                                      picture->pixels, picture->pitch) != 0;
    if (!saved) Log::Warning("Cannot save {0}", file.string());
    return saved;
}

void SdlDisplay::EndFrame() {
    SDL_RenderPresent(_context->renderer.get());
}

} // namespace Tolva::Platform
