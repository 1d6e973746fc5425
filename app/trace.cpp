/*
 * Writes events as JSON lines and remembers the first failure instead of stopping the caller. Each
 * line carries the time last given to setTime and is flushed at once. Variable tracking goes
 * through event too: dumpVariables fills m_last, and checkVariables writes only what differs from
 * it.
 */
#include "app/trace.h"

#include <cerrno>
#include <cstring>

#include "app/game_state.h"

Trace::~Trace() {
    close();
}

bool Trace::open(const std::string& path) {
    m_path = path;
    if (path == "-") {
        m_out = stdout;
        m_owned = false;
        return true;
    }
    m_out = std::fopen(path.c_str(), "w");
    m_owned = true;
    if (!m_out)
        noteFailure();
    return m_out != nullptr;
}

void Trace::noteFailure() {
    if (m_error.empty())
        m_error = "cannot write the trace to " + m_path + ": " + std::strerror(errno);
}

bool Trace::close() {
    if (m_out) {
        if (std::fflush(m_out) != 0 || std::ferror(m_out))
            noteFailure();
        if (m_owned && std::fclose(m_out) != 0)
            noteFailure();
        // Cleared so that a second close, such as the destructor's, writes nothing more; standard
        // output is flushed but left open.
        m_out = nullptr;
    }
    return !failed();
}

std::string Trace::quote(const std::string& s) {
    std::string q = "\"";
    // Unsigned, so the bytes of UTF-8 text from 0x80 up are not taken for control characters and
    // pass unchanged.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            q += '\\';
            q += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            q += buf;
        } else {
            q += static_cast<char>(c);
        }
    }
    return q + "\"";
}

std::string Trace::number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

void Trace::event(const char* ev, const std::string& fields) {
    if (!m_out || m_sealed)
        return;
    if (std::fprintf(m_out, "{\"t\":%s,\"ev\":\"%s\"%s%s}\n", number(m_time).c_str(), ev,
                     fields.empty() ? "" : ",", fields.c_str()) < 0 ||
        std::fflush(m_out) != 0)
        noteFailure();
}

void Trace::dumpVariables() {
    m_last.clear();
    for (const auto& v : game::variables()) {
        m_last.push_back(v.get());
        event("var", "\"name\":" + quote(v.name) + ",\"value\":" + std::to_string(v.get()));
    }
}

void Trace::checkVariables() {
    const auto& vars = game::variables();
    // With another count the remembered values no longer match by index, so all are written again.
    if (m_last.size() != vars.size())
        return dumpVariables();
    for (size_t i = 0; i < vars.size(); ++i) {
        const int now = vars[i].get();
        if (now == m_last[i])
            continue;
        m_last[i] = now;
        event("var", "\"name\":" + quote(vars[i].name) + ",\"value\":" + std::to_string(now));
    }
}
