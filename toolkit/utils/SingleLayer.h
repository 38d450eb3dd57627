#pragma once
#include <cstdint>

// A single physics/render layer picked in the editor.
struct SingleLayer {
    int LayerIndex() const { return m_LayerIndex; }
    // Layer 0 is refused like any index outside 1..31.
    void Set(int layerIndex) {
        if (layerIndex >= 1 && layerIndex <= 31) m_LayerIndex = layerIndex;
    }
    std::int32_t Mask() const {
        return static_cast<std::int32_t>(1u << (static_cast<unsigned>(m_LayerIndex) % 32u));
    }

    template <class V>
    void Fields(V& v) {
        v("m_LayerIndex", m_LayerIndex);
    }

    int m_LayerIndex = 0;
};
