/*
 * Turns one line of a playtest script into calls on the `GameDriver` and one line of JSON.
 * `RunCommand` reads the command's name, looks it up in `kCommands` and hands the handler a
 * `Call`, which holds the driver, the unread rest of the line and the reply to fill in. Handlers
 * report a problem by throwing, and `RunCommand` alone turns that into an answer, so a script
 * always gets its line back for a standard exception.
 */
#include "playtest/Commands.h"

#include <nlohmann/json.hpp>

#include "battle/enemies/EnemyCrowd.h"
#include "battle/enemies/EnemyCtrl.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/tower/TowerCtrl.h"
#include "engine/core/Failures.h"
#include "engine/core/Text.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/prefs/SavePrefs.h"
#include "playtest/FollowTutorial.h"
#include "playtest/Saves.h"
#include "playtest/ScreenLint.h"

namespace redoubt {
namespace {

using Json = nlohmann::ordered_json;

/// The part of a command's line that has not been read yet.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(Trim(text)) {}

    std::string_view Rest() const { return rest_; }
    std::string_view Word() {
        if (rest_.empty()) throw std::runtime_error("an argument is missing");
        const std::string_view word = Words(rest_).front();
        // The rest is kept trimmed, so the word just found sits at its very start and its length
        // is the right amount to cut.
        rest_ = Trim(rest_.substr(word.size()));
        return word;
    }
    double Number() {
        const std::optional<double> number = ParseNumber(Word());
        if (!number || !std::isfinite(*number)) throw std::runtime_error("a number was expected");
        return *number;
    }
    // Braces evaluate their elements from left to right, so x is read before y; arguments in
    // parentheses would not promise that.
    Vec2 Point() { return {Number(), Number()}; }

private:
    std::string_view rest_;
};

struct Call {
    GameDriver& driver;
    Arguments arguments;
    Json& reply;
};

// The rectangle is left, top or bottom edge as the canvas transform gives it, width and height, in
// whole window pixels: the same units that `press` and `move` take.
Json Describe(const Widget& widget) {
    const Rect rect = widget.CanvasRect();
    const Vec2 corner = Screen::CanvasToPixels() * rect.min;
    const Vec2 size = Screen::CanvasToPixels().Vector(rect.size);
    Json node{{"path", widget.node.Path()}, {"rect", Json::array()}};
    for (const float value : {corner.x, corner.y, size.x, size.y})
        node["rect"].push_back(ToInt(std::round(value)));

    if (const auto* label = dynamic_cast<const Label*>(&widget)) node["text"] = label->Text();
    if (const auto* button = dynamic_cast<const Button*>(&widget)) {
        node["on_click"] = button->handlerName;
        node["pressable"] = GameDriver::IsPressable(*button);
    }
    return node;
}

void LookAround(Call& call) {
    call.reply["scene"] = Scenes::ActiveName();
    call.reply["time_scale"] = Time::Scale();
    Json& nodes = call.reply["nodes"] = Json::array();
    // Without an argument the pattern is empty, which matches every active widget.
    for (const Widget* widget : call.driver.Widgets(call.arguments.Rest()))
        nodes.push_back(Describe(*widget));
}

Json Describe(const EnemyCtrl& enemy) {
    return {{"kind", EnumName(enemy.Kind())}, {"boss", enemy.takeDamage.isBoss()},
            {"hp", enemy.data.hpCurrent()},   {"max_hp", enemy.data.maxHP()},
            {"damage", enemy.data.damage()},  {"x", enemy.node.position.x},
            {"y", enemy.node.position.y}};
}

void DescribeBattle(Call& call) {
    const GamePlayManager* battle = GamePlayManager::instance();
    if (!battle) throw std::runtime_error("no battle is running");
    call.reply["wave"] = battle->wavePlaying;
    call.reply["silver"] = battle->SliverInGame();
    call.reply["gold"] = battle->GoldInGame();
    call.reply["hp"] = battle->Tower().towerData.hpCurrent();
    call.reply["max_hp"] = battle->Tower().towerData.maxHP();
    Json& enemies = call.reply["enemies"] = Json::array();
    for (const EnemyCtrl* enemy : EnemyCrowd::instance()->Enemies()) enemies.push_back(Describe(*enemy));
}

void Tap(Call& call) {
    // The pattern is a single word, so that an index can follow it. Without one, the first
    // matching button is tapped.
    const std::string_view pattern = call.arguments.Word();
    const int index = call.arguments.Rest().empty() ? 0 : ToInt(call.arguments.Number());
    if (!call.driver.Tap(pattern, index)) throw std::runtime_error("no such button: " + std::string(pattern));
}

void Type(Call& call) {
    if (!call.driver.Type(call.arguments.Rest())) throw std::runtime_error("no text field has the focus");
}

void Shot(Call& call) {
    if (call.arguments.Rest().empty()) throw std::runtime_error("a file's name was expected");
    // Text and pictures are sharpest once they have been drawn at the same size twice running.
    call.driver.Draw();
    call.driver.Draw(std::string(call.arguments.Rest()));
}

void Get(Call& call) {
    const std::string key(call.arguments.Rest());
    // Creates the entry as null at once, so a key that is found in neither place answers with a
    // null value rather than an error.
    Json& value = call.reply["value"];
    if (const std::optional<float> number = SavePrefs::FindNumber(key)) {
        const auto whole = ToInt<std::int64_t>(*number);
        // Whole numbers are written without a fraction: a stored 5.0 answers 5, while 2.5 stays
        // 2.5.
        value = static_cast<float>(whole) == *number ? Json(whole) : Json(*number);
    } else if (const PreferenceValue* plain = Preferences::Find(key)) {
        std::visit([&value](const auto& stored) { value = stored; }, *plain);
    }
}

/// A key may hold blanks, so the value is taken from the end of the line.
void Set(Call& call) {
    const std::string_view line = call.arguments.Rest();
    // A line that ends in a quote is split at the first blank followed by a quote, so the text may
    // hold blanks; any other line is split at its last blank. `my key 5` sets "my key" to 5, and
    // `my key "a b"` sets it to "a b".
    const auto split = line.ends_with('"') ? line.find(" \"") : line.rfind(' ');
    if (split == line.npos) throw std::runtime_error("a key and a value were expected");
    const std::string key(Trim(line.substr(0, split)));
    // Throws on a value that isn't JSON, before anything is set or committed.
    const Json value = Json::parse(line.substr(split));
    if (value.is_string()) {
        SavePrefs::SetString(key, value.get<std::string>());
    } else {
        SavePrefs::SetFloat(key, value.get<float>());
    }
    Storage::Commit();
}

// The lambdas capture nothing, which is what lets them be stored as plain function pointers beside
// the named handlers. `wait` runs frames, whereas `skip` only moves the clock.
const TextMap<void (*)(Call&)> kCommands{
    {"wait", [](Call& call) { call.driver.Wait(call.arguments.Number()); }},
    {"skip", [](Call& call) { call.driver.Skip(call.arguments.Number()); }},
    {"look", LookAround},
    {"battle", DescribeBattle},
    {"tap", Tap},
    {"press", [](Call& call) { call.driver.Press(call.arguments.Point()); }},
    {"move", [](Call& call) { call.driver.Move(call.arguments.Point()); }},
    {"release", [](Call& call) { call.driver.Release(); }},
    {"escape", [](Call& call) { call.driver.Escape(); }},
    {"follow", [](Call& call) { call.reply["asked"] = EnumName(FollowTutorial(call.driver)); }},
    {"type", Type},
    {"shot", Shot},
    {"lint", [](Call& call) { call.reply["problems"] = LintScreen(); }},
    {"get", Get},
    {"set", Set},
    {"rich", [](Call& call) { Saves::MakeRich(call.driver, static_cast<float>(call.arguments.Number())); }},
    {"restart", [](Call& call) { call.driver.Restart(); }},
    {"quit", [](Call& call) { call.driver.Quit(); }},
};

}  // namespace

std::string RunCommand(GameDriver& driver, std::string_view line) {
    Json reply{{"ok", true}};
    try {
        Call call{driver, Arguments(line), reply};
        const std::string name(call.arguments.Word());
        if (!kCommands.contains(name)) throw std::runtime_error("no such command: " + name);
        // A save is made before the game's first frame.
        if (name != "set" && name != "get" && name != "rich") driver.Start();
        kCommands.at(name)(call);
    } catch (const std::exception& error) {
        if (dynamic_cast<const AssetError*>(&error)) Failures::Record(error);
        // Replaces the whole reply, so nothing that a handler wrote before it threw is sent.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // Taken on success and on failure alike, and after the catch, so an `AssetError` recorded
    // there is part of this very answer.
    reply["failures"] = Failures::Take();
    // Invalid UTF-8 is replaced instead of throwing, which matters because this line stands
    // outside the try block.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace redoubt
