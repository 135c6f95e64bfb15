#pragma once

#include "engine/core/Enum.h"

namespace redoubt {

/// The nicknames of the ladder's opponents, shown as they are spelt here.
NAMED_ENUM(NameUserType, Kaelixx, Brannoc, Velmira, Zorvath, Ithrael, Quennor, Draxxen, Myrrowin, EmberTomas,
           FrostIngrid, DuskAnnika, FlareMarco, SpecterNils, RazorElsa, VolleyGreta, WraithPavel, SleetOskar,
           GaleRafael, HarutoKai, MinaEdge, SeojinZ, HyunDash, PriyaBolt, RohanCleaver, LiHexa, XiaoPulse,
           FaridRaider, NadiaWrath, KofiCyclone, ZolaSting, JabariWarden, ImaniStrider, KarimPyramid,
           SalmaComet, YonasMayhem, ChipoMarksman, MoyoColossus, AyoCloak, OwenBerserk, ChloeOverdrive,
           SantiagoNitro, LuciaTracer, PabloEruption, CarmenHavok, GabrielFault, RamonAbyss, RenataMyth,
           AndresRupture, HarveySquall, MaeveWisp, KeoniDrifter, LeilaniCrash, MakoaFeral, NaluShock,
           HassanWrecker, ReemEclipse, TariqSaber, NourLance, IronWarden, GlassTempest, CobaltHowler,
           VelvetRaptor, ScarletMantis, QuartzSentinel, AshenHarbinger, PrismCorsair, RustedGolem,
           HollowMonarch, SilentJackal, VortexMonk, StaticViper, BrassKraken, PaleRevenant, GildedLynx,
           RogueComet, CinderWolf, FeralOracle, SableNomad, GraniteFist, JadeCrusader, MoltenHerald,
           PolarBanshee, TwilightOgre, CrystalRonin, FleetMarauder, GrimLantern, AmberSiren, WildHydra,
           NovaTrooper, HexWarlock, StarlitPaladin, BoneCourier, MirageRanger, TundraBrute, LoneVanguard,
           ArcticPirate, ChromeDervish, SolsticeRider, ThornDruid, EclipseDuelist, VividCentaur, RiftScout,
           SunkenTyrant, DreadPiper, NimbusGryphon, CopperHornet, OrbitWidow, BrambleKnave, Bram);

}  // namespace redoubt
