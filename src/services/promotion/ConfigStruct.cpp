/*
 * Turns the feed's JSON into one ConfigStruct for each entry of "games"; a feed that can't be read
 * gives an empty list, so callers need only check for that.
 */
#include "services/promotion/ConfigStruct.h"

#include "framework/prefs/JsonParse.h"

namespace redoubt::valdornSdk {
namespace {

ConfigStruct ReadGame(const Table& game) {
    // A missing field doesn't spoil the whole game: PrepareAd takes an empty image or video
    // address to mean that there is none.
    const auto text = [&game](std::string_view field) { return game.Has(field) ? game[field].Text() : ""; };
    return {.urlIcon = text("urlIcon"),
            .urlImageHorizontal = text("urlImageHorizontal"),
            .urlImageVertical = text("urlImageVertical"),
            .urlVideoHorizontal = text("urlVideoHorizontal"),
            .urlVideoVertical = text("urlVideoVertical"),
            .urlAndroid = text("urlAndroid"),
            .title = text("title"),
            .time = game.Has("time") ? game["time"].Float() : 0};
}

}  // namespace

std::vector<ConfigStruct> ConfigStruct::ParseFeed(std::string_view json) {
    const auto games =
        JsonParse::FromJson(json, [](const Table& feed) { return feed["games"].Map(ReadGame); });
    return games.value_or(std::vector<ConfigStruct>());
}

}  // namespace redoubt::valdornSdk
