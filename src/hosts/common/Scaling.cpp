#include "hosts/common/Scaling.h"

#include "platform/MonitorPicture.h"

#include <algorithm>
#include <cmath>

namespace {

int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// For each output position along one axis: the two source pixels it lies between and the
// weight of the second, as a texture's bilinear sampling of the repeated image gives them.
struct Tap {
    int First = 0;
    int Second = 0;
    float Weight = 0;
};

std::vector<Tap> Taps(int sourceLength, int repeat, int targetLength) {
    const int repeatedLength = sourceLength * repeat;
    const double step = static_cast<double>(repeatedLength) / targetLength;
    std::vector<Tap> taps(static_cast<std::size_t>(targetLength));
    for (int i = 0; i < targetLength; ++i) {
        const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, repeatedLength - 1.0);
        const int texel = static_cast<int>(at);
        const int next = std::min(texel + 1, repeatedLength - 1);
        taps[static_cast<std::size_t>(i)] = {texel / repeat, next / repeat,
                                             static_cast<float>(at - texel)};
    }
    return taps;
}

std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float weight) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * weight));
}

Rgb Mix(const Rgb& a, const Rgb& b, float weight) {
    if (weight == 0 || a == b) {
        return a;
    }
    return {Mix(a.R, b.R, weight), Mix(a.G, b.G, weight), Mix(a.B, b.B, weight)};
}

} // namespace

Rect Letterbox(int outputWidth, int outputHeight) {
    const int width = std::min(outputWidth, outputHeight * 4 / 3);
    const int height = std::min(outputHeight, width * 3 / 4);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

Size RepeatFactors(Size source, Size target) {
    return {std::max(1, CeilDiv(target.W, source.W)), std::max(1, CeilDiv(target.H, source.H))};
}

RgbImage ScaleCrisp(const RgbImage& source, Size target) {
    const Size repeat = RepeatFactors({source.Width, source.Height}, target);
    const auto across = Taps(source.Width, repeat.W, target.W);
    const auto down = Taps(source.Height, repeat.H, target.H);
    RgbImage image{
        target.W, target.H,
        std::vector<Rgb>(static_cast<std::size_t>(target.W) * static_cast<std::size_t>(target.H))};
    auto out = image.Pixels.begin();
    for (const Tap& y : down) {
        for (const Tap& x : across) {
            const Rgb upper =
                Mix(source.At(x.First, y.First), source.At(x.Second, y.First), x.Weight);
            const Rgb lower =
                Mix(source.At(x.First, y.Second), source.At(x.Second, y.Second), x.Weight);
            *out++ = Mix(upper, lower, y.Weight);
        }
    }
    return image;
}

Size ScreenshotSize(Size source) {
    const MonitorSize size = MonitorSizeOf(source.W, source.H);
    return {size.Width, size.Height};
}

int ScaleToFit(Size desktop) {
    return std::max(1, std::min(desktop.W / BASE_MONITOR.W, desktop.H / BASE_MONITOR.H));
}
