// Decodes the game's pictures on worker threads, ahead of the screens that show them, so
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
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace kk::sdl {

// Decoded pixels are laid out as textures are made from them, so the drawing thread only
// copies them (a conversion of a big picture there would cost a frame).
constexpr Uint32 kPicturePixelFormat = SDL_PIXELFORMAT_ARGB8888;

// A decoded picture: the caller that takes it frees the surface.
struct DecodedPicture {
    SDL_Surface* surface = nullptr;  // in kPicturePixelFormat
    bool opaque = false;             // no pixel lets the background through
    int density = 1;                 // the set chosen when it was read
    // Why there is no surface, or what was read instead of the set's own file ("" when
    // nothing needs saying); the drawing thread says it.
    std::string problem;
};

// Decodes a PNG picture held in memory, no larger than `maxWidth` x `maxHeight` (its
// header is read first: nothing else is decoded, nor anything larger), and tells whether
// it is opaque; a null surface and the reason when it cannot be.
DecodedPicture decodePictureData(const unsigned char* data, size_t size, int maxWidth,
                                 int maxHeight);
// Reads `path` as decodePictureData does.
DecodedPicture decodePicture(const std::string& path, int maxWidth, int maxHeight);
// Reads a picture's pixels from the set chosen now (see choosePicturePixels).
DecodedPicture decodePictureNamed(const std::string& picture);

class PicturePreloader {
public:
    // Starts decoding `pictures` (names under the resource folder) in this order, on
    // `workers` threads.
    explicit PicturePreloader(std::vector<std::string> pictures = {},
                              int workers = defaultWorkers());
    // Stops the workers and frees what was never taken.
    ~PicturePreloader();
    PicturePreloader(const PicturePreloader&) = delete;
    PicturePreloader& operator=(const PicturePreloader&) = delete;

    // Decodes these in this order instead of what was asked before; what was decoded and
    // is not among them is freed.
    void want(const std::vector<std::string>& pictures);
    // Decodes these before anything else asked for, asking for them if they were not.
    void hurry(const std::vector<std::string>& pictures);

    enum class State {
        Ready,   // decoded, waiting to be taken
        Coming,  // being decoded, or waiting for a worker
        Failed,  // could not be decoded (the drawing thread says why when it needs it)
        Unasked,
    };
    State state(const std::string& picture);
    // The decoded picture, handed over to the caller (who frees it); one being decoded is
    // waited for. Null when it was not decoded (the caller then decodes it itself).
    DecodedPicture take(const std::string& picture);
    // A picture decoded and not yet taken, to turn into a texture while nothing else is
    // due; false when there is none.
    bool takeAny(std::string& picture, DecodedPicture& decoded);
    // Every picture under the resource folder, backgrounds first (they cost the most).
    static std::vector<std::string> allPictures();
    // A few threads where the machine has the cores, one where it has not: the drawing
    // thread keeps a core.
    static int defaultWorkers();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_asked;
    std::condition_variable m_finished;  // a decoding ended
    std::deque<std::string> m_queue;     // still to decode, in order
    std::set<std::string> m_wanted;      // asked for and not taken yet
    std::set<std::string> m_decoding;    // on a worker now
    std::set<std::string> m_failed;
    std::map<std::string, DecodedPicture> m_ready;
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_workers;
};

}  // namespace kk::sdl
