// The pictures come in sets drawn at 1, 2 and 3 pixels per design unit (resources/,
// resources/2x/, resources/3x/), rendered from the same drawings. A screen with more pixels
// reads a denser set, and draws it at the size of the 1x picture: sizes, anchors and touch
// boxes never depend on the set.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace kk {

// The space the 1x set is drawn for, one pixel per unit.
constexpr float kDesignWidth = 1024;
constexpr float kDesignHeight = 768;

struct DensityChoice {
    int density = 1;
    std::string why;
};

// For a screen that shows the game's area on `pixels` device pixels (bars left out), at
// its pixels per design unit along either side: the nearest of `available` when it is
// within 12 % of that, else the smallest denser one, or the largest there is.
DensityChoice chooseDensity(Size pixels, const std::vector<int>& available);
// A headless run draws its screenshots with the 1x set, so they stay those of every
// earlier run, unless `room` holds the design space at more than one pixel per unit both
// ways; then as a window of its size would.
DensityChoice chooseHeadlessDensity(Size room, const std::vector<int>& available);
// The sets under the resource folder: 1 always, 2 and 3 where their folders hold pictures
// (a folder without any is said, once, and left out).
std::vector<int> availableDensities();

// Pictures are read from this set from now on; a change is said in the log with its
// reason. True when the set changed (pictures already read are of the old one).
bool usePictureDensity(const DensityChoice& choice);
int pictureDensity();
// The folder of a set under the resource folder ("" for 1x, "2x/", "3x/").
std::string densityFolder(int density);
// Where a picture's pixels are read: its file in the chosen set, or the 1x file when the
// set has none (drawn at its size all the same). Safe on the picture loader's thread.
std::string picturePixelsPath(const std::string& picture);

// The file whose pixels are decoded for a picture in the set chosen now, every header
// read first, so nothing larger than its set allows is ever decoded: a set's picture may
// be its 1x picture's size times the set's density (the size expected of it where the 1x
// file gives none, or kLargestPictureSide where nothing is known). Safe on the picture
// loader's threads.
struct PicturePixels {
    std::string path;           // "" when no file of it is fit to decode: a plain box stands in
    int width = 0, height = 0;  // what its header says: the decoder holds the file to it
    // What is wrong with the set's own file and what is done instead, for the drawing to
    // say; "" when the set's file is drawn, or when the 1x file's fault (said when its size
    // is read) is all there is.
    std::string problem;
};
PicturePixels choosePicturePixels(const std::string& picture);

}  // namespace kk
