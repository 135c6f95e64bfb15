#pragma once

#include <string_view>

#include "rules/bots/BotKinds.h"
#include "rules/common/Catalog.h"

namespace redoubt {

/// The table of bots.
class BotChallengeManager {
public:
    static constexpr std::string_view kTable = "data/bots.json";

    explicit BotChallengeManager(const Table& table);

    /// Null when the bot is of another kind.
    template <class Kind = SO_Bot_Base>
    const Kind* GetDataById(TypeBot id) const {
        return dynamic_cast<const Kind*>(bots.Find(id));
    }

    Catalog<TypeBot, SO_Bot_Base> bots;
};

}  // namespace redoubt
