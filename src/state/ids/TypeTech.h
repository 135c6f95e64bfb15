#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The kinds of tech module, four to a class. Both names and numbers are stored.
NAMED_ENUM(TypeTech, AegisFortitude, TitaniumBastion, EarthforgedBulwark, PhoenixWard, OblivionsEdge,
           Stormbreaker, FangOfTheVoid, BlazetongueReape, ProsperitysGrasp, VortexExcavator,
           AlchemistsSatchel, MidasTouch, ArcaneCodex, CelestialScepter, GrimoireAbyss, AstralConduit);

}  // namespace redoubt
