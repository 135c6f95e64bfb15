/*
 * Rasterises each picture in an async task and keeps its future under a key until `Collect` hands
 * over the bitmap and drops the job.
 */
#include "engine/graphics/RasterJobs.h"

#include <chrono>

namespace redoubt {

Bitmap RasterJobs::Raster(const Picture& picture, int length, bool silhouette) {
    Bitmap bitmap = picture.Rasterise(length);
    if (silhouette) bitmap.Whiten();
    return bitmap;
}

void RasterJobs::Start(Key key, const Picture& picture, int length, bool silhouette) {
    if (pending_.contains(key)) return;
    pending_.emplace(key, Job{length, std::async(std::launch::async, Raster, picture, length, silhouette)});
}

void RasterJobs::Collect(const Take& take, bool wait) {
    for (auto job = pending_.begin(); job != pending_.end();) {
        std::future<Bitmap>& raster = job->second.raster;
        // A wait of zero only asks whether the raster is ready.
        const bool done = wait || raster.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!done) {
            ++job;
            continue;
        }
        // A picture that can't be rasterised fails here, on the thread that drew it.
        const Bitmap bitmap = raster.get();
        // `take` must not start jobs: adding to the map may rehash it, which makes the iterator
        // invalid.
        take(job->first, job->second.length, bitmap);
        job = pending_.erase(job);
    }
}

}  // namespace redoubt
