#include <filesystem>
#include <set>

#include "app/SaveNotice.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "framework/language/LanguageManager.h"
#include "support/GameTest.h"

namespace redoubt {
namespace {

/// A window's size and the language played in it, so that longer texts meet each shape of window.
struct Window {
    Vec2 size;
    const char* language;
};

void PrintTo(const Window& window, std::ostream* out) {
    *out << window.size.x << "x" << window.size.y << " " << window.language;
}

/// What the home screen opens: the button that opens it, and what Escape closes when it is a popup.
struct Opening {
    const char* button;
    const char* popup;
};

constexpr Opening kOpenings[] = {
    {"BtnDailyQuest", "PopupBeginerQuest"},
    {"BtnQuestsReward", "PopupQuestReward"},
    {"BtnDailyReward", "PopupDailyGift"},
    {"BtnLuckyDraw", "PopupLuckyDraw"},
    {"BtnEvent", "PopupEvent"},
    {"BtnArena", "PopupArena"},
    {"BtnUltimateWeapon", "PopupUltimateWeapon"},
    {"BtnChange", "PopupChangeRelics"},
    {"BtnTechSystem", "PopupTechSystem"},
    {"BtnMileStones", "PopupMileStones"},
    {"BtnSetting", "PopupSettingsHome"},
    {"BtnInfo", "PopupInfo"},
    {"TabCtrlBottom/OnClickTab", nullptr},
};

/// What of a widget shows: its rectangle on the canvas, cut by every list or frame around it that clips.
Rect ShownRect(const Widget& widget) {
    Rect shown = widget.CanvasRect();
    for (const Node* node = widget.node.Parent(); node; node = node->Parent()) {
        if (node->widget && node->widget->clips) shown = Intersection(shown, node->widget->CanvasRect());
    }
    return shown;
}

/// A player past the tutorial with much bought, whose save was damaged and put back: the notice of it shows.
class SaveNoticeJourney : public GameTest, public testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        Saves::MakeRich(game, 0.5f);
        StartAtHome();
        Restart();
        game.Restart([this] {
            const auto file = folder.Path("AllItemChallenge.json");
            std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        });
        WaitForScene("GameMenu");
        Screen::SetPixelSize(GetParam().size);
        LanguageManager::SetLanguage(GetParam().language);
        ShowNotice();
    }

    void ShowNotice() {
        SaveNotice::instance()->Show({StorageNotice::SaveRestored});
        game.Wait(0.5);
    }

    /// Every button that a tap would reach, scrolled into view where it lies in a list, but the notice's own.
    std::set<const Button*> Reachable() {
        std::set<const Button*> reachable;
        for (const Button* button : game.Buttons("")) {
            if (button != banner() && GameDriver::IsPressable(*button)) reachable.insert(button);
        }
        return reachable;
    }

    Button* banner() {
        const std::vector<Button*> found = game.Buttons("SaveNotice/banner");
        return found.empty() ? nullptr : found.front();
    }
};

TEST_P(SaveNoticeJourney, StandsInTheWayOfNothingThatTheHomeScreenOpens) {
    ASSERT_TRUE(banner());
    for (const Opening& opening : kOpenings) {
        SCOPED_TRACE(opening.button);
        Tap(opening.button);
        const Rect notice = banner()->CanvasRect();
        for (const Button* button : game.Buttons("")) {
            if (button == banner() || !button->IsPressable()) continue;
            EXPECT_FALSE(ShownRect(*button).Overlaps(notice)) << button->node.Name();
        }
        const std::set<const Button*> reachable = Reachable();

        Tap("SaveNotice/banner");
        EXPECT_EQ(Reachable(), reachable) << "the notice blocked what a finger could reach without it";
        ShowNotice();
        if (!opening.popup) continue;
        game.Escape();
        game.Wait(1);
        EXPECT_FALSE(Shows(opening.popup)) << "Escape left it open";
        EXPECT_TRUE(banner());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SaveNoticeJourney,
                         testing::Values(Window{{540, 960}, "English"}, Window{{1080, 2400}, "Spanish"},
                                         Window{{1600, 900}, "Vietnamese"}));

}  // namespace
}  // namespace redoubt
