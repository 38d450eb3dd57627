#pragma once

namespace engine {

// The phone screen's size in pixels (portrait 1080 x 1920 unless the app or a test sets another).
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static float dpi() { return 441.0f; }
};

}  // namespace engine
