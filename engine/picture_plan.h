// Which pictures each scene shows and which scenes are one touch away from it, read from
// the resources' picture_plan.txt (recorded from the walkthroughs). A window keeps the
// running scene's pictures and its neighbours' ready, and lets the rest go.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/resources.h"

namespace kk {

class PicturePlan {
public:
    // Reads the plan; false (and an empty plan) when the file is missing, malformed or
    // names no scene, with the reason in error().
    bool load(const std::string& path);
    // The same from text: lines "scene NAME", then its "next NAME" and "picture NAME"
    // (lines may end in CR LF). `where` names the text in the error.
    bool parse(const std::string& text, const std::string& where = "the plan");
    // Why the last load or parse failed ("" when it did not).
    const std::string& error() const { return m_error; }
    bool empty() const { return m_scenes.empty(); }
    bool knows(const std::string& scene) const { return m_scenes.count(scene) > 0; }
    // The scene the plan begins with: the one the game opens on.
    const std::string& first() const { return m_first; }
    // The scene's own pictures first, then those of the scenes one touch away, each once.
    std::vector<PictureId> wanted(const std::string& scene) const;

private:
    struct Scene {
        std::vector<std::string> next;
        std::vector<PictureId> pictures;
    };
    std::map<std::string, Scene> m_scenes;
    std::string m_first;
    std::string m_error;
};

// Writes a plan down while scenes run: every frame's draw list is listed under the
// running scene, and a change of scene makes the new one a neighbour of the last.
class PicturePlanRecorder {
public:
    void frame(const std::string& scene, const std::vector<DrawItem>& items);
    // The plan as picture_plan.txt holds it: scenes in the order first seen.
    std::string text() const;

private:
    struct Scene {
        std::string name;
        std::vector<std::string> next;
        std::vector<std::string> pictures;
    };
    Scene& at(const std::string& scene);
    std::vector<Scene> m_scenes;
    std::string m_last;
};

}  // namespace kk
