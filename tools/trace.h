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
    void seal() {
        flushFolded();
        m_sealed = true;
    }
    // While muted nothing is written and variables are not compared, so that the first
    // check after it tells every variable that changed meanwhile.
    void setMuted(bool on) { m_muted = on; }
    bool muted() const { return m_muted; }
    // Log lines that differ only in their numbers from one written since the last event
    // that is not a log line (a finger's every position on its way) are counted, not
    // written: before the next other event, one "log_again" line for each says how many
    // there were and gives the last of them.
    void foldRepeatedLogs(bool on) { m_fold = on; }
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
    void write(const char* ev, const std::string& fields, double t);
    void flushFolded();
    std::FILE* m_out = nullptr;
    std::string m_path;
    std::string m_error;
    bool m_owned = false;
    bool m_sealed = false;
    bool m_muted = false;
    bool m_fold = false;
    double m_time = 0;
    std::vector<int> m_last;
    // The log lines written since the last other event, their numbers left out, and the
    // repeats of each not written.
    struct Fold {
        std::string shape, last;
        long times = 0;
        double t = 0;
    };
    std::vector<Fold> m_folds;
};
