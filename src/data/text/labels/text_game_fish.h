/*
 * Numbers the fish names from 0x1000000. The table number is zero here, so an id is that base plus
 * the place in the list. The list runs past 256 names, so a place needs more than the lowest byte:
 * luxq50 is 0x10000FF and luxq51 is 0x1000100. The digits in a member's name say nothing about its
 * place, since oldf05 is 0x100001B but oldf00 is 0x1000046.
 */
#pragma once

#include "data/text/text_id.h"

namespace tide {

/// Text labels: the names of fish.
TIDE_ENUM(TextGameFish, uint32_t, akae00 = 0x1000000, akae01, akae02, anko00, anko01, anko03, aran00, brem01, brem02,
          buri00, hata01, heso00, hirm00, hirm01, hirm02, hugu00, hugu01, hugu02, hugu03, hugu04, hugu05, isid00,
          jell00, kajk00, kakr00, katu00, kodi00, oldf05, magr00, maji00, marb00, marb01, nple00, nyoh00, onik00,
          onio00, onio01, pira00, prrc00, sake00, samm00, shrk00, shrk01, shrk02, sira00, squd00, squd01, tako00,
          tako01, tati00, tatu00, utub00, utub02, yagr00, yagr01, akae50, anko50, hugu54, kajk50, onio51, tako50,
          kapa51, mamd51, anmo00, anmo50, choc00, kabt00, kame00, kame01, kodi51, oldf00, oldf01, oldf02, oldf03,
          oldf04, oldf09, kodi01, oldf07, oldf08, kapa61, ruri00, ssmo00, maji01, ruri50, ssmo50, maji51, squd50,
          anko53, kakr01, kakr51, mamd61, kabt50, kame02, kame52, oldf58, oldf06, oldf10, oldf51, shrk50, squd51,
          shrk04, dgfs00, dgeg00, dgby00, dglz00, dgst00, dgnm00, dgwv00, dgfg00, dgbg00, dgor00, dgor01, dgsp70,
          dgsp71, dgtm00, dgrd00, dgrd70, kakr60, hugu61, pira60, katu60, onio60, tatu60, heso60, anko62, kakj60,
          akae60, akae61, kakj70, tatu70, shrk67, akae62, akae71, rgfs00, rgfs01, rgfs02, rgfs03, rgfs04, rgfs05,
          rgfs06, rgfs07, rgfs08, rgor00, rgor01, rgsp70, rgsp71, rgsp09, rgsp10, rgsp72, akae05, akae06, akae52,
          akae55, altg00, altg50, anko04, beta00, beta50, brem03, cira00, cira50, hata02, heso01, heso50, hime00,
          hirm52, kajk01, kame03, anko54, pira01, shrk05, shrk06, shrk09, shrk51, shrk52, shrk56, tako02, tako03,
          tako52, tati01, tatu01, akae03, shrk03, keyf00, peng00, upaa00, jell01, jell02, jell03, kjra00, ebii00,
          wani00, tkra00, tkra01, tkra02, tkra03, tkra04, kabt01, magr01, tako04, tatu02, nple01, shrk08, kame04,
          akae07, sira01, kajk02, anmo01, anko05, kabt51, sira50, kjra01, kjra51, yegs00, dmng00, ksuo00, tako05,
          jell05, anmo02, shrk12, heso02c, jell04, digs00, shrk13, tako06c, tako51, jell50, shrk14, shrk53, manb00,
          heso03, shrk10, heso04, shrk11, dgor02, rabk00, argt00, shrk15, anko06, squd02, kame05, mssu00, crab00,
          shrk16, dgrd01, shrk17, slug00, lumo00, lumo01, lumo02, lumo03, lumo04, lumo05, lumi00, lumi01, luxq50,
          luxq51, kajk60, kajk70, magr02, magr03, magr04, tnkc00, magr50, magr52, vors00, tkra05, pond01, pond02,
          pond03, pond04, pond05, pond06, pond07, pond08, pond09, pond10, pond11, pond12, pond13, pond14, rcno00,
          rcno01, rcno02, rcno03, rcno04, rcno05, rcno06, rcno07, rcno08, rcsp00, rcsp01, rcsp02, rcsp03, rcsp04,
          rcsp05, rcsp06, rcsp07, rcsp08, rcgo00, rcgo01, rcgr00, rcmo00, rcgm00, rcsp09, rcma00, boxf00, boxf01,
          boxf02, tako06, Invalid = 0xFFFFFFFF);

// The specialization matches this exact type; a const or reference form of TextGameFish still gets
// the general false, so a template has to test the plain type. Spelling counts in the list above:
// kakj60 and kajk60 are two members with different ids, 0x100007D and 0x1000101, and a swapped
// pair of letters compiles without complaint. The same holds for tako06c and tako06.
template <>
inline constexpr bool isTextLabel<TextGameFish> = true;

}  // namespace tide
