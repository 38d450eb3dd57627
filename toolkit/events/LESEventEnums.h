#pragma once
// Event enumerations the toolkit itself offers to selectors. The game's own event enumerations live
// with the code that raises them and are named in the event table by their owners.
#include "engine/scene/Reflect.h"

ENGINE_ENUM(TestEnum, int, OnStart = 0, OnEnd = 1)

namespace Quarn::Generated::Enums {

ENGINE_ENUM(MergeUI, int, OnPurchaseItem = 0, OnOpenNewItem = 1)

ENGINE_ENUM(GeneratedEnum_5250000911746785754, int, OnPurchaseButtonClick = 0, OnOpenNewItem = 1)

// Declaration order differs from the numbers: the numbers are what ids use.
ENGINE_ENUM(UI_Feedbacks_Button, int, SetDisable = 0, SetEnable = 1, SetAction = 5, DoClick = 2, DoShow = 3,
            DoHide = 4)

}  // namespace Quarn::Generated::Enums
