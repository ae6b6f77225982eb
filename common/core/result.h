#pragma once

#include <QString>

// Outcome of a command that can fail: success, or failure with a reason.
struct Result
{
    bool ok = true;
    QString error;

    static Result success() { return {}; }
    static Result failure(const QString &reason) { return {false, reason}; }
    explicit operator bool() const { return ok; }
};
