/*
 * Reads sets of animation clips from JSON tables and finds them by name. ReadSet builds each clip
 * with ReadClip, whose helpers turn tracks, events and transitions into lists that the Animator
 * walks. Tracks refer to nodes by an index into the set's shared list of targets. Mistakes in a
 * table are reported while it is read, so playing can rely on the checks made here.
 */
#include "engine/animation/ClipSet.h"

#include <algorithm>
#include <optional>

#include "engine/core/AppState.h"
#include "engine/core/Failures.h"
#include "engine/core/TableReaders.h"
#include "engine/core/Text.h"

namespace redoubt {
namespace {

/// The sets that were given as text, in place of a file.
struct ClipSets {
    TextMap<ClipSet> named;
};

// Tracks of several clips that move the same node share one index; a name is added when first met.
std::size_t TargetIndex(std::vector<std::string>& targets, std::string_view name) {
    const auto known = std::ranges::find(targets, name);
    if (known != targets.end()) return known - targets.begin();
    targets.emplace_back(name);
    return targets.size() - 1;
}

void ReadTracks(const Table& tracks, EasingType ease, Clip& clip, std::vector<std::string>& targets) {
    for (const auto& [path, keys] : tracks.Members()) {
        // The last dot parts the node from the property: "a.b.active" is the property active of
        // the target "a.b". Without a dot, the property belongs to the animator's own node, whose
        // target name is empty.
        const std::size_t dot = path.rfind('.');
        const bool own = dot == std::string::npos;
        const auto property = EnumFromName<NodeProperty>(own ? path : path.substr(dot + 1));
        keys.Require(property.has_value(), "names no property of a node");
        clip.tracks.push_back({TargetIndex(targets, own ? "" : path.substr(0, dot)), *property,
                               Track::ReadKeys(keys, clip.seconds, ease)});
    }
}

void ReadEvents(const Table& events, Clip& clip) {
    for (const auto& [name, times] : events.Members()) {
        for (const float time : times.IsList() ? times.Floats() : std::vector{times.Float()}) {
            // Playback stops or wraps at the clip's end, so a later event would never come up.
            times.Require(time >= 0 && time <= clip.seconds, "must be within the clip");
            clip.events.push_back({time, name});
        }
    }
    // The Animator goes through events with a single index and stops at the first one not yet due,
    // so they must be in order of time. Events at the same time keep the order in which they were
    // read.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
}

void ReadTransitions(const Table& transitions, Clip& clip) {
    for (const auto& [condition, state] : transitions.Members()) {
        // "!open" becomes the parameter "open" with whenSet false, which matches while it is
        // unset.
        const bool negated = condition.starts_with('!');
        clip.transitions.push_back({condition.substr(negated ? 1 : 0), !negated, state.Text()});
    }
}

Clip ReadClip(const std::string& name, const Table& table, std::vector<std::string>& targets) {
    Clip clip;
    clip.name = name;
    // The length and the ease are read ahead of the other keys, because tracks and events need
    // them wherever they stand in the table. The loop below merely lets these two keys pass.
    if (table.Has("seconds")) clip.seconds = table["seconds"].Float();
    const EasingType ease = table.Has("ease") ? table["ease"].Enum<EasingType>() : EasingType::OutQuad;

    for (const auto& [key, value] : table.Members()) {
        if (key == "loop")
            clip.loop = value.Bool();
        else if (key == "relative")
            clip.relative = value.Bool();
        else if (key == "cosmetic")
            clip.cosmetic = value.Bool();
        else if (key == "next")
            clip.next = value.Text();
        else if (key == "speed")
            clip.speedParameter = value.Text();
        else if (key == "tracks")
            ReadTracks(value, ease, clip, targets);
        else if (key == "events")
            ReadEvents(value, clip);
        else if (key == "on")
            ReadTransitions(value, clip);
        else
            value.Require(key == "seconds" || key == "ease", "means nothing here");
    }

    const bool switchesNodes = std::ranges::count(clip.tracks, NodeProperty::active, &Track::property) > 0;
    // A loop's time is taken modulo its length, which therefore can't be 0. A clip that doesn't
    // loop may last 0 seconds and be just a pose.
    table.Require(clip.loop ? clip.seconds > 0 : clip.seconds >= 0, "must last some seconds");
    // In the world, a cosmetic clip is posed only for drawing and never goes through Advance, so
    // nothing would fire its events or follow its transitions.
    table.Require(!clip.cosmetic || (clip.events.empty() && clip.transitions.empty() && clip.next.empty() &&
                                     !switchesNodes),
                  "is cosmetic, and so can't have events, lead to other states or switch nodes");
    return clip;
}

ClipSet ReadSet(const Table& table) {
    ClipSet set{table.File(), {}, {}};
    for (const auto& [name, clip] : table.Members()) set.clips.push_back(ReadClip(name, clip, set.targets));
    // Checked once all clips are read, so that a clip may lead to one that stands later in the
    // table.
    for (const Clip& clip : set.clips) {
        if (!clip.next.empty()) set.Require(clip.next);
        for (const Clip::Transition& transition : clip.transitions) set.Require(transition.state);
    }
    return set;
}

REGISTER_TABLE("animations/", ReadSet);

}  // namespace

const ClipSet& ClipSet::Named(std::string_view name) {
    const auto& defined = AppState<ClipSets>().named;
    // A set defined as text takes precedence over the file of the same name.
    if (const auto known = defined.find(name); known != defined.end()) return known->second;
    return TableReaders::Records("animations/" + std::string(name) + ".json", ReadSet);
}

void ClipSet::Define(std::string_view name, std::string_view json) {
    AppState<ClipSets>().named.emplace(name, ReadSet(Table::Parse(json, name)));
}

// Gives the lowest and highest value that the clip's tracks give this property, or `none` twice if
// there are none to go by. Tracks of different targets count together.
std::pair<float, float> Clip::Extent(NodeProperty property, float none) const {
    std::optional<std::pair<float, float>> extent;
    for (const Track& track : tracks) {
        if (track.property != property) continue;
        const auto take = [&](float value) {
            if (!extent) extent.emplace(value, value);
            extent = std::pair{std::min(extent->first, value), std::max(extent->second, value)};
        };
        for (const Track::Key& key : track.keys) take(key.value);
        // An ease that overshoots goes past its keys between them.
        constexpr int kSamples = 128;
        // Takes 129 evenly spaced samples, both ends included; for a clip of 2 seconds they lie
        // 1/64 of a second apart. A track without keys is passed over, as it has no front key to
        // start from.
        for (int sample = 0; sample <= kSamples && !track.keys.empty(); ++sample)
            take(track.At(seconds * static_cast<float>(sample) / kSamples, track.keys.front().value));
    }
    return extent.value_or(std::pair{none, none});
}

const Clip* ClipSet::Find(std::string_view state) const {
    const auto clip = std::ranges::find(clips, state, &Clip::name);
    // Points into `clips`, so it holds only as long as that vector isn't changed.
    return clip != clips.end() ? &*clip : nullptr;
}

const Clip& ClipSet::Require(std::string_view state) const {
    const Clip* clip = Find(state);
    if (!clip) throw AssetError(file, "there is no state \"" + std::string(state) + "\"");
    return *clip;
}

}  // namespace redoubt
