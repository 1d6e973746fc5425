/*
 * Picks which set of pictures suits a screen and, for each picture, which file of that set may be
 * decoded. availableDensities() finds the sets on disk, chooseDensity() or chooseHeadlessDensity()
 * weighs them against the screen, and usePictureDensity() stores the result in g_density. The path
 * functions read that atomic once per call, so a switch made meanwhile cannot mix two sets in one
 * answer. A picture its set lacks falls back to the 1x file, and choosePicturePixels() also
 * compares header sizes before it names a file.
 */
#include "engine/picture_density.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/log.h"
#include "engine/picture_header.h"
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
// Text past 159 characters is cut. A format with three places leaves `d` unused, which printf
// allows.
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
    // The denser side decides: 2048 x 768 pixels give 2, not 1.
    const float scale = std::max(pixels.width / kDesignWidth, pixels.height / kDesignHeight);
    int nearest = sets.front();
    for (int d : sets)
        if (std::abs(static_cast<float>(d) - scale) < std::abs(static_cast<float>(nearest) - scale))
            nearest = d;
    const bool close = std::abs(static_cast<float>(nearest) - scale) <= kCloseEnough * scale;
    // Stands when the loop below finds no set as dense as the screen; `sets` is sorted, so this is
    // the densest.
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

// One side at or below the design size is enough for the 1x set: 1024 x 2000 keeps the default
// density of 1.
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

namespace {
// Looks at the folder's own entries, not at subfolders, and matches ".png" in lower case. The
// error code keeps the iterator from throwing: a folder that cannot be listed counts as holding
// none.
bool holdsPictures(const std::string& dir) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".png")
            return true;
    return false;
}
}  // namespace

std::vector<int> availableDensities() {
    std::vector<int> sets{1};
    for (int d : {2, 3}) {
        const std::string dir = resourceDir() + "/" + densityFolder(d);
        if (!isDir(dir))
            continue;
        if (holdsPictures(dir))
            sets.push_back(d);
        else
            warnOnce("pictures: %s holds no pictures; the %dx set is left out", dir.c_str(), d);
    }
    return sets;
}

bool usePictureDensity(const DensityChoice& choice) {
    // Makes the first call log its set even when that is the 1x one g_density starts with. It is a
    // plain bool, so calls must not overlap on two threads.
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

// The trailing slash lets the result be put straight before a picture's name; for 1x the name
// stays as it is.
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

namespace kk {

namespace {
std::string sizeText(double w, double h) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f x %.0f", w, h);
    return buf;
}
}  // namespace

// A set's file that is absent or too small gives way to the 1x file; one that is broken or too
// large leaves the path empty, for a plain box.
PicturePixels choosePicturePixels(const std::string& picture) {
    PicturePixels p;
    const auto& cache = PictureCache::instance();
    const std::string onePath = resourcePath(picture);
    const PictureFile one = readPictureFile(onePath);
    // The 1x file has a limit of its own; past it the file is neither drawn nor used to work out
    // the set's size.
    const Size oneMost = cache.largest(picture);
    const bool oneFits =
        one.ok() && one.header.width <= oneMost.width && one.header.height <= oneMost.height;
    // Leaves `p` untouched when the 1x file is unfit, so the path stays "" and the box stands in.
    auto useOne = [&] {
        if (oneFits) {
            p.path = onePath;
            p.width = one.header.width;
            p.height = one.header.height;
        }
    };
    const int d = g_density.load();
    if (d <= 1 || onePath.empty()) {
        useOne();
        return p;
    }
    const std::string name = densityFolder(d) + picture;
    const std::string densePath = resourcePath(name);
    const PictureFile dense = readPictureFile(densePath);
    const std::string instead = "; the 1x picture is drawn instead";
    if (!dense.there) {
        useOne();
        // A 1x picture at fault was named when its size was read, and is a box anyway.
        if (oneFits)
            p.problem = name + " is not in " + resourceDir() + instead;
        return p;
    }
    const std::string where = " (" + densePath + ")";
    const std::string boxed = "; it is drawn as a plain box";
    if (!dense.ok()) {
        p.problem = name + " " + dense.problem + where + boxed;
        return p;
    }
    // From the 1x file a set's size is known to the pixel (give or take one 1x pixel's
    // rounding); from the size expected of it, only roughly.
    Size want, most;
    Size expected;
    if (oneFits) {
        // For a 1x picture of 100 x 50 in the 2x set, `want` is 200 x 100 and `most` 202 x 102;
        // the check further down accepts no less than 198 x 98.
        want = Size(one.header.width * d, one.header.height * d);
        most = Size(want.width + d, want.height + d);
    } else if (cache.expectedSize(picture, expected)) {
        want = Size(expected.width * d, expected.height * d);
        // An expected size is a rough guide, so twice the wanted size passes: 100 x 50 expected at
        // 2x allows 400 x 200. No lower bound applies here, as that check needs oneFits.
        most = Size(std::ceil(want.width * 2), std::ceil(want.height * 2));
    } else {
        most = Size(kLargestPictureSide, kLargestPictureSide);
    }
    // The general limit holds whichever way `most` was found.
    most.width = std::min<float>(most.width, kLargestPictureSide);
    most.height = std::min<float>(most.height, kLargestPictureSide);
    const PictureHeader& h = dense.header;
    const std::string is = name + " is " + sizeText(h.width, h.height);
    if (h.width > most.width || h.height > most.height) {
        p.problem = is + ", larger than the " + sizeText(most.width, most.height) +
                    " its set allows" + where + boxed;
        return p;
    }
    if (oneFits && (h.width < want.width - d || h.height < want.height - d)) {
        useOne();
        p.problem = is + ", not the " + sizeText(want.width, want.height) + " of the " +
                    std::to_string(d) + "x set" + where + instead;
        return p;
    }
    p.path = densePath;
    p.width = h.width;
    p.height = h.height;
    return p;
}

}  // namespace kk
