/*
 * Forks and runs the body only in the child, after setting there an alarm, a file-size limit and
 * an optional change of group and user. The parent waits for the child and returns its exit code
 * and peak memory.
 */
#include "kindprozess.h"

#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

Kindprozess::Ende Kindprozess::ausfuehren(const std::function<int()> &body) const
{
    const pid_t pid = fork();
    // When fork fails, the default Ende with code -1 is returned.
    if (pid < 0)
        return {};
    if (pid == 0) {
        // Set first, so that even a hang in the setup ends with the child killed, which the parent
        // reports as code -1.
        alarm(sekunden);
        if (dateiGrenze) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit grenze{rlim_t(*dateiGrenze), rlim_t(*dateiGrenze)};
            if (setrlimit(RLIMIT_FSIZE, &grenze) != 0)
                _exit(120);
        }
        // Group before user: once the process runs as an unprivileged user, it may no longer
        // change its group.
        if (gruppe && setgid(*gruppe) != 0)
            _exit(121);
        if (benutzer && setuid(*benutzer) != 0)
            _exit(122);
        // _exit: the child must not run the test's own clean-up a second time.
        _exit(body());
    }
    int status = 0;
    rusage verbrauch{};
    if (wait4(pid, &status, 0, &verbrauch) != pid)
        return {};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, verbrauch.ru_maxrss};
}

std::optional<std::pair<uid_t, gid_t>> Kindprozess::niemand()
{
    const passwd *eintrag = getpwnam("nobody");
    if (!eintrag)
        return std::nullopt;
    return std::make_pair(eintrag->pw_uid, eintrag->pw_gid);
}
