#include "engine/picture_density.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "engine/log.h"
#include "engine/resources.h"

namespace kk {

namespace {
// The picture loader's thread reads it too.
std::atomic<int> g_density{1};
// A screen a little denser than a set reads that set: a phone at 2.03 pixels per unit gains
// 1.5 % of detail from the 3x set for 2.25 times the memory of the 2x one.
constexpr float kCloseEnough = 0.12f;

bool isDir(const std::string& path) {
    struct stat s {};
    return !path.empty() && stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}
bool isFile(const std::string& path) {
    struct stat s {};
    return !path.empty() && stat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}
std::string format(const char* f, double a, double b, double c, double d = 0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, f, a, b, c, d);
    return buf;
}
}  // namespace

DensityChoice chooseDensity(Size pixels, const std::vector<int>& available) {
    DensityChoice c;
    std::vector<int> sets = available;
    std::sort(sets.begin(), sets.end());
    if (sets.empty())
        sets.push_back(1);
    const float scale = std::max(pixels.width / kDesignWidth, pixels.height / kDesignHeight);
    int nearest = sets.front();
    for (int d : sets)
        if (std::abs(static_cast<float>(d) - scale) < std::abs(static_cast<float>(nearest) - scale))
            nearest = d;
    const bool close = std::abs(static_cast<float>(nearest) - scale) <= kCloseEnough * scale;
    c.density = sets.back();
    if (close)
        c.density = nearest;
    else
        for (int d : sets)
            if (static_cast<float>(d) >= scale) {
                c.density = d;
                break;
            }
    c.why = format("the game's area is %.0f x %.0f device pixels, %.2f per design unit",
                   pixels.width, pixels.height, scale);
    if (static_cast<float>(c.density) < scale)
        c.why += close ? ", within 12 % of the set's" : ", more than the densest set";
    return c;
}

DensityChoice chooseHeadlessDensity(Size room, const std::vector<int>& available) {
    if (room.width <= kDesignWidth || room.height <= kDesignHeight) {
        DensityChoice c;
        c.why = format(
            "headless at %.0f x %.0f, not more pixels than the %.0f x %.0f design "
            "space both ways",
            room.width, room.height, kDesignWidth, kDesignHeight);
        return c;
    }
    DensityChoice c = chooseDensity(room, available);
    c.why = "headless, " + c.why;
    return c;
}

std::vector<int> availableDensities() {
    std::vector<int> sets{1};
    for (int d : {2, 3})
        if (isDir(resourceDir() + "/" + densityFolder(d)))
            sets.push_back(d);
    return sets;
}

bool usePictureDensity(const DensityChoice& choice) {
    static bool chosen = false;
    const int before = g_density.exchange(choice.density);
    if (!chosen || before != choice.density)
        log("pictures: the %dx set%s: %s", choice.density, chosen ? " from now on" : "",
            choice.why.c_str());
    chosen = true;
    return before != choice.density;
}

int pictureDensity() {
    return g_density.load();
}

std::string densityFolder(int density) {
    return density <= 1 ? "" : std::to_string(density) + "x/";
}

std::string picturePixelsPath(const std::string& picture) {
    const int d = g_density.load();
    if (d > 1) {
        const std::string dense = resourcePath(densityFolder(d) + picture);
        if (isFile(dense))
            return dense;
    }
    return resourcePath(picture);
}

}  // namespace kk
