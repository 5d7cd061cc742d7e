/*
 * Numbers the fish book's texts from 0x1050000, table number 0x05. The list follows the fish names
 * for long stretches but leaves some out, so a fish's place here differs from its place in
 * TextGameFish. With akae02 absent, anko00 is 0x1000003 as a name and 0x1050002 as an entry; with
 * prrc00 absent too, sake00 is 0x1000027 against 0x1050025. Swapping the table number in a fish's
 * id therefore gives another fish's entry. The pond fish, pond01 to pond14, have names but no
 * entry, so a lookup from fish to entry must allow for none.
 */
#pragma once

#include "data/text/text_id.h"

namespace tide {

/// Text labels: the fish book's entries.
TIDE_ENUM(TextGameFishbook, uint32_t, akae00_Explanation = 0x1050000, akae01_Explanation, anko00_Explanation,
          anko01_Explanation, anko03_Explanation, aran00_Explanation, brem01_Explanation, brem02_Explanation,
          buri00_Explanation, hata01_Explanation, heso00_Explanation, hirm00_Explanation, hirm01_Explanation,
          hirm02_Explanation, hugu00_Explanation, hugu01_Explanation, hugu02_Explanation, hugu03_Explanation,
          hugu04_Explanation, hugu05_Explanation, isid00_Explanation, jell00_Explanation, kajk00_Explanation,
          kakr00_Explanation, katu00_Explanation, kodi00_Explanation, oldf05_Explanation, magr00_Explanation,
          maji00_Explanation, marb00_Explanation, marb01_Explanation, nple00_Explanation, nyoh00_Explanation,
          onik00_Explanation, onio00_Explanation, onio01_Explanation, pira00_Explanation, sake00_Explanation,
          samm00_Explanation, shrk00_Explanation, shrk01_Explanation, shrk02_Explanation, sira00_Explanation,
          squd00_Explanation, squd01_Explanation, tako00_Explanation, tako01_Explanation, tati00_Explanation,
          tatu00_Explanation, utub00_Explanation, utub02_Explanation, yagr00_Explanation, yagr01_Explanation,
          akae50_Explanation, anko50_Explanation, hugu54_Explanation, kajk50_Explanation, onio51_Explanation,
          tako50_Explanation, kapa51_Explanation, anmo00_Explanation, anmo50_Explanation, choc00_Explanation,
          kabt00_Explanation, kame00_Explanation, kame01_Explanation, kodi51_Explanation, oldf00_Explanation,
          oldf01_Explanation, oldf03_Explanation, oldf04_Explanation, oldf09_Explanation, kodi01_Explanation,
          oldf07_Explanation, oldf08_Explanation, ruri00_Explanation, ssmo00_Explanation, maji01_Explanation,
          ruri50_Explanation, ssmo50_Explanation, maji51_Explanation, squd50_Explanation, anko53_Explanation,
          kakr01_Explanation, kakr51_Explanation, kabt50_Explanation, kame02_Explanation, kame52_Explanation,
          oldf06_Explanation, oldf51_Explanation, shrk50_Explanation, squd51_Explanation, shrk04_Explanation,
          dgfs00_Explanation, dgeg00_Explanation, dgby00_Explanation, dglz00_Explanation, dgst00_Explanation,
          dgnm00_Explanation, dgwv00_Explanation, dgfg00_Explanation, dgbg00_Explanation, dgor00_Explanation,
          dgor01_Explanation, dgsp70_Explanation, dgsp71_Explanation, dgtm00_Explanation, dgrd00_Explanation,
          dgrd70_Explanation, kakr60_Explanation, hugu61_Explanation, pira60_Explanation, katu60_Explanation,
          onio60_Explanation, tatu60_Explanation, heso60_Explanation, anko62_Explanation, kajk60_Explanation,
          akae60_Explanation, akae61_Explanation, kajk70_Explanation, tatu70_Explanation, shrk67_Explanation,
          akae62_Explanation, akae71_Explanation, rgfs00_Explanation, rgfs01_Explanation, rgfs02_Explanation,
          rgfs03_Explanation, rgfs04_Explanation, rgfs05_Explanation, rgfs06_Explanation, rgfs07_Explanation,
          rgfs08_Explanation, rgor00_Explanation, rgor01_Explanation, rgsp70_Explanation, rgsp71_Explanation,
          rgsp09_Explanation, rgsp10_Explanation, rgsp72_Explanation, akae52_Explanation, anko04_Explanation,
          brem03_Explanation, cira00_Explanation, hata02_Explanation, heso50_Explanation, hirm52_Explanation,
          kajk01_Explanation, shrk05_Explanation, shrk06_Explanation, shrk52_Explanation, shrk56_Explanation,
          akae03_Explanation, shrk03_Explanation, keyf00_Explanation, peng00_Explanation, upaa00_Explanation,
          jell01_Explanation, jell02_Explanation, jell03_Explanation, kjra00_Explanation, ebii00_Explanation,
          wani00_Explanation, tkra00_Explanation, tkra01_Explanation, tkra02_Explanation, tkra03_Explanation,
          tkra04_Explanation, kabt01_Explanation, magr01_Explanation, tako04_Explanation, tatu02_Explanation,
          nple01_Explanation, shrk08_Explanation, kame04_Explanation, akae07_Explanation, sira01_Explanation,
          kajk02_Explanation, anmo01_Explanation, anko05_Explanation, kabt51_Explanation, sira50_Explanation,
          kjra01_Explanation, kjra51_Explanation, yegs00_Explanation, dmng00_Explanation, ksuo00_Explanation,
          tako05_Explanation, jell05_Explanation, anmo02_Explanation, shrk12_Explanation, heso02_Explanation,
          jell04_Explanation, digs00_Explanation, shrk13_Explanation, tako06c_Explanation, tako51_Explanation,
          jell50_Explanation, shrk14_Explanation, shrk53_Explanation, manb00_Explanation, heso03_Explanation,
          shrk10_Explanation, heso04_Explanation, shrk11_Explanation, dgor02_Explanation, rabk00_Explanation,
          argt00_Explanation, lumo00_Explanation, lumo01_Explanation, lumo02_Explanation, lumo03_Explanation,
          lumo04_Explanation, lumo05_Explanation, lumi00_Explanation, lumi01_Explanation, luxq50_Explanation,
          luxq51_Explanation, rcno00_Explanation, rcno01_Explanation, rcno02_Explanation, rcno03_Explanation,
          rcno04_Explanation, rcno05_Explanation, rcno06_Explanation, rcno07_Explanation, rcno08_Explanation,
          rcsp00_Explanation, rcsp01_Explanation, rcsp02_Explanation, rcsp03_Explanation, rcsp04_Explanation,
          rcsp05_Explanation, rcsp06_Explanation, rcsp07_Explanation, rcsp08_Explanation, rcgo00_Explanation,
          rcgo01_Explanation, rcgr00_Explanation, rcmo00_Explanation, rcgm00_Explanation, rcsp09_Explanation,
          rcma00_Explanation, tako06_Explanation, Invalid = 0xFFFFFFFF);

// This type and TextGameFish both satisfy TextLabel, so a template that takes whatever label it is
// given accepts a name where an entry was meant; the compiler tells them apart just where the
// exact type is asked for. Adding _Explanation to a fish's member name does not reach every entry
// either. The fish heso02c has heso02_Explanation, without the c, while tako06c keeps it in
// tako06c_Explanation. For kakj60 there is no entry under that spelling, but kajk60_Explanation
// exists.
template <>
inline constexpr bool isTextLabel<TextGameFishbook> = true;

}  // namespace tide
