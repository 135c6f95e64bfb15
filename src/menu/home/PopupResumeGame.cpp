/*
 * Asks what to do with an interrupted battle and starts the game either way. It works on
 * GameDatas::CurrentWorld, so the world must be chosen before the popup is opened.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/panels/UIPanel.h"
#include "menu/home/WorldLooks.h"
#include "rules/GameManager.h"
#include "state/GameDatas.h"

namespace redoubt {

/// Offers to go on with the battle that was cut short in the chosen world, or to start it afresh.
class PopupResumeGame : public UIPanel {
public:
    PopupResumeGame() {
        Bind("btn_resume", "BtnResumeRound", &PopupResumeGame::BtnResumeRound);
        Bind("btn_end", "BtnEndRound", &PopupResumeGame::BtnEndRound);
    }

    UiPanelType GetId() const override { return UiPanelType::PopupResumeGame; }

private:
    // Filled at each appearance, because another world may have been chosen since the last one.
    void OnAppear() override {
        UIPanel::OnAppear();
        const int world = GameDatas::CurrentWorld();
        planet.SetPicture(PlanetOf(world));
        txtWorld.SetText(WorldName(world));
        txtWave.SetText(LanguageManager::GetText("wave") + " " +
                        std::to_string(GameDatas::GetWaveInResume(world)));
    }

    void BtnResumeRound() { Gm().PlayGame(true); }

    void BtnEndRound() {
        // The resume mark is cleared before the new battle starts; otherwise the home screen would
        // go on offering the abandoned one for this world.
        GameDatas::ResumeWave(GameDatas::CurrentWorld(), false);
        Gm().PlayGame(false);
    }

    Image& planet = Find<Image>("planet");
    Label& txtWorld = Find<Label>("txtWorld");
    Label& txtWave = Find<Label>("txtWave");
};

REGISTER_COMPONENT(PopupResumeGame);

}  // namespace redoubt
