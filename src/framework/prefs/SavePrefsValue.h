#pragma once

#include "framework/events/EventDispatcher.h"
#include "framework/prefs/SavePrefs.h"

namespace redoubt {

/// A stored value that announces every change, with the new value as the payload. It is read as the type of
/// its default.
struct SavePrefsValue {
    int IntValue() const { return SavePrefs::GetInt(key, std::get<int>(valueDefault)); }
    float FloatValue() const { return SavePrefs::GetFloat(key, std::get<float>(valueDefault)); }
    std::string StringValue() const { return SavePrefs::GetString(key, std::get<std::string>(valueDefault)); }

    void Set(int value) const {
        SavePrefs::SetInt(key, value);
        EventDispatcher::PostEvent(eventID, value);
    }

    void Set(float value) const {
        SavePrefs::SetFloat(key, value);
        EventDispatcher::PostEvent(eventID, value);
    }

    void Set(const std::string& value) const {
        SavePrefs::SetString(key, value);
        EventDispatcher::PostEvent(eventID, value);
    }

    std::string key;
    PreferenceValue valueDefault;
    EventID eventID;
};

}  // namespace redoubt
