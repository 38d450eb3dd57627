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
    guard 4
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
    wave Turret Ranged
    wave Flamer Turret
  room 20x20 health reward 1/1 fight
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 3
    wave Turret Flamer
    wave Splitting Turret
  room 24x20 health reward 2/1 key
    doctor 1
    cylinder 1
    firepipe 1
    guard 4
    wave Melee Flamer
    wave MonsterReward Ranged Melee Flamer
level LVL_11 Normal choice
  room 20x20 health reward 1/1 alpharoof
    doctor 1
    spiketrap 1
    laser 1
    wave Laser Turret
    wave Ranged Laser
  room 24x20 health reward 1/1 fight
    doctor 1
    cylinder 1
    firepipe 1
    patrol 3
    wave Ranged Laser
    wave Leaper Ranged
  room 20x24 health reward 2/1
    doctor 1
    spiketrap 1
    laser 1
    guard 4
    wave Laser Flamer
    wave MonsterReward Turret Laser Flamer
level LVL_12 Normal choice alcove
  room 24x20 health reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave Melee Crystal
    wave Flamer Melee
  room 20x24 health reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave Laser Ranged
    wave Turret Laser
  room 24x24 reward 2/1 health
    doctor 1
    cylinder 1
    spike 1
    guard 4
    wave Flamer Crystal
    wave MechanicalReward Turret Flamer Crystal
level LVL_13_Boss Boss choice
  room 20x24 reward 1/1 health
    doctor 1
    spiketrap 1
    firepipe 1
    wave Melee Laser
    wave Crystal Melee Laser
  boss 24x26 reward 3/1 health items Monster:Hander,Spider tokens Plants:6 replayitems Monster:Grubnik replaytokens Plants:3
    firepipe 1
    wave Boss
level LVL_14 Easy
  room 24x24 reward 1/1 health
    doctor 1
    wave Spawner Laser
  room 16x18 reward 1/1 fight key
    doctor 1
    cylinder 1
    firepipe 1
    wave Leaper Flamer
    wave MechanicalReward Leaper Flamer
level LVL_15 Easy
  room 16x18 reward 1/1 alpharoof
    doctor 1
    wave Ranged Melee
  room 20x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    spike 1
    wave Laser Crystal
    wave MechanicalReward Laser Crystal
level LVL_16 Normal choice
  room 20x20 health reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave Charger Spawner FloorBreaker
    wave Charger*2 FloorBreaker
  room 24x20 health reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave Turret Leaper FloorBreaker
    wave Turret Leaper FloorBreaker
  room 20x24 health reward 2/1 key
    doctor 1
    cylinder 1
    spike 1
    guard 4
    wave Charger Splitting Crystal
    wave Charger*2 Splitting Crystal
level LVL_17 Easy alcove
  room 24x20 reward 1/1
    doctor 1
    wave Brawler Spawner
  room 20x24 reward 1/1 fight key roof
    doctor 1
    spiketrap 1
    firepipe 1
    wave Ranged Flamer
    wave MechanicalReward Ranged Flamer
level LVL_18 Hard choice
  room 20x24 health reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    laser 1
    patrol 3
    wave IceMage Brawler Crystal Flamer
    wave IceMage Brawler Crystal Flamer
  room 24x24 health reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    guard 4
    wave Crystal Spawner Brawler Laser
    wave Crystal*2 Brawler Laser
  room 16x18 reward 3/2 health
    doctor 1
    cylinder 1
    firepipe 1
    patrol 3
    wave Crystal IceMage Flamer Leaper
    wave Crystal IceMage Flamer Leaper
    wave MechanicalReward Crystal*2 IceMage Flamer Leaper
level LVL_19_Boss Boss choice
  room 24x24 reward 1/1 health alpharoof
    doctor 1
    spiketrap 1
    laser 1
    wave IceMage Brawler Charger
    wave IceMage*2 Brawler Charger
  boss 24x26 reward 3/1 health items Mechanical:Speaker,Minigun tokens Mechanical:15 replayitems Mechanical:Rocket replaytokens Mechanical:5
    firepipe 1
    wave SpiderBoss
level LVL_20 Easy
  room 16x18 reward 1/1
    doctor 2
    cylinder 1
    wave ToxicThrower*2 ToxicMarker
  room 20x20 reward 1/1 fight health key
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave Spawner Charger*2
    wave MechanicalReward Charger*3
