#include "engine/animation/Track.h"

namespace redoubt {

std::vector<Track::Key> Track::ReadKeys(const Table& keys, float seconds, EasingType ease) {
    if (keys.IsNumber()) return {{seconds, keys.Float(), ease}};

    const std::vector<Table> items = keys.Items();
    keys.Require(!items.empty(), "must have a key");
    const float spacing = items.size() > 1 ? seconds / static_cast<float>(items.size() - 1) : 0;
    std::vector<Key> read;
    for (const Table& item : items) {
        if (item.IsNumber()) {
            read.push_back(
                {std::min(spacing * static_cast<float>(read.size()), seconds), item.Float(), ease});
        } else {
            const std::vector<Table> parts = item.Items();
            item.Require(parts.size() == 2 || parts.size() == 3,
                         "must be [time, value] or [time, value, ease]");
            read.push_back(
                {parts[0].Float(), parts[1].Float(), parts.size() == 3 ? parts[2].Enum<EasingType>() : ease});
        }
        const float earliest = read.size() > 1 ? read[read.size() - 2].time : 0;
        item.Require(read.back().time >= earliest && read.back().time <= seconds,
                     "must be in order and within the clip");
    }
    return read;
}

float Track::At(float time, float start) const {
    float fromTime = 0, from = start;
    for (const Key& key : keys) {
        if (time < key.time) {
            if (property == NodeProperty::active) break;
            return Lerp(from, key.value, key.ease((time - fromTime) / (key.time - fromTime)));
        }
        fromTime = key.time;
        from = key.value;
    }
    return from;
}

bool Track::IsFactor() const {
    return property != NodeProperty::x && property != NodeProperty::y && property != NodeProperty::rotation;
}

float Track::Get(const Node& node) const {
    switch (property) {
        case NodeProperty::x: return node.position.x;
        case NodeProperty::y: return node.position.y;
        case NodeProperty::scale:
        case NodeProperty::scaleX: return node.scale.x;
        case NodeProperty::scaleY: return node.scale.y;
        case NodeProperty::rotation: return node.rotation;
        case NodeProperty::opacity: return node.opacity;
        case NodeProperty::active: break;
    }
    return node.IsActive() ? 1 : 0;
}

void Track::Set(Node& node, float value) const {
    switch (property) {
        case NodeProperty::x: node.position.x = value; break;
        case NodeProperty::y: node.position.y = value; break;
        case NodeProperty::scale: node.SetScale(value); break;
        case NodeProperty::scaleX: node.scale.x = value; break;
        case NodeProperty::scaleY: node.scale.y = value; break;
        case NodeProperty::rotation: node.rotation = value; break;
        case NodeProperty::opacity: node.opacity = Clamp01(value); break;
        case NodeProperty::active: node.SetActive(value != 0); break;
    }
}

}  // namespace redoubt
