#include "tools/trace.h"

#include <fcntl.h>
#include <unistd.h>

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
    m_owned = true;
    // Opened without waiting: a pipe no one reads would otherwise hold the game before its
    // first frame, saying nothing. Once open, writes wait as they would on any file.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == ENXIO)
            m_error = "cannot write the trace to " + path + ": no one reads the pipe";
        noteFailure();
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !(m_out = ::fdopen(fd, "w"))) {
        noteFailure();
        ::close(fd);
        return false;
    }
    return true;
}

void Trace::noteFailure() {
    if (m_error.empty())
        m_error = "cannot write the trace to " + m_path + ": " + std::strerror(errno);
}

bool Trace::close() {
    flushFolded();
    if (m_out) {
        if (std::fflush(m_out) != 0 || std::ferror(m_out))
            noteFailure();
        if (m_owned && std::fclose(m_out) != 0)
            noteFailure();
        m_out = nullptr;
    }
    return !failed();
}

namespace {

// The length of the well-formed UTF-8 sequence starting at s[i], or 0 when the bytes there
// are not one (a stray continuation byte, a cut sequence, an overlong form, a surrogate or
// a code point past U+10FFFF).
size_t utf8Length(const std::string& s, size_t i) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            low = 0xA0;
        if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            low = 0x90;
        if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (i + n > s.size() || at(i + 1) < low || at(i + 1) > high)
        return 0;
    for (size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF)
            return 0;
    return n;
}

}  // namespace

std::string Trace::quote(const std::string& s) {
    std::string q = "\"";
    const auto escape = [&q](unsigned char c) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        q += buf;
    };
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = 1;
        if (c == '"' || c == '\\') {
            q += '\\';
            q += static_cast<char>(c);
        } else if (c < 0x20) {
            escape(c);
        } else if (c < 0x80) {
            q += static_cast<char>(c);
        } else if ((n = utf8Length(s, i)) != 0) {
            q.append(s, i, n);
        } else {
            // A byte that is not UTF-8 (a folder named on an older system, say) is written
            // as the character of its value, so that every line stays valid JSON.
            escape(c);
            n = 1;
        }
        i += n;
    }
    return q + "\"";
}

std::string Trace::number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

void Trace::write(const char* ev, const std::string& fields, double t) {
    if (std::fprintf(m_out, "{\"t\":%s,\"ev\":\"%s\"%s%s}\n", number(t).c_str(), ev,
                     fields.empty() ? "" : ",", fields.c_str()) < 0 ||
        std::fflush(m_out) != 0)
        noteFailure();
}

void Trace::flushFolded() {
    if (!m_out || m_sealed) {
        m_folds.clear();
        return;
    }
    for (const Fold& f : m_folds)
        if (f.times > 0)
            write("log_again", "\"times\":" + std::to_string(f.times) + "," + f.last, f.t);
    m_folds.clear();
}

namespace {

std::string withoutNumbers(const std::string& s) {
    std::string out;
    for (char c : s)
        if ((c < '0' || c > '9') && c != '.' && c != '-')
            out += c;
    return out;
}

}  // namespace

void Trace::event(const char* ev, const std::string& fields) {
    if (!m_out || m_sealed || m_muted)
        return;
    if (m_fold && std::strcmp(ev, "log") == 0) {
        // A few kinds of line at most are folded between two other events.
        constexpr size_t kMostFolds = 8;
        std::string shape = withoutNumbers(fields);
        for (Fold& f : m_folds)
            if (f.shape == shape) {
                ++f.times;
                f.last = fields;
                f.t = m_time;
                return;
            }
        if (m_folds.size() < kMostFolds)
            m_folds.push_back({std::move(shape), "", 0, 0});
    } else {
        flushFolded();
    }
    write(ev, fields, m_time);
}

void Trace::dumpVariables() {
    if (m_muted)
        return;
    m_last.clear();
    for (const auto& v : game::variables()) {
        m_last.push_back(v.get());
        event("var", "\"name\":" + quote(v.name) + ",\"value\":" + std::to_string(v.get()));
    }
}

void Trace::checkVariables() {
    if (m_muted)
        return;
    const auto& vars = game::variables();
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
