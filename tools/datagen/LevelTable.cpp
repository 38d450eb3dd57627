// The level table: every level of the game, its rooms in play order and each room's waves.
//
//   level NAME GRADE [choice] [hoist] [alcove]
//     choice: difficulty triggers between the rooms; hoist: every corridor and room after the first is a
//     hoist part, raised two at a time by a difficulty choice (implies choice); alcove: a shut side door.
//   room WxL [reward FIRST/REPLAY] [fight] [health] [key] [roof|alpharoof]
//     a room of W by L units; reward steps while the level was never won / once won; fight: a trigger
//     inside the door starts the fight; health and key pickups; a roof over the exit or start corridor.
//   boss WxL ... items GRID:FAMILY,... tokens GRID:N replayitems ... replaytokens ...
//     the boss room, behind the boss door, with its special reward.
//   wave KIND[*N] ...
//     one wave: N enemies of Enemies/KIND; add a kind by naming its template.
#include "tools/datagen/Levels.h"

namespace datagen {

const char* LevelTableText() {
    return R"table(
level LVL_1 Easy
  room 20x20
    wave Melee*2
level LVL_2 Easy alcove
  room 20x20
    wave Melee*2
    wave Melee*3
  room 20x20 fight health
    wave Melee UniqueReward
    wave Splitting Melee
level LVL_3 Normal choice
  room 16x18 reward 1/1
    wave Melee
    wave Melee*2
  room 20x20 reward 2/1 fight key
    wave Splitting*2
  room 24x20 reward 2/2 health
    wave Melee*2
    wave UniqueReward Melee*2
level LVL_4_Boss Boss choice
  room 16x18
    wave Melee*2
  boss 24x26 reward 3/1 health items Monster:Grubnik,Spider tokens Plants:5 replayitems Monster:Hander replaytokens Plants:2
    wave Boss
level LVL_5 Easy
  room 16x18 reward 1/1
    wave Melee Ranged
  room 20x20 reward 1/1 fight key roof
    wave Leaper Melee
    wave UniqueReward Splitting
level LVL_6 Easy
  room 20x20 reward 1/1
    wave Turret Melee
  room 24x20 reward 1/1 fight health
    wave Splitting Leaper
    wave UniqueReward Melee
level LVL_7 Hard choice alcove
  room 24x20 reward 2/1 health alpharoof
    wave Leaper Turret Melee
    wave Ranged Splitting Leaper Turret
  room 20x24 reward 2/1 fight
    wave Turret Melee Ranged
    wave Splitting Leaper Turret Melee
  room 24x24 reward 3/2 health key
    wave Melee Ranged Splitting
    wave Leaper Turret Melee
    wave Ranged Splitting Leaper Turret
level LVL_8_Boss Boss choice
  room 20x24 reward 1/1 health
    wave Turret Melee Ranged
    wave Splitting Leaper Turret Melee
  boss 24x26 reward 3/1 health items Mechanical:Jetpack,Rocket tokens Necromancy:5 replayitems Mechanical:Minigun replaytokens Necromancy:2
    wave Boss
level LVL_9 Easy
  room 24x24 reward 1/1
    wave Leaper Turret
  room 16x18 reward 1/1 fight roof
    wave Melee Ranged
    wave UniqueReward Leaper
level LVL_10 Normal choice
  room 16x18 reward 1/1
    wave Spawner Flamer Melee
    wave Ranged Splitting Leaper Turret
  room 20x20 reward 1/1 fight
    wave Turret Spawner Flamer
    wave Melee Ranged Splitting Leaper
  room 24x20 reward 2/1 key
    wave Leaper Turret Spawner
    wave Flamer Melee Ranged Splitting
level LVL_11 Normal choice
  room 20x20 reward 1/1 alpharoof
    wave Melee Ranged Splitting
    wave Leaper Turret Spawner Flamer
  room 24x20 reward 1/1 fight
    wave Flamer Laser Melee
    wave Ranged Splitting Leaper Turret
  room 20x24 reward 2/1
    wave Turret Spawner Flamer
    wave UniqueReward Laser Melee Ranged
level LVL_12 Normal choice alcove
  room 24x20 reward 1/1
    wave Melee Ranged Splitting
    wave Leaper Turret Spawner Flamer
  room 20x24 reward 1/1 fight
    wave Flamer Laser Crystal
    wave Melee Ranged Splitting Leaper
  room 24x24 reward 2/1 health
    wave Leaper Turret Spawner
    wave UniqueReward Flamer Laser Crystal
level LVL_13_Boss Boss choice
  room 20x24 reward 1/1 health
    wave Melee Ranged Splitting
    wave Leaper Turret Spawner Flamer
  boss 24x26 reward 3/1 health items Monster:Hander,Spider tokens Plants:6 replayitems Monster:Grubnik replaytokens Plants:3
    wave Boss
level LVL_14 Easy
  room 24x24 reward 1/1 health
    wave Turret Spawner
  room 16x18 reward 1/1 fight key
    wave Laser Crystal
    wave UniqueReward Melee
level LVL_15 Easy
  room 16x18 reward 1/1 alpharoof
    wave Leaper Turret
  room 20x20 reward 1/1 fight
    wave Flamer Laser
    wave UniqueReward FloorBreaker
level LVL_16 Normal choice
  room 20x20 reward 1/1
    wave Splitting Leaper Turret
    wave Spawner Flamer Laser Crystal
  room 24x20 reward 1/1 fight
    wave Crystal FloorBreaker Melee
    wave Ranged Splitting Leaper Turret
  room 20x24 reward 2/1 key
    wave Turret Spawner Flamer
    wave Laser Crystal FloorBreaker Melee
level LVL_17 Easy alcove
  room 24x20 reward 1/1
    wave Melee Ranged
  room 20x24 reward 1/1 fight key roof
    wave Leaper Turret
    wave UniqueReward Flamer
level LVL_18 Hard choice
  room 20x24 reward 2/1
    wave FloorBreaker Melee Ranged Splitting
    wave Splitting Leaper Turret Spawner Flamer
  room 24x24 reward 2/1 fight
    wave Spawner Flamer Laser Crystal
    wave Crystal FloorBreaker Melee Ranged Splitting
  room 16x18 reward 3/2 health
    wave Ranged Splitting Leaper Turret
    wave Turret Spawner Flamer Laser
    wave UniqueReward Laser Crystal FloorBreaker Melee
level LVL_19_Boss Boss choice
  room 24x24 reward 1/1 health alpharoof
    wave Melee Ranged Splitting
    wave Leaper Turret Spawner Flamer
  boss 24x26 reward 3/1 health items Mechanical:Speaker,Minigun tokens Necromancy:6 replayitems Mechanical:Rocket replaytokens Necromancy:3
    wave Boss
level LVL_20 Easy
  room 16x18 reward 1/1
    wave Flamer Laser Crystal
  room 20x20 reward 1/1 fight health key
    wave FloorBreaker Melee Ranged
    wave UniqueReward Splitting Leaper
level LVL_21 Normal choice
  room 20x20 reward 1/1 health
    wave Spawner Flamer Laser Crystal
    wave Crystal FloorBreaker Melee Ranged Splitting
  room 24x20 reward 1/1 fight
    wave Ranged Splitting Leaper Turret
    wave Turret Spawner Flamer Laser Crystal
  room 20x24 reward 2/1 roof
    wave Laser Crystal FloorBreaker Melee
    wave UniqueReward Melee Ranged Splitting Leaper
level LVL_22 Normal choice alcove
  room 24x20 reward 1/1
    wave Leaper Turret Spawner Flamer
    wave Flamer Laser Crystal FloorBreaker Melee
  room 20x24 reward 1/1 fight
    wave FloorBreaker Melee Ranged Splitting
    wave Splitting Leaper Turret Spawner Flamer
  room 24x24 reward 2/1 key
    wave Spawner Flamer Laser Crystal
    wave Crystal FloorBreaker Melee Ranged Splitting
level LVL_23 Hard choice
  room 20x24 reward 2/1 alpharoof
    wave Ranged Splitting Leaper Turret
    wave Turret Spawner Flamer Laser Crystal
  room 24x24 reward 2/1 fight
    wave Laser Crystal FloorBreaker Melee
    wave Melee Ranged Splitting Leaper
    wave Leaper Turret Spawner Flamer Laser
  room 16x18 reward 3/2 health
    wave Flamer Laser Crystal FloorBreaker
    wave FloorBreaker Melee Ranged Splitting
    wave UniqueReward Splitting Leaper Turret Spawner
level LVL_24 Hard choice
  room 24x24 reward 2/1
    wave Spawner Flamer Laser Crystal
    wave Crystal FloorBreaker Melee Ranged Splitting
  room 16x18 reward 2/1 fight
    wave Ranged Splitting Leaper Turret
    wave Turret Spawner Flamer Laser
    wave Laser Crystal FloorBreaker Melee Ranged
  room 20x20 reward 3/2 health
    wave Melee Ranged Splitting Leaper
    wave Leaper Turret Spawner Flamer
    wave UniqueReward Flamer Laser Crystal FloorBreaker
level LVL_25_Boss Boss choice
  room 16x18 reward 1/1
    wave FloorBreaker Melee Ranged Splitting
    wave Splitting Leaper Turret Spawner Flamer
  room 20x20 reward 1/1 fight health
    wave Spawner Flamer Laser Crystal
    wave Crystal FloorBreaker Melee Ranged Splitting
  boss 24x26 reward 4/1 health items Plants:Bat tokens Plants:8 replayitems Plants:Bat replaytokens Plants:3
    wave Boss Melee*2
level LVL_26 Easy choice
  room 20x20 reward 1/1
    wave Ranged Splitting Leaper
  room 24x20 reward 1/1 fight key
    wave Turret Spawner Flamer
    wave UniqueReward Laser Crystal
level LVL_27 Easy choice alcove
  room 24x20 reward 1/1 alpharoof
    wave Melee Ranged Splitting
  room 20x24 reward 1/1 fight health
    wave Leaper Turret Spawner
    wave UniqueReward Flamer Laser
level LVL_28 Normal choice
  room 20x24 reward 1/1 health
    wave FloorBreaker Melee Ranged Splitting
    wave Splitting Leaper Turret Spawner Flamer
  room 24x24 reward 1/1 fight
    wave Spawner Flamer Laser Crystal
    wave Crystal FloorBreaker Melee Ranged Splitting
  room 16x18 reward 2/1 key
    wave Ranged Splitting Leaper Turret
    wave Turret Spawner Flamer Laser Crystal
level LVL_29 Hard choice
  room 24x24 reward 2/1
    wave Laser Crystal FloorBreaker Melee
    wave Melee Ranged Splitting Leaper Turret
  room 16x18 reward 2/1 fight
    wave Leaper Turret Spawner Flamer
    wave Flamer Laser Crystal FloorBreaker
    wave FloorBreaker Melee Ranged Splitting Leaper
  room 20x20 reward 3/2 health roof
    wave Splitting Leaper Turret Spawner
    wave Spawner Flamer Laser Crystal
    wave UniqueReward Crystal FloorBreaker Melee Ranged
level LVL_30 Hard choice
  room 20x20 reward 2/1
    wave Ranged Splitting Leaper Turret Spawner
    wave Turret Spawner Flamer Laser Crystal FloorBreaker
  room 20x20 reward 2/1 fight
    wave Laser Crystal FloorBreaker Melee Ranged
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser Crystal
  room 24x20 reward 3/2 health
    wave Flamer Laser Crystal FloorBreaker Melee
    wave FloorBreaker Melee Ranged Splitting Leaper
    wave UniqueReward Splitting Leaper Turret Spawner Flamer
level LVL_31_Boss Boss choice
  room 20x20 reward 1/1 alpharoof
    wave Spawner Flamer Laser Crystal
    wave Crystal FloorBreaker Melee Ranged Splitting
  room 24x20 reward 1/1 fight health
    wave Ranged Splitting Leaper Turret
    wave Turret Spawner Flamer Laser Crystal
  boss 24x26 reward 4/1 health items Necromancy:Coffin,Skull tokens Necromancy:8 replayitems Necromancy:KlevetsBoomerang replaytokens Necromancy:3
    wave Boss Melee*2
level LVL_32 Easy choice alcove
  room 24x20 reward 1/1
    wave Laser Crystal FloorBreaker
  room 20x24 reward 1/1 fight key
    wave Melee Ranged Splitting
    wave UniqueReward Leaper Turret
level LVL_33 Easy choice
  room 20x24 reward 1/1
    wave Flamer Laser Crystal
  room 24x24 reward 1/1 fight roof
    wave FloorBreaker Melee Ranged
    wave UniqueReward Splitting Leaper
level LVL_34 Hard choice
  room 24x24 reward 2/1
    wave Spawner Flamer Laser Crystal FloorBreaker
    wave Crystal FloorBreaker Melee Ranged Splitting Leaper
  room 20x20 reward 2/1 fight health
    wave Ranged Splitting Leaper Turret Spawner
    wave Turret Spawner Flamer Laser Crystal
    wave Laser Crystal FloorBreaker Melee Ranged Splitting
  room 20x20 reward 3/2 health key
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser
    wave Flamer Laser Crystal FloorBreaker Melee Ranged
level LVL_35 Hard choice
  room 20x20 reward 2/1 health alpharoof
    wave FloorBreaker Melee Ranged Splitting Leaper
    wave Splitting Leaper Turret Spawner Flamer Laser
  room 20x20 reward 2/1 fight
    wave Spawner Flamer Laser Crystal FloorBreaker
    wave Crystal FloorBreaker Melee Ranged Splitting
    wave Ranged Splitting Leaper Turret Spawner Flamer
  room 24x20 reward 3/2 health
    wave Turret Spawner Flamer Laser Crystal
    wave Laser Crystal FloorBreaker Melee Ranged
    wave UniqueReward Melee Ranged Splitting Leaper Turret
level LVL_36 Hard choice
  room 20x20 reward 2/1
    wave Leaper Turret Spawner Flamer Laser
    wave Flamer Laser Crystal FloorBreaker Melee Ranged
  room 24x20 reward 2/1 fight
    wave FloorBreaker Melee Ranged Splitting Leaper
    wave Splitting Leaper Turret Spawner Flamer
    wave Spawner Flamer Laser Crystal FloorBreaker Melee
  room 20x24 reward 3/2 health
    wave Crystal FloorBreaker Melee Ranged Splitting
    wave Ranged Splitting Leaper Turret Spawner
    wave UniqueReward Turret Spawner Flamer Laser Crystal
level LVL_37_Boss Boss choice alcove
  room 24x20 reward 1/1
    wave Laser Crystal FloorBreaker Melee
    wave Melee Ranged Splitting Leaper Turret
  room 20x24 reward 1/1 fight health
    wave Leaper Turret Spawner Flamer
    wave Flamer Laser Crystal FloorBreaker Melee
  boss 24x26 reward 4/1 health items Necromancy:TailSkeleton,VoodooDoll tokens Plants:8 replayitems Necromancy:WingsSkeleton replaytokens Plants:3
    wave Boss Melee*2
level LVL_38 Easy choice
  room 20x24 reward 1/1
    wave FloorBreaker Melee Ranged
  room 24x24 reward 1/1 fight key
    wave Splitting Leaper Turret
    wave UniqueReward Spawner Flamer
level LVL_39 Easy choice
  room 24x24 reward 1/1 alpharoof
    wave Crystal FloorBreaker Melee
  room 16x18 reward 1/1 fight
    wave Ranged Splitting Leaper
    wave UniqueReward Turret Spawner
level LVL_40 Easy choice
  room 16x18 reward 1/1
    wave Laser Crystal FloorBreaker Melee
  room 20x20 reward 1/1 fight
    wave Melee Ranged Splitting Leaper
    wave Leaper Turret Spawner Flamer
level LVL_41 Normal choice
  room 20x20 reward 1/1
    wave Flamer Laser Crystal FloorBreaker Melee
    wave FloorBreaker Melee Ranged Splitting Leaper Turret
  room 24x20 reward 1/1 fight health
    wave Splitting Leaper Turret Spawner Flamer
    wave Spawner Flamer Laser Crystal FloorBreaker Melee
  room 20x24 reward 2/1 roof
    wave Crystal FloorBreaker Melee Ranged Splitting
    wave UniqueReward Ranged Splitting Leaper Turret Spawner
level LVL_42 Hard choice alcove
  room 24x20 reward 2/1 health
    wave Turret Spawner Flamer Laser Crystal
    wave Laser Crystal FloorBreaker Melee Ranged Splitting
  room 20x24 reward 2/1 fight
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser
    wave Flamer Laser Crystal FloorBreaker Melee Ranged
  room 24x24 reward 3/2 health
    wave FloorBreaker Melee Ranged Splitting Leaper
    wave Splitting Leaper Turret Spawner Flamer
    wave UniqueReward Spawner Flamer Laser Crystal FloorBreaker
level LVL_43_Boss Boss choice
  room 20x24 reward 1/1 alpharoof
    wave Crystal FloorBreaker Melee Ranged Splitting
    wave Ranged Splitting Leaper Turret Spawner Flamer
  room 24x24 reward 1/1 fight health
    wave Turret Spawner Flamer Laser Crystal
    wave Laser Crystal FloorBreaker Melee Ranged Splitting
  boss 24x26 reward 5/1 health items Mechanical:Jetpack,Minigun tokens Necromancy:10 replayitems Mechanical:Speaker replaytokens Necromancy:4
    wave Boss Melee*2
level LVL_44_Ed Normal hoist
  room 24x24 reward 1/1
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser Crystal
  room 20x20 reward 1/1 fight
    wave Flamer Laser Crystal FloorBreaker Melee
    wave FloorBreaker Melee Ranged Splitting Leaper Turret
  room 20x20 reward 2/1
    wave Splitting Leaper Turret Spawner Flamer
    wave UniqueReward Spawner Flamer Laser Crystal FloorBreaker
level LVL_45_Ed Normal hoist
  room 20x20 reward 1/1
    wave Crystal FloorBreaker Melee Ranged Splitting
    wave Ranged Splitting Leaper Turret Spawner Flamer
  room 20x20 reward 1/1 fight
    wave Turret Spawner Flamer Laser Crystal
    wave Laser Crystal FloorBreaker Melee Ranged Splitting
  room 24x20 reward 2/1 roof
    wave Melee Ranged Splitting Leaper Turret
    wave UniqueReward Leaper Turret Spawner Flamer Laser
level LVL_46_Ed Easy hoist
  room 20x20 reward 1/1
    wave Flamer Laser Crystal FloorBreaker
  room 24x20 reward 1/1 fight
    wave FloorBreaker Melee Ranged Splitting
    wave Splitting Leaper Turret Spawner
  room 20x24 reward 2/1 key
    wave Spawner Flamer Laser Crystal
    wave Crystal FloorBreaker Melee Ranged
level LVL_47_Ed Hard hoist alcove
  room 24x20 reward 2/1 alpharoof
    wave Ranged Splitting Leaper Turret Spawner Flamer
    wave Turret Spawner Flamer Laser Crystal FloorBreaker Melee
  room 20x24 reward 2/1 fight
    wave Laser Crystal FloorBreaker Melee Ranged Splitting
    wave Melee Ranged Splitting Leaper Turret Spawner
    wave Leaper Turret Spawner Flamer Laser Crystal FloorBreaker
  room 24x24 reward 3/2 health
    wave Flamer Laser Crystal FloorBreaker Melee Ranged
    wave FloorBreaker Melee Ranged Splitting Leaper Turret
    wave UniqueReward Splitting Leaper Turret Spawner Flamer Laser
level LVL_48_Ed Hard hoist
  room 20x24 reward 2/1
    wave Spawner Flamer Laser Crystal FloorBreaker Melee
    wave Crystal FloorBreaker Melee Ranged Splitting Leaper Turret
  room 24x24 reward 2/1 fight health
    wave Ranged Splitting Leaper Turret Spawner Flamer
    wave Turret Spawner Flamer Laser Crystal FloorBreaker
    wave Laser Crystal FloorBreaker Melee Ranged Splitting Leaper
  room 20x20 reward 3/2 health
    wave Melee Ranged Splitting Leaper Turret Spawner
    wave Leaper Turret Spawner Flamer Laser Crystal
    wave UniqueReward Flamer Laser Crystal FloorBreaker Melee Ranged
level LVL_49_Ed Hard hoist
  room 24x24 reward 2/1 health
    wave FloorBreaker Melee Ranged Splitting Leaper Turret
    wave Splitting Leaper Turret Spawner Flamer Laser Crystal
  room 20x20 reward 2/1 fight
    wave Spawner Flamer Laser Crystal FloorBreaker Melee
    wave Crystal FloorBreaker Melee Ranged Splitting Leaper
    wave Ranged Splitting Leaper Turret Spawner Flamer Laser
  room 20x20 reward 3/2 health key roof
    wave Turret Spawner Flamer Laser Crystal FloorBreaker
    wave Laser Crystal FloorBreaker Melee Ranged Splitting
    wave Melee Ranged Splitting Leaper Turret Spawner Flamer
level LVL_50_Boss Boss choice
  room 20x20 reward 1/1
    wave Leaper Turret Spawner Flamer Laser
    wave Flamer Laser Crystal FloorBreaker Melee Ranged
  room 20x20 reward 1/1 fight health key
    wave FloorBreaker Melee Ranged Splitting Leaper
    wave Splitting Leaper Turret Spawner Flamer Laser
  boss 24x26 reward 5/1 health items Necromancy:WingsSkeleton,KlevetsBoomerang tokens Plants:10 replayitems Necromancy:Skull replaytokens Plants:4
    wave Boss Splitting Leaper
level LVL_51 Easy choice
  room 20x20 reward 1/1 alpharoof
    wave Spawner Flamer Laser Crystal
  room 24x20 reward 1/1 fight
    wave Crystal FloorBreaker Melee Ranged
    wave UniqueReward Ranged Splitting Leaper
level LVL_52 Normal choice alcove
  room 24x20 reward 1/1
    wave Turret Spawner Flamer Laser Crystal
    wave Laser Crystal FloorBreaker Melee Ranged Splitting
  room 20x24 reward 1/1 fight
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser Crystal
  room 24x24 reward 2/1 key
    wave Flamer Laser Crystal FloorBreaker Melee
    wave FloorBreaker Melee Ranged Splitting Leaper Turret
level LVL_53 Easy choice
  room 20x24 reward 1/1
    wave Splitting Leaper Turret Spawner
  room 24x24 reward 1/1 fight key roof
    wave Spawner Flamer Laser Crystal
    wave UniqueReward Crystal FloorBreaker Melee
level LVL_54 Hard choice
  room 24x24 reward 2/1
    wave Ranged Splitting Leaper Turret Spawner Flamer
    wave Turret Spawner Flamer Laser Crystal FloorBreaker Melee
  room 20x20 reward 2/1 fight
    wave Laser Crystal FloorBreaker Melee Ranged Splitting
    wave Melee Ranged Splitting Leaper Turret Spawner
    wave Leaper Turret Spawner Flamer Laser Crystal FloorBreaker
  room 20x20 reward 3/2 health
    wave Flamer Laser Crystal FloorBreaker Melee Ranged
    wave FloorBreaker Melee Ranged Splitting Leaper Turret
    wave UniqueReward Splitting Leaper Turret Spawner Flamer Laser
level LVL_55 Easy choice
  room 16x18 reward 1/1 alpharoof
    wave Spawner Flamer Laser Crystal
  room 20x20 reward 1/1 fight health
    wave Crystal FloorBreaker Melee Ranged
    wave Ranged Splitting Leaper Turret
level LVL_56_Boss Boss choice
  room 20x20 reward 1/1 health
    wave Turret Spawner Flamer Laser Crystal
    wave Laser Crystal FloorBreaker Melee Ranged Splitting
  room 24x20 reward 1/1 fight health key
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser Crystal
  boss 24x26 reward 5/1 health items Monster:Grubnik,Hander,Spider tokens Necromancy:12 replayitems Plants:Bat replaytokens Necromancy:5
    wave Boss Splitting Leaper
level LVL_57 Easy choice alcove
  room 24x20 reward 1/1
    wave Flamer Laser Crystal FloorBreaker
  room 20x24 reward 1/1 fight roof
    wave FloorBreaker Melee Ranged Splitting
    wave UniqueReward Splitting Leaper Turret
level LVL_58 Hard choice
  room 20x24 reward 2/1
    wave Spawner Flamer Laser Crystal FloorBreaker Melee
    wave Crystal FloorBreaker Melee Ranged Splitting Leaper Turret
  room 24x24 reward 2/1 fight
    wave Ranged Splitting Leaper Turret Spawner Flamer
    wave Turret Spawner Flamer Laser Crystal FloorBreaker
    wave Laser Crystal FloorBreaker Melee Ranged Splitting Leaper
  room 20x20 reward 3/2 health key
    wave Melee Ranged Splitting Leaper Turret Spawner
    wave Leaper Turret Spawner Flamer Laser Crystal
    wave Flamer Laser Crystal FloorBreaker Melee Ranged Splitting
level LVL_59 Normal choice
  room 24x24 reward 1/1 alpharoof
    wave FloorBreaker Melee Ranged Splitting Leaper
    wave Splitting Leaper Turret Spawner Flamer Laser
  room 20x20 reward 1/1 fight
    wave Spawner Flamer Laser Crystal FloorBreaker
    wave Crystal FloorBreaker Melee Ranged Splitting Leaper
  room 20x20 reward 2/1
    wave Ranged Splitting Leaper Turret Spawner
    wave UniqueReward Turret Spawner Flamer Laser Crystal
level LVL_60 Easy choice
  room 20x20 reward 1/1
    wave Laser Crystal FloorBreaker Melee Ranged
  room 20x20 reward 1/1 fight
    wave Melee Ranged Splitting Leaper Turret
    wave UniqueReward Leaper Turret Spawner Flamer
level LVL_61_Boss Boss choice
  room 20x20 reward 1/1
    wave Flamer Laser Crystal FloorBreaker Melee Ranged
    wave FloorBreaker Melee Ranged Splitting Leaper Turret Spawner
  room 24x20 reward 1/1 fight health
    wave Splitting Leaper Turret Spawner Flamer Laser
    wave Spawner Flamer Laser Crystal FloorBreaker Melee Ranged
  boss 24x26 reward 6/1 health items Necromancy:Coffin,VoodooDoll,TailSkeleton tokens Plants:12 replayitems Mechanical:Rocket replaytokens Plants:5
    wave Boss Splitting Leaper
)table";
}

}  // namespace datagen
