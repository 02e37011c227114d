// Where and on what background a banner or MREC is shown; both kinds share the layout.
#pragma once

namespace korvel::Commons::Monetization::Ads {

// Red, green, blue, alpha in 0..1.
struct AdColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

enum class Positions {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

struct AdViewContext {
    AdColor backgroundColor;
    Positions position = Positions::TopLeft;

    template <class V>
    void Fields(V& v) {
        v("backgroundColor", backgroundColor);
        v("position", position);
    }
};

// Distinct types so a banner's settings cannot be handed to the MREC handler by mistake.
struct BannerContext : AdViewContext {};
struct MrecContext : AdViewContext {};

}  // namespace korvel::Commons::Monetization::Ads
