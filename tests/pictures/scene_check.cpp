// Checks that the pictures are sharp on a screen with more pixels than the design space.
//   scene_check svg RESOURCES WxH REPLAY DIR
//       plays REPLAY headless at WxH and writes each of its shots as DIR/NAME.svg: the
//       frame's pictures placed as the game draws them, each from its SVG drawing under
//       art/pictures/, so that rsvg-convert renders the scene straight from the drawings.
//   scene_check compare SMALL.png LARGE.png DRAWN.png
//       the fine detail (variance of the Laplacian) of LARGE against SMALL enlarged to
//       LARGE's size as a screen enlarges it, and how far LARGE is from DRAWN (of the same
//       size: off, the share of pixels apart; worst, the worst block). One line:
//       "detail RATIO off FRACTION worst LEVEL at X,Y".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/screen_registry.h"
#include "dishes/register_dishes.h"
#include "engine/director.h"
#include "engine/headless/headless_backend.h"
#include "engine/picture_density.h"
#include "engine/resources.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/viewport.h"
#include "menus/register_menus.h"
#include "tools/game_run.h"
#include "tools/replay.h"

namespace {

std::string escaped(const std::string& name) {
    std::string out;
    for (const char ch : name) {
        if (ch == ' ')
            out += "%20";
        else if (ch == '&')
            out += "&amp;";
        else if (ch == '"')
            out += "&quot;";
        else
            out += ch;
    }
    return out;
}

// A headless screen whose shots are the scene as an SVG of the drawings.
class SvgShots : public kk::HeadlessBackend {
public:
    explicit SvgShots(kk::Size screen) : HeadlessBackend(screen) {}
    bool writePng(const std::vector<kk::DrawItem>& items, const std::string& png) override {
        const kk::Size s = screenSize();
        std::ofstream out(png.substr(0, png.size() - 4) + ".svg");
        out << "<svg xmlns=\"http://www.w3.org/2000/svg\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\""
            << " width=\"" << s.width << "\" height=\"" << s.height << "\">\n"
            << "<!-- items " << items.size() << " -->\n"
            << "<rect width=\"100%\" height=\"100%\" fill=\"#000\"/>\n";
        for (const kk::DrawItem& i : items) {
            if (i.opacity <= 0)
                continue;
            const double alpha = std::min(i.opacity, 255) / 255.0;
            if (i.kind == kk::DrawItem::Kind::Fill) {
                out << "<rect width=\"100%\" height=\"100%\" fill=\"rgb(" << int(i.r) << ","
                    << int(i.g) << "," << int(i.b) << ")\" opacity=\"" << alpha << "\"/>\n";
                continue;
            }
            if (kk::PictureCache::instance().isMissing(i.picture))
                continue;
            std::string name = i.picture.name();
            name = name.substr(0, name.size() - 4) + ".svg";
            // Content y runs up from the picture's bottom-left; the drawing's rows run down.
            const kk::Affine& m = i.toScreen;
            const float h = i.size.height;
            out << "<image xlink:href=\"" << escaped(name) << "\" width=\"" << i.size.width
                << "\" height=\"" << h << "\" preserveAspectRatio=\"none\" opacity=\"" << alpha
                << "\" transform=\"matrix(" << m.a << " " << -m.b << " " << -m.c << " " << m.d
                << " " << m.c * h + m.tx << " " << s.height - m.d * h - m.ty << ")\"/>\n";
        }
        out << "</svg>\n";
        return static_cast<bool>(out);
    }
};

int svg(const std::string& resources, const std::string& size, const std::string& replay,
        const std::string& dir) {
    int w = 0, h = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2)
        return 2;
    registerMenus();
    registerDishes();
    kk::setResourceDir(resources);
    ReplayScript script;
    std::string error;
    if (!loadReplay(replay, script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const kk::Size room(static_cast<float>(w), static_cast<float>(h));
    std::unique_ptr<kk::Backend> backend;
    kk::Director::instance().setViewFactory([&](const std::string&) -> kk::Backend* {
        backend = std::make_unique<SvgShots>(kk::screenShapeWithin(room));
        return backend.get();
    });
    GameRun run(nullptr, dir);
    if (!run.launch())
        return 1;
    return run.runScript(script);
}

struct Grey {
    int width = 0, height = 0;
    std::vector<float> v;
    float at(int x, int y) const { return v[static_cast<size_t>(y) * width + x]; }
};

bool readGrey(const std::string& path, Grey& g, std::vector<unsigned char>& rgba) {
    if (!kk::sdl::readPngPixels(path, g.width, g.height, rgba)) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    g.v.resize(static_cast<size_t>(g.width) * g.height);
    for (size_t i = 0; i < g.v.size(); ++i)
        g.v[i] = 0.299f * rgba[i * 4] + 0.587f * rgba[i * 4 + 1] + 0.114f * rgba[i * 4 + 2];
    return true;
}

// Enlarged by linear filtering, pixel centres on pixel centres, as a scaled texture is.
Grey enlarged(const Grey& g, int width, int height) {
    Grey out;
    out.width = width;
    out.height = height;
    out.v.resize(static_cast<size_t>(width) * height);
    const float sx = static_cast<float>(g.width) / width,
                sy = static_cast<float>(g.height) / height;
    for (int y = 0; y < height; ++y) {
        const float fy = std::max(0.0f, (y + 0.5f) * sy - 0.5f);
        const int y0 = std::min(static_cast<int>(fy), g.height - 1),
                  y1 = std::min(y0 + 1, g.height - 1);
        const float ty = fy - y0;
        for (int x = 0; x < width; ++x) {
            const float fx = std::max(0.0f, (x + 0.5f) * sx - 0.5f);
            const int x0 = std::min(static_cast<int>(fx), g.width - 1),
                      x1 = std::min(x0 + 1, g.width - 1);
            const float tx = fx - x0;
            const float top = g.at(x0, y0) * (1 - tx) + g.at(x1, y0) * tx;
            const float bottom = g.at(x0, y1) * (1 - tx) + g.at(x1, y1) * tx;
            out.v[static_cast<size_t>(y) * width + x] = top * (1 - ty) + bottom * ty;
        }
    }
    return out;
}

double laplacianVariance(const Grey& g) {
    double sum = 0, squares = 0;
    size_t n = 0;
    for (int y = 1; y + 1 < g.height; ++y)
        for (int x = 1; x + 1 < g.width; ++x) {
            const double l = g.at(x - 1, y) + g.at(x + 1, y) + g.at(x, y - 1) + g.at(x, y + 1) -
                             4.0 * g.at(x, y);
            sum += l;
            squares += l * l;
            ++n;
        }
    const double mean = sum / static_cast<double>(n);
    return squares / static_cast<double>(n) - mean * mean;
}

int compare(const std::string& small, const std::string& large, const std::string& drawn) {
    Grey s, l, d;
    std::vector<unsigned char> sRgba, lRgba, dRgba;
    if (!readGrey(small, s, sRgba) || !readGrey(large, l, lRgba) || !readGrey(drawn, d, dRgba))
        return 2;
    if (d.width != l.width || d.height != l.height) {
        std::fprintf(stderr, "%s is %dx%d, %s %dx%d\n", drawn.c_str(), d.width, d.height,
                     large.c_str(), l.width, l.height);
        return 2;
    }
    const double ratio = laplacianVariance(l) / laplacianVariance(enlarged(s, l.width, l.height));
    // A pixel's distance to DRAWN is to the nearest of its neighbours there: the game
    // places a picture on whole pixels and the drawings land between them, so an edge a
    // pixel astray is not a picture astray. Off: pixels more than a tenth of the range
    // apart; worst: the largest mean distance over blocks of 16 x 16.
    auto distance = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * l.width + x) * 4;
        int best = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = std::clamp(x + dx, 0, l.width - 1),
                          ny = std::clamp(y + dy, 0, l.height - 1);
                const size_t j = (static_cast<size_t>(ny) * l.width + nx) * 4;
                int most = 0;
                for (int k = 0; k < 3; ++k)
                    most = std::max(most, std::abs(lRgba[i + k] - dRgba[j + k]));
                best = std::min(best, most);
            }
        return best;
    };
    size_t off = 0;
    double worst = 0;
    int worstX = 0, worstY = 0;
    for (int by = 0; by + 16 <= l.height; by += 16)
        for (int bx = 0; bx + 16 <= l.width; bx += 16) {
            double block = 0;
            for (int y = by; y < by + 16; ++y)
                for (int x = bx; x < bx + 16; ++x) {
                    const int d = distance(x, y);
                    block += d;
                    if (d > 25)
                        ++off;
                }
            if (block / (16 * 16) > worst) {
                worst = block / (16 * 16);
                worstX = bx;
                worstY = by;
            }
        }
    std::printf("detail %.2f off %.4f worst %.1f at %d,%d\n", ratio,
                static_cast<double>(off) / static_cast<double>(lRgba.size() / 4), worst, worstX,
                worstY);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "svg" && argc == 6)
        return svg(argv[2], argv[3], argv[4], argv[5]);
    if (mode == "compare" && argc == 5)
        return compare(argv[2], argv[3], argv[4]);
    std::fprintf(stderr,
                 "usage: scene_check svg RESOURCES WxH REPLAY DIR\n"
                 "       scene_check compare SMALL.png LARGE.png DRAWN.png\n");
    return 2;
}