level LVL_21 Normal choice
  room 20x20 reward 1/1 health
    doctor 1
    cylinder 1
    firepipe 1
    wave RunnerSpider IceMage Spawner
    wave RunnerSpider*2 IceMage
  room 24x20 health reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave RunnerSpider FloorBreaker Splitting
    wave RunnerSpider FloorBreaker Splitting
  room 20x24 health reward 2/1 roof
    doctor 1
    cylinder 1
    spike 1
    guard 4
    wave Leaper Laser Brawler
    wave MechanicalReward Leaper*2 Laser Brawler
level LVL_22 Normal choice alcove
  room 24x20 health reward 1/1
    doctor 1
    spiketrap 1
    firepipe 1
    wave WebSpider BiteSpider Ranged
    wave WebSpider BiteSpider Ranged
  room 20x24 health reward 1/1 fight
    doctor 1
    cylinder 1
    laser 1
    patrol 3
    wave Crystal Charger Spawner
    wave Crystal*2 Charger
  room 24x24 health reward 2/1 key
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave BiteSpider RunnerSpider Laser
    wave BiteSpider*2 RunnerSpider Laser
level LVL_23 Hard choice
  room 20x24 health reward 2/1 alpharoof
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    laser 1
    patrol 3
    wave WebSpider ToxicThrower Crystal Brawler
    wave WebSpider ToxicThrower Crystal Brawler
  room 24x24 health reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    guard 4
    wave ToxicThrower BiteSpider Crystal Spawner
    wave ToxicThrower*2 BiteSpider Crystal
    wave BiteSpider*2 Crystal ToxicThrower
  room 16x18 reward 3/2 health
    doctor 1
    cylinder 1
    firepipe 1
    patrol 3
    wave Leaper BiteSpider WebSpider Laser
    wave Leaper BiteSpider WebSpider Laser
    wave MechanicalReward Leaper*2 BiteSpider WebSpider Laser
level LVL_24 Hard choice
  room 24x24 health reward 2/1
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    guard 4
    wave Spawner ToxicMarker Laser Melee
    wave ToxicMarker*2 Laser Melee
  room 16x18 health reward 2/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave Flamer Crystal ToxicThrower IceMage
    wave Flamer Crystal ToxicThrower IceMage
    wave Flamer Crystal ToxicThrower IceMage
  room 20x20 reward 3/2 health
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    guard 4
    wave Laser WebSpider ToxicMarker FloorBreaker
    wave Laser WebSpider ToxicMarker FloorBreaker
    wave MechanicalReward Laser*2 WebSpider ToxicMarker FloorBreaker
level LVL_25_Boss Boss choice
  room 16x18 health reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave BiteSpider Turret Crystal
    wave BiteSpider Turret Crystal
  room 20x20 reward 1/1 fight health
    doctor 1
    spiketrap 1
    spike 1
    patrol 3
    wave BiteSpider Brawler IceMage
    wave BiteSpider*2 Brawler IceMage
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
    wave ToxicMarker*2 Laser
    wave MechanicalReward Laser*2 ToxicMarker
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
    wave Brawler*2 Charger
    wave MechanicalReward Charger*2 Brawler
level LVL_28 Normal choice
  room 20x24 reward 1/1 health
    doctor 1
    cylinder 1
    spike 1
    wave Shooter Leaper WebSpider
    wave Shooter Leaper WebSpider
  room 24x24 health reward 1/1 fight
    doctor 1
    spiketrap 1
    firepipe 1
    guard 4
    wave Shooter FloorBreaker Spawner
    wave Shooter*2 FloorBreaker
  room 16x18 health reward 2/1 key
    doctor 1
    cylinder 1
    firepipe 1
    patrol 3
    wave Brawler RunnerSpider FloorBreaker
    wave Brawler*2 RunnerSpider FloorBreaker
level LVL_29 Hard choice
  room 24x24 health reward 2/1
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    guard 4
    wave Charger Crystal Splitting RunnerSpider
    wave Charger Crystal Splitting RunnerSpider
  room 16x18 health reward 2/1 fight
    doctor 1
    spiketrap 1
    laser 1
    patrol 3
    wave WebSpider Splitting Laser Ranged
    wave WebSpider Splitting Laser Ranged
    wave WebSpider Splitting Laser Ranged
  room 20x20 reward 3/2 health roof
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    guard 4
    wave Charger Shooter ToxicMarker Laser
    wave Charger Shooter ToxicMarker Laser
    wave MechanicalReward Charger*2 Shooter ToxicMarker Laser
