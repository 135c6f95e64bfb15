#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "framework/actors/GameActor.h"
#include "framework/language/LanguageManager.h"
#include "state/ids/TypeRank.h"

namespace redoubt {

inline std::string EmblemOf(TypeRank rank) {
    return "ranks/" + EnumName(rank);
}

inline std::string NameOf(TypeRank rank) {
    return LanguageManager::GetText(EnumName(rank));
}

/// A panel that the arena's popup shows on top of itself, until its close button hides it.
class ArenaPanel : public GameActor {
public:
    ArenaPanel() {
        Bind("btn_dismiss", "Close", [this] { node.SetActive(false); });
    }
};

}  // namespace redoubt
