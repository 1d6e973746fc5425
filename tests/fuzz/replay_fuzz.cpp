// libFuzzer target for the replay reader: any bytes, as a script text and as a file.
// A script the reader takes must hold only commands the runner knows, with finite numbers
// in range; one it refuses must say where and why. A file within the limits reads as its
// text does.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dishes/register_dishes.h"
#include "menus/register_menus.h"
#include "tools/replay.h"

namespace {

const std::string& scratchFile() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/replay_fuzz." +
               std::to_string(::getpid());
    }();
    return path;
}

void check(bool ok, const ReplayScript& s, const std::string& error, const std::string& file) {
    if (!ok) {
        if (error.rfind(file + ":", 0) != 0)
            std::abort();  // an error must name the file and line
        return;
    }
    for (const ReplayCommand& c : s.commands) {
        if (c.line <= 0 || c.op.empty())
            std::abort();
        for (float v : c.numbers)
            if (!std::isfinite(v))
                std::abort();
        if ((c.op == "tap" && c.numbers.size() != 2) || (c.op == "drag" && c.numbers.size() < 4) ||
            (c.op == "wait" && c.numbers.size() != 1))
            std::abort();  // the runner reads these without looking
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // goto, set and expect check names against the registry, as the game's own start does.
    registerMenus();
    registerDishes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReplayScript parsed;
    std::string parseError;
    const bool parsedOk = parseReplay("fuzz", text, parsed, parseError);
    check(parsedOk, parsed, parseError, "fuzz");

    const std::string& path = scratchFile();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        std::abort();
    }
    ReplayScript loaded;
    std::string loadError;
    const bool loadedOk = loadReplay(path, loaded, loadError);
    check(loadedOk, loaded, loadError, path);
    if (text.find('\0') != std::string::npos && loadedOk)
        std::abort();  // a NUL byte is no text
    // Within the limits, with no NUL byte, the file reads as its text.
    bool plain = size <= kMaxReplayBytes && text.find('\0') == std::string::npos;
    for (std::size_t start = 0; plain && start < size;) {
        const std::size_t end = text.find('\n', start);
        const std::size_t len = (end == std::string::npos ? size : end) - start;
        if (len > kMaxReplayLine)
            plain = false;
        start = end == std::string::npos ? size : end + 1;
    }
    if (plain) {
        if (loadedOk != parsedOk || loaded.commands.size() != parsed.commands.size())
            std::abort();
    }
    return 0;
}
