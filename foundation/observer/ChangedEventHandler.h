#pragma once
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

class EComponent;

namespace Tolvic::Observer {

class ERespond;

// A listener of an observable component: (sender, event). Made from an object and one of its methods,
// it equals any other made from the same pair, so subscribing and unsubscribing can build it afresh.
using ChangedEventHandler = engine::Delegate<void(engine::Ptr<EComponent>, const ERespond&)>;

}  // namespace Tolvic::Observer
