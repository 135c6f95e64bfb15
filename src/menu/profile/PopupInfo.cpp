/*
 * Fills the profile panel and keeps it current while the player edits it. Each appearance reloads
 * the name, portrait and records from the saved state, scrolls to the top and hides the currency
 * bar, which comes back when the panel disappears. The name and portrait can also change while the
 * panel is open, so ShowPlayer listens for both events.
 */
#include "engine/layout/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/events/EventDispatcher.h"
#include "framework/helpers/Extensions.h"
#include "framework/language/LanguageManager.h"
#include "framework/panels/UIPanel.h"
#include "menu/profile/AvatarSource.h"
#include "state/GameDatas.h"
#include "widgets/currency/CurrencyBar.h"

namespace redoubt {

/// The profile: the player's name, portrait, records, statistics and equipped relics.
class PopupInfo : public UIPanel {
public:
    PopupInfo() {
        Bind("btn_edit", "OpenEdit", [this] { Find("Obj_Edit").SetActive(true); });
        Bind("Obj_Edit/btn_changeName", "OpenChangeName", [this] { Find("Obj_ChangeName").SetActive(true); });
    }

    UiPanelType GetId() const override { return UiPanelType::PopupInfo; }

private:
    void OnAppear() override {
        UIPanel::OnAppear();
        ShowPlayer();
        ShowRecords();
        Find<ScrollView>("content").SetOffset(0);
        // The bar is a shared instance, so OnDisappear has to switch it on again, or it would stay
        // hidden after the profile is closed.
        TopUI_Currency::instance()->node.SetActive(false);
    }

    void OnDisappear() override {
        UIPanel::OnDisappear();
        TopUI_Currency::instance()->node.SetActive(true);
    }

    void OnStart() override {
        EventDispatcher::AddEvent(EventID::OnChangedAvatar, this, &PopupInfo::ShowPlayer);
        EventDispatcher::AddEvent(EventID::OnChangedName, this, &PopupInfo::ShowPlayer);
    }

    void ShowPlayer() {
        txt_name.SetPlainText(GameDatas::user_name());
        img_avatar.SetPicture(AvatarSource::Shared().Chosen().sprite);
    }

    void ShowRecords() {
        // Worlds count from 0 and are shown from 1: world 2 reads as 3, while the wave lookup
        // keeps the raw 2.
        const int world = GameDatas::GetHighestWorld();
        txtHighWaveInWorld.SetText(LanguageManager::GetText("higest_wave_x_in_world_x") + " " +
                                   ToText(world + 1));
        txtHighWave.SetText(ToText(GameDatas::GetHighestWaveInWorld(world)));

        // The enumerator's name is both the text key and the picture's name under "ranks/", so
        // renaming a rank means renaming those two with it.
        const std::string rank = EnumName(static_cast<TypeRank>(GameDatas::GetHighestRank()));
        txtHighRank.SetText(LanguageManager::GetText(rank));
        imgRank_.SetPicture("ranks/" + rank);

        txtGold.SetText(Extensions::FormatNumber(GameDatas::Gold()));
    }

    Label& txt_name = Find<Label>("txt_name");
    Image& img_avatar = Find<Image>("img_avatar");
    Label& txtHighWave = Find<Label>("txtHighWave");
    Label& txtHighWaveInWorld = Find<Label>("txtHighWaveInWorld");
    Label& txtHighRank = Find<Label>("txtHighRank");
    Image& imgRank_ = Find<Image>("imgRank");
    Label& txtGold = Find<Label>("txtGold");
};

REGISTER_COMPONENT(PopupInfo);

}  // namespace redoubt