level LVL_30 Hard choice
  room 20x20 health reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    patrol 4
    wave Crystal FloorBreaker Shooter ToxicThrower ToxicMarker
    wave Crystal FloorBreaker Shooter ToxicThrower ToxicMarker
  room 20x20 health reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 2
    guard 4
    wave BiteSpider Laser Melee Flamer IceMage
    wave BiteSpider Laser Melee Flamer IceMage
    wave BiteSpider Laser Melee Flamer IceMage
  room 24x20 reward 3/2 health
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    wave RunnerSpider ToxicMarker Charger BiteSpider FloorBreaker
    wave RunnerSpider ToxicMarker Charger BiteSpider FloorBreaker
    wave MechanicalReward RunnerSpider*2 ToxicMarker Charger BiteSpider FloorBreaker
level LVL_31_Boss Boss choice
  room 20x20 health reward 1/1 alpharoof
    doctor 1
    cylinder 1
    firepipe 1
    wave Charger Spawner Flamer Leaper
    wave Charger*2 Flamer Leaper
  room 24x20 reward 1/1 fight health
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave Flamer IceMage ToxicThrower Shooter
    wave Flamer*2 IceMage ToxicThrower Shooter
  boss 24x26 reward 4/1 health items Necromancy:Coffin,Skull tokens Necromancy:8 replayitems Necromancy:KlevetsBoomerang replaytokens Necromancy:3
    firepipe 1
    doctor 1
    wave SpiderBoss Melee*2
level LVL_32 Easy choice alcove
  room 24x20 reward 1/1
    doctor 2
    cylinder 1
    wave BiteSpider ToxicThrower Ranged
  room 20x24 reward 1/1 fight key
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave IceMage BiteSpider ToxicThrower
    wave UniqueReward IceMage BiteSpider ToxicThrower
level LVL_33 Easy choice
  room 20x24 reward 1/1
    doctor 2
    cylinder 1
    wave Shooter FloorBreaker Laser
  room 24x24 reward 1/1 fight roof
    doctor 1
    spiketrap 1
    laser 1
    guard 4
    wave RunnerSpider Turret WebSpider
    wave UniqueReward RunnerSpider Turret WebSpider
level LVL_34 Hard choice
  room 24x24 health reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    guard 4
    wave Spawner ToxicThrower WebSpider Laser Flamer
    wave ToxicThrower*2 WebSpider Laser Flamer
  room 20x20 reward 2/1 fight health
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    patrol 4
    wave RunnerSpider WebSpider Brawler ToxicMarker Ranged
    wave RunnerSpider WebSpider Brawler ToxicMarker Ranged
    wave RunnerSpider WebSpider Brawler ToxicMarker Ranged
  room 20x20 reward 3/2 health key
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 2
    guard 4
    wave BiteSpider Splitting Spawner ToxicMarker WebSpider
    wave BiteSpider*2 Splitting ToxicMarker WebSpider
    wave Splitting*2 ToxicMarker*2 WebSpider BiteSpider
level LVL_35 Hard choice
  room 20x20 reward 2/1 health alpharoof
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    wave WebSpider FloorBreaker Charger Melee Shooter
    wave WebSpider FloorBreaker Charger Melee Shooter
  room 20x20 health reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    guard 4
    wave Brawler WebSpider Melee Crystal RunnerSpider
    wave Brawler WebSpider Melee Crystal RunnerSpider
    wave Brawler WebSpider Melee Crystal RunnerSpider
  room 24x20 reward 3/2 health
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 2
    patrol 4
    wave WebSpider ToxicThrower FloorBreaker Charger RunnerSpider
    wave WebSpider ToxicThrower FloorBreaker Charger RunnerSpider
    wave UniqueReward WebSpider*2 ToxicThrower FloorBreaker Charger RunnerSpider
