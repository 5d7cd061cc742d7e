#pragma once

#include "framework/data/id_list.h"

namespace tide {

/// The ways in which a hooked fish fights.
TIDE_ENUM(FishTypeId, uint32_t, SML, NML, BIG, ANG, HUG, THN, FLT, JEL, OCT, SHK, RAY, WRG, TUT, DNO, KAP, MMD, SSHK,
          SANG, SSQD, STUT, SDNO, SDRG, SMNT, SRGJ, SRAY, SOCT, SALG, SBET, GZNZ, GMNT, MKJRA, MEBII, MWANI, MORCA, FRG,
          GNMZ, ARA, SFRG, MKIGY, GRGT, GOCT, Invalid = 0xFFFFFFFF);

}  // namespace tide
