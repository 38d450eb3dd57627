#pragma once
// Event enumerations the toolkit itself offers to selectors. The game's own event enumerations live
// with the code that raises them and are named in the event table by their owners.
#include "engine/scene/Reflect.h"

enum class TestEnum { OnStart = 0, OnEnd = 1 };
ENGINE_ENUM_NAMES(TestEnum, OnStart, OnEnd)

namespace Quarn::Generated::Enums {

enum class MergeUI { OnPurchaseItem = 0, OnOpenNewItem = 1 };
ENGINE_ENUM_NAMES(MergeUI, OnPurchaseItem, OnOpenNewItem)

enum class GeneratedEnum_5250000911746785754 { OnPurchaseButtonClick = 0, OnOpenNewItem = 1 };
ENGINE_ENUM_NAMES(GeneratedEnum_5250000911746785754, OnPurchaseButtonClick, OnOpenNewItem)

// Declaration order differs from the numbers: the numbers are what ids use.
enum class UI_Feedbacks_Button {
    SetDisable = 0,
    SetEnable = 1,
    SetAction = 5,
    DoClick = 2,
    DoShow = 3,
    DoHide = 4
};
ENGINE_ENUM_NAMES(UI_Feedbacks_Button, SetDisable, SetEnable, SetAction, DoClick, DoShow, DoHide)

}  // namespace Quarn::Generated::Enums