level LVL_36 Hard choice
  room 20x20 health reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    guard 4
    wave ToxicMarker RunnerSpider Ranged IceMage BiteSpider
    wave ToxicMarker RunnerSpider Ranged IceMage BiteSpider
  room 24x20 health reward 2/1 fight
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    patrol 4
    wave Shooter Brawler FloorBreaker Leaper BiteSpider
    wave Shooter Brawler FloorBreaker Leaper BiteSpider
    wave Shooter Brawler FloorBreaker Leaper BiteSpider
  room 20x24 reward 3/2 health
    doctor 1
    cylinder 1
    spiketrap 1
    firepipe 1
    laser 1
    guard 4
    patrol 4
    wave FloorBreaker IceMage RunnerSpider ToxicThrower ToxicMarker
    wave FloorBreaker IceMage RunnerSpider ToxicThrower ToxicMarker
    wave UniqueReward FloorBreaker*2 IceMage RunnerSpider ToxicThrower ToxicMarker
level LVL_37_Boss Boss choice alcove
  room 24x20 health reward 1/1
    doctor 1
    cylinder 1
    spike 1
    wave BiteSpider WebSpider Brawler Flamer
    wave BiteSpider WebSpider Brawler Flamer
  room 20x24 reward 1/1 fight health
    doctor 1
    spiketrap 1
    firepipe 1
    guard 4
    wave Laser RunnerSpider Turret Splitting
    wave Laser*2 RunnerSpider Turret Splitting
  boss 24x26 reward 4/1 health items Necromancy:TailSkeleton,VoodooDoll tokens Plants:8 replayitems Necromancy:WingsSkeleton replaytokens Plants:3
    firepipe 2
    doctor 1
    wave Boss Melee*2
level LVL_38 Easy choice
  room 20x24 reward 1/1
    doctor 2
    cylinder 1
    wave FloorBreaker ToxicMarker Charger
  room 24x24 reward 1/1 fight key
    doctor 1
    spiketrap 1
    laser 1
    patrol 4
    wave BiteSpider ToxicMarker Crystal
    wave UniqueReward BiteSpider ToxicMarker Crystal
level LVL_39 Easy choice
  room 24x24 reward 1/1 alpharoof
    doctor 2
    cylinder 1
    wave ToxicMarker Crystal BiteSpider
  room 16x18 reward 1/1 fight
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave Ranged Spawner Turret
    wave UniqueReward Ranged*2 Turret
level LVL_40 Easy choice
  room 16x18 reward 1/1
    doctor 2
    cylinder 1
    wave WebSpider*2 RunnerSpider Splitting
  room 20x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave Flamer*2 BiteSpider RunnerSpider
    wave BiteSpider*2 RunnerSpider Flamer
level LVL_41 Normal choice
  room 20x20 health reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave Crystal ToxicMarker WebSpider Brawler
    wave Crystal ToxicMarker WebSpider Brawler
  room 24x20 reward 1/1 fight health
    doctor 1
    spiketrap 1
    spike 1
    guard 4
    wave Crystal IceMage WebSpider Splitting
    wave Crystal IceMage WebSpider Splitting
  room 20x24 health reward 2/1 roof
    doctor 1
    cylinder 1
    firepipe 1
    patrol 4
    wave Crystal WebSpider ToxicThrower Flamer
    wave UniqueReward Crystal*2 WebSpider ToxicThrower Flamer
level LVL_42 Hard choice alcove
  room 24x20 reward 2/1 health
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    spike 1
    guard 4
    wave ToxicThrower Spawner Crystal Shooter ToxicMarker
    wave ToxicThrower*2 Crystal Shooter ToxicMarker
  room 20x24 health reward 2/1 fight
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    laser 1
    patrol 4
    guard 4
    wave Shooter IceMage Ranged RunnerSpider ToxicMarker
    wave Shooter IceMage Ranged RunnerSpider ToxicMarker
    wave Shooter IceMage Ranged RunnerSpider ToxicMarker
  room 24x24 reward 3/2 health
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    patrol 4
    guard 4
    wave Shooter WebSpider Turret IceMage Charger
    wave Shooter WebSpider Turret IceMage Charger
    wave UniqueReward Shooter*2 WebSpider Turret IceMage Charger
level LVL_43_Boss Boss choice
  room 20x24 health reward 1/1 alpharoof
    doctor 1
    spiketrap 1
    laser 1
    wave Ranged Shooter BiteSpider Laser
    wave Ranged Shooter BiteSpider Laser
  room 24x24 reward 1/1 fight health
    doctor 1
    cylinder 1
    spike 1
    patrol 4
    wave IceMage WebSpider Leaper Shooter
    wave IceMage*2 WebSpider Leaper Shooter
  boss 24x26 reward 5/1 health items Mechanical:Jetpack,Minigun tokens Necromancy:10 replayitems Mechanical:Speaker replaytokens Necromancy:4
    firepipe 2
    doctor 1
    wave SpiderBoss Melee*2
