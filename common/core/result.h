#pragma once

#include <QString>

// Outcome of a command that can fail: success, or failure with a reason.
// There is no default: every result says which it is, and none may be dropped.
struct [[nodiscard]] Result
{
    static Result success() { return Result(true, QString()); }
    static Result failure(const QString &reason) { return Result(false, reason); }
    explicit operator bool() const { return ok; }

    bool ok;
    // Why it failed, for the log; the user gets the command's German message.
    QString error;

private:
    Result(bool succeeded, QString reason) : ok(succeeded), error(std::move(reason)) {}
};
