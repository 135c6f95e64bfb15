/*
 * Lists the portraits and keeps a provisional pick in indexAvatar. A click on an unlocked element
 * reaches Select, which moves the mark, and only Confirm writes the pick to GameDatas. Enabling
 * the picker starts again from the stored portrait.
 */
#include <vector>

#include "engine/layout/ComponentTypes.h"
#include "engine/layout/Layout.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "menu/profile/AvatarElement.h"
#include "rules/progress/QuestEventManager.h"
#include "state/GameDatas.h"

namespace redoubt {

/// The avatar picker. A pick is worn only once it is confirmed.
class ContentPortrait : public GameActor {
public:
    ContentPortrait() { Bind("btn_confirm", "Confirm", &ContentPortrait::Confirm); }

private:
    void OnCreate() override {
        for (const DataAvatar& avatar : AvatarSource::Shared().dataAvatars) {
            auto& element = Layout::Instantiate<AvatarElement>("profile/AvatarElement", Find("elements"));
            element.SetUp(avatar);
            element.onPicked.Connect(*this, [this](TypeAvatar picked) { Select(picked); });
            elements.push_back(&element);
        }
        // Keeps the locks right if an avatar is unlocked while the picker is already there.
        EventDispatcher::AddEvent(EventID::OnRefeshAvatarUnlock, this, &ContentPortrait::CheckUnlocks);
    }

    void OnEnable() override {
        CheckUnlocks();
        // Drops a pick that was made earlier but never confirmed.
        Select(AvatarSource::Shared().Chosen().typeAvatar);
    }

    void CheckUnlocks() {
        for (AvatarElement* element : elements) element->CheckUnlock();
    }

    void Select(TypeAvatar avatar) {
        indexAvatar = avatar;
        for (AvatarElement* element : elements) element->SetSelected(element->typeAvatar() == avatar);
    }

    void Confirm() {
        QuestEventManager::SkinChanged(1);
        // Stored as the enum's number, which AvatarSource::Chosen reads back as an index.
        GameDatas::id_avatar.Set(static_cast<int>(indexAvatar));
        AudioManager::PlaySoundStatic("equip");
    }

    std::vector<AvatarElement*> elements;
    TypeAvatar indexAvatar{};
};

REGISTER_COMPONENT(ContentPortrait);

}  // namespace redoubt
