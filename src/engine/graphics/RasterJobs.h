#pragma once

#include <functional>
#include <future>
#include <unordered_map>

#include "engine/graphics/Picture.h"
#include "engine/graphics/TextureCache.h"

namespace redoubt {

/// Rasterises pictures on threads of their own, so that a large one never holds up a frame.
class RasterJobs {
public:
    using Key = TextureCache::Key;
    /// Given the key, the length asked for, and the raster.
    using Take = std::function<void(Key, int, const Bitmap&)>;

    /// The picture with its longer side `length` pixels long; all in white if it is a `silhouette`.
    static Bitmap Raster(const Picture& picture, int length, bool silhouette);

    /// Starts rasterising the picture under that key, unless that is under way already.
    void Start(Key key, const Picture& picture, int length, bool silhouette);
    /// Hands over each raster that is finished; with `wait`, all of them, once they are.
    void Collect(const Take& take, bool wait);

private:
    struct Job {
        int length;
        std::future<Bitmap> raster;
    };

    std::unordered_map<Key, Job> pending_;
};

}  // namespace redoubt
