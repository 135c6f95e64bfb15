#include "engine/animation/Rig.h"

#include "engine/scene/Component.h"

namespace redoubt {

Rig::Rig(const ClipSet& set, Node& root) : set_(set) {
    std::vector<Node*> targets;
    for (const std::string& name : set.targets) targets.push_back(name.empty() ? &root : &root.Require(name));

    std::size_t tracks = 0;
    for (const Clip& clip : set.clips) tracks += clip.tracks.size();
    bindings_.reserve(tracks);
    firstBinding_.reserve(set.clips.size());
    for (const Clip& clip : set.clips) {
        firstBinding_.push_back(bindings_.size());
        for (const Track& track : clip.tracks) {
            Node& node = *targets[track.target];
            bindings_.push_back({node, track.Get(node), 0});
        }
    }
}

void Rig::Begin(const Clip& clip) {
    Binding* binding = BindingsOf(clip);
    for (const Track& track : clip.tracks) {
        if (binding->node) binding->start = track.Get(*binding->node);
        ++binding;
    }
}

void Rig::Pose(const Clip& clip, float time, float weight) {
    const Binding* next = BindingsOf(clip);
    for (const Track& track : clip.tracks) {
        const Binding& binding = *next++;
        if (!binding.node) continue;
        if (track.property == NodeProperty::active) {
            track.Set(*binding.node, track.At(time, binding.start));
            continue;
        }

        const float factor = clip.relative && track.IsFactor() ? binding.rest : 1;
        const float offset = clip.relative && !track.IsFactor() ? binding.rest : 0;
        const float value =
            offset + factor * track.At(time, factor != 0 ? (binding.start - offset) / factor : 0);
        track.Set(*binding.node, weight < 1 ? Lerp(binding.start, value, weight) : value);
    }
}

Rig::Binding* Rig::BindingsOf(const Clip& clip) {
    return bindings_.data() + firstBinding_[&clip - set_.clips.data()];
}

}  // namespace redoubt
