#pragma once
#include <cstdint>

// Event kinds of the observable components and the event streams; the values are stored and compared
// as numbers, so they never change.
enum class DispatchedType : std::int32_t {
    PostData = 0,
    GetData = 1,
    Ping = 2,
    Global_Subscription_Activated = 3,
    Global_Subscription_Deactivated = 4,
    Global_OnSceneStart = 5,
    Global_OnSceneEnd = 6,
    Global_PostData = 7,
    Global_PostData_UI = 8,
    FillBoxWithItems = 9,
    OnChange = 10,
    OnDrag_Continue = 11,
    OnCollision = 12,
    OnDestroy = 13,
    OnEvent = 14,
    Process_Start = 15,
    Process_End_Start = 16,
    Process_End_Finish = 17,
    Process_Restart = 18,
};
