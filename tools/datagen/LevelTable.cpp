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
//
// Graded along its rows: new kinds come one or two at a time on Easy and Normal rows, each grade grows a
// little every few rows, heavy rooms and the room before a boss door carry health, no spawner opens a
// level, and the reward carriers pay the grids' tokens in the order the lobby opens the grids. The hero
// stops growing once the lobby waits for the tokens of later levels, so a wave stays at six enemies with
// two at most firing from afar (one Shooter), a level has one room of three waves at most, and a Hard
// row keeps its soldiers out of the room where most enemies fire from afar.
#include "tools/datagen/Levels.h"

namespace datagen {

// Returns the whole level table as one constant text and does no parsing or checking of its own,
// so a mistyped keyword or kind still compiles here and can only show up where the text is read.
// The text is a string literal: it lives as long as the program, each call gives the same content,
// and the caller must neither change nor free it. The generated data does not follow an edit by
// itself; the generator has to run again, and until then its check mode lists the levels whose
// text has changed as stale.
const char* LevelTableText() {
    // The raw literal keeps line breaks and indentation as typed and ends only at a closing
    // bracket followed by table and a quote, so rows need no escaping. It opens with a line break,
    // which makes the first line empty. When editing a wave, count the carriers too: in LVL_29 the
    // last wave, MechanicalReward Leaper*2 Melee*2 ToxicThrower, is 1+2+2+1 = 6, already at the
    // limit. Reward steps add up over the rooms: LVL_7 has 2/1, 2/1 and 3/2, so 7 steps before the
    // first win and 4 on a replay.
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
    wave Melee MonsterReward
    wave Splitting Melee
level LVL_3 Normal choice
  room 16x18 health reward 1/1
    doctor 1
    wave Melee
    wave Melee*2
  room 20x20 reward 2/1 fight key
    doctor 1
    wave Splitting*2
  room 24x20 reward 2/2 health
    doctor 2
    wave Melee*2
    wave MonsterReward Melee*2
level LVL_4_Boss Boss choice
  room 16x18 health
    doctor 1
    wave Melee*2
  boss 24x26 reward 3/1 health items Monster:Grubnik,Spider tokens Monster:15 replayitems Monster:Hander replaytokens Monster:5
    wave Boss
level LVL_5 Easy
  room 16x18 reward 1/1
    doctor 1
    wave Melee Ranged
  room 20x20 reward 1/1 fight key roof
    doctor 1
    spiketrap 1
    wave Leaper Melee
    wave MonsterReward Splitting
level LVL_6 Easy
  room 20x20 reward 1/1
    doctor 1
    wave Turret Melee
  room 24x20 reward 1/1 fight health
    doctor 1
    cylinder 1
    wave Splitting Leaper
    wave MonsterReward Melee
level LVL_7 Hard choice alcove
  room 24x20 reward 2/1 health alpharoof
    doctor 1
    spiketrap 1
    guard 4
    wave Leaper Turret Melee
    wave Ranged Splitting Leaper Turret
  room 20x24 health reward 2/1 fight
    doctor 1
    cylinder 1
    guard 4
    wave Turret Melee Ranged
    wave Splitting Leaper Turret Melee
  room 24x24 reward 3/2 health key
    doctor 1
    spiketrap 1
    wave Melee Ranged Splitting
    wave Leaper Turret Melee
    wave MonsterReward*2 Ranged Splitting Leaper Turret
level LVL_8_Boss Boss choice
  room 20x24 reward 1/1 health
    doctor 1
    cylinder 1
    wave Turret Melee Ranged
    wave Splitting Leaper Turret Melee
  boss 24x26 reward 3/1 health items Mechanical:Jetpack,Rocket tokens Mechanical:15 replayitems Mechanical:Minigun replaytokens Mechanical:5
    wave Boss
level LVL_9 Easy
  room 24x24 reward 1/1
    doctor 1
    wave Leaper Turret
  room 16x18 reward 1/1 fight roof
    doctor 1
    spiketrap 1
    wave Melee Ranged
    wave MonsterReward Leaper
level LVL_10 Normal choice
  room 16x18 health reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave Ranged Flamer
    wave Turret Ranged
  room 20x20 health reward 1/1 fight
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 3
    wave Splitting Leaper
    wave Ranged Leaper
  room 24x20 health reward 2/1 key
    doctor 1
    cylinder 1
    firepipe 1
    guard 4
    wave Leaper Ranged
    wave MonsterReward Melee*2 Leaper
level LVL_11 Normal choice
  room 20x20 health reward 1/1 alpharoof
    doctor 1
    spiketrap 1
    laser 1
    wave Laser Turret
    wave Ranged Turret
  room 24x20 health reward 1/1 fight
    doctor 1
    cylinder 1
    firepipe 1
    patrol 3
    wave Splitting Leaper
    wave Splitting Flamer
  room 20x24 health reward 2/1
    doctor 1
    spiketrap 1
    laser 1
    guard 4
    wave Ranged Splitting
    wave MonsterReward Splitting*2 Flamer
level LVL_12 Normal choice alcove
  room 24x20 health reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave Melee Crystal
    wave Melee Crystal
  room 20x24 health reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave Leaper Laser
    wave Leaper Laser
  room 24x24 reward 2/1 health
    doctor 1
    cylinder 1
    spike 1
    guard 4
    wave Leaper Splitting
    wave MechanicalReward Laser*2 Splitting
level LVL_13_Boss Boss choice
  room 20x24 reward 1/1 health
    doctor 1
    spiketrap 1
    firepipe 1
    wave Flamer Melee
    wave Melee*2 Flamer
  boss 24x26 reward 3/1 health items Monster:Hander,Spider tokens Plants:6 replayitems Monster:Grubnik replaytokens Plants:3
    firepipe 1
    wave Boss
level LVL_14 Easy
  room 24x24 reward 1/1 health
    doctor 1
    wave Splitting Laser
  room 16x18 reward 1/1 fight key
    doctor 1
    cylinder 1
    firepipe 1
    wave Melee Spawner
    wave MechanicalReward Melee Splitting
level LVL_15 Easy
  room 16x18 reward 1/1 alpharoof
    doctor 1
    wave Splitting Melee
  room 20x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    spike 1
    wave Laser Flamer
    wave MechanicalReward Laser Flamer
level LVL_16 Normal choice
  room 20x20 health reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave FloorBreaker Charger Melee
    wave Crystal FloorBreaker Charger
  room 24x20 health reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave Flamer*2 Splitting
    wave Flamer*2 Crystal
  room 20x24 health reward 2/1 key
    doctor 1
    cylinder 1
    spike 1
    guard 4
    wave Crystal Leaper*2
    wave Crystal Ranged*2 Leaper
level LVL_17 Easy alcove
  room 24x20 reward 1/1
    doctor 1
    wave Brawler IceMage
  room 20x24 reward 1/1 fight key roof
    doctor 1
    spiketrap 1
    firepipe 1
    wave Leaper Flamer
    wave MechanicalReward Leaper Flamer
level LVL_18 Hard choice
  room 20x24 health reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    laser 1
    wave Laser*2 Crystal
    wave Crystal Laser*2
  room 24x24 health reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    guard 4
    wave Flamer*2 Charger
    wave Laser IceMage Charger
  room 20x20 reward 3/2 health
    doctor 1
    cylinder 1
    firepipe 1
    patrol 3
    wave FloorBreaker*2 Brawler
    wave Crystal Ranged*2
    wave MechanicalReward FloorBreaker*2 Ranged Crystal
level LVL_19_Boss Boss choice
  room 24x24 reward 1/1 health alpharoof
    doctor 1
    spiketrap 1
    laser 1
    wave IceMage*2 Brawler
    wave Charger*2 Brawler*2
  boss 24x26 reward 3/1 health items Mechanical:Speaker,Minigun tokens Mechanical:15 replayitems Mechanical:Rocket replaytokens Mechanical:5
    firepipe 1
    wave SpiderBoss
level LVL_20 Easy
  room 16x18 reward 1/1
    doctor 2
    cylinder 1
    wave ToxicThrower ToxicMarker Melee
  room 20x20 reward 1/1 fight health key
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave Spawner FloorBreaker*2
    wave MechanicalReward FloorBreaker*2 Melee
level LVL_21 Normal choice
  room 20x20 reward 1/1 health
    doctor 1
    cylinder 1
    firepipe 1
    wave RunnerSpider IceMage Crystal
    wave IceMage RunnerSpider Leaper
  room 24x20 health reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave ToxicThrower*2 FloorBreaker
    wave FloorBreaker*2 Leaper
  room 20x24 health reward 2/1 roof
    doctor 1
    cylinder 1
    spike 1
    guard 4
    wave Crystal Laser*2
    wave MechanicalReward IceMage Laser FloorBreaker*2
level LVL_22 Normal choice alcove
  room 24x20 health reward 1/1
    doctor 1
    spiketrap 1
    firepipe 1
    wave WebSpider BiteSpider Splitting
    wave WebSpider BiteSpider Splitting
  room 20x24 health reward 1/1 fight
    doctor 1
    cylinder 1
    laser 1
    patrol 3
    wave Melee*2 IceMage
    wave Melee*2 Laser
  room 24x24 health reward 2/1 key
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave FloorBreaker*2 Charger
    wave FloorBreaker*2 Charger*2
level LVL_23 Hard choice
  room 20x24 health reward 2/1 alpharoof
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    laser 1
    wave Brawler*2 RunnerSpider ToxicThrower
    wave RunnerSpider Brawler*2 Laser
  room 24x24 health reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    guard 4
    wave Flamer*2 IceMage Leaper
    wave Flamer*2 BiteSpider Leaper
  room 20x20 reward 3/2 health
    doctor 1
    cylinder 1
    firepipe 1
    patrol 3
    wave Turret Flamer*2 Leaper
    wave Flamer*2 Leaper Turret
    wave MechanicalReward Flamer*2 Turret BiteSpider*2
level LVL_24 Hard choice
  room 24x24 health reward 2/1
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    guard 4
    wave ToxicMarker*2 Melee Flamer
    wave Flamer*2 Crystal ToxicMarker
  room 20x20 health reward 2/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave BiteSpider*2 Melee ToxicThrower
    wave Melee*2 BiteSpider ToxicThrower
  room 20x20 reward 3/2 health
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    wave ToxicThrower Turret Melee*2
    wave Turret ToxicThrower Melee*2
    wave MechanicalReward ToxicThrower Turret Melee*3
level LVL_25_Boss Boss choice
  room 16x18 health reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave BiteSpider*2 Laser
    wave Laser*2 BiteSpider
  room 20x20 reward 1/1 fight health
    doctor 1
    spiketrap 1
    spike 1
    patrol 3
    wave Turret RunnerSpider Leaper
    wave Ranged Turret Melee*2
  boss 24x26 reward 4/1 health items Plants:Bat tokens Plants:8 replayitems Plants:Bat replaytokens Plants:3
    firepipe 1
    doctor 1
    wave Boss Melee*2
level LVL_26 Easy choice
  room 20x20 reward 1/1
    doctor 2
    cylinder 1
    wave ToxicMarker*2 BiteSpider
  room 24x20 reward 1/1 fight key
    doctor 1
    spiketrap 1
    firepipe 1
    guard 4
    wave ToxicMarker*2 Flamer
    wave MechanicalReward Flamer*2 ToxicMarker
level LVL_27 Easy choice alcove
  room 24x20 reward 1/1 alpharoof
    doctor 2
    cylinder 1
    wave WebSpider*2 Charger
  room 20x24 reward 1/1 fight health
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave Charger*2 Brawler
    wave MechanicalReward Brawler*2 Charger
level LVL_28 Normal choice
  room 20x24 reward 1/1 health
    doctor 1
    cylinder 1
    spike 1
    wave Ranged Shooter Melee
    wave WebSpider*2 Ranged
  room 24x24 health reward 1/1 fight
    doctor 1
    spiketrap 1
    firepipe 1
    guard 4
    wave WebSpider*2 Melee
    wave Melee*2 Crystal
  room 16x18 health reward 2/1 key
    doctor 1
    cylinder 1
    firepipe 1
    patrol 3
    wave IceMage*2 WebSpider
    wave FloorBreaker*2 IceMage*2
level LVL_29 Hard choice
  room 24x24 health reward 2/1
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    wave Splitting*2 Laser RunnerSpider
    wave Charger*2 RunnerSpider Laser
  room 20x20 health reward 2/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave Flamer*2 Shooter FloorBreaker
    wave Shooter Flamer*2 FloorBreaker
  room 20x20 reward 3/2 health roof
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    guard 4
    wave Leaper*2 ToxicThrower Crystal
    wave Crystal Melee*2 ToxicThrower
    wave MechanicalReward Leaper*2 Melee*2 ToxicThrower
level LVL_30 Hard choice
  room 20x20 health reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    patrol 4
    wave Shooter ToxicMarker FloorBreaker*2
    wave FloorBreaker*2 Laser Melee
  room 20x20 health reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 2
    wave ToxicThrower*2 FloorBreaker BiteSpider
    wave Spawner ToxicThrower ToxicMarker BiteSpider
  room 24x20 reward 3/2 health
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    wave Leaper*2 WebSpider Melee
    wave Leaper*2 ToxicMarker WebSpider
    wave MechanicalReward ToxicThrower WebSpider Leaper*2 ToxicMarker
level LVL_31_Boss Boss choice
  room 20x20 health reward 1/1 alpharoof
    doctor 1
    cylinder 1
    firepipe 1
    wave Turret FloorBreaker*2 Ranged
    wave Crystal Turret Ranged Melee
  room 24x20 reward 1/1 fight health
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave Turret Charger*2 ToxicMarker
    wave ToxicMarker IceMage Charger*2 Melee
  boss 24x26 reward 4/1 health items Necromancy:Coffin,Skull tokens Necromancy:12 replayitems Necromancy:KlevetsBoomerang replaytokens Necromancy:3
    firepipe 1
    doctor 1
    wave SpiderBoss Melee*2
level LVL_32 Easy choice alcove
  room 24x20 reward 1/1
    doctor 2
    cylinder 1
    wave ToxicThrower Ranged Melee
  room 20x24 reward 1/1 fight key
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave Melee*2 Turret
    wave UniqueReward Melee*2 Spawner
level LVL_33 Easy choice
  room 20x24 reward 1/1
    doctor 2
    cylinder 1
    wave FloorBreaker*2 Shooter
  room 24x24 reward 1/1 fight roof
    doctor 1
    spiketrap 1
    laser 1
    guard 4
    wave Spawner BiteSpider*2
    wave UniqueReward BiteSpider*2 Melee
level LVL_34 Hard choice
  room 24x24 health reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    wave Crystal ToxicThrower WebSpider Flamer
    wave WebSpider*2 Flamer Turret
  room 20x20 reward 2/1 fight health
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    wave RunnerSpider ToxicMarker WebSpider Splitting Melee
    wave RunnerSpider Crystal WebSpider*2 ToxicMarker
  room 20x20 reward 3/2 health key
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 2
    wave FloorBreaker WebSpider Shooter Melee
    wave WebSpider*2 RunnerSpider FloorBreaker
    wave FloorBreaker*2 Shooter WebSpider RunnerSpider
level LVL_35 Hard choice
  room 20x20 reward 2/1 health alpharoof
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    wave Melee*2 FloorBreaker WebSpider
    wave Melee FloorBreaker WebSpider Shooter
  room 20x20 health reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    wave FloorBreaker IceMage ToxicMarker WebSpider
    wave WebSpider*2 FloorBreaker Laser
  room 24x20 reward 3/2 health
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 2
    wave BiteSpider*2 Laser Flamer
    wave BiteSpider*2 ToxicMarker Flamer
    wave UniqueReward*2 Shooter ToxicMarker Flamer
level LVL_36 Hard choice
  room 20x20 health reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    guard 4
    wave BiteSpider*2 RunnerSpider Melee
    wave IceMage BiteSpider WebSpider Melee Brawler
  room 24x20 health reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    wave BiteSpider*2 ToxicThrower Crystal Flamer
    wave Spawner BiteSpider ToxicThrower Melee
  room 20x24 reward 3/2 health
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    laser 1
    wave Brawler RunnerSpider Flamer Melee
    wave IceMage Flamer*2 RunnerSpider
    wave UniqueReward*2 Flamer Brawler IceMage
level LVL_37_Boss Boss choice alcove
  room 24x20 health reward 1/1
    doctor 1
    cylinder 1
    spike 1
    guard 4
    wave Charger*2 WebSpider Turret
    wave WebSpider*2 BiteSpider Charger
  room 20x24 reward 1/1 fight health
    doctor 1
    spiketrap 1
    firepipe 1
    wave Leaper*2 Flamer RunnerSpider
    wave Brawler*2 RunnerSpider*2 Leaper
  boss 24x26 reward 4/1 health items Necromancy:TailSkeleton,VoodooDoll tokens Plants:12 replayitems Necromancy:WingsSkeleton replaytokens Plants:3
    firepipe 2
    doctor 1
    wave Boss Melee*2
level LVL_38 Easy choice
  room 20x24 reward 1/1
    doctor 2
    cylinder 1
    wave ToxicMarker*2 FloorBreaker
  room 24x24 reward 1/1 fight key
    doctor 1
    spiketrap 1
    laser 1
    patrol 4
    wave IceMage RunnerSpider Leaper
    wave UniqueReward Crystal RunnerSpider*2
level LVL_39 Easy choice
  room 24x24 reward 1/1 alpharoof
    doctor 2
    cylinder 1
    wave Laser*2 Melee
  room 16x18 reward 1/1 fight
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave Flamer*2 Laser
    wave UniqueReward Flamer*2 BiteSpider
level LVL_40 Easy choice
  room 16x18 reward 1/1
    doctor 2
    cylinder 1
    wave WebSpider*2 RunnerSpider Leaper
  room 20x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave BiteSpider*2 Shooter Melee
    wave Shooter Melee BiteSpider*2
level LVL_41 Normal choice
  room 20x20 health reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave Brawler WebSpider Laser
    wave Laser WebSpider ToxicMarker Melee
  room 24x20 reward 1/1 fight health
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave Brawler Charger Crystal Melee
    wave Crystal Brawler Melee
  room 20x24 health reward 2/1 roof
    doctor 1
    cylinder 1
    firepipe 1
    wave FloorBreaker Brawler ToxicMarker Melee
    wave UniqueReward ToxicMarker FloorBreaker BiteSpider Spawner
level LVL_42 Hard choice alcove
  room 24x20 reward 2/1 health
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    spike 1
    guard 4
    wave ToxicMarker Laser Charger Melee
    wave Shooter Crystal ToxicMarker Melee
  room 20x24 health reward 2/1 fight
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    laser 1
    wave Shooter Spawner RunnerSpider BiteSpider
    wave IceMage Shooter BiteSpider Charger
  room 24x24 reward 3/2 health
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    wave Charger Crystal ToxicMarker BiteSpider
    wave Crystal ToxicMarker BiteSpider Shooter
    wave UniqueReward*2 ToxicMarker Crystal Shooter Melee
level LVL_43_Boss Boss choice
  room 20x24 health reward 1/1 alpharoof
    doctor 1
    spiketrap 1
    laser 1
    wave Shooter Ranged BiteSpider Melee
    wave Shooter BiteSpider*2 Laser
  room 24x24 reward 1/1 fight health
    doctor 1
    cylinder 1
    spike 1
    patrol 4
    wave Melee*2 Flamer*2 BiteSpider
    wave BiteSpider*2 RunnerSpider Melee*2
  boss 24x26 reward 5/1 health items Mechanical:Jetpack,Minigun tokens Necromancy:14 replayitems Mechanical:Speaker replaytokens Necromancy:4
    firepipe 2
    doctor 1
    wave SpiderBoss Melee*2
level LVL_44_Ed Normal hoist
  room 24x24 health reward 1/1
    doctor 1
    spiketrap 1
    firepipe 1
    wave IceMage Leaper*2 FloorBreaker
    wave Leaper*2 IceMage ToxicThrower
  room 20x20 health reward 1/1 fight
    cylinder 1
    firepipe 1
    guard 4
    wave Leaper Melee*2 Shooter
    wave Melee*2 Shooter Leaper
  room 20x20 health reward 2/1
    spiketrap 1
    spike 1
    guard 4
    wave Spawner BiteSpider*2 Laser
    wave UniqueReward BiteSpider*2 ToxicMarker Laser
level LVL_45_Ed Normal hoist
  room 20x20 health reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave IceMage ToxicThrower Melee*2
    wave RunnerSpider IceMage Flamer Melee
  room 20x20 health reward 1/1 fight
    spiketrap 1
    laser 1
    guard 4
    wave ToxicThrower Charger*2 Melee
    wave Laser Splitting*2 Melee
  room 24x20 health reward 2/1 roof
    cylinder 1
    spike 1
    guard 4
    wave Splitting Turret ToxicThrower Melee
    wave UniqueReward Splitting ToxicThrower*2 WebSpider
level LVL_46_Ed Easy hoist
  room 20x20 reward 1/1
    doctor 2
    spiketrap 1
    wave Shooter Leaper*2
  room 24x20 reward 1/1 fight
    cylinder 1
    firepipe 1
    wave BiteSpider*2 Ranged
    wave Brawler Ranged*2
  room 20x24 reward 2/1 key
    spiketrap 1
    laser 1
    guard 4
    wave ToxicThrower Shooter Melee
    wave Shooter WebSpider*2
level LVL_47_Ed Hard hoist alcove
  room 24x20 health reward 2/1 alpharoof
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    wave ToxicMarker WebSpider*2 BiteSpider
    wave ToxicMarker BiteSpider WebSpider Charger
  room 20x24 health reward 2/1 fight
    cylinder 1
    spiketrap 1
    laser 1
    spike 1
    wave Melee Charger ToxicMarker
    wave ToxicThrower Charger Melee
  room 24x24 reward 3/2 health
    cylinder 1
    spiketrap 1
    firepipe 1
    laser 1
    wave Ranged ToxicThrower WebSpider BiteSpider
    wave WebSpider Turret BiteSpider Melee
    wave NecromancyReward*2 WebSpider ToxicThrower Shooter
level LVL_48_Ed Hard hoist
  room 20x24 health reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    guard 4
    wave Crystal IceMage FloorBreaker Melee
    wave BiteSpider FloorBreaker Crystal IceMage
  room 24x24 reward 2/1 fight health
    cylinder 1
    spiketrap 1
    laser 1
    spike 1
    wave BiteSpider IceMage Leaper
    wave BiteSpider*2 Crystal
  room 20x20 reward 3/2 health
    cylinder 1
    spiketrap 1
    firepipe 2
    wave Laser Charger*2 ToxicMarker
    wave ToxicMarker Charger Turret WebSpider
    wave NecromancyReward*2 Charger WebSpider ToxicMarker
level LVL_49_Ed Hard hoist
  room 24x24 reward 2/1 health
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    wave Flamer Charger Turret WebSpider
    wave Flamer Charger Turret WebSpider
  room 20x20 health reward 2/1 fight
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    wave Flamer BiteSpider Leaper
    wave Shooter ToxicMarker Flamer
  room 20x20 reward 3/2 health key roof
    cylinder 1
    spiketrap 1
    firepipe 2
    wave BiteSpider ToxicMarker WebSpider RunnerSpider
    wave IceMage RunnerSpider WebSpider*2
    wave IceMage BiteSpider*2 WebSpider RunnerSpider
level LVL_50_Boss Boss choice
  room 20x20 health reward 1/1
    doctor 1
    cylinder 1
    spike 1
    wave Laser Melee*2 ToxicMarker
    wave ToxicMarker Melee*2 Laser
  room 20x20 reward 1/1 fight health key
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave WebSpider*2 RunnerSpider Brawler
    wave Brawler Ranged RunnerSpider Melee
  boss 24x26 reward 5/1 health items Necromancy:WingsSkeleton,KlevetsBoomerang tokens Plants:14 replayitems Necromancy:Skull replaytokens Plants:4 brain
    firepipe 2
    doctor 1
    wave BrainBoss
level LVL_51 Easy choice
  room 20x20 reward 1/1 alpharoof
    doctor 2
    cylinder 1
    wave Splitting*2 Leaper*2
  room 24x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    guard 4
    wave Ranged*2 Splitting*2
    wave NecromancyReward Splitting*2 Ranged*2
level LVL_52 Normal choice alcove
  room 24x20 health reward 1/1
    doctor 1
    cylinder 1
    spike 1
    wave Ranged FloorBreaker*2 Charger
    wave Ranged FloorBreaker RunnerSpider Melee
  room 20x24 health reward 1/1 fight
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave BiteSpider*2 Shooter Charger
    wave Charger BiteSpider*2 Spawner
  room 24x24 health reward 2/1 key
    doctor 1
    cylinder 1
    laser 1
    guard 4
    wave WebSpider*2 Leaper*2 Flamer
    wave Crystal Flamer*2 Leaper*2
level LVL_53 Easy choice
  room 20x24 reward 1/1
    doctor 2
    spiketrap 1
    wave ToxicMarker RunnerSpider Melee*2
  room 24x24 reward 1/1 fight key roof
    doctor 1
    cylinder 1
    spike 1
    patrol 4
    wave IceMage Melee*2
    wave IceMage BiteSpider*2
    wave NecromancyReward BiteSpider*2 IceMage
level LVL_54 Hard choice
  room 24x24 health reward 2/1
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    laser 1
    wave ToxicMarker IceMage BiteSpider Melee
    wave Ranged ToxicMarker BiteSpider*2
  room 20x20 health reward 2/1 fight
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    guard 4
    wave Shooter Crystal Splitting Melee
    wave Splitting Melee Crystal Leaper
  room 20x20 reward 3/2 health
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    spike 1
    wave Brawler Flamer ToxicThrower Melee
    wave Shooter Charger*2 Brawler
    wave NecromancyReward*2 ToxicThrower Brawler Melee
level LVL_55 Easy choice
  room 16x18 reward 1/1 alpharoof
    doctor 2
    spiketrap 1
    wave FloorBreaker*2 Turret Flamer
  room 20x20 reward 1/1 fight health
    doctor 1
    cylinder 1
    firepipe 1
    guard 4
    wave Turret Flamer*2 RunnerSpider
    wave Flamer*2 RunnerSpider*2
level LVL_56_Boss Boss choice
  room 20x20 reward 1/1 health
    doctor 1
    spiketrap 1
    laser 1
    wave ToxicMarker WebSpider*2 Crystal Melee
    wave Brawler WebSpider*2 ToxicMarker
  room 24x20 reward 1/1 fight health key
    doctor 1
    cylinder 1
    spike 1
    patrol 4
    wave WebSpider*2 Brawler Ranged
    wave Charger WebSpider*2 Ranged Brawler
  boss 24x26 reward 5/1 health items Monster:Grubnik,Hander,Spider tokens Necromancy:16 replayitems Plants:Bat replaytokens Necromancy:5
    firepipe 2
    doctor 1
    wave SpiderBoss Splitting Leaper
level LVL_57 Easy choice alcove
  room 24x20 reward 1/1
    doctor 2
    spiketrap 1
    wave WebSpider*2 Leaper*2
  room 20x24 reward 1/1 fight roof
    doctor 1
    cylinder 1
    firepipe 1
    guard 4
    wave Shooter FloorBreaker*2 Melee
    wave NecromancyReward BiteSpider*2 Shooter
level LVL_58 Hard choice
  room 20x24 health reward 2/1
    doctor 1
    spiketrap 1
    cylinder 1
    laser 1
    spike 1
    patrol 4
    wave Splitting WebSpider ToxicThrower Melee
    wave Splitting WebSpider ToxicThrower Laser
  room 24x24 health reward 2/1 fight
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    laser 1
    wave Spawner Brawler ToxicThrower BiteSpider
    wave Charger ToxicThrower*2 BiteSpider
  room 20x20 reward 3/2 health key
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    wave ToxicMarker Ranged Melee Charger
    wave Turret Melee BiteSpider Leaper
    wave ToxicThrower Shooter BiteSpider*2 Charger
level LVL_59 Normal choice
  room 24x24 health reward 1/1 alpharoof
    doctor 1
    spiketrap 1
    laser 1
    wave Turret RunnerSpider WebSpider*2
    wave RunnerSpider*2 WebSpider*2 Melee
  room 20x20 health reward 1/1 fight
    doctor 1
    cylinder 1
    spike 1
    guard 4
    wave Crystal FloorBreaker*2 Melee
    wave Crystal RunnerSpider FloorBreaker*2
  room 20x20 health reward 2/1
    doctor 1
    spiketrap 1
    firepipe 1
    wave IceMage*2 WebSpider*2
    wave NecromancyReward ToxicThrower WebSpider*2 IceMage
level LVL_60 Easy choice
  room 20x20 reward 1/1
    doctor 2
    cylinder 1
    wave IceMage Melee*2
  room 20x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    guard 4
    wave ToxicThrower Melee*2 Spawner ToxicMarker
    wave NecromancyReward ToxicThrower Melee*2 ToxicMarker
level LVL_61_Boss Boss choice
  room 20x20 health reward 1/1
    doctor 1
    cylinder 1
    spike 1
    wave Laser Melee*2 RunnerSpider
    wave Laser RunnerSpider Splitting*2 Melee
  room 24x20 reward 1/1 fight health
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave FloorBreaker*2 WebSpider*2 Turret
    wave WebSpider*2 ToxicMarker FloorBreaker*2
  boss 24x26 reward 6/1 health items Necromancy:Coffin,VoodooDoll,TailSkeleton tokens Plants:16 replayitems Mechanical:Rocket replaytokens Plants:5
    firepipe 2
    doctor 1
    wave Boss Splitting Leaper
)table";
}

}  // namespace datagen