level LVL_44_Ed Normal hoist
  room 24x24 health reward 1/1
    doctor 1
    spiketrap 1
    firepipe 1
    wave FloorBreaker ToxicThrower Turret IceMage
    wave FloorBreaker ToxicThrower Turret IceMage
  room 20x20 health reward 1/1 fight
    cylinder 1
    firepipe 1
    guard 4
    wave FloorBreaker BiteSpider Turret Flamer
    wave FloorBreaker BiteSpider Turret Flamer
  room 20x20 health reward 2/1
    spiketrap 1
    spike 1
    guard 4
    wave Laser ToxicThrower Shooter Crystal
    wave UniqueReward Laser*2 ToxicThrower Shooter Crystal
level LVL_45_Ed Normal hoist
  room 20x20 health reward 1/1
    doctor 1
    cylinder 1
    firepipe 1
    wave IceMage*2 Laser RunnerSpider ToxicThrower
    wave Laser*2 RunnerSpider ToxicThrower IceMage
  room 20x20 health reward 1/1 fight
    spiketrap 1
    laser 1
    guard 4
    wave Brawler*2 Spawner Turret ToxicMarker
    wave Turret*2 ToxicMarker*2 Brawler
  room 24x20 health reward 2/1 roof
    cylinder 1
    spike 1
    guard 4
    wave Shooter*2 Laser Brawler ToxicMarker
    wave UniqueReward Laser*2 Brawler*2 ToxicMarker Shooter
level LVL_46_Ed Easy hoist
  room 20x20 reward 1/1
    doctor 2
    spiketrap 1
    wave Turret*2 Shooter Laser
  room 24x20 reward 1/1 fight
    cylinder 1
    firepipe 1
    wave ToxicMarker*2 WebSpider IceMage
    wave WebSpider*2 IceMage ToxicMarker
  room 20x24 reward 2/1 key
    spiketrap 1
    laser 1
    guard 4
    wave Laser*2 Ranged Shooter
    wave Ranged*2 Shooter Laser
level LVL_47_Ed Hard hoist alcove
  room 24x20 health reward 2/1 alpharoof
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    wave Charger*2 BiteSpider WebSpider IceMage ToxicMarker
    wave BiteSpider*2 WebSpider IceMage ToxicMarker Charger
  room 20x24 health reward 2/1 fight
    cylinder 1
    spiketrap 1
    laser 1
    spike 1
    guard 4
    guard 4
    wave Melee*2 Brawler Flamer Charger IceMage
    wave Brawler*2 Flamer Charger IceMage Melee
    wave Flamer*2 Charger IceMage Melee Brawler
  room 24x24 reward 3/2 health
    cylinder 1
    spiketrap 1
    firepipe 1
    laser 1
    guard 4
    guard 4
    wave RunnerSpider*2 Turret Laser IceMage Charger
    wave Turret*2 Laser IceMage Charger RunnerSpider
    wave NecromancyReward Laser*2 IceMage*2 Charger RunnerSpider Turret
level LVL_48_Ed Hard hoist
  room 20x24 health reward 2/1
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    guard 4
    patrol 4
    wave ToxicThrower*2 IceMage FloorBreaker Spawner BiteSpider
    wave IceMage*2 FloorBreaker*2 BiteSpider ToxicThrower
  room 24x24 reward 2/1 fight health
    cylinder 1
    spiketrap 1
    laser 1
    spike 1
    guard 4
    guard 4
    wave Brawler*2 Laser Turret Shooter Charger
    wave Laser*2 Turret Shooter Charger Brawler
    wave Turret*2 Shooter Charger Brawler Laser
  room 20x20 reward 3/2 health
    cylinder 1
    spiketrap 1
    firepipe 2
    guard 4
    wave Ranged*2 Charger Spawner Brawler Shooter
    wave Charger*2 Brawler*2 Shooter Ranged
    wave NecromancyReward Shooter*2 Ranged*2 Charger*2 Brawler
