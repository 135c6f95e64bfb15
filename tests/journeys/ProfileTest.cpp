/*
 * Covers the profile popup and the home settings: records, name, avatar, volume and language. The
 * tests tap through the popups and compare the labels shown with the values stored, and restart
 * where a choice has to last. Picking and confirming are separate steps for avatars and languages,
 * and the tests check that a pick alone changes nothing.
 */
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/language/LanguageManager.h"
#include "state/GameDatas.h"
#include "support/GameTest.h"

namespace redoubt {
namespace {

class ProfileTest : public GameTest {
protected:
    // Expects the name field to be open. A refused name leaves it open, so several tries can
    // follow one another.
    void Rename(std::string_view name) {
        ASSERT_TRUE(game.Type(name));
        Tap("Obj_ChangeName/Confirm");
    }
};

TEST_F(ProfileTest, ShowsRecordsAndEquippedRelicsInPlaceOfTheTopBar) {
    GameDatas::SetHighestWorld(5);
    GameDatas::SetHighestWaveInWorld(2, 310);
    GameDatas::SetHighestWaveInWorld(5, 900);
    GameDatas::SetRelicEquiped(TypeRelic::HoneyDrop);
    GameDatas::SetRelicEquiped(TypeRelic::DemonsPact);
    StartAtHome();
    Tap("BtnInfo");

    EXPECT_EQ(TextOf("PopupInfo/txtHighWave"), "900");
    EXPECT_EQ(TextOf("infoElementPlayer/txt_info", 0), "01/03/2027");
    EXPECT_EQ(TextOf("infoElementPlayer/txt_info", 1), "310");
    // Worlds are stored from 0 and shown from 1, so 5 reads as 6.
    EXPECT_EQ(TextOf("infoElementPlayer/txt_info", 2), "6");
    // HoneyDrop was equipped first, yet Demon's Pact leads: the list does not follow the order of
    // equipping.
    EXPECT_EQ(TextOf("txtNameRelic", 0), "Demon's Pact");
    EXPECT_FALSE(Shows("TopUI_Currency"));

    Tap("PopupInfo/Close");
    EXPECT_TRUE(Shows("TopUI_Currency"));
    Tap("BtnInfo");
    // Opening the popup again must not add the two relics a second time.
    EXPECT_EQ(game.Widgets("txtNameRelic").size(), 2);
}

TEST_F(ProfileTest, ANameIsCountedInCharactersAndCutToFit) {
    StartAtHome();
    Tap("BtnInfo");
    Tap("OpenEdit");
    Tap("OpenChangeName");

    // The second name has two characters but six bytes in UTF-8, so counting bytes would let it
    // pass. The third has five characters, of which one is left without the spaces around it.
    for (const char* tooShort : {"Al", "Ễễ", "  A  "}) Rename(tooShort);
    EXPECT_EQ(GameDatas::user_name(), "playerid_1");

    Rename("Nguyễn Thị Hồng Nhung");
    // The cut falls after 14 characters, with the spaces counted and an accented letter counted as
    // one.
    EXPECT_EQ(TextOf("Obj_Edit/txtName"), "Nguyễn Thị Hồn");
    EXPECT_EQ(TextOf("PopupInfo/txt_name"), "Nguyễn Thị Hồn");
    Restart();
    EXPECT_EQ(GameDatas::user_name(), "Nguyễn Thị Hồn");
}

TEST_F(ProfileTest, ANameIsShownAsTyped) {
    StartAtHome();
    Tap("BtnInfo");
    Tap("OpenEdit");
    const auto shownWidth = [this] {
        return dynamic_cast<Label&>(*game.Widgets("Obj_Edit/txtName").front()).TextRect().size.x;
    };
    Tap("OpenChangeName");
    Rename("Ali");
    const float plain = shownWidth();

    Tap("OpenChangeName");
    Rename("<b>Ali</b>");
    EXPECT_EQ(TextOf("Obj_Edit/txtName"), "<b>Ali</b>");
    // If the tags were read as markup, the name would be about as wide as "Ali". Twice that width
    // leaves room for bold type.
    EXPECT_GT(shownWidth(), 2 * plain) << "the tags are shown, not read";
}

TEST_F(ProfileTest, OnlyAnUnlockedAvatarCanBeWorn) {
    constexpr int kCybernova = static_cast<int>(TypeAvatar::AVATAR_CYBERNOVA);
    StartAtHome();
    Tap("BtnInfo");
    Tap("OpenEdit");
    Tap("AvatarElement", kCybernova);
    Tap("ContentPortrait/Confirm");
    EXPECT_EQ(GameDatas::id_avatar(), 0);
    EXPECT_EQ(game.Buttons("AvatarElement").size(), 5);

    GameDatas::UnlockAvatar(TypeAvatar::AVATAR_CYBERNOVA);
    // After the unlock the pick alone still leaves avatar 0 in place until it is confirmed.
    Tap("AvatarElement", kCybernova);
    EXPECT_EQ(GameDatas::id_avatar(), 0);
    Tap("ContentPortrait/Confirm");
    EXPECT_EQ(GameDatas::id_avatar(), kCybernova);
}

using SettingsJourneyTest = GameTest;

TEST_F(SettingsJourneyTest, OnlyFullVolumeSwitchesOff) {
    StartAtHome();
    // At 0.6 the tap raises the sound to 1, while the music, which is at full volume, goes to 0.
    AudioManager::SetVolumeSound(0.6f);
    Tap("BtnSetting");
    Tap("OnActiveSound");
    Tap("OnActiveMusic");
    EXPECT_EQ(AudioManager::VolumeSound(), 1);
    EXPECT_EQ(AudioManager::VolumeMusic(), 0);

    game.Tap(*game.Widgets("sliderMusic").front());
    EXPECT_EQ(AudioManager::VolumeMusic(), 1);
}

TEST_F(SettingsJourneyTest, ALanguageChangesOnlyWhenAPickIsConfirmed) {
    StartAtHome();
    Tap("BtnSetting");
    Tap("BtnLanguage");
    Tap("ButtonLanguage", 2);
    // Closing drops the pick, so confirming after reopening finds nothing picked and the language
    // stays English.
    Tap("obj_Language/Close");
    Tap("BtnLanguage");
    Tap("ChangeLanguage");
    EXPECT_EQ(LanguageManager::language(), "English");

    Tap("BtnSetting");
    Tap("BtnLanguage");
    Tap("ButtonLanguage", 1);
    Tap("ChangeLanguage");
    Tap("BtnSetting");
    EXPECT_EQ(TextOf("PopupSettingsHome/txt_title"), "Ajustes");
    Restart();
    EXPECT_EQ(LanguageManager::language(), "Spanish");
}

}  // namespace
}  // namespace redoubt
