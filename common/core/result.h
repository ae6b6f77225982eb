#pragma once

#include <QString>

// Outcome of a command that can fail: success, or failure with a reason, or
// (for a command the user can stop) cancelled. There is no default: every
// result says which it is, and none may be dropped.
struct [[nodiscard]] Result
{
    static Result success() { return Result(true, QString()); }
    static Result failure(const QString &reason) { return Result(false, reason); }
    // Stopped by the user: no failure to report, but nothing done either.
    static Result cancelled()
    {
        Result result(false, QStringLiteral("abgebrochen"));
        result.m_cancelled = true;
        return result;
    }
    explicit operator bool() const { return ok; }
    bool wasCancelled() const { return m_cancelled; }

    bool ok;
    // Why it failed, for the log; the user gets the command's German message.
    QString error;

private:
    Result(bool succeeded, QString reason) : ok(succeeded), error(std::move(reason)) {}
    bool m_cancelled = false;
};
