#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The relics. Both names and numbers are stored.
NAMED_ENUM(TypeRelic, DemonsPact, PhoenixFeather, ChronoCore, HoneyDrop, BloodfangAmulet, DragonsBreath,
           CelestialBlade, VoidFang, StoneGuardian, ShadowCloak, SanctuaryOrb, AlchemistsStone,
           MerchantsFortune, TreasureCompass, GoldenTouch, KingsTribute, StormcallerTotem, SoulHarvester,
           EclipseEye, ChaosRune, FrostboundSigil, OrbOfOmniscience, NecromancersGrasp, TwilightCrystal,
           LunarCharm, DimensionalRift, WhisperingRelic, VeilOfTheUnknown, HourglassOfOblivion, EldritchSigil,
           None);

}  // namespace redoubt