level LVL_49_Ed Hard hoist
  room 24x24 reward 2/1 health
    doctor 1
    cylinder 1
    spiketrap 1
    spike 1
    firepipe 1
    patrol 4
    guard 4
    wave Laser*2 WebSpider Brawler Charger Flamer
    wave WebSpider*2 Brawler Charger Flamer Laser
  room 20x20 health reward 2/1 fight
    cylinder 1
    spiketrap 1
    firepipe 1
    spike 1
    guard 4
    wave IceMage*2 Brawler Shooter BiteSpider Splitting
    wave Brawler*2 Shooter BiteSpider Splitting IceMage
    wave Shooter*2 BiteSpider Splitting IceMage Brawler
  room 20x20 reward 3/2 health key roof
    cylinder 1
    spiketrap 1
    firepipe 2
    guard 4
    wave Shooter*2 Laser RunnerSpider Flamer FloorBreaker
    wave Laser*2 RunnerSpider Flamer FloorBreaker Shooter
    wave RunnerSpider*2 Flamer*2 FloorBreaker Shooter Laser
level LVL_50_Boss Boss choice
  room 20x20 health reward 1/1
    doctor 1
    cylinder 1
    spike 1
    wave ToxicMarker*2 Crystal Melee BiteSpider
    wave Crystal*2 Melee BiteSpider ToxicMarker
  room 20x20 reward 1/1 fight health key
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave ToxicThrower*2 Ranged ToxicMarker Shooter
    wave Ranged*2 ToxicMarker*2 Shooter ToxicThrower
  boss 24x26 reward 5/1 health items Necromancy:WingsSkeleton,KlevetsBoomerang tokens Plants:10 replayitems Necromancy:Skull replaytokens Plants:4 brain
    firepipe 2
    doctor 1
    wave BrainBoss
level LVL_51 Easy choice
  room 20x20 reward 1/1 alpharoof
    doctor 2
    cylinder 1
    wave ToxicMarker*2 Turret Ranged
  room 24x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    guard 4
    wave Charger*2 WebSpider FloorBreaker
    wave NecromancyReward WebSpider*2 FloorBreaker Charger
level LVL_52 Normal choice alcove
  room 24x20 health reward 1/1
    doctor 1
    cylinder 1
    spike 1
    wave Ranged*2 Charger RunnerSpider FloorBreaker
    wave Charger*2 RunnerSpider FloorBreaker Ranged
  room 20x24 health reward 1/1 fight
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave Spawner IceMage*2 BiteSpider ToxicThrower
    wave BiteSpider*2 ToxicThrower*2 IceMage
  room 24x24 health reward 2/1 key
    doctor 1
    cylinder 1
    laser 1
    guard 4
    wave BiteSpider*2 WebSpider Melee Shooter
    wave WebSpider*2 Melee*2 Shooter BiteSpider
level LVL_53 Easy choice
  room 20x24 reward 1/1
    doctor 2
    spiketrap 1
    wave ToxicMarker*2 ToxicThrower RunnerSpider
  room 24x24 reward 1/1 fight key roof
    doctor 1
    cylinder 1
    spike 1
    patrol 4
    wave BiteSpider*2 FloorBreaker Splitting
    wave FloorBreaker*2 Splitting BiteSpider
    wave NecromancyReward Splitting*2 BiteSpider FloorBreaker
level LVL_54 Hard choice
  room 24x24 health reward 2/1
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    laser 1
    guard 4
    patrol 4
    wave IceMage*2 BiteSpider Leaper RunnerSpider ToxicMarker
    wave BiteSpider*2 Leaper RunnerSpider ToxicMarker IceMage
  room 20x20 health reward 2/1 fight
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    guard 4
    wave Brawler*2 Shooter Charger Melee ToxicMarker
    wave Shooter*2 Charger Melee ToxicMarker Brawler
    wave Charger*2 Melee ToxicMarker Brawler Shooter
  room 20x20 reward 3/2 health
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    spike 1
    patrol 4
    wave WebSpider*2 Shooter Splitting Spawner Melee
    wave Shooter*2 Splitting*2 Melee WebSpider
    wave Melee*2 WebSpider*2 Shooter Splitting
    wave NecromancyReward Shooter*2 Splitting*2 Melee*2 WebSpider
level LVL_55 Easy choice
  room 16x18 reward 1/1 alpharoof
    doctor 2
    spiketrap 1
    wave Laser*2 Charger Flamer
  room 20x20 reward 1/1 fight health
    doctor 1
    cylinder 1
    firepipe 1
    guard 4
    wave FloorBreaker*2 WebSpider Turret
    wave WebSpider*2 Turret FloorBreaker
