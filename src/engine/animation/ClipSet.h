#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/Track.h"

namespace redoubt {

/// What an animator does while it is in one state.
struct Clip {
    struct Event {
        float time;
        std::string name;
    };
    /// Leads to another state as soon as a parameter is set, or not set.
    struct Transition {
        std::string parameter;
        bool whenSet;
        std::string state;
    };

    std::string name;
    float seconds = 0;
    bool loop = false;
    /// Whether values count from those that the layout gave the nodes.
    bool relative = false;
    /// Whether only the eye cares, so that in the world it need be worked out only when it is drawn.
    bool cosmetic = false;
    /// The state that follows; empty to stay in the last pose.
    std::string next;
    /// The parameter that multiplies the speed; empty for none.
    std::string speedParameter;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Event> events;
    std::vector<Transition> transitions;

    /// The least and the most that the clip gives a property over its time, eases that overshoot included;
    /// `none` for both when no track sets it.
    std::pair<float, float> Extent(NodeProperty property, float none) const;
};

/// The states of one file in "animations/", shared by every animator that names it.
struct ClipSet {
    /// The asset "animations/<name>.json", read on first use.
    static const ClipSet& Named(std::string_view name);
    /// Makes `json` the set of that name, in place of a file.
    static void Define(std::string_view name, std::string_view json);

    const Clip* Find(std::string_view state) const;
    /// As `Find`, but a missing state is an `AssetError`.
    const Clip& Require(std::string_view state) const;

    std::string file;
    std::vector<Clip> clips;
    /// The names of the nodes that tracks change. An empty one is the animator's own node.
    std::vector<std::string> targets;
};

}  // namespace redoubt
