#pragma once

#include "framework/data/id_list.h"

namespace tide {

/// The shapes that fish have while they swim free.
TIDE_ENUM(FishShadowId, uint32_t, SHOAL, NML, BIG, RAY, WRG, OCT, TUT, DNO, SP01, SHK, SSHK, GSSHK, SANG, GSANG, SSQD,
          GSSQD, STUT, GSTUT, SDNO, GSDNO, SDRG, GSDRG, SMNT, GSMNT, SRGJ, GSRGJ, TAT, OPR, MIZ, SRAY, GSRAY, SOCT,
          GSOCT, SALG, GSALG, SBET, GSBET, GZM, GZNZ, GMNT, MKJRA, MEBII, MWANI, SP02, SP03, DNO_N, DNO_S, DNO_O, DNO_G,
          DNO_F, DRG_N, DRG_S, DRG_O, DRG_G, DRG_F, MEC_N, MEC_S, MEC_O, MEC_G, MEC_F, RGJ_N, RGJ_S, RGJ_O, RGJ_G,
          RGJ_F, PEN, WOO, JEL01, JEL02, JEL03, TIK, TIK_I, LUXQ50, LUXQ51, GRABK, SMRDN, GSMRDN, GALG, SKJRA, GSKJRA,
          GMNB, GWRG, GSHK, GMZNZ, GDRG, MGR_G, MGR_SS, MGR_SG, SLG, HTD, KSHK, SWRG, GSWRG, CRB, MYDK, SP05, MORCA,
          FRG, GNMZ, SFRG, GSFRG, MKIGY, GRGT, GOCT, Invalid = 0xFFFFFFFF);

}  // namespace tide