level LVL_56_Boss Boss choice
  room 20x20 reward 1/1 health
    doctor 1
    spiketrap 1
    laser 1
    wave IceMage*2 ToxicMarker Spawner WebSpider
    wave ToxicMarker*2 WebSpider*2 IceMage
  room 24x20 reward 1/1 fight health key
    doctor 1
    cylinder 1
    spike 1
    patrol 4
    wave ToxicThrower*2 BiteSpider Brawler WebSpider
    wave BiteSpider*2 Brawler*2 WebSpider ToxicThrower
  boss 24x26 reward 5/1 health items Monster:Grubnik,Hander,Spider tokens Necromancy:12 replayitems Plants:Bat replaytokens Necromancy:5
    firepipe 2
    doctor 1
    wave SpiderBoss Splitting Leaper
level LVL_57 Easy choice alcove
  room 24x20 reward 1/1
    doctor 2
    spiketrap 1
    wave WebSpider*2 Leaper Crystal
  room 20x24 reward 1/1 fight roof
    doctor 1
    cylinder 1
    firepipe 1
    guard 4
    wave Spawner BiteSpider*2 ToxicThrower
    wave NecromancyReward ToxicThrower*2 BiteSpider*2
level LVL_58 Hard choice
  room 20x24 health reward 2/1
    doctor 1
    spiketrap 1
    cylinder 1
    laser 1
    spike 1
    patrol 4
    guard 4
    wave ToxicThrower*2 BiteSpider Ranged WebSpider Crystal
    wave BiteSpider*2 Ranged WebSpider Crystal ToxicThrower
  room 24x24 health reward 2/1 fight
    doctor 1
    spiketrap 1
    cylinder 1
    firepipe 1
    laser 1
    patrol 4
    guard 4
    wave Crystal*2 RunnerSpider Turret ToxicMarker Laser
    wave RunnerSpider*2 Turret ToxicMarker Laser Crystal
    wave Turret*2 ToxicMarker Laser Crystal RunnerSpider
  room 20x20 reward 3/2 health key
    doctor 1
    spiketrap 1
    cylinder 1
    spike 1
    firepipe 1
    patrol 4
    wave IceMage*2 ToxicThrower BiteSpider Charger FloorBreaker
    wave ToxicThrower*2 BiteSpider Charger FloorBreaker IceMage
    wave BiteSpider*2 Charger*2 FloorBreaker IceMage ToxicThrower
level LVL_59 Normal choice
  room 24x24 health reward 1/1 alpharoof
    doctor 1
    spiketrap 1
    laser 1
    wave Spawner Flamer*2 WebSpider RunnerSpider
    wave WebSpider*2 RunnerSpider*2 Flamer
  room 20x20 health reward 1/1 fight
    doctor 1
    cylinder 1
    spike 1
    guard 4
    wave BiteSpider*2 FloorBreaker Shooter IceMage
    wave FloorBreaker*2 Shooter IceMage BiteSpider
  room 20x20 health reward 2/1
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave Melee*2 Brawler ToxicThrower Splitting
    wave Brawler*2 ToxicThrower Splitting Melee
    wave NecromancyReward ToxicThrower*2 Splitting*2 Melee Brawler
level LVL_60 Easy choice
  room 20x20 reward 1/1
    doctor 2
    cylinder 1
    wave IceMage*2 Spawner Melee*2
  room 20x20 reward 1/1 fight
    doctor 1
    spiketrap 1
    laser 1
    guard 4
    wave Shooter*2 IceMage*2 Ranged
    wave NecromancyReward Ranged*2 Shooter*2 IceMage
level LVL_61_Boss Boss choice
  room 20x20 health reward 1/1
    doctor 1
    cylinder 1
    spike 1
    wave Crystal*2 Ranged*2 Melee WebSpider
    wave Melee*2 WebSpider*2 Crystal Ranged
  room 24x20 reward 1/1 fight health
    doctor 1
    spiketrap 1
    firepipe 1
    patrol 4
    wave BiteSpider*2 Melee*2 Leaper WebSpider
    wave Leaper*2 WebSpider*2 BiteSpider*2 Melee
  boss 24x26 reward 6/1 health items Necromancy:Coffin,VoodooDoll,TailSkeleton tokens Plants:12 replayitems Mechanical:Rocket replaytokens Plants:5
    firepipe 2
    doctor 1
    wave Boss Splitting Leaper
)table";
}

}  // namespace datagen
