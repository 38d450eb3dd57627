// The level table: every level of the game, its rooms in play order and each room's waves.
//
//   level NAME GRADE [choice] [hoist] [alcove]
//     choice: difficulty triggers between the rooms; hoist: every corridor and room after the first is a
//     hoist part, raised two at a time by a difficulty choice (implies choice); alcove: a shut side door.
//   room WxL [reward FIRST/REPLAY] [fight] [health] [key] [roof|alpharoof]
//     a room of W by L units; reward steps while the level was never won / once won; fight: a trigger
//     inside the door starts the fight; health and key pickups; a roof over the exit or start corridor.
//   boss WxL ... items GRID:FAMILY,... tokens GRID:N replayitems ... replaytokens ... [brain]
//     the boss room, behind the boss door, with its special reward; brain: the soldiers of a BrainBoss.
//   wave KIND[*N] ...
//     one wave: N enemies of Enemies/KIND; add a kind by naming its template.
//   doctor N | patrol POINTS | guard LOOKS | spiketrap N | cylinder N | firepipe N | laser N | spike N
//     who and what stands in the room from the start: N fleeing doctors; a soldier walking back and forth
//     across the room along POINTS path points, or standing and turning between LOOKS directions; N spike
//     traps, moving cylinders on their rails, fire pipes, lasers or spike rows. The writer lays them out
//     along the side walls, clear of the way from door to door, the soldiers toward the far door.
#include "tools/datagen/Levels.h"

