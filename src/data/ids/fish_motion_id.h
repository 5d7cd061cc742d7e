#pragma once

#include "framework/data/id_list.h"

namespace tide {

/// The sets of fish animations.
TIDE_ENUM(FishMotionId, uint32_t, sml, nml, thn, hug, puf, wrg, flt, big, ang, shk, ray, mnt, oct, sqd, jel, tut, kap,
          mmd, dno, Sshrk, Sang, Ssqud, Stut, Sdno, wvn, drg, rgj, Sdrg, Smnt, Srgj, Sray, Soct, Salg, Sbet, Gznz, Gmnt,
          png, Skjr, Sebi, Swan, XSoct, Xshk, bdf, gip, ANoct, Gmnb, Gwrg, Smss, Scrb, Sslg, tiki, tikn, tiks, Gdrg,
          ANjel, ANdrg, Gshrk, vors, slg, htd, Sydk, crb, Swrg, Bhug, Sorc, ebi, frg, frg2, Sfrg, tu2, Skgy, Goct,
          Invalid = 0xFFFFFFFF);

}  // namespace tide
