// Decodes the game's pictures on a worker thread, ahead of the screens that show them, so
// that the first visit to a screen does not stall while its pictures are read. Private to
// the SDL backend. Textures are still made on the drawing thread, from what this hands over.
// Only the pictures last asked for are decoded and held.
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kk::sdl {

// A decoded picture: the caller that takes it frees the surface.
struct DecodedPicture {
    SDL_Surface* surface = nullptr;
    bool opaque = false;  // no pixel lets the background through
    int density = 1;      // the set it was read from
};

// Reads `path` and tells whether it is opaque; a null surface when it cannot be read.
DecodedPicture decodePicture(const std::string& path);
// Reads a picture's pixels from the set chosen now.
DecodedPicture decodePictureNamed(const std::string& picture);

class PicturePreloader {
public:
    // Starts decoding `pictures` (names under the resource folder) in this order.
    explicit PicturePreloader(std::vector<std::string> pictures = {});
    // Stops the worker and frees what was never taken.
    ~PicturePreloader();
    PicturePreloader(const PicturePreloader&) = delete;
    PicturePreloader& operator=(const PicturePreloader&) = delete;

    // Decodes these in this order instead of what was asked before; what was decoded and
    // is not among them is freed.
    void want(const std::vector<std::string>& pictures);
    // The decoded picture, handed over to the caller (who frees it), or null when it is
    // not decoded yet (the caller then decodes it itself) or could not be.
    DecodedPicture take(const std::string& picture);
    // A picture decoded and not yet taken, to turn into a texture while nothing else is
    // due; false when there is none.
    bool takeAny(std::string& picture, DecodedPicture& decoded);
    // Every picture under the resource folder, backgrounds first (they cost the most).
    static std::vector<std::string> allPictures();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_asked;
    std::deque<std::string> m_queue;       // still to decode, in order
    std::map<std::string, bool> m_wanted;  // asked for and not taken yet
    std::map<std::string, DecodedPicture> m_ready;
    std::atomic<bool> m_stop{false};
    std::thread m_worker;
};

}  // namespace kk::sdl
