/*
 * Collects vertices and indices until the texture, blending, clip or target changes, then Flush
 * clips them, shifts them to the target's own pixels and passes them to Send, which makes the SDL
 * call. Each setter therefore flushes before it changes its state, or triangles already gathered
 * would be drawn with the new one. Clearing the screen is put off in `clearing_` until the first
 * call that draws on the screen, or Finish. Replay enters at Send, with calls that Flush has
 * already prepared.
 */
#include "engine/graphics/Batch.h"

#include <SDL.h>

#include <glm/common.hpp>
#include <string_view>
#include <utility>

namespace redoubt {
namespace {

/// Handed on to the driver at once, a software renderer draws these while the rest of the frame is prepared.
constexpr int kTrianglesPerSubmission = 2000;

// The result is source + target * (1 - source alpha). A channel of 100 with alpha 0 over 50 gives
// 150, which is how light is added.
SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// The part of the clip that is on the target.
Rect Within(const Rect& clip, const Rect& target) {
    // Clamping both ends makes a clip beside the target empty rather than negative in size: 120 to
    // 150 against a target of 0 to 100 starts at 100 and has size 0.
    const Vec2 min = glm::clamp(clip.min, target.min, target.Max());
    return {min, glm::max(glm::min(clip.Max(), target.Max()) - min, Vec2{0, 0})};
}

}  // namespace

Batch::Batch(SDL_Renderer& renderer) : renderer_(renderer) {
    RequireSdl(SDL_SetRenderDrawBlendMode(&renderer, Premultiplied()) == 0,
               "blend with this graphics driver");
    SDL_RendererInfo info;
    // With any other driver `glFlush_` stays null, and Submit does no more than reset its count.
    if (SDL_GetRendererInfo(&renderer, &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
        glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    }
}

void Batch::Use(SDL_Texture* texture, bool opaque, bool sharp) {
    if (texture == texture_ && opaque == opaque_) {
        // An empty batch takes the new sharpness; one with triangles stays sharp only if the new
        // ones are sharp too.
        sharp_ = indices_.empty() ? sharp : sharp_ && sharp;
        return;
    }
    Flush();
    texture_ = texture;
    opaque_ = opaque;
    sharp_ = sharp;
}

void Batch::SetClip(std::optional<Rect> pixels) {
    // Returns when nothing changes: the same rectangle again, or no clip before and none now.
    // Setting an equal clip thus doesn't split the batch.
    if (pixels ? clip_ && clip_->min == pixels->min && clip_->size == pixels->size : !clip_) return;
    Flush();
    clip_ = pixels;
}

void Batch::SetTarget(SDL_Texture* texture, const Rect& pixels) {
    // Has to come before the target changes, since Flush shifts by `targetPixels_` and SDL draws
    // on whichever target is set.
    Flush();
    RequireSdl(SDL_SetRenderTarget(&renderer_, texture) == 0, "draw on a texture");
    target_ = texture;
    targetPixels_ = pixels;
}

void Batch::ClearScreen(Pixel color) {
    // Triangles gathered before this call go out first, so that the new clear comes after them.
    Flush();
    clearing_ = color;
}

void Batch::NoteOpaque(const Rect& pixels) {
    // Gathered triangles would be sent after the point where the clear is due, so it can be
    // dropped only while there are none and the screen is the target.
    if (!clearing_ || target_ || !indices_.empty()) return;
    const Rect screen = ScreenPixels();
    // A clip smaller than the screen would leave part of it showing the previous contents, however
    // large the rectangle.
    if (pixels.Contains(screen) && (!clip_ || clip_->Contains(screen))) clearing_.reset();
}

void Batch::Finish() {
    Flush();
    // While a texture is the target the clear stays due, as SDL would clear the texture instead.
    if (!target_) ClearIfDue();
}

void Batch::ClearIfDue() {
    if (!clearing_) return;
    SDL_SetRenderDrawColor(&renderer_, clearing_->r, clearing_->g, clearing_->b, clearing_->a);
    SDL_RenderClear(&renderer_);
    clearing_.reset();
}

Rect Batch::ScreenPixels() const {
    glm::ivec2 screen{0, 0};
    SDL_GetRendererOutputSize(&renderer_, &screen.x, &screen.y);
    return {{0, 0}, Vec2(screen)};
}

void Batch::CountTriangle(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 along = b - a, across = c - a;
    // Half the cross product of two sides; the absolute value makes the winding irrelevant. (0,0),
    // (4,0), (0,3) gives 6.
    tally_.area += std::abs(along.x * across.y - along.y * across.x) / 2;
    ++tally_.triangles;
    tally_.min = glm::min(tally_.min, glm::min(a, glm::min(b, c)));
    tally_.max = glm::max(tally_.max, glm::max(a, glm::max(b, c)));
}

void Batch::AddGrid(int first, int rows, int columns) {
    std::size_t next = indices_.size();
    // Two triangles for each cell: 3 rows by 4 columns of vertices make 6 cells and 36 indices.
    indices_.resize(next + 6 * static_cast<std::size_t>((rows - 1) * (columns - 1)));
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // With `first` 10 and 4 columns, row 1 and column 2 give above 16 and below 20, hence
            // the triangles 16, 17, 20 and 17, 21, 20.
            const int above = first + row * columns + column, below = above + columns;
            for (const int index : {above, above + 1, below, above + 1, below + 1, below})
                indices_[next++] = index;
            Count(above, above + 1, below);
            Count(above + 1, below + 1, below);
        }
    }
}

