// The trace: one JSON object per line for every scene entered, sound, advertisement,
// log line and change of a game-wide variable, stamped with game time.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class Trace {
public:
    ~Trace();
    // "-" is standard output. False when the file cannot be written.
    bool open(const std::string& path);
    bool isOpen() const { return m_out != nullptr; }
    // `fields` is the rest of the object after "t" and "ev", already JSON.
    void event(const char* ev, const std::string& fields = "");
    void setTime(double t) { m_time = t; }
    // The run is over: later events (a touch still being sent when a signal came) are dropped,
    // so the exit line stays the last.
    void seal() { m_sealed = true; }
    // Writes every variable now, then only changes on each later call of checkVariables.
    void dumpVariables();
    void checkVariables();

    // Closes the file; false (with the reason in error()) when any write or the close
    // failed, a full disk say.
    bool close();
    bool failed() const { return !m_error.empty(); }
    const std::string& error() const { return m_error; }

    static std::string quote(const std::string& s);
    static std::string number(double v);

private:
    void noteFailure();
    std::FILE* m_out = nullptr;
    std::string m_path;
    std::string m_error;
    bool m_owned = false;
    bool m_sealed = false;
    double m_time = 0;
    std::vector<int> m_last;
};
