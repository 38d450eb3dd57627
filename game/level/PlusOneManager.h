/*
 * Holds the text template and the texts made from it; Show() is the only way the pool changes.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

class PlusOneFx;

// A grow-only pool of fixed rising texts.
class PlusOneManager : public engine::Behaviour {
public:
    void Show();

    const std::vector<engine::Ptr<PlusOneFx>>& Pool() const { return _textObjects; }

    template <class V>
    void Fields(V& v) {
        v("_textOrigin", _textOrigin);
    }

private:
    engine::Ptr<PlusOneFx> _textOrigin;
    // May hold empty pointers until the next Show() drops them.
    std::vector<engine::Ptr<PlusOneFx>> _textObjects;
};