void Batch::Flush() {
    if (!indices_.empty()) {
        const Rect target = target_ ? targetPixels_ : ScreenPixels();
        // Clipped in pixels of the screen, before the shift below. Indices are tested again
        // afterwards because Send takes the first vertex, which needs a batch that isn't empty.
        clipper_.Clip(Within(clip_.value_or(target), target), vertices_, indices_);
    }
    if (!indices_.empty()) {
        std::optional<Rect> clip = clip_;
        if (target_) {
            // For a target at (100, 50), the vertex (130, 60) becomes (30, 10). The clip must move
            // by the same amount.
            for (Vertex& vertex : vertices_) vertex.position -= targetPixels_.min;
            if (clip) clip->min -= targetPixels_.min;
        }
        // The call borrows the vectors, which keep their memory for the next one.
        DrawnBatch call{texture_, opaque_, sharp_, clip, std::move(vertices_), std::move(indices_)};
        Send(call);
        // Copied after clipping and shifting, so Replay needs neither, but the calls fit only a
        // target with the same placement.
        if (recording_) recording_->push_back(call);
        vertices_ = std::move(call.vertices);
        indices_ = std::move(call.indices);
    }
    // Also drops vertices whose triangles were all clipped away. Indices start again from 0, so
    // those from an earlier NextVertex no longer hold after a flush.
    vertices_.clear();
    indices_.clear();
}

void Batch::Replay(const FrameRecording& recording) {
    for (const DrawnBatch& call : recording) Send(call);
}

void Batch::Send(const DrawnBatch& call) {
    // Done before the first call that reaches the screen, so the clear can't wipe anything drawn
    // after it was asked for.
    if (!target_) ClearIfDue();
    const Rect area = call.clip.value_or(Rect{});
    const SDL_Rect clip{ToInt(area.min.x), ToInt(area.min.y), ToInt(area.size.x), ToInt(area.size.y)};
    SDL_RenderSetClipRect(&renderer_, call.clip ? &clip : nullptr);

    const SDL_BlendMode blend = call.opaque ? SDL_BLENDMODE_NONE : Premultiplied();
    // SDL blends plain geometry by the renderer's draw mode and textured geometry by the texture's
    // own, so the mode goes to whichever applies.
    call.texture ? SDL_SetTextureBlendMode(call.texture, blend)
                 : SDL_SetRenderDrawBlendMode(&renderer_, blend);
    if (call.texture) Sample(*call.texture, call.sharp);

    // Position, colour and texture coordinates are interleaved: each pointer starts at the first
    // vertex's member and steps by the size of a whole vertex.
    const Vertex& first = call.vertices.front();
    const int triangles = static_cast<int>(call.indices.size() / 3);
    SDL_RenderGeometryRaw(&renderer_, call.texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                          sizeof(Vertex), static_cast<int>(call.vertices.size()), call.indices.data(),
                          static_cast<int>(call.indices.size()), sizeof(int));
    ++cost_.drawCalls;
    cost_.triangles += triangles;
    unsubmitted_ += triangles;
    if (unsubmitted_ >= kTrianglesPerSubmission) Submit();
}

void Batch::Sample(SDL_Texture& texture, bool sharp) {
    const SDL_ScaleMode mode = sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(&texture, &current) == 0 && current == mode) return;
    // The renderer sets the mode at once, and the calls it still holds would be drawn with it too.
    SDL_RenderFlush(&renderer_);
    SDL_SetTextureScaleMode(&texture, mode);
}

void Batch::Submit() {
    unsubmitted_ = 0;
    if (!glFlush_) return;
    // SDL queues calls itself, so its queue must reach OpenGL before `glFlush` can start them.
    SDL_RenderFlush(&renderer_);
    glFlush_();
}

FrameCost Batch::TakeCost() {
    return std::exchange(cost_, {});
}

}  // namespace redoubt
