#pragma once

#include <functional>
#include <optional>

#include <sys/types.h>

// Runs part of a test in a child process, where the process's limits and
// rights can be changed without touching the test itself: a file-size limit
// (with SIGXFSZ ignored, so that a write past it fails as on a full disk),
// the rights of an unprivileged user, a time limit that turns a hang into a
// failure.
struct Kindprozess
{
    // RLIMIT_FSIZE in bytes.
    std::optional<long> dateiGrenze;
    // Runs as this user and group (an unprivileged one) instead of the test's.
    std::optional<uid_t> benutzer;
    std::optional<gid_t> gruppe;
    // Seconds until SIGALRM ends the child.
    unsigned int sekunden = 20;

    // What the body returned as the child's exit code; -1 when the child
    // ended by a signal (or could not start); its peak memory in KiB.
    struct Ende
    {
        int code = -1;
        long spitzeKiB = 0;
    };
    Ende ausfuehren(const std::function<int()> &body) const;

    // The uid and gid of "nobody", when the system has that user.
    static std::optional<std::pair<uid_t, gid_t>> niemand();
};
