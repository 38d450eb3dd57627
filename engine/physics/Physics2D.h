#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/DenseList.h"
#include "engine/core/Handle.h"
#include "engine/core/System.h"

namespace engine {

class Collider2D;

// The light 2D trigger world: after every fixed step, overlapping pairs of 2D colliders with at least
// one trigger among them get OnTriggerEnter2D when they start to overlap and OnTriggerExit2D when
// they stop, or when one of them is disabled or destroyed.
class Physics2D final : public System {
public:
    static Physics2D& Get();
    static Physics2D* Find();

    int order() const override { return -90; }  // right after the 3D step
    void FixedStep() override;

    void Add(Collider2D& c);
    void Remove(Collider2D& c);
    std::size_t pairCount() const { return _current.size(); }

private:
    struct Pair {
        std::uint64_t key;
        ObjectHandle a, b;
        bool entered = false;  // an exit is sent only for a pair whose enter went out
    };
    void Send(const Pair& p, bool enter);

    DenseList<Collider2D> _colliders;
    std::vector<Pair> _current, _found;
    std::vector<std::pair<Pair, bool>> _events;  // kept between steps, so a step allocates nothing
    std::vector<std::vector<ObjectHandle>> _receivers;
    int _depth = 0;
};

}  // namespace engine