namespace datagen {

const char* LevelTableText() {
    return R"table(
level LVL_1 Easy
  room 20x20
    doctor 1
    wave Melee*2
level LVL_2 Easy alcove
  room 20x20
    doctor 1
    wave Melee*2
    wave Melee*3
  room 20x20 fight health
    doctor 2
    wave Melee UniqueReward
    wave Splitting Melee
level LVL_3 Normal choice
  room 16x18 reward 1/1
    doctor 1
    wave Melee
    wave Melee*2
  room 20x20 reward 2/1 fight key
    doctor 1
    wave Splitting*2
  room 24x20 reward 2/2 health
    doctor 2
    wave Melee*2
    wave UniqueReward Melee*2
level LVL_4_Boss Boss choice
  room 16x18
    doctor 1
    wave Melee*2
  boss 24x26 reward 3/1 health items Monster:Grubnik,Spider tokens Plants:5 replayitems Monster:Hander replaytokens Plants:2
    wave Boss
level LVL_5 Easy
  room 16x18 reward 1/1
    doctor 1
    wave Melee Ranged
  room 20x20 reward 1/1 fight key roof
    doctor 1
    spiketrap 1
    wave Leaper Melee
    wave UniqueReward Splitting
level LVL_6 Easy
  room 20x20 reward 1/1
    doctor 1
    wave Turret Melee
  room 24x20 reward 1/1 fight health
    doctor 1
    cylinder 1
    wave Splitting Leaper
    wave UniqueReward Melee
level LVL_7 Hard choice alcove
  room 24x20 reward 2/1 health alpharoof
    doctor 1
    spiketrap 1
    guard 4
    wave Leaper Turret Melee
    wave Ranged Splitting Leaper Turret
  room 20x24 reward 2/1 fight
    doctor 1
    cylinder 1
    guard 4
    wave Turret Melee Ranged
    wave Splitting Leaper Turret Melee
  room 24x24 reward 3/2 health key
    doctor 1
    spiketrap 1
    guard 4
    wave Melee Ranged Splitting
    wave Leaper Turret Melee
    wave Ranged Splitting Leaper Turret
level LVL_8_Boss Boss choice
  room 20x24 reward 1/1 health
    doctor 1
    cylinder 1
    wave Turret Melee Ranged
    wave Splitting Leaper Turret Melee
  boss 24x26 reward 3/1 health items Mechanical:Jetpack,Rocket tokens Necromancy:5 replayitems Mechanical:Minigun replaytokens Necromancy:2
    wave Boss
level LVL_9 Easy
  room 24x24 reward 1/1
    doctor 1
    wave Leaper Turret
  room 16x18 reward 1/1 fight roof
    doctor 1
    spiketrap 1
    wave Melee Ranged
    wave UniqueReward Leaper
level LVL_10 Normal choice
  room 16x18 reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave Spawner Flamer Melee
    wave Ranged Splitting Leaper Turret
  room 20x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 3
    wave Turret Spawner Flamer
    wave Melee Ranged Splitting Leaper
  room 24x20 reward 2/1 key
    doctor 1
    cylinder 1
    firepipe 1
    guard 4
    wave Leaper Turret Spawner
    wave Flamer Melee Ranged Splitting
level LVL_11 Normal choice
  room 20x20 reward 1/1 alpharoof
    doctor 1
    spiketrap 1
    laser 1
    wave Melee Ranged Splitting
    wave Leaper Turret Spawner Flamer
  room 24x20 reward 1/1 fight
    doctor 1
    cylinder 1
    firepipe 1
    patrol 3
    wave Flamer Laser Melee
    wave Ranged Splitting Leaper Turret
  room 20x24 reward 2/1
    doctor 1
    spiketrap 1
    laser 1
    guard 4
    wave Turret Spawner Flamer
    wave UniqueReward Laser Melee Ranged
level LVL_12 Normal choice alcove
  room 24x20 reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave Melee Ranged Splitting
    wave Leaper Turret Spawner Flamer
  room 20x24 reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave Flamer Laser Crystal
    wave Melee Ranged Splitting Leaper
  room 24x24 reward 2/1 health
    doctor 1
    cylinder 1
    spike 1
    guard 4
    wave Leaper Turret Spawner
    wave UniqueReward Flamer Laser Crystal
level LVL_13_Boss Boss choice
  room 20x24 reward 1/1 health
    doctor 1
    spiketrap 1
    firepipe 1
    wave Melee Ranged Splitting
    wave Leaper Turret Spawner Flamer
  boss 24x26 reward 3/1 health items Monster:Hander,Spider tokens Plants:6 replayitems Monster:Grubnik replaytokens Plants:3
    firepipe 1
    wave Boss
level LVL_14 Easy
  room 24x24 reward 1/1 health
    doctor 1
    wave Turret Spawner
  room 16x18 reward 1/1 fight key
    doctor 1
    cylinder 1
    firepipe 1
    wave Laser Crystal
    wave UniqueReward Melee
level LVL_15 Easy
  room 16x18 reward 1/1 alpharoof
    doctor 1
    wave Splitting Leaper
  room 20x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    spike 1
    wave Spawner Flamer
    wave UniqueReward Crystal
level LVL_16 Normal choice
  room 20x20 reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave Melee Ranged Splitting
    wave Leaper Turret Spawner Flamer
  room 24x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave Flamer Laser Crystal
    wave FloorBreaker Charger Brawler Melee
  room 20x24 reward 2/1 key
    doctor 1
    cylinder 1
    spike 1
    guard 4
    wave Melee Ranged Splitting
    wave Leaper Turret Spawner Flamer
level LVL_17 Easy alcove
  room 24x20 reward 1/1
    doctor 1
    wave Laser Crystal
  room 20x24 reward 1/1 fight key roof
    doctor 1
    spiketrap 1
    firepipe 1
    wave Charger Brawler
    wave UniqueReward Melee
level LVL_18 Hard choice
  room 20x24 reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    laser 1
    patrol 3
    wave Spawner Flamer Laser Crystal
    wave Crystal FloorBreaker Charger Brawler IceMage
  room 24x24 reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    guard 4
    wave Brawler IceMage ToxicThrower Melee
    wave Melee Ranged Splitting Leaper Turret
  room 16x18 reward 3/2 health
    doctor 1
    cylinder 1
    firepipe 1
    patrol 3
    wave Leaper Turret Spawner Flamer
    wave Flamer Laser Crystal FloorBreaker
    wave UniqueReward FloorBreaker Charger Brawler IceMage
level LVL_19_Boss Boss choice
  room 24x24 reward 1/1 health alpharoof
    doctor 1
    spiketrap 1
    laser 1
    wave Melee Ranged Splitting
    wave Leaper Turret Spawner Flamer
  boss 24x26 reward 3/1 health items Mechanical:Speaker,Minigun tokens Necromancy:6 replayitems Mechanical:Rocket replaytokens Necromancy:3
    firepipe 1
    wave SpiderBoss
level LVL_20 Easy
  room 16x18 reward 1/1
    doctor 2
    cylinder 1
    wave Charger Brawler IceMage
  room 20x20 reward 1/1 fight health key
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave ToxicThrower ToxicMarker RunnerSpider
    wave UniqueReward Melee Ranged
level LVL_21 Normal choice
  room 20x20 reward 1/1 health
    doctor 1
    cylinder 1
    firepipe 1
    wave Crystal FloorBreaker Charger Brawler
    wave Brawler IceMage ToxicThrower ToxicMarker RunnerSpider
  room 24x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave ToxicMarker RunnerSpider WebSpider Melee
    wave Melee Ranged Splitting Leaper Turret
  room 20x24 reward 2/1 roof
    doctor 1
    cylinder 1
    spike 1
    guard 4
    wave Leaper Turret Spawner Flamer
    wave UniqueReward Flamer Laser Crystal FloorBreaker
level LVL_22 Normal choice alcove
  room 24x20 reward 1/1
    doctor 1
    spiketrap 1
    firepipe 1
    wave RunnerSpider WebSpider BiteSpider Melee
    wave Melee Ranged Splitting Leaper Turret
  room 20x24 reward 1/1 fight
    doctor 1
    cylinder 1
    laser 1
    patrol 3
    wave Leaper Turret Spawner Flamer
    wave Flamer Laser Crystal FloorBreaker Charger
  room 24x24 reward 2/1 key
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave FloorBreaker Charger Brawler IceMage
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider
level LVL_23 Hard choice
  room 20x24 reward 2/1 alpharoof
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    laser 1
    patrol 3
    wave RunnerSpider WebSpider BiteSpider Melee
    wave Melee Ranged Splitting Leaper Turret
  room 24x24 reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    guard 4
    wave Leaper Turret Spawner Flamer
    wave Flamer Laser Crystal FloorBreaker
    wave FloorBreaker Charger Brawler IceMage ToxicThrower
  room 16x18 reward 3/2 health
    doctor 1
    cylinder 1
    firepipe 1
    patrol 3
    wave IceMage ToxicThrower ToxicMarker RunnerSpider
    wave RunnerSpider WebSpider BiteSpider Melee
    wave UniqueReward Melee Ranged Splitting Leaper
level LVL_24 Hard choice
  room 24x24 reward 2/1
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    guard 4
    wave Leaper Turret Spawner Flamer
    wave Flamer Laser Crystal FloorBreaker Charger
  room 16x18 reward 2/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave FloorBreaker Charger Brawler IceMage
    wave IceMage ToxicThrower ToxicMarker RunnerSpider
    wave RunnerSpider WebSpider BiteSpider Melee Ranged
  room 20x20 reward 3/2 health
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    guard 4
    wave Melee Ranged Splitting Leaper
    wave Leaper Turret Spawner Flamer
    wave UniqueReward Flamer Laser Crystal FloorBreaker
level LVL_25_Boss Boss choice
  room 16x18 reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave FloorBreaker Charger Brawler IceMage
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider
  room 20x20 reward 1/1 fight health
    doctor 1
    spiketrap 1
    spike 1
    patrol 3
    wave RunnerSpider WebSpider BiteSpider Melee
    wave Melee Ranged Splitting Leaper Turret
  boss 24x26 reward 4/1 health items Plants:Bat tokens Plants:8 replayitems Plants:Bat replaytokens Plants:3
    firepipe 1
    doctor 1
    wave Boss Melee*2
level LVL_26 Easy choice
  room 20x20 reward 1/1
    doctor 2
    cylinder 1
    wave Leaper Turret Spawner
  room 24x20 reward 1/1 fight key
    doctor 1
    spiketrap 1
    firepipe 1
    guard 4
    wave Flamer Laser Crystal
    wave UniqueReward FloorBreaker Charger
level LVL_27 Easy choice alcove
  room 24x20 reward 1/1 alpharoof
    doctor 2
    cylinder 1
    wave IceMage ToxicThrower ToxicMarker
  room 20x24 reward 1/1 fight health
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave RunnerSpider WebSpider BiteSpider
    wave UniqueReward Melee Ranged
level LVL_28 Normal choice
  room 20x24 reward 1/1 health
    doctor 1
    cylinder 1
    spike 1
    wave Leaper Turret Spawner Flamer
    wave Flamer Laser Crystal FloorBreaker Charger
  room 24x24 reward 1/1 fight
    doctor 1
    spiketrap 1
    firepipe 1
    guard 4
    wave FloorBreaker Charger Brawler IceMage
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider
  room 16x18 reward 2/1 key
    doctor 1
    cylinder 1
    firepipe 1
    patrol 3
    wave RunnerSpider WebSpider BiteSpider Melee
    wave Melee Ranged Splitting Leaper Turret
level LVL_29 Hard choice
  room 24x24 reward 2/1
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    guard 4
    wave Leaper Turret Spawner Flamer
    wave Flamer Laser Crystal FloorBreaker Charger
  room 16x18 reward 2/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave FloorBreaker Charger Brawler IceMage
    wave IceMage ToxicThrower ToxicMarker RunnerSpider
    wave RunnerSpider WebSpider BiteSpider Melee Ranged
  room 20x20 reward 3/2 health roof
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    guard 4
    wave Melee Ranged Splitting Leaper
    wave Leaper Turret Spawner Flamer
    wave UniqueReward Flamer Laser Crystal FloorBreaker
level LVL_30 Hard choice
  room 20x20 reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    patrol 4
    wave FloorBreaker Charger Brawler IceMage ToxicThrower
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider BiteSpider
  room 20x20 reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 2
    guard 4
    wave RunnerSpider WebSpider BiteSpider Melee Ranged
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser Crystal
  room 24x20 reward 3/2 health
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    wave Flamer Laser Crystal FloorBreaker Charger
    wave FloorBreaker Charger Brawler IceMage ToxicThrower
    wave UniqueReward IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider
level LVL_31_Boss Boss choice
  room 20x20 reward 1/1 alpharoof
    doctor 1
    cylinder 1
    firepipe 1
    wave RunnerSpider WebSpider BiteSpider Melee
    wave Melee Ranged Splitting Leaper Turret
  room 24x20 reward 1/1 fight health
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave Leaper Turret Spawner Flamer
    wave Flamer Laser Crystal FloorBreaker Charger
  boss 24x26 reward 4/1 health items Necromancy:Coffin,Skull tokens Necromancy:8 replayitems Necromancy:KlevetsBoomerang replaytokens Necromancy:3
    firepipe 1
    doctor 1
    wave SpiderBoss Melee*2
level LVL_32 Easy choice alcove
  room 24x20 reward 1/1
    doctor 2
    cylinder 1
    wave FloorBreaker Charger Brawler
  room 20x24 reward 1/1 fight key
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave IceMage ToxicThrower ToxicMarker
    wave UniqueReward RunnerSpider WebSpider
level LVL_33 Easy choice
  room 20x24 reward 1/1
    doctor 2
    cylinder 1
    wave Melee Ranged Splitting
  room 24x24 reward 1/1 fight roof
    doctor 1
    spiketrap 1
    laser 1
    guard 4
    wave Leaper Turret Spawner
    wave UniqueReward Flamer Laser
level LVL_34 Hard choice
  room 24x24 reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    guard 4
    wave FloorBreaker Charger Brawler IceMage ToxicThrower
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider BiteSpider
  room 20x20 reward 2/1 fight health
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    patrol 4
    wave RunnerSpider WebSpider BiteSpider Melee Ranged
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser Crystal
  room 20x20 reward 3/2 health key
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 2
    guard 4
    wave Flamer Laser Crystal FloorBreaker Charger
    wave FloorBreaker Charger Brawler IceMage ToxicThrower
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider BiteSpider
level LVL_35 Hard choice
  room 20x20 reward 2/1 health alpharoof
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    wave RunnerSpider WebSpider BiteSpider Melee Ranged
    wave Melee Ranged Splitting Leaper Turret Spawner
  room 20x20 reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    guard 4
    wave Leaper Turret Spawner Flamer Laser
    wave Flamer Laser Crystal FloorBreaker Charger
    wave FloorBreaker Charger Brawler IceMage ToxicThrower ToxicMarker
  room 24x20 reward 3/2 health
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 2
    patrol 4
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider
    wave RunnerSpider WebSpider BiteSpider Melee Ranged
    wave UniqueReward Melee Ranged Splitting Leaper Turret
level LVL_36 Hard choice
  room 20x20 reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    guard 4
    wave Leaper Turret Spawner Flamer Laser
    wave Flamer Laser Crystal FloorBreaker Charger Brawler
  room 24x20 reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    patrol 4
    wave FloorBreaker Charger Brawler IceMage ToxicThrower
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider
    wave RunnerSpider WebSpider BiteSpider Melee Ranged Splitting
  room 20x24 reward 3/2 health
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    laser 1
    guard 4
    patrol 4
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser
    wave UniqueReward Flamer Laser Crystal FloorBreaker Charger
level LVL_37_Boss Boss choice alcove
  room 24x20 reward 1/1
    doctor 1
    cylinder 1
    spike 1
    wave FloorBreaker Charger Brawler IceMage
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider
  room 20x24 reward 1/1 fight health
    doctor 1
    spiketrap 1
    firepipe 1
    guard 4
    wave RunnerSpider WebSpider BiteSpider Melee
    wave Melee Ranged Splitting Leaper Turret
  boss 24x26 reward 4/1 health items Necromancy:TailSkeleton,VoodooDoll tokens Plants:8 replayitems Necromancy:WingsSkeleton replaytokens Plants:3
    firepipe 2
    doctor 1
    wave Boss Melee*2
level LVL_38 Easy choice
  room 20x24 reward 1/1
    doctor 2
    cylinder 1
    wave Leaper Turret Spawner
  room 24x24 reward 1/1 fight key
    doctor 1
    spiketrap 1
    laser 1
    patrol 4
    wave Flamer Laser Crystal
    wave UniqueReward FloorBreaker Charger
level LVL_39 Easy choice
  room 24x24 reward 1/1 alpharoof
    doctor 2
    cylinder 1
    wave IceMage ToxicThrower ToxicMarker
  room 16x18 reward 1/1 fight
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave RunnerSpider WebSpider BiteSpider
    wave UniqueReward Melee Ranged
level LVL_40 Easy choice
  room 16x18 reward 1/1
    doctor 2
    cylinder 1
    wave Leaper Turret Spawner Flamer
  room 20x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave Flamer Laser Crystal FloorBreaker
    wave FloorBreaker Charger Brawler IceMage
level LVL_41 Normal choice
  room 20x20 reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider
    wave RunnerSpider WebSpider BiteSpider Melee Ranged Splitting
  room 24x20 reward 1/1 fight health
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser Crystal
  room 20x24 reward 2/1 roof
    doctor 1
    cylinder 1
    firepipe 1
    patrol 4
    wave Flamer Laser Crystal FloorBreaker Charger
    wave UniqueReward FloorBreaker Charger Brawler IceMage ToxicThrower
level LVL_42 Hard choice alcove
  room 24x20 reward 2/1 health
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    spike 1
    guard 4
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider
    wave RunnerSpider WebSpider BiteSpider Melee Ranged Splitting
  room 20x24 reward 2/1 fight
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    laser 1
    patrol 4
    guard 4
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser
    wave Flamer Laser Crystal FloorBreaker Charger Brawler
  room 24x24 reward 3/2 health
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    patrol 4
    guard 4
    wave FloorBreaker Charger Brawler IceMage ToxicThrower
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider
    wave UniqueReward RunnerSpider WebSpider BiteSpider Melee Ranged
level LVL_43_Boss Boss choice
  room 20x24 reward 1/1 alpharoof
    doctor 1
    spiketrap 1
    laser 1
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser Crystal
  room 24x24 reward 1/1 fight health
    doctor 1
    cylinder 1
    spike 1
    patrol 4
    wave Flamer Laser Crystal FloorBreaker Charger
    wave FloorBreaker Charger Brawler IceMage ToxicThrower ToxicMarker
  boss 24x26 reward 5/1 health items Mechanical:Jetpack,Minigun tokens Necromancy:10 replayitems Mechanical:Speaker replaytokens Necromancy:4
    firepipe 2
    doctor 1
    wave SpiderBoss Melee*2
level LVL_44_Ed Normal hoist
  room 24x24 reward 1/1
    doctor 1
    spiketrap 1
    firepipe 1
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider
    wave RunnerSpider WebSpider BiteSpider Melee Ranged Splitting
  room 20x20 reward 1/1 fight
    cylinder 1
    firepipe 1
    guard 4
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser Crystal
  room 20x20 reward 2/1
    spiketrap 1
    spike 1
    guard 4
    wave Flamer Laser Crystal FloorBreaker Charger
    wave UniqueReward FloorBreaker Charger Brawler IceMage ToxicThrower
level LVL_45_Ed Normal hoist
  room 20x20 reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider
    wave RunnerSpider WebSpider BiteSpider Melee Ranged Splitting
  room 20x20 reward 1/1 fight
    spiketrap 1
    laser 1
    guard 4
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser Crystal
  room 24x20 reward 2/1 roof
    cylinder 1
    spike 1
    guard 4
    wave Flamer Laser Crystal FloorBreaker Charger
    wave UniqueReward FloorBreaker Charger Brawler IceMage ToxicThrower
level LVL_46_Ed Easy hoist
  room 20x20 reward 1/1
    doctor 2
    spiketrap 1
    wave IceMage ToxicThrower ToxicMarker RunnerSpider
  room 24x20 reward 1/1 fight
    cylinder 1
    firepipe 1
    wave RunnerSpider WebSpider BiteSpider Melee
    wave Melee Ranged Splitting Leaper
  room 20x24 reward 2/1 key
    spiketrap 1
    laser 1
    guard 4
    wave Leaper Turret Spawner Flamer
    wave Flamer Laser Crystal FloorBreaker
level LVL_47_Ed Hard hoist alcove
  room 24x20 reward 2/1 alpharoof
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    wave FloorBreaker Charger Brawler IceMage ToxicThrower ToxicMarker
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider BiteSpider Melee
  room 20x24 reward 2/1 fight
    cylinder 1
    spiketrap 1
    laser 1
    spike 1
    guard 4
    guard 4
    wave RunnerSpider WebSpider BiteSpider Melee Ranged Splitting
    wave Melee Ranged Splitting Leaper Turret Spawner
    wave Leaper Turret Spawner Flamer Laser Crystal FloorBreaker
  room 24x24 reward 3/2 health
    cylinder 1
    spiketrap 1
    firepipe 1
    laser 1
    guard 4
    guard 4
    wave Flamer Laser Crystal FloorBreaker Charger Brawler
    wave FloorBreaker Charger Brawler IceMage ToxicThrower ToxicMarker
    wave UniqueReward IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider BiteSpider
level LVL_48_Ed Hard hoist
  room 20x24 reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    guard 4
    patrol 4
    wave RunnerSpider WebSpider BiteSpider Melee Ranged Splitting
    wave Melee Ranged Splitting Leaper Turret Spawner Flamer
  room 24x24 reward 2/1 fight health
    cylinder 1
    spiketrap 1
    laser 1
    spike 1
    guard 4
    guard 4
    wave Leaper Turret Spawner Flamer Laser Crystal
    wave Flamer Laser Crystal FloorBreaker Charger Brawler
    wave FloorBreaker Charger Brawler IceMage ToxicThrower ToxicMarker RunnerSpider
  room 20x20 reward 3/2 health
    cylinder 1
    spiketrap 1
    firepipe 2
    guard 4
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider BiteSpider
    wave RunnerSpider WebSpider BiteSpider Melee Ranged Splitting
    wave UniqueReward Melee Ranged Splitting Leaper Turret Spawner
level LVL_49_Ed Hard hoist
  room 24x24 reward 2/1 health
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    guard 4
    wave Leaper Turret Spawner Flamer Laser Crystal
    wave Flamer Laser Crystal FloorBreaker Charger Brawler IceMage
  room 20x20 reward 2/1 fight
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    guard 4
    wave FloorBreaker Charger Brawler IceMage ToxicThrower ToxicMarker
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider BiteSpider
    wave RunnerSpider WebSpider BiteSpider Melee Ranged Splitting Leaper
  room 20x20 reward 3/2 health key roof
    cylinder 1
    spiketrap 1
    firepipe 2
    guard 4
    wave Melee Ranged Splitting Leaper Turret Spawner
    wave Leaper Turret Spawner Flamer Laser Crystal
    wave Flamer Laser Crystal FloorBreaker Charger Brawler IceMage
level LVL_50_Boss Boss choice
  room 20x20 reward 1/1
    doctor 1
    cylinder 1
    spike 1
    wave FloorBreaker Charger Brawler IceMage ToxicThrower
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider BiteSpider
  room 20x20 reward 1/1 fight health key
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave RunnerSpider WebSpider BiteSpider Melee Ranged
    wave Melee Ranged Splitting Leaper Turret Spawner
  boss 24x26 reward 5/1 health items Necromancy:WingsSkeleton,KlevetsBoomerang tokens Plants:10 replayitems Necromancy:Skull replaytokens Plants:4 brain
    firepipe 2
    doctor 1
    wave BrainBoss
level LVL_51 Easy choice
  room 20x20 reward 1/1 alpharoof
    doctor 2
    cylinder 1
    wave Leaper Turret Spawner Flamer
  room 24x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    guard 4
    wave Flamer Laser Crystal FloorBreaker
    wave UniqueReward FloorBreaker Charger Brawler
level LVL_52 Normal choice alcove
  room 24x20 reward 1/1
    doctor 1
    cylinder 1
    spike 1
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider
    wave RunnerSpider WebSpider BiteSpider Melee Ranged Splitting
  room 20x24 reward 1/1 fight
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser Crystal
  room 24x24 reward 2/1 key
    doctor 1
    cylinder 1
    laser 1
    guard 4
    wave Flamer Laser Crystal FloorBreaker Charger
    wave FloorBreaker Charger Brawler IceMage ToxicThrower ToxicMarker
level LVL_53 Easy choice
  room 20x24 reward 1/1
    doctor 2
    spiketrap 1
    wave IceMage ToxicThrower ToxicMarker RunnerSpider
  room 24x24 reward 1/1 fight key roof
    doctor 1
    cylinder 1
    spike 1
    patrol 4
    wave RunnerSpider WebSpider BiteSpider Melee
    wave UniqueReward Melee Ranged Splitting
    wave Shooter*2 Melee
level LVL_54 Hard choice
  room 24x24 reward 2/1
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    laser 1
    guard 4
    patrol 4
    wave Leaper Turret Spawner Flamer Laser Crystal
    wave Flamer Laser Crystal FloorBreaker Charger Brawler IceMage
  room 20x20 reward 2/1 fight
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    guard 4
    wave FloorBreaker Charger Brawler IceMage ToxicThrower ToxicMarker
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider BiteSpider
    wave RunnerSpider WebSpider BiteSpider Melee Ranged Splitting Leaper
  room 20x20 reward 3/2 health
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    spike 1
    patrol 4
    wave Melee Ranged Splitting Leaper Turret Spawner
    wave Leaper Turret Spawner Flamer Laser Crystal
    wave UniqueReward Flamer Laser Crystal FloorBreaker Charger Brawler
    wave Shooter*2 Ranged Turret
level LVL_55 Easy choice
  room 16x18 reward 1/1 alpharoof
    doctor 2
    spiketrap 1
    wave FloorBreaker Charger Brawler IceMage
  room 20x20 reward 1/1 fight health
    doctor 1
    cylinder 1
    firepipe 1
    guard 4
    wave IceMage ToxicThrower ToxicMarker RunnerSpider
    wave RunnerSpider WebSpider BiteSpider Melee
level LVL_56_Boss Boss choice
  room 20x20 reward 1/1 health
    doctor 1
    spiketrap 1
    laser 1
    wave Melee Ranged Splitting Leaper Turret
    wave Leaper Turret Spawner Flamer Laser Crystal
  room 24x20 reward 1/1 fight health key
    doctor 1
    cylinder 1
    spike 1
    patrol 4
    wave Flamer Laser Crystal FloorBreaker Charger
    wave FloorBreaker Charger Brawler IceMage ToxicThrower ToxicMarker
  boss 24x26 reward 5/1 health items Monster:Grubnik,Hander,Spider tokens Necromancy:12 replayitems Plants:Bat replaytokens Necromancy:5
    firepipe 2
    doctor 1
    wave SpiderBoss Splitting Leaper
level LVL_57 Easy choice alcove
  room 24x20 reward 1/1
    doctor 2
    spiketrap 1
    wave IceMage ToxicThrower ToxicMarker RunnerSpider
  room 20x24 reward 1/1 fight roof
    doctor 1
    cylinder 1
    firepipe 1
    guard 4
    wave RunnerSpider WebSpider BiteSpider Melee
    wave UniqueReward Melee Ranged Splitting
level LVL_58 Hard choice
  room 20x24 reward 2/1
    doctor 1
    spiketrap 1
    cylinder 1
    laser 1
    spike 1
    patrol 4
    guard 4
    wave Leaper Turret Spawner Flamer Laser Crystal
    wave Flamer Laser Crystal FloorBreaker Charger Brawler IceMage
  room 24x24 reward 2/1 fight
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    laser 1
    patrol 4
    guard 4
    wave FloorBreaker Charger Brawler IceMage ToxicThrower ToxicMarker
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider BiteSpider
    wave RunnerSpider WebSpider BiteSpider Melee Ranged Splitting Leaper
  room 20x20 reward 3/2 health key
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    patrol 4
    wave Melee Ranged Splitting Leaper Turret Spawner
    wave Leaper Turret Spawner Flamer Laser Crystal
    wave Flamer Laser Crystal FloorBreaker Charger Brawler IceMage
level LVL_59 Normal choice
  room 24x24 reward 1/1 alpharoof
    doctor 1
    spiketrap 1
    laser 1
    wave FloorBreaker Charger Brawler IceMage ToxicThrower
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider BiteSpider
  room 20x20 reward 1/1 fight
    doctor 1
    cylinder 1
    spike 1
    guard 4
    wave RunnerSpider WebSpider BiteSpider Melee Ranged
    wave Melee Ranged Splitting Leaper Turret Spawner
  room 20x20 reward 2/1
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave Leaper Turret Spawner Flamer Laser
    wave UniqueReward Flamer Laser Crystal FloorBreaker Charger
    wave Shooter Laser Crystal
level LVL_60 Easy choice
  room 20x20 reward 1/1
    doctor 2
    cylinder 1
    wave FloorBreaker Charger Brawler IceMage ToxicThrower
  room 20x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    guard 4
    wave IceMage ToxicThrower ToxicMarker RunnerSpider WebSpider
    wave UniqueReward RunnerSpider WebSpider BiteSpider Melee
level LVL_61_Boss Boss choice
  room 20x20 reward 1/1
    doctor 1
    cylinder 1
    spike 1
    wave Melee Ranged Splitting Leaper Turret Spawner
    wave Leaper Turret Spawner Flamer Laser Crystal FloorBreaker
  room 24x20 reward 1/1 fight health
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave Flamer Laser Crystal FloorBreaker Charger Brawler
    wave FloorBreaker Charger Brawler IceMage ToxicThrower ToxicMarker RunnerSpider
  boss 24x26 reward 6/1 health items Necromancy:Coffin,VoodooDoll,TailSkeleton tokens Plants:12 replayitems Mechanical:Rocket replaytokens Plants:5
    firepipe 2
    doctor 1
    wave Boss Splitting Leaper
)table";
}

}  // namespace datagen
