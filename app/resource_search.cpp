/*
 * Chooses the resource folder by testing candidates for two marker files. A folder named by the
 * option or the variable is the only one tried; otherwise two places relative to the program's
 * folder are, and that folder comes from executableDir. The disk queries report through error
 * codes, so an unreadable folder counts as a failed candidate and does not throw.
 */
#include "app/resource_search.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Files every start needs: the kitchen background and the music.
constexpr const char* kSentinels[] = {"kitchen_main_bg.png", "BG.mp3"};

bool holdsGame(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return false;
    for (const char* f : kSentinels)
        if (!fs::is_regular_file(fs::path(dir) / f, ec))
            return false;
    return true;
}

// Repeats holdsGame's tests in the same order to name the first that fails; keep the two in step.
// Call it only after holdsGame has refused the folder.
std::string why(const std::string& dir) {
    std::error_code ec;
    if (!fs::exists(dir, ec))
        return "it does not exist";
    if (!fs::is_directory(dir, ec))
        return "it is not a folder";
    for (const char* f : kSentinels)
        if (!fs::is_regular_file(fs::path(dir) / f, ec))
            return std::string("it has no ") + f;
    return "it cannot be read";
}

}  // namespace

ResourceSearch findResources(const std::string& option, const char* env,
                             const std::string& exeDir) {
    ResourceSearch r;
    const bool byOption = !option.empty();
    // The option wins over the variable, and a variable set to nothing counts as unset.
    if (byOption || (env && *env)) {
        const std::string dir = byOption ? option : env;
        r.tried.push_back(dir);
        if (holdsGame(dir))
            r.dir = dir;
        else
            r.error = "the pictures and sounds are not in " + dir + " (given by " +
                      (byOption ? "--resources" : "KIDSKITCHEN_RESOURCES") + "): " + why(dir);
        return r;
    }
    // Without this test an empty folder would turn the candidates into paths relative to the
    // current folder.
    if (!exeDir.empty()) {
        for (const fs::path& dir :
             {fs::path(exeDir) / "resources", fs::path(exeDir) / ".." / "share" / "kidskitchen"}) {
            // Folds away the ".." by text alone: /opt/game/bin gives /opt/game/share/kidskitchen.
            const std::string d = dir.lexically_normal().string();
            r.tried.push_back(d);
            if (holdsGame(d)) {
                r.dir = d;
                return r;
            }
        }
    }
    r.error = "cannot find the game's pictures and sounds; looked in";
    for (const auto& d : r.tried) r.error += " " + d;
    if (r.tried.empty())
        r.error += " no folder (the program's own folder is unknown)";
    r.error += "; give the folder with --resources DIR or KIDSKITCHEN_RESOURCES";
    return r;
}

std::string executableDir(const char* argv0) {
    std::error_code ec;
    // On Linux this link names the running program whatever the current folder is. Elsewhere argv0
    // is resolved against the current folder, so call this before anything changes it.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0 && *argv0)
        self = fs::absolute(argv0, ec);
    // With no usable argv0, the error from the link is still set here.
    if (ec || self.empty())
        return "";
    return self.parent_path().string();
}
