#pragma once

#include "engine/core/named_enum.h"

namespace tide {

/// Everything a fish can be asked to act out. A set of motions has clips for some of them.
TIDE_ENUM(FishAnimationType, int32_t, Wait, SwimA, SwimB, SwimC, SwimR, SwimL, TurnR45, TurnL45, TurnR180, TurnL180, Up,
          Down, OriginA, Pick, HitR, HitL, HitRb, HitLb, HitLimit, Battle1, Battle2, Battle1b, Battle2b, Multi,
          PreEscape, Escape, Catch, DamageM, DamageL, DamageSwim, DamageWake, Appear01, EscapeIre, HitIre, OriginAIre,
          Rampage, AngerR1, AngerR2, AngerL1, AngerL2, QuorinAttackR1, QuorinAttackR2, QuorinAttackR3, QuorinAttackR4,
          QuorinAttackR5, QuorinAttackL1, QuorinAttackL2, QuorinAttackL3, QuorinAttackL4, QuorinAttackL5, ExitR1,
          ExitR2, ExitL1, ExitL2, Skill, CatchBoss, Escape2, QuestResult, Appear02, Book, StandWait, StandWaitR_Start,
          StandWaitR_Loop, StandWaitR_End, StandWaitL_Start, StandWaitL_Loop, StandWaitL_End, StandWalk, StandShakeA,
          StandShakeB, StandGrooming_Start, StandGrooming_Loop, StandGrooming_End, AQSand1, AQSand2, AQSand3, Count,
          Invalid = -1);

}  // namespace tide
