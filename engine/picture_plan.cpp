/*
 * Keeps a plan of which pictures each scene shows and which scenes may follow it, and records such
 * a plan from drawn frames. PicturePlan reads the text form, and wanted() answers from it what to
 * have ready. PicturePlanRecorder gathers scenes frame by frame, and its text() writes the lines
 * parse() accepts. The recorder writes scenes in the order it met them, so the first one recorded
 * becomes the plan's m_first.
 */
#include "engine/picture_plan.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace kk {

bool PicturePlan::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // An earlier plan is dropped too, so a failed load leaves no stale scenes behind.
        m_scenes.clear();
        m_first.clear();
        m_error = "no plan in " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

bool PicturePlan::parse(const std::string& text, const std::string& where) {
    m_scenes.clear();
    m_first.clear();
    m_error.clear();
    std::istringstream in(text);
    std::string line;
    Scene* scene = nullptr;
    int number = 0;
    // Scenes read before the bad line are cleared as well: a plan is taken whole or not at all.
    // The error starts with the source and line, as in "plan:3: ".
    auto refuse = [&](const std::string& why) {
        m_scenes.clear();
        m_first.clear();
        m_error = where + ":" + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // A plan saved on a system that ends its lines in CR LF reads the same.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        // Split at the first space alone, so "scene old mill" names the scene "old mill". Without
        // a space the whole line is the word and the name is empty.
        const size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        const std::string name = space == std::string::npos ? "" : line.substr(space + 1);
        if (word != "scene" && word != "next" && word != "picture")
            return refuse("not a line of a plan (scene, next or picture, then a name)");
        if (name.empty())
            return refuse(word + " without a name");
        if (word != "scene" && !scene)
            return refuse(word + " before any scene");
        if (word == "scene") {
            if (m_scenes.empty())
                m_first = name;
            // A scene named twice goes on filling its first entry.
            scene = &m_scenes[name];
        } else if (word == "next") {
            scene->next.push_back(name);
        } else {
            scene->pictures.emplace_back(name);
        }
    }
    if (m_scenes.empty()) {
        m_error = where + " names no scene";
        return false;
    }
    return true;
}

// The scene's own pictures come first, then those of its next scenes, one step deep and without
// repeats: p and q here, q and r next door give p, q, r. An unknown scene gives an empty list.
std::vector<PictureId> PicturePlan::wanted(const std::string& scene) const {
    std::vector<PictureId> out;
    const auto found = m_scenes.find(scene);
    if (found == m_scenes.end())
        return out;
    std::set<size_t> seen;
    auto add = [&](const Scene& s) {
        for (const PictureId& p : s.pictures)
            if (seen.insert(p.index()).second)
                out.push_back(p);
    };
    add(found->second);
    for (const std::string& n : found->second.next) {
        const auto next = m_scenes.find(n);
        // parse() does not check that a next scene exists, so one without an entry is passed over
        // here.
        if (next != m_scenes.end())
            add(next->second);
    }
    return out;
}

// Adds the scene when it is new. Use the reference before the next call, which may append to
// m_scenes.
PicturePlanRecorder::Scene& PicturePlanRecorder::at(const std::string& scene) {
    for (Scene& s : m_scenes)
        if (s.name == scene)
            return s;
    m_scenes.push_back(Scene{scene, {}, {}});
    return m_scenes.back();
}

void PicturePlanRecorder::frame(const std::string& scene, const std::vector<DrawItem>& items) {
    // Leaves m_last alone, so a nameless frame between two scenes still records the step from one
    // to the other.
    if (scene.empty())
        return;
    if (!m_last.empty() && m_last != scene) {
        // Scoped to this block, so `last` is finished with before at(scene) can add an entry.
        Scene& last = at(m_last);
        if (std::find(last.next.begin(), last.next.end(), scene) == last.next.end())
            last.next.push_back(scene);
    }
    m_last = scene;
    Scene& s = at(scene);
    for (const DrawItem& i : items) {
        const std::string& name = i.picture;
        if (i.kind != DrawItem::Kind::Picture || name.empty())
            continue;
        if (std::find(s.pictures.begin(), s.pictures.end(), name) == s.pictures.end())
            s.pictures.push_back(name);
    }
}

std::string PicturePlanRecorder::text() const {
    // The leading # makes parse() skip these lines.
    std::string out =
        "# The pictures each scene shows and the scenes one touch away, as the walkthroughs\n"
        "# play them: a window keeps these ready. Written by `family_bench plan`.\n";
    for (const Scene& s : m_scenes) {
        out += "scene " + s.name + "\n";
        for (const std::string& n : s.next) out += "next " + n + "\n";
        for (const std::string& p : s.pictures) out += "picture " + p + "\n";
    }
    return out;
}

}  // namespace kk
